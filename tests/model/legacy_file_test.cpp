// Older adventure files as they lie on disk: opened by the Generator
// (plain files, with or without a version line, and scrambled ones),
// converted, saved in the current version and then played by the Runner,
// which itself still refuses the older files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/legacy_sample.h"
#include "model/scrambler.h"
#include "model/taf_file.h"
#include "model/taf_legacy.h"
#include "model/taf_reader.h"
#include "taf_test_util.h"

namespace vortan {
namespace {

namespace fs = std::filesystem;
using vortan::testing::ScriptedPrompts;

// Every older layout the suite covers, as the version times 100, so 321 is 3.21; each value
// becomes its own instance of the LegacyFile tests.
constexpr int kVersions[] = {300, 310, 320, 321, 322, 323, 324, 330, 331,
                             332, 333, 340, 350, 360, 370, 380};

// Formats a version with two decimals: 300 gives "3" + "." + "0" + "0" = "3.00", 310 gives "3.10"
// and 322 gives "3.22".
std::string version_text(int v) {
    const std::string hundredths = std::to_string(v % 100);
    return std::to_string(v / 100) + "." + (hundredths.size() < 2 ? "0" : "") + hundredths;
}

// The sample as the version's program saved it: without a version line
// before 3.22, scrambled from 3.23.
std::string old_file(int v, const std::string& signature = kNoPasswordSignature) {
    // The version line is the first line and ends in CR LF like every line of the body.
    std::string text = v >= 322 ? "Version " + version_text(v) + "\r\n" : "";
    text += test::sample_body(v);
    // The body's last line is four spaces, Tarn, four spaces and CR LF, 14 bytes in all; replacing
    // the 12 characters that start 14 from the end swaps its text for the given signature and
    // keeps the line end.
    if (v >= 323) text.replace(text.size() - 14, 12, signature);
    return v >= 323 ? scrambled(text) : text;
}

class LegacyFile : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The folder is named after the parameter and the test, so instances do not share files;
        // anything an earlier run left there is removed before it is created again.
        dir_ = fs::temp_directory_path() /
               ("vortan_legacy_file_" + std::to_string(GetParam()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    EditLoad open_old(int v, ScriptedPrompts& prompts) {
        // Files before 3.22 have no version line, so the scripted prompts hold the answer the
        // Generator asks for; later files name their version themselves.
        if (v < 322) prompts.versions = {version_text(v)};
        return open_for_editing_from_bytes("Old Tale.taf", old_file(v), prompts, "");
    }

    fs::path dir_;
};

TEST_P(LegacyFile, TheGeneratorOpensAndConvertsIt) {
    const int v = GetParam();
    ScriptedPrompts prompts;
    const EditLoad load = open_old(v, prompts);
    // The notice is only read when loading fails, so its text shows why in the test output.
    ASSERT_TRUE(load.ok()) << load.notice->text;
    EXPECT_EQ(prompts.version_questions, v < 322 ? 1 : 0);
    EXPECT_EQ(prompts.password_questions, 0);
    EXPECT_EQ(load.version, version_text(v));
    EXPECT_EQ(load.scrambled, v >= 323);
    // An unprotected file comes back with a password of eight spaces.
    EXPECT_EQ(load.password, "        ");
    Adventure expected = test::expected_sample(v);
    expected.version = version_text(v);  // what was loaded, until the first save
    EXPECT_TRUE(load.adventure == expected);
}

TEST_P(LegacyFile, TheConversionIsSavedInTheCurrentVersionAndPlays) {
    const int v = GetParam();
    ScriptedPrompts prompts;
    const EditLoad load = open_old(v, prompts);
    ASSERT_TRUE(load.ok()) << load.notice->text;

    const fs::path path = dir_ / "Old Tale.taf";
    // The save uses the password the load returned and writes the current layout.
    const SaveResult saved = save_adventure(path.string(), load.adventure, load.password);
    ASSERT_TRUE(saved.ok) << saved.notice->text;

    // The Generator reads back what it converted, now as a current file.
    ScriptedPrompts again;
    const EditLoad reopened = open_for_editing(path.string(), again, "");
    ASSERT_TRUE(reopened.ok()) << reopened.notice->text;
    EXPECT_EQ(reopened.version, "3.90");
    Adventure expected = test::expected_sample(v);
    // The save stamps its own date, so the expectation takes it from the save result.
    expected.save_date = saved.save_date;
    // The writer keeps the default repeat message and here-text short.
    for (Task& task : expected.tasks)
        if (task.repeat_msg == "You have already done that.") task.repeat_msg.clear();
    for (Character& ch : expected.characters)
        if (ch.here_text == ch.name + " is here.") ch.here_text = "#";
    EXPECT_TRUE(reopened.adventure == expected);

    // The Runner plays it.
    Adventure play;
    // The Runner reads the saved file from disk, with the test utility's fixed_random as its
    // random source.
    const PlayLoad played = load_for_play(path.string(), play, vortan::testing::fixed_random);
    ASSERT_TRUE(played.ok()) << (played.notice ? played.notice->text : played.pane_text);
    ASSERT_EQ(play.objects.size(), 7u);
    EXPECT_EQ(play.objects[0].location, loc::kHeld);      // the lamp
    EXPECT_EQ(play.objects[5].location, loc::kWorn);      // the cloak
    EXPECT_EQ(play.player.max_size, 63);                  // seven normal objects
    if (v >= 310) {
        EXPECT_EQ(play.objects[2].location, loc::kInside);  // the coin in the box
        EXPECT_EQ(play.objects[2].parent, 1);
        EXPECT_EQ(play.objects[4].location, loc::kOn);      // the ring on the table
        EXPECT_EQ(play.objects[4].parent, 3);
        EXPECT_EQ(play.objects[1].weight, 9 + 9);           // the box weighs its coin too
    } else {
        EXPECT_EQ(play.objects[2].location, 2);             // the coin in the cellar
    }
    EXPECT_EQ(play.tasks.at(0).commands[1], "unlock door");
    // 15 is the door task's score of 5 plus the score of 10 for saying xyzzy.
    EXPECT_EQ(play.max_score, 15);
}

TEST_P(LegacyFile, TheFirstSaveAsksToUpdateTheVersion) {
    ScriptedPrompts prompts;
    const EditLoad load = open_old(GetParam(), prompts);
    ASSERT_TRUE(load.ok());
    // Every older version gets the same question, naming 3.90 rather than the version that was
    // loaded.
    const std::optional<Notice> question = update_question(load.version);
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(*question, (Notice{Icon::kQuestion, "", "Okay to update this Adventure to version 3.90?"}));
}

TEST_P(LegacyFile, TheRunnerStillRefusesTheOlderFile) {
    const int v = GetParam();
    Adventure play;
    play.title = "Kept";
    // The Runner gets the old bytes directly; refusing them must leave the adventure passed in
    // untouched, so its title stays "Kept".
    const PlayLoad refused =
        load_for_play_from_bytes("Old Tale.taf", old_file(v), play, vortan::testing::fixed_random);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(play.title, "Kept");
    // Only scrambled files are checked for the exact status and wording; for earlier versions the
    // test requires just the refusal.
    if (v >= 323) {
        // Scrambled files carry the signature and say which version they are.
        EXPECT_EQ(refused.status, PlayLoadStatus::kWrongVersion);
        ASSERT_TRUE(refused.notice.has_value());
        EXPECT_EQ(refused.notice->text, "This Adventure file is Version " + version_text(v) +
                                            ".  You will need to convert it with VORTAN Generator 3.90.");
    }
}

TEST_P(LegacyFile, AShortenedFileIsReportedAndNothingIsOpened) {
    const int v = GetParam();
    std::string text = v >= 322 ? "Version " + version_text(v) + "\r\n" : "";
    const std::string body = test::sample_body(v);
    // Only the first half of the body is kept, so reading runs out of lines partway through.
    text += body.substr(0, body.size() / 2);
    // Scrambled versions get their closing line back, so only the body is short while the end line
    // is still present.
    if (v >= 323) text = scrambled(text + "    Tarn    \r\n");
    ScriptedPrompts prompts;
    if (v < 322) prompts.versions = {version_text(v)};
    const EditLoad load = open_for_editing_from_bytes("Old Tale.taf", text, prompts, "");
    EXPECT_EQ(load.status, EditLoadStatus::kCorrupt);
    ASSERT_TRUE(load.notice.has_value());
    EXPECT_TRUE(load.notice->text.starts_with("Error opening adventure file - Check the file is not corrupt.\r["))
        << load.notice->text;
    // A failed open leaves an adventure equal to a default one, with nothing half-read.
    EXPECT_TRUE(load.adventure == Adventure{});
}

INSTANTIATE_TEST_SUITE_P(EveryOlderVersion, LegacyFile, ::testing::ValuesIn(kVersions),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Instances are named v300, v310 and so on.
                             return "v" + std::to_string(info.param);
                         });

TEST(LegacyUpdateQuestion, NotAskedForCurrentAdventures) {
    // Neither "3.90" nor its short form "3.9" counts as older.
    EXPECT_FALSE(update_question("3.90").has_value());
    EXPECT_FALSE(update_question("3.9").has_value());
    EXPECT_FALSE(update_question("").has_value());  // a new adventure has no file version
    EXPECT_EQ(not_saved_notice(), (Notice{Icon::kInformation, "", "File NOT saved."}));
}

TEST(LegacyPassword, AProtectedOlderFileOpensOnlyWithItsPassword) {
    // The closing line is replaced by the folded password, which makes this 3.50 file protected.
    const std::string file = old_file(350, fold_password("opensesa"));
    ScriptedPrompts right;
    right.passwords = {std::string("opensesa")};
    const EditLoad load = open_for_editing_from_bytes("Old Tale.taf", file, right, "");
    ASSERT_TRUE(load.ok()) << load.notice->text;
    EXPECT_EQ(load.password, "opensesa");
    // The stored signature the test expects is the password's two halves with Tarn between them.
    EXPECT_EQ(load.adventure.signature, "openTarnsesa");

    ScriptedPrompts wrong;
    wrong.passwords = {std::string("guessing")};
    // The same bytes with a wrong answer are refused, and nothing is loaded.
    const EditLoad refused = open_for_editing_from_bytes("Old Tale.taf", file, wrong, "");
    EXPECT_EQ(refused.status, EditLoadStatus::kWrongPassword);
    EXPECT_TRUE(refused.adventure == Adventure{});
}

TEST(LegacyVersionQuestion, AFileWithoutVersionLineIsReadInTheAnsweredLayout) {
    // The 3.10 sample read as 3.00 does not fit; the right answer reads it.
    ScriptedPrompts wrong_answer;
    wrong_answer.versions = {std::string("3.00")};
    const EditLoad misread = open_for_editing_from_bytes("Old Tale.taf", old_file(310), wrong_answer, "");
    EXPECT_EQ(misread.status, EditLoadStatus::kCorrupt);

    ScriptedPrompts right_answer;
    // The answer "3.1" is accepted and reported back as "3.10".
    right_answer.versions = {std::string("3.1")};
    const EditLoad read = open_for_editing_from_bytes("Old Tale.taf", old_file(310), right_answer, "");
    ASSERT_TRUE(read.ok()) << read.notice->text;
    EXPECT_EQ(read.version, "3.10");
}

}  // namespace
}  // namespace vortan
