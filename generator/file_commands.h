// The Generator's file commands: New, Open, Save, Save As, the adventure
// password, the maximum-score override, language resource import and
// export, Run Adventure and the quit query. Plain C++: every question,
// file dialog and message goes through FileCommandUi, which the main window
// answers with real dialogs and the tests answer from a script.
//
// Unsaved work is never lost by a command: when the author asks for the
// changes to be saved and that save fails or is cancelled, the command that
// asked stops. A failed open leaves the adventure and its file name as they
// were.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generator/editing.h"
#include "model/notice.h"
#include "model/taf_file.h"

namespace vortan {

inline constexpr char kProgramVersion[] = "3.90";
inline constexpr char kNoPassword[] = "        ";  // eight blanks

enum class Answer { kYes, kNo, kCancel };
// The buttons of a question; OK counts as Yes.
enum class Buttons { kYesNo, kYesNoCancel, kOkCancel };

// A file dialog as the command wants it. `filter` is in the form
// "Description (*.ext)|*.ext|..." ; `filter_index` is 1-based.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string default_extension;  // without the dot
    std::string initial_name;
    int filter_index = 1;
};

struct FileChoice {
    std::string path;
    int filter_index = 1;  // the filter the author picked (1-based)
};

// What the file commands ask the author. The open-time questions (password,
// version of an old file) come from OpenPrompts.
class FileCommandUi : public OpenPrompts {
public:
    virtual Answer ask(const Notice& question, Buttons buttons) = 0;
    virtual void tell(const Notice& message) = 0;
    // Nothing when the author cancels.
    virtual std::optional<FileChoice> choose_open_file(const FileDialogRequest& request) = 0;
    virtual std::optional<FileChoice> choose_save_file(const FileDialogRequest& request) = 0;
    // A line of text (the maximum-score override); nothing when cancelled.
    virtual std::optional<std::string> input_text(const std::string& prompt, const std::string& title,
                                                  const std::string& suggested) = 0;
    // A hidden entry for the adventure password; empty when cancelled.
    virtual std::string enter_password(const std::string& prompt) = 0;
    // Starts `program` with `arguments` as a separate process that the
    // Generator does not wait for; false when it could not be started.
    virtual bool start_program(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Writes TADS source for an adventure; returns the error's description.
using TadsExporter = std::function<std::optional<std::string>(const std::string& path, const Adventure& adv)>;

// The settings the file commands read and change.
struct FileSettings {
    bool backups = true;            // "Generator"/"Backups"
    std::string game_path;          // "Shared"/"Game Path", stored at once when it changes
    std::string runner_location;    // "Shared"/"Location": the Runner's folder
    std::string program_folder;     // the folder of taleforge itself
    std::string master_password;    // "Shared"/"Master Password"
};

class FileSession {
public:
    FileSession();

    // ---- Commands (each returns true when it did what was asked) ----
    // Start-up: a new, empty adventure without any question.
    void start_empty();
    bool new_adventure(FileCommandUi& ui);
    // "&Open...": the save question, the file dialog, then open_path.
    bool open(FileCommandUi& ui);
    // Reads `path` into the session; on any failure the session is unchanged.
    bool open_path(const std::string& path, FileCommandUi& ui);
    bool save(FileCommandUi& ui);
    bool save_as(FileCommandUi& ui);
    // The quit query: true when the program may end now.
    bool quit_query(FileCommandUi& ui);
    void password_command(FileCommandUi& ui);
    // Clicking the maximum-score panel.
    bool override_maximum_score(FileCommandUi& ui);
    bool import_language_resource(FileCommandUi& ui);
    bool export_language_resource(FileCommandUi& ui);
    // Saves if asked to, finds taleplay and starts it on the adventure file.
    bool run_adventure(FileCommandUi& ui);

    // ---- State ----
    Document& document() { return doc_; }
    const Document& document() const { return doc_; }
    Adventure& adventure() { return doc_.adventure; }
    const Adventure& adventure() const { return doc_.adventure; }
    const std::string& current_file() const { return current_file_; }
    const std::string& loaded_version() const { return loaded_version_; }
    const std::string& password() const { return password_; }
    bool has_password() const;
    bool modified() const { return doc_.modified; }
    void set_modified() { doc_.modified = true; }
    // After a task is added, edited, deleted, inserted or duplicated: the
    // maximum score follows, keeping the author's override.
    void tasks_changed();
    bool io_busy() const { return io_busy_; }
    // "&Save" in the menu: disabled until the first successful open or save.
    bool save_enabled() const { return save_enabled_; }
    // Export is offered only while the adventure holds language resources.
    bool export_enabled() const { return !doc_.adventure.language_resources.empty(); }

    FileSettings& settings() { return settings_; }
    const FileSettings& settings() const { return settings_; }
    void set_tads_exporter(TadsExporter exporter) { tads_exporter_ = std::move(exporter); }
    // Called when the Open dialog's choice becomes the new "Game Path".
    void on_game_path_changed(std::function<void(const std::string&)> fn) { game_path_changed_ = std::move(fn); }
    // Called with true as a read or write of a file begins and with false
    // when it ends, however it ends (the window shows the busy pointer).
    void on_busy_changed(std::function<void(bool)> fn) { busy_changed_ = std::move(fn); }

    // ---- Texts of the main window ----
    std::string window_title() const;
    std::string version_panel() const;
    std::string size_panel() const;
    std::string score_panel() const;
    std::string password_caption() const;

    // The Runner's program: taleplay in the "Location" folder, else beside
    // taleforge; never from the current directory. Empty when neither exists.
    std::string find_runner() const;

private:
    // Marks the session busy, and shows it, for the life of one read or write.
    class BusyScope {
    public:
        explicit BusyScope(FileSession& session) : session_(session) {
            session_.io_busy_ = true;
            if (session_.busy_changed_) session_.busy_changed_(true);
        }
        ~BusyScope() {
            session_.io_busy_ = false;
            if (session_.busy_changed_) session_.busy_changed_(false);
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        FileSession& session_;
    };

    bool write_to(const std::string& path, FileCommandUi& ui);
    // Asks the save question and saves on Yes. False when the command must stop.
    bool save_first(FileCommandUi& ui, const Notice& question, Buttons buttons);
    void clear();

    Document doc_;
    std::string current_file_;
    std::string loaded_version_ = kProgramVersion;
    std::string password_ = kNoPassword;
    bool save_enabled_ = false;
    bool io_busy_ = false;
    // The length of the file last read or written; nothing after New.
    std::optional<std::uintmax_t> file_size_;
    bool show_version_ = false;
    bool show_score_ = false;
    FileSettings settings_;
    TadsExporter tads_exporter_;
    std::function<void(const std::string&)> game_path_changed_;
    std::function<void(bool)> busy_changed_;
};

// What opening a file with dangling references tells the author (once),
// and what saving tells when it cleared some.
Notice broken_references_notice(const std::vector<DanglingReference>& dangling);
Notice cleared_references_notice(const std::vector<DanglingReference>& cleared);

// "Untitled.taf" and "untitled.taf" count as no file at all.
bool names_no_file(const std::string& path);
// The title with every stretch from a "<" to the next ">" removed.
std::string title_without_tags(const std::string& text);
// The backup of "story.taf" is "story.bak": the last three characters
// replaced by "bak" (a name without a three-letter extension gets ".bak").
std::string backup_name(const std::string& path);
// Eight characters: cut or padded with blanks.
std::string pad_password(const std::string& password);

}  // namespace vortan
