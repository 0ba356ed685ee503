/*
 * Tests for place_object, which moves an object to the hands, worn, a room, inside a container or
 * on a surface. The Nest fixture builds one hall with a held bag, a box, a coin, a tray and a
 * fixed stone, and sets their weights. Each test moves objects and checks what follows: container
 * weights, the player's carried totals, refused moves and the wielded weapon. The last test makes
 * thousands of random moves and rechecks every total after each one.
 */
#include "runner/world/placement.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/runner/adventure_builder.h"

namespace vortan::runner {
namespace {

using testing::AdventureBuilder;

// Shared world for every test. The bag and box are containers and the tray is a surface, so each
// kind of parent can be tried.
struct Nest {
    Adventure adv;
    PlayChanges changes;
    int hall = 0, bag = 0, box = 0, coin = 0, tray = 0, stone = 0;
    Nest() {
        AdventureBuilder b;
        hall = b.room("Hall");
        bag = b.object("a", "bag", loc::kHeld);
        box = b.object("a", "box", hall);
        coin = b.object("a", "coin", hall);
        tray = b.object("a", "tray", hall);
        stone = b.fixture("a", "stone", {hall});
        adv = b.build();
        adv.player.room = static_cast<i16>(hall);
        // Flags are set after build() because the builder takes only an article, a name and a
        // location.
        for (int ob : {bag, box}) adv.objects[static_cast<size_t>(ob)].container = 1;
        adv.objects[static_cast<size_t>(tray)].surface = 1;
        set_weight(bag, 2);
        set_weight(box, 3);
        set_weight(coin, 5);
        set_weight(tray, 7);
        // The weights were written straight into the objects, so the player's carried totals are
        // recomputed to match the held bag of weight 2.
        recount_carried(adv);
    }
    void set_weight(int ob, int w) { adv.objects[static_cast<size_t>(ob)].weight = static_cast<i16>(w); }
    int weight(int ob) const { return adv.objects[static_cast<size_t>(ob)].weight; }
};

TEST(Placement, WeightPassesUpThroughNestedContainersButNotSurfaces) {
    Nest n;
    ASSERT_TRUE(place_object(n.adv, n.changes, n.box, loc::kInside, n.bag));
    ASSERT_TRUE(place_object(n.adv, n.changes, n.coin, loc::kInside, n.box));
    // A container's weight includes what it holds. The box is 3 + 5 = 8, and the bag holding it is
    // 2 + 8 = 10.
    EXPECT_EQ(n.weight(n.box), 8);
    EXPECT_EQ(n.weight(n.bag), 10);
    EXPECT_EQ(n.adv.player.carried_weight, 10);
    EXPECT_EQ(n.adv.player.carried_size, 9);  // only the bag itself takes room in the hands

    ASSERT_TRUE(place_object(n.adv, n.changes, n.coin, loc::kOn, n.tray));
    // Moving the coin from the box onto the tray takes its 5 off both containers. The box drops
    // back to 3 and the bag to 5.
    EXPECT_EQ(n.weight(n.box), 3);
    EXPECT_EQ(n.weight(n.bag), 5);
    EXPECT_EQ(n.weight(n.tray), 7);  // a surface does not carry what lies on it

    ASSERT_TRUE(place_object(n.adv, n.changes, n.coin, loc::kHeld));
    // The hands now hold the bag (5) and the coin (5), so the carried weight is still 10.
    EXPECT_EQ(n.adv.player.carried_weight, 10);
    // The coin now counts on its own and adds 9 to the carried size, so 9 becomes 18.
    EXPECT_EQ(n.adv.player.carried_size, 18);
}

TEST(Placement, RefusesLoopsStaticObjectsAndMissingParents) {
    Nest n;
    ASSERT_TRUE(place_object(n.adv, n.changes, n.box, loc::kInside, n.bag));
    // A full copy of the adventure, so the final check shows that every refused move changed
    // nothing.
    const Adventure before = n.adv;
    EXPECT_FALSE(place_object(n.adv, n.changes, n.bag, loc::kInside, n.bag));
    EXPECT_FALSE(place_object(n.adv, n.changes, n.bag, loc::kInside, n.box));  // the box is inside the bag
    EXPECT_FALSE(place_object(n.adv, n.changes, n.stone, loc::kHeld));
    EXPECT_FALSE(place_object(n.adv, n.changes, n.coin, loc::kInside, 99));
    EXPECT_FALSE(place_object(n.adv, n.changes, n.coin, loc::kCharHeld, 0));  // no characters
    EXPECT_FALSE(place_object(n.adv, n.changes, n.coin, 42));                 // no such room
    EXPECT_FALSE(place_object(n.adv, n.changes, 99, loc::kHeld));
    // place_object must check everything before it writes. A partial update after a false return
    // would fail here.
    EXPECT_EQ(n.adv, before);
}

TEST(Placement, DroppingTheWieldedWeaponUnwieldsIt) {
    Nest n;
    ASSERT_TRUE(place_object(n.adv, n.changes, n.coin, loc::kHeld));
    n.adv.player.weapon = static_cast<i16>(n.coin);
    ASSERT_TRUE(place_object(n.adv, n.changes, n.coin, loc::kInside, n.bag));
    // The weapon stays wielded while it is still in the player's possession, even nested in a held
    // container.
    EXPECT_EQ(n.adv.player.weapon, n.coin);  // still carried, in the bag
    ASSERT_TRUE(place_object(n.adv, n.changes, n.coin, n.hall));
    // Putting it down in the room clears the wielded weapon to -1.
    EXPECT_EQ(n.adv.player.weapon, -1);
}

// Whatever the order of moves, each container weighs its own weight plus
// what is inside it, and the carried totals are the sums over the hands.
TEST(Placement, RandomMovesKeepEveryTotalRight) {
    // Random moves of the four movable objects. After each move, the containment, container
    // weights and carried totals are checked against a count made from scratch.
    Nest n;
    const std::vector<int> movable = {n.bag, n.box, n.coin, n.tray};
    const std::vector<int> own = {2, 3, 5, 7};
    // A fixed seed makes any failing step repeat exactly.
    std::mt19937 rng(20261213);
    for (int step = 0; step < 20000; ++step) {
        const int ob = movable[rng() % movable.size()];
        // Return values are ignored. Some moves are meant to be refused, such as the bag into
        // itself, and the totals must stay right either way.
        switch (rng() % 5) {
        case 0: place_object(n.adv, n.changes, ob, loc::kHeld); break;
        case 1: place_object(n.adv, n.changes, ob, loc::kWorn); break;
        case 2: place_object(n.adv, n.changes, ob, n.hall); break;
        case 3: place_object(n.adv, n.changes, ob, loc::kInside, rng() % 2 ? n.bag : n.box); break;
        case 4: place_object(n.adv, n.changes, ob, loc::kOn, n.tray); break;
        }
        int size = 0, weight = 0;
        for (size_t i = 0; i < movable.size(); ++i) {
            const int holder = movable[i];
            const Object& placed = n.adv.objects[static_cast<size_t>(holder)];
            if (placed.location == loc::kInside || placed.location == loc::kOn) {
                ASSERT_FALSE(within(n.adv, placed.parent, holder))
                    << "object " << holder << " is inside itself at step " << step;
            }
            // Expected weight: own weight plus the weights of what is directly inside.
            int expected = own[i];
            for (int inner : movable)
                if (n.adv.objects[static_cast<size_t>(inner)].location == loc::kInside &&
                    n.adv.objects[static_cast<size_t>(inner)].parent == holder)
                    expected += n.weight(inner);
            ASSERT_EQ(n.weight(holder), expected) << "object " << holder << " at step " << step;
            const Object& o = n.adv.objects[static_cast<size_t>(holder)];
            // Only objects directly held or worn are summed. Things inside them reach the total
            // through the container's weight.
            if (o.location == loc::kHeld || o.location == loc::kWorn) {
                size += o.size;
                weight += o.weight;
            }
        }
        ASSERT_EQ(n.adv.player.carried_size, size) << "step " << step;
        ASSERT_EQ(n.adv.player.carried_weight, weight) << "step " << step;
    }
}

}  // namespace
}  // namespace vortan::runner
