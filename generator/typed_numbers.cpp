/*
 * Parses the leading number of a typed text once, in leading_number, and clamps it to each box's
 * bounds; the text forms turn the result back into digits.
 */
#include "generator/typed_numbers.h"

#include <algorithm>
#include <optional>

namespace vortan {

namespace {

// The number `text` starts with: an optional minus sign and digits. Long
// runs of digits saturate rather than overflow.
std::optional<long long> leading_number(std::string_view text) {
    // Capping at 10^12 keeps value * 10 + 9 far below the long long limit but above any int bound,
    // so "99999999999999" still clamps to the highest.
    constexpr long long kLimit = 1'000'000'000'000LL;
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) at = 1;
    if (at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
    long long value = 0;
    // Parsing stops at the first non-digit: "12ab" reads 12.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(kLimit, value * 10 + (text[at] - '0'));
    return negative ? -value : value;
}

}  // namespace

int whole_number_value(std::string_view text, int lowest, int highest) {
    const std::optional<long long> number = leading_number(text);
    if (!number) return lowest;
    return static_cast<int>(std::clamp<long long>(*number, lowest, highest));
}

std::string whole_number_text(std::string_view typed, int lowest, int highest) {
    return std::to_string(whole_number_value(typed, lowest, highest));
}

int signed_number_value(std::string_view text) {
    const std::optional<long long> number = leading_number(text);
    if (!number) return 0;
    return static_cast<int>(std::clamp<long long>(*number, -999'999'999, 999'999'999));
}

std::string signed_number_text(std::string_view typed) {
    // Keeping a lone "-" lets a negative number be typed digit by digit; "-x" becomes "0".
    if (typed == "-") return std::string(typed);
    return std::to_string(signed_number_value(typed));
}

}  // namespace vortan
