// The editors' number boxes keep a number as the author types: every change
// is replaced at once by the number the box then stands for, so that what
// the box shows is always what will be stored.
#pragma once

#include <string>
#include <string_view>

namespace vortan {

// A whole number from `lowest` to `highest`: the text becomes the number it
// starts with (`lowest` when it starts with none, an empty box included),
// brought within the bounds ("150" in a box of 1 to 99 reads "99").
std::string whole_number_text(std::string_view typed, int lowest, int highest);
int whole_number_value(std::string_view text, int lowest, int highest);

// A number that may be negative: a lone "-" stays as typed (a negative
// number is on its way); anything else becomes the number it starts with,
// 0 when it starts with none. The box's length bounds its size.
std::string signed_number_text(std::string_view typed);
// The value such a box stores: "-" and anything without a number give 0.
int signed_number_value(std::string_view text);

}  // namespace vortan
