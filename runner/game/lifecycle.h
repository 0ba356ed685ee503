// The life of a loaded adventure: opening, preparing it for play, the title
// and introduction, restarting and quitting.
#pragma once

#include <string>

namespace vortan::runner {

struct Engine;

// "VORTAN Runner Version ..." and the notice lines, in the command colour.
void show_banner(Engine& engine);

// Reads `filename` and makes it the adventure in play. On failure the
// reasons are shown and the adventure held before stays as it was.
bool openadv(Engine& engine, const std::string& filename);
// Forgets everything the previous game left outside the adventure records.
void clear(Engine& engine);
// Prepares a freshly loaded adventure for play and shows its start. When the
// player leaves the name or gender question, the program ends instead.
void afteroa(Engine& engine);
// The title, the introduction `text` and, when the adventure asks, the first room.
void tstart(Engine& engine, const std::string& text);

// The Open Adventure dialog; loads the chosen file and starts play.
void openadven(Engine& engine);
// Reloads the adventure from its file and starts it afresh; true when it did.
bool reload(Engine& engine);
// Asks, then reloads the adventure from its file; true when it restarted.
bool restart(Engine& engine);

enum class OpenSave { kNotHandled, kReplied, kFinished, kShown };
// The typed commands that save, restore, restart the game or open another
// adventure. kFinished: the command needs no further output (the game
// restarted or another adventure was opened). kShown: a save or restore that
// showed its own reply and took no time.
OpenSave opensave(Engine& engine);

// The quit sequence; true when the program may end now.
bool quit_sequence(Engine& engine);

}  // namespace vortan::runner
