// Characters played through the engine: their answers to the player's
// commands and their walks, as transcripts of what the player sees.
#include "runner/world/characters.h"

#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"

namespace vortan::testing {
namespace {

// A hall with the kitchen to the north and the garden to the east; Hamish,
// the old man, in the hall; "z" lets one turn pass.
struct World {
    // The members initialise in declaration order, so b must come first: every id after it is
    // handed out by the builder. The lamp and sword start with the player, the pipe is carried by
    // Hamish and the hat is worn by him.
    AdventureBuilder b;
    int hall = b.room("Hall", "A draughty hall.");
    int kitchen = b.room("Kitchen", "A warm kitchen.");
    int garden = b.room("Garden", "A wild garden.");
    int hamish = b.character("Hamish", hall);
    int lamp = b.object("a", "lamp", loc::kHeld);
    int sword = b.object("a", "sword", loc::kHeld);
    int coin = b.object("a", "coin", hall);
    int pipe = b.object("a", "pipe", loc::kCharHeld, hamish);
    int hat = b.object("a", "hat", loc::kCharWorn, hamish);

    // The exits are added in pairs. A walker's arrival is reported by the side it comes from, such
    // as "from the north" for a step out of the kitchen.
    World() {
        b.start_in(hall);
        // Waiting for one turn makes each "z" in a transcript advance every walk by exactly one
        // turn.
        b.adv.wait_turns = 1;
        b.exit(hall, kNorth, kitchen);
        b.exit(kitchen, kSouth, hall);
        b.exit(hall, kEast, garden);
        b.exit(garden, kWest, hall);
        Character& h = b.character_at(hamish);
        h.prefix = "the old";
        h.descriptor = "man";
        h.description = "A wizened old man.";
        // The coin is marked seen, so "give coin" below fails for not being held rather than for
        // being unknown.
        b.object_at(coin).seen = 1;
        // Only the sword is a weapon, so "attack with the sword" swings and misses, while the lamp
        // is called a poor weapon.
        b.object_at(sword).weapon = 1;
    }
    // Returns a reference into the builder, so changes made here before build() are part of the
    // built adventure.
    Character& who(int ch) { return b.character_at(ch); }
    // Registers a task for the command and returns its index, which topics and walks take as an
    // i16 task number.
    int task(const std::string& command, const std::string& message) {
        int t = b.task(command);
        b.task_at(t).completion_msg = message;
        return t;
    }
    // Walk step codes: 1 the player's room, room r is r + 1.
    i16 code(int room) const { return static_cast<i16>(room + 1); }
};

// Builds a walk from (room code, turns) steps. A start_task of 0, as the looping walks here use,
// lets the walk run without any task starting it.
Walk walk(std::vector<WalkStep> steps, bool loop, int start_task = 0) {
    Walk w;
    w.steps = std::move(steps);
    w.loop = loop;
    w.start_task = static_cast<i16>(start_task);
    return w;
}

// Each topic is (comma-separated subjects, reply, task, reply once that task is done). "*" catches
// any subject, and a later matching topic beats an earlier one. So "lock" gets "A fine lock." even
// though the second topic also names it.
TEST(CharacterTopics, TheLastTopicNamingTheSubjectAnswersAndAnAlternativeFollowsItsTask) {
    World w;
    int opened = w.task("open chest", "You open the chest.");
    w.who(w.hamish).topics = {
        {"*", "I know nothing of that.", 0, ""},
        {"key , lock", "The key opens the chest.", 0, ""},
        {"chest", "It's locked.", static_cast<i16>(opened), "You opened it already!"},
        {"lock", "A fine lock.", 0, ""},
        {"%player%", "Ah, you.", 0, ""},
    };
    // The %player% subject expands to the player's name, so "ask hamish about dana" reaches the
    // "Ah, you." topic.
    w.b.adv.player.name = "Dana";
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"ask hamish about the key", "The key opens the chest.\n"},
        {"ask hamish about the lock", "A fine lock.\n"},           // a later topic wins
        {"ask hamish about the weather", "I know nothing of that.\n"},
        {"ask man about the chest", "It's locked.\n"},            // the descriptor will do
        {"open chest", "You open the chest.\n"},
        {"ask hamish about the chest", "You opened it already!\n"},
        {"ask hamish about dana", "Ah, you.\n"},
        {"ask hamish about <subject>", "I know nothing of that.\n"},
    });
}

// Hamish has no "*" topic here, so unknown subjects get the engine's default replies. Bob is
// placed in the kitchen so that asking him fails for not being present.
TEST(CharacterTopics, QuestionsThatFindNoTopic) {
    World w;
    w.who(w.hamish).topics = {{"key", "The key opens the chest.", 0, ""}, {"lock", "", 0, ""}};
    w.b.character("Bob", w.kitchen);
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"ask hamish about <subject>", "Smart Alec!\n"},
        {"ask hamish about the lock", "Hamish does not respond to your question.\n"},  // an empty reply counts for nothing
        {"ask hamish", "Use the format \"ask Hamish about [subject]\".\n"},
        {"talk to hamish", "Use the format \"ask Hamish about [subject]\".\n"},
        {"talk to hamish about key", "The key opens the chest.\n"},
        {"ask bob about the key", "Bob isn't here!\n"},
        // The descriptor does not stand right after "ask".
        {"ask the old man about the key", "You can't talk to that.\n"},
    });
}

// Calls characters_turn directly on a turn whose parse already failed. It supplies the character
// last examined, rewrites the command to name him, replaces the failure reply with the topic's
// answer, and echoes the inserted name.
TEST(CharacterTopics, AskAboutGoesToTheLastCharacterTalkedTo) {
    World w;
    w.who(w.hamish).topics = {{"key", "The key opens the chest.", 0, ""}};
    Game game(w.b.build());
    game.open();
    game.play("x hamish");
    Engine& engine = game.engine;
    engine.turn.command = "ask about the key";
    engine.turn.reply_text = "You can't talk to that.";
    // runs_of collects the output runs written inside the lambda, and styled renders them with
    // colour tags, so the echoed name can be checked for its colour.
    const std::string shown = styled(game.runs_of([&] { characters_turn(engine); }));
    EXPECT_EQ(engine.turn.command, "ask hamish about the key");
    EXPECT_EQ(engine.turn.reply_text, "The key opens the chest.");
    EXPECT_EQ(shown, "[c1](Hamish)\n[/]");  // in the colour of typed commands

    // "talk about" is routed to Hamish too. No topic names the weather and there is no "*", so the
    // refusal replaces the failure text.
    engine.turn.command = "talk about the weather";
    engine.turn.reply_text = "You can't talk to that.";
    characters_turn(engine);
    EXPECT_EQ(engine.turn.reply_text, "Hamish does not respond to your question.");
}

TEST(CharacterReactions, ExamineGiveTakeKissWhoAndWhere) {
    World w;
    int bob = w.b.character("Bob", w.kitchen);
    // With this 1 the replies call Ann "she", as "kiss ann" shows below.
    int ann = w.b.character("Ann", w.garden, 1);
    // Ann has been seen, so "where is ann" reports an unvisited place instead of "You haven't seen
    // Ann yet!". Bob is unseen and gets that refusal.
    w.who(ann).seen = 1;
    // The kitchen counts as visited, so once Bob is seen, "where is bob" can name his room.
    w.b.room_at(w.kitchen).visited = 1;
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"x hamish", "A wizened old man.  Hamish is wearing a hat, and carrying a pipe.\n"},
        {"who is hamish", "Hamish is the old man.\n"},
        {"kiss hamish", "I'm not sure he would appreciate that!\n"},
        {"take hamish", "I don't think the old man would appreciate being handled.\n"},
        {"take pipe from hamish", "Hamish refuses to give you the pipe!\n"},
        {"take lamp from hamish", "Hamish is not carrying the lamp!\n"},
        {"give lamp to hamish", "Hamish doesn't seem interested in the lamp.\n"},
        {"give coin to hamish", "You don't have the coin.\n"},
        {"where is hamish", "Hamish is hall.  (Right next to you silly!)\n"},
        {"where is bob", "You haven't seen Bob yet!\n"},
        {"x bob", "You cannot see Bob from here.\n"},
        {"where is ann", "Ann is somewhere that you haven't been yet.\n"},
        {"kiss ann", "I'm not sure she would appreciate that!\n"},
        {"give lamp to ann", "You cannot see Ann from here.\n"},
    });
    // The referents keep the last male and female characters the commands named: Bob from "x bob",
    // and Ann from her later commands.
    Adventure& adv = game.engine.adv;
    EXPECT_EQ(game.engine.referents.her, "Ann");
    EXPECT_EQ(game.engine.referents.him, "Bob");
    EXPECT_EQ(game.engine.referents.last_character, "Ann");
    EXPECT_EQ(adv.objects[static_cast<size_t>(w.pipe)].seen, 1);  // listed when examined
    // The built adventure is changed directly between transcripts to reach the other answers to
    // "where is".
    adv.characters[static_cast<size_t>(bob)].seen = 1;
    play_transcript(game, {{"where is bob", "Bob is kitchen.\n"}});
    // The dead marker makes "where is" report death instead of a room.
    adv.characters[static_cast<size_t>(bob)].location = kCharDead;
    play_transcript(game, {{"where is bob", "Bob is dead!\n"}});
    // Location 0 is not a room, so the engine answers that it doesn't know.
    adv.characters[static_cast<size_t>(bob)].location = 0;
    play_transcript(game, {{"where is bob", "I don't know where Bob is.\n"}});
}

// Once alt_task is done, examining shows alt_desc instead of the description. Sound slot 0 goes
// with the description and slot 1 with the alternative one.
TEST(CharacterReactions, AnAlternativeDescriptionFollowsItsTask) {
    World w;
    int shave = w.task("shave", "You shave.");
    Character& h = w.who(w.hamish);
    h.alt_task = static_cast<i16>(shave);
    h.alt_desc = "A clean-shaven old man.";
    h.sounds = {"hamish.wav", "shaved.wav", "", ""};
    Game game(w.b.build());
    game.open();
    // The hat and pipe are hidden so that examining prints only the description, without the
    // "wearing ... carrying" sentence.
    game.engine.adv.objects[static_cast<size_t>(w.hat)].location = loc::kHidden;
    game.engine.adv.objects[static_cast<size_t>(w.pipe)].location = loc::kHidden;
    play_transcript(game, {
        {"examine hamish", "A wizened old man.\n"},
        {"shave", "You shave.\n"},
        {"examine hamish", "A clean-shaven old man.\n"},
    });
    // Each examine plays the sound of the description it showed. The empty slots 2 and 3 add
    // nothing.
    EXPECT_EQ(game.front.sounds, (std::vector<std::string>{"hamish.wav", "shaved.wav"}));
}

// One attack to type, whether the game speaks in the first person, and the exact reply expected.
struct AttackCase {
    bool first_person;
    const char* typed;
    const char* shown;
};

TEST(CharacterReactions, AttacksWithoutTheBattleSystem) {
    const AttackCase cases[] = {
        {false, "hit hamish", "Hamish avoids your feeble attempts.\n"},
        {true, "hit hamish", "Hamish avoids my feeble attempts.\n"},
        {false, "hit hamish with lamp", "I don't think the lamp would be a very affective weapon!\n"},
        {false, "attack hamish with the sword", "You swing at Hamish with the sword, but you miss.\n"},
        {true, "attack hamish with the sword", "I swing at Hamish with the sword, but I miss.\n"},
        {false, "kick hamish with the coin", "You don't have the coin!\n"},
        {false, "kick bob", "Bob is not here!\n"},
    };
    // A fresh World for every case keeps first_person from carrying over into the next case. Bob
    // is in the kitchen, so "kick bob" finds him absent.
    for (const AttackCase& k : cases) {
        World w;
        if (k.first_person) w.b.first_person();
        w.b.character("Bob", w.kitchen);
        Game game(w.b.build());
        game.open();
        EXPECT_EQ(game.play(k.typed), k.shown) << k.typed;
    }
}

TEST(CharacterWalks, AWalkStartedByATaskTakesItsFirstStepAtOnceAndMeetsThePlayer) {
    World w;
    int whistle = w.task("whistle", "You whistle.");
    int greet = w.task("greet", "Bob waves.");
    int bob = w.b.character("Bob", w.garden);
    // Whistling takes the first step at once. Bob sits 2 turns in the kitchen, then reaches the
    // hall on the second "z" and meets the player, which runs the greet task. He then waits 3
    // turns, and the walk, not looping, ends with countdown 0.
    Walk steps = walk({{w.code(w.kitchen), 2}, {w.code(w.hall), 3}}, false, whistle);
    steps.meet_player_task = static_cast<i16>(greet);
    w.who(bob).walks = {steps};
    w.who(bob).show_moves = 1;
    w.who(bob).sounds = {"", "", "enter.wav", "leave.wav"};
    Game game(w.b.build());
    game.open();
    const Character& b = game.engine.adv.characters[static_cast<size_t>(bob)];
    play_transcript(game, {{"whistle", "You whistle.\n"}});
    EXPECT_EQ(b.location, w.kitchen);
    play_transcript(game, {
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nBob walks towards you from the north.  Bob waves.\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
    });
    EXPECT_EQ(b.location, w.hall);
    EXPECT_EQ(b.walks[0].countdown, 0);
    EXPECT_EQ(b.seen, 1);
    // Bob enters the player's room but never leaves it, so only the entering sound plays.
    EXPECT_EQ(game.front.sounds, std::vector<std::string>{"enter.wav"});
}

// A character's media: slot 2 for entering the player's room, slot 3 for
// leaving it, as the Generator's character dialog stores them.
TEST(CharacterWalks, EnteringAndLeavingPlayTheirOwnSoundAndPicture) {
    World w;
    int ann = w.b.character("Ann", w.kitchen, 1);
    w.who(ann).walks = {walk({{w.code(w.hall), 1}, {w.code(w.garden), 1}}, true)};
    w.who(ann).show_moves = 1;
    w.who(ann).sounds = {"describe.wav", "other.wav", "enter.wav", "leave.wav"};
    w.who(ann).pictures = {"describe.png", "other.png", "enter.png", "leave.png"};
    Game game(w.b.build());
    game.open();
    // The media lists are cleared after open(), so only what the walk plays is compared.
    game.front.sounds.clear();
    game.front.pictures.clear();
    // Ann moves from the kitchen into the hall, north of the player, and plays slot 2. The next
    // turn she leaves east for the garden and plays slot 3.
    play_transcript(game, {{"z", "Time passes...\nAnn walks towards you from the north.\n"}});
    EXPECT_EQ(game.front.sounds, std::vector<std::string>{"enter.wav"});
    EXPECT_EQ(game.front.pictures, std::vector<std::string>{"enter.png"});
    play_transcript(game, {{"z", "Time passes...\nAnn walks off to the east.\n"}});
    EXPECT_EQ(game.front.sounds, (std::vector<std::string>{"enter.wav", "leave.wav"}));
    EXPECT_EQ(game.front.pictures, (std::vector<std::string>{"enter.png", "leave.png"}));
}

TEST(CharacterWalks, ALoopingWalkStartsAtOnceAndGoesRoundAgain) {
    World w;
    int ann = w.b.character("Ann", w.hall, 1);
    // Ann starts in the hall. Turn 1 goes to the kitchen, turn 2 to the garden, where she stays 2
    // turns, and turn 4 back to the hall. The loop then sends her to the kitchen again on turn 5.
    w.who(ann).walks = {walk({{w.code(w.kitchen), 1}, {w.code(w.garden), 2}, {w.code(w.hall), 1}}, true)};
    w.who(ann).show_moves = 1;
    // leave_text takes the place of "walks off" in the departure line.
    w.who(ann).leave_text = "strolls off";
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\nAnn strolls off to the north.\n"},
        {"z", "Time passes...\n"},  // to the garden, out of sight
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nAnn walks towards you from the east.\n"},
        {"z", "Time passes...\nAnn strolls off to the north.\n"},
    });
    EXPECT_EQ(game.engine.adv.characters[static_cast<size_t>(ann)].location, w.kitchen);
}

TEST(CharacterWalks, AWalkCanFollowThePlayer) {
    World w;
    int north = w.b.task("north");
    w.b.task_at(north).completion_msg = "You go north.";
    w.b.task_at(north).repeatable = 1;
    // repeatable lets the task run again if the command is typed again.
    w.b.task_at(north).actions = {Action{1, 0, 0, w.kitchen - 1, 0, ""}};  // the player to the kitchen
    int rex = w.b.character("Rex", w.hall, 2);
    // Step code 1 is the player's room, so Rex follows wherever the player goes.
    w.who(rex).walks = {walk({{1, 1}}, true)};
    w.who(rex).show_moves = 1;
    // enter_text takes the place of "walks towards you". Rex is reported from the south because he
    // comes from the hall.
    w.who(rex).enter_text = "bounds in";
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\n"},  // already with the player
        {"north", "You go north.  Rex bounds in from the south.\n"},
        {"z", "Time passes...\n"},
    });
    EXPECT_EQ(game.engine.adv.characters[static_cast<size_t>(rex)].location, w.kitchen);
}

TEST(CharacterWalks, ALaterWalkInForceOverridesAnEarlierOneUntilItsStopTask) {
    World w;
    int call = w.task("call", "You call.");
    int stop = w.task("stop", "You shout stop.");
    int ann = w.b.character("Ann", w.garden, 1);
    // The patrol loops in the garden. The errand, listed later, holds the kitchen for 50 turns
    // once "call" starts it, and "stop" ends it early.
    Walk patrol = walk({{w.code(w.garden), 1}}, true);
    Walk errand = walk({{w.code(w.kitchen), 50}}, false, call);
    errand.end_task = static_cast<i16>(stop);
    w.who(ann).walks = {patrol, errand};
    Game game(w.b.build());
    game.open();
    const Character& a = game.engine.adv.characters[static_cast<size_t>(ann)];
    game.play("z");
    EXPECT_EQ(a.location, w.garden);
    game.play("call");
    EXPECT_EQ(a.location, w.kitchen);
    game.play("z");
    EXPECT_EQ(a.location, w.kitchen);  // the patrol does not apply
    game.play("stop");
    // When the errand stops, the patrol is in force again and sends Ann back to the garden on the
    // same turn.
    EXPECT_EQ(a.location, w.garden);   // the errand stopped, the patrol goes on
}

TEST(CharacterWalks, ComingFromNowhereAndMeetingAnObject) {
    World w;
    int found = w.task("fetch", "Bob picks something up.");
    // Bob starts hidden by a walk, so his arrival names no side. The ghost starts at location 0
    // and arrives with no text at all.
    int bob = w.b.character("Bob", kCharHiddenByWalk);
    int ghost = w.b.character("Ghost", 0);
    Walk to_hall = walk({{w.code(w.hall), 1}, {w.code(w.garden), 1}}, true);
    to_hall.meet_object = 3;  // the third dynamic object: the coin
    // Bob's step into the hall finds the coin there, so the fetch task runs and its message
    // follows the arrival.
    to_hall.meet_object_task = static_cast<i16>(found);
    w.who(bob).walks = {to_hall};
    w.who(bob).show_moves = 1;
    w.who(ghost).walks = {walk({{w.code(w.hall), 1}}, true)};
    w.who(ghost).show_moves = 1;
    Game game(w.b.build());
    game.open();
    // Bob comes from nowhere (no side); the ghost was nowhere at all (no text).
    play_transcript(game, {
        {"z", "Time passes...\nBob walks towards you.  Bob picks something up.\n"},
        {"z", "Time passes...\nBob walks off to the east.\n"},
    });
    EXPECT_EQ(game.engine.adv.characters[static_cast<size_t>(ghost)].location, w.hall);
}

TEST(CharacterWalks, DeadCharactersDoNotWalkAndHiddenStepsHide) {
    World w;
    int bob = w.b.character("Bob", w.garden);
    int ann = w.b.character("Ann", w.garden, 1);
    w.who(bob).walks = {walk({{w.code(w.kitchen), 1}}, true)};
    // A dead character keeps its location even though it has a walk.
    w.who(bob).location = kCharDead;
    // Step code 0 hides Ann, and her location becomes kCharHiddenByWalk.
    w.who(ann).walks = {walk({{0, 1}}, true)};
    Game game(w.b.build());
    game.open();
    game.play("z");
    EXPECT_EQ(game.engine.adv.characters[static_cast<size_t>(bob)].location, kCharDead);
    EXPECT_EQ(game.engine.adv.characters[static_cast<size_t>(ann)].location, kCharHiddenByWalk);
}

TEST(CharacterWalks, LongWalksKeepTheirWholeCountdown) {
    World w;
    int bob = w.b.character("Bob", w.garden);
    // Each of the three steps lasts 99 turns.
    w.who(bob).walks = {walk({{w.code(w.kitchen), 99}, {w.code(w.hall), 99}, {w.code(w.garden), 99}}, true)};
    Game game(w.b.build());
    game.open();
    const Character& b = game.engine.adv.characters[static_cast<size_t>(bob)];
    std::vector<std::pair<int, int>> moves;  // (round, room)
    int room = b.location;
    for (int round = 1; round <= 300; ++round) {
        // characters_turn is called directly instead of typing "z". The reply is cleared each
        // round so text does not pile up over 300 rounds.
        characters_turn(game.engine);
        game.engine.turn.reply_text.clear();
        ASSERT_GE(b.walks[0].countdown, 0);
        ASSERT_LE(b.walks[0].countdown, 297);
        if (b.location != room) moves.emplace_back(round, room = b.location);
    }
    // The first step is taken in round 1, then each room holds for 99 rounds: 1 + 99 = 100, 100 +
    // 99 = 199, 199 + 99 = 298.
    const std::vector<std::pair<int, int>> expected = {
        {1, w.kitchen}, {100, w.hall}, {199, w.garden}, {298, w.kitchen}};
    EXPECT_EQ(moves, expected);
}

TEST(CharacterNames, NextsubTakesTheSubjectsOneByOne) {
    Adventure adv;
    adv.player.name = "Dana";
    // Each call removes the next subject from the front of the list. It trims the spaces, skips
    // empty items, and turns %player% into the player's name. When nothing is left, the call
    // returns "" and the list is empty.
    std::string list = " , key, old lock ,%player%,, ";
    EXPECT_EQ(next_topic_subject(adv, list), "key");
    EXPECT_EQ(next_topic_subject(adv, list), "old lock");
    EXPECT_EQ(next_topic_subject(adv, list), "Dana");
    EXPECT_EQ(next_topic_subject(adv, list), "");
    EXPECT_EQ(list, "");
}

}  // namespace
}  // namespace vortan::testing
