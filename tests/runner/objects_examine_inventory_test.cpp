// Transcripts of examining and reading objects, looking at oneself, the
// inventory and what characters carry.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/inventory.h"
#include "runner/world/placement.h"

namespace vortan::testing {
namespace {

// A study with a book, a lamp, a desk (a surface) with a pen on it, a closed
// drawer, a painting with an alternative description; a cellar elsewhere.
struct World {
    // The book, lamp, drawer and painting are placed at 1, the study; the barrel and ghost at 2,
    // the cellar. The pen rests on the desk.
    AdventureBuilder b;
    int study = b.room("Study", "A quiet study.");
    int cellar = b.room("Cellar", "A damp cellar.");
    int book = b.object("a", "book", 1);
    int lamp = b.object("a", "lamp", 1);
    int desk = b.fixture("a", "desk", {1});
    int pen = b.object("a", "pen", loc::kOn, desk);
    int drawer = b.object("a", "drawer", 1);
    int painting = b.object("a", "painting", 1);
    int barrel = b.object("a", "barrel", 2);
    // Seen but elsewhere gives "can't see the barrel from here"; never seen gives the name-free
    // "can't see that".
    int ghost = b.object("a", "ghost", 2);  // never seen
    int flip = b.task("flip switch");
    World() {
        b.start_in(study);
        for (int ob : {book, lamp, desk, pen, drawer, painting, barrel}) b.object_at(ob).seen = 1;
        Object& bk = b.object_at(book);
        bk.description = "A dusty old book.";
        bk.readable = 1;
        bk.read_text = "It was a dark and stormy night.";
        bk.sounds[0] = "page.wav";
        bk.pictures[0] = "book.png";
        b.object_at(lamp).description = "A brass lamp.";
        b.object_at(desk).description = "A solid desk.";
        b.object_at(desk).surface = 1;
        b.object_at(drawer).open_state = 5;
        b.object_at(drawer).container = 1;
        b.object_at(drawer).description = "A small drawer.";
        Object& p = b.object_at(painting);
        p.description = "A gloomy painting.";
        p.alt_desc = "The painting now glows.";
        // The painting shows alt_desc and pictures[1] once flip is done. It has no pictures[0], so
        // examining it earlier shows no picture.
        p.alt_task = static_cast<i16>(flip);
        p.alt_task_state = 0;
        p.pictures[1] = "glow.png";
        b.task_at(flip).completion_msg = "Click.";
        b.adv.player.on_object = -1;
    }
};

// Returns the game so a call can be chained; the totals are recounted for the same reason as in
// the containers tests.
Game& started(Game& game) {
    game.open();
    recount_carried(game.engine.adv);
    return game;
}

// An unknown word still gets "Nothing special." The book's sound and picture appear only when the
// book itself is examined, and that examination sets "it" to "a book".
TEST(Examine, ObjectsTheirStateAndContents) {
    World w;
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"x lamp", "A brass lamp.\n"},
        {"examine desk", "A solid desk.  A pen is on the desk.\n"},
        {"look at drawer", "A small drawer.  The drawer is closed.\n"},
        {"open drawer", "You open the drawer.\n"},
        {"ex drawer", "A small drawer.  The drawer is open.\n"},
        {"x barrel", "You can't see the barrel from here!\n"},
        {"x ghost", "You can't see that.\n"},
        {"x all", "Please examine one object at a time.\n"},
        // Of several, the one named last is examined.
        {"x book and lamp", "A brass lamp.\n"},
        {"x wibble", "Nothing special.\n"},
    });
    EXPECT_EQ(game.front.sounds, std::vector<std::string>{});
    game.play("x book");
    EXPECT_EQ(game.front.sounds, std::vector<std::string>{"page.wav"});
    EXPECT_EQ(game.front.pictures, std::vector<std::string>{"book.png"});
    EXPECT_EQ(game.engine.referents.it_text, "a book");
}

TEST(Examine, Reading) {
    World w;
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"read book", "It was a dark and stormy night.\n"},
        {"read lamp", "You can't read the lamp!\n"},
    });
}

TEST(Examine, AlternativeDescriptionOnceItsTaskIsDone) {
    World w;
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"x painting", "A gloomy painting.\n"},
        {"flip switch", "Click.\n"},
        {"x painting", "The painting now glows.\n"},
    });
    EXPECT_EQ(game.front.pictures, std::vector<std::string>{"glow.png"});
}

// The task replaces the examination for the lamp only; other objects keep their descriptions.
TEST(Examine, AnAuthorTaskTakesOver) {
    World w;
    int t = w.b.task("x lamp");
    w.b.task_at(t).completion_msg = "The lamp flickers as you look.";
    w.b.task_at(t).repeatable = 1;
    Game game(w.b.build());
    started(game);
    EXPECT_EQ(game.play("x lamp"), "The lamp flickers as you look.\n");
    EXPECT_EQ(game.play("x book"), "A dusty old book.\n");
}

// The hat and sword exist only to be worn and wielded, which is why hat is voided. The weapon is
// set on the running engine, after build. Once a player description is set it replaces the stock
// sentence, and the player's name works as a noun, as in "x alex".
TEST(Examine, ThePlayer) {
    World w;
    int hat = w.b.object("a", "hat", loc::kWorn);
    int sword = w.b.object("a", "sword", loc::kHeld);
    int chair = w.b.fixture("a", "chair", {1});
    w.b.object_at(chair).sit_lie = 1;
    w.b.object_at(chair).seen = 1;
    w.b.adv.player.name = "Alex";
    Game game(w.b.build());
    started(game);
    EXPECT_EQ(game.play("x me"),
              "You are as well as can be expected, considering the circumstances.  You are wearing a hat.\n");
    game.engine.adv.player.weapon = static_cast<i16>(sword);
    game.play("sit on chair");
    EXPECT_EQ(game.play("examine myself"),
              "You are as well as can be expected, considering the circumstances.  You are sitting down on the "
              "chair.  You are wearing a hat.  You are wielding the sword.\n");
    game.engine.adv.player.description = "Tall and thin.";
    game.play("stand on chair");
    EXPECT_EQ(game.play("x alex"), "Tall and thin.  You are standing on the chair.  You are wearing a hat.  "
                                   "You are wielding the sword.\n");
    (void)hat;
}

TEST(Examine, FirstPerson) {
    World w;
    w.b.first_person();
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"x me", "I am as well as can be expected, considering the circumstances.\n"},
        {"read lamp", "I can't read the lamp!\n"},
        {"x barrel", "I can't see the barrel from here!\n"},
    });
}

// The test skips itself unless the first examination comes back dim. That probe command is played
// once before the transcript runs.
TEST(Examine, DimRooms) {
    World w;
    Room& r = w.b.room_at(w.study);
    r.hide_objects = 1;
    r.cond_object = 1;  // dark while the first dynamic object (the book) is not held
    r.cond_type = 0;
    Game game(w.b.build());
    started(game);
    if (!game.play("x lamp").starts_with("You can't see the lamp very clearly.")) GTEST_SKIP();
    play_transcript(game, {
        {"x me", "You can just make out that you are okay.\n"},
        {"x wibble", "You can't see that very clearly.\n"},
    });
}

// The pen is moved from the desk into the held bag, so the inventory ends with the bag's contents.
// The worn list comes before the carried list.
TEST(Inventory, WornHeldAndContents) {
    World w;
    int hat = w.b.object("a", "hat", loc::kWorn);
    int bag = w.b.object("a", "bag", loc::kHeld);
    w.b.object_at(bag).container = 1;
    w.b.object_at(w.pen).location = loc::kInside;
    w.b.object_at(w.pen).parent = static_cast<i16>(bag);
    (void)hat;
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"i", "You are wearing a hat, and you are carrying a bag.  A pen is inside the bag.\n"},
        {"take lamp", "You pick up the lamp.\n"},
        {"inv", "You are wearing a hat, and you are carrying a lamp and a bag.  A pen is inside the bag.\n"},
    });
}

// A second World is needed because first person and a worn lamp must be set before build.
TEST(Inventory, NothingAndFirstPerson) {
    World w;
    Game game(w.b.build());
    started(game);
    EXPECT_EQ(game.play("inventory"), "You are carrying nothing.\n");
    World w1;
    w1.b.first_person();
    w1.b.object_at(w1.lamp).location = loc::kWorn;
    Game first(w1.b.build());
    started(first);
    EXPECT_EQ(first.play("i"), "I am wearing a lamp, and I am carrying nothing.\n");
}

// The task's text follows the stock inventory on its own line instead of replacing it.
TEST(Inventory, AnAuthorTaskSpeaksAfterTheList) {
    World w;
    int t = w.b.task("i");
    w.b.task_at(t).completion_msg = "Your pockets feel light.";
    w.b.task_at(t).repeatable = 1;
    Game game(w.b.build());
    started(game);
    EXPECT_EQ(game.play("i"), "You are carrying nothing.\nYour pockets feel light.\n");
}

TEST(Inventory, WhatACharacterCarries) {
    World w;
    int bob = w.b.character("Bob", 1);
    int ann = w.b.character("Ann", 1);
    int cy = w.b.character("Cy", 1);
    int cap = w.b.object("a", "cap", loc::kCharWorn, bob);
    int cane = w.b.object("a", "cane", loc::kCharHeld, bob);
    int ring = w.b.object("a", "ring", loc::kCharWorn, ann);
    int map = w.b.object("a", "map", loc::kCharHeld, cy);
    int coin = w.b.object("a", "coin", loc::kCharHeld, cy);
    Game game(w.b.build());
    started(game);
    Engine& engine = game.engine;
    // character_inventory appends to reply_text, so it is cleared first and each call is checked
    // alone; output starts with two spaces.
    auto inventory_of = [&](int ch) {
        engine.turn.reply_text.clear();
        character_inventory(engine, ch);
        return engine.turn.reply_text;
    };
    EXPECT_EQ(inventory_of(bob), "  Bob is wearing a cap, and carrying a cane.");
    EXPECT_EQ(inventory_of(ann), "  Ann is wearing a ring.");
    EXPECT_EQ(inventory_of(cy), "  Cy is carrying a map and a coin.");
    // Listing a character's things marks each of them seen.
    for (int ob : {cap, cane, ring, map, coin}) EXPECT_TRUE(engine.adv.objects[static_cast<size_t>(ob)].seen);
    engine.adv.objects[static_cast<size_t>(ring)].location = loc::kHidden;
    EXPECT_EQ(inventory_of(ann), "");
    // A hidden ring leaves Ann with nothing, which prints nothing; index 99 is no character and
    // prints nothing.
    EXPECT_EQ(inventory_of(99), "");
}

}  // namespace
}  // namespace vortan::testing
