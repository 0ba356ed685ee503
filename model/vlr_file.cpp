/*
 * Reads and writes language resource files with no state shared between calls. parse_vlr splits
 * the raw bytes into find/replace entries, and read_vlr wraps it with the file checks and assigns
 * the adventure's entries only after everything has succeeded. save_vlr first asks
 * first_unwritable_entry whether every entry would read back unchanged, and only then writes the
 * format_vlr bytes through replace_file.
 */
#include "model/vlr_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/line_io.h"
#include "model/taf_file.h"  // replace_file

namespace vortan {

namespace {

namespace fs = std::filesystem;

Notice warning(std::string text) { return Notice{Icon::kWarning, {}, std::move(text)}; }

// An empty line also counts as blank, which keeps the line.front() call below from touching an
// empty view.
bool is_blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

VlrParse parse_vlr(std::string_view bytes) {
    VlrParse result;
    int line_number = 0;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end;
        // CR LF is taken as one break and a lone CR or LF as one each. In "a|b\r\nc|d" the first
        // line is "a|b" and the next starts at index 5. A break at the very end adds no empty last
        // line.
        if (pos < bytes.size()) pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
        // Skipped blank and comment lines are counted too, so error_line matches the line number
        // an editor shows.
        ++line_number;

        // Only a "#" in the first column marks a comment. " #x" is not skipped; it has no bar, so
        // it is a parse error.
        if (is_blank(line) || line.front() == '#') continue;
        // The split is at the first bar, so "a|b|c" gives find "a" and replace "b|c". This is why
        // a bar is refused only in a find when writing.
        size_t bar = line.find('|');
        if (bar == std::string_view::npos) {
            // Clearing keeps the rule that a failed parse returns no entries, so nothing from a
            // partly read file can reach the adventure.
            result.entries.clear();
            result.error_line = line_number;
            return result;
        }
        result.entries.push_back(
            {cp1252_to_utf8(line.substr(0, bar)), cp1252_to_utf8(line.substr(bar + 1))});
    }
    return result;
}

// Each entry, including the last, ends with CR LF. parse_vlr reads this output back to the same
// list whenever first_unwritable_entry returns -1.
std::string format_vlr(const std::vector<LanguageResource>& entries) {
    std::string out;
    for (const LanguageResource& r : entries) {
        out += utf8_to_cp1252(r.find);
        out += '|';
        out += utf8_to_cp1252(r.replace);
        out += "\r\n";
    }
    return out;
}

int first_unwritable_entry(const std::vector<LanguageResource>& entries) {
    // A text survives when it holds no line break and converting it to the code page and back
    // gives the same text.
    auto survives = [](const std::string& s) {
        return s.find_first_of("\r\n") == std::string::npos &&
               cp1252_to_utf8(utf8_to_cp1252(s)) == s;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const LanguageResource& r = entries[i];
        // A find starting with "#" would be read back as a comment and dropped.
        bool comment = !r.find.empty() && r.find.front() == '#';
        if (comment || r.find.find('|') != std::string::npos || !survives(r.find) ||
            !survives(r.replace))
            return static_cast<int>(i);
    }
    return -1;
}

// The checks run in order: existence, size, open, read, parse. The adventure is assigned only at
// the end, so every early return leaves it unchanged.
VlrOutcome read_vlr(const std::string& filename, Adventure& adv) {
    std::error_code ec;
    if (!fs::is_regular_file(filename, ec)) return {false, warning("File not found")};
    auto size = fs::file_size(filename, ec);
    if (ec) return {false, warning("Error reading Language Resource file!")};
    if (size > kMaxVlrBytes) return {false, warning("The Language Resource file is too large.")};

    std::ifstream in(filename, std::ios::binary);
    if (!in.is_open()) return {false, warning("Error reading Language Resource file!")};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {false, warning("Error reading Language Resource file!")};

    VlrParse parsed = parse_vlr(bytes);
    if (!parsed.ok())
        return {false, warning("Parse error on line " + std::to_string(parsed.error_line) + ".")};
    adv.language_resources = std::move(parsed.entries);
    return {true, std::nullopt};
}

VlrOutcome save_vlr(const std::string& filename, const Adventure& adv) {
    // Every entry is checked before anything is written, so a bad entry never produces a truncated
    // file.
    int bad = first_unwritable_entry(adv.language_resources);
    if (bad >= 0) {
        return {false,
                warning("The language resource \"" +
                        adv.language_resources[static_cast<size_t>(bad)].find +
                        "\" cannot be written to a Language Resource file.")};
    }
    // replace_file returning a value means the write failed.
    if (replace_file(filename, format_vlr(adv.language_resources)).has_value())
        return {false, warning("Error saving Language Resource file!")};
    return {true, std::nullopt};
}

}  // namespace vortan
