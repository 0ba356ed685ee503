/*
 * Unit tests for three object queries: is_held, object_in_sight for the player, and
 * object_in_sight_of for a character. Each test adds rooms, characters and objects through the
 * World's builder and calls World::build. It then checks the queries, sometimes changing the built
 * w.adv and checking again. The cases cover closed containers, surfaces, characters' rooms,
 * fixtures, references to nothing and containment that loops.
 */
#include <gtest/gtest.h>

#include "runner/state/object_queries.h"
#include "tests/runner/adventure_builder.h"

namespace vortan::runner {
namespace {

using testing::AdventureBuilder;

// Two rooms; the player is in room 1.
struct World {
    AdventureBuilder b;
    int hall = b.room("Hall");
    int yard = b.room("Yard");
    Adventure adv;
    // The player is placed in the hall after building, so every query looks from the first room
    // unless a test moves the player.
    void build() {
        adv = b.build();
        adv.player.room = static_cast<i16>(hall);
    }
};

TEST(ObjectQueries, LampInAClosedBoxIsHeldButNotVisible) {
    World w;
    int box = w.b.object("a", "box", loc::kHeld);
    w.b.object_at(box).container = 1;
    // With open_state 5 the held lamp is out of sight. Setting 6 on the built box makes it
    // visible, and it stays held either way.
    w.b.object_at(box).open_state = 5;
    int lamp = w.b.object("a", "lamp", loc::kInside, box);
    w.build();
    EXPECT_TRUE(is_held(w.adv, lamp));
    EXPECT_FALSE(object_in_sight(w.adv, lamp));
    w.adv.objects[static_cast<size_t>(box)].open_state = 6;
    EXPECT_TRUE(is_held(w.adv, lamp));
    EXPECT_TRUE(object_in_sight(w.adv, lamp));
}

TEST(ObjectQueries, ThingsOnASurfaceAreVisibleWhateverItsOpenState) {
    World w;
    int table = w.b.object("a", "table", w.hall);
    w.b.object_at(table).surface = 1;
    // The same open_state 5 on a surface hides nothing on top of it, and a thing on a table in the
    // room is not held.
    w.b.object_at(table).open_state = 5;
    int coin = w.b.object("a", "coin", loc::kOn, table);
    w.build();
    EXPECT_TRUE(object_in_sight(w.adv, coin));
    EXPECT_FALSE(is_held(w.adv, coin));
}

TEST(ObjectQueries, WhatACharacterSees) {
    World w;
    int bob = w.b.character("Bob", w.hall);
    int ann = w.b.character("Ann", w.yard);
    int key = w.b.object("a", "key", loc::kCharHeld, bob);
    int ring = w.b.object("a", "ring", loc::kHeld);
    int cup = w.b.object("a", "cup", w.yard);
    int plate = w.b.object("a", "plate", w.yard);
    w.b.object_at(plate).surface = 1;
    w.b.object_at(plate).container = 1;
    int crumb = w.b.object("a", "crumb", loc::kOn, plate);
    int pea = w.b.object("a", "pea", loc::kInside, plate);
    w.build();
    // Bob holds the key in the player's room, so both see it; once Bob moves to the yard the
    // player no longer does. The ring the player holds is seen by Bob, who shares the room, but
    // not by Ann.
    EXPECT_TRUE(object_in_sight(w.adv, key));
    EXPECT_TRUE(object_in_sight_of(w.adv, key, bob));
    EXPECT_FALSE(object_in_sight_of(w.adv, key, ann));
    EXPECT_TRUE(object_in_sight_of(w.adv, ring, bob));   // in the player's room
    EXPECT_FALSE(object_in_sight_of(w.adv, ring, ann));
    EXPECT_TRUE(object_in_sight_of(w.adv, cup, ann));
    EXPECT_FALSE(object_in_sight(w.adv, cup));
    EXPECT_FALSE(object_in_sight_of(w.adv, crumb, ann));  // surfaces are not followed for characters
    // The plate is both surface and container. For Ann, what is inside it counts and what is on it
    // does not.
    EXPECT_TRUE(object_in_sight_of(w.adv, pea, ann));
    EXPECT_FALSE(is_held(w.adv, key));
    w.adv.characters[static_cast<size_t>(bob)].location = static_cast<i16>(w.yard);
    EXPECT_FALSE(object_in_sight(w.adv, key));
}

TEST(ObjectQueries, StaticObjectsFollowTheirRoomFlagsOnly) {
    World w;
    // The statue is flagged only for the yard, so the player sees it only after moving there. The
    // tattoo's flag at index 0 never makes it visible in either room.
    int statue = w.b.fixture("a", "statue", {2});
    int tattoo = w.b.fixture("a", "tattoo", {});
    w.build();
    w.adv.objects[static_cast<size_t>(tattoo)].present_in[0] = 1;  // "on person"
    EXPECT_FALSE(object_in_sight(w.adv, statue));
    EXPECT_FALSE(object_in_sight(w.adv, tattoo));
    w.adv.player.room = static_cast<i16>(w.yard);
    EXPECT_TRUE(object_in_sight(w.adv, statue));
    EXPECT_FALSE(object_in_sight(w.adv, tattoo));
}

TEST(ObjectQueries, BadReferencesAnswerFalse) {
    World w;
    int lost = w.b.object("a", "note", loc::kInside, 40);
    int orphan = w.b.object("a", "pin", loc::kCharHeld, 9);
    w.build();
    // Parents and owners that do not exist, a negative number and a number past the objects all
    // answer false for each of the three queries.
    for (int ob : {lost, orphan, -1, 99}) {
        EXPECT_FALSE(object_in_sight(w.adv, ob)) << ob;
        EXPECT_FALSE(is_held(w.adv, ob)) << ob;
        EXPECT_FALSE(object_in_sight_of(w.adv, ob, 0)) << ob;
    }
}

TEST(ObjectQueries, ContainmentThatLoopsEndsWithFalse) {
    World w;
    // The bag, object 0, is inside the box, object 1, and the box is on the bag. The queries stop
    // on this loop and answer false instead of following it.
    int bag = w.b.object("a", "bag", loc::kInside, 1);
    int box = w.b.object("a", "box", loc::kOn, 0);
    w.b.object_at(bag).container = 1;
    w.b.object_at(box).container = 1;
    w.b.character("Bob", w.hall);
    w.build();
    EXPECT_FALSE(object_in_sight(w.adv, bag));
    EXPECT_FALSE(is_held(w.adv, box));
    EXPECT_FALSE(object_in_sight_of(w.adv, bag, 0));
    w.adv.objects[0].parent = 0;  // inside itself
    // A parent that is the object itself likewise ends with false for both sight and holding.
    EXPECT_FALSE(object_in_sight(w.adv, bag));
    EXPECT_FALSE(is_held(w.adv, bag));
}

}  // namespace
}  // namespace vortan::runner
