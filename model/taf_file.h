// The Generator's adventure files: opening for editing (stored form, plain
// or scrambled, with the password check) and saving without ever losing
// the previous good file.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "model/adventure.h"
#include "model/notice.h"
#include "model/reference_check.h"

namespace vortan {

// The questions opening may have to ask. Returning nothing means the user
// cancelled.
class OpenPrompts {
public:
    virtual ~OpenPrompts() = default;
    // "Please enter password"
    virtual std::optional<std::string> password() = 0;
    // "Please enter the version of this input file" (title "Unknown version"),
    // asked again until the answer is between 3.00 and 3.21.
    virtual std::optional<std::string> input_version(const std::string& suggested) = 0;
};

enum class EditLoadStatus {
    kLoaded,
    kNotTaf,              // "Not a *.taf file"
    kNotFound,            // "Adventure file not found."
    kNotAdventure,        // "Error - Not an Adventure file."
    kWrongPassword,       // "Incorrect password"
    kCancelled,           // the user cancelled a question; no notice
    kTooNew,              // "This version of Adventure Generator is unable to open that file ..."
    kUnsupportedVersion,  // a version before 3.00, which no reader here knows
    kCorrupt,             // "Error opening adventure file - Check the file is not corrupt." ...
};

struct EditLoad {
    EditLoadStatus status = EditLoadStatus::kCorrupt;
    std::optional<Notice> notice;
    Adventure adventure;   // stored form; valid only when loaded
    std::string password;  // 8 characters, blanks when none
    std::string version;   // the version the file had, e.g. "3.90" or "3.50"
    bool scrambled = false;
    // References that name records which do not exist. Such a file still
    // opens for editing, so that the author can mend it; the Runner refuses it.
    std::vector<DanglingReference> dangling;
    bool ok() const { return status == EditLoadStatus::kLoaded; }
};

// `master_password` (the "Shared"/"Master Password" setting) also opens a
// protected adventure; empty means no master password is accepted.
EditLoad open_for_editing(const std::string& path, OpenPrompts& prompts,
                          const std::string& master_password);
EditLoad open_for_editing_from_bytes(const std::string& name, const std::string& bytes,
                                     OpenPrompts& prompts, const std::string& master_password);

// True when `answer` opens an adventure with `signature` (as held in
// Adventure::signature): its first four characters + "Tarn" + its last four
// (after padding or cutting it to 8) give the signature, or it is the
// master password. An empty or all-blank `master_password` means none.
// Serves the Generator's open and the Runner's debugger lock.
bool password_matches(const std::string& signature, const std::string& answer,
                      const std::string& master_password);

// When `long_desc` is empty, `extra_desc` is not, and both alternative
// descriptions are empty, `extra_desc` moves to `long_desc`.
void normalise_room(Room& room);

struct SaveResult {
    bool ok = false;
    std::optional<Notice> notice;  // the error to show when not ok
    std::string save_date;         // the date written into the file
};

// Writes `adv` with today's date and the signature of `password` to a new
// file in the folder of `path`, then renames it into place. On failure the
// previous file is left byte for byte and the notice says why.
SaveResult save_adventure(const std::string& path, const Adventure& adv,
                          const std::string& password);

// "dd mmm yyyy", e.g. "07 Mar 2026".
std::string format_save_date(std::time_t when);

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path` (following a symbolic link to its target). Returns the error's
// description on failure, after removing the temporary file.
std::optional<std::string> replace_file(const std::string& path, std::string_view bytes);

}  // namespace vortan
