/*
 * Loads a word list into a WordIndex and keeps the user's file of added words. Both paths read a
 * file whole through read_whole_file, which refuses folders and files over 64 MiB. read_word_list
 * drops a UTF-8 byte-order mark and converts text that is not well-formed UTF-8 from the 8-bit
 * code page. It hands the text to the index with keep() and then files each trimmed line with
 * add_kept(), so the filed words are views into that kept text. add_user_word judges the file's
 * encoding from its bytes, skips a word already present and writes the whole file back with
 * replace_file.
 */
#include "generator/spelling_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "model/line_io.h"
#include "model/taf_file.h"

namespace vortan::spelling {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlockSize = 65536;
// Far beyond any word list: a larger file is something else chosen by mistake.
constexpr std::uintmax_t kLargestWordList = 64u * 1024 * 1024;
constexpr char kUserWordsName[] = "added-words.txt";

bool valid_utf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const TextCharacter c = character_at(bytes, pos);
        // character_at reports a malformed lead or continuation byte as U+FFFD, so that code means
        // bad input unless the text really holds U+FFFD's own three-byte form.
        if (c.code == 0xFFFD && !(c.size == 3 && bytes.substr(pos, 3) == "\xEF\xBF\xBD")) return false;
        pos += c.size;
    }
    return true;
}

bool is_ascii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The whole file, or what went wrong.
std::string read_whole_file(const std::string& path, std::string& bytes) {
    // An empty result means success. Folder and size are checked before opening, so a huge file is
    // never loaded; the file is then read in one fread of the size found.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return error.message();
    if (fs::is_directory(status)) return "it is a folder, not a file";
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return error.message();
    if (size > kLargestWordList) return "it is too large to be a word list";
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // errno is cleared first so a stale value is not reported; when fopen sets none, ENOENT's
    // message is used.
    if (!file) return std::strerror(errno ? errno : ENOENT);
    bytes.resize(static_cast<std::size_t>(size));
    const std::size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return "it could not be read";
    // A file that shrank after file_size keeps only the bytes read; one that grew is cut at the
    // size found.
    bytes.resize(read);
    return {};
}

std::string_view without_line_end(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::string user_words_path(const EnvironmentLookup& environment) {
    const char* data_home = environment("XDG_DATA_HOME");
    if (data_home && *data_home) return (fs::path(data_home) / "vortan" / kUserWordsName).string();
    const char* home = environment("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "vortan" / kUserWordsName).string();
    return {};
}

std::string user_words_path() {
    return user_words_path([](const char* name) { return std::getenv(name); });
}

std::string read_word_list(const std::string& path, WordIndex& index, const LoadProgress& progress) {
    if (progress) progress(0);
    std::string bytes;
    if (std::string problem = read_whole_file(path, bytes); !problem.empty()) return problem;
    // A NUL byte marks a binary file, which is refused before anything is filed.
    if (bytes.find('\0') != std::string::npos) return "it is not a list of words";
    if (std::string_view(bytes).starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    if (!valid_utf8(bytes)) bytes = cp1252_to_utf8(bytes);
    // The words are filed as views of the list's own text, kept by the index.
    const std::string_view text = index.keep(std::move(bytes));
    // One slot per LF plus one for a last line without an end: an upper bound, since blank lines
    // are counted too.
    index.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t next_report = kBlockSize;
    for (std::size_t pos = 0; pos < text.size();) {
        if (progress && pos >= next_report) {
            progress(static_cast<int>(pos * 100 / text.size()));
            // The next report waits for the next block boundary: with a 200,000-byte text, the
            // first line starting at or after 65,536 (say at 65,540) reports 32 percent and moves
            // the mark to 131,072.
            next_report = (pos / kBlockSize + 1) * kBlockSize;
        }
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = trim_blanks(without_line_end(text.substr(pos, end - pos)));
        pos = end + 1;
        if (!word.empty()) index.add_kept(word);
    }
    if (progress) progress(100);
    return {};
}

std::string add_user_word(const std::string& path, std::string_view word) {
    if (path.empty()) return "there is no folder for your own files (neither XDG_DATA_HOME nor HOME is set)";
    std::string bytes;
    std::error_code error;
    if (fs::exists(path, error)) {
        if (std::string problem = read_whole_file(path, bytes); !problem.empty()) return problem;
    }
    // Already there: nothing to write.
    const bool utf8_file = !is_ascii(bytes) && valid_utf8(bytes);
    const std::string existing = utf8_file ? bytes : cp1252_to_utf8(bytes);
    for (std::size_t pos = existing.starts_with("\xEF\xBB\xBF") ? 3 : 0; pos < existing.size();) {
        std::size_t end = existing.find('\n', pos);
        if (end == std::string::npos) end = existing.size();
        if (trim_blanks(without_line_end(std::string_view(existing).substr(pos, end - pos))) == word) return {};
        pos = end + 1;
    }
    // The file keeps its own code page: the 8-bit one unless it holds UTF-8.
    std::string line(word);
    // An 8-bit file takes the word in the code page when it converts back unchanged; a word it
    // cannot hold is refused only when the file already has 8-bit bytes, otherwise it is written
    // as UTF-8.
    if (!utf8_file) {
        line = utf8_to_cp1252(word);
        if (cp1252_to_utf8(line) != word) {
            if (!is_ascii(bytes)) return "the word has letters that the word file's code page cannot hold";
            line = std::string(word);  // an ASCII file is UTF-8 as well
        }
    }
    // A last line with no end gets CR LF first, so the new word starts its own line.
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    bytes += line + "\r\n";

    const fs::path target(path);
    fs::create_directories(target.parent_path(), error);
    if (error) return error.message();
    if (auto problem = replace_file(path, bytes)) return *problem;
    return {};
}

}  // namespace vortan::spelling
