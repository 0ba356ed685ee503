/*
 * Reads the values inside output markup: numbers at the start of a text, hexadecimal pairs and
 * colour names, font tags applied on top of a parent FontLevel, and wait tags. apply_font_tag
 * takes each attribute's value with attribute_rest, then cut_at_space and unquote, and turns it
 * into a colour, size or face, while wait_tenths reuses leading_number.
 */
#include "runner/text/markup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "runner/text/sentences.h"

namespace vortan::runner {

// Accepts an optional sign, then digits with at most one point. " -2.5x" gives -2.5, ".5" gives
// 0.5, and "+" or "." give 0 since no digit was seen; exponents are not read.
double leading_number(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    }
    if (!digits) return 0.0;
    std::string number(text.substr(start, i - start));
    double value = std::strtod(number.c_str(), nullptr);
    // A run of digits too long for a double gives infinity, which is turned into 0.
    return std::isfinite(value) ? value : 0.0;
}

namespace {

int hex_digit(char ch) {
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The value of a tag attribute: from after "name=" to the end of the tag,
// without the tag's closing ">".
std::string attribute_rest(const std::string& tag, size_t value_start) {
    std::string rest = tag.substr(value_start);
    if (!rest.empty() && rest.back() == '>') rest.pop_back();
    return rest;
}

std::string cut_at_space(std::string value) {
    size_t space = value.find(' ');
    if (space != std::string::npos) value.erase(space);
    return value;
}

std::string unquote(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

int hex_byte(std::string_view pair) {
    if (pair.size() != 2) return 0;
    // A leading '0' reads only the second digit, and an unreadable one gives 0. Elsewhere high < 1
    // can only mean an unreadable digit: "ff" gives 255, "g0" gives 0.
    if (pair[0] == '0') return std::max(hex_digit(pair[1]), 0);
    int high = hex_digit(pair[0]);
    int low = hex_digit(pair[1]);
    if (high < 1 || low < 0) return 0;
    return high * 16 + low;
}

std::uint32_t colour_value(std::string_view value) {
    static const std::pair<const char*, const char*> kNamed[] = {
        {"red", "ff0000"},     {"green", "00ff00"},     {"blue", "0000ff"},
        {"yellow", "ffff00"},  {"cyan", "00ffff"},      {"turquoise", "00ffff"},
        {"magenta", "ff00ff"}, {"orange", "ff8800"},    {"purple", "7700bb"}};
    std::string hex(value);
    bool named = false;
    for (const auto& [name, code] : kNamed) {
        if (value == name) {
            hex = code;
            named = true;
            break;
        }
    }
    // Named colours match exactly, case included. Values longer than six digits become white, and
    // shorter ones get leading zeros: "#ff0" becomes "000ff0", which is 0x000FF0.
    if (!named) {
        if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
        if (hex.size() > 6) hex = "ffffff";
        hex.insert(0, 6 - hex.size(), '0');
    }
    // A pair that cannot be read makes that component 0.
    auto pair = [&](size_t i) { return static_cast<std::uint32_t>(hex_byte(std::string_view(hex).substr(i, 2))); };
    return (pair(0) << 16) | (pair(2) << 8) | pair(4);
}

FontLevel apply_font_tag(std::string tag, const FontLevel& parent) {
    FontLevel level = parent;
    replace_all(tag, "colour", "color");

    if (size_t at = tag.find(kFontColour); at != std::string::npos) {
        std::string value = unquote(cut_at_space(attribute_rest(tag, at + kFontColour.size())));
        level.colour = colour_value(value);
        level.colour_from_tag = true;
    }
    if (size_t at = tag.find(kFontSize); at != std::string::npos) {
        std::string value = unquote(cut_at_space(attribute_rest(tag, at + kFontSize.size())));
        double size = leading_number(value);
        // A signed value is relative to the parent: "+2" on 12 gives 14, and "-20" gives -8, which
        // clamps to 1.
        if (!value.empty() && (value[0] == '+' || value[0] == '-')) size += parent.size;
        // Halves go to the even neighbour; a text never shrinks to nothing.
        double rounded = std::nearbyint(size);
        level.size = static_cast<int>(std::clamp(rounded, 1.0, 1000.0));
    }
    if (size_t at = tag.find(kFontFace); at != std::string::npos) {
        std::string value = attribute_rest(tag, at + kFontFace.size());
        // A quoted face may hold spaces and runs to the closing quote, or to the end without one;
        // an unquoted face stops at the first space.
        if (!value.empty() && value[0] == '"') {
            size_t close = value.find('"', 1);
            level.face = value.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        } else {
            level.face = cut_at_space(value);
        }
    }
    return level;
}

int wait_tenths(std::string_view tag) {
    // "<wait 2.5>" reads 2.5 from "2.5>" and gives 25 tenths; "<wait 20>" gives 200, clamped to
    // 100, and negatives give 0.
    std::string_view rest = tag.substr(std::min<size_t>(6, tag.size()));  // after "<wait "
    double tenths = std::nearbyint(leading_number(rest) * 10.0);
    return static_cast<int>(std::clamp(tenths, 0.0, 100.0));
}

}  // namespace vortan::runner
