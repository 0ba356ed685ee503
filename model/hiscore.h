// The high-score file "hiscore.dat": one table of ten entries per adventure
// title, kept as line items and scrambled like adventure files.
//
// Plain, the file is a sequence of blocks: the adventure's title, then ten
// pairs of lines, a name and a score (a percentage, 16-bit), best first.
// A damaged file never costs the tables that can still be read: reading
// leaves the file alone, and a rewrite first keeps the damaged file under
// another name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

inline constexpr char kHiscoreFileName[] = "hiscore.dat";
inline constexpr int kHiscoreEntries = 10;
inline constexpr char kHiscoreNobody[] = "Anonymous";
// Larger files are treated as damaged rather than read into memory.
inline constexpr std::uintmax_t kMaxHiscoreBytes = 16u * 1024u * 1024u;

struct HiscoreEntry {
    std::string name = kHiscoreNobody;
    i16 score = 0;

    bool operator==(const HiscoreEntry&) const = default;
};

using HiscoreTable = std::array<HiscoreEntry, kHiscoreEntries>;

struct HiscoreBlock {
    std::string title;
    HiscoreTable entries;

    bool operator==(const HiscoreBlock&) const = default;
};

struct HiscoreFile {
    std::vector<HiscoreBlock> blocks;  // the blocks that could be read, in file order
    bool damaged = false;              // something after them could not be read
    std::optional<Notice> notice;      // tells the player about the damage
};

// The percentage a result enters the table with: Int(score / maximum × 100),
// 0 when the maximum is 0, kept within 16 bits.
i16 hiscore_percentage(i32 score, i32 max_score);

// Enters a result with `score` and the name "Anonymous": it moves up past
// every entry whose score is not above it (so it ranks above earlier equal
// results). Returns its rank 1..10, or 11 when it did not make the table
// (the table is then unchanged).
int enter_result(HiscoreTable& table, i16 score);

// The parsed plain file. Reading stops at the first block that cannot be
// read; what came before is kept.
HiscoreFile parse_hiscores(std::string_view plain);
std::string format_hiscores(const std::vector<HiscoreBlock>& blocks);

// Reads `path`. A missing file holds no tables; the file is never changed.
HiscoreFile read_hiscore_file(const std::string& path);

// This adventure's table, ten "Anonymous" rows with 0 when it has none.
HiscoreTable hiscore_table(const HiscoreFile& file, const std::string& title);

struct HiscoreWrite {
    bool ok = false;
    std::vector<Notice> notices;   // damage found and kept aside, or the failure
    std::string set_aside_path;    // where the damaged file was kept, if it was
};

// Replaces this adventure's table in the file at `path` (appending a block
// when it has none, creating the file when there is none); every other
// block is written back as it was read. When the file was damaged, its
// bytes are first kept as `path` + ".damaged" (".damaged.1", ... when taken).
// The file is written beside and renamed into place: on failure it is
// unchanged.
HiscoreWrite store_hiscore_table(const std::string& path, const std::string& title,
                                 const HiscoreTable& table);

// Resets this adventure's table to ten "Anonymous" rows with 0, as
// store_hiscore_table does; other adventures' tables are kept.
HiscoreWrite clear_hiscore_table(const std::string& path, const std::string& title);

}  // namespace vortan
