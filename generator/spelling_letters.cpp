/*
 * Decodes UTF-8 one character at a time in both directions, encodes code points back, and sorts
 * the code page's characters into letters, small letters and their capitals. Malformed bytes
 * decode as U+FFFD of size 1, so every walk over a text still advances at least a byte at a time.
 * fold_case builds on plain_apostrophes and lower_case.
 */
#include "generator/spelling_letters.h"

#include "model/text_case.h"

namespace vortan::spelling {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kTypographicApostrophe = 0x2019;

}  // namespace

// The lead byte's top bits give the length and its low bits start the code; each continuation byte
// adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = U+00E9, size 2.
TextCharacter character_at(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    if (first < 0x80) return {first, 1};
    std::size_t size = 0;
    char32_t code = 0;
    if ((first & 0xE0) == 0xC0) {
        size = 2;
        code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        size = 3;
        code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        size = 4;
        code = first & 0x07;
    } else {
        return {kReplacement, 1};
    }
    // A sequence cut off by the end of the text also counts as malformed.
    if (pos + size > text.size()) return {kReplacement, 1};
    for (std::size_t i = 1; i < size; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return {kReplacement, 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, size};
}

TextCharacter character_before(std::string_view text, std::size_t pos) {
    if (pos == 0 || pos > text.size()) return {};
    std::size_t start = pos - 1;
    // Back over continuation bytes, at most three.
    while (start > 0 && pos - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const TextCharacter found = character_at(text, start);
    // Accepted only when the decoded character ends exactly at pos; a stray continuation byte, or
    // a sequence longer than the bytes walked back over, gives U+FFFD of size 1.
    if (start + found.size == pos) return found;
    return {kReplacement, 1};
}

bool is_small_letter(char32_t code) {
    if (code >= 'a' && code <= 'z') return true;
    // Latin-1 U+00DF to U+00FF except the division sign U+00F7.
    if (code >= 0xDF && code <= 0xFF && code != 0xF7) return true;
    return code == 0x161 || code == 0x153 || code == 0x17E;
}

char32_t capital_of(char32_t code) {
    if (code >= 'a' && code <= 'z') return code - 32;
    // U+00DF has no capital here and is returned as is; U+00FF's capital U+0178 lies outside
    // Latin-1.
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    switch (code) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return code;
    }
}

bool is_letter(char32_t code) {
    if ((code >= 'A' && code <= 'Z') || is_small_letter(code)) return true;
    if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return true;
    return code == 0xAA || code == 0xBA || code == 0x160 || code == 0x152 || code == 0x17D || code == 0x178 ||
           code == 0x192;
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string plain_apostrophes(std::string_view word) {
    // Without U+2019 the word is copied unchanged.
    if (word.find("\xE2\x80\x99") == std::string_view::npos) return std::string(word);
    std::string out;
    out.reserve(word.size());
    for (std::size_t pos = 0; pos < word.size();) {
        const TextCharacter c = character_at(word, pos);
        if (c.code == kTypographicApostrophe) out += '\'';
        else out.append(word.substr(pos, c.size));
        pos += c.size;
    }
    return out;
}

std::string fold_case(std::string_view word) { return lower_case(plain_apostrophes(word)); }

}  // namespace vortan::spelling
