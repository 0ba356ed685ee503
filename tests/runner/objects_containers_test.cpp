// Transcripts of putting things in and on others and taking them out again:
// capacities, weights passed up, refusals, loops of containers, the author's
// tasks taking over, and the contents sentence.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/output/contents.h"
#include "runner/world/placement.h"

namespace vortan::testing {
namespace {

// A hall with a box that holds three small things, a fixed table, and small
// things: a lamp, a key and a coin; a heavy anvil; a bag in the hands.
struct World {
    // The numbers passed as a location (1 here, 2 in other files) are the room places that the
    // World rooms occupy; loc:: values place an object relative to the player or to another
    // object.
    AdventureBuilder b;
    int hall = b.room("Hall", "A bare hall.");
    int box = b.object("a", "box", 1);
    int table = b.fixture("a", "table", {1});
    int lamp = b.object("a", "lamp", loc::kHeld);
    int key = b.object("a", "key", loc::kHeld);
    int coin = b.object("a", "coin", loc::kHeld);
    int anvil = b.object("an", "anvil", 1);
    int bag = b.object("a", "bag", loc::kHeld);
    World() {
        b.start_in(hall);
        // Every object, the box, table, anvil and bag included, starts seen with size 3 and weight
        // 3 before the overrides below. So the four held things (lamp, key, coin, bag) give the
        // player 12 and 12, as HeldContainersKeepTheWeightButNotTheSize checks.
        for (int ob = 0; ob < static_cast<int>(b.adv.objects.size()); ++ob) {
            Object& o = b.object_at(ob);
            o.seen = 1;
            o.size = 3;
            o.weight = 3;
        }
        b.object_at(box).container = 1;
        // The tests show open_state 6 as an open box and 5 as a closed one (RefusalsOfPutting sets
        // 5 and gets the "closed" refusal).
        b.object_at(box).open_state = 6;
        b.object_at(box).capacity = 9;  // three small things
        b.object_at(table).surface = 1;
        b.object_at(anvil).size = 27;
        b.object_at(anvil).weight = 27;
        b.object_at(bag).container = 1;
        b.object_at(bag).capacity = 27;
        // Limits of 100 keep the carrying checks out of every test that doesn't lower them itself.
        b.adv.player.max_size = 100;
        b.adv.player.max_weight = 100;
        b.adv.player.on_object = -1;
    }
};

// Opens the game with the carried totals as a load computes them.
void start(Game& game) {
    // Fields set through object_at place things directly, so the totals are recounted after open.
    // Every later expect_totals then measures only what the commands change.
    game.open();
    recount_carried(game.engine.adv);
}

const Object& object(const Game& game, int ob) { return game.engine.adv.objects[static_cast<size_t>(ob)]; }

void expect_totals(const Game& game, int size, int weight) {
    EXPECT_EQ(game.engine.adv.player.carried_size, size);
    EXPECT_EQ(game.engine.adv.player.carried_weight, weight);
}

// The coin starts inside the box and uses 3 of its 9, so the lamp and key fill it and the cup
// (size 3) would make 12. The box's contents come out listed in object order (lamp, key, coin),
// not in the order they went in. The anvil is size 27, which exceeds the capacity even when the
// box is empty, so it gets the "too big" refusal rather than "at the moment".
TEST(Containers, CapacityCountsWhatIsInside) {
    World w;
    w.b.object_at(w.coin).location = loc::kInside;
    w.b.object_at(w.coin).parent = static_cast<i16>(w.box);
    // A fourth small held object, added after World's loop ran, so its seen, size and weight are
    // set here by hand.
    int cup = w.b.object("a", "cup", loc::kHeld);
    w.b.object_at(cup).seen = 1;
    w.b.object_at(cup).size = w.b.object_at(cup).weight = 3;
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"put lamp in box", "You put the lamp inside the box.\n"},
        {"put key into box", "You put the key inside the box.\n"},
        {"put cup in box", "The cup can't fit inside the box at the moment.\n"},
        {"take all from box", "You take the lamp, the key and the coin from the box.\n"},
        {"drop anvil", "You don't have the anvil!\n"},
        {"take anvil", "You pick up the anvil.\n"},
        {"put anvil in box", "The anvil is too big to fit inside the box.\n"},
    });
}

// The pending question keeps the verb and object, and the bare answer "box" supplies the missing
// holder.
TEST(Containers, PutAloneAsksWhereAndTheAnswerCompletesIt) {
    World w;
    Game game(w.b.build());
    start(game);
    EXPECT_EQ(game.play("put lamp"), "Put the lamp inside what?\n");
    EXPECT_EQ(game.play("box"), "You put the lamp inside the box.\n");
    EXPECT_EQ(object(game, w.lamp).location, loc::kInside);
    EXPECT_EQ(object(game, w.lamp).parent, w.box);
}

// The table has no capacity set, yet it takes the size-27 anvil and then everything else.
TEST(Containers, SurfacesHaveNoLimit) {
    World w;
    w.b.object_at(w.anvil).location = loc::kHeld;
    Game game(w.b.build());
    start(game);
    // The anvil is already on the table, so "all" leaves it out. The listing on examining follows
    // object order, and taking from a surface reports "a lamp" where putting said "the lamp".
    play_transcript(game, {
        {"put anvil on table", "You put the anvil onto the table.\n"},
        // "all" counts what lies in the room as well as what is held.
        {"put all on table", "You put the box, the lamp, the key, the coin and the bag onto the table.\n"},
        {"x table", "On the table is a box, a lamp, a key, a coin, an anvil and a bag.\n"},
        {"take lamp from table", "You take a lamp from the table.\n"},
        {"take lamp", "You've already got the lamp!\n"},
        {"take key", "You take a key from the table.\n"},
    });
    // Only the lamp and key, 3 each, end up held; everything else stays on the table.
    expect_totals(game, 6, 6);
}

// The first "put all" stops after 9 of 9 and says so in the same reply. The bag is then the only
// held thing left and can't fit, so the last "put all" finds nothing that will go in.
TEST(Containers, PutAllAndListsStopWhenTheContainerIsFull) {
    World w;
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"put all in box", "You put the lamp, the key and the coin inside the box.  "
                           "You can't put any more inside the box as it is full.\n"},
        {"put bag in box", "The bag can't fit inside the box at the moment.\n"},
        {"take key and coin from box", "You take the key and the coin from the box.\n"},
        {"put key and coin in box", "You put the key and the coin inside the box.\n"},
        {"put all in box", "Nothing will fit inside the box.\n"},
    });
}

TEST(Containers, RefusalsOfPutting) {
    World w;
    // The box is closed here, so the third line gets the closed refusal instead of an insertion.
    w.b.object_at(w.box).open_state = 5;
    Game game(w.b.build());
    start(game);
    // The coin is on the table after the fourth line, so putting it in the bag fails as not held.
    // A bag into itself, and a put with no object, both get the generic refusal.
    play_transcript(game, {
        {"put lamp in key", "You can't put anything inside the key.\n"},
        {"put lamp on key", "You can't put anything onto the key.\n"},
        {"put lamp in box", "You can't put anything inside the box as it is closed!\n"},
        {"put coin on table", "You put the coin onto the table.\n"},
        {"put coin in bag", "You are not holding the coin.\n"},
        {"put bag in bag", "You can't do that!\n"},
        {"put in", "You can't do that!\n"},
    });
}

// The box is held, holds 27 like the bag, and is also a surface. The bag can enter the box, but
// then the box may not enter the bag, since that would close a loop; a box onto itself is refused
// outright.
TEST(Containers, ContainmentNeverLoops) {
    World w;
    w.b.object_at(w.box).location = loc::kHeld;
    w.b.object_at(w.box).capacity = 27;
    w.b.object_at(w.box).surface = 1;
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"put box in bag", "You put the box inside the bag.\n"},
        {"take box from bag", "You take a box from the bag.\n"},
        {"put bag in box", "You put the bag inside the box.\n"},
        {"put box in bag", "You can't put the box inside the bag, as the bag is in the box.\n"},
        {"put box on box", "You can't do that!\n"},
        {"put all in bag", "You put the lamp, the key and the coin inside the bag.  "
                           "You can't put any more inside the bag as it is full.\n"},
    });
    // After the refused loop the bag stays inside the box, and the box stays in the hands.
    EXPECT_EQ(object(game, w.bag).parent, w.box);
    EXPECT_EQ(object(game, w.box).location, loc::kHeld);
}

// Putting the lamp in the held bag drops carried size 12→9, since contents no longer count as held
// size. Weight stays 12 because the bag now weighs 3+3=6. Putting the key into the box in the room
// takes 3 off both totals, and the box becomes 6.
TEST(Containers, HeldContainersKeepTheWeightButNotTheSize) {
    World w;
    Game game(w.b.build());
    start(game);
    expect_totals(game, 12, 12);
    EXPECT_EQ(game.play("put lamp in bag"), "You put the lamp inside the bag.\n");
    expect_totals(game, 9, 12);
    EXPECT_EQ(object(game, w.bag).weight, 6);
    EXPECT_EQ(game.play("take lamp from bag"), "You take a lamp from the bag.\n");
    expect_totals(game, 12, 12);
    EXPECT_EQ(object(game, w.bag).weight, 3);
    // A box in the room carries what is put into it.
    EXPECT_EQ(game.play("put key in box"), "You put the key inside the box.\n");
    expect_totals(game, 9, 9);
    EXPECT_EQ(object(game, w.box).weight, 6);
}

// The chest is both container and surface, so its empty refusal names both "in or on". The closing
// steps below change open_state on the running engine, after build.
TEST(Containers, RefusalsOfTakingOut) {
    World w;
    int chest = w.b.object("a", "chest", 1);
    w.b.object_at(chest).seen = 1;
    w.b.object_at(chest).container = 1;
    w.b.object_at(chest).surface = 1;
    w.b.object_at(chest).capacity = 9;
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"take lamp from box", "The lamp is not inside the box!\n"},
        {"take lamp from table", "The lamp is not on the table!\n"},
        {"take all from box", "There is nothing inside the box.\n"},
        {"take all from table", "There is nothing on the table.\n"},
        {"take all from chest", "There is nothing in or on the chest.\n"},
        {"get all from key", "You can't take anything from the key!\n"},
        {"take from box", "You can't do that!\n"},
    });
    game.engine.adv.objects[static_cast<size_t>(w.box)].open_state = 5;
    EXPECT_EQ(game.play("take all from box"), "You can't get anything from the box as it is closed!\n");
    game.engine.adv.objects[static_cast<size_t>(chest)].open_state = 5;
    // With a closed chest, the refusal reports the closed inside and the empty surface together.
    EXPECT_EQ(game.play("take all from chest"), "The chest is closed, and there is nothing on it.\n");
}

// The box weighs 30, its own 3 plus the anvil's 27. Holding lamp, key, coin and bag (12/12), the
// anvil would make size 39 > 30, so hands are full. With only the bag, size 3+27=30 is allowed but
// weight 30 > 29 is too heavy. With nothing held, 27/27 fits, and the box drops back to 3.
TEST(Containers, TakingOutMeetsTheLimits) {
    World w;
    w.b.object_at(w.anvil).location = loc::kInside;
    w.b.object_at(w.anvil).parent = static_cast<i16>(w.box);
    w.b.object_at(w.box).capacity = 81;
    w.b.object_at(w.box).weight = 30;
    w.b.adv.player.max_size = 30;
    w.b.adv.player.max_weight = 29;
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"take anvil from box", "Your hands are full.\n"},
        {"take all from box", "Your hands are full.\n"},
        {"drop lamp", "You drop the lamp.\n"},
        {"drop key", "You drop the key.\n"},
        {"drop coin", "You drop the coin.\n"},
        {"take anvil from box", "That is too heavy for you to carry.\n"},
        {"drop bag", "You drop the bag.\n"},
        {"take anvil from box", "You take an anvil from the box.\n"},
    });
    expect_totals(game, 27, 27);
    EXPECT_EQ(object(game, w.box).weight, 3);
}

// Tasks whose command matches a built-in take the reply, and the object stays put. Under "put
// all", the lamp's turn yields the task message while the bag still goes in, and the key stays on
// the table.
TEST(Containers, TaskTakeOver) {
    World w;
    int put_task = w.b.task("put lamp in box");
    w.b.task_at(put_task).completion_msg = "The box snaps shut on your fingers.";
    w.b.task_at(put_task).repeatable = 1;
    int get_task = w.b.task("get key from table");
    w.b.task_at(get_task).completion_msg = "The key is glued down.";
    w.b.task_at(get_task).repeatable = 1;
    w.b.object_at(w.key).location = loc::kOn;
    w.b.object_at(w.key).parent = static_cast<i16>(w.table);
    w.b.object_at(w.coin).location = loc::kOn;
    w.b.object_at(w.coin).parent = static_cast<i16>(w.table);
    // The anvil is hidden, so "put all" considers only the held lamp and bag.
    w.b.object_at(w.anvil).location = loc::kHidden;
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"put lamp in box", "The box snaps shut on your fingers.\n"},
        {"put all in box", "You put the bag inside the box.  The box snaps shut on your fingers.\n"},
        {"take all from table", "You take the coin from the table.  The key is glued down.\n"},
    });
    EXPECT_EQ(object(game, w.lamp).location, loc::kHeld);
    EXPECT_EQ(object(game, w.key).location, loc::kOn);
}

// The checks only rule out the two built-in refusals and require that the anvil is still held by
// Bob.
TEST(Containers, TakingFromACharacterIsLeftToTheCharacters) {
    World w;
    int bob = w.b.character("Bob", 1);
    w.b.object_at(w.anvil).location = loc::kCharHeld;
    w.b.object_at(w.anvil).parent = static_cast<i16>(bob);
    Game game(w.b.build());
    start(game);
    // Neither the take nor the container verb answers for Bob; the command
    // reaches the characters' own verbs.
    for (const char* typed : {"take anvil", "take anvil from bob"}) {
        const std::string reply = game.play(typed);
        EXPECT_EQ(reply.find("isn't in or on anything"), std::string::npos) << typed;
        EXPECT_EQ(reply.find("can't do that"), std::string::npos) << typed;
        EXPECT_EQ(object(game, w.anvil).location, loc::kCharHeld);
    }
}

// Each %…% marker in task text is replaced by a contents sentence. onin with only surface contents
// reads the same as on.
TEST(Containers, ContentsTextsInMessages) {
    World w;
    int peek = w.b.task("peek");
    w.b.task_at(peek).completion_msg = "[%in_box%] [%on_table%] [%onin_table%]";
    w.b.task_at(peek).repeatable = 1;
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"put lamp and key in box", "You put the lamp and the key inside the box.\n"},
        {"put coin on table", "You put the coin onto the table.\n"},
        {"peek", "[A lamp and a key are inside the box.] [A coin is on the table.] [A coin is on the table.]\n"},
    });
}

TEST(Containers, FirstPerson) {
    World w;
    w.b.first_person();
    Game game(w.b.build());
    start(game);
    play_transcript(game, {
        {"put lamp in box", "I put the lamp inside the box.\n"},
        {"take lamp from box", "I take a lamp from the box.\n"},
        {"put lamp in key", "I can't put anything inside the key.\n"},
        {"drop all", "I drop the lamp, the key, the coin and the bag.\n"},
        {"take lamp and key", "I pick up the lamp and the key.\n"},
        {"put lamp and key on table", "I put the lamp and the key onto the table.\n"},
        {"take all from table", "I take the lamp and the key from the table.\n"},
    });
}

// The desk is both container and surface and has no open_state set, so it reads as open. Closing
// it (5) drops the inside part from the kBoth sentence.
TEST(ContentsSentence, InsideOnAndBoth) {
    World w;
    int desk = w.b.object("a", "desk", 1);
    Object& d = w.b.object_at(desk);
    d.container = d.surface = 1;
    d.seen = 1;
    const int on_desk = w.lamp, inside1 = w.key, inside2 = w.coin;
    w.b.object_at(on_desk).location = loc::kOn;
    w.b.object_at(on_desk).parent = static_cast<i16>(desk);
    for (int ob : {inside1, inside2}) {
        w.b.object_at(ob).location = loc::kInside;
        w.b.object_at(ob).parent = static_cast<i16>(desk);
    }
    Game game(w.b.build());
    start(game);
    Adventure& adv = game.engine.adv;
    EXPECT_EQ(contents_sentence(adv, game.engine.changes, desk, ContentsPart::kBoth, true), "A lamp is on the desk, and inside is a key and a coin.");
    EXPECT_EQ(contents_sentence(adv, game.engine.changes, desk, ContentsPart::kInside, true), "A key and a coin are inside the desk.");
    EXPECT_EQ(contents_sentence(adv, game.engine.changes, desk, ContentsPart::kOn, true), "A lamp is on the desk.");
    adv.objects[static_cast<size_t>(desk)].open_state = 5;
    EXPECT_EQ(contents_sentence(adv, game.engine.changes, desk, ContentsPart::kBoth, true), "A lamp is on the desk.");
}

}  // namespace
}  // namespace vortan::testing
