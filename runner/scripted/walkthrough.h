// Walkthrough checks for authors: a walkthrough file lists commands and what
// their replies must (or must not) show; replaying it against an adventure
// tells at once which reply changed.
//
// The file, one item a line:
//   > COMMAND      a command, typed as a player would
//   TEXT           the reply of the command above must contain TEXT
//   !TEXT          ... must not contain TEXT
//   /REGEX         ... must contain a match of REGEX (ECMAScript; ^ and $
//                  also match at line breaks)
//   =TEXT          ... must contain TEXT, which may begin with any character
//   * NAME         a fresh game starts (from the adventure's file)
//   < ANSWER       the answer to the next question the Runner asks (the
//                  player's name, a choice, a yes/no box)
//   # ...          a comment; blank lines are skipped too
// Checks before a game's first command apply to the start of play (title,
// introduction, first room). Leading and trailing blanks of a line are
// ignored. The file may be UTF-8 or Windows-1252, with LF or CR LF.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vortan::runner {

struct WalkthroughResult {
    int passed = 0;
    int failed = 0;
    std::string error;  // the walkthrough could not run at all (missing file, unplayable adventure)
    bool ok() const { return error.empty() && failed == 0; }
};

// Replays `walkthrough_text` (the file's bytes) against the adventure file at
// `adventure_path`, one engine per game. Every failing check is written to
// `report` with the reply it got; the caller writes the summary.
// `walkthrough_name` prefixes the line numbers in the report.
WalkthroughResult check_walkthrough(const std::string& walkthrough_name,
                                    const std::string& walkthrough_text,
                                    const std::string& adventure_path,
                                    std::optional<std::uint64_t> seed, std::ostream& report);

// The whole of `taleplay --check`: reads the walkthrough file, checks it,
// writes the failures and the line "N passed, M failed" to `out` (errors to
// `err`). Returns the exit status: 0 all passed, 1 a check failed, 2 the
// walkthrough could not be run.
int run_walkthrough_check(const std::string& walkthrough_path, const std::string& adventure_path,
                          std::optional<std::uint64_t> seed, std::ostream& out, std::ostream& err);

}  // namespace vortan::runner
