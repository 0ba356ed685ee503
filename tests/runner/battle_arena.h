// A small adventure with the battle system on, shared by the battle tests,
// and the characters' battle turn played the way the characters' turn plays
// it: every living character in index order, once per turn.
#pragma once

#include <string>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/blows.h"

namespace vortan::testing {

// Hall (1): the player, Brutus (an enemy, "the burly guard", wearing a
// shield). Yard (2): Hamish, an ally. The player holds a sword (stab 4) and
// an apple; a club (hit 3) and an axe lie in the hall, a knife (throw 2) in
// the yard; a helmet (armour 3) lies in the hall.
struct Arena {
    AdventureBuilder b;
    int hall = b.room("Hall", "A stone hall.");
    int yard = b.room("Yard", "A muddy yard.");
    int brutus = b.character("Brutus", 1);
    int hamish = b.character("Hamish", 2);
    int sword = weapon("a", "sword", loc::kHeld, 4, 4);
    int apple = b.object("an", "apple", loc::kHeld);
    int club = weapon("a", "club", 1, 3, 2);
    int axe = weapon("an", "axe", 1, 5, 0);
    int knife = weapon("a", "knife", 2, 2, 5);
    int helmet = b.object("a", "helmet", 1);
    int shield = b.object("a", "shield", loc::kCharWorn, brutus);

    Arena() {
        Adventure& adv = b.adv;
        b.start_in(hall);
        adv.battles_enabled = 1;
        adv.player.stamina = 20;
        adv.player.attack = 5;
        adv.player.defense = 2;
        fighter(brutus, 2, 10, 4, 1, 2);
        Character& guard = b.character_at(brutus);
        guard.prefix = "the burly";
        guard.descriptor = "guard";
        fighter(hamish, 1, 6, 3, 0, 0);
        b.object_at(helmet).wearable = 1;
        b.object_at(helmet).armour_value = 3;
        b.object_at(shield).wearable = 1;
        b.object_at(shield).armour_value = 2;
        for (int ob : {club, axe, helmet}) b.object_at(ob).seen = 1;
    }

    int weapon(std::string prefix, std::string name, int location, int hit, int method) {
        int ob = b.object(std::move(prefix), std::move(name), location);
        Object& o = b.object_at(ob);
        o.weapon = 1;
        o.hit_value = static_cast<i16>(hit);
        o.hit_method = static_cast<u8>(method);
        return ob;
    }

    void fighter(int ch, int attitude, int stamina, int attack, int defense, int speed) {
        Character& c = b.character_at(ch);
        c.attitude = static_cast<u8>(attitude);
        c.stamina = static_cast<i16>(stamina);
        c.attack = static_cast<i16>(attack);
        c.defense = static_cast<i16>(defense);
        c.speed = static_cast<u8>(speed);
    }

    // The play form as loading makes it: the maxima are the starting
    // values, the first attack comes after `speed` turns (at least one),
    // and the characters in the player's room have been seen.
    Adventure build() {
        Adventure adv = b.build();
        Player& p = adv.player;
        p.max_stamina = p.stamina;
        p.max_attack = p.attack;
        p.max_defense = p.defense;
        for (Character& c : adv.characters) {
            c.max_stamina = c.stamina;
            c.max_attack = c.attack;
            c.max_defense = c.defense;
            c.next_hit = c.speed <= 1 ? 1 : c.speed;
            if (c.location == adv.start_room + 1) c.seen = 1;
        }
        return adv;
    }
};

// The battle turns of one round: every character whose stamina is above 0,
// in index order, until the game ends. Returns what they added to the reply.
inline std::string battle_round(Game& game) {
    Engine& engine = game.engine;
    engine.turn.reply_text.clear();
    for (int ch = 0; ch < static_cast<int>(engine.adv.characters.size()); ++ch) {
        if (engine.adv.characters[static_cast<size_t>(ch)].stamina > 0) character_battle_turn(engine, ch);
        if (engine.game.ended != 0) break;
    }
    std::string said = engine.turn.reply_text;
    engine.turn.reply_text.clear();
    replace_all(said, "\r\n", "\n");
    return said;
}

// A typed line and the characters' battle turns after it.
struct Exchange {
    const char* typed;
    const char* reply;   // the reply to the line
    const char* battle;  // what the characters' battle turns said
};

// The characters' battle turns come in the same turn as the command, after
// its reply and a paragraph gap.
inline void fight(Game& game, std::initializer_list<Exchange> exchanges) {
    for (const Exchange& e : exchanges) {
        std::string expected = e.reply;
        if (*e.battle != '\0') {
            // A reply that ends its own line ("Time passes...") takes no gap.
            const bool own_line = expected.ends_with("...\n");
            if (!own_line && !expected.empty() && expected.back() == '\n') expected.pop_back();
            if (!own_line && !expected.empty()) expected += "  ";
            expected += e.battle;
            expected += "\n";
        }
        EXPECT_EQ(game.play(e.typed), expected) << "typed: " << e.typed;
    }
}

}  // namespace vortan::testing
