// Reading adventure files written in the earlier format versions 3.00 to
// 3.80 into the current records, in the Generator's stored form.
//
// The reader starts after the version line (files before 3.22 have none and
// start at the introduction) and reads to the end of the file, the signature
// line of scrambled files included. Every old field is converted to its
// current meaning, so the result is an adventure of the current version that
// the writer saves as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/adventure.h"
#include "model/line_io.h"
#include "model/notice.h"
#include "model/taf_body.h"  // read_body_legacy with the version as text

namespace vortan {

// Versions are handled as hundredths: "3.50" is 350.
inline constexpr int kOldestReadableVersion = 300;
inline constexpr int kCurrentVersion = 390;

// "3.5", "3.50" and " 3.50 " give 350, "3.05" gives 305; -1 for anything
// that is not a version number of the form d.d or d.dd.
int version_hundredths(std::string_view text);

// True for the versions read by read_body_legacy (3.00 up to, not including, 3.90).
bool is_legacy_version(int hundredths);

// Reads the body of a file of the given older version. On success `adv`
// holds the converted adventure (its `version` is the current one); on any
// malformed, out-of-range or dangling item a FormatError is thrown and `adv`
// is left as it was. A version outside 3.00 to 3.89 gives UnsupportedVersion.
// The overload with the version as text ("3.50") is declared in taf_body.h.
void read_body_legacy(LineReader& in, Adventure& adv, int version_hundredths);

// Before saving an adventure that was read from an older version, the
// Generator asks "Okay to update this Adventure to version 3.90?"
// (Yes/No); nothing is asked when the loaded version is the current one.
std::optional<Notice> update_question(const std::string& loaded_version);

// What the Generator says when the author answers No: "File NOT saved."
Notice not_saved_notice();

}  // namespace vortan
