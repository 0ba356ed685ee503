/*
 * Works out combat figures for the player (`kPlayerFighter`) and for characters. Attack is the
 * base value plus the best weapon at hand, defence is the base value plus all worn armour, and the
 * attack rhythm comes from the character's speed. It also gives the names used in battle messages.
 * Every call rescans the object table, so the figures follow each move at once.
 */
#include "runner/world/strength.h"

#include <string>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

const Character& character_at(const Adventure& adv, int ch) {
    return adv.characters[static_cast<size_t>(ch)];
}

// The player holds it directly; a character holds or wears it.
bool at_hand(const Object& o, int charno) {
    // Only a weapon in the player's hands counts; for a character, held or worn both count.
    if (charno == kPlayerFighter) return o.location == loc::kHeld;
    return (o.location == loc::kCharHeld || o.location == loc::kCharWorn) && o.parent == charno;
}

bool worn_by(const Object& o, int charno) {
    if (charno == kPlayerFighter) return o.location == loc::kWorn;
    return o.location == loc::kCharWorn && o.parent == charno;
}

bool fighter_exists(const Adventure& adv, int charno) {
    return charno == kPlayerFighter || valid_character(adv, charno);
}

}  // namespace

int best_weapon(const EngineState& engine, int charno) {
    const Adventure& adv = engine.adv;
    if (!fighter_exists(adv, charno)) return -1;
    int best = -1;
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        const Object& o = adv.objects[static_cast<size_t>(ob)];
        // Objects with a negative hit value are never chosen.
        if (o.weapon != 1 || o.hit_value < 0 || !at_hand(o, charno)) continue;
        // The strict comparison keeps the lower-indexed weapon on a tie.
        if (best < 0 || o.hit_value > adv.objects[static_cast<size_t>(best)].hit_value) best = ob;
    }
    return best;
}

int hit_strength(const EngineState& engine, int charno) {
    const Adventure& adv = engine.adv;
    if (!fighter_exists(adv, charno)) return 0;
    int strength = charno == kPlayerFighter ? adv.player.attack : character_at(adv, charno).attack;
    const int weapon = best_weapon(engine, charno);
    // Only the single best weapon adds in. Example: attack 5 with a best hit value of 3 gives 8.
    if (weapon >= 0) strength += adv.objects[static_cast<size_t>(weapon)].hit_value;
    return strength;
}

int armour_strength(const EngineState& engine, int charno) {
    const Adventure& adv = engine.adv;
    if (!fighter_exists(adv, charno)) return 0;
    int strength = charno == kPlayerFighter ? adv.player.defense : character_at(adv, charno).defense;
    for (const Object& o : adv.objects)
        if (o.armour_value >= 0 && worn_by(o, charno)) strength += o.armour_value;
    return strength;
}

int weapon_count(const EngineState& engine, int charno) {
    // Characters always report 0; only the player's held weapons are counted.
    if (charno != kPlayerFighter) return 0;
    int count = 0;
    for (const Object& o : engine.adv.objects)
        if (o.weapon == 1 && o.location == loc::kHeld) ++count;
    return count;
}

int turns_to_next_hit(EngineState& engine, int ch) {
    if (!valid_character(engine.adv, ch)) return 0;
    switch (character_at(engine.adv, ch).speed) {
    case 0: return 1;
    case 1: return static_cast<int>(engine.random() * 1.0) + 1;  // "most turns" is every turn
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    // A damaged file's speed: the slowest rhythm the editor offers, rather
    // than a count that could never run down to the next attack.
    default: return 4;
    }
}

std::string attack_verb(int num) {
    static const char* const kVerbs[] = {"chop", "cut", "hit", "shoot", "stab", "throw"};
    // Numbers 0 to 5 pick a verb; any other number gives an empty string.
    if (num < 0 || num > 5) return {};
    return kVerbs[num];
}

std::string battle_name(const EngineState& engine, int ch) {
    if (!valid_character(engine.adv, ch)) return {};
    const Character& c = character_at(engine.adv, ch);
    // Attitude 2 with a descriptor uses the descriptor form; otherwise the plain name.
    if (c.attitude == 2 && !c.descriptor.empty()) return target_name(engine, ch);
    return c.name;
}

std::string target_name(const EngineState& engine, int ch) {
    if (!valid_character(engine.adv, ch)) return {};
    const Character& c = character_at(engine.adv, ch);
    if (c.descriptor.empty()) return c.name;
    // The prefix is joined with a space only when it is non-empty, and an empty descriptor falls
    // back to the name.
    return c.prefix.empty() ? c.descriptor : c.prefix + " " + c.descriptor;
}

}  // namespace vortan::runner
