// The texts of the freedesktop files that register the system's file types
// and programs: a MIME package per file type and a desktop entry per
// program. The programs write them for the user when asked, and the
// installed copies in platform/desktop/ are these same texts.
#pragma once

#include <string>
#include <vector>

#include "platform/file_types.h"

namespace vortan::platform {

// The MIME package that registers `type`.
std::string mime_package(const FileType& type);

// What a program's desktop entry says about it.
struct DesktopProgram {
    const char* name;
    const char* generic_name;
    const char* comment;
    const char* icon;                    // the icon theme's name of its icon
    const char* categories;              // "Game;AdventureGame;"
    std::vector<const FileType*> opens;  // the file types it opens, in this order
    const char* keywords;                // what a desktop's search finds it by
};
const DesktopProgram& runner_program();
const DesktopProgram& generator_program();

// The program's desktop entry, starting `program_path` on the file opened.
// It names the program's icon: an entry the user's data folder holds hides
// the installed one, icon and all.
std::string desktop_entry(const DesktopProgram& program, const std::string& program_path);

// `program_path` as the Exec key reads it: plain when it holds only plain
// characters, otherwise quoted, with the quoting's own characters escaped
// and every backslash then doubled as the desktop file's string syntax asks.
std::string exec_argument(const std::string& program_path);

}  // namespace vortan::platform
