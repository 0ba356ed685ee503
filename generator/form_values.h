// How the editor dialogs keep the texts and numbers the author types: the
// one-paragraph messages and the number boxes. Plain C++ so that the rules
// are the same in every dialog and testable without windows.
#pragma once

#include <string>
#include <string_view>

#include "model/adventure.h"

namespace vortan {

// The text as one paragraph: every line break (CR LF as typed, and the lone
// LF or CR that pasted text brings) is removed.
std::string one_paragraph(std::string_view text);

// Number boxes stay canonical as they are typed: a lone "-" stays (the
// author is about to type a negative number); anything else becomes the
// number it starts with, 0 when it starts with none, kept within
// -999999999 .. 999999999.
inline constexpr i32 kLargestBoxNumber = 999999999;
std::string canonical_number(std::string_view typed);
// The value a number box stores ("-" and anything without a number: 0).
i32 number_value(std::string_view box_text);

}  // namespace vortan
