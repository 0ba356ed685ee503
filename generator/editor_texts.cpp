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

}  // namespace vortan
