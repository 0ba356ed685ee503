#include "runner/turn/turn.h"

#include "runner/state/engine_state.h"
#include "runner/turn/command_prep.h"
#include "runner/turn/fallback.h"
#include "runner/turn/help_boxes.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/turn/task_matching.h"
#include "runner/text/words.h"
#include "runner/world/room_view.h"
#include "runner/turn/undo.h"
#include "runner/world/battle_commands.h"
#include "runner/world/containers.h"
#include "runner/world/examine.h"
#include "runner/world/hints.h"
#include "runner/world/inventory.h"
#include "runner/world/movement.h"
#include "runner/world/open_close.h"
#include "runner/world/posture.h"
#include "runner/world/take_drop.h"
#include "runner/world/wear_remove.h"
#include "runner/world/world_round.h"

namespace vortan::runner {

namespace {

// A pending answer or "both" rewrites the command at most this often per line.
constexpr int kMaxRestarts = 4;

void reset_command_state(EngineState& engine) {
    TurnState& turn = engine.turn;
    turn.reply_text.clear();
    ++engine.adv.turns;
    turn.task_executed = false;
    turn.referenced_object = -1;
    turn.referenced_character = -1;
    turn.no_time = false;
    turn.cant_do_here = false;
    turn.standard_reply = StandardReply::kNone;
    turn.standard_reply_text.clear();
}

// By its name or by its descriptor ("ask man about the key").
bool names_character(const Adventure& adv, const std::string& command) {
    for (const Character& ch : adv.characters) {
        if (!ch.name.empty() && contains_word(ch.name, command)) return true;
        if (!ch.descriptor.empty() && contains_word(ch.descriptor, command)) return true;
    }
    return false;
}

// "past" or "history": the lines typed so far, oldest first.
void show_history(EngineState& engine) {
    TurnState& turn = engine.turn;
    turn.no_time = true;
    for (int n = 100; n >= 0; --n) {
        const std::string& entry = turn.history[static_cast<size_t>(n)];
        if (entry.empty()) continue;
        turn.reply_text += "History " + std::to_string(n) + ":  " + entry;
        if (n > 1) turn.reply_text += kNl;
    }
}

// The built-in verbs and the fallback replies, for a command that taking,
// dropping, the inventory, containers and the author's tasks left alone.
Fallback other_handlers(EngineState& engine) {
    TurnState& turn = engine.turn;
    const std::string& command = turn.command;
    wear_command(engine);
    remove_command(engine);
    if (engine.adv.battles_enabled == 1) battle_command(engine);
    if (command == "hint") hints_command(engine);
    if (command == "commands" || command == "help") {
        turn.reply_text = "Failing that, try asking someone!";
        engine.front.message_box(commands_help_notice(), Buttons::kOk);
    }
    if (command == "clear" || command == "cls" || command == "clr") {
        clear_screen(engine);
        turn.reply_text = "Screen cleared.";
    }
    posture_command(engine);
    open_close_command(engine);
    if (command == "past" || command == "history") show_history(engine);
    if (movement_command(engine, engine.adv.player.room)) return Fallback::kDone;
    if (is_look_command(command)) {
        if (!turn.task_executed) {
            turn.reply_text.clear();
            view_room(engine, engine.adv.player.room, false);
        }
        return Fallback::kDone;
    }
    if (examine_command(engine)) return Fallback::kDone;
    return fallback_commands(engine);
}

// A reply that asks for an instrument ("With what?", "What do you want to
// attack the troll with?"), the engine's own or an author's task's: the
// next line answers it and completes the command.
bool asks_for_instrument(const std::string& reply) { return reply == "With what?" || ends_with(reply, "with?"); }

// Steps after the handlers: the pending question, the world's turn, the reply.
void finish_command(EngineState& engine, const std::string& pending_at_entry) {
    TurnState& turn = engine.turn;
    Adventure& adv = engine.adv;
    const std::string& reply = turn.reply_text;
    if (asks_for_instrument(reply)) turn.pending_question = turn.command + " with ";

    const bool character = names_character(adv, turn.command);
    if (reply.empty() && !character) turn.reply_text = adv.not_understood;
    else if (engine.game.ended == kPlaying && !turn.no_time) world_round(engine);
    if (!turn.no_time) engine.game.saved = false;

    if (!engine.game.playing && engine.game.ended == kPlaying) turn.reply_text = "Please open an adventure!";
    if (!pending_at_entry.empty() && turn.pending_question == pending_at_entry) turn.pending_question.clear();

    if (turn.ambiguous_object < 0 || turn.task_executed) {
        show_reply(engine);
    } else if (turn.pending_question.empty() && !turn.answering_which) {
        const Object& o = adv.objects[static_cast<size_t>(turn.ambiguous_object)];
        const std::string& noun = (!contains_word(o.name, turn.command) && !o.alias.empty()) ? o.alias : o.name;
        display(engine, "Which " + noun + ".  " + capitalise(turn.which_list) + kNl, kTextStyle);
        turn.pending_question = to_lower(noun) + "|" + turn.command;
    } else {
        // The answer to a Which question named none of the candidates.
        display(engine, std::string("That wasn't one of the options!") + kNl, kTextStyle);
        turn.pending_question.clear();
    }
    turn.ambiguous_object = -1;
    turn.answering_which = false;
    turn.previous_which_list = turn.which_list;
    turn.which_list.clear();
}

}  // namespace

bool is_look_command(const std::string& command) {
    for (const char* look : {"l", "look", "x room", "x location", "examine room", "look room",
                             "examine location", "l room"})
        if (command == look) return true;
    return false;
}

void handle_typed_line(EngineState& engine) {
    TurnState& turn = engine.turn;
    const std::string pending_at_entry = turn.pending_question;
    const std::string line = turn.command;
    turn.answering_which = false;
    int restarts = 0;
    for (;;) {
        reset_command_state(engine);
        const std::string rest = prepare_command(engine);

        Fallback outcome = Fallback::kDone;
        if (!(take_command(engine) || drop_command(engine) || inventory_command(engine) || container_command(engine) ||
              run_matching_task(engine, TaskRun::kByPlayer)))
            outcome = other_handlers(engine);
        if (outcome == Fallback::kFinished) return;
        if (outcome == Fallback::kRestart) {
            // The rewritten command starts afresh; the rest of the line is dropped.
            turn.command = collapse_blanks(turn.command);
            if (++restarts <= kMaxRestarts) continue;
            outcome = Fallback::kDone;
        }
        if (outcome != Fallback::kSilent) finish_command(engine, pending_at_entry);
        engine.front.set_status(2, "Score: " + std::to_string(engine.adv.score));
        engine.front.command_done();
        if (rest.empty()) break;
        turn.command = rest;
    }
    if (!contains_word("undo", line)) take_undo_snapshot(engine);
    turn.reply_text.clear();
}

}  // namespace vortan::runner
