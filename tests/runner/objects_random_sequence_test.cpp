// A long random sequence of takes, drops, puts, wears and removes on a small
// adventure (fixed seed): after every command the carried totals equal the
// sums over what is held and worn, every container weighs itself plus what
// is inside it, and no object lies, at any depth, inside or on itself.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/placement.h"

namespace vortan::testing {
namespace {

struct Thing {
    const char* name;
    int size, weight;
    bool container = false, surface = false, wearable = false, openable = false;
};

const std::vector<Thing> kThings = {
    {"lamp", 3, 3},
    {"key", 1, 1},
    {"coin", 1, 3},
    {"anvil", 27, 81},
    {"bag", 3, 1, true, false, false, false},
    {"box", 9, 9, true, true, false, true},
    {"sack", 9, 3, true, false, false, false},
    {"tray", 3, 3, false, true, false, false},
    {"hat", 3, 1, false, false, true, false},
    {"coat", 9, 9, true, false, true, false},  // a coat with a pocket
    {"ring", 1, 1, false, false, true, false},
};

struct RandomWorld {
    AdventureBuilder b;
    int hall = b.room("Hall", "A hall.");
    int yard = b.room("Yard", "A yard.");
    std::vector<int> objects;
    int table = -1;
    std::vector<long long> own_weight;

    RandomWorld() {
        b.start_in(hall);
        for (const Thing& t : kThings) {
            int ob = b.object("a", t.name, hall);
            Object& o = b.object_at(ob);
            o.seen = 1;
            o.size = static_cast<i16>(t.size);
            o.weight = static_cast<i16>(t.weight);
            o.container = t.container;
            o.surface = t.surface;
            o.wearable = t.wearable;
            o.open_state = t.openable ? 6 : 0;
            o.capacity = t.container ? 27 : 0;
            objects.push_back(ob);
        }
        table = b.fixture("a", "table", {1});
        b.object_at(table).surface = 1;
        b.object_at(table).seen = 1;
        objects.push_back(table);
        b.adv.player.max_size = 30;
        b.adv.player.max_weight = 90;
        b.adv.player.on_object = -1;
        for (const Object& o : b.adv.objects) own_weight.push_back(o.weight);
        // An author's task takes over one object now and then.
        int t = b.task("drop ring");
        b.task_at(t).completion_msg = "The ring will not leave your finger.";
        b.task_at(t).repeatable = 1;
    }
};

// The weight an object brings along: its own and, through containers (not
// surfaces), what lies inside it.
long long true_weight(const Adventure& adv, const std::vector<long long>& own, int ob, int depth = 0) {
    long long total = own[static_cast<size_t>(ob)];
    if (depth > static_cast<int>(adv.objects.size())) return total;
    for (int inner = 0; inner < static_cast<int>(adv.objects.size()); ++inner) {
        const Object& o = adv.objects[static_cast<size_t>(inner)];
        if (o.location == loc::kInside && o.parent == ob) total += true_weight(adv, own, inner, depth + 1);
    }
    return total;
}

// Empty when all is well; otherwise what is wrong.
std::string check_world(const Adventure& adv, const std::vector<long long>& own) {
    long long size = 0, weight = 0;
    const int count = static_cast<int>(adv.objects.size());
    for (int ob = 0; ob < count; ++ob) {
        const Object& o = adv.objects[static_cast<size_t>(ob)];
        if (o.location == loc::kHeld || o.location == loc::kWorn) {
            size += o.size;
            weight += true_weight(adv, own, ob);
        }
        if (!o.is_static && o.weight != true_weight(adv, own, ob))
            return std::string(o.name) + " weighs " + std::to_string(o.weight) + ", expected " +
                   std::to_string(true_weight(adv, own, ob));
        // The chain of parents ends within the table's size, never at the object itself.
        int at = ob;
        for (int steps = 0;; ++steps) {
            const Object& link = adv.objects[static_cast<size_t>(at)];
            if (link.location != loc::kInside && link.location != loc::kOn) break;
            at = link.parent;
            if (at == ob || steps > count) return std::string(o.name) + " lies inside itself";
        }
    }
    if (adv.player.carried_size != size)
        return "carried size " + std::to_string(adv.player.carried_size) + ", sum " + std::to_string(size);
    if (adv.player.carried_weight != weight)
        return "carried weight " + std::to_string(adv.player.carried_weight) + ", sum " + std::to_string(weight);
    if (adv.player.carried_size > adv.player.max_size || adv.player.carried_weight > adv.player.max_weight)
        return "carrying beyond the limits";
    return {};
}

std::string random_command(std::mt19937& rng, const RandomWorld& w) {
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    std::vector<std::string> names;
    for (const Thing& t : kThings) names.push_back(t.name);
    names.push_back("table");
    const std::vector<std::string> holders = {"bag", "box", "sack", "tray", "coat", "table"};
    const std::string a = pick(names), b = pick(names), h = pick(holders);
    (void)w;
    switch (std::uniform_int_distribution<int>(0, 15)(rng)) {
    case 0: return "take " + a;
    case 1: return "drop " + a;
    case 2: return "put " + a + " in " + h;
    case 3: return "put " + a + " on " + h;
    case 4: return "take " + a + " from " + h;
    case 5: return "wear " + a;
    case 6: return "remove " + a;
    case 7: return "take all";
    case 8: return "drop all";
    case 9: return "put all in " + h;
    case 10: return "take all from " + h;
    case 11: return "take " + a + " and " + b;
    case 12: return "drop " + a + " and " + b;
    case 13: return pick({"wear all", "strip", "open box", "close box", "i"});
    case 14: return "put " + a + " and " + b + " in " + h;
    default: return "take " + a;
    }
}

TEST(ObjectsRandomSequence, TotalsStayEqualToTheSumsAndNothingLiesInsideItself) {
    RandomWorld w;
    Game game(w.b.build());
    game.open();
    Adventure& adv = game.engine.adv;
    recount_carried(adv);
    ASSERT_EQ(check_world(adv, w.own_weight), "");

    std::mt19937 rng(20261213);
    int moved = 0, refused_into_itself = 0;
    constexpr int kCommands = 4000;
    for (int i = 0; i < kCommands; ++i) {
        const std::string command = random_command(rng, w);
        std::vector<i16> before;
        for (const Object& o : adv.objects) before.push_back(o.location);
        const std::string reply = game.play(command);
        ASSERT_FALSE(reply.empty()) << command;
        for (size_t ob = 0; ob < adv.objects.size(); ++ob) moved += adv.objects[ob].location != before[ob];
        if (reply.find("itself") != std::string::npos || reply.find(", as the") != std::string::npos)
            ++refused_into_itself;
        const std::string problem = check_world(adv, w.own_weight);
        ASSERT_EQ(problem, "") << "after command " << i << ": " << command << " -> " << reply;
        // Now and then the player spends a while in the yard, away from what lies in the hall.
        adv.player.room = static_cast<i16>((i / 50) % 10 == 9 ? w.yard : w.hall);
    }
    // The sequence really moved things around and met the loop refusal.
    EXPECT_GT(moved, kCommands / 4);
    EXPECT_GT(refused_into_itself, 0);
}

}  // namespace
}  // namespace vortan::testing
