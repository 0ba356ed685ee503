// The values inside the output markup: font tags, colours, timed waits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/text_markup.h"

namespace vortan::runner {

// One level of the font stack of a display call.
struct FontLevel {
    std::string face;
    std::uint32_t colour = 0;     // 0xRRGGBB
    bool colour_from_tag = false; // set by a font tag rather than the normal text colour
    int size = 12;

    bool operator==(const FontLevel&) const = default;
};

// The number at the start of a text ("2.5x" gives 2.5, "x" gives 0), after blanks.
double leading_number(std::string_view text);
// A pair of hexadecimal digits; 0 when it cannot be read.
int hex_byte(std::string_view pair);
// A colour name ("red") or hexadecimal value ("#ff8800", "ff0" = 000fff).
std::uint32_t colour_value(std::string_view value);
// The level a "<font ...>" tag opens on top of `parent`.
FontLevel apply_font_tag(std::string tag, const FontLevel& parent);
// Tenths of a second of a "<wait n>" tag, 0..100.
int wait_tenths(std::string_view tag);

}  // namespace vortan::runner
