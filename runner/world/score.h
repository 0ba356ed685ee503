// The end of a game and the high-score table: what follows the closing
// text (endgame, declared with the verbs), and the two High Scores menu
// commands. The table lives in "hiscore.dat" in the user's data folder, one
// block per adventure title; a damaged file is never thrown away.
#pragma once

#include <string>

#include "model/hiscore.h"

namespace vortan::runner {

struct Engine;

// "Hiscore Table - " + the adventure's title.
std::string hiscore_caption(const Engine& engine);

// Enters the result of the game just ended into this adventure's table,
// asks the player's name when it made the table, and stores the table.
void enter_hiscore(Engine& engine);
// "&View High Score table": this adventure's table.
void showhiscore(Engine& engine);
// "Clear &High Scores": asks, then empties this adventure's table only.
void clearhiscores(Engine& engine);

}  // namespace vortan::runner
