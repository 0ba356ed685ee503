/*
 * Turns the text typed in a number box into the value it stores: an optional sign, then the
 * leading digits with the size capped, and anything after the digits ignored; canonical_number
 * writes that value back as the box text.
 */
#include "generator/form_values.h"

#include <algorithm>
#include <cctype>

namespace vortan {

i32 number_value(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    // Digits beyond the limit cannot bring the value back within it.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), kLargestBoxNumber + 1LL);
    // The loop can stop one above the limit, and this brings it back: "12345678901" gives
    // 999999999, and "-" alone gives 0.
    value = std::min<long long>(value, kLargestBoxNumber);
    return static_cast<i32>(negative ? -value : value);
}

std::string canonical_number(std::string_view typed) {
    if (typed == "-") return std::string(typed);
    return std::to_string(number_value(typed));
}

}  // namespace vortan
