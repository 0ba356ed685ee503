// Lower-casing of UTF-8 texts for command matching: the letters of the
// adventure files' code page (ASCII, Latin-1 and the few cp1252 extras).
#pragma once

#include <string>
#include <string_view>

namespace vortan {

std::string lower_case(std::string_view utf8);

}  // namespace vortan
