// Transcripts of the other built-in verbs: every common verb that nothing
// else took gets its own reply.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"

namespace vortan::testing {
namespace {

// A hall with a button, a door, a rope, a knife on the floor, a box and a
// pie; the player holds a key, an apple and a stone. A coin lies next door.
struct Hall {
    // Two rooms with no exit between them. The yard's coin is marked seen and its spoon is not,
    // and the not-here test relies on that difference.
    AdventureBuilder b;
    int hall = b.room("Hall", "A bare hall.");
    int yard = b.room("Yard", "A yard.");
    int button = b.fixture("a", "button", {hall});
    int door = b.fixture("a", "door", {hall});
    int rope = b.object("a", "rope", hall);
    int knife = b.object("a", "knife", hall);
    int box = b.object("a", "box", hall);
    int pie = b.object("a", "pie", hall);
    int key = b.object("a", "key", loc::kHeld);
    int apple = b.object("an", "apple", loc::kHeld);
    int stone = b.object("a", "stone", loc::kHeld);
    int coin = b.object("a", "coin", yard);
    int spoon = b.object("a", "spoon", yard);
    // Fred stands in the hall but is never addressed, so give and ask fall back to "(to Nobody)"
    // and "(Nobody)".
    int fred = b.character("Fred", hall);
    Hall() {
        b.start_in(hall);
        b.adv.player.on_object = -1;
        // The apple and pie are the only edible things. The held key, apple and stone are not in
        // the seen list below, yet the verbs still act on them.
        b.object_at(apple).edible = 1;
        b.object_at(pie).edible = 1;
        for (int ob : {button, door, rope, knife, box, pie, coin}) b.object_at(ob).seen = 1;
    }
};

TEST(OtherVerbs, TheTableOfReplies) {
    Hall hall;
    Game game(hall.b.build());
    game.open();
    // This is 13 hours, 5 minutes and 9 seconds after midnight; the "time" reply shows 13:05,
    // dropping the seconds.
    game.front.seconds_since_midnight = 13 * 3600 + 5 * 60 + 9;
    // The three "say hello" lines each take the next queued random. The expected text shows 0.0,
    // 0.2 and 0.999 giving three different replies in that order, while "talk" answers the same
    // way without taking one.
    game.front.randoms = {0.0, 0.2, 0.999};
    // Most rows pair a verb with the present, plain box, so each row fixes that verb's own refusal
    // or joke. A row's whole output must match, including the trailing newline.
    play_transcript(game, {
        {"open door", "You can't open the door!\n"},  // the open and close verbs answer first
        {"close box", "You can't close the box.\n"},
        {"drink water", "You can't drink that.\n"},
        {"talk", "No-one listens to your rabblings.\n"},
        {"say hello", "Gosh, that was very impressive.\n"},
        {"say hello", "Not surprisingly, no-one takes any notice of you.\n"},
        {"say hello", "No-one listens to your rabblings.\n"},
        {"look under box", "Nothing special.\n"},
        {"clean box", "You can't clean the box.\n"},
        {"run", "Why would you want to run?\n"},
        {"stop box", "You can't stop the box.\n"},
        {"read box", "You can't read the box!\n"},  // examining answers first
        {"wash box", "You can't wash the box.\n"},
        {"cut rope", "You can't cut the rope.\n"},
        {"kill box", "Now that isn't very nice.\n"},
        {"move box", "You can't move the box.\n"},
        {"lift box", "You can't lift the box.\n"},
        {"light box", "You can't light the box.\n"},
        {"suck box", "You can't suck the box.\n"},
        {"touch box", "You can't touch the box.\n"},
        {"turn box", "You can't turn the box.\n"},
        {"enter 42", "Just a direction will do.\n"},
        {"smell", "That smells normal.\n"},
        {"smell box", "The box smells normal.\n"},
        {"push button", "You push the button, but nothing happens.\n"},
        {"pull rope", "You pull the rope, but nothing happens.\n"},
        {"press button", "You press the button, but nothing happens.\n"},
        {"shake box", "You shake the box, but nothing happens.\n"},
        {"kick box", "You kick the box, but nothing happens.\n"},
        {"slap box", "You hit the box, but nothing happens.\n"},
        {"kick the air", "You kick, but nothing happens.\n"},
        {"clear box", "You can't clear the box.\n"},
        {"punch", "Who do you think you are, Grondak?\n"},
        {"fight", "There is nothing worth fighting here.\n"},
        {"jump", "Wheee-boinng.\n"},
        {"unblock door", "You can't unblock the door.\n"},
        {"block door", "You can't block the door.\n"},
        {"unlock door", "You can't unlock the door.\n"},
        {"lock door", "You can't lock the door.\n"},
        {"climb rope", "You can't climb the rope.\n"},
        {"listen", "You hear nothing out of the ordinary.\n"},
        {"shout", "Aaarrrrgggghhhhhh!\n"},
        {"sing", "You sing a little song.\n"},
        {"hum", "You hum a little tune.\n"},
        {"dance", "You do a little dance.\n"},
        {"whistle", "You whistle a little tune.\n"},
        {"cry", "There's no need for that!\n"},
        {"examine the ceiling", "Nothing special.\n"},
        {"buy box", "I don't think the box is for sale.\n"},
        {"sell box", "No-one is interested in buying the box.\n"},
        {"break box", "You might need the box.\n"},
        {"destroy box", "You might need the box.\n"},
        {"smash box", "You might need the box.\n"},
        {"kiss box", "I'm not sure the box would appreciate that.\n"},
        {"kiss", "I'm not sure it would appreciate that.\n"},
        {"fly", "You can't fly.\n"},
        {"feed", "There is nothing worth feeding here.\n"},
        {"feel wall", "You feel nothing out of the ordinary.\n"},
        {"please", "Your kindness gets you nowhere.\n"},
        {"fix box", "I don't think you can fix the box.\n"},
        {"repair box", "I don't think you can repair the box.\n"},
        {"mend box", "I don't think you can mend the box.\n"},
        {"date", "The date is 12/12/2026.\n"},
        {"time", "The time is 13:05.\n"},
        {"sleep", "Zzzzz.  Bored are you?\n"},
        {"sit on box", "You can't sit on the box.\n"},
        {"lie in box", "You can't lie in the box.\n"},
        {"stand on box", "You can't stand on the box.\n"},
        {"xyzzy", "I'm sorry, but XYZZY doesn't do anything special in this game!\n"},
    });
}

TEST(OtherVerbs, ABareVerbAsksWhatAndTakesTheAnswer) {
    Hall hall;
    Game game(hall.b.build());
    game.open();
    // A bare verb leaves a question pending, and the next line is read as its answer. "clean" is
    // replaced by "x" before it is answered, and "Sit on what?" keeps its preposition, so the
    // answer "box" gives the sit-on reply.
    play_transcript(game, {
        {"push", "Push what?\n"},
        {"button", "You push the button, but nothing happens.\n"},
        {"clean", "Clean what?\n"},
        {"x", "Examine what?\n"},
        {"sit on", "Sit on what?\n"},
        {"box", "You can't sit on the box.\n"},
        {"eat", "Eat what?\n"},
        {"stone", "You can't eat the stone.\n"},
    });
    // A verb outdone by a later one leaves no question behind.
    EXPECT_EQ(game.play("feel"), "You feel nothing out of the ordinary.\n");
    EXPECT_EQ(game.engine.turn.pending_question, "");
}

TEST(OtherVerbs, TheInstrument) {
    Hall hall;
    Game game(hall.b.build());
    game.open();
    // The knife lies on the floor, not in hand, so cutting with it is refused. The spoon, unseen
    // and elsewhere, gets the same "With what?" as a missing instrument. "push" takes two objects
    // joined by "and", and "dance" ignores its instrument.
    play_transcript(game, {
        {"lock door with key", "You can't lock the door with the key.\n"},
        {"unlock door with key", "You can't unlock the door with the key.\n"},
        {"cut rope with knife", "You don't have the knife.\n"},
        {"cut rope with spoon", "With what?\n"},
        {"unlock door with", "With what?\n"},
        {"push button and box", "You push the button and the box, but nothing happens.\n"},
        {"wave with key", "I don't understand what you want me to do with the key!\n"},
        {"dance with fred", "You do a little dance.\n"},
    });
}

TEST(OtherVerbs, ThingsNamedThatAreNotHere) {
    Hall hall;
    Game game(hall.b.build());
    game.open();
    // The coin was seen in the yard and gets the same-room reply. The spoon was never seen and is
    // treated as unknown. Asking an object gets no reply instead of the format hint.
    play_transcript(game, {
        {"push coin", "You must be in the same room as the coin to be able to do anything with it.\n"},
        {"push spoon", "What spoon?\n"},
        {"ask the coin about money", "You get no reply from the coin.\n"},
    });
}

TEST(OtherVerbs, EatingGivingAndTalking) {
    Hall hall;
    Game game(hall.b.build());
    game.open();
    Adventure& adv = game.engine.adv;
    // The first "eat apple" eats the held apple, so the second finds it gone. The pie is edible
    // but lies on the floor, and the stone is held but not edible.
    play_transcript(game, {
        {"eat apple", "You eat the apple.  Not bad, but it could do with a pinch of salt!\n"},
        {"eat apple", "You must be in the same room as the apple to be able to do anything with it.\n"},
        {"eat pie", "You are not holding the pie!\n"},
        {"eat stone", "You can't eat the stone.\n"},
        {"give stone", "(to Nobody)\nGive the stone to who?\n"},
        {"give pie", "(to Nobody)\nYou don't have the pie!\n"},
        {"give", "(to Nobody)\nGive what?\n"},
        {"ask the box about life", "You get no reply from the box.\n"},
        {"ask about life", "(Nobody)\nYou can't talk to that.\n"},  // no character talked to yet
        {"talk to box", "Use the format \"ask a box about [subject]\"\n"},
        {"ask", "Use the format \"ask [character] about [subject]\"\n"},
    });
    // An eaten object is moved to the hidden location instead of being deleted from the objects.
    const Object& apple = adv.objects[static_cast<size_t>(hall.apple)];
    EXPECT_EQ(apple.location, loc::kHidden);
    // What the player carries is the key and the stone now.
    const Object& key = adv.objects[static_cast<size_t>(hall.key)];
    const Object& stone = adv.objects[static_cast<size_t>(hall.stone)];
    // The carried totals are recomputed after eating, so the apple's size and weight no longer
    // count.
    EXPECT_EQ(adv.player.carried_size, key.size + stone.size);
    EXPECT_EQ(adv.player.carried_weight, key.weight + stone.weight);
}

TEST(OtherVerbs, FirstPerson) {
    Hall hall;
    hall.b.first_person();
    Game game(hall.b.build());
    game.open();
    // Only 0.2 is queued, which gives "say hi" the same "Not surprisingly" reply that 0.2 gave the
    // second "say hello" above.
    game.front.randoms = {0.2};
    play_transcript(game, {
        {"sing", "I sing a little song.\n"},
        {"please", "My kindness gets me nowhere.\n"},
        {"fix box", "I don't think I can fix the box.\n"},
        {"eat pie", "I am not holding the pie!\n"},
        {"run", "Why would I want to run?\n"},
        {"say hi", "Not surprisingly, no-one takes any notice of me.\n"},
        {"talk", "No-one listens to my rabblings.\n"},
    });
}

TEST(OtherVerbs, TwoThingsAlikeAskWhichOneFirst) {
    Hall hall;
    // Two balls share a noun and differ only by adjective, and both are marked seen.
    const int red = hall.b.object("a red", "ball", hall.hall);
    const int blue = hall.b.object("a blue", "ball", hall.hall);
    hall.b.object_at(red).seen = hall.b.object_at(blue).seen = 1;
    Game game(hall.b.build());
    game.open();
    // "kick ball" asks which one, and the bare answer "blue" completes the kick. Naming the
    // adjective up front, as in the last line, skips the question.
    play_transcript(game, {
        {"kick ball", "Which ball.  The red ball or the blue ball?\n"},
        {"blue", "You kick the blue ball, but nothing happens.\n"},
        {"smell the red ball", "The red ball smells normal.\n"},
    });
}

TEST(OtherVerbs, AnAuthorsTaskComesFirst) {
    Hall hall;
    // An author's repeatable task with the command "sing" answers with its completion message
    // instead of the built-in reply. "hum" has no task and keeps its built-in reply.
    int sing = hall.b.task("sing");
    hall.b.task_at(sing).completion_msg = "The walls echo.";
    hall.b.task_at(sing).repeatable = 1;
    Game game(hall.b.build());
    game.open();
    EXPECT_EQ(game.play("sing"), "The walls echo.\n");
    EXPECT_EQ(game.play("hum"), "You hum a little tune.\n");
}

}  // namespace
}  // namespace vortan::testing
