// Transcripts of "where is", "find" and "locate": what the player has seen,
// where, and nothing about what the player has not seen.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"

namespace vortan::testing {
namespace {

// A three-room house whose things cover each kind of place a "where is" reply depends on: held,
// worn, on, inside, loose in a room, hidden, held by a character, and fixtures in one, two or no
// rooms. Only the hall and the kitchen are joined by exits.
struct House {
    AdventureBuilder b;
    int hall = b.room("the Hall", "A bare hall.");
    int kitchen = b.room("the Kitchen", "A warm kitchen.");
    int attic = b.room("the Attic", "A low attic.");
    int fred = b.character("Fred", kitchen);
    int bob = b.character("Bob", attic);
    int lamp = b.object("a", "lamp", loc::kHeld);
    int hat = b.object("a", "hat", loc::kWorn);
    int table = b.fixture("a", "table", {kitchen});
    int wall = b.fixture("a", "wall", {hall, kitchen});
    int ghost = b.fixture("a", "ghost", {});
    int key = b.object("a", "key", loc::kOn, table);
    // The box is made after the marble, so the marble starts with parent -1 and the constructor
    // points it at the box once the box's number exists.
    int marble = b.object("a", "marble", loc::kInside, -1);
    int keys = b.object("some", "keys", attic);
    int coin = b.object("a", "coin", kitchen);
    int pebble = b.object("a", "pebble", loc::kHidden);
    int scarf = b.object("a", "scarf", loc::kCharHeld, fred);
    int ring = b.object("a", "ring", attic);
    int red_cup = b.object("a red", "cup", attic);
    int blue_cup = b.object("a blue", "cup", attic);
    int box = b.object("a", "box", hall);
    House() {
        b.start_in(hall);
        b.adv.player.on_object = -1;
        b.exit(hall, kNorth, kitchen);
        b.exit(kitchen, kSouth, hall);
        b.object_at(marble).parent = static_cast<i16>(box);
        // Only these objects and Fred are marked seen. The ring, both cups and Bob stay unseen,
        // while the lamp and hat get answers without being in the list.
        for (int ob : {table, wall, ghost, key, keys, coin, pebble, scarf, box, marble}) b.object_at(ob).seen = 1;
        b.character_at(fred).seen = 1;
    }
};

TEST(MovementLocating, WhereThingsAre) {
    House house;
    Game game(house.b.build());
    game.open();
    // With the kitchen visited, the table and coin name their room. The attic is still unvisited,
    // so the keys are only "somewhere you haven't been yet".
    game.engine.adv.room(house.kitchen).visited = 1;
    // The wall is flagged in two rooms, so no single room is named, and "where are" switches the
    // verb to "span". The ghost is in no room and the pebble is hidden, so both get the don't-know
    // reply even though both were seen.
    play_transcript(game, {
        {"where is the lamp", "You are carrying the lamp!\n"},
        {"where is my hat", "You are wearing the hat!\n"},
        {"find the key", "The key is on the table.\n"},
        {"locate the marble", "The marble is inside the box.\n"},
        {"where is the table", "The table is the kitchen.\n"},
        {"where is the coin", "The coin is the kitchen.\n"},
        {"where are the keys", "The keys are somewhere you haven't been yet.\n"},
        {"where is the wall", "The wall spans more than one location.\n"},
        {"where are the wall", "The wall span more than one location.\n"},
        {"where is the ghost", "I don't know where the ghost is!\n"},
        {"where is the pebble", "I don't know where the pebble is!\n"},
        {"where is the scarf", "Fred is carrying the scarf.\n"},
        {"where is the moon", "I don't know where that is!\n"},
    });
}

TEST(MovementLocating, NothingIsToldOfWhatThePlayerHasNotSeen) {
    House house;
    Game game(house.b.build());
    game.open();
    // In this fresh game no room has been visited. The coin, named by room in the test above, is
    // now only somewhere new, and the unseen cups get a reply that says nothing of their number.
    play_transcript(game, {
        {"where is the ring", "You haven't seen that yet.\n"},
        {"where is the cup", "You haven't seen any cups yet.\n"},
        {"where are the cup", "You haven't seen any cup yet.\n"},
        // Seen in a room not yet visited: only that it is somewhere new.
        {"where is the coin", "The coin is somewhere you haven't been yet.\n"},
    });
    // Once seen, the adjective tells the two cups apart.
    game.engine.adv.objects[static_cast<size_t>(house.red_cup)].seen = 1;
    // The attic must be visited as well, or the red cup would only be somewhere new. The blue cup
    // is still unseen and keeps the unseen reply.
    game.engine.adv.room(house.attic).visited = 1;
    EXPECT_EQ(game.play("where is the red cup"), "The red cup is the attic.\n");
    EXPECT_EQ(game.play("where is the blue cup"), "You haven't seen any cups yet.\n");
}

TEST(MovementLocating, Characters) {
    House house;
    Game game(house.b.build());
    game.open();
    // Fred is seen but stands in the unvisited kitchen. Bob was never marked seen.
    play_transcript(game, {
        {"where is fred", "Fred is somewhere that you haven't been yet.\n"},
        {"where is bob", "You haven't seen Bob yet!\n"},
    });
    // Going north puts the player beside Fred, which adds the aside. Coming back south leaves the
    // kitchen visited, so the next answer names it plainly.
    game.play("n");
    EXPECT_EQ(game.play("where is fred"), "Fred is the kitchen.  (Right next to you silly!)\n");
    game.play("s");
    EXPECT_EQ(game.play("find fred"), "Fred is the kitchen.\n");
    // The dead marker and a location of 0 each give their own reply instead of naming a room.
    game.engine.adv.characters[static_cast<size_t>(house.fred)].location = kCharDead;
    EXPECT_EQ(game.play("where is fred"), "Fred is dead!\n");
    game.engine.adv.characters[static_cast<size_t>(house.fred)].location = 0;
    EXPECT_EQ(game.play("where is fred"), "I don't know where Fred is.\n");
}

TEST(MovementLocating, FirstPerson) {
    House house;
    // first_person turns the replies' "You" and "you" into "I".
    house.b.first_person();
    Game game(house.b.build());
    game.open();
    play_transcript(game, {
        {"where is the lamp", "I am carrying the lamp!\n"},
        {"where is the ring", "I haven't seen that yet.\n"},
        {"where are the keys", "The keys are somewhere I haven't been yet.\n"},
    });
}

}  // namespace
}  // namespace vortan::testing
