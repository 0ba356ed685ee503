// The Generator's file-type registration in the freedesktop form: one MIME
// package per kind of file (adventure, language resource, module) and the
// Generator's desktop entry, which opens all three. At start-up the check
// finds what is missing or points elsewhere and, when the author agrees,
// writes the user's own copies (under $XDG_DATA_HOME). Plain C++: the
// question is asked through a callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/notice.h"

namespace vortan {

struct AssociationEnvironment {
    std::string data_home;               // $XDG_DATA_HOME, where the user's registrations go
    std::vector<std::string> data_dirs;  // $XDG_DATA_DIRS, read only
    std::string program_path;            // taleforge itself
};

enum class AssociationIcon { kProgram, kAdventure, kLanguageResource, kModule };

struct AssociationReply {
    bool yes = false;
    bool dont_ask_again = false;  // "Don't ask me this again."
};

using AssociationQuestion = std::function<AssociationReply(const std::string& text, AssociationIcon icon)>;

struct AssociationOutcome {
    bool dont_ask_again = false;
    bool mime_written = false;     // the MIME cache wants refreshing
    bool desktop_written = false;  // the desktop entry cache too
    std::vector<Notice> warnings;  // "Error writing to system registry."
};

// The MIME package text for the kind with this extension ("taf", "vlr", "vmf").
std::string mime_package_text(const std::string& extension);
// The Generator's desktop entry, starting `program_path` on the file.
std::string generator_desktop_entry(const std::string& program_path);

// Runs the check for "taf", "vlr" and "vmf" in that order. The author is
// asked at most once: the first answer holds for every later fault found in
// the same check.
AssociationOutcome check_associations(const AssociationEnvironment& env, const AssociationQuestion& ask);

}  // namespace vortan
