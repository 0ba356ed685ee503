/*
 * Finds words in command text, ignoring case. The private scanner only finds places where a word
 * begins the text or follows a blank. find_word, contains_word and replace_word then check that
 * the match also ends a word, and replace_word repeats find_word past each replacement. The number
 * readers take a number from a command, either as digits or as one of the words number_in_words
 * gives for 0 to 20.
 */
#include "runner/text/words.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "runner/text/sentences.h"

namespace vortan::runner {

namespace {

// Only ASCII A to Z are folded; every other byte is compared as it is.
char lower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool same_at(std::string_view text, size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != lower(word[i])) return false;
    return true;
}

// The end of the text also ends a word, so "take lamp" matches "lamp" in its last letters.
bool ends_word(std::string_view text, size_t end) {
    return end == text.size() || text[end] == ' ' || text[end] == ',' || text[end] == '.';
}

// The first occurrence of `word` at or after `from` that begins the text or follows a blank.
size_t find_word_start(std::string_view text, std::string_view word, size_t from) {
    if (word.empty() || word.size() > text.size()) return std::string_view::npos;
    for (size_t at = from; at + word.size() <= text.size(); ++at)
        if ((at == 0 || text[at - 1] == ' ') && same_at(text, at, word)) return at;
    return std::string_view::npos;
}

}  // namespace

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && same_at(a, 0, b);
}

size_t find_word(std::string_view text, std::string_view word, size_t from) {
    // A start that does not also end a word is passed over, and the scan resumes one character
    // later: in "cats cat" the word "cat" is found at 5, not 0.
    for (size_t at = find_word_start(text, word, from); at != std::string_view::npos;
         at = find_word_start(text, word, at + 1))
        if (ends_word(text, at + word.size())) return at;
    return std::string_view::npos;
}

bool contains_word(std::string_view word, std::string_view text) {
    // Only the first start decides, so "cats cat" gives false for "cat" where find_word returns 5;
    // the word is the first argument and the text the second.
    const size_t at = find_word_start(text, word, 0);
    return at != std::string_view::npos && ends_word(text, at + word.size());
}

bool replace_word(std::string& text, std::string_view word, std::string_view by, bool all) {
    bool replaced = false;
    size_t from = 0;
    for (size_t at; (at = find_word(text, word, from)) != std::string::npos;) {
        text.replace(at, word.size(), by);
        replaced = true;
        // Searching on from the end of the inserted text keeps a replacement that contains the
        // word from being matched again: "take it" with "it" replaced by "it all" stops at the
        // end.
        from = at + by.size();
        if (!all) break;
    }
    return replaced;
}

std::string_view last_word(std::string_view text) {
    const size_t blank = text.rfind(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

bool number_in_text(std::string_view command, i32& number) {
    const size_t start = command.find_first_of("0123456789");
    if (start == std::string_view::npos) return false;
    // The number runs to the next blank, and strtod reads only what it can: "12kg" gives 12, and
    // "3.6" gives 4 after rounding.
    size_t end = command.find(' ', start);
    if (end == std::string_view::npos) end = command.size();
    const std::string digits(command.substr(start, end - start));
    double value = std::strtod(digits.c_str(), nullptr);
    // Only a "-" right before the first digit makes the number negative: "-5" gives -5, "- 5"
    // gives 5.
    if (start > 0 && command[start - 1] == '-') value = -value;
    value = std::round(value);
    constexpr double kLow = std::numeric_limits<i32>::min(), kHigh = std::numeric_limits<i32>::max();
    if (!(value >= kLow)) value = kLow;  // also catches NaN
    if (value > kHigh) value = kHigh;
    number = static_cast<i32>(value);
    return true;
}

bool number_word_in_text(std::string_view command, i32& number) {
    // Words are tried from zero upwards, so the smallest number present wins, not the first in the
    // text: "two or one" gives 1.
    for (int n = 0; n <= 20; ++n) {
        if (contains_word(number_in_words(n), command)) {
            number = n;
            return true;
        }
    }
    return false;
}

}  // namespace vortan::runner
