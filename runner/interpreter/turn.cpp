/*
 * Runs one typed command. The turn state is reset, and the command is offered to the look
 * commands, then quitting, then opensave. The reply is then shown, or the not-understood text when
 * nothing was written, and the score goes to status field 2.
 */
#include "runner/interpreter/turn.h"

#include "runner/engine.h"
#include "runner/interpreter/output.h"
#include "runner/interpreter/sentences.h"
#include "runner/lifecycle.h"
#include "runner/room_view.h"

namespace vortan::runner {

namespace {

void reset_command_state(Engine& engine) {
    TurnState& turn = engine.turn;
    turn.reply_text.clear();
    // Every command counts a turn, even one that is not understood.
    ++engine.adv.turns;
    turn.task_executed = false;
    turn.referenced_object = -1;
    turn.referenced_character = -1;
    turn.no_time = false;
    turn.cant_do_here = false;
}

// The fallback rows for quitting; true when the command was taken.
bool quit_command(Engine& engine) {
    const std::string& command = engine.turn.command;
    if (command != "quit" && command != "bye" && command != "end") return false;
    engine.turn.no_time = true;
    // When request_quit returns false the game goes on with this reply.
    if (!engine.request_quit()) engine.turn.reply_text = "I'm so glad you said no...";
    return true;
}

void show_reply(Engine& engine) {
    const std::string& reply = engine.turn.reply_text;
    // A reply that ends in "..." and a line break gets no second break, so it runs on into the
    // text that follows.
    if (ends_with(reply, std::string("...") + kNl))
        display(engine, reply, kTextStyle);
    else
        display(engine, reply + kNl, kTextStyle);
}

}  // namespace

bool is_look_command(const std::string& command) {
    for (const char* look : {"l", "look", "x room", "x location", "examine room", "look room",
                             "examine location", "l room"})
        if (command == look) return true;
    return false;
}

void generaltasks(Engine& engine) {
    reset_command_state(engine);
    TurnState& turn = engine.turn;

    if (is_look_command(turn.command)) {
        turn.reply_text.clear();
        viewroom(engine, engine.adv.player.room, false);
    } else if (quit_command(engine)) {
        // A finished engine returns at once, showing neither reply nor score.
        if (engine.finished()) return;
    } else {
        switch (opensave(engine)) {
        case OpenSave::kFinished: return;
        case OpenSave::kReplied: break;
        case OpenSave::kNotHandled: break;
        }
    }

    if (turn.reply_text.empty()) turn.reply_text = engine.adv.not_understood;
    // Without an adventure playing, this message replaces whatever reply was written.
    if (!engine.game.playing) turn.reply_text = "Please open an adventure!";
    show_reply(engine);
    engine.front.set_status(2, "Score: " + std::to_string(engine.adv.score));
}

}  // namespace vortan::runner
