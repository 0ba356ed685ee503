#include "generator/editor_texts.h"

namespace vortan {

std::string one_paragraph(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;  // CR LF: removed
        } else if (c == '\r' || c == '\n') {
            out += ' ';
        } else if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
                   (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            out += ' ';  // U+2028, U+2029
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string with_capital_first(const std::string& text) {
    std::string out = text;
    if (out.empty()) return out;
    const auto first = static_cast<unsigned char>(out[0]);
    if (first >= 'a' && first <= 'z') {
        out[0] = static_cast<char>(first - 'a' + 'A');
        return out;
    }
    if (out.size() < 2) return out;
    const auto second = static_cast<unsigned char>(out[1]);
    // UTF-8 of the code page's lower-case letters: U+00E0..U+00FE (but
    // U+00F7, the division sign), and the s, oe and z with their marks.
    if (first == 0xC3 && second >= 0xA0 && second <= 0xBE && second != 0xB7) {
        out[1] = static_cast<char>(second - 0x20);
    } else if (first == 0xC5 && (second == 0xA1 || second == 0x93 || second == 0xBE)) {
        out[1] = static_cast<char>(second - 1);
    } else if (first == 0xC3 && second == 0xBF) {
        out.replace(0, 2, "\xC5\xB8");  // y with diaeresis
    }
    return out;
}

std::string in_lower_case(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // UTF-8 of the code page's capitals: U+00C0..U+00DE (but U+00D7,
        // the multiplication sign), and the S, OE, Z and Y with their marks.
        if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            out += static_cast<char>(c);
            out += static_cast<char>(next + 0x20);
            ++i;
        } else if (c == 0xC5 && (next == 0xA0 || next == 0x92 || next == 0xBD)) {
            out += static_cast<char>(c);
            out += static_cast<char>(next + 1);
            ++i;
        } else if (c == 0xC5 && next == 0xB8) {
            out += "\xC3\xBF";  // y with diaeresis
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace vortan
