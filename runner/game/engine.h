// The Runner's engine: one loaded adventure and the state of play around it.
// It takes the player's typed lines and produces styled output runs through
// the front end; it knows no window library.
//
// The rules live in layers of free functions over the state of play, each
// layer including only the ones below it:
//   runner/text/    word tests and the sentence helpers
//   runner/state/   the state of play and the front end's interface
//   runner/output/  the output routine: substitutions and markup
//   runner/world/   the world's rules and the built-in verbs
//   runner/turn/    the turn routine: matching, restrictions, actions, fallbacks
//   runner/game/    loading, the typed line, saved games, the end of a game
// The Engine is the state of play with the program's operations on it, and
// it connects the rules that call upwards to the layers above them.
#pragma once

#include <string>

#include "runner/state/engine_state.h"

namespace vortan::runner {

struct Engine : EngineState {
    explicit Engine(FrontEnd& front_end, RunnerSettings runner_settings = {},
                    AdventureLoader adventure_loader = {});

    // Start-up: the banner, then the command-line adventure when that names
    // an existing file (silently nothing otherwise).
    void start(const std::string& command_line);
    // Loads `path` and starts play; false (with the reasons shown) otherwise.
    bool open_adventure(const std::string& path);
    // The input line's Enter with the player's text.
    void enter(const std::string& typed_line);
    // A key pressed after the closing text of a game: what follows the end
    // (the high-score table, then play again, quit or another adventure).
    void key_after_end();
    // The quit sequence; true when the program may end now.
    bool request_quit();
    bool finished() const { return game.program_ending; }
};

}  // namespace vortan::runner
