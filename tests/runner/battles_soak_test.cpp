// A long run of random battle commands with a fixed seed, checking after
// every command and every round of battle turns that the world still adds
// up: the carried totals, the wielded weapon, what the characters carry, the
// dead and the living, the countdowns and the container weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "battle_arena.h"
#include "runner/turn/actions.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"

namespace vortan::testing {
namespace {

struct SoakWorld {
    Arena a;
    int cellar = a.b.room("Cellar", "A damp cellar.");
    int ogre = a.b.character("Ogre", 3);
    int cook = a.b.character("Cook", 1);
    int bag = a.b.object("a", "bag", loc::kCharHeld, ogre);
    int coin = a.b.object("a", "coin", loc::kInside, bag);
    int bow = a.weapon("a", "bow", loc::kCharHeld, 3, 3);
    int spear = a.weapon("a", "spear", loc::kCharHeld, 4, 4);
    int mail = a.b.object("a", "mail", loc::kCharWorn, ogre);
    int reward = a.b.object("a", "trophy", loc::kHidden);

    SoakWorld() {
        Adventure& adv = a.b.adv;
        adv.player.stamina = 300;
        a.b.object_at(bow).parent = static_cast<i16>(ogre);
        a.b.object_at(spear).parent = static_cast<i16>(a.hamish);
        a.b.object_at(bag).container = 1;
        a.b.object_at(bag).weight = 18;
        a.b.object_at(mail).wearable = 1;
        a.b.object_at(mail).armour_value = 2;
        a.fighter(ogre, 2, 25, 6, 1, 3);
        a.fighter(cook, 0, 5, 1, 0, 0);
        a.fighter(a.hamish, 1, 30, 3, 1, 1);
        a.fighter(a.brutus, 2, 20, 4, 1, 2);
        // The ogre's death hands the player a trophy, through a task.
        const int dies = a.b.task("ogre dies");
        Action give;
        give.kind = 0;
        give.subject = 3 + reward;  // the (reward+1)-th dynamic object: every object here is dynamic
        give.relation = 4;          // to carried by
        give.target = 0;            // the player
        a.b.task_at(dies).actions.push_back(give);
        a.b.task_at(dies).completion_msg = "The ogre's trophy is yours.";
        a.b.character_at(ogre).kill_task = static_cast<i16>(dies);
    }
};

// The world adds up; the first fault found is returned, empty when none.
std::string check_world(const Adventure& adv, const std::vector<i16>& max_stamina) {
    long long size = 0, weight = 0;
    for (const Object& o : adv.objects)
        if (o.location == loc::kHeld || o.location == loc::kWorn) {
            size += o.size;
            weight += o.weight;
        }
    if (adv.player.carried_size != size || adv.player.carried_weight != weight) return "carried totals";
    if (adv.player.weapon != -1 && !(valid_object(adv, adv.player.weapon) && is_held(adv, adv.player.weapon)))
        return "wielded weapon not carried";
    for (size_t ob = 0; ob < adv.objects.size(); ++ob) {
        const Object& o = adv.objects[ob];
        if (o.location == loc::kCharHeld || o.location == loc::kCharWorn) {
            if (!valid_character(adv, o.parent)) return "object held by nobody";
            if (adv.characters[static_cast<size_t>(o.parent)].location == kCharDead)
                return "the dead still carry " + o.name;
        }
        if (o.container) {
            long long inside = 9;
            for (const Object& in : adv.objects)
                if (in.location == loc::kInside && in.parent == static_cast<i16>(ob)) inside += in.weight;
            if (o.weight != inside) return "container weight of " + o.name;
        }
    }
    for (size_t ch = 0; ch < adv.characters.size(); ++ch) {
        const Character& c = adv.characters[ch];
        if (c.location == kCharDead && c.stamina >= 1) return c.name + " dead with stamina";
        if (c.location != kCharDead && c.stamina < 1) return c.name + " alive without stamina";
        if (c.stamina > max_stamina[ch]) return c.name + " above its stamina";
        if (c.next_hit > 4) return c.name + " countdown out of range";
    }
    return {};
}

TEST(BattleSoak, TenThousandRandomCommands) {
    SoakWorld w;
    Game game(w.a.build());
    // Loading counts what the player carries; the built adventure does not.
    auto start = [&game] {
        game.open();
        recount_carried(game.engine.adv);
    };
    start();
    std::vector<i16> max_stamina;
    for (const Character& c : game.engine.adv.characters) max_stamina.push_back(c.max_stamina);

    const std::vector<std::string> verbs = {"attack", "kill",  "fight", "kick",  "chop",  "cut",  "hit",
                                            "shoot",  "stab",  "throw", "wield", "status", "z",   "look"};
    const std::vector<std::string> names = {"guard", "brutus", "hamish", "ogre", "cook", "sword", "club",
                                            "axe",   "knife",  "bow",    "spear", "apple", "helmet", ""};
    std::mt19937 pick(20261213);
    auto any = [&pick](const std::vector<std::string>& list) {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(pick)];
    };
    auto chance = [&pick](int percent) { return std::uniform_int_distribution<int>(1, 100)(pick) <= percent; };

    auto dead_count = [&game] {
        return std::count_if(game.engine.adv.characters.begin(), game.engine.adv.characters.end(),
                             [](const Character& c) { return c.location == kCharDead; });
    };
    long deaths = 0, kills = 0, commands = 0;
    for (int n = 0; n < 10000; ++n) {
        Adventure& adv = game.engine.adv;
        // The world between commands: the player wanders, picks things up
        // and puts things on; what the movement and object verbs will do.
        if (chance(10)) adv.player.room = static_cast<i16>(1 + pick() % 3);
        if (chance(15)) {
            const int ob = static_cast<int>(pick() % adv.objects.size());
            const Object& o = adv.objects[static_cast<size_t>(ob)];
            if (o.location == adv.player.room) {
                place_object(adv, game.engine.changes, ob, chance(30) ? loc::kWorn : loc::kHeld);
                adv.objects[static_cast<size_t>(ob)].seen = 1;
                game.engine.changes.object(ob);
            }
        }
        if (chance(5)) {
            const int ob = static_cast<int>(pick() % adv.objects.size());
            if (is_held(adv, ob)) place_object(adv, game.engine.changes, ob, adv.player.room);
        }

        const long dead_before = dead_count();
        std::string line = any(verbs);
        const std::string target = any(names);
        if (!target.empty()) line += " " + target;
        if (chance(25)) line += " with " + any(names);
        game.play(line);
        ++commands;
        std::string fault = check_world(game.engine.adv, max_stamina);
        ASSERT_EQ(fault, "") << "after command " << n << ": " << line;
        if (game.engine.game.ended == 0 && !game.engine.turn.no_time) battle_round(game);
        fault = check_world(game.engine.adv, max_stamina);
        ASSERT_EQ(fault, "") << "after the battle turns of command " << n << ": " << line;

        kills += dead_count() - dead_before;
        if (game.engine.game.ended != 0) {
            ASSERT_EQ(game.engine.game.ended, kKilled);
            ASSERT_LE(game.engine.adv.player.stamina, 0);
            ++deaths;
            start();
        } else if (std::all_of(game.engine.adv.characters.begin(), game.engine.adv.characters.end(),
                               [](const Character& c) { return c.location == kCharDead || c.attitude != 2; })) {
            start();  // every enemy is dead: play again
        }
    }
    EXPECT_EQ(commands, 10000);
    // The run is only worth something if it fought: the player died and
    // the characters died along the way.
    EXPECT_GT(deaths, 0);
    EXPECT_GT(kills, 0);
    RecordProperty("player_deaths", static_cast<int>(deaths));
    RecordProperty("characters_killed", static_cast<int>(kills));
}

}  // namespace
}  // namespace vortan::testing
