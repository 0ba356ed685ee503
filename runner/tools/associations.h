// The Runner's file types on a freedesktop system: whether adventures open
// with this program, the question put to the player when they do not, and
// the files written to register them for the user (read by the uninstaller
// under the same names, uninstall/install_names.h).
#pragma once

#include <string>

namespace vortan::runner {

inline constexpr char kRunnerDesktopId[] = "vortan-taleplay.desktop";
inline constexpr char kGeneratorDesktopId[] = "vortan-taleforge.desktop";
inline constexpr char kAdventureMimeType[] = "application/x-vortan-adventure";
inline constexpr char kSavedGameMimeType[] = "application/x-vortan-saved-game";
inline constexpr char kAdventurePackage[] = "vortan-adventure.xml";
inline constexpr char kSavedGamePackage[] = "vortan-saved-game.xml";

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

// The desktop entry that plays adventures with the program at `program_path`.
std::string runner_desktop_entry(const std::string& program_path);
// A MIME package for one file type with one extension ("taf").
std::string mime_package(const std::string& mime_type, const std::string& comment, const std::string& extension);

}  // namespace vortan::runner
