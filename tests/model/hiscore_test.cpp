// The high-score file: ranks, one table per adventure, and damaged files
// that never cost the tables of other adventures.
#include <gtest/gtest.h>

#include <random>

#include "model/hiscore.h"
#include "model/scrambler.h"
#include "saved_game_fixture.h"

namespace vortan::testing {
namespace {

// Fills rows from index 0 in order. Later rows keep their default value, which format_hiscores
// writes as Anonymous with 0.
HiscoreTable table_of(std::initializer_list<std::pair<const char*, i16>> rows) {
    HiscoreTable table;
    size_t i = 0;
    for (const auto& [name, score] : rows) table[i++] = {name, score};
    return table;
}

// A full table, strictly descending from 100 to 10.
const HiscoreTable kTen = table_of({{"Ada", 100}, {"Bo", 90}, {"Cy", 80}, {"Di", 70}, {"Ed", 60},
                                    {"Fay", 50}, {"Gus", 40}, {"Hal", 30}, {"Ivy", 20}, {"Jo", 10}});

TEST(Hiscore, Percentage) {
    struct Case {
        i32 score, max;
        i16 expected;
    };
    // Fractions truncate toward zero when positive (1 of 3 is 33, 2 of 3 is 66) but go down when
    // negative (-1 of 3 is -34). A maximum of 0 gives 0, and a result past 16 bits stops at
    // INT16_MAX.
    for (const Case c : {Case{20, 20, 100}, Case{15, 20, 75}, Case{1, 3, 33}, Case{2, 3, 66},
                         Case{5, 0, 0}, Case{-1, 3, -34}, Case{INT32_MAX, 1, INT16_MAX}}) {
        SCOPED_TRACE(std::to_string(c.score) + "/" + std::to_string(c.max));
        EXPECT_EQ(hiscore_percentage(c.score, c.max), c.expected);
    }
}

TEST(Hiscore, EnteringAResult) {
    struct Case {
        i16 score;
        int rank;
    };
    // Rank 11 means not entered. 9 is below the last row, while 10 ties Jo and goes above, at 10.
    // 60 and 61 both take Ed's place at 5.
    for (const Case c : {Case{9, 11}, Case{10, 10}, Case{60, 5}, Case{61, 5}, Case{100, 1},
                         Case{120, 1}, Case{-5, 11}}) {
        SCOPED_TRACE(c.score);
        HiscoreTable table = kTen;
        EXPECT_EQ(enter_result(table, c.score), c.rank);
        if (c.rank == 11) {
            EXPECT_EQ(table, kTen);
            continue;
        }
        const size_t at = static_cast<size_t>(c.rank - 1);
        // The new row is always named Anonymous.
        EXPECT_EQ(table[at], (HiscoreEntry{"Anonymous", c.score}));
        for (size_t i = 0; i < at; ++i) EXPECT_EQ(table[i], kTen[i]);
        // Rows below the new one move down one, and the old tenth row drops off.
        for (size_t i = at + 1; i < table.size(); ++i) EXPECT_EQ(table[i], kTen[i - 1]);
    }
    HiscoreTable empty;
    EXPECT_EQ(enter_result(empty, 0), 1);  // ties go above earlier results
}

TEST(Hiscore, EachAdventureKeepsItsOwnTable) {
    TempFolder folder;
    const std::string path = folder.file(kHiscoreFileName);
    // A missing file reads as having no blocks, and an unknown adventure gets an empty default
    // table.
    EXPECT_TRUE(read_hiscore_file(path).blocks.empty());
    EXPECT_EQ(hiscore_table(read_hiscore_file(path), "A"), HiscoreTable{});

    // A name with a comma and a non-ASCII letter must survive the round trip.
    const HiscoreTable b = table_of({{"Zoë, the bold", 55}});
    ASSERT_TRUE(store_hiscore_table(path, "A", kTen).ok);
    ASSERT_TRUE(store_hiscore_table(path, "B", b).ok);
    HiscoreFile file = read_hiscore_file(path);
    EXPECT_FALSE(file.damaged);
    EXPECT_FALSE(file.notice.has_value());
    EXPECT_EQ(hiscore_table(file, "A"), kTen);
    EXPECT_EQ(hiscore_table(file, "B"), b);
    // Blocks are written in the order they were first stored, and the whole file is scrambled.
    EXPECT_EQ(read_file(path), scrambled(format_hiscores({{"A", kTen}, {"B", b}})));

    const HiscoreWrite cleared = clear_hiscore_table(path, "A");
    EXPECT_TRUE(cleared.ok);
    EXPECT_TRUE(cleared.notices.empty());
    file = read_hiscore_file(path);
    EXPECT_EQ(hiscore_table(file, "A"), HiscoreTable{});
    EXPECT_EQ(hiscore_table(file, "B"), b);
    // Clearing empties A's table but keeps its block, so both blocks remain.
    EXPECT_EQ(file.blocks.size(), 2u);
}

TEST(Hiscore, PlainLayoutAndScoresWithBlanks) {
    const std::string plain = format_hiscores({{"T", table_of({{"Me", 7}})}});
    // Each block is the adventure's name, then a name line and a score line for each row, all
    // ending in CRLF.
    EXPECT_TRUE(plain.starts_with("T\r\nMe\r\n7\r\nAnonymous\r\n0\r\n"));
    // One name line plus ten rows of two lines gives 21 line ends.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 21);

    std::string spaced = "T\r\n";
    // Scores padded with spaces on both sides still parse. For example, N3's score is 90 - 3 = 87.
    for (int i = 0; i < 10; ++i) spaced += "N" + std::to_string(i) + "\r\n  " + std::to_string(90 - i) + " \r\n";
    const HiscoreFile file = parse_hiscores(spaced);
    ASSERT_EQ(file.blocks.size(), 1u);
    EXPECT_FALSE(file.damaged);
    EXPECT_EQ(file.blocks[0].entries[3], (HiscoreEntry{"N3", 87}));
}

TEST(Hiscore, ADamagedFileKeepsTheOtherAdventuresTables) {
    const HiscoreTable b = table_of({{"Bea", 44}});
    const std::string good = format_hiscores({{"A", kTen}, {"B", b}});
    struct Case {
        const char* name;
        std::string plain;
        size_t readable;
    };
    const std::vector<Case> cases = {
        {"a block with a word for a score", good + "C\r\nCal\r\nlots\r\n", 2},
        {"a truncated last block", good + "C\r\nCal\r\n12\r\n", 2},
        {"a score beyond 16 bits", good.substr(0, good.find("Bea")) + "Bea\r\n99999\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file(kHiscoreFileName);
        const std::string damaged = scrambled(c.plain);
        write_file(path, damaged);

        const HiscoreFile file = read_hiscore_file(path);
        EXPECT_TRUE(file.damaged);
        ASSERT_TRUE(file.notice.has_value());
        EXPECT_NE(file.notice->text.find("damaged"), std::string::npos);
        EXPECT_EQ(file.blocks.size(), c.readable);
        EXPECT_EQ(hiscore_table(file, "A"), kTen);
        // Reading a damaged file leaves it byte for byte as it was.
        EXPECT_EQ(read_file(path), damaged);  // reading changes nothing

        const HiscoreTable d = table_of({{"Dot", 99}});
        const HiscoreWrite written = store_hiscore_table(path, "D", d);
        EXPECT_TRUE(written.ok);
        // Storing over a damaged file first moves it aside to path.damaged, and the notice names
        // that path.
        ASSERT_EQ(written.set_aside_path, path + ".damaged");
        EXPECT_EQ(read_file(written.set_aside_path), damaged);
        ASSERT_EQ(written.notices.size(), 1u);
        EXPECT_NE(written.notices[0].text.find(path + ".damaged"), std::string::npos);

        const HiscoreFile after = read_hiscore_file(path);
        EXPECT_FALSE(after.damaged);
        EXPECT_EQ(hiscore_table(after, "A"), kTen);
        // B survives the rewrite only when it was readable before.
        if (c.readable == 2) {
            EXPECT_EQ(hiscore_table(after, "B"), b);
        }
        EXPECT_EQ(hiscore_table(after, "D"), d);

        // A second damaged file is kept beside the first, not over it.
        write_file(path, damaged);
        // With path.damaged already taken, the next copy is numbered, and the first copy is left
        // in place.
        EXPECT_EQ(store_hiscore_table(path, "D", d).set_aside_path, path + ".damaged.1");
        EXPECT_EQ(read_file(path + ".damaged"), damaged);
    }
}

TEST(Hiscore, NoiseIsSetAsideWhole) {
    TempFolder folder;
    const std::string path = folder.file(kHiscoreFileName);
    std::mt19937 random(7);
    std::string noise(3000, '\0');
    for (char& ch : noise) ch = static_cast<char>(random() & 0xFF);
    write_file(path, noise);
    const HiscoreWrite written = store_hiscore_table(path, "A", kTen);
    EXPECT_TRUE(written.ok);
    // A file that parses not at all is moved aside byte for byte.
    EXPECT_EQ(read_file(written.set_aside_path), noise);
    EXPECT_EQ(hiscore_table(read_hiscore_file(path), "A"), kTen);
}

TEST(Hiscore, FailuresLeaveTheFileAsItWas) {
    TempFolder folder;
    // The folder is a file.
    const std::string blocker = folder.file("blocker");
    write_file(blocker, "x");
    // A plain file stands where the folder should be, so no file can be made inside it.
    HiscoreWrite written = store_hiscore_table(blocker + "/" + kHiscoreFileName, "A", kTen);
    EXPECT_FALSE(written.ok);
    ASSERT_FALSE(written.notices.empty());
    EXPECT_NE(written.notices.back().text.find("could not be saved"), std::string::npos);
    // The failed store left the blocking file unchanged.
    EXPECT_EQ(read_file(blocker), "x");

    // A folder holds the file's name: it can be neither read nor replaced.
    const std::string path = folder.file(kHiscoreFileName);
    // A folder with a subfolder sits at the file's path, so it cannot be read as a file or
    // replaced.
    std::filesystem::create_directories(path + "/keep");
    const HiscoreFile file = read_hiscore_file(path);
    EXPECT_TRUE(file.damaged);
    EXPECT_TRUE(file.notice.has_value());
    written = store_hiscore_table(path, "A", kTen);
    EXPECT_FALSE(written.ok);
    // The failed store removed nothing that was there.
    EXPECT_TRUE(std::filesystem::exists(path + "/keep"));
}

}  // namespace
}  // namespace vortan::testing
