// The system's file types as a freedesktop desktop knows them: one MIME
// package per kind of file (in mime/packages), and the two programs'
// desktop entries (in applications). The programs write these files, the
// installation copies them (platform/desktop/) and the uninstaller removes
// them, all under these names.
#pragma once

#include <array>

namespace vortan::platform {

struct FileType {
    const char* extension;    // without the dot
    const char* mime_type;
    const char* package;      // the MIME package's file name in mime/packages
    const char* comment;      // the type's name for people
    const char* parent_type;  // the MIME type it is a kind of, or nullptr
};

inline constexpr FileType kAdventureType{"taf", "application/x-vortan-adventure", "vortan-adventure.xml",
                                         "VORTAN Text Adventure", nullptr};
inline constexpr FileType kSavedGameType{"tas", "application/x-vortan-saved-game", "vortan-saved-game.xml",
                                         "VORTAN Saved Game", nullptr};
inline constexpr FileType kLanguageResourceType{"vlr", "text/x-vortan-language-resource",
                                                "vortan-language-resource.xml", "VORTAN Language Resource",
                                                "text/plain"};
inline constexpr FileType kModuleType{"vmf", "application/x-vortan-module", "vortan-module.xml", "VORTAN Module",
                                      nullptr};
inline constexpr std::array<FileType, 4> kFileTypes = {kAdventureType, kSavedGameType, kLanguageResourceType,
                                                       kModuleType};

// The desktop entries' ids, also named as default handlers in mimeapps.list.
inline constexpr char kRunnerDesktopId[] = "vortan-taleplay.desktop";
inline constexpr char kGeneratorDesktopId[] = "vortan-taleforge.desktop";

// The icon theme's names of the programs' icons, as the desktop entries'
// Icon keys name them. A file type's icon is named after its MIME type, a
// dash for the slash.
inline constexpr char kRunnerIconName[] = "vortan-taleplay";
inline constexpr char kGeneratorIconName[] = "vortan-taleforge";

}  // namespace vortan::platform
