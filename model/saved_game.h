// Saved games (.tas): the dynamic part of a game in progress, written as
// line items and scrambled like adventure files.
//
// Restoring reads and checks the whole file before it touches the game, so a
// damaged, truncated or foreign file leaves the game exactly as it was.
// Saving writes a new file beside the old one and renames it into place, so a
// failed save never costs the previous one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// Larger files are refused as damaged rather than read into memory.
inline constexpr std::uintmax_t kMaxSavedGameBytes = 64u * 1024u * 1024u;

// The line that opens the block of object weights written after the turn
// count. Containers and surfaces weigh what they hold, so their weights are
// part of the game's state; readers that stop after the turn count never see
// the block, and files without it restore the rest.
inline constexpr char kWeightsMarker[] = "Object weights";

// True when the last four characters, in any case, are ".tas".
bool has_tas_extension(const std::string& name);

struct SaveGameResult {
    bool ok = false;
    std::optional<Notice> notice;  // the error to show when not ok
};

// The plain (unscrambled) file of the game in `adv`. Throws FormatError when
// the game's state could not be read back (a reference outside its table,
// a number outside its field), naming the first fault.
std::string saved_game_text(const Adventure& adv, i32 seconds_played);

// Writes the saved game to `path`. An existing file of that name is kept as
// `path` + ".bak" first. On failure the file at `path` is left byte for byte
// and the notice says why.
SaveGameResult save_game(const std::string& path, const Adventure& adv, i32 seconds_played);

// The results of restoring, numbered as the engine reports them.
enum class RestoreStatus : int {
    kFailed = 0,            // not a saved game, missing, unreadable or damaged
    kRestored = 1,
    kOtherAdventure = 2,    // "This adventure file is not for this adventure"
    kAdventureChanged = 3,  // "This adventure has changed since you saved this game file.  Aborting load!"
};

enum class RestoreFailure {
    kNone,
    kNotTas,    // refused by its name: "Error opening Adventure - Not a *.tas file"
    kNotFound,  // "Cannot find Adventure Save file!"
    kDamaged,   // unreadable, truncated, a number or reference out of range
};

// The caller writes "Loading game... " to the output pane unless the failure
// is kNotTas or kNotFound (refused before that point), then `pane_text`
// ("\n" is a line break).
struct RestoreResult {
    RestoreStatus status = RestoreStatus::kFailed;
    RestoreFailure failure = RestoreFailure::kNone;
    std::optional<Notice> notice;  // the message box to show, if any
    std::string pane_text;
    std::string reply;             // the turn's reply, when the result sets one
    i32 seconds_played = 0;        // valid when restored
    bool weights_restored = false; // the file carried the object weights block

    int code() const { return static_cast<int>(status); }
    bool ok() const { return status == RestoreStatus::kRestored; }
};

// Restores the game saved at `path` into `adv`, which must hold the same
// adventure in play form. Only a fully checked file changes `adv`.
RestoreResult restore_game(const std::string& path, Adventure& adv);

// The same from the file's bytes (still scrambled); `name` is used for the
// extension test and the messages.
RestoreResult restore_game_from_bytes(const std::string& name, std::string_view bytes,
                                      Adventure& adv);

}  // namespace vortan
