// Language resource files (.vlr): plain Windows-1252 text, one entry a line
// as find + "|" + replace; empty lines and lines beginning with "#" are
// skipped. The Generator imports and exports them; the adventure file
// carries the entries to the Runner.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

inline constexpr char kVlrExtension[] = "vlr";
inline constexpr char kVlrFilter[] =
    "VORTAN Language Resource (*.vlr)|*.vlr|All files (*.*)|*.*";
inline constexpr char kVlrImportTitle[] = "Import Language Resource file";
inline constexpr char kVlrExportTitle[] = "Export Language Resource file";

// Larger files are refused unread: no list of rewordings comes near it.
inline constexpr std::size_t kMaxVlrBytes = std::size_t{64} << 20;

struct VlrParse {
    std::vector<LanguageResource> entries;  // empty after an error
    int error_line = 0;                     // 1-based line without "|", 0 = none
    bool ok() const { return error_line == 0; }
};

// Reads the entries from the bytes of a file. Lines end with CR LF, LF or
// CR. A line of blanks counts as empty.
VlrParse parse_vlr(std::string_view cp1252_bytes);

// The file bytes for `entries`: one line each, in order, nothing else.
std::string format_vlr(const std::vector<LanguageResource>& entries);

// The first entry that a file cannot give back as it is (a find beginning
// with "#" or holding "|", a line break, a character outside the code page),
// or -1 when every entry can be written.
int first_unwritable_entry(const std::vector<LanguageResource>& entries);

struct VlrOutcome {
    bool ok = false;
    std::optional<Notice> notice;  // the warning to show after a failure
};

// Import: on success the adventure's entries are replaced by the file's (the
// caller marks the adventure modified and enables export when there are
// entries). On any failure ("File not found", "Parse error on line N.", an
// unreadable file) the adventure is left exactly as it was.
VlrOutcome read_vlr(const std::string& filename, Adventure& adv);

// Export of the adventure's entries. The file is written beside the target
// under a temporary name and renamed into place, so a failure ("Error saving
// Language Resource file!") leaves any existing file untouched.
VlrOutcome save_vlr(const std::string& filename, const Adventure& adv);

}  // namespace vortan
