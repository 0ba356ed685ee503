#include "runner/turn/undo.h"

#include <string>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"

namespace vortan::runner {

void take_undo_snapshot(EngineState& engine) {
    // A command that changed nothing (looking again, the score, a save) is
    // not a step of its own: "undo" always takes back a move.
    engine.undo_history.take_if_changed(engine.adv, engine.changes, engine.turn.reply_text);
}

bool undo_command(EngineState& engine) {
    TurnState& turn = engine.turn;
    // Stepping back is not a move: the characters and events must not act on
    // the state just brought back.
    turn.no_time = true;
    std::string previous_reply;
    if (!engine.undo_history.undo(engine.adv, previous_reply)) {
        turn.reply_text = kCannotUndoReply;
        return true;
    }
    engine.changes.snapshot_taken();  // the state is the newest level again
    turn.reply_text = kUndoneReply;
    if (!previous_reply.empty()) turn.reply_text += kNl + previous_reply;
    turn.pending_question.clear();
    engine.game.saved = false;  // the game now differs from any saved file
    return true;
}

}  // namespace vortan::runner
