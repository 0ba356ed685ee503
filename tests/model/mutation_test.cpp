// Thousands of damaged copies of a good file: one line replaced by a hostile
// value, removed or doubled. Neither reader may crash or read out of bounds
// (run under the sanitizers), and a refused load leaves the adventure alone.
#include <gtest/gtest.h>

#include <random>

#include "model/taf_file.h"
#include "model/taf_reader.h"
#include "sample_adventure.h"
#include "taf_test_util.h"

namespace vortan::testing {
namespace {

std::vector<std::string> split_lines(const std::string& body) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < body.size()) {
        const size_t end = body.find("\r\n", start);
        lines.push_back(body.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& l : lines) body += l + "\r\n";
    return body;
}

TEST(Mutation, DamagedFilesNeverCrashEitherReader) {
    const char* const kHostile[] = {"-1", "0", "1", "2", "3", "4", "5", "9", "10", "44", "255", "256",
                                    "32767", "-32768", "32768", "2147483648", "", "x", "**", "    Tarn    "};
    const Adventure good = make_sample_adventure();
    const std::vector<std::string> lines = split_lines(plain_body(good));
    std::mt19937 dice(1234567);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> damaged = lines;
        // Keep the signature line, so that the body, not the container, is tested.
        const size_t at = 1 + dice() % (damaged.size() - 2);
        switch (dice() % 4) {
        case 0:
        case 1: damaged[at] = kHostile[dice() % std::size(kHostile)]; break;
        case 2: damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(at)); break;
        default: damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), damaged[at]); break;
        }
        const std::string body = join_lines(damaged);

        Adventure before = good;
        before.title = "before";
        Adventure adv = before;
        const PlayLoad play = load_for_play_from_bytes("m.taf", scrambled(body), adv, fixed_random);
        if (play.ok()) {
            ++loaded;
        } else {
            ++refused;
            ASSERT_TRUE(adv == before) << "round " << round;
            ASSERT_TRUE(play.notice.has_value());
        }

        ScriptedPrompts prompts;
        prompts.versions = {std::string("3.00")};
        const EditLoad edit = open_for_editing_from_bytes("m.taf", scrambled(body), prompts, "");
        if (edit.ok()) {
            // What the Generator accepts, it can save and read back.
            ScriptedPrompts again;
            const EditLoad reread = open_for_editing_from_bytes("m.taf", file_bytes(edit.adventure), again, "");
            ASSERT_TRUE(reread.ok()) << "round " << round << ": " << reread.notice->text;
        }
    }
    // Both outcomes occur, so the damage is neither always harmless nor always fatal.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace vortan::testing
