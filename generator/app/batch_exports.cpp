/*
 * Runs the command-line exports. The text and TADS exports read the adventure through
 * open_for_editing, with prompts that answer from standard input in place of dialogs, then hand
 * the opened adventure to an exporter function. The web export instead gives the file's path to
 * release_for_web. Each returns 0 on success, or 1 after writing a "taleforge:" line to err.
 */
#include "generator/app/batch_exports.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <optional>

#include "generator/editing.h"
#include "generator/tads_export.h"
#include "generator/text_export.h"
#include "model/taf_file.h"
#include "model/taf_legacy.h"
#include "runner/web/web_release.h"

namespace vortan::generator {

namespace {

// The questions of opening, answered without a window: a protected
// adventure's password is read as one line from standard input (typed
// unseen at a terminal); a file too old to say its version is refused.
class TerminalPrompts : public OpenPrompts {
public:
    explicit TerminalPrompts(std::ostream& err) : err_(err) {}

    std::optional<std::string> password() override {
        // Echo is turned off only at a terminal and only when tcgetattr succeeds; piped input is
        // read as it comes, with no prompt.
        const bool terminal = isatty(STDIN_FILENO) != 0;
        termios saved{};
        if (terminal) {
            err_ << "Please enter password: " << std::flush;
            if (tcgetattr(STDIN_FILENO, &saved) == 0) {
                termios quiet = saved;
                quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
                tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
            }
        }
        std::string line;
        // The line is read before the terminal settings are restored, so the password is typed
        // unseen; the newline keeps the next message off the prompt line.
        const bool read = static_cast<bool>(std::getline(std::cin, line));
        if (terminal) {
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            err_ << "\n";
        }
        if (!read) {
            // Ending input without a line is remembered, so read_adventure_for_batch names the
            // missing password instead of the loader's own notice.
            password_missing = true;
            return std::nullopt;
        }
        // A trailing CR is dropped so that a password piped from a CR LF file still matches.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    std::optional<std::string> input_version(const std::string&) override {
        // No version can be asked for without a window; the flag lets the caller say why the file
        // was refused.
        version_missing = true;
        return std::nullopt;
    }

    bool password_missing = false;
    bool version_missing = false;

private:
    std::ostream& err_;
};

}  // namespace

std::optional<Adventure> read_adventure_for_batch(const std::string& path, std::ostream& err) {
    TerminalPrompts prompts(err);
    EditLoad load = open_for_editing(path, prompts, "");
    // The password and version flags are checked before the loader's notice, so each case gets its
    // own message.
    if (!load.ok()) {
        if (prompts.password_missing)
            err << "taleforge: " << path << " is protected by a password; give it on standard input\n";
        else if (prompts.version_missing)
            err << "taleforge: " << path
                << " does not say which version it is; open it in the Generator and save it first\n";
        else
            err << "taleforge: " << path << ": " << (load.notice ? load.notice->text : "could not be read") << "\n";
        return std::nullopt;
    }
    // A file from before version 3.9 stores no maximum score: it gets the automatic one.
    const bool stores_max_score = version_hundredths(load.version) >= kCurrentVersion;
    return opened_document(std::move(load.adventure), stores_max_score).adventure;
}

namespace {

using Exporter = std::optional<std::string> (*)(const std::string& path, const Adventure& adv);

int run_export(const std::vector<std::string>& operands, std::ostream& err, Exporter exporter) {
    // at() throws if fewer than two operands are given; parse_command_line collects as many
    // operands as the option's operand string names.
    const std::string& adventure_path = operands.at(0);
    const std::string& output_path = operands.at(1);
    const std::optional<Adventure> adv = read_adventure_for_batch(adventure_path, err);
    if (!adv) return 1;
    // The exporter returns error text on failure and nothing on success.
    if (auto error = exporter(output_path, *adv)) {
        err << "taleforge: could not write " << output_path << ": " << *error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int run_export_text(const std::vector<std::string>& operands, std::ostream&, std::ostream& err) {
    return run_export(operands, err, write_text_data_file);
}

int run_export_tads(const std::vector<std::string>& operands, std::ostream&, std::ostream& err) {
    return run_export(operands, err, write_tads_source);
}

int run_export_web(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
    const std::string& adventure_path = operands.at(0);
    const std::string& output_folder = operands.at(1);
    // An empty path means no web Runner was found.
    const std::string runner = runner::find_web_runner();
    if (runner.empty()) {
        err << "taleforge: the web Runner is not installed (it is built where Emscripten is installed)\n";
        return 1;
    }
    // The web release reads the adventure itself; it does not go through read_adventure_for_batch.
    const runner::WebRelease release = runner::release_for_web(adventure_path, runner, output_folder);
    if (!release.ok) {
        err << "taleforge: " << release.error << "\n";
        return 1;
    }
    // Missing media files are only warnings: the release still returns 0.
    for (const std::string& name : release.missing_media)
        err << "taleforge: warning: no file found for " << name << "\n";
    out << "Released " << adventure_path << " for the web in " << output_folder << "\n";
    return 0;
}

}  // namespace vortan::generator
