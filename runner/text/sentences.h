// Small text routines with which the Runner composes its sentences.
#pragma once

#include <string>
#include <string_view>

#include "model/adventure.h"
#include "model/command_patterns.h"

namespace vortan::runner {

inline constexpr char kNl[] = "\r\n";  // every line break of the Runner's own texts

// Replaces every occurrence of `from` (case-sensitive, left to right).
void replace_all(std::string& text, std::string_view from, std::string_view to);
bool starts_with(std::string_view text, std::string_view prefix);
bool ends_with(std::string_view text, std::string_view suffix);
std::string to_lower(std::string_view text);  // ASCII letters only

std::string capitalise(std::string_view text);
// "the" for "a"/"an"/"some"; "the " + rest for "a ..."/"an ..."/"some ...".
std::string definite(std::string_view text);
// he/him, she/her, it/it for gender 0, 1, 2; empty for any other gender.
std::string pronoun_word(int gender, bool objective);

enum class NameMode { kDefinite = 0, kAsStored = 1, kForcedDefinite = 2 };
// An object's reference name: "that" for an object not yet seen (except the
// forced form); empty for an index outside the table.
std::string object_name(const Adventure& adv, int ob, NameMode mode);
inline std::string object_name(const Adventure& adv, int ob, int mode) {
    return object_name(adv, ob, static_cast<NameMode>(mode));
}

// " is " or " are " for a noun phrase.
std::string is_or_are(std::string_view prefix, std::string_view name);
// Number words for 0..20, digits otherwise.
std::string number_in_words(long long n);
// Two blanks unless the text is empty or already ends a sentence gap.
void add_sentence_gap(std::string& text);

// Leading blanks go and every run of blanks becomes one.
std::string collapse_blanks(const std::string& text);

// Removes every "<...>" span; a ">" with no "<" before it stays.
std::string strip_tags(std::string_view text);
// The escapes of typed text, back to their characters.
std::string unescape_typed(std::string_view text);
// Escapes typed text so that it can neither open a tag nor name a reference.
std::string escape_typed(std::string_view text);

}  // namespace vortan::runner
