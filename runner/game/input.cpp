/*
 * Turns an entered line into a turn: the text loses its leading world-only marks, is escaped,
 * echoed, lowered and pushed into the history, then is evaluated as play or, after an ending, as
 * the key that concludes the game. Any exception is reported in a warning box, and the status bar
 * is refreshed afterwards.
 */
#include "runner/game/input.h"

#include <algorithm>
#include <exception>

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/turn/turn.h"
#include "runner/game/end_of_game.h"

namespace vortan::runner {

namespace {

// The line is abandoned; the per-command state is put right so that the next
// line starts cleanly.
void report_error(EngineState& engine, const std::string& what) {
    TurnState& turn = engine.turn;
    // history[1] holds the newest line, so the box quotes what the player typed last, unescaped
    // back to its typed form.
    const std::string typed = unescape_typed(turn.history[1]);
    turn.ambiguous_object = -1;
    turn.answering_which = false;
    turn.which_list.clear();
    turn.pending_question.clear();
    engine.front.message_box(
        Notice{Icon::kWarning, "VORTAN Runner",
               std::string("Oops!  We've just had an error.") + kNl + kNl +
                   "Please report what you typed (\"" + typed + "\") and which adventure you were playing (\"" +
                   engine.adv.title + "\") to the adventure's author or the VORTAN developers, so that it can be "
                   "put right." + kNl + kNl + "Details: " + what},
        Buttons::kOk);
}

}  // namespace

void enter_typed_line(EngineState& engine, const std::string& typed) {
    if (!engine.game.playing) return;
    // A line that only answers a wait for a key is consumed here and starts no turn.
    if (engine.output.wait_state == WaitState::kKeyArrived) {
        engine.output.wait_state = WaitState::kNormal;
        return;
    }
    TurnState& turn = engine.turn;
    turn.reply_text.clear();
    // When the line is nothing but marks, find_first_not_of gives npos, min clamps it to the size,
    // and the line becomes empty.
    std::string line = typed.substr(std::min(typed.find_first_not_of(kWorldOnlyMark), typed.size()));
    line = escape_typed(line);
    echo_command(engine, line);
    line = to_lower(line);
    turn.command_after_synonyms = line;
    // Shifts entries 1..n-2 up one place and drops the oldest, so slot 1 is free for this line;
    // slot 0 is left untouched.
    std::move_backward(turn.history.begin() + 1, turn.history.end() - 1, turn.history.end());
    turn.history[1] = line;
    turn.command = line;
    evaluate_line(engine);
}

void evaluate_line(EngineState& engine) {
    engine.turn.command = collapse_blanks(engine.turn.command);
    try {
        if (engine.game.ended != kPlaying)
            conclude_game(engine);
        else
            handle_typed_line(engine);
    } catch (const std::exception& error) {
        report_error(engine, error.what());
    } catch (...) {
        report_error(engine, "unknown");
    }
    engine.turn.reply_text.clear();
    engine.turn.command.clear();
    const Adventure& adv = engine.adv;
    if (engine.game.playing && adv.valid_room(adv.player.room))
        engine.front.set_status(1, " " + strip_tags(adv.room(adv.player.room).short_desc));
    // Until the next key ends it, panel 1 tells how the game ended.
    switch (engine.game.ended) {
    case kWon: engine.front.set_status(1, "Congratulations!"); break;
    case kKilled: engine.front.set_status(1, "You are dead!"); break;
    case kEndedWithoutWin: engine.front.set_status(1, "Game ended"); break;
    default: break;
    }
    engine.front.mark_pause_point();
}

}  // namespace vortan::runner
