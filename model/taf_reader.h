// Reading adventure files (.taf), in the Runner's play form and in the
// Generator's stored form. Files are unscrambled in memory; nothing is
// written beside the user's file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// ---- Runner -------------------------------------------------------------

enum class PlayLoadStatus {
    kLoaded,
    kNotTaf,          // "Not a *.taf file"
    kNotFound,        // "Adventure <name> not found"
    kNotAdventure,    // "Error - Not an Adventure file."
    kWrongVersion,    // greater version / convert it; pane gets " Incorrect version."
    kNoRooms,         // "... doesn't have any rooms!  Aborting load."; pane gets " Aborted."
    kCorrupt,         // "Error loading adventure."
};

// The caller writes "Loading..." to the output pane before loading unless
// the status is kNotTaf or kNotFound (refused before that point), then
// `pane_text` ("done.\n" on success; "\n" is a line break).
struct PlayLoad {
    PlayLoadStatus status = PlayLoadStatus::kCorrupt;
    std::optional<Notice> notice;  // the message box to show, if any
    std::string pane_text;         // what follows "Loading..." in the output pane
    bool ok() const { return status == PlayLoadStatus::kLoaded; }
};

// Larger files are refused as corrupt rather than read into memory.
inline constexpr std::uintmax_t kMaxAdventureFileBytes = 256u * 1024u * 1024u;

// True when the last four characters, in any case, are ".taf".
bool has_taf_extension(const std::string& name);

// Reads `path` into `adv` in play form with every load-time conversion.
// `random` yields uniform numbers in [0,1) for the events' first counters.
// On failure `adv` is left as it was.
PlayLoad load_for_play(const std::string& path, Adventure& adv,
                       const std::function<double()>& random);

// Conversion left to the caller, since it depends on the player's settings:
// unless the player always uses their own font, the output font becomes the
// adventure's (`use_font` 1: the name before the first comma, the size after).
struct AdventureFont {
    std::string name;
    int size = 0;
};
std::optional<AdventureFont> adventure_font(const Adventure& adv);

// The same from bytes already in memory (still scrambled); `name` is used
// only for the extension test and messages.
PlayLoad load_for_play_from_bytes(const std::string& name, const std::string& bytes,
                                  Adventure& adv, const std::function<double()>& random);

}  // namespace vortan
