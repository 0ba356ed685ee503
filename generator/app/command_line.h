// taleforge's command line. Without an option it opens the Generator's
// window (on the adventure file the command line names, if any); the batch
// commands run without a window and without a display. The options are one
// table: a new batch command is one row and the function that runs it.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vortan::generator {

// Runs a batch command on its operands; returns the exit status.
using BatchRunner = int (*)(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

struct CommandOption {
    std::string_view name;      // "--export-text"
    std::string_view operands;  // "FILE.taf OUT.txt", one word per operand
    std::string_view help;
    BatchRunner run;            // nullptr for --help and --version
};

// Every option taleforge knows, in the order the usage lists them.
const std::vector<CommandOption>& command_options();

enum class CommandKind { kWindow, kHelp, kVersion, kBatch, kUsageError };

struct ParsedCommandLine {
    CommandKind kind = CommandKind::kWindow;
    const CommandOption* option = nullptr;  // the batch command
    std::vector<std::string> operands;      // its operands
    // The window: the adventure to open, the arguments joined by blanks as
    // one path (empty for a new adventure).
    std::string adventure;
    std::string error;  // what is wrong, for kUsageError
};

// `arguments` without the program's own name. "--" ends the options.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

std::string usage_text();
std::string version_text();

// True when a window can be shown: a display to talk to, or a platform
// chosen for the toolkit (QT_QPA_PLATFORM, such as "offscreen").
bool display_available();

// --help, --version, a batch command or a usage error (status 2); the
// window is the caller's.
int run_without_window(const ParsedCommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace vortan::generator
