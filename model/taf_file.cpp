/*
 * Opens adventure files for editing and saves them back. Opening takes the file's bytes and looks
 * at the first line to decide whether they are plain or scrambled. For scrambled files it
 * unscrambles them and checks the trailing signature and the password. It then settles the version
 * from a version line or by asking through OpenPrompts, and hands the remaining lines to the
 * stored-form reader or the legacy reader. Saving builds the body with a LineWriter, scrambles it
 * and passes it to replace_file, which writes a temporary file beside the target and renames it
 * over the target. Every refusal comes back as an EditLoad or SaveResult carrying a Notice, not as
 * an exception.
 */
#include "model/taf_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_body.h"
#include "model/taf_reader.h"

namespace vortan {

namespace fs = std::filesystem;

namespace {

constexpr char kOpenTitle[] = "Error opening adventure";
// A version that parses to exactly this number, within 1e-9, goes to the stored-form reader.
// Anything above it is refused as too new, and anything below goes to the legacy reader.
constexpr double kProgramVersion = 3.90;

// Steps named in "Error saving adventure - ... [Debug:n]".
constexpr int kStepBody = 1;        // building the body in memory
// kStepCreate also tags a failure to resolve a symbolic link and a failure to copy the old file's
// permissions, not only the creation itself.
constexpr int kStepCreate = 52;     // creating the temporary file
constexpr int kStepWrite = 53;      // writing it
constexpr int kStepClose = 36;      // flushing and closing it
constexpr int kStepRename = 37;     // renaming it into place

// The result carries only status and notice; the other fields keep their defaults, so the password
// is empty and scrambled is false.
EditLoad refused(EditLoadStatus status, std::optional<Notice> notice) {
    EditLoad result;
    result.status = status;
    result.notice = std::move(notice);
    return result;
}

// Every corrupt-file notice shares one text, with the cause appended in brackets after a carriage
// return.
EditLoad corrupt(const std::string& description) {
    return refused(EditLoadStatus::kCorrupt,
                   Notice{Icon::kWarning, kOpenTitle,
                          "Error opening adventure file - Check the file is not corrupt.\r[" +
                              description + "]"});
}

// The answer to a version question, when it parses as a number.
std::optional<double> parse_version(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The answer counts only when the parsed number covers the whole trimmed text, so trailing
    // characters after the number make the answer fail.
    std::size_t length = 0;
    std::optional<double> value = leading_decimal(text, &length);
    if (!value || length != text.size()) return std::nullopt;
    return value;
}

// Cuts or pads with blanks to exactly eight characters: "abc" becomes "abc     ", and a
// ten-character text keeps its first eight.
std::string pad8(const std::string& text) {
    std::string padded = text.substr(0, 8);
    padded.resize(8, ' ');
    return padded;
}

// A master password of blanks would open every adventure with an empty
// answer, so it counts as none.
bool has_master(const std::string& master) {
    return master.find_first_not_of(' ') != std::string::npos;
}

// Always two decimals, so 3.2 becomes "3.20"; used for the version typed at the prompt and for the
// too-new message.
std::string two_decimals(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// Any byte outside 32..126 makes the line not plain, including tab and every byte of 128 or above.
// An empty line counts as printable, so a file that starts with a line break takes the plain path.
bool is_printable_line(std::string_view line) {
    for (unsigned char c : line)
        if (c < 32 || c > 126) return false;
    return true;
}

// Rebuilds the eight-character password from characters 0-3 and 8-11 of a twelve-character
// signature, skipping the four-character marker in between. Any other length gives eight blanks.
std::string password_of(std::string_view signature) {
    if (signature.size() != 12) return std::string(8, ' ');
    return std::string(signature.substr(0, 4)) + std::string(signature.substr(8, 4));
}

}  // namespace

bool password_matches(const std::string& signature, const std::string& answer,
                      const std::string& master_password) {
    // Folded in the file's code page, one byte per character.
    const std::string typed = utf8_to_cp1252(answer);
    // The typed answer is folded into signature form and compared with the stored signature, both
    // in the file's code page.
    if (fold_password(typed) == utf8_to_cp1252(signature)) return true;
    // The master password is compared unfolded, after both sides are cut or padded to eight
    // characters.
    return has_master(master_password) && pad8(typed) == pad8(utf8_to_cp1252(master_password));
}

void normalise_room(Room& room) {
    if (room.long_desc.empty() && !room.extra_desc.empty() && room.alt_desc[0].empty() &&
        room.alt_desc[1].empty()) {
        room.long_desc = std::move(room.extra_desc);
        // Clearing after the move makes extra_desc surely empty, since a moved-from string's
        // contents are unspecified.
        room.extra_desc.clear();
    }
}

EditLoad open_for_editing_from_bytes(const std::string& name, const std::string& bytes,
                                     OpenPrompts& prompts, const std::string& master_password) {
    // The extension is checked before any byte is looked at.
    if (!has_taf_extension(name))
        return refused(EditLoadStatus::kNotTaf, Notice{Icon::kWarning, kOpenTitle, "Not a *.taf file"});
    const Notice not_adventure{Icon::kWarning, "", "Error - Not an Adventure file."};
    // An empty buffer stops here, so the first-line checks below always see at least one byte.
    if (bytes.empty()) return refused(EditLoadStatus::kNotAdventure, not_adventure);

    // A plain file begins with its version line or, for old files without
    // one, with a line of printable characters.
    const std::string_view raw_first =
        std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
    // A line that starts with the version prefix is plain whatever else it holds. Otherwise a
    // single non-printable byte in the first line sends the whole file down the scrambled path.
    const bool plain = raw_first.starts_with(kVersionLinePrefix) || is_printable_line(raw_first);

    std::string text;
    // Blanks stand for no password until a signature supplies one.
    std::string password(8, ' ');
    if (plain) {
        text = bytes;
    } else {
        // The length check is on the raw bytes. The signature is then taken as the twelve
        // characters that start fourteen from the end of the unscrambled text, leaving out its
        // final two characters.
        if (bytes.size() < 14) return refused(EditLoadStatus::kNotAdventure, not_adventure);
        text = scrambled(bytes);
        const std::string signature = text.substr(text.size() - 14, 12);
        // If the middle four characters are not "Tarn", the bytes are refused as no adventure
        // before any password is asked for.
        if (signature.substr(4, 4) != "Tarn")
            return refused(EditLoadStatus::kNotAdventure, not_adventure);
        // A file carrying kNoPasswordSignature opens without a prompt, and password_of still runs
        // on its signature below.
        if (signature != kNoPasswordSignature) {
            const std::optional<std::string> answer = prompts.password();
            // A cancelled prompt returns no notice, so the caller has nothing to show.
            if (!answer) return refused(EditLoadStatus::kCancelled, std::nullopt);
            // The signature is passed in UTF-8 because password_matches takes it as
            // Adventure::signature holds it and converts it back to the file's code page itself.
            const bool right = password_matches(cp1252_to_utf8(signature), *answer, master_password);
            // A wrong password never opens a protected adventure, whatever
            // its version.
            if (!right)
                return refused(EditLoadStatus::kWrongPassword,
                               Notice{Icon::kWarning, "", "Incorrect password"});
        }
        // The password returned is recovered from the signature, not taken from the typed answer,
        // so opening with the master password still yields the adventure's own password.
        password = cp1252_to_utf8(password_of(signature));
    }

    LineReader in(text);
    std::string version;
    double version_number = 0;
    // The first line is taken again from the unscrambled text; for a scrambled file, raw_first
    // came from the scrambled bytes.
    const std::string first = cp1252_to_utf8(std::string_view(text).substr(0, text.find_first_of("\r\n")));
    if (first.starts_with(kVersionLinePrefix)) {
        // Only the version line is consumed, so the body reader starts on the next line. Without a
        // version line nothing is consumed, because the first line is already body.
        in.text();
        // A version line whose text does not parse makes the file corrupt; there is no prompt in
        // that case.
        version = first.substr(8);
        const auto parsed = parse_version(version);
        if (!parsed) return corrupt("the version \"" + version + "\" is not a number");
        version_number = *parsed;
    } else {
        for (;;) {
            // Asks again, suggesting 3.00, until the answer parses and lies within 3.00..3.21 or
            // the user cancels. An answer of 3.5 simply brings the question back.
            const std::optional<std::string> answer = prompts.input_version("3.00");
            if (!answer) return refused(EditLoadStatus::kCancelled, std::nullopt);
            const auto parsed = parse_version(*answer);
            if (parsed && *parsed >= 3.00 - 1e-9 && *parsed <= 3.21 + 1e-9) {
                version_number = *parsed;
                // The version kept is reformatted, so an answer of "3.2" is stored as "3.20".
                version = two_decimals(*parsed);
                break;
            }
        }
    }

    // Runs before any body reading: 3.91 is refused here, while 3.90 itself is read in stored
    // form.
    if (version_number > kProgramVersion + 1e-9)
        return refused(EditLoadStatus::kTooNew,
                       Notice{Icon::kWarning, "",
                              "This version of Adventure Generator is unable to open that file (Version " +
                                  two_decimals(version_number) + ").  Try downloading a later version."});

    EditLoad result;
    try {
        // Only the current version is read in stored form, and it must have no text after its
        // body. Every other version goes to read_body_legacy, which throws UnsupportedVersion for
        // one it cannot read.
        if (std::fabs(version_number - kProgramVersion) < 1e-9) {
            read_body_stored(in, result.adventure);
            expect_end_of_body(in);
        } else {
            read_body_legacy(in, result.adventure, version);
        }
        // A FormatError from either reader or from this check is reported as corruption. Dangling
        // references are only collected, so such a file still opens.
        check_stored_codes(result.adventure);
        result.dangling = find_dangling_references(result.adventure);
    } catch (const UnsupportedVersion&) {
        return refused(EditLoadStatus::kUnsupportedVersion,
                       Notice{Icon::kWarning, kOpenTitle,
                              "This version of Adventure Generator cannot open files of version " +
                                  version + "."});
    } catch (const FormatError& e) {
        return corrupt(e.what());
    }

    // Rooms are normalised after reading, whichever reader filled them.
    for (Room& room : result.adventure.rooms) normalise_room(room);
    // For plain files the password comes from the signature read inside the body. It is converted
    // to the code page first because password_of slices bytes.
    if (plain) password = cp1252_to_utf8(password_of(utf8_to_cp1252(result.adventure.signature)));
    result.adventure.version = version;  // what was loaded, until the first save
    result.status = EditLoadStatus::kLoaded;
    result.password = password;
    result.version = version;
    result.scrambled = !plain;
    return result;
}

EditLoad open_for_editing(const std::string& path, OpenPrompts& prompts,
                          const std::string& master_password) {
    // Checked here as well, so that a path that is not a .taf file is refused before the file
    // system is touched.
    if (!has_taf_extension(path))
        return refused(EditLoadStatus::kNotTaf, Notice{Icon::kWarning, kOpenTitle, "Not a *.taf file"});
    std::error_code ec;
    // A directory with a .taf name is reported as not found.
    if (!fs::exists(path, ec) || fs::is_directory(path, ec))
        return refused(EditLoadStatus::kNotFound,
                       Notice{Icon::kWarning, "File not found", "Adventure file not found."});
    const auto size = fs::file_size(path, ec);
    if (ec) return corrupt(ec.message());
    // The size limit is applied before reading, so an oversized file is never loaded into memory.
    if (size > kMaxAdventureFileBytes) return corrupt("the file is too large to be an adventure");
    std::ifstream file(path, std::ios::binary);
    if (!file) return corrupt(std::strerror(errno));
    // Binary mode reads the bytes unchanged, keeping CR LF pairs for the line reader.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return corrupt("the file cannot be read");
    return open_for_editing_from_bytes(path, bytes, prompts, master_password);
}

std::string format_save_date(std::time_t when) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    // localtime_r fills the broken-down local time without shared static storage. tm_mon 0..11
    // indexes the month names and tm_year counts from 1900.
    localtime_r(&when, &local);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d %s %04d", local.tm_mday, kMonths[local.tm_mon],
                  local.tm_year + 1900);
    return buffer;
}

std::optional<std::string> replace_file(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::path target(path);
    // A symbolic link is resolved to its final target, so the rename replaces the file it points
    // at rather than the link. The temporary file is then created in the target's own folder.
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (ec) return ec.message() + " [Debug:" + std::to_string(kStepCreate) + "]";
        target = resolved;
    }
    fs::path folder = target.parent_path();
    // A bare file name has an empty parent; "." puts the temporary file and the folder sync in the
    // current directory.
    if (folder.empty()) folder = ".";

    struct stat old_stat {};
    // Records whether a file already exists so its permission bits can be copied. A new file
    // otherwise gets 0666 less the umask.
    const bool replacing = ::stat(target.c_str(), &old_stat) == 0;

    std::random_device seed;
    std::mt19937 pick(seed());
    std::string temp;
    int fd = -1;
    // Tries up to 100 random six-hex-digit names. O_EXCL makes creation fail rather than reuse a
    // file, and only EEXIST leads to another try.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06x", static_cast<unsigned>(pick() & 0xFFFFFF));
        temp = (folder / (".taf-save-" + std::string(suffix))).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    // Captures errno before close and unlink can change it, then removes the temporary file so no
    // partial copy stays beside the target.
    auto failed = [&](int step) {
        const std::string description = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return description + " [Debug:" + std::to_string(step) + "]";
    };
    // Creation failed, so there is nothing to remove and errno still holds the cause from open.
    if (fd < 0) {
        const std::string description = std::strerror(errno);
        return description + " [Debug:" + std::to_string(kStepCreate) + "]";
    }
    // Masked to permission and special bits; failing to set them counts as a creation failure.
    if (replacing && ::fchmod(fd, old_stat.st_mode & 07777) != 0) return failed(kStepCreate);

    size_t written = 0;
    // write may write fewer bytes than asked, so the loop resumes where it stopped; EINTR retries
    // without advancing.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(kStepWrite);
        }
        written += static_cast<size_t>(n);
    }
    // The data reaches the disk before the rename, so the target name never points at a file whose
    // contents were not yet written.
    if (::fsync(fd) != 0) return failed(kStepClose);
    const int closing = ::close(fd);
    // fd is reset before the result is checked, so failed does not close the descriptor a second
    // time.
    fd = -1;
    if (closing != 0) return failed(kStepClose);
    // rename replaces the target in one step; until it runs, the old file is untouched.
    if (::rename(temp.c_str(), target.c_str()) != 0) return failed(kStepRename);

    // Make the rename itself durable; a failure here loses nothing.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

SaveResult save_adventure(const std::string& path, const Adventure& adv,
                          const std::string& password) {
    SaveResult result;
    const std::string file_name = fs::path(path).filename().string();
    // A last component that is only ".taf", or a path ending in a separator (empty filename),
    // counts as no file name.
    if (path.empty() || file_name == ".taf" || file_name.empty()) {
        result.notice = Notice{Icon::kWarning, "Error saving adventure", "You must specify a filename"};
        return result;
    }
    // The date is taken once, written into the file and returned, so the caller can show what was
    // stored.
    result.save_date = format_save_date(std::time(nullptr));

    LineWriter out;
    try {
        // The password is folded in the file's code page, one byte per character.
        write_body(out, adv, result.save_date,
                   cp1252_to_utf8(fold_password(utf8_to_cp1252(password))));
    } catch (const FormatError& e) {
        // A FormatError while building the body is reported with kStepBody, before any file is
        // touched.
        result.notice = Notice{Icon::kWarning, "",
                               std::string("Error saving adventure - ") + e.what() + " [Debug:" +
                                   std::to_string(kStepBody) + "]"};
        return result;
    }
    std::string bytes = out.bytes();
    // The file is written scrambled whether it was opened plain or scrambled.
    scramble_in_place(bytes);
    // On failure replace_file has already removed its temporary file, so the previous file is left
    // as it was.
    if (auto error = replace_file(path, bytes)) {
        result.notice = Notice{Icon::kWarning, "", "Error saving adventure - " + *error};
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace vortan
