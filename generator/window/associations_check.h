// The start-up file-type check with its question box ("Don't ask me this
// again." included), run unless the program folder holds "safe.txt" or the
// "Check" setting is off.
#pragma once

#include <string>

#include "generator/associations.h"

class QWidget;

namespace vortan::generator {

// The user's and the system's data folders, as the freedesktop rules give them.
AssociationEnvironment association_environment(const std::string& program_folder);

// The question box: "&Yes" (default), "&No" and "Don't ask me this again.".
AssociationReply ask_association_question(QWidget& main_window, const std::string& text, AssociationIcon icon);

// Returns true when the check ran.
bool check_file_associations(QWidget& main_window, const std::string& program_folder,
                             const AssociationQuestion& ask = nullptr);

}  // namespace vortan::generator
