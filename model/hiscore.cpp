/*
 * Reads and rewrites the scrambled high-score file. load fetches the raw bytes after checking the
 * file's type and size. parse_hiscores and format_hiscores turn plain text into blocks and back
 * through LineReader and LineWriter, and scrambled and scramble_in_place convert between the plain
 * text and the file. read_hiscore_file only reports what it finds. store_hiscore_table loads the
 * file again, keeps a damaged one aside, swaps in one block and writes the whole file through
 * replace_file.
 */
#include "model/hiscore.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_file.h"

namespace vortan {

namespace fs = std::filesystem;

namespace {

constexpr char kNoticeTitle[] = "High scores";

// Three states: no file (exists false), a file that cannot be read (exists true, no bytes, error
// set), and a readable file with its bytes.
struct FileBytes {
    bool exists = false;
    std::optional<std::string> bytes;  // empty when it exists but cannot be read
    std::string error;
};

FileBytes load(const std::string& path) {
    FileBytes result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return result;
    result.exists = true;
    if (!fs::is_regular_file(status)) {
        result.error = "it is not a file";
        return result;
    }
    const auto size = fs::file_size(path, ec);
    // The size is checked before reading, so an oversized file is reported instead of being loaded
    // whole.
    if (ec || size > kMaxHiscoreBytes) {
        result.error = ec ? ec.message() : "it is too large to be a high-score file";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        result.error = "it cannot be read";
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

// LineWriter::text refuses a line break, so titles and names are flattened to one line before
// writing.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string damage_text(const std::string& path, size_t kept) {
    return "The high-score file " + path + " is damaged.  The tables of " + std::to_string(kept) +
           (kept == 1 ? " adventure" : " adventures") + " could be read; the rest of the file is left as it was.";
}

}  // namespace

// The percentage is floored, so 7 of 9 gives 77 and -1 of 3 gives -34. A zero maximum would divide
// by zero, and the clamp keeps out-of-range results inside i16.
i16 hiscore_percentage(i32 score, i32 max_score) {
    if (max_score == 0) return 0;
    const double percent = std::floor(static_cast<double>(score) / max_score * 100.0);
    return static_cast<i16>(std::clamp(percent, double{INT16_MIN}, double{INT16_MAX}));
}

// Assumes the table is ordered best first. The rank starts one past the table and climbs while the
// score is at least the entry above it. With scores 50, 40, 40, 30, ..., a result of 40 stops at
// rank 2, below 50.
int enter_result(HiscoreTable& table, i16 score) {
    int rank = kHiscoreEntries + 1;
    while (rank > 1 && score >= table[static_cast<size_t>(rank - 2)].score) --rank;
    if (rank > kHiscoreEntries) return rank;
    // Entries from the rank down shift one place, and the tenth is dropped.
    for (int i = kHiscoreEntries - 1; i >= rank; --i)
        table[static_cast<size_t>(i)] = std::move(table[static_cast<size_t>(i - 1)]);
    table[static_cast<size_t>(rank - 1)] = HiscoreEntry{kHiscoreNobody, score};
    return rank;
}

// Any FormatError from the reader ends parsing, for example the text ending inside a block or a
// score line it rejects. The half-read block is discarded, so only complete blocks are kept.
HiscoreFile parse_hiscores(std::string_view plain) {
    HiscoreFile file;
    LineReader in(plain);
    while (!in.at_end()) {
        try {
            HiscoreBlock block;
            block.title = in.text();
            for (HiscoreEntry& e : block.entries) {
                e.name = in.text();
                e.score = in.int16();
            }
            file.blocks.push_back(std::move(block));
        } catch (const FormatError&) {
            file.damaged = true;
            break;
        }
    }
    return file;
}

std::string format_hiscores(const std::vector<HiscoreBlock>& blocks) {
    LineWriter out;
    for (const HiscoreBlock& block : blocks) {
        out.text(one_line(block.title));
        for (const HiscoreEntry& e : block.entries) {
            out.text(one_line(e.name));
            out.number(e.score);
        }
    }
    return out.bytes();
}

HiscoreFile read_hiscore_file(const std::string& path) {
    const FileBytes file = load(path);
    if (!file.exists) return {};
    if (!file.bytes) {
        HiscoreFile result;
        result.damaged = true;
        result.notice = Notice{Icon::kWarning, kNoticeTitle,
                               "The high-score file " + path + " cannot be read: " + file.error +
                                   ".  It is left as it was."};
        return result;
    }
    HiscoreFile result = parse_hiscores(scrambled(*file.bytes));
    if (result.damaged)
        result.notice = Notice{Icon::kWarning, kNoticeTitle, damage_text(path, result.blocks.size())};
    return result;
}

// The first block with the title wins. Otherwise the default entries give ten rows of Anonymous
// with 0.
HiscoreTable hiscore_table(const HiscoreFile& file, const std::string& title) {
    for (const HiscoreBlock& block : file.blocks)
        if (block.title == title) return block.entries;
    return HiscoreTable{};
}

HiscoreWrite store_hiscore_table(const std::string& path, const std::string& title,
                                 const HiscoreTable& table) {
    HiscoreWrite result;
    const FileBytes file = load(path);
    HiscoreFile current;
    // A missing file leaves no blocks, so the write creates the file holding this one block.
    if (file.bytes) current = parse_hiscores(scrambled(*file.bytes));
    // An existing file that cannot be read is never overwritten, since its contents could not be
    // carried over.
    if (file.exists && !file.bytes) {
        result.notices.push_back({Icon::kWarning, kNoticeTitle,
                                  "The high-score file " + path + " cannot be read: " + file.error +
                                      ".  The high scores were not saved."});
        return result;
    }

    if (current.damaged) {
        // Keep every byte of the damaged file before replacing it.
        std::string aside = path + ".damaged";
        std::error_code ec;
        // Tries .damaged, then .damaged.1 through .damaged.100. symlink_status counts even a
        // dangling link as a taken name.
        for (int n = 1; fs::exists(fs::symlink_status(aside, ec)) && n <= 100; ++n)
            aside = path + ".damaged." + std::to_string(n);
        // If the last name tried is also taken, nothing is written at all.
        if (fs::exists(fs::symlink_status(aside, ec))) {
            result.notices.push_back({Icon::kWarning, kNoticeTitle,
                                      damage_text(path, current.blocks.size()) +
                                          "  No free name was found to keep it aside, so the high scores were not saved."});
            return result;
        }
        if (auto error = replace_file(aside, *file.bytes)) {
            result.notices.push_back({Icon::kWarning, kNoticeTitle,
                                      damage_text(path, current.blocks.size()) +
                                          "  It could not be kept aside (" + *error +
                                          "), so the high scores were not saved."});
            return result;
        }
        result.set_aside_path = aside;
        // This notice stays even if the final write fails; ok alone tells whether the table was
        // saved.
        result.notices.push_back(
            {Icon::kWarning, kNoticeTitle,
             "The high-score file " + path + " was damaged.  The tables of " +
                 std::to_string(current.blocks.size()) +
                 (current.blocks.size() == 1 ? " adventure" : " adventures") +
                 " that could be read are kept, and the damaged file has been kept as " + aside + "."});
    }

    // Only the first block with this title is replaced. All blocks keep their order, and a new
    // title is appended at the end.
    auto mine = std::find_if(current.blocks.begin(), current.blocks.end(),
                             [&](const HiscoreBlock& b) { return b.title == title; });
    if (mine != current.blocks.end())
        mine->entries = table;
    else
        current.blocks.push_back({title, table});

    std::string bytes = format_hiscores(current.blocks);
    scramble_in_place(bytes);
    if (auto error = replace_file(path, bytes)) {
        result.notices.push_back({Icon::kWarning, kNoticeTitle,
                                  "The high scores could not be saved to " + path + " (" + *error +
                                      ").  The file is unchanged."});
        return result;
    }
    result.ok = true;
    return result;
}

HiscoreWrite clear_hiscore_table(const std::string& path, const std::string& title) {
    return store_hiscore_table(path, title, HiscoreTable{});
}

}  // namespace vortan
