/*
 * Recognises four spellings each of the grow and shrink font commands and sets a reply for them.
 * It marks the command as taking no game time, then moves the shared output size by two points and
 * tells the front end, unless the size is already at a limit.
 */
#include "runner/turn/font_size.h"

#include <initializer_list>
#include <string>

#include "runner/state/engine_state.h"

namespace vortan::runner {

namespace {

bool is_one_of(const std::string& command, std::initializer_list<const char*> commands) {
    for (const char* each : commands)
        if (command == each) return true;
    return false;
}

}  // namespace

bool font_size_command(EngineState& engine) {
    TurnState& turn = engine.turn;
    int& size = engine.output.output_size;
    int change = 0;
    if (is_one_of(turn.command, {"inc font", "inc size", "increase font", "increase size"})) {
        // The limit is tested before the step. For example, 18 becomes 20, and a further increase
        // is then refused with no change.
        if (size >= 20) {
            turn.reply_text = "Font already at maximum size.";
        } else {
            change = 2;
            turn.reply_text = "Font size increased.";
        }
    } else if (is_one_of(turn.command, {"dec font", "dec size", "decrease font", "decrease size"})) {
        // Only sizes below 7 are refused, so 7 itself still steps down to 5.
        if (size < 7) {
            turn.reply_text = "Font already at minimum size.";
        } else {
            change = -2;
            turn.reply_text = "Font size decreased.";
        }
    } else {
        return false;
    }
    // Changing the look of the text is no move in the game.
    turn.no_time = true;
    // The front end hears only of real changes, never of a refusal.
    if (change != 0) {
        size += change;
        engine.front.font_changed(size);
    }
    return true;
}

}  // namespace vortan::runner
