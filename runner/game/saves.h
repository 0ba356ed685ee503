// Saving and restoring games: the typed commands ("save", "restore", ...),
// the Adventure menu's Save Game, Save Game As and Open Game, the file
// dialogs, the overwrite question and the messages of each.
//
// A save is written beside the old file and renamed into place, so a failed
// save leaves the previous one as it was and says so. A restore checks the
// whole file before it changes anything, so a damaged file or one of another
// adventure leaves the game exactly as it was.
#pragma once

#include <cstdint>
#include <string>

#include "model/saved_game.h"

namespace vortan::runner {

struct EngineState;

// Writes the game to `filename`; true when it was saved.
bool save_game_to(EngineState& engine, const std::string& filename);
// The Save As dialog, then save_game_to; false when cancelled or not saved.
bool save_game_as(EngineState& engine);
// Saves to the current saved game when there is one, else Save As.
bool save_current(EngineState& engine);
// Restores `filename`; the result is a RestoreStatus code (1 restored).
int restore_game_from(EngineState& engine, const std::string& filename);
// The Open Game dialog, then restore_game_from and the view after restoring; the
// result as restore_game_from's (0 when the dialog was cancelled).
int restore_game_dialog(EngineState& engine);

// The menu commands: each writes its own reply.
void save_game_menu(EngineState& engine);
void save_game_as_menu(EngineState& engine);
void open_game_menu(EngineState& engine);

// The typed commands "save", "save game", "open game", "load game", "load",
// "restore" and "restore game"; true when the command was one of them (its
// reply is then shown already).
bool save_restore_commands(EngineState& engine);

}  // namespace vortan::runner
