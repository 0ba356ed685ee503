// New, Open, Save, Save As, the backup copy and the quit query: every
// answer to every save question, and unsaved work never lost.
#include <gtest/gtest.h>

#include "file_session_fixture.h"
#include "model/legacy_mini.h"
#include "model/scrambler.h"
#include "model/taf_reader.h"

namespace vortan::test {
namespace {

TEST_F(FileSessionTest, StartsEmptyAndUntitled) {
    EXPECT_EQ(session_.window_title(), "VORTAN Generator - Untitled");
    EXPECT_EQ(session_.version_panel(), "");
    // A never-saved adventure shows this size text exactly as written here.
    EXPECT_EQ(session_.size_panel(), "File size: O Kb");
    EXPECT_EQ(session_.score_panel(), "");
    EXPECT_EQ(session_.password_caption(), "Add &Password...");
    // Save stays off until the adventure has a file name.
    EXPECT_FALSE(session_.save_enabled());
    EXPECT_FALSE(session_.modified());
    EXPECT_TRUE(session_.current_file().empty());
}

TEST_F(FileSessionTest, SaveOfANeverSavedAdventureAsksForANameAndAddsTheExtension) {
    session_.adventure() = rich_adventure();
    session_.set_modified();
    ui_.save_choices.push_back(chosen(path("my tale")));
    // Save on an unnamed adventure falls through to the Save File dialog, and ".taf" is added to
    // the chosen name.
    ASSERT_TRUE(session_.save(ui_));
    ASSERT_EQ(ui_.save_requests.size(), 1u);
    EXPECT_EQ(ui_.save_requests[0].title, "Save File");
    EXPECT_EQ(ui_.save_requests[0].filter, "VORTAN Text Adventure (*.taf)|*.taf|All files (*.*)|*.*");
    EXPECT_EQ(session_.current_file(), path("my tale.taf"));
    EXPECT_TRUE(fs::exists(path("my tale.taf")));
    EXPECT_FALSE(session_.modified());
    EXPECT_TRUE(session_.save_enabled());
    EXPECT_EQ(session_.version_panel(), "File version 3.90");
    const auto size = fs::file_size(path("my tale.taf"));
    // The size is bytes / 1024 + 1 in whole kilobytes. For example, 2048 bytes gives "3 Kb" and
    // 100 bytes gives "1 Kb".
    EXPECT_EQ(session_.size_panel(), "File size: " + std::to_string(size / 1024 + 1) + " Kb");
    EXPECT_EQ(session_.score_panel(), "Maximum score: " + std::to_string(session_.adventure().max_score));
}

TEST_F(FileSessionTest, TheSavedFileOpensWithEverythingInIt) {
    // saved_as is the fixture helper that gives the session a file under that name.
    saved_as("tale.taf");
    FileSession other;
    ScriptedUi ui;
    ASSERT_TRUE(other.open_path(path("tale.taf"), ui));
    // A second session must read back an adventure equal to the one written.
    EXPECT_EQ(other.adventure(), session_.adventure());
    EXPECT_EQ(other.current_file(), path("tale.taf"));
    EXPECT_TRUE(other.save_enabled());
    EXPECT_FALSE(other.modified());
    EXPECT_EQ(other.version_panel(), "File version 3.90");

    // And the Runner plays it.
    Adventure played;
    const PlayLoad load = load_for_play(path("tale.taf"), played, [] { return 0.5; });
    // The Runner's loader must accept the same file that the Generator wrote.
    EXPECT_EQ(load.status, PlayLoadStatus::kLoaded);
}

TEST_F(FileSessionTest, SaveAsCancelledKeepsTheOldName) {
    saved_as("tale.taf");
    session_.set_modified();
    // nullopt cancels the dialog; the cancel is neither reported nor turned into a save.
    ui_.save_choices.push_back(std::nullopt);
    EXPECT_FALSE(session_.save_as(ui_));
    EXPECT_EQ(session_.current_file(), path("tale.taf"));
    EXPECT_TRUE(session_.modified());
    EXPECT_TRUE(ui_.told.empty());
}

TEST_F(FileSessionTest, SaveAsOverAnotherFileAsksFirst) {
    saved_as("tale.taf");
    write_bytes(path("other.taf"), "keep me");
    ui_.save_choices.push_back(chosen(path("other.taf")));
    // No to the overwrite question ends Save As with the old name and leaves the other file
    // untouched.
    ui_.answers.push_back(Answer::kNo);
    EXPECT_FALSE(session_.save_as(ui_));
    EXPECT_EQ(ui_.asked_texts(), std::vector<std::string>{
                                     path("other.taf") +
                                     " already exists.  Are you sure you want to overwrite this adventure?"});
    EXPECT_EQ(read_bytes(path("other.taf")), "keep me");
    EXPECT_EQ(session_.current_file(), path("tale.taf"));

    ui_.save_choices.push_back(chosen(path("other.taf")));
    ui_.answers.push_back(Answer::kYes);
    EXPECT_TRUE(session_.save_as(ui_));
    EXPECT_EQ(session_.current_file(), path("other.taf"));
    EXPECT_NE(read_bytes(path("other.taf")), "keep me");
}

TEST_F(FileSessionTest, AFailedSaveKeepsNameChangesAndTheOldFile) {
    saved_as("tale.taf");
    session_.adventure().title = "Changed";
    session_.set_modified();
    // A missing folder makes the write fail.
    ui_.save_choices.push_back(chosen(path("no such folder/tale.taf")));
    EXPECT_FALSE(session_.save_as(ui_));
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_EQ(ui_.told[0].text.rfind("Error saving adventure - ", 0), 0u) << ui_.told[0].text;
    // After a failed save the name, the modified flag and the edits all stay as they were.
    EXPECT_EQ(session_.current_file(), path("tale.taf"));
    EXPECT_TRUE(session_.modified());
    EXPECT_EQ(session_.adventure().title, "Changed");
}

TEST_F(FileSessionTest, SavingOverAFileKeepsTheOldOneAsBackup) {
    saved_as("tale.taf");
    const std::string first = read_bytes(path("tale.taf"));
    write_bytes(path("tale.bak"), "an older backup");
    session_.adventure().title = "Second";
    session_.set_modified();
    ASSERT_TRUE(session_.save(ui_));
    // The backup replaces any older .bak with the bytes that tale.taf held before this save.
    EXPECT_EQ(read_bytes(path("tale.bak")), first);
    EXPECT_NE(read_bytes(path("tale.taf")), first);
}

TEST_F(FileSessionTest, NoBackupWhenBackupsAreOff) {
    saved_as("tale.taf");
    session_.settings().backups = false;
    session_.set_modified();
    ASSERT_TRUE(session_.save(ui_));
    EXPECT_FALSE(fs::exists(path("tale.bak")));
}

TEST_F(FileSessionTest, SaveAsTadsSourceExportsAndKeepsTheAdventuresName) {
    saved_as("tale.taf");
    std::string exported_to;
    // The stub records where the export would write and reports success.
    session_.set_tads_exporter([&](const std::string& p, const Adventure&) -> std::optional<std::string> {
        exported_to = p;
        return std::nullopt;
    });
    session_.set_modified();
    ui_.save_choices.push_back(chosen(path("tale source"), 2));
    EXPECT_TRUE(session_.save_as(ui_));
    EXPECT_EQ(ui_.save_requests[0].filter,
              "VORTAN Text Adventure (*.taf)|*.taf|TADS source file (*.t)|*.t|All files (*.*)|*.*");
    // Index 2 picks the TADS entry, so ".t" is added to the chosen name.
    EXPECT_EQ(exported_to, path("tale source.t"));
    EXPECT_EQ(session_.current_file(), path("tale.taf"));
    // As with the real writer, the export leaves the adventure's name and unsaved state alone.
    EXPECT_TRUE(session_.modified());
}

// ---- The save questions of New, Open and Quit, with every answer ----

struct SaveQuestionCase {
    std::string name;
    bool modified;
    bool named;                      // the adventure has a file name
    std::vector<Answer> answers;     // to the questions, in order
    bool save_dialog_cancelled;      // for an unnamed adventure
    bool command_goes_on;            // New clears, Open shows its dialog, Quit quits
    bool saved;
};

// gtest uses this overload to print a case by its name in failure messages.
void PrintTo(const SaveQuestionCase& c, std::ostream* os) { *os << c.name; }

std::vector<SaveQuestionCase> save_question_cases() {
    return {
        {"unmodified", false, true, {Answer::kYes}, false, true, false},
        {"yes_saves", true, true, {Answer::kYes}, false, true, true},
        {"yes_but_save_cancelled", true, false, {Answer::kYes}, true, false, false},
        {"no_discards", true, true, {Answer::kNo}, false, true, false},
        {"cancel_stops", true, true, {Answer::kCancel}, false, false, false},
    };
}

class SaveQuestions : public FileSessionTest, public ::testing::WithParamInterface<SaveQuestionCase> {
protected:
    void prepare() {
        const SaveQuestionCase& c = GetParam();
        // A named case starts from a saved file; an unnamed one only gets the fixture's adventure.
        if (c.named) saved_as("tale.taf");
        else session_.adventure() = rich_adventure();
        // The title is changed in every case, but the flag is set only when the case asks for it,
        // so the flag alone decides whether a question comes.
        session_.adventure().title = "Edited";
        if (c.modified) session_.set_modified();
        for (Answer a : c.answers) ui_.answers.push_back(a);
        // The cancelled dialog is queued only for an unnamed adventure, where Yes leads to Save
        // As.
        if (!c.named && c.save_dialog_cancelled) ui_.save_choices.push_back(std::nullopt);
        // The bytes on disk are kept so that expect_saved can tell a new write from none.
        on_disk_ = c.named ? read_bytes(path("tale.taf")) : "";
    }
    void expect_saved() {
        // An unnamed case has no file to compare, so nothing is checked.
        if (!GetParam().named) return;
        if (GetParam().saved) EXPECT_NE(read_bytes(path("tale.taf")), on_disk_);
        else EXPECT_EQ(read_bytes(path("tale.taf")), on_disk_);
    }
    std::string on_disk_;
};

TEST_P(SaveQuestions, New) {
    const SaveQuestionCase& c = GetParam();
    prepare();
    const bool cleared = session_.new_adventure(ui_);
    // New asks one question whether or not there are changes; only its text and buttons differ.
    ASSERT_EQ(ui_.asked.size(), 1u);
    EXPECT_EQ(ui_.asked[0].text,
              c.modified ? "Would you like to save the current adventure?" : "Start a new adventure?");
    EXPECT_EQ(ui_.asked_buttons[0], c.modified ? Buttons::kYesNoCancel : Buttons::kOkCancel);
    EXPECT_EQ(cleared, c.command_goes_on);
    EXPECT_EQ(session_.adventure().rooms.empty(), c.command_goes_on);
    // Clearing resets the title to "Untitled"; a stopped command leaves the edited title.
    EXPECT_EQ(session_.adventure().title, c.command_goes_on ? "Untitled" : "Edited");
    if (c.command_goes_on) {
        EXPECT_TRUE(session_.current_file().empty());
        EXPECT_FALSE(session_.save_enabled());
        EXPECT_EQ(session_.size_panel(), "File size: O Kb");
        // Synonyms and language resources stay.
        EXPECT_EQ(session_.adventure().synonyms, rich_adventure().synonyms);
    }
    expect_saved();
}

// The open question is Yes/No: it has no Cancel case.
class OpenSaveQuestions : public SaveQuestions {};

TEST_P(OpenSaveQuestions, Open) {
    const SaveQuestionCase& c = GetParam();
    prepare();
    Adventure other;
    other.title = "Other tale";
    // A separate session writes the file to open, so the session under test is not disturbed.
    FileSession writer;
    writer.adventure() = other;
    ScriptedUi writer_ui;
    writer_ui.save_choices.push_back(chosen(path("other.taf")));
    ASSERT_TRUE(writer.save_as(writer_ui));

    ui_.open_choices.push_back(chosen(path("other.taf")));
    const bool opened = session_.open(ui_);
    if (c.modified) {
        ASSERT_EQ(ui_.asked.size(), 1u);
        EXPECT_EQ(ui_.asked[0].text, "Would you like to save your changes first?");
        EXPECT_EQ(ui_.asked[0].title, "Open Adventure");
        EXPECT_EQ(ui_.asked_buttons[0], Buttons::kYesNo);
    } else {
        EXPECT_TRUE(ui_.asked.empty());
    }
    EXPECT_EQ(opened, c.command_goes_on);
    // The open dialog appears only if the question let the command go on.
    EXPECT_EQ(ui_.open_requests.size(), c.command_goes_on ? 1u : 0u);
    EXPECT_EQ(session_.adventure().title, c.command_goes_on ? "Other tale" : "Edited");
    if (!c.command_goes_on) {
        EXPECT_TRUE(session_.modified());
        // The queued open choice is dropped, since the dialog never took it.
        ui_.open_choices.clear();
    }
    expect_saved();
}

TEST_P(SaveQuestions, Quit) {
    const SaveQuestionCase& c = GetParam();
    prepare();
    const bool quits = session_.quit_query(ui_);
    if (c.modified) {
        ASSERT_EQ(ui_.asked.size(), 1u);
        EXPECT_EQ(ui_.asked[0].text, "Would you like to save your changes?");
        EXPECT_EQ(ui_.asked[0].title, "Quit Generator");
    } else {
        EXPECT_TRUE(ui_.asked.empty());
        // No question is asked without changes, so the scripted answer is dropped unused.
        ui_.answers.clear();
    }
    EXPECT_EQ(quits, c.command_goes_on);
    expect_saved();
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, SaveQuestions, ::testing::ValuesIn(save_question_cases()),
                         [](const auto& info) { return info.param.name; });

std::vector<SaveQuestionCase> open_question_cases() {
    // Only the modified case answered with Cancel is left out. The unmodified case stays, because
    // it is never asked anything.
    std::vector<SaveQuestionCase> cases;
    for (const SaveQuestionCase& c : save_question_cases())
        if (c.answers.front() != Answer::kCancel || !c.modified) cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, OpenSaveQuestions, ::testing::ValuesIn(open_question_cases()),
                         [](const auto& info) { return info.param.name; });

// ---- Open failures leave everything as it was ----

TEST_F(FileSessionTest, AFailedOpenLeavesTheAdventureAndItsName) {
    saved_as("tale.taf");
    session_.adventure().title = "Edited";
    session_.set_modified();
    const Adventure before = session_.adventure();
    // The file has a valid version line but a body that cannot be read as an adventure.
    write_bytes(path("broken.taf"), scrambled("Version 3.90\r\nnot an adventure\r\n"));

    struct Case {
        std::string file;
        std::string message_start;
    };
    for (const Case& c : {Case{path("missing.taf"), "File not found"},
                          Case{path("broken.taf"), ""}}) {
        SCOPED_TRACE(c.file);
        ScriptedUi ui;
        // No answers the "save your changes first?" question, so the open goes ahead without
        // saving.
        ui.answers.push_back(Answer::kNo);
        ui.open_choices.push_back(chosen(c.file));
        EXPECT_FALSE(session_.open(ui));
        ASSERT_EQ(ui.told.size(), 1u);
        EXPECT_EQ(ui.told[0].text.rfind(c.message_start, 0), 0u) << ui.told[0].text;
        EXPECT_EQ(session_.adventure(), before);
        EXPECT_EQ(session_.current_file(), path("tale.taf"));
        EXPECT_TRUE(session_.modified());
        // The choice is remembered as the next start of the dialog.
        EXPECT_EQ(session_.settings().game_path, c.file);
    }
}

TEST_F(FileSessionTest, OpenStartsAtTheGamePathAndStoresTheChoice) {
    saved_as("tale.taf");
    std::string stored;
    // The callback receives each new game path, so the choice can be stored outside the session.
    session_.on_game_path_changed([&](const std::string& p) { stored = p; });
    session_.settings().game_path = path("last.taf");
    ui_.open_choices.push_back(chosen(path("tale.taf")));
    ASSERT_TRUE(session_.open(ui_));
    ASSERT_EQ(ui_.open_requests.size(), 1u);
    EXPECT_EQ(ui_.open_requests[0].title, "Open File");
    // The dialog starts at the stored game path.
    EXPECT_EQ(ui_.open_requests[0].initial_name, path("last.taf"));
    EXPECT_EQ(stored, path("tale.taf"));

    session_.settings().game_path = path("somewhere");
    ui_.open_choices.push_back(std::nullopt);
    EXPECT_FALSE(session_.open(ui_));
    // A stored path like this one is not offered as the dialog's starting name.
    EXPECT_EQ(ui_.open_requests[1].initial_name, "");
}

TEST_F(FileSessionTest, AProtectedAdventureAsksForItsPassword) {
    session_.adventure() = rich_adventure();
    // The password command takes the password twice.
    ui_.passwords = {"secret", "secret"};
    session_.password_command(ui_);
    ui_.save_choices.push_back(chosen(path("locked.taf")));
    ASSERT_TRUE(session_.save(ui_));

    FileSession other;
    ScriptedUi wrong;
    wrong.open_passwords.push_back("guess");
    // A wrong password leaves the other session empty and unnamed.
    EXPECT_FALSE(other.open_path(path("locked.taf"), wrong));
    EXPECT_TRUE(other.adventure().rooms.empty());
    EXPECT_TRUE(other.current_file().empty());

    ScriptedUi right;
    right.open_passwords.push_back("secret");
    ASSERT_TRUE(other.open_path(path("locked.taf"), right));
    // The password comes back eight characters long for the six entered, with two spaces after it.
    EXPECT_EQ(other.password(), "secret  ");
    EXPECT_EQ(other.password_caption(), "Change &Password...");
}

// ---- An adventure of an older version ----

std::string older_file() {
    // The mini adventure is written as version 380 under a "Version 3.80" header, then scrambled
    // like a saved file.
    MiniAdventure mini;
    mini.version = 380;
    return scrambled("Version 3.80\r\n" + mini.body());
}

TEST_F(FileSessionTest, TheFirstSaveOfAnOlderFileAsksToUpdateIt) {
    write_bytes(path("old.taf"), older_file());
    ASSERT_TRUE(session_.open_path(path("old.taf"), ui_));
    EXPECT_EQ(session_.version_panel(), "File version 3.80");

    ui_.answers.push_back(Answer::kNo);
    // Refusing the update saves nothing, so the Runner still refuses the old file.
    EXPECT_FALSE(session_.save(ui_));
    EXPECT_EQ(ui_.asked_texts(), std::vector<std::string>{"Okay to update this Adventure to version 3.90?"});
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"File NOT saved."});
    EXPECT_EQ(read_bytes(path("old.taf")), older_file());
    Adventure refused;
    EXPECT_EQ(load_for_play(path("old.taf"), refused, [] { return 0.5; }).status, PlayLoadStatus::kWrongVersion);

    ui_ = ScriptedUi{};
    ui_.answers.push_back(Answer::kYes);
    ASSERT_TRUE(session_.save(ui_));
    EXPECT_EQ(session_.version_panel(), "File version 3.90");
    // The first update keeps the 3.80 bytes as the backup.
    EXPECT_EQ(read_bytes(path("old.bak")), older_file());
    Adventure played;
    EXPECT_EQ(load_for_play(path("old.taf"), played, [] { return 0.5; }).status, PlayLoadStatus::kLoaded);
    // The mini adventure holds two rooms, so the count shows the body survived the update.
    EXPECT_EQ(played.room_count(), 2);

    // Once updated, saving asks nothing.
    ui_ = ScriptedUi{};
    session_.set_modified();
    EXPECT_TRUE(session_.save(ui_));
    EXPECT_TRUE(ui_.asked.empty());
}

// ---- Texts ----

TEST(WindowTitle, TagsAreRemovedOnlyFromALessThanToALaterGreaterThan) {
    struct Case {
        std::string title, shown;
    } cases[] = {
        {"The <b>Dark</b> Tower", "The Dark Tower"},
        {"a > b <c", "a > b <c"},
        {"<i></i>", ""},
        {"x<y", "x<y"},
    };
    for (const auto& c : cases) EXPECT_EQ(title_without_tags(c.title), c.shown) << c.title;
    FileSession s;
    s.adventure().title = "<i></i>";
    // A title that loses everything to its tags is shown as "Untitled".
    EXPECT_EQ(s.window_title(), "VORTAN Generator - Untitled");
}

TEST(BackupName, TheExtensionBecomesBak) {
    EXPECT_EQ(backup_name("/a/story.taf"), "/a/story.bak");
    // Only a .taf ending, in any case, is replaced by .bak.
    EXPECT_EQ(backup_name("/a/Story.TAF"), "/a/Story.bak");
    // A dot in a folder name is not an extension, so ".bak" is appended.
    EXPECT_EQ(backup_name("/a.b/story"), "/a.b/story.bak");
    // Any other extension is kept, and ".bak" is appended after it.
    EXPECT_EQ(backup_name("/a/story.tale"), "/a/story.tale.bak");
}

}  // namespace
}  // namespace vortan::test
