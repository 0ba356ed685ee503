/*
 * Carries out the start-up association check. For each kind in kKinds order, it looks for the
 * kind's MIME package in the user's data folder and then the system's, writing a user copy when
 * none exists. It then reads the Generator's desktop entry and judges whether its Exec line runs
 * this program and its MimeType lists the kind. Asker puts the question through the callback at
 * most once per check and reuses that answer. write turns each failure into a warning and sets the
 * outcome's flags that say which caches need refreshing.
 */
#include "generator/associations.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "model/taf_file.h"
#include "platform/desktop_files.h"

namespace vortan {

namespace fs = std::filesystem;

namespace {

// The file types the Generator opens, in the order the check asks about them.
struct Kind {
    const platform::FileType& type;
    const char* question;
    AssociationIcon icon;
};

const Kind kKinds[] = {
    {platform::kAdventureType, "TAF files are not correctly associated.  Would you like to associate them now?",
     AssociationIcon::kAdventure},
    {platform::kLanguageResourceType,
     "VLR files are not correctly associated.  Would you like to associate them now?",
     AssociationIcon::kLanguageResource},
    {platform::kModuleType, "VMF files are not correctly associated.  Would you like to associate them now?",
     AssociationIcon::kModule},
};
// Asked with the program icon, instead of a kind's own question, when a package is missing or
// there is no desktop entry at all.
constexpr char kNotSetUp[] = "VORTAN Generator has not been fully set up.  Would you like to do this now?";

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // nullopt keeps an unreadable file apart from an empty one, which is still judged as an entry.
    if (!in.is_open()) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first copy of `relative` in the user's data folder or the system's.
std::optional<fs::path> find_data_file(const AssociationEnvironment& env, const std::string& relative) {
    // data_home comes first and then data_dirs in order, so a user's copy is found before any
    // system copy; empty folders such as an unset data_home are skipped.
    std::vector<std::string> dirs{env.data_home};
    dirs.insert(dirs.end(), env.data_dirs.begin(), env.data_dirs.end());
    for (const std::string& dir : dirs) {
        if (dir.empty()) continue;
        std::error_code ec;
        const fs::path p = fs::path(dir) / relative;
        // An error from the filesystem query counts as not found.
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

// Returns what follows "Key=" on the first line that starts with it, or "" when there is none. The
// '\r' is stripped so that entries with CRLF line ends still match.
std::string desktop_value(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

// The entry opens files of `mime_type` with this program (or with
// "taleforge" found on the PATH, as a system-wide installation writes it).
// Entries written before the path was escaped quote it plainly.
bool entry_is_right(const std::string& entry, const std::string& program_path, const std::string& mime_type) {
    const std::string exec = desktop_value(entry, "Exec");
    // Three Exec forms are accepted: the escaped path, the plainly quoted path, and the bare
    // program name, each followed by " %f".
    const bool runs_us = exec == platform::exec_argument(program_path) + " %f" ||
                         exec == "\"" + program_path + "\" %f" || exec == "taleforge %f";
    // With ";" in front, searching for ";type;" only matches whole list items, so "a/x;b/y;"
    // matches b/y but not a/y.
    const std::string types = ";" + desktop_value(entry, "MimeType");
    return runs_us && types.find(";" + mime_type + ";") != std::string::npos;
}

class Asker {
public:
    Asker(const AssociationQuestion& ask, AssociationOutcome& outcome) : ask_(ask), outcome_(outcome) {}
    // Only the first call asks. Later calls return the stored answer whatever their text, and a
    // "don't ask again" reply is copied into the outcome.
    bool yes(const std::string& text, AssociationIcon icon) {
        if (answer_ < 0) {
            AssociationReply reply = ask_(text, icon);
            answer_ = reply.yes ? 0 : 1;
            if (reply.dont_ask_again) outcome_.dont_ask_again = true;
        }
        return answer_ == 0;
    }

private:
    const AssociationQuestion& ask_;
    AssociationOutcome& outcome_;
    int answer_ = -1;  // -1 not asked yet, 0 Yes, 1 No
};

void write(const fs::path& path, const std::string& text, AssociationOutcome& outcome, bool& written) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // A filesystem error or a true result from replace_file counts as a failure; the flag is set
    // only on success.
    if (ec || replace_file(path.string(), text)) {
        outcome.warnings.push_back(Notice{Icon::kWarning, "", "Error writing to system registry."});
        return;
    }
    written = true;
}

}  // namespace

std::string mime_package_text(const std::string& extension) {
    for (const Kind& k : kKinds)
        if (extension == k.type.extension) return platform::mime_package(k.type);
    // An unknown extension gives an empty package text.
    return {};
}

std::string generator_desktop_entry(const std::string& program_path) {
    return platform::desktop_entry(platform::generator_program(), program_path);
}

AssociationOutcome check_associations(const AssociationEnvironment& env, const AssociationQuestion& ask) {
    AssociationOutcome outcome;
    Asker asker(ask, outcome);
    const fs::path user_packages = fs::path(env.data_home) / "mime" / "packages";
    const fs::path user_entry = fs::path(env.data_home) / "applications" / platform::kGeneratorDesktopId;
    // After a write, the later kinds skip the entry test.
    bool entry_written = false;  // one entry serves all three kinds
    for (const Kind& k : kKinds) {
        // When a package is missing and the answer is No, the kind is skipped entirely, including
        // its entry test.
        if (!find_data_file(env, std::string("mime/packages/") + k.type.package)) {
            if (!asker.yes(kNotSetUp, AssociationIcon::kProgram)) continue;
            write(user_packages / k.type.package, platform::mime_package(k.type), outcome, outcome.mime_written);
        }
        // The user's entry wins over the system's, so it is the one to judge.
        const auto entry_path = find_data_file(env, std::string("applications/") + platform::kGeneratorDesktopId);
        const std::optional<std::string> entry = entry_path ? read_file(*entry_path) : std::nullopt;
        if (entry_written || (entry && entry_is_right(*entry, env.program_path, k.type.mime_type))) continue;
        // A present but wrong entry gets the kind's own question and icon. Because Asker answers
        // only once, a No to the TAF set-up question also refuses every later VLR or VMF fix.
        if (!asker.yes(entry ? k.question : kNotSetUp, entry ? k.icon : AssociationIcon::kProgram)) continue;
        write(user_entry, generator_desktop_entry(env.program_path), outcome, outcome.desktop_written);
        entry_written = true;
    }
    return outcome;
}

}  // namespace vortan
