/*
 * Parses the taleforge command line into a window, help, version, batch or usage-error command,
 * and runs the ones that need no window. The table from command_options drives parsing, the usage
 * text and dispatch. An option's operand string both documents and counts the arguments it takes,
 * and its run function is what run_without_window calls for a batch command. --help and --version
 * have no run function, so they appear only under Options.
 */
#include "generator/app/command_line.h"

#include <cstdlib>
#include <ostream>

#include "generator/app/batch_exports.h"
#include "generator/app/batch_lint.h"
#include "generator/app/spelling_command.h"
#include "generator/file_commands.h"

namespace vortan::generator {

namespace {

constexpr char kReleaseNumber[] = "19";

// Counts words split by spaces: "FILE.taf OUT.txt" gives 2 and "" gives 0.
std::size_t operand_count(std::string_view operands) {
    std::size_t count = 0;
    bool in_word = false;
    for (char c : operands) {
        if (c == ' ') in_word = false;
        else if (!in_word) {
            in_word = true;
            ++count;
        }
    }
    return count;
}

ParsedCommandLine usage_error(std::string error) {
    ParsedCommandLine parsed;
    parsed.kind = CommandKind::kUsageError;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

const std::vector<CommandOption>& command_options() {
    static const std::vector<CommandOption> options = {
        {"--export-text", "FILE.taf OUT.txt", "write the adventure's texts to OUT.txt", run_export_text},
        {"--export-tads", "FILE.taf OUT.t", "write the adventure as TADS source to OUT.t", run_export_tads},
        {"--lint", "FILE.taf", "check the adventure and list its errors and warnings", run_lint},
        {"--export-web", "FILE.taf OUTDIR", "write OUTDIR, which plays the adventure in a web browser", run_export_web},
        {"--check-spelling", "FILE.taf", "list the words of the adventure's texts that the dictionary does not know",
         run_check_spelling},
        {"--help", "", "show this help and exit", nullptr},
        {"--version", "", "show the version and exit", nullptr},
    };
    return options;
}

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    std::vector<std::string> files;
    bool options_done = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and anything not starting with '-' count as files, as does every argument
        // after "--".
        if (options_done || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_done = true;
            continue;
        }
        const CommandOption* option = nullptr;
        for (const CommandOption& known : command_options())
            if (known.name == argument) option = &known;
        if (!option) return usage_error("unknown option " + argument);
        if (parsed.kind != CommandKind::kWindow)
            return usage_error(argument + " cannot be given together with " +
                               std::string(parsed.option ? parsed.option->name : "another option"));
        if (option->name == "--help") {
            parsed.kind = CommandKind::kHelp;
        } else if (option->name == "--version") {
            parsed.kind = CommandKind::kVersion;
        } else {
            parsed.kind = CommandKind::kBatch;
        }
        parsed.option = option;
        const std::size_t needed = operand_count(option->operands);
        // The operands are simply the next arguments, even when they begin with '-': "--lint
        // --help" checks a file named "--help".
        for (std::size_t k = 0; k < needed; ++k) {
            if (i + 1 >= arguments.size())
                return usage_error(std::string(option->name) + " needs " + std::string(option->operands));
            parsed.operands.push_back(arguments[++i]);
        }
    }
    // Help and version ignore any stray files.
    if (parsed.kind == CommandKind::kHelp || parsed.kind == CommandKind::kVersion) return parsed;
    if (parsed.kind == CommandKind::kBatch) {
        // Leftover files with a batch command are an error: "--lint a.taf b.taf" names "b.taf".
        if (!files.empty()) return usage_error("unexpected argument " + files.front());
        return parsed;
    }
    // The window takes the whole rest of the command line as one path.
    for (const std::string& file : files) {
        if (!parsed.adventure.empty()) parsed.adventure += ' ';
        // The arguments "my" and "game.taf" give the path "my game.taf".
        parsed.adventure += file;
    }
    return parsed;
}

std::string usage_text() {
    std::string text =
        "Usage: taleforge [FILE.taf]\n";
    // Only options that have a run function get a usage line, so --help and --version are left out
    // here.
    for (const CommandOption& option : command_options())
        if (option.run) text += "       taleforge " + std::string(option.name) + " " + std::string(option.operands) + "\n";
    text +=
        "Builds text adventures: opens the Generator's window on FILE.taf, or on a\n"
        "new adventure without one. The other commands run without a window, and\n"
        "without a display; they exit with status 0 on success and 1 on failure,\n"
        "except --lint: 1 when the adventure has an error (warnings alone give 0),\n"
        "and --check-spelling: 0 when every word is known, 1 when some are not,\n"
        "2 when the adventure or the dictionary cannot be read.\n"
        "\n"
        "Options:\n";
    // The width is the longest "name operands" text, "--export-text FILE.taf OUT.txt" at 30
    // characters, so every help text starts in the same column.
    std::size_t width = 0;
    for (const CommandOption& option : command_options()) {
        const std::size_t shown = option.name.size() + (option.operands.empty() ? 0 : option.operands.size() + 1);
        if (shown > width) width = shown;
    }
    for (const CommandOption& option : command_options()) {
        std::string shown(option.name);
        if (!option.operands.empty()) shown += " " + std::string(option.operands);
        shown.resize(width, ' ');
        text += "  " + shown + "  " + std::string(option.help) + "\n";
    }
    return text;
}

std::string version_text() {
    return std::string("taleforge (VORTAN Generator) ") + kProgramVersion + " release " + kReleaseNumber + "\n";
}

bool display_available() {
    // Any one of these variables, set and not empty, counts as a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

int run_without_window(const ParsedCommandLine& command, std::ostream& out, std::ostream& err) {
    switch (command.kind) {
    case CommandKind::kHelp: out << usage_text(); return 0;
    case CommandKind::kVersion: out << version_text(); return 0;
    case CommandKind::kBatch: return command.option->run(command.operands, out, err);
    // A usage error is followed by the whole usage text and gives status 2, apart from the 0 and 1
    // of the commands.
    case CommandKind::kUsageError: err << "taleforge: " << command.error << "\n" << usage_text(); return 2;
    case CommandKind::kWindow: break;
    }
    // The window kind is not run here and gives 2, as does any value outside the enum.
    return 2;
}

}  // namespace vortan::generator
