// New, Open, Save, Save As and the quit query, with the texts of the main
// window that follow them.
#include "generator/file_commands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/line_io.h"
#include "model/taf_legacy.h"

namespace vortan {

namespace fs = std::filesystem;

namespace {

// In both strings the filter indices are 1-based, and in the second, index 2 is the TADS entry
// that save_as checks.
constexpr char kAdventureFilter[] = "VORTAN Text Adventure (*.taf)|*.taf|All files (*.*)|*.*";
constexpr char kAdventureAndTadsFilter[] =
    "VORTAN Text Adventure (*.taf)|*.taf|TADS source file (*.t)|*.t|All files (*.*)|*.*";

Notice question(std::string text, std::string title = "") {
    return Notice{Icon::kQuestion, std::move(title), std::move(text)};
}

// Only the text's letters are lowered, so `tail` must already be lower case. "STORY.TAF" ends with
// "taf", and so does any name whose last three letters are "taf".
bool ends_with_ci(const std::string& text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char a = text[text.size() - tail.size() + i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != tail[i]) return false;
    }
    return true;
}

bool has_extension(const std::string& path) {
    return fs::path(path).has_extension();
}

// A missing or unreadable file gives nothing instead of an exception, and the size panel then
// shows its fallback.
std::optional<std::uintmax_t> size_of(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

// "3.5" and "3.50" both show as "3.50".
std::string shown_version(const std::string& version) {
    const int h = version_hundredths(version);
    if (h < 0) return version;
    // The minor part is padded to two digits: 305 gives "3.05" and 350 gives "3.50". Text that
    // version_hundredths rejects with a negative result is shown as it stands.
    std::string minor = std::to_string(h % 100);
    if (minor.size() < 2) minor.insert(0, "0");
    return std::to_string(h / 100) + "." + minor;
}

}  // namespace

Notice broken_references_notice(const std::vector<DanglingReference>& dangling) {
    return Notice{Icon::kWarning, "Open Adventure",
                  "This adventure refers to records that do not exist, so the Runner will not play it:\n\n" +
                      describe_dangling_references(dangling) +
                      "\n\nMend them in the editors.  When the adventure is saved, every reference that still "
                      "names nothing is cleared."};
}

Notice cleared_references_notice(const std::vector<DanglingReference>& cleared) {
    return Notice{Icon::kInformation, "Save Adventure",
                  "These references named records that do not exist and have been cleared:\n\n" +
                      describe_dangling_references(cleared)};
}

// Only these two exact strings count, so "dir/Untitled.taf" is a real file name.
bool names_no_file(const std::string& path) {
    return path.empty() || path == "Untitled.taf" || path == "untitled.taf";
}

// A "<" with no later ">" ends the scan, and the rest is kept. "<b>Cave</b>" gives "Cave".
std::string title_without_tags(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('<', pos);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string::npos) break;
        out.append(text, pos, open - pos);
        pos = close + 1;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string backup_name(const std::string& path) {
    const fs::path p(path);
    const std::string ext = p.extension().string();
    // extension() includes the dot, so a size of 4 means a three-character extension. "story.html"
    // gives "story.html.bak", and "story.bak" gives back the path itself, which write_to checks
    // for.
    if (ext.size() == 4) return path.substr(0, path.size() - 3) + "bak";
    return path + ".bak";
}

std::string pad_password(const std::string& password) {
    // The cut to eight and the blank padding happen on the utf8_to_cp1252 form, so the eight are
    // counted there, not in UTF-8 bytes.
    std::string code_page = utf8_to_cp1252(password).substr(0, 8);
    code_page.resize(8, ' ');
    return cp1252_to_utf8(code_page);
}

FileSession::FileSession() { start_empty(); }

void FileSession::start_empty() {
    clear();
    doc_.modified = false;
}

// The new adventure keeps the synonyms and language resources of the old one. Everything else, the
// score offset included, is reset, but doc_.modified is left as it is; start_empty clears it.
void FileSession::clear() {
    Adventure fresh;
    fresh.synonyms = std::move(doc_.adventure.synonyms);
    fresh.language_resources = std::move(doc_.adventure.language_resources);
    doc_.adventure = std::move(fresh);
    doc_.max_score_offset = 0;
    current_file_.clear();
    loaded_version_ = kProgramVersion;
    password_ = kNoPassword;
    save_enabled_ = false;
    file_size_.reset();
    show_version_ = false;
    show_score_ = false;
}

// The password is compared in its padded form, so any password that pads to eight blanks counts as
// none.
bool FileSession::has_password() const { return pad_password(password_) != kNoPassword; }

bool FileSession::save_first(FileCommandUi& ui, const Notice& q, Buttons buttons) {
    switch (ui.ask(q, buttons)) {
    // Yes returns the save's own result, so a failed or cancelled save stops the calling command.
    case Answer::kYes: return save(ui);
    case Answer::kNo: return true;
    case Answer::kCancel: return false;
    }
    return false;
}

bool FileSession::new_adventure(FileCommandUi& ui) {
    if (doc_.modified) {
        if (!save_first(ui, question("Would you like to save the current adventure?"), Buttons::kYesNoCancel))
            return false;
    } else if (ui.ask(question("Start a new adventure?"), Buttons::kOkCancel) != Answer::kYes) {
        return false;
    }
    clear();
    return true;
}

bool FileSession::open(FileCommandUi& ui) {
    if (doc_.modified &&
        !save_first(ui, question("Would you like to save your changes first?", "Open Adventure"), Buttons::kYesNo))
        return false;
    FileDialogRequest request{"Open File", kAdventureFilter, "taf",
                              ends_with_ci(settings_.game_path, "taf") ? settings_.game_path : "", 1};
    auto choice = ui.choose_open_file(request);
    if (!choice || choice->path.empty()) return false;
    settings_.game_path = choice->path;
    // The setting and the callback change before the file is read, so they stay changed even when
    // open_path then fails.
    if (game_path_changed_) game_path_changed_(settings_.game_path);
    return open_path(choice->path, ui);
}

bool FileSession::open_path(const std::string& path, FileCommandUi& ui) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        ui.tell(Notice{Icon::kWarning, "", "File not found"});
        return false;
    }
    // The busy flag refuses a read while another read or write is under way.
    if (io_busy_) return false;
    EditLoad load;
    {
        BusyScope busy(*this);
        load = open_for_editing(path, ui, settings_.master_password);
    }
    if (!load.ok()) {
        if (load.notice) ui.tell(*load.notice);
        return false;
    }
    const int version = version_hundredths(load.version);
    // The flag passed is whether the file's version, in hundredths, is at least kCurrentVersion.
    doc_ = opened_document(std::move(load.adventure), version >= kCurrentVersion);
    // A file whose references name missing records is opened for repair:
    // the list is shown once, and the adventure counts as changed, since
    // saving clears whatever the author leaves broken.
    doc_.modified = !load.dangling.empty();
    if (!load.dangling.empty()) ui.tell(broken_references_notice(load.dangling));
    current_file_ = path;
    loaded_version_ = shown_version(load.version);
    // The password is stored padded, the form that has_password and kNoPassword use.
    password_ = pad_password(load.password);
    save_enabled_ = true;
    file_size_ = size_of(path);
    show_version_ = true;
    show_score_ = true;
    return true;
}

bool FileSession::save(FileCommandUi& ui) {
    if (io_busy_) return false;
    // Declining the version question tells the not-saved notice and stops before any file is
    // touched.
    if (auto q = update_question(loaded_version_)) {
        if (ui.ask(*q, Buttons::kYesNo) != Answer::kYes) {
            ui.tell(not_saved_notice());
            return false;
        }
    }
    // An untitled adventure goes through the Save As dialog instead.
    if (names_no_file(current_file_)) return save_as(ui);
    return write_to(current_file_, ui);
}

bool FileSession::save_as(FileCommandUi& ui) {
    if (io_busy_) return false;
    // The TADS entry is offered only while an exporter is set.
    const bool tads = static_cast<bool>(tads_exporter_);
    FileDialogRequest request{"Save File", tads ? kAdventureAndTadsFilter : kAdventureFilter, "taf",
                              names_no_file(current_file_) ? "" : current_file_, 1};
    auto choice = ui.choose_save_file(request);
    if (!choice || choice->path.empty()) return false;
    std::string path = choice->path;
    const bool tads_filter = tads && choice->filter_index == 2;
    // With the TADS filter, "story" becomes "story.t". With the other filter, "story" becomes
    // "story.taf", while "story.txt" keeps its own extension.
    if (tads_filter && !ends_with_ci(path, ".t")) path += ".t";
    if (!tads_filter && !has_extension(path)) path += ".taf";

    std::error_code ec;
    // Saving over the current file asks nothing.
    if (path != current_file_ && fs::exists(path, ec)) {
        const Notice q = question(path + " already exists.  Are you sure you want to overwrite this adventure?");
        if (ui.ask(q, Buttons::kYesNo) != Answer::kYes) return false;
    }
    // The test is on the final path, so a ".t" name typed under the adventure filter also comes
    // here.
    if (ends_with_ci(path, ".t")) {
        // TADS source is an export: the adventure keeps its own file name.
        if (!tads) {
            ui.tell(Notice{Icon::kWarning, "", "Error saving adventure - TADS source export is not available."});
            return false;
        }
        BusyScope busy(*this);
        if (auto error = tads_exporter_(path, doc_.adventure)) {
            ui.tell(Notice{Icon::kWarning, "", "Error saving adventure - " + *error});
            return false;
        }
        // An export leaves current_file_ and the modified flag as they were.
        return true;
    }
    if (!write_to(path, ui)) return false;
    // The file name changes only after a successful write.
    current_file_ = path;
    return true;
}

bool FileSession::write_to(const std::string& path, FileCommandUi& ui) {
    if (io_busy_) return false;
    BusyScope busy(*this);
    std::error_code ec;
    const std::string file_name = fs::path(path).filename().string();
    // There is no backup when backups are off, when the name is exactly ".taf", or when no regular
    // file exists yet.
    if (settings_.backups && !path.empty() && file_name != ".taf" && fs::is_regular_file(path, ec)) {
        const std::string backup = backup_name(path);
        if (backup != path) {
            // The backup is a copy: the file itself stays in place until the
            // new one is complete, so a failed save loses nothing.
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::optional<std::string> error;
            // Any read failure other than reaching the end of the file counts as an error, and
            // replace_file's description of a failed write is taken the same way.
            if (!in.good() && !in.eof()) error = "cannot read " + path;
            if (!error) error = replace_file(backup, bytes);
            if (error) {
                ui.tell(Notice{Icon::kWarning, "", "Error saving adventure - the backup copy " + backup +
                                                       " could not be written: " + *error});
                return false;
            }
        }
    }
    // Only consistent references are written: what still names a missing
    // record is cleared here, and the author is told what was cleared.
    const std::vector<DanglingReference> cleared = clear_dangling_references(doc_.adventure);
    if (!cleared.empty()) ui.tell(cleared_references_notice(cleared));
    SaveResult result = save_adventure(path, doc_.adventure, password_);
    if (!result.ok) {
        if (result.notice) ui.tell(*result.notice);
        return false;
    }
    // After a successful write, the document carries the new save date and the program's version,
    // and an empty title becomes "Untitled".
    doc_.adventure.save_date = result.save_date;
    doc_.adventure.version = kProgramVersion;
    if (doc_.adventure.title.empty()) doc_.adventure.title = "Untitled";
    file_size_ = size_of(path);
    loaded_version_ = kProgramVersion;
    show_version_ = true;
    show_score_ = true;
    save_enabled_ = true;
    doc_.modified = false;
    return true;
}

bool FileSession::quit_query(FileCommandUi& ui) {
    // While a read or write is running, quitting is refused.
    if (io_busy_) return false;
    if (!doc_.modified) return true;
    switch (ui.ask(question("Would you like to save your changes?", "Quit Generator"), Buttons::kYesNoCancel)) {
    case Answer::kYes: return save(ui);
    case Answer::kNo: return true;
    case Answer::kCancel: return false;
    }
    return false;
}

std::string FileSession::window_title() const {
    std::string title = title_without_tags(doc_.adventure.title);
    if (title.empty()) title = "Untitled";
    // A title of "<b>Cave</b>" gives "VORTAN Generator - Cave".
    return "VORTAN Generator - " + title;
}

std::string FileSession::version_panel() const {
    return show_version_ ? "File version " + loaded_version_ : "";
}

std::string FileSession::size_panel() const {
    if (!file_size_) return "File size: O Kb";
    // Integer division plus one: 0 bytes gives 1 Kb, and both 1024 and 1500 give 2 Kb.
    return "File size: " + std::to_string(*file_size_ / 1024 + 1) + " Kb";
}

std::string FileSession::score_panel() const {
    return show_score_ ? "Maximum score: " + std::to_string(doc_.adventure.max_score) : "";
}

std::string FileSession::password_caption() const {
    return has_password() ? "Change &Password..." : "Add &Password...";
}

void FileSession::tasks_changed() {
    recompute_max_score(doc_);
    show_score_ = true;
}

}  // namespace vortan
