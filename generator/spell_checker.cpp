/*
 * Runs interactive spell checks over a record's texts against a word index read from a dictionary
 * file plus the user's own word file. load rebuilds the index, and loaded() reports true only
 * after a successful load. check walks the texts in order, and check_text finds each unknown word
 * with next_unknown_word. It applies any earlier Replace All, or else asks the SpellCheckUi and
 * edits the text in place. Words ignored for the run live in a second index searched alongside the
 * main one, while Replace All choices last for one call to check only.
 */
#include "generator/spell_checker.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "generator/spelling_letters.h"

namespace vortan::spelling {

namespace {

// The first letter of `text` made small or capital like the first letter of `like`.
std::string first_letter_as(const std::string& text, const std::string& like) {
    const TextCharacter first = character_at(text, 0);
    const TextCharacter model = character_at(like, 0);
    // The text comes back unchanged when it is empty or when either first character is not a
    // letter.
    if (first.size == 0 || !is_letter(first.code) || !is_letter(model.code)) return text;
    std::string changed;
    // A small model folds the first character; otherwise its capital is written, so "ok" shaped
    // like "Yes" becomes "Ok".
    if (is_small_letter(model.code)) changed = fold_case(text.substr(0, first.size));
    else append_utf8(changed, capital_of(first.code));
    return changed + text.substr(first.size);
}

}  // namespace

std::optional<std::string> SpellChecker::ReplaceAll::replacement_for(const std::string& word) const {
    // Lookup is by the folded word, so one Replace All covers every casing. With "recieve"
    // replaced by "receive", a later "Recieve" gets "receive" with its first letter made capital:
    // "Receive".
    const auto found = replacements.find(fold_case(word));
    if (found == replacements.end()) return std::nullopt;
    const auto& [written, replacement] = found->second;
    // "teh" made "the" everywhere: "Teh" becomes "The".
    if (word == written) return replacement;
    return first_letter_as(replacement, word);
}

std::string dictionary_problem_message(const std::string& path, const std::string& problem) {
    std::string message = "The dictionary \"" + path + "\" could not be read: " + problem + ".\n\n" +
                          "Spell checking is off until a word list is chosen in Settings (File > Settings...) "
                          "and \"Automatically spell check all text\" is ticked again.";
    // The hint about system packages is added only for paths inside kWordListFolder.
    if (path.starts_with(kWordListFolder))
        message += "  The system's word lists come with the packages wamerican (American English) and "
                   "wbritish (British English).";
    return message;
}

std::string SpellChecker::load(const std::string& dictionary, const std::string& user_words,
                               const LoadProgress& progress) {
    // Everything is cleared before reading, so a failed load leaves an empty index, no ignored
    // words and loaded() false.
    index_ = WordIndex{};
    ignored_ = WordIndex{};
    loaded_ = false;
    dictionary_ = dictionary;
    user_words_ = user_words;
    user_words_problem_.clear();
    if (std::string problem = read_word_list(dictionary, index_, progress); !problem.empty()) {
        // This drops any words read before the failure.
        index_ = WordIndex{};
        return problem;
    }
    // The error_code overload does not throw; on a filesystem error the user file is simply not
    // read.
    std::error_code error;
    if (!user_words.empty() && std::filesystem::exists(user_words, error))
        user_words_problem_ = read_word_list(user_words, index_);
    loaded_ = true;
    return {};
}

bool SpellChecker::is_correct_word(std::string_view word) const {
    // A word ignored for the run passes just as a dictionary word does.
    return spelling::is_correct_word(word, [this](std::string_view w) { return index_.knows(w) || ignored_.knows(w); });
}

AddResult SpellChecker::add_word(std::string_view word) {
    AddResult result;
    // Only an exact match counts as present, so a word known only through another casing is still
    // added.
    if (index_.holds_exactly(word)) {
        result.already_there = true;
        return result;
    }
    index_.add(word);
    // The word stays in the index even when saving it fails.
    result.save_problem = add_user_word(user_words_, word);
    return result;
}

std::vector<WordSpan> SpellChecker::unknown_words(std::string_view text) const {
    std::vector<WordSpan> found;
    const auto correct = [this](std::string_view word) { return is_correct_word(word); };
    for (std::size_t from = 0; auto span = next_unknown_word(text, from, correct);) {
        found.push_back(*span);
        // The search resumes after each word found, so the spans come in order without overlap.
        from = span->start + span->length;
    }
    return found;
}

CheckEnd SpellChecker::check(const std::string& record, const std::vector<RecordText>& texts, SpellCheckUi& ui) {
    // It is kept local so that Replace All choices reach only the texts of this call.
    ReplaceAll replace_all;  // for this confirmation only
    CheckEnd end = CheckEnd::kFinished;
    try {
        for (const RecordText& text : texts) {
            // Texts with no string to check are skipped.
            if (!text.text) continue;
            end = check_text(record, text, replace_all, ui);
            if (end == CheckEnd::kClosed) break;
        }
    } catch (const std::exception&) {
        // A failing check ends; the texts keep the corrections made so far.
    }
    // This is reached after the loop ends, after a close or after an exception, so the window is
    // told in every case.
    ui.check_finished();
    return end;
}

CheckEnd SpellChecker::check_text(const std::string& record, const RecordText& text,
                                  ReplaceAll& replace_all, SpellCheckUi& ui) {
    // Edits go straight into the record's string, so corrections made stay even if the check ends
    // early.
    std::string& body = *text.text;
    const auto correct = [this](std::string_view word) { return is_correct_word(word); };
    std::size_t from = 0;
    while (auto span = next_unknown_word(body, from, correct)) {
        const std::string word = body.substr(span->start, span->length);
        if (const auto automatic = replace_all.replacement_for(word)) {
            // Replaced as the author asked before; on past it, so that a
            // replacement holding the word itself cannot come round again.
            body.replace(span->start, span->length, *automatic);
            from = span->start + automatic->size();
            continue;
        }
        UnknownWord unknown{record, text.name, body, *span, word, suggestions(word)};
        const SpellDecision decision = ui.decide(unknown);
        // This is taken before any replacement changes the text.
        const std::size_t after = span->start + span->length;
        switch (decision.choice) {
        case SpellChoice::kReplaceAll:
            // The word is stored under its folded form together with its written form, so later
            // occurrences in any casing are replaced without asking.
            replace_all.replacements[fold_case(word)] = {word, decision.replacement};
            [[fallthrough]];
        case SpellChoice::kReplace:
            body.replace(span->start, span->length, decision.replacement);
            from = span->start;  // the replacement is checked in turn
            break;
        case SpellChoice::kIgnore: from = after; break;
        case SpellChoice::kIgnoreAll:
            ignore_all(word);
            from = after;
            break;
        case SpellChoice::kAdd: {
            const AddResult added = add_word(word);
            // An exact duplicate and a failed save are reported differently; in both cases
            // checking goes on after the word.
            if (added.already_there) ui.tell(Notice{Icon::kWarning, "", kAlreadyExists});
            else if (!added.save_problem.empty())
                ui.tell(Notice{Icon::kWarning, "",
                               "\"" + word + "\" is known until the Generator ends, but it could not be kept in " +
                                   (user_words_.empty() ? std::string("your word file") : user_words_) + ": " +
                                   added.save_problem + "."});
            from = after;
            break;
        }
        // This returns at once, and check then stops before the remaining texts.
        case SpellChoice::kClose: return CheckEnd::kClosed;
        }
    }
    return CheckEnd::kFinished;
}

}  // namespace vortan::spelling
