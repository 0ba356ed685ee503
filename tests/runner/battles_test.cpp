// Battles: the strength arithmetic, the characters' rhythm and choice of
// target, the blows and their texts, deaths, and whole fights played as
// transcripts with the characters' battle turn after every command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_arena.h"
#include "runner/turn/actions.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"
#include "runner/world/blows.h"
#include "runner/world/strength.h"

namespace vortan::testing {
namespace {

// Both helpers return references into the running engine's adventure, so checks see the state left
// after `play`; the index is not checked.
Character& character(Game& game, int ch) { return game.engine.adv.characters[static_cast<size_t>(ch)]; }
Object& object(Game& game, int ob) { return game.engine.adv.objects[static_cast<size_t>(ob)]; }

// ---- strengths --------------------------------------------------------------

TEST(BattleStrength, ThePlayersBestWeaponAndArmour) {
    // The sword and the dagger tie at hit 4, the twig has hit -1, and the lance (hit 9) is in a
    // held bag. The coat is worn with armour -1, and the buckler has armour 5 but is only held.
    Arena a;
    const int bag = a.b.object("a", "bag", loc::kHeld);
    a.b.object_at(bag).container = 1;
    const int lance = a.weapon("a", "lance", loc::kInside, 9, 4);  // in the bag: not to hand
    a.b.object_at(lance).parent = static_cast<i16>(bag);
    const int twig = a.weapon("a", "twig", loc::kHeld, -1, 2);      // counted, never chosen
    const int dagger = a.weapon("a", "dagger", loc::kHeld, 4, 4);   // ties with the sword
    const int coat = a.b.object("a", "coat", loc::kWorn);           // worn, not armour
    a.b.object_at(coat).armour_value = -1;
    // Wearing the helmet puts its armour 3 into the player's defence.
    a.b.object_at(a.helmet).location = loc::kWorn;
    const int buckler = a.b.object("a", "buckler", loc::kHeld);     // armour, but not worn
    a.b.object_at(buckler).armour_value = 5;
    Game game(a.build());
    game.open();
    const Engine& e = game.engine;

    // With equal hits the object with the lower index wins, and the sword was added before the
    // dagger.
    EXPECT_EQ(best_weapon(e, kPlayerFighter), a.sword);  // the first of equal weapons
    EXPECT_EQ(weapon_count(e, kPlayerFighter), 3);       // sword, twig, dagger
    // The player's attack 5 plus the sword's 4.
    EXPECT_EQ(hit_strength(e, kPlayerFighter), 5 + 4);
    // Defence 2 plus the worn helmet's 3; the held buckler and the coat's -1 add nothing.
    EXPECT_EQ(armour_strength(e, kPlayerFighter), 2 + 3);
    (void)twig;
    (void)dagger;
}

TEST(BattleStrength, ACharactersWeaponsAndArmour) {
    Arena a;
    // A worn gauntlet with hit 6 beats the held dirk's 2.
    const int gauntlet = a.weapon("a", "gauntlet", loc::kCharWorn, 6, 2);  // worn weapons count
    a.b.object_at(gauntlet).parent = static_cast<i16>(a.brutus);
    const int knife = a.weapon("a", "dirk", loc::kCharHeld, 2, 4);
    a.b.object_at(knife).parent = static_cast<i16>(a.brutus);
    const int hamish_blade = a.weapon("a", "blade", loc::kCharHeld, 9, 4);  // someone else's
    a.b.object_at(hamish_blade).parent = static_cast<i16>(a.hamish);
    Game game(a.build());
    game.open();
    const Engine& e = game.engine;

    EXPECT_EQ(best_weapon(e, a.brutus), gauntlet);
    // Brutus's attack 4 plus the gauntlet's 6.
    EXPECT_EQ(hit_strength(e, a.brutus), 4 + 6);
    // Brutus's defence 1 plus the shield's 2.
    EXPECT_EQ(armour_strength(e, a.brutus), 1 + 2);  // the worn shield
    EXPECT_EQ(weapon_count(e, a.brutus), 0);          // only the player's weapons are counted
    // Hamish is in the yard, but his best weapon is still found.
    EXPECT_EQ(best_weapon(e, a.hamish), hamish_blade);
    // Character numbers that name nobody.
    EXPECT_EQ(best_weapon(e, 7), -1);
    // A negative or too large character number gives 0 rather than failing.
    EXPECT_EQ(hit_strength(e, -3), 0);
    EXPECT_EQ(armour_strength(e, 99), 0);
}

TEST(BattleStrength, AttackVerbs) {
    // Methods 0 to 5 each have a verb; 6 and -1 have none.
    const std::vector<std::pair<int, std::string>> verbs = {
        {0, "chop"}, {1, "cut"}, {2, "hit"}, {3, "shoot"}, {4, "stab"}, {5, "throw"}, {6, ""}, {-1, ""}};
    for (const auto& [num, verb] : verbs) EXPECT_EQ(attack_verb(num), verb) << num;
}

// ---- rhythm and targets -------------------------------------------------------

// An enemy that can do no damage, alone with the player: its attacks over
// twenty turns show its rhythm.
TEST(BattleRhythm, AttacksPerTwentyTurnsBySpeed) {
    struct Row { int attitude, speed, first_countdown, attacks; };
    // Over twenty rounds, speed 3 attacks on rounds 3, 6, …, 18 (6 attacks) and speed 4 on rounds
    // 4, 8, …, 20 (5). A countdown of 0 attacks on rounds 1, 3, …, 19 (10).
    const std::vector<Row> rows = {
        {2, 0, 1, 20}, {2, 1, 1, 20}, {2, 2, 2, 10}, {2, 3, 3, 6}, {2, 4, 4, 5},
        {2, 2, 0, 10},   // a countdown already run down attacks at once, then every second turn
        {2, 9, 9, 3},    // a damaged speed: turn 9, then one in four (13, 17)
        {0, 0, 1, 0},    // a neutral character never attacks
        {1, 0, 1, 0},    // an ally never attacks the player
    };
    for (const Row& row : rows) {
        Arena a;
        // With attack 0 every blow does nothing, so only the number of rounds with text is
        // counted.
        a.fighter(a.brutus, row.attitude, 10, 0, 0, row.speed);
        Game game(a.build());
        game.open();
        // Set after `open()`, replacing the countdown that `Arena::build` derived from the speed.
        character(game, a.brutus).next_hit = static_cast<u8>(row.first_countdown);
        int attacks = 0;
        for (int turn = 0; turn < 20; ++turn)
            if (!battle_round(game).empty()) ++attacks;
        EXPECT_EQ(attacks, row.attacks) << "attitude " << row.attitude << " speed " << row.speed;
        EXPECT_EQ(game.engine.adv.player.stamina, 20);
    }
}

TEST(BattleRhythm, NextHitBySpeed) {
    Arena a;
    Game game(a.build());
    game.open();
    // The expected turns are the speed clamped into 1 to 4: both 0 and 1 give 1, and 200 gives 4.
    const std::vector<std::pair<int, int>> speeds = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {200, 4}};
    for (const auto& [speed, turns] : speeds) {
        character(game, a.brutus).speed = static_cast<u8>(speed);
        // A single high random draw is queued before each call, so every speed is measured with
        // the same draw.
        game.front.randoms = {0.999};
        EXPECT_EQ(turns_to_next_hit(game.engine, a.brutus), turns) << "speed " << speed;
    }
}

TEST(BattleTargets, WhomAllyAndEnemyGoFor) {
    Arena a;
    const int cook = a.b.character("Cook", 1);  // neutral, in the hall
    const int ogre = a.b.character("Ogre", 1);
    a.fighter(ogre, 2, 10, 1, 1, 0);
    // Hamish is brought into the hall, so Brutus has an ally as well as the player to choose from.
    a.b.character_at(a.hamish).location = 1;
    Game game(a.build());
    game.open();
    Engine& e = game.engine;
    // Brutus: Hamish (the only ally) or the player.
    game.front.randoms = {0.0, 0.49, 0.5, 0.99};
    EXPECT_EQ(character_target(e, a.brutus), a.hamish);
    EXPECT_EQ(character_target(e, a.brutus), a.hamish);
    EXPECT_EQ(character_target(e, a.brutus), kPlayerFighter);
    EXPECT_EQ(character_target(e, a.brutus), kPlayerFighter);
    // Hamish: Brutus or the ogre, never the player nor the cook.
    game.front.randoms = {0.2, 0.7};
    EXPECT_EQ(character_target(e, a.hamish), a.brutus);
    EXPECT_EQ(character_target(e, a.hamish), ogre);
    EXPECT_EQ(character_target(e, cook), kNobodyToHit);
    // In another room, the enemy finds nobody.
    game.engine.adv.player.room = 2;
    character(game, a.hamish).location = 2;
    EXPECT_EQ(character_target(e, a.brutus), kNobodyToHit);
    EXPECT_EQ(character_target(e, a.hamish), kNobodyToHit);
}

// ---- blows ------------------------------------------------------------------

// One blow of an enemy at the player: the exact text and the stamina lost.
TEST(BattleBlows, AnEnemyStrikesThePlayer) {
    struct Row {
        const char* prefix;
        const char* descriptor;
        int attack;
        int weapon_hit;  // -1: bare hands
        int method;
        int defense;
        bool helmet;
        const char* said;
        int lost;
    };
    // Damage is attack plus weapon hit, minus defence plus worn armour. For example, 8 + 4 − (2 +
    // 3) = 7 lost. Equal sides (5 against 5) give the "doesn't seem to do any damage" text. Method
    // 9 falls back to "hits … with". An empty prefix capitalises the descriptor, and with no
    // descriptor the name is used.
    const std::vector<Row> rows = {
        {"the burly", "guard", 5, -1, 0, 5, false, "The burly guard hits you, but it doesn't seem to do any damage.", 0},
        {"the burly", "guard", 6, -1, 0, 5, false, "The burly guard hits you.", 1},
        {"the burly", "guard", 8, 4, 4, 2, true, "The burly guard stabs you with the knife.", 7},
        {"the burly", "guard", 8, 4, 5, 2, true, "The burly guard throws the knife at you.", 7},
        {"the burly", "guard", 3, 2, 3, 5, false,
         "The burly guard shoots you with the knife, but it doesn't seem to do any damage.", 0},
        {"the burly", "guard", 3, 2, 0, 0, false, "The burly guard chops you with the knife.", 5},
        {"the burly", "guard", 3, 2, 9, 0, false, "The burly guard hits you with the knife.", 5},
        {"", "guard", 4, -1, 0, 2, false, "Guard hits you.", 2},
        {"", "", 4, -1, 0, 2, false, "Brutus hits you.", 2},
    };
    for (const Row& row : rows) {
        Arena a;
        // Brutus's own defence 1 and speed 0 play no part in a blow he deals.
        a.fighter(a.brutus, 2, 10, row.attack, 1, 0);
        a.b.character_at(a.brutus).prefix = row.prefix;
        a.b.character_at(a.brutus).descriptor = row.descriptor;
        a.b.adv.player.defense = static_cast<i16>(row.defense);
        if (row.helmet) a.b.object_at(a.helmet).location = loc::kWorn;
        int knife = -1;
        if (row.weapon_hit >= 0) {
            // The knife starts worn, which the checks below show changes to held once it is used.
            knife = a.weapon("a", "knife", loc::kCharWorn, row.weapon_hit, row.method);
            a.b.object_at(knife).parent = static_cast<i16>(a.brutus);
        }
        Game game(a.build());
        game.open();
        // Called directly, outside any turn, so `reply_text` holds only this blow's text.
        character_strikes(game.engine, a.brutus, kPlayerFighter);
        EXPECT_EQ(game.engine.turn.reply_text, row.said);
        EXPECT_EQ(game.engine.adv.player.stamina, 20 - row.lost) << row.said;
        if (knife >= 0) {
            // The weapon is seen, and in the attacker's hands.
            EXPECT_EQ(object(game, knife).seen, 1);
            EXPECT_EQ(object(game, knife).location, loc::kCharHeld);
            EXPECT_EQ(object(game, knife).parent, a.brutus);
        }
    }
}

TEST(BattleBlows, ABlowBetweenCharactersOutOfSightIsSilent) {
    Arena a;
    a.b.start_in(a.yard);
    a.b.character_at(a.hamish).location = 1;
    const int blade = a.weapon("a", "blade", loc::kCharWorn, 3, 4);
    a.b.object_at(blade).parent = static_cast<i16>(a.hamish);
    Game game(a.build());
    game.open();
    character_strikes(game.engine, a.hamish, a.brutus);
    EXPECT_EQ(game.engine.turn.reply_text, "");
    // Hamish's attack 3 plus the blade's 3, minus Brutus's 1 + 2 from the shield, is 3 lost.
    EXPECT_EQ(character(game, a.brutus).stamina, 10 - (3 + 3 - 3));
    // Out of sight the blade stays unseen and worn.
    EXPECT_EQ(object(game, blade).seen, 0);
    EXPECT_EQ(object(game, blade).location, loc::kCharWorn);
    // In sight, the same blow is told, and the blade changes hands.
    game.engine.adv.player.room = 1;
    character_strikes(game.engine, a.hamish, a.brutus);
    EXPECT_EQ(game.engine.turn.reply_text, "Hamish stabs the burly guard with the blade.");
    EXPECT_EQ(object(game, blade).location, loc::kCharHeld);
    // A second blow of 3 takes him from 7 to 4.
    EXPECT_EQ(character(game, a.brutus).stamina, 10 - 2 * 3);
}

// ---- fights -----------------------------------------------------------------

TEST(BattleFight, AFightWon) {
    Arena a;
    const int falls = a.b.task("brutus falls");
    a.b.task_at(falls).completion_msg = "The burly guard crumples to the floor.";
    a.b.character_at(a.brutus).kill_task = static_cast<i16>(falls);
    Game game(a.build());
    game.open();
    // Brutus has speed 2, so the first round is quiet and his blow comes after the failed "hit": 4
    // against the player's 2 makes 20 to 18. Each stab does 9 − 3 = 6, so 10 goes to 4 and then
    // below 1. The kill task's message follows the killing stab, and the dead guard can no longer
    // be named.
    fight(game, {
        {"status guard", "Stamina:\t\t10 (10)\nHit strength:\t\t4 (4)\nDefense value:\t3 (1)\n", ""},
        {"status", "Stamina:\t\t20 (20)\nHit strength:\t\t9 (5)\nDefense value:\t2 (2)\n", ""},
        {"attack guard", "You stab the burly guard with the sword.\n", ""},
        {"hit guard", "You can't hit with the sword!\n", "The burly guard hits you."},
        {"stab the guard", "You stab the burly guard with the sword.  The burly guard crumples to the floor.\n", ""},
        {"status", "Stamina:\t\t18 (20)\nHit strength:\t\t9 (5)\nDefense value:\t2 (2)\n", ""},
        {"attack brutus", "Brutus isn't here!\n", ""},
    });
    EXPECT_EQ(character(game, a.brutus).location, kCharDead);
    EXPECT_EQ(game.engine.adv.tasks[static_cast<size_t>(falls - 1)].done, 1);
    // What Brutus wore lies in the hall, in plain sight.
    EXPECT_EQ(object(game, a.shield).location, a.hall);
    EXPECT_EQ(object(game, a.shield).parent, -1);
    EXPECT_EQ(object(game, a.shield).seen, 1);
    // Attacking with the only weapon leaves it wielded.
    EXPECT_EQ(game.engine.adv.player.weapon, a.sword);
    EXPECT_EQ(game.engine.game.ended, kPlaying);
}

TEST(BattleFight, AFightLostEndsTheGame) {
    Arena a;
    a.b.adv.max_score = 10;
    a.b.adv.score = 3;
    a.b.adv.player.stamina = 8;
    a.b.adv.player.attack = 1;
    a.b.adv.player.defense = 0;
    a.fighter(a.brutus, 2, 10, 2, 1, 0);
    const int dagger = a.weapon("a", "dagger", loc::kCharHeld, 3, 4);
    a.b.object_at(dagger).parent = static_cast<i16>(a.brutus);
    // Hiding the sword and the apple leaves the player bare-handed: attack 1 against Brutus's 1 +
    // 2 armour does nothing.
    for (int ob : {a.sword, a.apple}) a.b.object_at(ob).location = loc::kHidden;
    Game game(a.build());
    game.open();
    // Brutus (attack 2 + dagger 3 against defence 0) takes 5 a round with speed 0, so 8 goes to 3
    // and then to -2. The score line then reads 3 of 10, 30%.
    fight(game, {
        {"attack guard", "You hit the burly guard, but it doesn't seem to do any damage.\n",
         "The burly guard stabs you with the dagger."},
        {"kick guard", "You hit the burly guard, but it doesn't seem to do any damage.\n",
         "The burly guard stabs you with the dagger.\n\nI'm afraid you are dead!\n"
         "You scored 3 out of the maximum 10!\nThat is 30% of the game!\n\n[Press any key to end]"},
    });
    EXPECT_EQ(game.engine.game.ended, kKilled);
    EXPECT_EQ(game.engine.adv.player.stamina, -2);
    // The game is over: no further blows.
    game.play("attack guard");
    EXPECT_EQ(character(game, a.brutus).stamina, 10);
}

TEST(BattleFight, AnAllyJoinsTheFight) {
    Arena a;
    a.fighter(a.brutus, 2, 10, 4, 1, 0);
    a.b.character_at(a.hamish).location = 1;
    a.b.object_at(a.club).location = loc::kCharHeld;
    a.b.object_at(a.club).parent = static_cast<i16>(a.hamish);
    Game game(a.build());
    game.open();
    // Brutus picks the player, then Hamish; Hamish has only Brutus to pick.
    game.front.randoms = {0.7, 0.5, 0.2, 0.0};
    // The stab takes Brutus to 4, and he hits the player for 4 − 2 = 2. Hamish's club does 3 + 3 −
    // 3 = 3, leaving 1. Next round Brutus hits Hamish for 4 − 0 and Hamish's second blow kills
    // him, so the third round is silent.
    fight(game, {
        {"attack guard", "You stab the burly guard with the sword.\n",
         "The burly guard hits you.  Hamish hits the burly guard with the club."},
        {"z", "Time passes...\n", "The burly guard hits Hamish.  Hamish hits the burly guard with the club."},
        {"z", "Time passes...\n", ""},
    });
    EXPECT_EQ(character(game, a.brutus).location, kCharDead);
    EXPECT_EQ(character(game, a.hamish).stamina, 6 - 4);
    EXPECT_EQ(game.engine.adv.player.stamina, 20 - 2);
    EXPECT_EQ(object(game, a.shield).location, a.hall);
}

// ---- the player's commands --------------------------------------------------

TEST(BattleCommands, WieldAndStatus) {
    Arena a;
    a.b.character_at(a.brutus).attitude = 0;  // a peaceful guard
    Game game(a.build());
    game.open();
    // The axe lies in the hall, so it is not carried; an empty or unknown object gets the same
    // "don't understand" reply.
    fight(game, {
        {"wield apple", "The apple is not a weapon!\n", ""},
        {"wield axe", "You aren't carrying the axe!\n", ""},
        {"wield sword", "You wield the sword.\n", ""},
        {"wield sword", "You are already wielding the sword.\n", ""},
        {"wield", "I don't understand what you are wanting to wield!\n", ""},
        {"wield the banana", "I don't understand what you are wanting to wield!\n", ""},
        {"status hamish", "You can't get the status of a character you've not seen yet!\n", ""},
    });
    EXPECT_EQ(game.engine.adv.player.weapon, a.sword);
    // The wielded club gives the hit strength, though the sword is better.
    place_object(game.engine.adv, game.engine.changes, a.club, loc::kHeld);
    fight(game, {
        {"wield club", "You wield the club.\n", ""},
        {"status", "Stamina:\t\t20 (20)\nHit strength:\t\t8 (5)\nDefense value:\t2 (2)\n", ""},
    });
    // Status lets no time pass.
    const int rounds = game.engine.turn.world_rounds;
    game.play("status guard");
    EXPECT_EQ(game.engine.turn.world_rounds, rounds);
}

TEST(BattleCommands, AttackReplies) {
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, const char*>> lines;
        int brutus_stamina;
    };
    // Every successful stab leaves 10 − (9 − 3) = 4. A refusal names the character as "Brutus",
    // while a blow uses "the burly guard". Hamish has been seen but is in the yard, so he "isn't
    // here".
    const std::vector<Row> rows = {
        {"the only weapon held", {{"attack guard", "You stab the burly guard with the sword.\n"}}, 4},
        {"by descriptor", {{"kill the burly guard", "You stab the burly guard with the sword.\n"}}, 4},
        {"a verb that is not the weapon's", {{"chop guard", "You can't chop with the sword!\n"}}, 10},
        {"something that is no weapon", {{"attack guard with the apple", "You can't attack Brutus with the apple.\n"}}, 10},
        {"a weapon after something else",
         {{"attack guard with apple and sword", "You can't attack Brutus with the apple.  "
                                                "You stab the burly guard with the sword.\n"}},
         4},
        {"a weapon not carried", {{"attack guard with the axe", "You are not carrying the axe!\n"}}, 10},
        {"the character before the verb", {{"guard attack", "Who do you want to attack?\n"}}, 10},
        {"nobody named, then the answer",
         {{"attack with the sword", "Who do you want to attack?\n"},
          {"guard", "You stab the burly guard with the sword.\n"}},
         4},
        {"a character elsewhere", {{"attack hamish", "Hamish isn't here!\n"}}, 10},
    };
    for (const Row& row : rows) {
        Arena a;
        a.b.character_at(a.hamish).seen = 1;
    // Brutus is neutral, so none of his blows are added to the replies.
    a.b.character_at(a.brutus).attitude = 0;  // only the player's blows are looked at here
        Game game(a.build());
        game.open();
        for (const auto& [typed, reply] : row.lines) EXPECT_EQ(game.play(typed), reply) << row.name;
        EXPECT_EQ(character(game, a.brutus).stamina, row.brutus_stamina) << row.name;
    }
}

// Hamish has not been seen, so the reply is the same as naming nobody rather than "isn't here".
TEST(BattleCommands, AnUnseenCharacterIsNotGivenAway) {
    Arena a;
    Game game(a.build());
    game.open();
    EXPECT_EQ(game.play("attack hamish"), "Who do you want to attack?\n");
}

TEST(BattleCommands, TwoWeaponsAskWhichAndTheAnswerCompletesTheAttack) {
    Arena a;
    a.b.object_at(a.club).location = loc::kHeld;
    a.b.character_at(a.brutus).attitude = 0;  // only the player's blows are looked at here
    Game game(a.build());
    game.open();
    // Holding both the sword and the club, the player is asked which to use.
    EXPECT_EQ(game.play("attack guard"), "What do you want to attack Brutus with?\n");
    EXPECT_EQ(game.play("club"), "You hit the burly guard with the club.\n");
    // The club does 5 + 3 − 3 = 5.
    EXPECT_EQ(character(game, a.brutus).stamina, 10 - (5 + 3 - 3));
    EXPECT_EQ(game.engine.adv.player.weapon, a.club);
    // The wielded club is used from now on, without a question.
    EXPECT_EQ(game.play("attack guard"), "You hit the burly guard with the club.\n");
}

TEST(BattleCommands, BareHands) {
    Arena a;
    a.b.object_at(a.sword).location = loc::kHidden;
    Game game(a.build());
    game.open();
    // Brutus's countdown of 2 keeps his blow out of this first turn. Bare hands do 5 − 3 = 2.
    EXPECT_EQ(game.play("kick guard"), "You hit the burly guard.\n");
    EXPECT_EQ(character(game, a.brutus).stamina, 10 - (5 - 3));
}

TEST(BattleCommands, AThrownWeaponLandsInTheRoom) {
    Arena a;
    a.b.object_at(a.sword).location = loc::kHidden;
    a.b.object_at(a.knife).location = loc::kHeld;
    a.b.character_at(a.brutus).attitude = 0;  // only the player's blows are looked at here
    Game game(a.build());
    game.open();
    const Player& p = game.engine.adv.player;
    // Counted here so the totals below start from what is really held.
    recount_carried(game.engine.adv);
    const int size_before = p.carried_size, weight_before = p.carried_weight;
    EXPECT_EQ(game.play("throw knife at guard"), "You throw the knife at the burly guard.\n");
    EXPECT_EQ(object(game, a.knife).location, a.hall);
    EXPECT_EQ(p.weapon, -1);
    // Each object weighs and measures 9, so the throw lowers both totals by 9.
    EXPECT_EQ(p.carried_size, size_before - 9);
    EXPECT_EQ(p.carried_weight, weight_before - 9);
    // The knife's throw: 5 + 2 − 3 = 4.
    EXPECT_EQ(character(game, a.brutus).stamina, 10 - (5 + 2 - 3));
    // Nothing left to throw: bare hands.
    EXPECT_EQ(game.play("attack guard"), "You hit the burly guard.\n");
}

TEST(BattleCommands, FirstPerson) {
    Arena a;
    a.b.first_person();
    a.b.adv.player.stamina = 1;
    a.b.adv.player.defense = 0;
    a.b.character_at(a.brutus).speed = 3;  // the guard's first blow comes in the third turn
    Game game(a.build());
    game.open();
    EXPECT_EQ(game.play("wield axe"), "I am not carrying the axe!\n");
    EXPECT_EQ(game.play("attack guard"), "I stab the burly guard with the sword.\n");
    // Even the misunderstood line takes a turn, and it is the third, when Brutus's blow comes. 4
    // against defence 0 kills a player with stamina 1. A maximum of 0 is shown as 100%.
    EXPECT_EQ(game.play("guard attack"),
              "Who do you want to attack?  The burly guard hits me.\n\nI'm afraid I am dead!\n"
              "You scored 0 out of the maximum 0!\nThat is 100% of the game!\n\n[Press any key to end]\n");
}

TEST(BattleCommands, BattlesOffAnswerNothing) {
    Arena a;
    a.b.adv.battles_enabled = 0;
    Game game(a.build());
    game.open();
    EXPECT_EQ(game.play("status"), "I don't understand what you mean!\n");
    const std::string wield = game.play("wield sword");
    // The reply is only checked not to mention wielding.
    EXPECT_EQ(wield.find("wield"), std::string::npos) << wield;
    game.play("attack guard");
    // With battles off, attacking neither wields the sword nor harms Brutus.
    EXPECT_EQ(game.engine.adv.player.weapon, -1);
    EXPECT_EQ(character(game, a.brutus).stamina, 10);
}

// ---- deaths -----------------------------------------------------------------

Action lower_stamina(int ch, int amount) {
    // An action that changes a character's stamina, used by the death tests' tasks.
    Action act;
    act.kind = 6;
    act.subject = 1;             // stamina
    act.relation = ch + 2;       // character ch
    // Stored negated: `lower_stamina(brutus, 50)` sets the target to -50.
    act.target = -amount;
    return act;
}

TEST(BattleDeath, ADeadCharactersBelongingsLandInItsRoom) {
    Arena a;
    const int bag = a.b.object("a", "bag", loc::kCharHeld, a.brutus);
    a.b.object_at(bag).container = 1;
    // 18 is the bag's own 9 plus the coin's 9.
    a.b.object_at(bag).weight = 18;
    const int coin = a.b.object("a", "coin", loc::kInside, bag);
    const int smite = a.b.task("smite");
    a.b.task_at(smite).completion_msg = "Lightning strikes!";
    // Repeatable, so the second smite runs again and shows whether the kill task runs twice.
    a.b.task_at(smite).repeatable = 1;
    a.b.task_at(smite).actions.push_back(lower_stamina(a.brutus, 50));
    const int falls = a.b.task("brutus falls");
    a.b.task_at(falls).completion_msg = "The burly guard crumples to the floor.";
    a.b.character_at(a.brutus).kill_task = static_cast<i16>(falls);
    Game game(a.build());
    game.open();
    const Player& p = game.engine.adv.player;
    recount_carried(game.engine.adv);
    const int size_before = p.carried_size, weight_before = p.carried_weight;

    // The kill task's message is added in the same turn that brought Brutus to zero.
    EXPECT_EQ(game.play("smite"), "Lightning strikes!  The burly guard crumples to the floor.\n");
    EXPECT_EQ(character(game, a.brutus).location, kCharDead);
    for (int ob : {bag, a.shield}) {
        EXPECT_EQ(object(game, ob).location, a.hall);
        EXPECT_EQ(object(game, ob).parent, -1);
        EXPECT_EQ(object(game, ob).seen, 1);
    }
    // The coin stays inside the dropped bag, so the bag's weight stays 18.
    EXPECT_EQ(object(game, coin).location, loc::kInside);
    EXPECT_EQ(object(game, coin).parent, bag);
    EXPECT_EQ(object(game, bag).weight, 18);
    // Nothing the dead guard carried reaches the player, so the carried totals stay the same.
    EXPECT_EQ(p.carried_size, size_before);
    EXPECT_EQ(p.carried_weight, weight_before);
    // Dead is dead: the kill task does not run again.
    EXPECT_EQ(game.play("smite"), "Lightning strikes!\n");
}

TEST(BattleDeath, ACharacterThatIsNowhereDropsNothingIntoThePlayersHands) {
    Arena a;
    // Hamish is placed at location 0.
    a.b.character_at(a.hamish).location = 0;
    const int gem = a.b.object("a", "gem", loc::kCharHeld, a.hamish);
    const int zap = a.b.task("zap");
    a.b.task_at(zap).completion_msg = "Zap!";
    a.b.task_at(zap).actions.push_back(lower_stamina(a.hamish, 50));
    Game game(a.build());
    game.open();
    recount_carried(game.engine.adv);
    const int weight_before = game.engine.adv.player.carried_weight;
    EXPECT_EQ(game.play("zap"), "Zap!\n");
    EXPECT_EQ(character(game, a.hamish).location, kCharDead);
    // The gem goes to hidden rather than to the player.
    EXPECT_EQ(object(game, gem).location, loc::kHidden);
    EXPECT_FALSE(is_held(game.engine.adv, gem));
    EXPECT_EQ(game.engine.adv.player.carried_weight, weight_before);
}

TEST(BattleDeath, AKillTaskThatStrikesItsOwnCharacterAgainRunsOnce) {
    Arena a;
    const int falls = a.b.task("brutus falls");
    a.b.task_at(falls).completion_msg = "And stay down!";
    a.b.task_at(falls).repeatable = 1;
    a.b.task_at(falls).actions.push_back(lower_stamina(a.brutus, 5));
    a.b.character_at(a.brutus).kill_task = static_cast<i16>(falls);
    // Brutus has stamina 1 and defence 0, so the first stab kills him.
    a.fighter(a.brutus, 2, 1, 4, 0, 2);
    // With the shield hidden, nothing is dropped and no armour is added.
    a.b.object_at(a.shield).location = loc::kHidden;
    Game game(a.build());
    game.open();
    // "And stay down!" appears once, though the task lowers Brutus's stamina again.
    EXPECT_EQ(game.play("attack guard"), "You stab the burly guard with the sword.  And stay down!\n");
    EXPECT_EQ(character(game, a.brutus).location, kCharDead);
}

}  // namespace
}  // namespace vortan::testing
