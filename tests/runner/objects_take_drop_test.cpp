// Transcripts of taking and dropping: one object, lists, "all" and "all
// but", the carrying limits, the refusals and the author's tasks taking over.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"

namespace vortan::testing {
namespace {

// A hall with a lamp, a key and a coin on the floor, an open box, a fixed
// statue; a garden next door with a rock.
struct World {
    // No sizes or weights are set here; the totals below imply the builder gives each object 9, so
    // three held make 27.
    AdventureBuilder b;
    int hall = b.room("Hall", "A bare hall.");
    int garden = b.room("Garden", "A garden.");
    int lamp = b.object("a", "lamp", 1);
    int key = b.object("a", "key", 1);
    int coin = b.object("a", "coin", 1);
    int box = b.object("a", "box", 1);
    int statue = b.fixture("a", "statue", {1});
    int rock = b.object("a", "rock", 2);
    World() {
        b.start_in(hall);
        for (int ob : {lamp, key, coin, box, statue, rock}) b.object_at(ob).seen = 1;
        b.object_at(box).container = 1;
        b.object_at(box).open_state = 6;
        b.object_at(box).capacity = 81;
        b.adv.player.max_size = 100;
        b.adv.player.max_weight = 100;
        b.adv.player.on_object = -1;
    }
    // Shortcut so tests can write Game game(w.build()) after adjusting w.b.
    Adventure build() { return b.build(); }
};

int where(const Game& game, int ob) { return game.engine.adv.objects[static_cast<size_t>(ob)].location; }

// This file never calls recount_carried. Nothing is held at the start, so totals begin at 0 and
// the checks follow the commands alone. "put key down" counts as a drop.
TEST(TakeDrop, OneObjectAndItsRefusals) {
    World w;
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"take lamp", "You pick up the lamp.\n"},
        {"take lamp", "You've already got the lamp!\n"},
        {"get statue", "You can't take the statue.\n"},
        {"take", "Take what?\n"},
        {"drop lamp", "You drop the lamp.\n"},
        {"drop lamp", "You don't have the lamp!\n"},
        {"drop", "Drop what?\n"},
        {"pick up key", "You pick up the key.\n"},
        {"put key down", "You drop the key.\n"},
    });
    EXPECT_EQ(where(game, w.lamp), w.hall);
    EXPECT_EQ(game.engine.adv.player.carried_size, 0);
    EXPECT_EQ(game.engine.adv.player.carried_weight, 0);
}

// The bare noun completes the pending "Take what?", and the lamp ends at location 0, the held
// place.
TEST(TakeDrop, AQuestionIsCompletedByTheNextInput) {
    World w;
    Game game(w.build());
    game.open();
    EXPECT_EQ(game.play("take"), "Take what?\n");
    EXPECT_EQ(game.play("lamp"), "You pick up the lamp.\n");
    EXPECT_EQ(where(game, w.lamp), 0);
}

// A list of things that are all held already gets "either of them" for two and "any of them" for
// three, instead of one refusal per item.
TEST(TakeDrop, AllAllButAndLists) {
    World w;
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"take all but lamp", "You pick up the key, the coin and the box.\n"},
        {"drop all", "You drop the key, the coin and the box.\n"},
        {"take lamp and coin", "You pick up the lamp and the coin.\n"},
        {"drop all but coin", "You drop the lamp.\n"},
        {"drop coin", "You drop the coin.\n"},
        {"drop all", "You are not carrying anything.\n"},
        {"take lamp and coin", "You pick up the lamp and the coin.\n"},
        {"take lamp and coin", "You can't get either of them.\n"},
        {"take key", "You pick up the key.\n"},
        {"take lamp and coin and key", "You can't get any of them.\n"},
    });
    EXPECT_EQ(where(game, w.lamp), loc::kHeld);
    EXPECT_EQ(game.engine.adv.player.carried_size, 27);
}

// With the rock unseen, the garden offers nothing to "take all".
TEST(TakeDrop, TakeAllInAnEmptyRoomAndWithUnseenThings) {
    World w;
    w.b.start_in(w.garden);
    w.b.object_at(w.rock).seen = 0;  // not yet seen: "take all" leaves it
    Game game(w.build());
    game.open();
    EXPECT_EQ(game.play("take all"), "There is nothing to pick up here.\n");
}

// "drop all" skips worn things, but naming the hat drops it. The reply lists lamp before hat in
// object order, not typed order.
TEST(TakeDrop, WornObjectsAreNotDroppedByDropAllButByName) {
    World w;
    int hat = w.b.object("a", "hat", loc::kWorn);
    w.b.object_at(hat).wearable = 1;
    w.b.object_at(w.lamp).location = loc::kHeld;
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"take hat", "You are already wearing the hat!\n"},
        {"drop all", "You drop the lamp.\n"},
        {"take lamp", "You pick up the lamp.\n"},
        {"drop hat and lamp", "You drop the lamp and the hat.\n"},
    });
    EXPECT_EQ(where(game, hat), w.hall);
    EXPECT_EQ(game.engine.adv.player.carried_size, 0);
}

// Holding the lamp (9), the coin would make size 18, which is within 18, but weight 101 > 100, so
// it is refused as too heavy. The key brings size to exactly 18, which is allowed. The box would
// make 27 > 18.
TEST(TakeDrop, WeightIsTestedBeforeSizeAndTheLimitItselfIsAllowed) {
    World w;
    w.b.adv.player.max_size = 18;
    w.b.object_at(w.coin).weight = 101;  // too heavy, and too big once two things are held
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"take lamp", "You pick up the lamp.\n"},
        {"take coin", "That is too heavy for you to carry.\n"},
        {"take key", "You pick up the key.\n"},  // size 18 of 18: exactly full is allowed
        {"take box", "Your hands are full.\n"},
    });
    EXPECT_EQ(game.engine.adv.player.carried_size, 18);
}

// The lamp and key reach 18; the coin would exceed it, so the list stops with the limit sentence.
// The next "take all" is refused as a whole.
TEST(TakeDrop, TakeAllStopsWhenTheHandsAreFull) {
    World w;
    w.b.adv.player.max_size = 18;
    Game game(w.build());
    game.open();
    EXPECT_EQ(game.play("take all"),
              "You pick up the lamp and the key.  You can't take any more, as your hands are full.\n");
    EXPECT_EQ(game.play("take all"), "Your hands are full.\n");
    EXPECT_EQ(game.engine.adv.player.carried_size, 18);
}

// A plain take of something in a container answers in the container verb's words ("take a key from
// the box").
TEST(TakeDrop, TakingSomethingInAContainerIsLeftToTheContainerVerb) {
    World w;
    w.b.object_at(w.key).location = loc::kInside;
    w.b.object_at(w.key).parent = static_cast<i16>(w.box);
    Game game(w.build());
    game.open();
    EXPECT_EQ(game.play("take key"), "You take a key from the box.\n");
    EXPECT_EQ(where(game, w.key), loc::kHeld);
}

// A list may include things inside an open container in the room; the first list still says "pick
// up" for both.
TEST(TakeDrop, AListReachesIntoOpenContainersHere) {
    World w;
    w.b.object_at(w.key).location = loc::kInside;
    w.b.object_at(w.key).parent = static_cast<i16>(w.box);
    w.b.object_at(w.coin).location = loc::kInside;
    w.b.object_at(w.coin).parent = static_cast<i16>(w.box);
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"take lamp and key", "You pick up the lamp and the key.\n"},
        {"drop lamp", "You drop the lamp.\n"},
        // Nothing taken yet: the whole list goes to the container verb.
        {"take coin and key", "You take the coin from the box.\n"},
    });
    EXPECT_EQ(where(game, w.coin), loc::kHeld);
    EXPECT_EQ(game.engine.adv.player.carried_size, 18);
}

// The chest is a fixture, so it stays put while its contents are taken. The hidden box and fixed
// statue are skipped, and room objects are reported before container contents.
TEST(TakeDrop, TakeAllEmptiesOpenContainersAndSurfacesToo) {
    World w;
    int chest = w.b.fixture("a", "chest", {1});
    w.b.object_at(chest).container = 1;
    w.b.object_at(chest).capacity = 81;
    w.b.object_at(chest).seen = 1;
    w.b.object_at(w.key).location = loc::kInside;
    w.b.object_at(w.key).parent = static_cast<i16>(chest);
    w.b.object_at(w.box).location = loc::kHidden;
    Game game(w.build());
    game.open();
    EXPECT_EQ(game.play("take all"), "You pick up the lamp and the coin.  You take the key from the chest.\n");
    EXPECT_EQ(where(game, w.key), loc::kHeld);
    EXPECT_EQ(game.engine.adv.player.carried_size, 27);
    // Only the container had something left.
    EXPECT_EQ(game.play("drop lamp"), "You drop the lamp.\n");
    EXPECT_EQ(game.play("take all"), "You pick up the lamp.\n");
    EXPECT_EQ(game.play("take all"), "There is nothing to pick up here.\n");
}

// The totals are set by hand to a held box with the key inside: size 9 (box only), weight 18.
// Dropping the key keeps size 9 but cuts the weight and the box's weight to 9, and the key lands
// in the hall.
TEST(TakeDrop, DroppingFromAHeldBagKeepsTheTotalsRight) {
    World w;
    w.b.object_at(w.box).location = loc::kHeld;
    w.b.object_at(w.key).location = loc::kInside;
    w.b.object_at(w.key).parent = static_cast<i16>(w.box);
    w.b.object_at(w.box).weight = 9 + 9;  // the box's weight counts the key
    Game game(w.build());
    game.open();
    Player& player = game.engine.adv.player;
    player.carried_size = 9;
    player.carried_weight = 18;
    EXPECT_EQ(game.play("drop key"), "You drop the key.\n");
    EXPECT_EQ(player.carried_size, 9);
    EXPECT_EQ(player.carried_weight, 9);
    EXPECT_EQ(game.engine.adv.objects[static_cast<size_t>(w.box)].weight, 9);
    EXPECT_EQ(where(game, w.key), w.hall);
}

// Under "all", the other objects are handled first and the task message is appended at the end of
// the same reply.
TEST(TakeDrop, AuthorTasksTakeOverForTheirObject) {
    World w;
    int get_lamp = w.b.task("get lamp");
    w.b.task_at(get_lamp).completion_msg = "The lamp is bolted down.";
    w.b.task_at(get_lamp).repeatable = 1;
    int drop_key = w.b.task("drop key");
    w.b.task_at(drop_key).completion_msg = "The key clings to your hand.";
    w.b.task_at(drop_key).repeatable = 1;
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"get lamp", "The lamp is bolted down.\n"},
        {"take all", "You pick up the key, the coin and the box.  The lamp is bolted down.\n"},
        {"drop all", "You drop the coin and the box.  The key clings to your hand.\n"},
        {"drop key", "The key clings to your hand.\n"},
    });
    EXPECT_EQ(where(game, w.lamp), w.hall);
    EXPECT_EQ(where(game, w.key), loc::kHeld);
}

// The reply is only the task's message, and the stock "nothing to pick up" is not printed.
TEST(TakeDrop, AnAuthorTaskReplacesNothingToPickUp) {
    World w;
    w.b.start_in(w.garden);
    w.b.object_at(w.rock).is_static = 0;
    int get_rock = w.b.task("get rock");
    w.b.task_at(get_rock).completion_msg = "The rock is far too heavy.";
    w.b.task_at(get_rock).repeatable = 1;
    Game game(w.build());
    game.open();
    EXPECT_EQ(game.play("take all"), "The rock is far too heavy.\n");
}

// With max size 9 the lamp alone fills the hands, so the key gets the first-person hands-full
// refusal.
TEST(TakeDrop, FirstPersonMessages) {
    World w;
    w.b.first_person();
    w.b.adv.player.max_size = 9;
    int hat = w.b.object("a", "hat", loc::kWorn);
    w.b.object_at(hat).wearable = 1;
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"take lamp", "I pick up the lamp.\n"},
        {"take key", "My hands are full.\n"},
        {"take hat", "I am already wearing the hat!\n"},
        {"take lamp", "I've already got the lamp!\n"},
        {"drop lamp", "I drop the lamp.\n"},
        {"drop lamp", "I don't have the lamp!\n"},
        {"drop all", "I am not carrying anything.\n"},
    });
}

}  // namespace
}  // namespace vortan::testing
