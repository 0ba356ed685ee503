// Line items of the system's text files: T (a text line), N (a number line),
// M (multi-line text ended by a line "**") and the per-room flag lists.
// The bytes are Windows-1252 with CR LF line ends; texts come out as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"

namespace vortan {

// Any malformed or missing line item.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LineReader {
public:
    explicit LineReader(std::string_view cp1252_bytes);

    std::string text();                     // T
    std::int64_t number();                  // N, any 64-bit value
    std::int64_t number(std::int64_t lo, std::int64_t hi);  // N within [lo, hi]
    i16 int16() { return static_cast<i16>(number(INT16_MIN, INT16_MAX)); }
    i32 int32() { return static_cast<i32>(number(INT32_MIN, INT32_MAX)); }
    u8 byte() { return static_cast<u8>(number(0, 255)); }
    std::string multi();                    // M
    std::vector<u8> room_list(int room_count);      // entries 0..n-1
    std::vector<u8> presence_list(int room_count);  // entries 0..n

    bool at_end() const;
    size_t remaining_bytes() const { return data_.size() - pos_; }
    int line_number() const { return line_; }

private:
    std::string_view raw_line();
    std::string_view data_;
    size_t pos_ = 0;
    int line_ = 0;
};

class LineWriter {
public:
    void text(std::string_view utf8);
    void number(std::int64_t value);
    void raw(std::string_view cp1252_line);  // a line written as it stands
    void multi(std::string_view utf8);
    void room_list(const std::vector<u8>& entries);
    void presence_list(const std::vector<u8>& entries);
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

// Conversions at the file edge.
std::string cp1252_to_utf8(std::string_view bytes);
std::string utf8_to_cp1252(std::string_view utf8);  // characters outside the code page become '?'

// The decimal number at the start of `text` ("3.9", "-2", "1e3"), read with a
// point as the decimal sign whatever the locale; nothing when it does not
// start with one. `length` receives the number of characters it took.
std::optional<double> leading_decimal(std::string_view text, std::size_t* length = nullptr);

}  // namespace vortan
