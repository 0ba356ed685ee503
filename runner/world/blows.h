// Fights: the blows the player and the characters deal each other, whom a
// character goes for and when, and death. Nothing here asks whether the
// battle system is on: the turn routine offers the battle commands and the
// characters' turn calls `character_battle_turn` only when it is.
#pragma once

#include "runner/world/strength.h"

namespace vortan::runner {

struct EngineState;

inline constexpr int kNobodyToHit = -2;    // character_target: no target
inline constexpr int kBareHands = -1;      // player_strikes: no weapon

// One battle turn of character `ch` (called once per turn by the characters'
// turn): it counts down to its next attack and then strikes.
void character_battle_turn(EngineState& engine, int ch);
// The target of character `ch`: a character, the player (-1) or nobody (-2).
int character_target(EngineState& engine, int ch);
// Character `attacker` strikes character `target`, or the player (-1).
void character_strikes(EngineState& engine, int attacker, int target);
// The player strikes character `ch` with `weapon` (an object, or -1 for bare hands).
void player_strikes(EngineState& engine, int ch, int weapon);
// Character `ch` dies: what it carried lands in its room, its kill task runs
// as if typed, and it leaves play for good.
void kill_character(EngineState& engine, int ch);

}  // namespace vortan::runner
