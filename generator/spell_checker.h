// The spell checker of the Generator's editors: one for the program's
// whole run. It reads the word list once (and again only when the author
// picks another), checks the texts of a record one after the other and
// asks its window what to do with each unknown word: replace it, replace it
// everywhere in the record, ignore it once or for the rest of the run, add
// it to the user's own word file, or close and leave the rest unchecked.
// Plain C++: the window is any SpellCheckUi.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/record_texts.h"
#include "generator/spelling_dictionary.h"
#include "generator/spelling_files.h"
#include "generator/spelling_scan.h"
#include "generator/spelling_suggestions.h"
#include "model/notice.h"

namespace vortan::spelling {

inline constexpr char kAlreadyExists[] = "That item already exists!";

struct UnknownWord {
    std::string record;     // "Room \"Cellar\""
    std::string text_name;  // "long description"
    std::string text;       // the whole text as it stands now
    WordSpan span;          // the word within it
    std::string word;
    Suggestions suggestions;
};

enum class SpellChoice { kReplace, kReplaceAll, kIgnore, kIgnoreAll, kAdd, kClose };

struct SpellDecision {
    SpellChoice choice = SpellChoice::kIgnore;
    std::string replacement;  // "Change &To:", for kReplace and kReplaceAll
};

class SpellCheckUi {
public:
    virtual ~SpellCheckUi() = default;
    // Shows the unknown word and waits for the author's choice.
    virtual SpellDecision decide(const UnknownWord& unknown) = 0;
    virtual void tell(const Notice& message) = 0;
    // The texts of one confirmation are done with (or closed): the window goes.
    virtual void check_finished() {}
};

enum class CheckEnd { kFinished, kClosed };

struct AddResult {
    bool already_there = false;  // "That item already exists!"
    std::string save_problem;    // known for this run, but the user's file could not take it
};

// The message shown once when the word list cannot be read.
std::string dictionary_problem_message(const std::string& path, const std::string& problem);

class SpellChecker {
public:
    // Reads the word list at `dictionary`, then the user's own words at
    // `user_words`; the words known before, and those ignored, are gone.
    // Returns what is wrong with the word list, empty when it was read; the
    // checker counts as loaded only then. A missing user file is no fault.
    std::string load(const std::string& dictionary, const std::string& user_words, const LoadProgress& progress = {});
    bool loaded() const { return loaded_; }
    // The word list counts as not loaded: the next load reads it again.
    void forget() { loaded_ = false; }
    const std::string& dictionary_path() const { return dictionary_; }
    // What went wrong with the user's word file at the last load, if anything.
    const std::string& user_words_problem() const { return user_words_problem_; }

    bool is_correct_word(std::string_view word) const;
    Suggestions suggestions(std::string_view word) const { return list_alternates(word, index_); }
    // "Ignore A&ll": the word as shown is right until the program ends.
    void ignore_all(std::string_view word) { ignored_.add(word); }
    // "&Add": the word joins the index and the user's word file.
    AddResult add_word(std::string_view word);

    // Checks `texts` one after the other from their first character,
    // asking `ui` about each unknown word and changing the texts as the
    // author chooses. kClosed when the author closed the window.
    CheckEnd check(const std::string& record, const std::vector<RecordText>& texts, SpellCheckUi& ui);
    // Every unknown word of `text`, in order.
    std::vector<WordSpan> unknown_words(std::string_view text) const;

    const WordIndex& index() const { return index_; }

private:
    // "Re&place All": by the word folded, the word as written and its replacement.
    struct ReplaceAll {
        std::map<std::string, std::pair<std::string, std::string>> replacements;
        std::optional<std::string> replacement_for(const std::string& word) const;
    };
    CheckEnd check_text(const std::string& record, const RecordText& text, ReplaceAll& replace_all, SpellCheckUi& ui);

    WordIndex index_;
    WordIndex ignored_;
    bool loaded_ = false;
    std::string dictionary_;
    std::string user_words_;
    std::string user_words_problem_;
};

}  // namespace vortan::spelling
