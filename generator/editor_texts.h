// How the record editors clean the texts the author types.
#pragma once

#include <string>

namespace vortan {

// The editors' texts are single paragraphs: a line break as typing makes it
// (CR LF) is removed; a lone CR or LF, which only pasted text brings, and
// the toolkit's paragraph and line separators become a blank.
std::string one_paragraph(const std::string& text);

// The text with its first character in upper case (a room's short
// description). Letters of the 8-bit code page are covered; other
// characters are left as they are.
std::string with_capital_first(const std::string& text);

// The text in lower case (a conversation topic's subjects), the letters of
// the 8-bit code page included.
std::string in_lower_case(const std::string& text);

}  // namespace vortan
