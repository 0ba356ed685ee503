// The word tests every handler uses on the command. Commands are compared
// word by word: a word begins the text or follows a blank and ends the text
// or is followed by a blank, "," or ".". None of these allocate, so the task
// matcher may call them for every pattern of every task.
#pragma once

#include <string>
#include <string_view>

#include "model/adventure.h"

namespace vortan::runner {

bool equals_ignoring_case(std::string_view a, std::string_view b);

// Position of the first whole-word occurrence of `word` in `text` (ignoring
// case) at or after `from`; npos when there is none.
size_t find_word(std::string_view text, std::string_view word, size_t from = 0);

// The whole-word test: the first occurrence of `word` that begins the text or
// follows a blank decides; true when that occurrence also ends a word.
bool contains_word(std::string_view word, std::string_view text);

// Replaces whole-word occurrences of `word` (ignoring case); every one, or
// only the first. True when something was replaced.
bool replace_word(std::string& text, std::string_view word, std::string_view by, bool all = true);

// The part of `text` after its last blank (the whole text when it has none).
std::string_view last_word(std::string_view text);

// The first number written in digits in `command` ("-" before it makes it
// negative), limited to the range of a 32-bit number.
bool number_in_text(std::string_view command, i32& number);
// The first of the number words "zero".."twenty" that is a word of `command`.
bool number_word_in_text(std::string_view command, i32& number);

}  // namespace vortan::runner
