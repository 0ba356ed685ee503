// Fights: the strengths of the player and the characters, the blows they
// deal each other, whom a character goes for and when, and death.
//
// Character numbers are 0-based indexes into the character table; -1 stands
// for the player wherever a routine takes "charno". Nothing here asks whether
// the battle system is on: the turn routine calls `dobattle` and the
// characters' turn calls `charbattle` only when it is.
#pragma once

#include <string>

namespace vortan::runner {

struct Engine;

inline constexpr int kPlayerFighter = -1;  // charno of the player
inline constexpr int kNobodyToHit = -2;    // charhitwho: no target
inline constexpr int kBareHands = -1;      // dohit: no weapon

// ---- strengths (strength.cpp) ---------------------------------------------

// The attack value plus the hit value of the best weapon to hand.
int hitstrength(const Engine& engine, int charno);
// The defence value plus the armour values of what is worn.
int armourstrength(const Engine& engine, int charno);
// The weapon with the highest hit value that the player holds directly, or
// that the character holds or wears; the first wins ties; -1 for none. A
// weapon whose hit value is below 0 is never chosen.
int bestweapon(const Engine& engine, int charno);
// Weapons the player holds directly; 0 for any character.
int weaponcount(const Engine& engine, int charno);
// Turns until the character's next attack, from its speed.
int getnexthit(Engine& engine, int ch);
// "chop", "cut", "hit", "shoot", "stab", "throw" for hit methods 0..5, "" otherwise.
std::string attackverb(int num);

// How the battle messages call a character: an enemy with a descriptor is
// "the old man", anyone else is called by name.
std::string battle_name(const Engine& engine, int ch);
// How the player's attacks call a character: by its descriptor whenever it
// has one, whatever its attitude.
std::string target_name(const Engine& engine, int ch);

// ---- blows and deaths (blows.cpp) -------------------------------------------

// One battle turn of character `ch` (called once per turn by the characters'
// turn): it counts down to its next attack and then strikes.
void charbattle(Engine& engine, int ch);
// The target of character `ch`: a character, the player (-1) or nobody (-2).
int charhitwho(Engine& engine, int ch);
// Character `attacker` strikes character `target`, or the player (-1).
void chardohit(Engine& engine, int attacker, int target);
// The player strikes character `ch` with `weapon` (an object, or -1 for bare hands).
void dohit(Engine& engine, int ch, int weapon);
// Character `ch` dies: what it carried lands in its room, its kill task runs
// as if typed, and it leaves play for good.
void killchar(Engine& engine, int ch);

}  // namespace vortan::runner
