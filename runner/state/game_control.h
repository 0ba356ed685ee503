// What the rules below the game's life cycle ask of it: a journey types its
// steps as the player would, and the turn routine hands over the typed
// commands that act on the whole game (save, restore, restart, open another
// adventure, quit). The life cycle sits above them (runner/game/), so they
// reach it through this interface, which the engine connects
// (runner/game/engine.h).
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

// What a command that acts on the whole game did.
enum class GameCommand {
    kNotHandled,  // it was none of them
    kReplied,     // the reply says what happened
    kFinished,    // the game restarted or another adventure was opened: nothing more this line
    kShown,       // a save or restore that showed its own reply and took no time
};

class GameControl {
public:
    virtual ~GameControl() = default;
    // The player types `line` and presses Enter: a whole turn.
    virtual void type_line(EngineState& engine, const std::string& line) = 0;
    // The engine's command when it saves, restores, restarts the game or
    // opens another adventure.
    virtual GameCommand game_command(EngineState& engine) = 0;
    // The quit sequence; true when the program may end now.
    virtual bool request_quit(EngineState& engine) = 0;
};

}  // namespace vortan::runner
