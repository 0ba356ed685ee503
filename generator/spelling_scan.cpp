#include "generator/spelling_scan.h"

#include "generator/spelling_letters.h"

namespace vortan::spelling {

namespace {

constexpr char32_t kTypographicApostrophe = 0x2019;

bool is_word_character(char32_t code) {
    return code == '-' || (code >= '0' && code <= '9') || is_letter(code);
}

// The letter on each side of an apostrophe or a full stop: any character
// from "A" to "z" (the code page's letters included).
bool is_letter_around(char32_t code) { return (code >= 'A' && code <= 'z') || is_letter(code); }

}  // namespace

std::optional<WordSpan> next_word(std::string_view text, std::size_t from) {
    std::size_t pos = from;
    while (pos < text.size()) {
        const TextCharacter c = character_at(text, pos);
        if (is_word_character(c.code)) break;
        pos += c.size;
    }
    if (pos >= text.size()) return std::nullopt;
    const std::size_t start = pos;
    while (pos < text.size()) {
        const TextCharacter c = character_at(text, pos);
        if (is_word_character(c.code)) {
            pos += c.size;
            continue;
        }
        const TextCharacter before = character_before(text, pos);
        const TextCharacter after = character_at(text, pos + c.size);
        if (!is_letter_around(before.code) || !is_letter_around(after.code)) break;
        if (c.code == '\'' || c.code == kTypographicApostrophe) {
            pos += c.size + after.size;  // don't
            continue;
        }
        if (c.code == '.' && pos + c.size + after.size < text.size() && text[pos + c.size + after.size] == '.') {
            pos += c.size + after.size + 1;  // e.g.
            continue;
        }
        break;
    }
    return WordSpan{start, pos - start};
}

bool worth_checking(std::string_view word) {
    // The number the word begins with, as a number is read: an optional
    // minus, then digits. Anything but 0 means the word is not checked.
    std::size_t pos = 0;
    if (pos < word.size() && word[pos] == '-') ++pos;
    for (; pos < word.size() && word[pos] >= '0' && word[pos] <= '9'; ++pos)
        if (word[pos] != '0') return false;
    return !word.empty();
}

}  // namespace vortan::spelling
