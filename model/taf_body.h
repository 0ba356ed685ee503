// The body of an adventure file, version 3.90, in the stored form that the
// Generator edits. The Runner reads the same body and then converts it to
// play form (model/taf_reader.h).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/adventure.h"
#include "model/line_io.h"

namespace vortan {

inline constexpr char kVersionLinePrefix[] = "Version ";

// Reads the body that follows the line "Version 3.90", up to and including
// the signature line, into `adv` (stored form). Throws FormatError on a
// missing line, a malformed number or a number that does not fit its field.
void read_body_stored(LineReader& in, Adventure& adv);

// Throws FormatError unless the signature line was the last line.
void expect_end_of_body(const LineReader& in);

// Checks every coded number of a stored-form adventure (size classes,
// enumerations, task states, per-room list lengths). Throws FormatError
// naming the first fault. References are not looked at
// (model/reference_check.h lists those that name no record).
void check_stored_codes(const Adventure& adv);

// The codes, then every reference against its table (rooms, exits, tasks,
// objects, characters, walk steps, sub-list positions). Throws FormatError
// naming the first fault.
void check_stored_references(const Adventure& adv);

// Writes the whole body, from "Version 3.90" to the signature line, with
// `adv.save_date` and `adv.signature` as they stand. Throws FormatError when
// a text cannot be stored as it is (a line "**" inside the introduction or
// win text, a line break inside a one-line text).
void write_body(LineWriter& out, const Adventure& adv);
void write_body(LineWriter& out, const Adventure& adv, std::string_view save_date,
                std::string_view signature);

// Older bodies (before 3.90), read by the Generator only: `in` stands on the
// first line after the version line (or on the first line of a file that
// has none). Throws UnsupportedVersion for a version it cannot read.
struct UnsupportedVersion : std::runtime_error {
    using std::runtime_error::runtime_error;
};
void read_body_legacy(LineReader& in, Adventure& adv, const std::string& version);

}  // namespace vortan
