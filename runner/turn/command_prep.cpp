/*
 * Cuts one command off a typed line and rewrites it in place in engine.turn.command. A request to
 * repeat is replaced by an earlier line from the history, pronouns by the current referents, and
 * the author's synonyms and a few fixed words by their replacements. prepare_command runs these
 * steps in that order and returns the rest of the line untouched, for the caller to feed back in
 * as the next command. show_reference echoes a substitution in brackets only when the
 * show_brackets setting is on.
 */
#include "runner/turn/command_prep.h"

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"

namespace vortan::runner {

namespace {

void drop_one_leading_blank(std::string& text) {
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
}
void drop_one_trailing_blank(std::string& text) {
    if (!text.empty() && text.back() == ' ') text.pop_back();
}

// Joins a newly split tail before the tail split off earlier.
std::string join_rest(std::string first, const std::string& earlier) {
    if (!earlier.empty()) first += ", " + earlier;
    return first;
}

void show_reference(EngineState& engine, const std::string& shown) {
    if (engine.settings.show_brackets) display(engine, "(" + shown + ")" + kNl, kCommandStyle);
}

}  // namespace

// Each cut takes the first match in what is still the command, and everything after it goes in
// front of the tail cut off earlier, so the order is kept: "get lamp. n, s" cuts at the comma to
// "get lamp. n" with rest "s", then at ". " to "get lamp" with rest "n, s".
SplitCommand split_command(const std::string& line) {
    SplitCommand out{line, {}};
    if (size_t comma = out.command.find(','); comma != std::string::npos) {
        out.rest = out.command.substr(comma + 1);
        drop_one_leading_blank(out.rest);
        out.command.erase(comma);
        drop_one_trailing_blank(out.command);
    }
    if (size_t stop = out.command.find(". "); stop != std::string::npos) {
        std::string after = out.command.substr(stop + 1);
        drop_one_leading_blank(after);
        out.rest = join_rest(after, out.rest);
        out.command.erase(stop);
        drop_one_trailing_blank(out.command);
    }
    if (size_t then = find_word(out.command, "then"); then != std::string::npos) {
        // The + 4 skips the four letters of "then"; the blank that follows is dropped on the next
        // line.
        std::string after = out.command.substr(then + 4);
        drop_one_leading_blank(after);
        out.rest = join_rest(after, out.rest);
        out.command.erase(then);
        drop_one_trailing_blank(out.command);
        if (out.command.empty()) {
            // "then north": the command is what follows.
            return split_command(out.rest);
        }
    }
    return out;
}

static bool is_repeat_request(const std::string& command) {
    return command == "!!" || command == "again" || command == "last" || command == "previous" ||
           command == "!" || command == "g";
}

bool repeat_command(EngineState& engine) {
    TurnState& turn = engine.turn;
    if (!is_repeat_request(turn.command)) return false;
    // "g" after "again" repeats what "again" repeated.
    for (size_t i = 2; i < turn.history.size(); ++i) {
        const std::string& earlier = turn.history[i];
        if (!earlier.empty() && earlier != turn.history[1] && !is_repeat_request(collapse_blanks(earlier))) {
            turn.command = turn.history[i];
            show_reference(engine, unescape_typed(turn.command));
            return true;
        }
    }
    return false;
}

void replace_pronouns(EngineState& engine) {
    std::string& command = engine.turn.command;
    Referents& ref = engine.referents;
    auto substitute = [&](const char* word, const std::string& referent, const std::string& shown) {
        if (!contains_word(word, command)) return;
        show_reference(engine, shown);
        replace_word(command, word, to_lower(referent), false);
    };
    substitute("him", ref.him, ref.him);
    substitute("he", ref.him, ref.him);
    substitute("her", ref.her, ref.her);
    substitute("she", ref.her, ref.her);
    substitute("it", ref.it_text, ref.it_shown);
    substitute("them", ref.it_text, ref.it_shown);
    if (contains_word("one", command)) {
        // A plural referent loses its final "s" before "one" is replaced, so "keys" becomes "key".
        // The stored referent is changed too, so the shortened form stays after this command.
        if (ends_with(ref.it_text, "s")) ref.it_text.pop_back();
        substitute("one", ref.it_text, ref.it_shown);
    }
}

void apply_synonyms(EngineState& engine) {
    std::string& command = engine.turn.command;
    // Synonyms are applied in list order, so a later synonym sees the text left by earlier ones.
    // Entries with an empty alternative are skipped.
    for (const Synonym& synonym : engine.adv.synonyms) {
        if (synonym.alternative.empty() || !contains_word(synonym.alternative, command)) continue;
        replace_word(command, synonym.alternative, to_lower(synonym.command));
    }
    // Recorded after the author's synonyms but before the fixed replacements below, so it still
    // holds words such as "everything" or "slap" as typed.
    engine.turn.command_after_synonyms = command;
    replace_word(command, "everything", "all");
    replace_word(command, "slap", "hit");
    replace_word(command, "except", "but");
    replace_word(command, "apart from", "but");
}

std::string prepare_command(EngineState& engine) {
    TurnState& turn = engine.turn;
    SplitCommand split = split_command(turn.command);
    turn.command = std::move(split.command);
    // Repeating comes before the pronouns and synonyms, so a repeated line goes through those
    // steps again with the current referents.
    repeat_command(engine);
    replace_pronouns(engine);
    apply_synonyms(engine);
    // A command starting with "with " is completed by putting history entry 2 in front, the same
    // slot where repeat_command starts its search.
    if (starts_with(turn.command, "with ")) turn.command = turn.history[2] + " " + turn.command;
    return split.rest;
}

}  // namespace vortan::runner
