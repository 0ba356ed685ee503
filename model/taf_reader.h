// Reading adventure files (.taf), in the Runner's play form and in the
// Generator's stored form. Files are unscrambled in memory; nothing is
// written beside the user's file.
#pragma once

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

struct PlayLoad {
    PlayLoadStatus status = PlayLoadStatus::kCorrupt;
    std::optional<Notice> notice;  // the message box to show, if any
    std::string pane_text;         // what follows "Loading..." in the output pane
    bool ok() const { return status == PlayLoadStatus::kLoaded; }
};

// Reads `path` into `adv` in play form with every load-time conversion.
// `random` yields uniform numbers in [0,1) for the events' first counters.
// On failure `adv` is left as it was.
PlayLoad load_for_play(const std::string& path, Adventure& adv,
                       const std::function<double()>& random);

// The same from bytes already in memory (still scrambled); `name` is used
// only for the extension test and messages.
PlayLoad load_for_play_from_bytes(const std::string& name, const std::string& bytes,
                                  Adventure& adv, const std::function<double()>& random);

}  // namespace vortan
