// The password, the maximum-score override, language resource import and
// export, and starting the Runner on the adventure.
#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

#include "generator/file_commands.h"
#include "model/vlr_file.h"

namespace vortan {

namespace fs = std::filesystem;

namespace {

// Looked for in the configured runner folder and then in the program's own folder.
constexpr char kRunnerProgram[] = "taleplay";

Notice information(std::string text) { return Notice{Icon::kInformation, "", std::move(text)}; }
Notice warning(std::string text, std::string title = "") {
    return Notice{Icon::kWarning, std::move(title), std::move(text)};
}

// Any execute bit makes the file count as executable; an error from either query gives false.
bool is_executable_file(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    const auto perms = fs::status(path, ec).permissions();
    if (ec) return false;
    return (perms & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
}

// Accepts surrounding blanks and tabs and one leading '+', and rejects any other stray character
// or a value outside i32. For example, " +42 " gives 42, while "4 2" and "3000000000" give
// nullopt.
std::optional<i32> parse_whole_number(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    std::string_view digits(text.data() + first, last - first + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // The value is parsed into a long long so that an out-of-range number can be caught here
    // instead of wrapping.
    if (value < std::numeric_limits<i32>::min() || value > std::numeric_limits<i32>::max()) return std::nullopt;
    return static_cast<i32>(value);
}

}  // namespace

void FileSession::password_command(FileCommandUi& ui) {
    if (has_password()) {
        const std::string current = ui.enter_password("Please enter current password");
        // The typed text is padded before the comparison, so it is compared in the same form as
        // the stored password_.
        if (pad_password(current) != password_) {
            ui.tell(warning("Incorrect password!", "Incorrect password"));
            return;
        }
        const std::string entered = pad_password(ui.enter_password("Please enter new password"));
        const std::string confirmed = pad_password(ui.enter_password("Please confirm password"));
        if (entered != confirmed) {
            ui.tell(warning("Password NOT confirmed."));
            return;
        }
        password_ = entered;
        doc_.modified = true;
        // When the new password pads to kNoPassword, has_password() is false afterwards, and the
        // message says the password was cleared.
        ui.tell(information(has_password() ? "Adventure Password changed." : "Password cleared."));
        return;
    }
    const std::string entered = pad_password(ui.enter_password("Please enter a password"));
    const std::string confirmed = pad_password(ui.enter_password("Please confirm password"));
    if (entered != confirmed) {
        // When adding a password, a mismatch resets it to kNoPassword.
        password_ = kNoPassword;
        ui.tell(warning("Password NOT confirmed."));
        return;
    }
    // Confirming kNoPassword twice changes nothing and does not mark the adventure modified.
    if (entered == kNoPassword) return;
    password_ = entered;
    doc_.modified = true;
    ui.tell(information("Adventure Password added."));
}

bool FileSession::override_maximum_score(FileCommandUi& ui) {
    const i32 automatic = automatic_max_score(doc_.adventure);
    // The automatic maximum score is offered as the default text.
    auto answer = ui.input_text("Override the maximum score:", "Maximum Score", std::to_string(automatic));
    if (!answer) return false;
    auto value = parse_whole_number(*answer);
    // Cancelling or typing something unparsable leaves the score unchanged and returns false.
    if (!value) return false;
    override_max_score(doc_, *value);
    show_score_ = true;
    return true;
}

bool FileSession::import_language_resource(FileCommandUi& ui) {
    auto choice = ui.choose_open_file({kVlrImportTitle, kVlrFilter, kVlrExtension, "", 1});
    if (!choice || choice->path.empty()) return false;
    // The busy check comes after the dialog; while another read or write is running, the import
    // returns false.
    if (io_busy_) return false;
    VlrOutcome outcome;
    {
        // The busy scope ends before any notice is shown, so the busy state covers only the read.
        BusyScope busy(*this);
        outcome = read_vlr(choice->path, doc_.adventure);
    }
    if (!outcome.ok) {
        if (outcome.notice) ui.tell(*outcome.notice);
        return false;
    }
    // The adventure is marked modified only when the import succeeds.
    doc_.modified = true;
    return true;
}

bool FileSession::export_language_resource(FileCommandUi& ui) {
    auto choice = ui.choose_save_file({kVlrExportTitle, kVlrFilter, kVlrExtension, "", 1});
    if (!choice || choice->path.empty()) return false;
    std::string path = choice->path;
    // ".vlr" is added only with the first filter and no extension: "words" becomes "words.vlr",
    // while "words.txt" is kept as it is.
    if (choice->filter_index == 1 && !fs::path(path).has_extension()) path += ".vlr";
    if (io_busy_) return false;
    VlrOutcome outcome;
    {
        BusyScope busy(*this);
        outcome = save_vlr(path, doc_.adventure);
    }
    if (!outcome.ok) {
        if (outcome.notice) ui.tell(*outcome.notice);
        return false;
    }
    // Exporting leaves the adventure's modified flag as it was.
    return true;
}

// Returns "" when neither folder holds an executable runner.
std::string FileSession::find_runner() const {
    // Only absolute folders: a relative one would be the current directory.
    for (const std::string& folder : {settings_.runner_location, settings_.program_folder}) {
        if (folder.empty() || !fs::path(folder).is_absolute()) continue;
        const fs::path candidate = fs::path(folder) / kRunnerProgram;
        if (is_executable_file(candidate)) return candidate.string();
    }
    return {};
}

bool FileSession::run_adventure(FileCommandUi& ui) {
    // A modified adventure, or an unmodified one of another version, is offered for saving first;
    // when save_first returns false, for example on Cancel, the run stops.
    if (doc_.modified) {
        if (!save_first(ui, Notice{Icon::kQuestion, "Run Adventure", "Would you like to save your changes?"},
                        Buttons::kYesNoCancel))
            return false;
    } else if (loaded_version_ != kProgramVersion) {
        const Notice q{Icon::kQuestion, "Run Adventure",
                       std::string("This adventure is not Version ") + kProgramVersion +
                           ".  Would you like to save it?"};
        if (!save_first(ui, q, Buttons::kYesNoCancel)) return false;
    }
    std::string runner = find_runner();
    if (runner.empty()) {
        auto choice = ui.choose_open_file({"Find VORTAN Runner", "All files (*)|*", "", kRunnerProgram, 1});
        // A chosen file that is not executable leaves runner empty, which ends in the warning
        // below.
        if (choice && is_executable_file(choice->path)) runner = choice->path;
    }
    std::vector<std::string> arguments;
    // The adventure's path is passed only when it names a file; otherwise the Runner starts with
    // no arguments.
    if (!names_no_file(current_file_)) arguments.push_back(current_file_);
    // A missing runner and a failed start give the same warning.
    if (runner.empty() || !ui.start_program(runner, arguments)) {
        ui.tell(warning("Cannot find VORTAN Runner."));
        return false;
    }
    return true;
}

}  // namespace vortan
