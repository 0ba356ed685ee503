/*
 * Tests the scrambler: KeyStream's key bytes from a reset state are pinned, and scrambled XORs
 * each input byte with that stream, so applying it twice restores the input. The bulk
 * scramble_in_place must match a byte-at-a-time XOR at every length tried, including past the
 * stream's period. dencode_file writes a scrambled copy beside its source, appending ".txt" until
 * the name is free, and reports problems through an optional Notice. The DencodeFile fixture gives
 * each test its own temporary folder, emptied before the test and removed after it.
 */
#include "model/scrambler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace vortan {
namespace {

namespace fs = std::filesystem;

TEST(Scrambler, FirstKeyBytesOfAResetGeneratorArePinned) {
    const std::uint8_t expected[12] = {0x6a, 0x27, 0x4d, 0xba, 0x03, 0xe8,
                                       0xac, 0xef, 0xa7, 0x6b, 0x0e, 0x51};
    KeyStream keys;
    for (std::uint8_t byte : expected) EXPECT_EQ(keys.next(), byte);
    // Scrambling zero bytes shows the key stream itself.
    const std::string zeros(12, '\0');
    // XOR with zero bytes leaves the key itself, so scrambled must start from a freshly reset
    // stream.
    const std::string keyed = scrambled(zeros);
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(static_cast<std::uint8_t>(keyed[i]), expected[i]);
}

TEST(Scrambler, KeyBytesStayWithinZeroTo254AndResetRestarts) {
    KeyStream keys;
    std::string first;
    for (int i = 0; i < 100000; ++i) {
        std::uint8_t k = keys.next();
        ASSERT_LE(k, 254);
        if (i < 16) first += static_cast<char>(k);
    }
    keys.reset();
    // After reset, the stream repeats its first 16 bytes.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(keys.next(), static_cast<std::uint8_t>(first[static_cast<size_t>(i)]));
}

TEST(Scrambler, ScramblingTwiceGivesBackTheSameBytes) {
    std::string bytes;
    // The input holds every byte value several times. Checking once != bytes shows that scrambling
    // really changes the input.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7 % 256);
    const std::string once = scrambled(bytes);
    EXPECT_NE(once, bytes);
    EXPECT_EQ(scrambled(once), bytes);
}

// The file scrambler works in bulk; byte for byte it must be the key stream
// applied one byte at a time, at every length (around the bulk step and past
// the stream's period of 2^24 bytes) and on any bytes.
TEST(Scrambler, BulkScramblingEqualsTheKeyStreamByteByByte) {
    auto one_at_a_time = [](std::string bytes) {
        // A new KeyStream per call matches scrambled, which starts from the reset state each time.
        KeyStream keys;
        for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ keys.next());
        return bytes;
    };
    std::mt19937_64 random(20261213);
    auto random_bytes = [&random](size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
        return bytes;
    };
    // Every length from 0 to 300 covers each remainder around the bulk step.
    for (size_t size = 0; size <= 300; ++size) {
        const std::string bytes = random_bytes(size);
        ASSERT_EQ(scrambled(bytes), one_at_a_time(bytes)) << size;
    }
    // The last size passes the 2^24-byte period by 1000 bytes. ASSERT_TRUE with == keeps a failure
    // from printing megabyte-long strings.
    for (size_t size : {size_t{4095}, size_t{65536} + 17, (size_t{1} << 24) + 1000}) {
        const std::string bytes = random_bytes(size);
        std::string in_place = bytes;
        scramble_in_place(in_place);
        ASSERT_TRUE(in_place == one_at_a_time(bytes)) << size;
    }
}

class DencodeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and test name make the folder unique. It is removed first in case an
        // earlier run left it behind.
        dir_ = fs::temp_directory_path() /
               ("vortan_dencode_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

TEST_F(DencodeFile, WritesTheCopyBesideWithTxtRepeatedUntilFree) {
    const fs::path source = dir_ / "Game.taf";
    write(source, "Version 3.90\r\n");
    write(dir_ / "Game.taf.txt", "taken");
    const std::string copy = dencode_file(source.string());
    // Because "Game.taf.txt" is taken, ".txt" is appended once more. Neither the source nor the
    // taken file changes.
    EXPECT_EQ(copy, (dir_ / "Game.taf.txt.txt").string());
    EXPECT_EQ(read(copy), scrambled("Version 3.90\r\n"));
    EXPECT_EQ(read(source), "Version 3.90\r\n");  // the source is not changed
    EXPECT_EQ(read(dir_ / "Game.taf.txt"), "taken");
}

TEST_F(DencodeFile, GivesUpWithTheNameErrorWhenNoShortNameIsFree) {
    // A name of 240 characters: two ".txt" fit below 256, the third does not.
    const size_t stem_length = 240 - 4 - dir_.string().size() - 1;
    const std::string stem = (dir_ / std::string(stem_length, 'a')).string();
    // The free name would need 256 characters or more.
    std::string name = stem + ".taf";
    std::string taken = name + ".txt";
    while (taken.size() < 256) {
        write(taken, "x");
        taken += ".txt";
    }
    write(name, "abc");
    std::optional<Notice> notice;
    EXPECT_EQ(dencode_file(name, &notice), "");
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, Icon::kWarning);
    // Only the start and end of the text are checked; the middle is not pinned.
    EXPECT_TRUE(notice->text.starts_with("Dencode name error.  Please contact "));
    EXPECT_TRUE(notice->text.ends_with(" with details of what you were doing."));
}

TEST_F(DencodeFile, AMissingSourceGivesAnEmptyNameAndANotice) {
    std::optional<Notice> notice;
    EXPECT_EQ(dencode_file((dir_ / "none.taf").string(), &notice), "");
    EXPECT_TRUE(notice.has_value());
    // No partial copy is created for a missing source.
    EXPECT_FALSE(fs::exists(dir_ / "none.taf.txt"));
}

}  // namespace
}  // namespace vortan
