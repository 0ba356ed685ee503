// The names by which the Generator and the Runner are installed and
// registered for the user. The uninstaller knows the other programs only
// through these names; the settings store's identity, the file types and the
// desktop entries' ids are the ones the programs register with
// (platform/settings_names.h, platform/file_types.h).
#pragma once

#include <array>

#include "platform/file_types.h"
#include "platform/settings_names.h"

namespace vortan::uninstall {

// The settings store: QSettings(kSettingsOrganisation, kSettingsApplication)
// on Linux is the file $XDG_CONFIG_HOME/VORTAN/VORTAN.conf, shared by all
// three programs.
using platform::kSettingsApplication;
using platform::kSettingsOrganisation;
inline constexpr const auto& kGeneratorGroup = platform::kGeneratorSection;
inline constexpr const auto& kRunnerGroup = platform::kRunnerSection;
inline constexpr const auto& kSharedGroup = platform::kSharedSection;
inline constexpr char kLocationKey[] = "Shared/Location";  // the Runner's folder

// Files in the programs' folder ("Location").
inline constexpr std::array<const char*, 4> kGeneratorFiles = {
    "taleforge", "taleforge.cnt", "taleforge.hlp", "sample.vlr"};
// taleplay-window is the program taleplay starts to show its window.
inline constexpr std::array<const char*, 4> kRunnerFiles = {
    "taleplay", "taleplay-window", "taleplay.cnt", "taleplay.hlp"};
inline constexpr std::array<const char*, 3> kSharedFiles = {
    "vortan.txt", "release.txt", "uninstall"};
// A folder that holds none of these is not (or no longer) the programs'
// folder, whatever "Location" says.
inline constexpr std::array<const char*, 3> kProgramFiles = {"taleforge", "taleplay", "uninstall"};

// Freedesktop file types. One MIME package per file kind, in
// $XDG_DATA_HOME/mime/packages, so that each program's kinds can be
// removed without the other's.
using FileKind = platform::FileType;
inline constexpr const FileKind& kAdventureKind = platform::kAdventureType;
inline constexpr const FileKind& kSavedGameKind = platform::kSavedGameType;
inline constexpr const FileKind& kLanguageResourceKind = platform::kLanguageResourceType;
inline constexpr const FileKind& kModuleKind = platform::kModuleType;

// Desktop entries in $XDG_DATA_HOME/applications: the Generator's opens
// (edits) adventures, language resources and modules; the Runner's plays
// adventures. Their ids also appear in mimeapps.list as default handlers.
using platform::kGeneratorDesktopId;
using platform::kRunnerDesktopId;

// Cache refreshers, run (when installed) after registrations change.
inline constexpr char kUpdateMimeDatabase[] = "update-mime-database";
inline constexpr char kUpdateDesktopDatabase[] = "update-desktop-database";

}  // namespace vortan::uninstall
