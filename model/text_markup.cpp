/*
 * Sorts a tag cut from a text into a MarkupTag by lower-casing it and comparing it first with a
 * fixed table of argument-free tags, then with the two prefixes that take arguments. tag_end finds
 * where a tag stops, so a caller cuts the tag out and then classifies it.
 */
#include "model/text_markup.h"

#include <string>

namespace vortan {

namespace {

// Only A–Z change, so the bytes of UTF-8 letters pass through untouched.
std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

}  // namespace

MarkupTag classify_tag(std::string_view tag) {
    struct Exact {
        std::string_view tag;
        MarkupTag kind;
    };
    static constexpr Exact kExact[] = {
        {"<i>", MarkupTag::kItalicOn},          {"</i>", MarkupTag::kItalicOff},
        {"<b>", MarkupTag::kBoldOn},            {"</b>", MarkupTag::kBoldOff},
        {"<u>", MarkupTag::kUnderlineOn},       {"</u>", MarkupTag::kUnderlineOff},
        {"<br>", MarkupTag::kLineBreak},        {"<c>", MarkupTag::kCommandColourOn},
        {"</c>", MarkupTag::kCommandColourOff}, {"<cls>", MarkupTag::kClearScreen},
        {"<center>", MarkupTag::kCentre},       {"<centre>", MarkupTag::kCentre},
        {"</center>", MarkupTag::kAlignLeft},   {"</centre>", MarkupTag::kAlignLeft},
        {"</right>", MarkupTag::kAlignLeft},    {"<right>", MarkupTag::kRight},
        {"</font>", MarkupTag::kFontEnd},       {"<waitkey>", MarkupTag::kWaitKey},
    };
    // Exact tags are tried before the prefixes: "<WAIT 3>" lowers to "<wait 3>", matches no table
    // entry and becomes kWait, while a bare "<wait>" matches neither and is kUnknown.
    const std::string lower = lower_ascii(tag);
    for (const Exact& known : kExact)
        if (lower == known.tag) return known.kind;
    if (lower.starts_with("<wait ")) return MarkupTag::kWait;
    if (lower.starts_with("<font ")) return MarkupTag::kFont;
    return MarkupTag::kUnknown;
}

std::size_t tag_end(std::string_view text, std::size_t open) {
    // In "ab<br>cd" with open 2, the ">" is at 5, so the result is 6. In "ab<br" there is no ">",
    // so the result is 5, the text's size.
    const std::size_t close = text.find('>', open);
    return close == std::string_view::npos ? text.size() : close + 1;
}

}  // namespace vortan
