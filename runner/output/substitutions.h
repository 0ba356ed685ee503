// The references an author writes between percent signs (%score%, %player%,
// %object%, %in_box%, variables, ...) and the language resources, replaced
// with the game's current values before a text is shown.
#pragma once

#include <string>

namespace vortan::runner {

struct Engine;

// Replaces every reference in `text`; references that name nothing stay.
// Objects named by %object% and listed by %on_...% become seen.
void substitute(Engine& engine, std::string& text);

// Seconds of play so far (the clock wraps at midnight).
int play_seconds(Engine& engine);

}  // namespace vortan::runner
