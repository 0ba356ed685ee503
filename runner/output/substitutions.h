// The references an author writes between percent signs (%score%, %player%,
// %object%, %in_box%, variables, ...) and the language resources, replaced
// with the game's current values before a text is shown.
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

// Replaces every reference in `text`; references that name nothing stay.
// Objects named by %object% and listed by %on_...% become seen.
void substitute(EngineState& engine, std::string& text);

}  // namespace vortan::runner
