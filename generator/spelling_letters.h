// The letters the spell checker works with: the texts are UTF-8 holding the
// characters of the adventure files' code page, so a letter is an ASCII
// letter, a Latin-1 letter or one of the code page's few extra letters
// (Š, Œ, Ž, Ÿ and their small forms). Shared by the word index, the scan
// and the suggestions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vortan::spelling {

struct TextCharacter {
    char32_t code = 0;
    std::size_t size = 0;  // bytes; 0 only at the end of the text
};

// The character that starts at byte `pos`; a byte that does not begin a
// well-formed sequence is taken alone, as U+FFFD.
TextCharacter character_at(std::string_view text, std::size_t pos);
// The character that ends just before byte `pos` (size 0 at the start).
TextCharacter character_before(std::string_view text, std::size_t pos);

bool is_letter(char32_t code);
bool is_small_letter(char32_t code);
char32_t capital_of(char32_t code);
void append_utf8(std::string& out, char32_t code);

// The word with every letter small, and the typographic apostrophe (’)
// written as the plain one, as words are compared "ignoring case".
std::string fold_case(std::string_view word);
// The typographic apostrophe written as the plain one: the word lists
// spell their contractions with "'".
std::string plain_apostrophes(std::string_view word);

}  // namespace vortan::spelling
