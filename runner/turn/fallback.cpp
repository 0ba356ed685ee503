/*
 * Handles a command that no task matched by running a fixed chain of built-in checks on
 * turn.command. Most checks fill turn.reply_text; the earliest ones overwrite each other, and the
 * later ones only fill it while it is still empty. Some checks rewrite the command instead and
 * return kRestart so the caller parses it again: "both", the answer to a pending question, and an
 * added "to <last character>" for "give". kFinished and kSilent report that the game ended or that
 * output was already produced. When a reply first appears in the last group of checks, matching
 * tasks are run again with kAfterReply.
 */
#include "runner/turn/fallback.h"

#include <cmath>
#include <string>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/turn/task_matching.h"
#include "runner/text/words.h"
#include "runner/state/object_queries.h"
#include "runner/turn/font_size.h"
#include "runner/turn/help_boxes.h"
#include "runner/turn/undo.h"
#include "runner/world/locating.h"
#include "runner/world/other_verbs.h"
#include "runner/world/score.h"
#include "runner/world/travel.h"
#include "runner/world/world_round.h"

namespace vortan::runner {

namespace {

bool any_word(const std::string& command, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (contains_word(word, command)) return true;
    return false;
}

bool is_one_of(const std::string& command, std::initializer_list<const char*> commands) {
    for (const char* candidate : commands)
        if (command == candidate) return true;
    return false;
}

// A maximum below 1 gives 0. Otherwise the ratio is rounded down: 7 out of 20 gives 35, and -1 out
// of 20 gives -5.
long long percentage(i32 score, i32 max_score) {
    if (max_score < 1) return 0;
    return static_cast<long long>(std::floor(static_cast<double>(score) / max_score * 100.0));
}

// A non-negative number gets a leading blank, while a negative number's minus sign takes its
// place: " 5" but "-5".
std::string spaced(long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

const char* const kQuestionAnswers[17] = {
    "Questions, questions...", "Why do you want to know?", "Interesting question.",
    "Let me think about that one...", "I haven't a clue!", "All these questions are hurting my head.",
    "I'm not going to tell you.", "Someday I'll know the answer to that one.",
    "I could tell you, but then I'd have to kill you.", "Ha, as if I'd tell you!", "Ask me again later.",
    "I don't know - could you ask anyone else?", "Err, yes?!?", "Let me just check my memory banks...",
    "Because that's just the way it is.", "Do I ask you all sorts of awkward questions?", "Who cares."};

bool character_named(const Adventure& adv, const std::string& command) {
    for (const Character& ch : adv.characters)
        if (!ch.name.empty() && contains_word(to_lower(ch.name), command)) return true;
    return false;
}

// The objects named in a command that nothing understood.
void named_objects(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    bool understand_made = false;
    const int count = static_cast<int>(adv.objects.size());
    for (int ob = 0; ob < count; ++ob) {
        const Object& o = adv.objects[static_cast<size_t>(ob)];
        if (!contains_word(o.name, turn.command) && (o.alias.empty() || !contains_word(o.alias, turn.command))) continue;
        if (!o.seen) {
            if (turn.reply_text.empty()) turn.reply_text = "What " + o.name + "?";
            continue;
        }
        if (object_in_sight(adv, ob)) {
            if (refers_to_object(engine, ob) && !understand_made) {
                turn.reply_text = "I don't understand what you want me to do with " +
                                  object_name(adv, ob, NameMode::kDefinite) + ".";
                mark_standard_reply(turn, StandardReply::kNotUnderstoodWith);
                understand_made = true;
            }
            continue;
        }
        // Seen, but elsewhere. Several seen things of that name: "a box".
        bool another_seen = false;
        // When an earlier object with the same name (case ignored) has also been seen, the message
        // uses "a <name>" instead of the definite name and makes the name the current "it"
        // referent.
        for (int other = 0; other < ob; ++other) {
            const Object& earlier = adv.objects[static_cast<size_t>(other)];
            if (earlier.seen && equals_ignoring_case(earlier.name, o.name)) another_seen = true;
        }
        if (another_seen) {
            turn.reply_text = adv.pronouns[0] + " must be in the same room as a " + o.name +
                              " to be able to do anything with it.";
            engine.referents.it_shown = engine.referents.it_text = o.name;
        } else if (!understand_made) {
            turn.reply_text = adv.pronouns[0] + " must be in the same room as " +
                              object_name(adv, ob, NameMode::kDefinite) + " to be able to do anything with it.";
        }
    }
}

// The answer to a Which question, put into the line that asked it.
void rebuild_which_answer(EngineState& engine) {
    TurnState& turn = engine.turn;
    // pending_question holds the noun and the line that asked, split at '|'. With "box|open box"
    // and the answer "red", the noun is found at 5, giving "open " + "red" + " box" = "open red
    // box". If the answer already contains the noun, such as "red box", the noun is not added
    // again.
    const std::string pending = turn.pending_question;
    const size_t bar = pending.find('|');
    const std::string noun = pending.substr(0, bar);
    const std::string line = pending.substr(bar + 1);
    turn.pending_question.clear();
    turn.ambiguous_object = -1;
    const size_t at = line.find(noun);
    if (noun.empty() || at == std::string::npos) return;  // the answer stands as a command of its own
    std::string rebuilt = line.substr(0, at) + turn.command;
    if (!contains_word(noun, turn.command)) rebuilt += " " + noun;
    rebuilt += line.substr(at + noun.size());
    turn.command = rebuilt;
}

}  // namespace

Fallback fallback_commands(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    std::string& command = turn.command;
    std::string& reply = turn.reply_text;

    // The replies down to "endgame" are set without checking for an earlier one, so a later match
    // in this group replaces an earlier one.
    if (command == "yes" || command == "no") reply = "That's interesting, but it doesn't mean much.";
    if (contains_word("score", command)) {
        turn.no_time = true;
        reply = adv.pronouns[3] + " score is " + std::to_string(adv.score) + " out of a maximum of " +
                std::to_string(adv.max_score) + ".  (" + std::to_string(percentage(adv.score, adv.max_score)) + "%)";
    }
    if (command == "num" || command == "count") {
        turn.no_time = true;
        const Player& p = adv.player;
        reply = std::string("Size:\t\t") + adv.pronouns[0] + " have " + std::to_string(p.carried_size) +
                ".  The most " + adv.pronouns[5] + " can hold is " + std::to_string(p.max_size) + "." + kNl +
                "Weight:\t" + adv.pronouns[0] + " have " + std::to_string(p.carried_weight) + ".  The most " +
                adv.pronouns[5] + " can hold is " + std::to_string(p.max_weight) + ".";
    }
    if (any_word(command, {"shit", "fuck", "bastard", "cunt", "crap", "bloody", "hell", "shag", "bollocks",
                           "bollox", "piss", "bugger"}))
        reply = "I really don't think there's any need for language like that!";
    // "give" with neither "to" nor a character's name is completed with the last character
    // referred to, and the addition is echoed in brackets.
    if (contains_word("give", command) && !contains_word("to", command) && !character_named(adv, command)) {
        display(engine, "(to " + engine.referents.last_character + ")" + kNl, kCommandStyle);
        command += " to " + to_lower(engine.referents.last_character);
    }
    if (is_one_of(command, {"about", "info", "author", "information"})) {
        turn.no_time = true;
        reply = "So there you go!";
        engine.front.message_box(adventure_information_notice(adv), Buttons::kOk);
    }
    if (is_one_of(command, {"quit", "bye", "end"})) {
        turn.no_time = true;
        // When the quit is declined, play goes on with a reply; when it is accepted, nothing
        // further runs.
        if (engine.game_control->request_quit(engine)) return Fallback::kFinished;
        reply = "I'm so glad you said no...";
    }
    if (command == "endgame") {
        // A maximum of 0 is shown as 1. The closing text is appended to any reply already set, and
        // the game ends without a win.
        const i32 maximum = adv.max_score == 0 ? 1 : adv.max_score;
        reply += "You scored" + spaced(adv.score) + " out of the maximum" + spaced(maximum) + "!" + kNl +
                 "That is" + spaced(percentage(adv.score, maximum)) + "% of the game!" + kNl + kNl +
                 kPressAnyKeyToEnd;
        engine.game.ended = kEndedWithoutWin;
    }
    if ((contains_word("wait", command) || command == "z") && reply.empty()) {
        reply = std::string("Time passes...") + kNl;
        // Rounds 1 to wait_turns - 1 run here, so wait_turns of 3 runs two extra rounds. The loop
        // stops early if one of them ends the game.
        for (int round = 1; round < adv.wait_turns && engine.game.ended == kPlaying; ++round) world_round(engine);
    }
    // Any step above that ended the game, such as "endgame" or a round while waiting, stops the
    // remaining checks.
    if (engine.game.ended != kPlaying) return Fallback::kDone;

    if (contains_word("turns", command) && reply.empty()) {
        turn.no_time = true;
        reply = "You have taken " + std::to_string(adv.turns) + " turns so far.";
    }
    where_is_command(engine);
    font_size_command(engine);
    // Only kFinished and kShown end the turn here; a reply set by the game command is picked up by
    // the checks below.
    switch (engine.game_control->game_command(engine)) {
    case GameCommand::kFinished: return Fallback::kFinished;
    case GameCommand::kShown: return Fallback::kSilent;
    case GameCommand::kReplied:
    case GameCommand::kNotHandled: break;
    }
    if (go_to_command(engine) == GoTo::kTravelled) return Fallback::kSilent;
    if (any_word(command, {"ls", "cp", "mv", "ln"}) && reply.empty()) reply = "This isn't Unix you know!";
    if (contains_word("dir", command) && reply.empty()) reply = "This isn't Dos you know!";
    if (contains_word("thank", command) && reply.empty()) reply = "You're welcome.";
    if (contains_word("version", command) && reply.empty())
        reply = std::string("<i><font size=+1><c>VORTAN</c></font> Version ") + kProgramVersion + " Release " +
                kReleaseNumber + kNl + "Last updated: " + kBuildDate + "</i>";
    // "both" is replaced by the list offered in the previous Which question, and the turn is
    // parsed again.
    if (command == "both") {
        command = turn.previous_which_list;
        return Fallback::kRestart;
    }
    if (is_one_of(command, {"control panel", "control-panel", "control", "panel"})) {
        switch (engine.front.show_control_panel()) {
        case FrontEnd::PanelAnswer::kShown: reply = "Control Panel on"; break;
        case FrontEnd::PanelAnswer::kAlreadyShown: reply = "Control Panel already on."; break;
        case FrontEnd::PanelAnswer::kUnavailable: break;
        }
    }
    if (contains_word("undo", command) && reply.empty()) undo_command(engine);

    // This is taken after the fixed replies and undo, so the after-reply task run at the end is
    // triggered only by a reply from the steps below.
    const bool no_reply_before = reply.empty();
    if (reply.empty() && turn.cant_do_here) reply = adv.pronouns[0] + " can't do that here!";
    if (reply.empty()) other_verbs_command(engine);
    // A pending question that contains '|' is a Which question. The answer is put back into the
    // line that asked it, and the turn is parsed again with answering_which set.
    if (reply.empty() && turn.pending_question.find('|') != std::string::npos) {
        rebuild_which_answer(engine);
        turn.answering_which = true;
        return Fallback::kRestart;
    }
    // Any other pending question is put in front of the command, so "open" pending and "door"
    // typed become "open door". An answer equal to the question itself is not doubled.
    if (reply.empty() && !turn.pending_question.empty() && turn.pending_question != command) {
        command = turn.pending_question + " " + command;
        turn.pending_question.clear();
        return Fallback::kRestart;
    }
    if (reply.empty()) named_objects(engine);
    if (reply.empty() && any_word(command, {"why", "where", "when", "who", "what", "how", "can"})) {
        // random() scaled by 17 picks one of the 17 answers. An index outside 0 to 16 falls back
        // to the first answer.
        int answer = static_cast<int>(engine.random() * 17);
        if (answer < 0 || answer > 16) answer = 0;
        reply = kQuestionAnswers[answer];
    }
    // Only runs when the reply was empty at no_reply_before and one of the later steps filled it.
    if (no_reply_before && !reply.empty()) run_matching_task(engine, TaskRun::kAfterReply);
    return Fallback::kDone;
}

}  // namespace vortan::runner
