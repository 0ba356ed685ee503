#include "model/text_case.h"

namespace vortan {

namespace {

// Lower-case partner of a two-byte UTF-8 letter, 0 if none.
char32_t lower_of(char32_t cp) {
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    switch (cp) {
    case 0x160: return 0x161;  // S caron
    case 0x152: return 0x153;  // OE
    case 0x17D: return 0x17E;  // Z caron
    case 0x178: return 0xFF;   // Y diaeresis
    default: return 0;
    }
}

}  // namespace

std::string lower_case(std::string_view utf8) {
    std::string out(utf8);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < out.size()) {
            unsigned char c2 = static_cast<unsigned char>(out[i + 1]);
            if ((c2 & 0xC0) != 0x80) continue;
            char32_t cp = (static_cast<char32_t>(c & 0x1F) << 6) | (c2 & 0x3F);
            if (char32_t low = lower_of(cp)) {
                // Every partner is a two-byte sequence as well.
                out[i] = static_cast<char>(0xC0 | (low >> 6));
                out[i + 1] = static_cast<char>(0x80 | (low & 0x3F));
            }
            ++i;
        }
    }
    return out;
}

}  // namespace vortan
