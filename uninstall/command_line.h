// The uninstaller's command line: it has no operands, only --help and
// --version, answered without a window (and without a display).
#pragma once

#include <ostream>

namespace vortan::uninstall {

// Looks at the arguments. Returns -1 when the window should open; otherwise
// the exit status, after writing the help, the version or the usage error.
int answer_command_line(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

}  // namespace vortan::uninstall
