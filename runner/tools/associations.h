// The Runner's file types on a freedesktop system: whether adventures open
// with this program, and the question put to the player when they do not.
// The files that register them are the shared ones (platform/desktop_files.h).
#pragma once

#include <string>

#include "platform/file_types.h"

namespace vortan::runner {

// The file types the Runner registers for the user: adventures, which it
// opens, and its saved games.
inline constexpr platform::FileType kRunnerFileTypes[] = {platform::kAdventureType, platform::kSavedGameType};

enum class AssociationState {
    kRegistered,    // adventures open with the Runner (or the Generator)
    kNotSetUp,      // nothing opens them
    kOtherProgram,  // another program opens them
};

// From the desktop entry that opens adventures now (the answer of
// "xdg-mime query default application/x-vortan-adventure", may be empty).
AssociationState adventure_association(const std::string& default_handler);
// The question for the player; empty when nothing is to be asked.
std::string association_question(AssociationState state);

}  // namespace vortan::runner
