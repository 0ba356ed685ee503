// The spell checker's word index: every word of the word list filed under
// its sound code, so that a lookup costs one map search and a look at one
// short list, and the words that sound alike are at hand as suggestions.
// Plain C++; the files it is read from are generator/spelling_files.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "generator/spelling_letters.h"

namespace vortan::spelling {

// The word's four-character sound code: its first character as a capital,
// then up to three digits for the consonants that follow ("Robert" R163,
// "Jack" J220, "Bob" B100). Vowels, H, W, Y and marks write nothing; only
// identical neighbours collapse. An empty word has the code "000 ".
std::string sound_code(std::string_view word);

class WordIndex {
public:
    // Files `word` under its code, after the words already there; a word
    // that is there exactly as written is not filed twice.
    void add(std::string_view word);
    // Keeps `text` (a whole word list, say) for the life of the index and
    // returns it, so that its words can be filed without copies by
    // add_kept(); the word list's own buffer is the words' storage.
    std::string_view keep(std::string text);
    // As add(), for a word that lies within text kept by keep().
    void add_kept(std::string_view word);
    // Makes room for about `count` more words.
    void reserve(std::size_t count);

    // The words under `code` (compared ignoring case), in the order they
    // were added; empty when the code has none.
    std::vector<std::string_view> words_with_code(std::string_view code) const;
    bool has_code(std::string_view code) const;
    std::size_t code_count() const { return codes_.size(); }
    std::size_t word_count() const { return words_.size(); }
    // True when `word` is filed exactly as written.
    bool holds_exactly(std::string_view word) const;
    // The capital-letter rule: a listed word that begins with a small
    // letter matches the word in any case ("robert" lets "Robert" and
    // "ROBERT" through); any other listed word matches only as written
    // ("Paris" does not let "paris" through).
    bool knows(std::string_view word) const;

private:
    std::deque<std::string> kept_;  // stable: every view below points into it
    std::vector<std::string_view> words_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> codes_;  // by packed sound code
    std::unordered_set<std::string_view> exact_;
    std::unordered_set<std::string_view> any_case_;  // folded forms of the small-letter words
};

// A word as the checker judges it, against `known` (the index and the
// words ignored for this run): an empty word is wrong; a number is right;
// a word the index knows is right; a hyphenated word is right as a whole
// or when each of its parts is ("well-known" with "well" and "known").
// Blanks around the word do not count; "’" is read as "'".
template <class Known>
bool is_correct_word(std::string_view word, const Known& known);

bool reads_as_number(std::string_view word);
std::string_view trim_blanks(std::string_view word);

template <class Known>
bool is_correct_word(std::string_view word, const Known& known) {
    word = trim_blanks(word);
    if (word.empty()) return false;
    if (reads_as_number(word)) return true;
    const std::string plain = plain_apostrophes(word);
    const std::string_view whole = plain;
    if (known(whole)) return true;
    if (whole.find('-') == std::string_view::npos) return false;
    for (std::size_t start = 0; start <= whole.size();) {
        std::size_t end = whole.find('-', start);
        if (end == std::string_view::npos) end = whole.size();
        const std::string_view part = whole.substr(start, end - start);
        if (!part.empty() && !reads_as_number(part) && !known(part)) return false;
        start = end + 1;
    }
    // Every part is known; dashes alone ("--") are punctuation, not a word.
    return true;
}

}  // namespace vortan::spelling
