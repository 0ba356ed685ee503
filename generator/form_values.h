// How the task editor's number boxes keep the numbers the author types
// (the score, the values of a variable, a battle amount, the number a
// variable is compared with).
#pragma once

#include <string>
#include <string_view>

#include "model/adventure.h"

namespace vortan {

// Number boxes stay canonical as they are typed: a lone "-" stays (the
// author is about to type a negative number); anything else becomes the
// number it starts with, 0 when it starts with none, kept within
// -999999999 .. 999999999.
inline constexpr i32 kLargestBoxNumber = 999999999;
std::string canonical_number(std::string_view typed);
// The value a number box stores ("-" and anything without a number: 0).
i32 number_value(std::string_view box_text);

}  // namespace vortan
