// Completion of the word being typed: from the first word of a line the
// built-in verbs, after a verb the names of the things that verb can take.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

struct Completion {
    std::string line;   // the whole line with the word completed (the typed letters kept)
    std::string added;  // the letters added at its end (offered, selected in the input line)
};

// The completion of the last word of `line`, or nothing when no word fits
// or nothing would be added.
std::optional<Completion> complete_word(const Adventure& adv, const std::string& line);

// The words offered after `previous_word` ("" for the first word of a line),
// in the order in which they are tried.
std::vector<std::string> completion_candidates(const Adventure& adv, const std::string& previous_word);

}  // namespace vortan::runner
