// The author's command patterns and the player's typed commands: what a
// pattern may hold and what a typed command can never hold. The Runner's
// task matcher plays by these rules and the Generator's check reads the
// patterns by them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/text_markup.h"

namespace vortan {

// The star-pattern match, ignoring case: "*" stands for any text, possibly
// none ("take *" matches "take", "* on" matches "on"). A segment between two
// stars must occur somewhere in the text; the first must begin it and the
// last end it.
bool star_pattern_matches(std::string_view text, std::string_view pattern);

// ASCII letters in lower case; commands are compared ignoring case.
inline char lower_ascii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
// Whether `part` stands in `text` at `at`, ignoring case.
bool same_ignoring_case(std::string_view text, std::size_t at, std::string_view part);

// The references a forward pattern has filled in from the command: the
// first seen object it names (name or alias), the first character it names,
// the number in digits, the number in words, and every variable ("%name%"
// its value, "%t_name%" its value in words). A reverse pattern has only the
// object and the character filled in. A pattern left with a "%" after
// filling matches nothing, since typed text never holds one.
inline constexpr std::array<std::string_view, 4> kPatternReferences = {
    kObjectReference, kCharacterReference, kNumberReference, kNumberWordReference};
inline constexpr std::array<std::string_view, 2> kReversePatternReferences = {kObjectReference,
                                                                                kCharacterReference};

// A pattern that matches any command, but only on the retry after a
// built-in reply.
inline constexpr std::string_view kAfterReplyPattern = "&&";

// A typed line is escaped before anything else sees it, so that it can
// neither open a tag nor name a reference; the output routine turns the
// escapes back into the characters.
struct TypedEscape {
    char character;
    std::string_view escape;
};
inline constexpr std::array<TypedEscape, 3> kTypedEscapes = {
    {{'<', "&lt;"}, {'>', "&gt;"}, {'%', "+percent+"}}};

// Every leading "#" of a typed line is removed: authors begin the commands
// of tasks that only events and characters run with it.
inline constexpr char kWorldOnlyMark = '#';

}  // namespace vortan
