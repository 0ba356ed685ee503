// The sentence that says what lies in and on an object.
#pragma once

#include <string>

#include "model/adventure.h"
#include "runner/state/play_changes.h"

namespace vortan::runner {

enum class ContentsPart { kInside = 0, kOn = 1, kBoth = 2 };

// "A lamp is on the table, and inside is a key and a coin." for an object
// the player can see; empty when nothing is listed. Listed objects become
// seen (noted in `changes`). `first`: lists of three or more use indefinite
// names.
std::string contents_sentence(Adventure& adv, PlayChanges& changes, int ob, ContentsPart part, bool first);

}  // namespace vortan::runner
