// The names by which the Generator and the Runner are installed and
// registered for the user. The uninstaller knows the other programs only
// through these names; the programs' own registration code must write
// exactly these files, or the uninstaller will not find them.
#pragma once

#include <array>

namespace vortan::uninstall {

// The settings store: QSettings(kSettingsOrganisation, kSettingsApplication)
// on Linux is the file $XDG_CONFIG_HOME/VORTAN/VORTAN.conf, shared by all
// three programs.
inline constexpr char kSettingsOrganisation[] = "VORTAN";
inline constexpr char kSettingsApplication[] = "VORTAN";
inline constexpr char kGeneratorGroup[] = "Generator";
inline constexpr char kRunnerGroup[] = "Runner";
inline constexpr char kSharedGroup[] = "Shared";
inline constexpr char kLocationKey[] = "Shared/Location";  // the Runner's folder

// Files in the programs' folder ("Location").
inline constexpr std::array<const char*, 4> kGeneratorFiles = {
    "taleforge", "taleforge.cnt", "taleforge.hlp", "sample.vlr"};
inline constexpr std::array<const char*, 3> kRunnerFiles = {
    "taleplay", "taleplay.cnt", "taleplay.hlp"};
inline constexpr std::array<const char*, 3> kSharedFiles = {
    "vortan.txt", "release.txt", "uninstall"};
// A folder that holds none of these is not (or no longer) the programs'
// folder, whatever "Location" says.
inline constexpr std::array<const char*, 3> kProgramFiles = {"taleforge", "taleplay", "uninstall"};

// Freedesktop file types. One MIME package per file kind, in
// $XDG_DATA_HOME/mime/packages, so that each program's kinds can be
// removed without the other's.
struct FileKind {
    const char* extension;   // without the dot
    const char* mime_type;
    const char* package;     // file name in mime/packages
};
inline constexpr FileKind kAdventureKind{
    "taf", "application/x-vortan-adventure", "vortan-adventure.xml"};
inline constexpr FileKind kSavedGameKind{
    "tas", "application/x-vortan-saved-game", "vortan-saved-game.xml"};
inline constexpr FileKind kLanguageResourceKind{
    "vlr", "text/x-vortan-language-resource", "vortan-language-resource.xml"};
inline constexpr FileKind kModuleKind{
    "vmf", "application/x-vortan-module", "vortan-module.xml"};

// Desktop entries in $XDG_DATA_HOME/applications: the Generator's opens
// (edits) adventures, language resources and modules; the Runner's plays
// adventures. Their ids also appear in mimeapps.list as default handlers.
inline constexpr char kGeneratorDesktopId[] = "vortan-taleforge.desktop";
inline constexpr char kRunnerDesktopId[] = "vortan-taleplay.desktop";

// Cache refreshers, run (when installed) after registrations change.
inline constexpr char kUpdateMimeDatabase[] = "update-mime-database";
inline constexpr char kUpdateDesktopDatabase[] = "update-desktop-database";

}  // namespace vortan::uninstall
