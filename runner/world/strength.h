// Fights: how hard the player and the characters hit, how well they are
// protected, and how often the characters strike. Character numbers are
// 0-based indexes into the character table; kPlayerFighter stands for the
// player wherever a routine takes "charno".
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

inline constexpr int kPlayerFighter = -1;  // charno of the player

// The attack value plus the hit value of the best weapon to hand.
int hit_strength(const EngineState& engine, int charno);
// The defence value plus the armour values of what is worn.
int armour_strength(const EngineState& engine, int charno);
// The weapon with the highest hit value that the player holds directly, or
// that the character holds or wears; the first wins ties; -1 for none. A
// weapon whose hit value is below 0 is never chosen.
int best_weapon(const EngineState& engine, int charno);
// Weapons the player holds directly; 0 for any character.
int weapon_count(const EngineState& engine, int charno);
// Turns until the character's next attack, from its speed.
int turns_to_next_hit(EngineState& engine, int ch);
// "chop", "cut", "hit", "shoot", "stab", "throw" for hit methods 0..5, "" otherwise.
std::string attack_verb(int num);

// How the battle messages call a character: an enemy with a descriptor is
// "the old man", anyone else is called by name.
std::string battle_name(const EngineState& engine, int ch);
// How the player's attacks call a character: by its descriptor whenever it
// has one, whatever its attitude.
std::string target_name(const EngineState& engine, int ch);

}  // namespace vortan::runner
