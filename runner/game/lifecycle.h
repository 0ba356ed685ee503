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
bool load_adventure(EngineState& engine, const std::string& filename);
// Forgets everything the previous game left outside the adventure records.
void forget_previous_game(EngineState& engine);
// Prepares a freshly loaded adventure for play and shows its start. When the
// player leaves the name or gender question, the program ends instead.
void start_loaded_adventure(EngineState& engine);
// The title, the introduction `text` and, when the adventure asks, the first room.
void show_title_and_introduction(EngineState& engine, const std::string& text);

// The Open Adventure dialog; loads the chosen file and starts play.
void open_adventure_dialog(EngineState& engine);
// Reloads the adventure from its file and starts it afresh; true when it did.
bool reload_adventure(EngineState& engine);
// Asks, then reloads the adventure from its file; true when it restarted.
bool restart_adventure(EngineState& engine);

// The typed commands that save, restore, restart the game or open another
// adventure.
GameCommand handle_game_command(EngineState& engine);

// The quit sequence; true when the program may end now.
bool quit_sequence(EngineState& engine);

// The life cycle as the rules below it reach it.
GameControl& life_cycle();

}  // namespace vortan::runner
