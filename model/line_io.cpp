/*
 * Converts between the file's Windows-1252 bytes and UTF-8 strings, and reads and writes the
 * file's line items. LineReader walks a byte view one line at a time and counts lines for its
 * error messages. It turns lines into texts, numbers, texts ended by a "**" line and coded room
 * lists, and throws FormatError on anything it cannot read. LineWriter appends CR LF terminated
 * lines to its buffer, picks the shortest list form that reads back the same, and refuses texts
 * that would read back differently. leading_decimal reads a number at the start of a text.
 */
#include "model/line_io.h"

#include <charconv>
#include <locale>
#include <sstream>

namespace vortan {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, so every byte survives
// a round trip.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Handles code points up to 0xFFFF, which is enough for byte values and the table above: 0xE9
// becomes C3 A9.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Bytes 0x00-0x7F and 0xA0-0xFF equal their code points. The 32 others are looked up in the table,
// and a code point with no byte becomes '?'.
char cp1252_byte_for(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

bool is_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string quoted(std::string_view line) {
    std::string shown = cp1252_to_utf8(line.substr(0, 40));
    if (line.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    // ASCII bytes are the same in both encodings, so pure ASCII is copied unchanged.
    if (is_ascii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0)
            append_utf8(out, kHighControls[c - 0x80]);
        else
            append_utf8(out, c);
    }
    return out;
}

// A malformed sequence yields one '?' and skips only its lead byte, so the bytes after it are
// tried again as lead bytes. Four-byte sequences decode to code points that have no byte, so they
// also become '?'.
std::string utf8_to_cp1252(std::string_view utf8) {
    if (is_ascii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out += '?';  // a stray continuation byte or an invalid lead byte
            ++i;
            continue;
        }
        bool valid = i + static_cast<size_t>(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += cp1252_byte_for(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// ---- LineReader -----------------------------------------------------------

LineReader::LineReader(std::string_view cp1252_bytes) : data_(cp1252_bytes) {}

bool LineReader::at_end() const { return pos_ >= data_.size(); }

// The last line needs no line feed, and a single trailing CR is removed, so CR LF and LF endings
// read the same. line_ counts the lines taken, so messages name the line just read.
std::string_view LineReader::raw_line() {
    if (at_end())
        throw FormatError("unexpected end of file after line " + std::to_string(line_));
    size_t nl = data_.find('\n', pos_);
    size_t end = nl == std::string_view::npos ? data_.size() : nl;
    std::string_view line = data_.substr(pos_, end - pos_);
    pos_ = nl == std::string_view::npos ? data_.size() : nl + 1;
    ++line_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string LineReader::text() { return cp1252_to_utf8(raw_line()); }

// Blanks and one leading '+' are stripped because from_chars accepts neither, while a '-' is left
// for it to read: " +42 " gives 42. Trailing characters, as in "12a", and values beyond 64 bits
// throw.
std::int64_t LineReader::number() {
    std::string_view line = raw_line();
    std::string_view digits = line;
    while (!digits.empty() && is_blank(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && is_blank(digits.back())) digits.remove_suffix(1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
        throw FormatError("line " + std::to_string(line_) + ": expected a number, found " +
                          quoted(line));
    return value;
}

std::int64_t LineReader::number(std::int64_t lo, std::int64_t hi) {
    std::int64_t value = number();
    if (value < lo || value > hi)
        throw FormatError("line " + std::to_string(line_) + ": " + std::to_string(value) +
                          " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return value;
}

// Lines up to a "**" line are joined with CR LF, and the "**" is consumed. A "**" straight away
// gives an empty text, and reaching the end of the data first throws.
std::string LineReader::multi() {
    std::string joined;
    bool first = true;
    for (;;) {
        std::string_view line = raw_line();
        if (line == "**") return joined;
        if (!first) joined += "\r\n";
        joined += cp1252_to_utf8(line);
        first = false;
    }
}

// A code line picks the form: 0 none set, 1 one room whose index follows, 2 one value per room, 3
// all set. room_count entries are returned.
std::vector<u8> LineReader::room_list(int room_count) {
    std::vector<u8> entries(static_cast<size_t>(room_count), 0);
    switch (number(0, 3)) {
    case 0: break;
    case 1: entries[static_cast<size_t>(number(0, room_count - 1))] = 1; break;
    case 2:
        for (auto& e : entries) e = byte();
        break;
    case 3: std::fill(entries.begin(), entries.end(), u8{1}); break;
    }
    return entries;
}

// Works as room_list but with room_count + 1 entries, so form 1 may name index 0 as well as a
// room.
std::vector<u8> LineReader::presence_list(int room_count) {
    std::vector<u8> entries(static_cast<size_t>(room_count) + 1, 0);
    switch (number(0, 3)) {
    case 0: break;
    case 1: entries[static_cast<size_t>(number(0, room_count))] = 1; break;
    case 2:
        for (auto& e : entries) e = byte();
        break;
    case 3: std::fill(entries.begin(), entries.end(), u8{1}); break;
    }
    return entries;
}

// ---- LineWriter -----------------------------------------------------------

namespace {

void check_single_line(std::string_view utf8) {
    if (utf8.find_first_of("\r\n") != std::string_view::npos) {
        std::string start(utf8.substr(0, 40));
        for (char& c : start)
            if (c == '\r' || c == '\n') c = ' ';
        throw FormatError("the one-line text \"" + start + "\" holds a line break");
    }
}

}  // namespace

void LineWriter::text(std::string_view utf8) {
    check_single_line(utf8);
    raw(utf8_to_cp1252(utf8));
}

void LineWriter::number(std::int64_t value) { raw(std::to_string(value)); }

void LineWriter::raw(std::string_view cp1252_line) {
    out_ += cp1252_line;
    out_ += "\r\n";
}

void LineWriter::multi(std::string_view utf8) {
    // Lines are separated by CR LF; a lone CR or LF, or a line "**", could
    // not be read back as written, so such a text is refused.
    size_t start = 0;
    for (;;) {
        size_t brk = utf8.find("\r\n", start);
        std::string_view line = utf8.substr(start, brk == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : brk - start);
        if (line == "**")
            throw FormatError("a text holds a line \"**\", which ends a text in the file");
        // A CR or LF left inside a piece is a lone one and throws. An empty text writes one empty
        // line before "**", which reads back as empty.
        check_single_line(line);
        raw(utf8_to_cp1252(line));
        if (brk == std::string_view::npos) break;
        start = brk + 2;
    }
    raw("**");
}

// Any value other than 0 and 1 forces form 2. {0,0,1,0} is written as 1 then 2, {1,1,1} as 3, and
// no entries as 0.
void LineWriter::room_list(const std::vector<u8>& entries) {
    size_t set = 0, clear = 0;
    for (u8 e : entries) {
        if (e == 1) ++set;
        else if (e == 0) ++clear;
    }
    const size_t n = entries.size();
    if (set + clear == n) {  // only 0 and 1: the short forms apply
        if (set == 0) return number(0);
        if (set == 1) {
            number(1);
            for (size_t i = 0; i < n; ++i)
                if (entries[i] == 1) number(static_cast<std::int64_t>(i));
            return;
        }
        if (set == n) return number(3);
    }
    number(2);
    for (u8 e : entries) number(e);
}

void LineWriter::presence_list(const std::vector<u8>& entries) {
    // entries[0] is the player's person, entries[r] room r.
    const size_t rooms = entries.empty() ? 0 : entries.size() - 1;
    size_t set = 0, clear = 0;
    for (size_t r = 1; r < entries.size(); ++r) {
        if (entries[r] == 1) ++set;
        else if (entries[r] == 0) ++clear;
    }
    const u8 person = entries.empty() ? 0 : entries[0];
    // The short forms need every room entry and the person entry to be 0 or 1. Forms 0 and 1 leave
    // the person entry 0 on reading, so they require it to be 0.
    if (set + clear == rooms && person <= 1) {
        if (set == 0 && person == 0) return number(0);
        if (set == 1 && person == 0) {
            number(1);
            for (size_t r = 1; r <= rooms; ++r)
                if (entries[r] == 1) number(static_cast<std::int64_t>(r));
            return;
        }
        // "3" sets the person entry too, so it fits only when that is set.
        if (set == rooms && person == 1) return number(3);
    }
    number(2);
    if (entries.empty()) return number(0);
    for (u8 e : entries) number(e);
}

// The classic locale keeps '.' as the decimal point whatever the global locale is, and noskipws
// makes leading blanks fail. "3.5 kg" gives 3.5 with a length of 3.
std::optional<double> leading_decimal(std::string_view text, std::size_t* length) {
    // Not every C++ library has from_chars for doubles; a stream in the
    // classic locale reads the same numbers.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> std::noskipws >> value;
    if (stream.fail()) return std::nullopt;
    if (length) {
        // tellg returns -1 once the read has reached the end of the text, which means all of it
        // was taken.
        const std::streamoff taken = stream.tellg();
        *length = taken < 0 ? text.size() : static_cast<std::size_t>(taken);
    }
    return value;
}

}  // namespace vortan
