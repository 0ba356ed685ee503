// The Generator's open and save: passwords, plain and scrambled files,
// versions, and saves that never lose the previous file.
#include "model/taf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/taf_reader.h"
#include "sample_adventure.h"
#include "taf_test_util.h"

namespace vortan::testing {
namespace {

namespace fs = std::filesystem;

class TafFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               (std::string("vortan_taf_file_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Ownership permissions are restored before removal, so the folder can still be removed if
        // a test changed its mode.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Counts the folder's entries, so a test can tell whether a save left a temporary file behind.
    size_t entries() const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir_)) {
            (void)e;
            ++n;
        }
        return n;
    }
    fs::path dir_;
};

TEST_F(TafFile, SavedFileOpensInBothProgramsWithItsPassword) {
    const fs::path path = dir_ / "Quest.taf";
    const Adventure adv = make_sample_adventure();
    const SaveResult saved = save_adventure(path.string(), adv, "sesame");
    ASSERT_TRUE(saved.ok) << saved.notice->text;
    // The save date has the fixed eleven-character day, three-letter month and year form checked
    // in SaveDate.
    EXPECT_EQ(saved.save_date.size(), 11u);
    EXPECT_EQ(entries(), 1u);  // no temporary file left behind

    ScriptedPrompts prompts;
    prompts.passwords = {std::string("sesame")};
    const EditLoad load = open_for_editing(path.string(), prompts, "");
    ASSERT_TRUE(load.ok()) << load.notice->text;
    EXPECT_EQ(prompts.password_questions, 1);
    // The password comes back padded with blanks to eight characters. The signature is its first
    // four characters, then "Tarn", then its last four.
    EXPECT_EQ(load.password, "sesame  ");
    EXPECT_EQ(load.adventure.signature, "sesaTarnme  ");
    EXPECT_EQ(load.adventure.save_date, saved.save_date);
    // Apart from the signature and save date, the reloaded adventure must equal the one saved.
    Adventure expected = adv;
    expected.signature = "sesaTarnme  ";
    expected.save_date = saved.save_date;
    EXPECT_TRUE(load.adventure == expected);

    Adventure play;
    // A play load reads the same file without asking any password question.
    EXPECT_TRUE(load_for_play(path.string(), play, fixed_random).ok());  // no password asked
    EXPECT_EQ(play.signature, "sesaTarnme  ");
}

TEST_F(TafFile, PasswordAnswersTable) {
    Adventure adv = make_sample_adventure();
    adv.signature = fold_password("sesame");
    const std::string bytes = file_bytes(adv);
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        std::string master;
        EditLoadStatus status;
    };
    // Answers are padded or cut to eight characters before comparing, so "sesame  and more" opens
    // as "sesame  ". A master password opens the file only when the answer equals it. A nullopt
    // answer means the prompt was cancelled, which gives kCancelled with no notice.
    const Case cases[] = {
        {"right", std::string("sesame"), "", EditLoadStatus::kLoaded},
        {"right, padded", std::string("sesame  "), "", EditLoadStatus::kLoaded},
        {"right, cut to 8", std::string("sesame  and more"), "", EditLoadStatus::kLoaded},
        {"wrong", std::string("sesamo"), "", EditLoadStatus::kWrongPassword},
        {"empty", std::string(""), "", EditLoadStatus::kWrongPassword},
        {"empty, with a master of blanks", std::string(""), "        ", EditLoadStatus::kWrongPassword},
        {"the master password", std::string("Mast3r"), "Mast3r", EditLoadStatus::kLoaded},
        {"another master", std::string("Mast3r"), "Other", EditLoadStatus::kWrongPassword},
        {"cancelled", std::nullopt, "", EditLoadStatus::kCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompts prompts;
        prompts.passwords = {c.answer};
        const EditLoad load = open_for_editing_from_bytes("q.taf", bytes, prompts, c.master);
        EXPECT_EQ(load.status, c.status);
        if (c.status == EditLoadStatus::kWrongPassword) {
            EXPECT_EQ(*load.notice, (Notice{Icon::kWarning, "", "Incorrect password"}));
        }
        if (c.status == EditLoadStatus::kCancelled) {
            EXPECT_FALSE(load.notice.has_value());
        }
    }
}

TEST_F(TafFile, AWrongPasswordNeverOpensAnOlderVersionEither) {
    Adventure adv = make_sample_adventure();
    adv.signature = fold_password("sesame");
    std::string body = plain_body(adv);
    // The first 12 bytes of the body are its version line, and replacing them makes the body claim
    // an older version.
    body.replace(0, 12, "Version 3.80");
    ScriptedPrompts prompts;
    prompts.passwords = {std::string("guess")};
    const EditLoad load = open_for_editing_from_bytes("q.taf", scrambled(body), prompts, "");
    EXPECT_EQ(load.status, EditLoadStatus::kWrongPassword);
    // The password is checked before any older layout is parsed, and it is asked only once.
    EXPECT_EQ(prompts.password_questions, 1);
}

TEST_F(TafFile, VersionsOtherThanTheCurrentOne) {
    std::string body = plain_body(make_sample_adventure());
    struct Case {
        const char* what;
        std::string first_line;
        std::vector<std::optional<std::string>> answers;
        EditLoadStatus status;
        std::string notice;
        int questions;
    };
    const Case cases[] = {
        {"newer", "Version 4.1", {}, EditLoadStatus::kTooNew,
         "This version of Adventure Generator is unable to open that file (Version 4.10).  Try downloading a "
         "later version.",
         0},
        {"older than every readable version", "Version 2.50", {}, EditLoadStatus::kUnsupportedVersion,
         "This version of Adventure Generator cannot open files of version 2.50.", 0},
        // A current body under an older version line is read in the older
        // layout, where it does not fit.
        {"older", "Version 3.80", {}, EditLoadStatus::kCorrupt,
         "Error opening adventure file - Check the file is not corrupt.\r[", 0},
        {"unknown, asked until in range", "Old adventure",
         {std::string("2.5"), std::string("x"), std::string("3.22"), std::string("3.1")},
         EditLoadStatus::kCorrupt, "Error opening adventure file - Check the file is not corrupt.\r[", 4},
        {"unknown, cancelled", "Old adventure", {std::nullopt}, EditLoadStatus::kCancelled, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = body;
        file.replace(0, 12, c.first_line);
        ScriptedPrompts prompts;
        prompts.versions = c.answers;
        const EditLoad load = open_for_editing_from_bytes("q.taf", file, prompts, "");
        EXPECT_EQ(load.status, c.status);
        EXPECT_EQ(prompts.version_questions, c.questions);
        // An empty notice in the table means none is expected. Otherwise only the prefix is
        // matched, because the text goes on with a bracketed detail.
        if (c.notice.empty()) {
            EXPECT_FALSE(load.notice.has_value());
        } else {
            ASSERT_TRUE(load.notice.has_value());
            EXPECT_TRUE(load.notice->text.starts_with(c.notice)) << load.notice->text;
        }
    }
}

TEST_F(TafFile, OpeningRefusalsHaveTheirMessages) {
    ScriptedPrompts prompts;
    const EditLoad not_taf = open_for_editing((dir_ / "q.txt").string(), prompts, "");
    EXPECT_EQ(*not_taf.notice, (Notice{Icon::kWarning, "Error opening adventure", "Not a *.taf file"}));
    const EditLoad missing = open_for_editing((dir_ / "none.taf").string(), prompts, "");
    EXPECT_EQ(*missing.notice, (Notice{Icon::kWarning, "File not found", "Adventure file not found."}));

    write(dir_ / "empty.taf", "");
    EXPECT_EQ(open_for_editing((dir_ / "empty.taf").string(), prompts, "").status, EditLoadStatus::kNotAdventure);

    std::string body = plain_body(make_sample_adventure());
    // The four characters from ten before the end fall on "Tarn" in a body ending like the trailer
    // appended below. Changing one letter of it makes the file not an adventure.
    body.replace(body.size() - 10, 4, "Tarm");
    write(dir_ / "sig.taf", scrambled(body));
    EXPECT_EQ(open_for_editing((dir_ / "sig.taf").string(), prompts, "").status, EditLoadStatus::kNotAdventure);

    const std::string good = plain_body(make_sample_adventure());
    // Half a body plus a valid trailer is recognized as an adventure but fails as corrupt.
    write(dir_ / "cut.taf", scrambled(good.substr(0, good.size() / 2) + "    Tarn    \r\n"));
    const EditLoad cut = open_for_editing((dir_ / "cut.taf").string(), prompts, "");
    EXPECT_EQ(cut.status, EditLoadStatus::kCorrupt);
    ASSERT_TRUE(cut.notice.has_value());
    EXPECT_EQ(cut.notice->title, "Error opening adventure");
    EXPECT_TRUE(cut.notice->text.starts_with(
        "Error opening adventure file - Check the file is not corrupt.\r["));
    // None of these refusals asked a password or version question.
    EXPECT_EQ(prompts.password_questions + prompts.version_questions, 0);
}

TEST_F(TafFile, SavingRefusesAnEmptyName) {
    // A bare ".taf", with or without a folder, counts as no name. None of these names creates any
    // file.
    for (const std::string& name : {std::string(""), std::string(".taf"), (dir_ / ".taf").string()}) {
        const SaveResult r = save_adventure(name, make_sample_adventure(), "");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(*r.notice, (Notice{Icon::kWarning, "Error saving adventure", "You must specify a filename"}));
    }
    EXPECT_EQ(entries(), 0u);
}

TEST_F(TafFile, AFailedSaveLeavesTheOldFileByteForByte) {
    const fs::path path = dir_ / "Keep.taf";
    ASSERT_TRUE(save_adventure(path.string(), make_sample_adventure(), "").ok);
    const std::string old_bytes = read(path);

    Adventure unstorable = make_sample_adventure();
    // A line of "**" in the intro cannot be stored, so the save fails. The earlier file stays byte
    // for byte, and no temporary file is left.
    unstorable.intro_text = "Once\r\n**\r\nupon a time";
    const SaveResult r = save_adventure(path.string(), unstorable, "");
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(r.notice.has_value());
    EXPECT_TRUE(r.notice->text.starts_with("Error saving adventure - ")) << r.notice->text;
    EXPECT_NE(r.notice->text.find("[Debug:"), std::string::npos);
    EXPECT_EQ(read(path), old_bytes);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(TafFile, AFailedRenameRemovesTheTemporaryFile) {
    // A folder where the file should go: the new file is written, then the
    // rename fails, and nothing is left behind.
    const fs::path path = dir_ / "Folder.taf";
    // The non-empty folder at the target name makes the final rename fail after the new file is
    // written.
    fs::create_directories(path / "inside");
    const SaveResult r = save_adventure(path.string(), make_sample_adventure(), "");
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(r.notice.has_value());
    EXPECT_NE(r.notice->text.find("[Debug:37]"), std::string::npos) << r.notice->text;
    EXPECT_EQ(entries(), 1u);
    EXPECT_TRUE(fs::is_directory(path / "inside"));
}

TEST_F(TafFile, SavingIntoAMissingFolderFailsCleanly) {
    const SaveResult r = save_adventure((dir_ / "no" / "such.taf").string(), make_sample_adventure(), "");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.notice->text.find("[Debug:52]"), std::string::npos) << r.notice->text;
}

// The target's mode is set before saving, and the save goes through a symbolic link to it.
TEST_F(TafFile, SavingKeepsTheModeOfTheReplacedFileAndWritesThroughALink) {
    const fs::path path = dir_ / "Mode.taf";
    write(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = dir_ / "Link.taf";
    fs::create_symlink(path, link);
    ASSERT_TRUE(save_adventure(link.string(), make_sample_adventure(), "").ok);
    // The link stays a link, so the new content went to its target, which keeps its mode.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Adventure play;
    EXPECT_TRUE(load_for_play(path.string(), play, fixed_random).ok());
}

TEST_F(TafFile, PlainFilesAreReadDirectlyAndLeftInPlace) {
    const fs::path path = dir_ / "Plain.taf";
    Adventure adv = make_sample_adventure();
    adv.signature = fold_password("secret");
    write(path, plain_body(adv));
    ScriptedPrompts prompts;
    const EditLoad load = open_for_editing(path.string(), prompts, "");
    ASSERT_TRUE(load.ok());
    // A plain file is parsed as it stands: no password question, even though it has a signature,
    // and no extra file is written.
    EXPECT_FALSE(load.scrambled);
    EXPECT_EQ(load.password, "secret  ");
    EXPECT_EQ(prompts.password_questions, 0);
    EXPECT_EQ(read(path), plain_body(adv));
    EXPECT_EQ(entries(), 1u);
}

TEST(SaveDate, DayThreeLetterMonthAndYear) {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from zero. Noon keeps mktime's local conversion away
    // from a day boundary.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 12;
    EXPECT_EQ(format_save_date(std::mktime(&when)), "07 Mar 2026");
}

}  // namespace
}  // namespace vortan::testing

namespace vortan::testing {
namespace {

TEST(PasswordMatches, FoldsInTheFileCodePage) {
    // "café123" is seven characters in the code page, though eight bytes in UTF-8.
    const std::string signature = "caf\u00e9Tarn123 ";
    struct Case {
        const char* answer;
        const char* master;
        bool opens;
    };
    // An answer with a trailing blank still matches, because answers are padded to eight. A longer
    // answer made of the master plus blanks and more text matches after being cut to eight. An
    // answer shorter than the master does not match.
    const Case cases[] = {
        {"caf\u00e9123", "", true},   {"caf\u00e9123 ", "", true}, {"cafe123", "", false},
        {"", "", false},              {"", "        ", false},      {"Mast3r", "Mast3r", true},
        {"Mast3r  extra", "Mast3r", true}, {"Mast3", "Mast3r", false},
    };
    for (const Case& c : cases) EXPECT_EQ(password_matches(signature, c.answer, c.master), c.opens) << c.answer;
}

TEST(PasswordMatches, ANonAsciiPasswordSurvivesSaveAndOpen) {
    const fs::path path = fs::temp_directory_path() / "vortan_password_cafe.taf";
    // The password is saved and reopened in the file code page: the seven-character answer comes
    // back padded with one blank. The temporary file is removed at the end.
    ASSERT_TRUE(save_adventure(path.string(), make_sample_adventure(), "caf\u00e9123").ok);
    ScriptedPrompts prompts;
    prompts.passwords = {std::string("caf\u00e9123")};
    const EditLoad load = open_for_editing(path.string(), prompts, "");
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.password, "caf\u00e9123 ");
    EXPECT_EQ(load.adventure.signature, "caf\u00e9Tarn123 ");
    fs::remove(path);
}

}  // namespace
}  // namespace vortan::testing
