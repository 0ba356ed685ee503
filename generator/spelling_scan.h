// How the spell checker divides a text into words. Word characters are the
// letters, the digits and "-", so hyphenated words are single words; an
// apostrophe between two letters belongs to the word (don't, and the
// typographic ’ as well), and so do the full stops of an abbreviation
// written letter, stop, letter, stop (e.g., i.e.). Every other character
// divides words. Positions and lengths are in bytes of the UTF-8 text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vortan::spelling {

struct WordSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const WordSpan&) const = default;
};

// The first word that starts at or after byte `from`; nothing at the end.
std::optional<WordSpan> next_word(std::string_view text, std::size_t from);

// Whether the checker looks the word up at all: a word that begins with a
// number other than 0 (3rd, 42, 1920s, -5) never is.
bool worth_checking(std::string_view word);

// The first word at or after `from` that is worth checking and that
// `is_correct` rejects.
template <class IsCorrect>
std::optional<WordSpan> next_unknown_word(std::string_view text, std::size_t from, const IsCorrect& is_correct) {
    while (auto span = next_word(text, from)) {
        const std::string_view word = text.substr(span->start, span->length);
        if (worth_checking(word) && !is_correct(word)) return span;
        from = span->start + span->length;
    }
    return std::nullopt;
}

}  // namespace vortan::spelling
