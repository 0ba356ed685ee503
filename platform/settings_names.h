// The settings store the three programs share: QSettings with this
// organisation and application name (on Linux the file
// $XDG_CONFIG_HOME/VORTAN/VORTAN.conf), one section per program and one
// for what they share.
#pragma once

namespace vortan::platform {

inline constexpr char kSettingsOrganisation[] = "VORTAN";
inline constexpr char kSettingsApplication[] = "VORTAN";

inline constexpr char kGeneratorSection[] = "Generator";
inline constexpr char kRunnerSection[] = "Runner";
inline constexpr char kSharedSection[] = "Shared";

// Keys of the "Shared" section that more than one program reads.
inline constexpr char kLocationKey[] = "Location";              // the Runner's folder
inline constexpr char kGamePathKey[] = "Game Path";             // the adventure last chosen
inline constexpr char kMasterPasswordKey[] = "Master Password"; // opens any adventure's debugger
inline constexpr char kTutorialKey[] = "Tutorial";              // the tutorial's location

// Where the tutorial is when the player or author has named no other place;
// both programs offer the same one.
inline constexpr char kDefaultTutorial[] = "https://vortan.example.org/tutorial/";

}  // namespace vortan::platform
