// The life of a loaded adventure: opening, preparing it for play, the title
// and introduction, restarting and quitting.
#pragma once

#include <string>

#include "runner/state/game_control.h"

namespace vortan::runner {

struct EngineState;

// "VORTAN Runner Version ..." and the notice lines, in the command colour.
void show_banner(EngineState& engine);

// Reads `filename` and makes it the adventure in play. On failure the
// reasons are shown and the adventure held before stays as it was.
bool openadv(EngineState& engine, const std::string& filename);
// Forgets everything the previous game left outside the adventure records.
void clear(EngineState& engine);
// Prepares a freshly loaded adventure for play and shows its start. When the
// player leaves the name or gender question, the program ends instead.
void afteroa(EngineState& engine);
// The title, the introduction `text` and, when the adventure asks, the first room.
void tstart(EngineState& engine, const std::string& text);

// The Open Adventure dialog; loads the chosen file and starts play.
void openadven(EngineState& engine);
// Reloads the adventure from its file and starts it afresh; true when it did.
bool reload(EngineState& engine);
// Asks, then reloads the adventure from its file; true when it restarted.
bool restart(EngineState& engine);

// The typed commands that save, restore, restart the game or open another
// adventure.
GameCommand opensave(EngineState& engine);

// The quit sequence; true when the program may end now.
bool quit_sequence(EngineState& engine);

// The life cycle as the rules below it reach it.
GameControl& life_cycle();

}  // namespace vortan::runner
