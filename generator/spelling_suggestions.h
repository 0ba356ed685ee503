// The suggestions for an unknown word: the words of the index that share
// its sound code, in the order the word list gives them. A word that
// differs from the unknown one only in its letters' case is the one
// suggestion; otherwise the first word with the longest start in common
// with the unknown word is preselected.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/spelling_dictionary.h"

namespace vortan::spelling {

inline constexpr char kNoSuggestions[] = "No Suggestions";

struct Suggestions {
    // The lines of "&Suggested words"; the single line "No Suggestions"
    // when the index has no word of that sound.
    std::vector<std::string> lines;
    bool enabled = false;                // the list can be chosen from
    std::optional<std::size_t> chosen;   // the preselected line
    std::string change_to;               // what "Change &To:" starts with

    bool operator==(const Suggestions&) const = default;
};

Suggestions list_alternates(std::string_view unknown_word, const WordIndex& index);

}  // namespace vortan::spelling
