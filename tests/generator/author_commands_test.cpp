// The adventure password, the maximum-score override, language resource
// import and export, and starting the Runner.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "file_session_fixture.h"
#include "model/vlr_file.h"

namespace vortan::test {
namespace {

// ---- Password ----

struct PasswordCase {
    // Names the case in the printed output and in the generated test name.
    std::string name;
    std::string before;                  // the password already set
    std::vector<std::string> entries;    // typed, in order
    std::string after;                   // the stored password
    std::string message;                 // "" when nothing is shown
    // Whether the command must leave the adventure marked modified.
    bool modified;
};

// Lets googletest print a failing case by its name instead of dumping its bytes.
void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

class PasswordCommand : public FileSessionTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordCommand, StoresWhatWasConfirmed) {
    const PasswordCase& c = GetParam();
    FileSession& session = session_;
    ScriptedUi ui;
    // Setting and then saving leaves a password in place with modified false, so the later check
    // on modified sees only what the command itself did.
    if (!c.before.empty()) {
        // Set, then saved: the command starts from an unmodified adventure.
        ui.passwords = {c.before, c.before};
        session.password_command(ui);
        ui.save_choices.push_back(chosen(path("locked.taf")));
        ASSERT_TRUE(session.save(ui));
        // A fresh UI drops the save answer and anything told while the password was being set.
        ui = ScriptedUi{};
    }
    ASSERT_FALSE(session.modified());
    for (const std::string& e : c.entries) ui.passwords.push_back(e);
    session.password_command(ui);
    // A leftover entry means the command asked fewer times than the case lists.
    EXPECT_TRUE(ui.passwords.empty()) << "fewer entries asked than expected";
    EXPECT_EQ(session.password(), c.after);
    if (c.message.empty()) EXPECT_TRUE(ui.told.empty());
    else EXPECT_EQ(ui.told_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(session.modified(), c.modified);
    // A stored password is padded with spaces to eight characters and cut at eight, so eight
    // spaces means none ("abc" becomes "abc     ").
    EXPECT_EQ(session.password_caption(),
              c.after == "        " ? "Add &Password..." : "Change &Password...");
}

// A change asks for the current password first and then the new one twice. A wrong current
// password stops after one entry. A blank new password typed twice clears it. A blank first
// password stores nothing and says nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordCommand,
    ::testing::Values(
        PasswordCase{"first", "", {"abc", "abc"}, "abc     ", "Adventure Password added.", true},
        PasswordCase{"first_cut_to_eight", "", {"abcdefghij", "abcdefghij"}, "abcdefgh",
                     "Adventure Password added.", true},
        PasswordCase{"first_not_confirmed", "", {"abc", "abd"}, "        ", "Password NOT confirmed.", false},
        PasswordCase{"first_blank_is_nothing", "", {"", ""}, "        ", "", false},
        PasswordCase{"change", "old", {"old", "new", "new"}, "new     ", "Adventure Password changed.", true},
        PasswordCase{"change_wrong_current", "old", {"guess"}, "old     ", "Incorrect password!", false},
        PasswordCase{"change_not_confirmed", "old", {"old", "new", "newer"}, "old     ",
                     "Password NOT confirmed.", false},
        PasswordCase{"clear", "old", {"old", "", ""}, "        ", "Password cleared.", true}),
    [](const auto& info) { return info.param.name; });

// ---- Maximum score ----

Task scoring_task(const std::string& command, i32 points) {
    // One task with a single action of kind 4 whose subject holds the points; the panel sums these
    // into the automatic maximum (50 + 30 = 80).
    Task t;
    t.commands[0] = command;
    Action a;
    a.kind = 4;
    a.subject = points;
    t.actions.push_back(a);
    return t;
}

TEST(MaximumScore, AnOverrideIsKeptAsAnOffsetFromTheAutomaticMaximum) {
    FileSession session;
    session.adventure().tasks = {scoring_task("a", 50), scoring_task("b", 30)};
    session.tasks_changed();
    EXPECT_EQ(session.score_panel(), "Maximum score: 80");

    ScriptedUi ui;
    ui.inputs = {"50"};
    // Overriding the automatic 80 with 50 stores the difference, 30, as an offset rather than the
    // typed number.
    ASSERT_TRUE(session.override_maximum_score(ui));
    EXPECT_EQ(session.score_panel(), "Maximum score: 50");
    EXPECT_EQ(session.document().max_score_offset, 30);
    EXPECT_TRUE(session.modified());

    // A further 10-point task raises the automatic maximum to 90, and the kept offset of 30 gives
    // 60.
    session.adventure().tasks.push_back(scoring_task("c", 10));
    session.tasks_changed();
    EXPECT_EQ(session.score_panel(), "Maximum score: 60");

    // A cancelled dialog, a word and a decimal are all refused, and the panel and offset stay as
    // they were.
    for (std::optional<std::string> answer : {std::optional<std::string>{}, std::optional<std::string>{"lots"},
                                              std::optional<std::string>{"12.5"}}) {
        ui.inputs = {answer};
        EXPECT_FALSE(session.override_maximum_score(ui));
        EXPECT_EQ(session.score_panel(), "Maximum score: 60");
        EXPECT_EQ(session.document().max_score_offset, 30);
    }
}

// ---- Language resources ----

TEST_F(FileSessionTest, LanguageResourcesGoOutAndComeBackUnchanged) {
    // Each resource is exported as one "text|text" line ending in CRLF.
    session_.adventure().language_resources = {{"You can't go in that direction", "No way through."},
                                               {"Take", "Grab"}};
    ASSERT_TRUE(session_.export_enabled());
    // The chosen name has no extension; ".vlr" is added on export.
    ui_.save_choices.push_back(chosen(path("words")));
    ASSERT_TRUE(session_.export_language_resource(ui_));
    EXPECT_EQ(ui_.save_requests[0].title, "Export Language Resource file");
    EXPECT_EQ(read_bytes(path("words.vlr")),
              "You can't go in that direction|No way through.\r\nTake|Grab\r\n");

    // A fresh session has no resources, so export stays disabled until an import brings some.
    FileSession other;
    ScriptedUi ui;
    EXPECT_FALSE(other.export_enabled());
    ui.open_choices.push_back(chosen(path("words.vlr")));
    ASSERT_TRUE(other.import_language_resource(ui));
    EXPECT_EQ(ui.open_requests[0].title, "Import Language Resource file");
    EXPECT_EQ(other.adventure().language_resources, session_.adventure().language_resources);
    EXPECT_TRUE(other.modified());
    EXPECT_TRUE(other.export_enabled());
}

TEST_F(FileSessionTest, ABadLanguageResourceFileChangesNothing) {
    session_.adventure().language_resources = {{"a", "b"}};
    write_bytes(path("bad.vlr"), "fine|ok\r\nno bar here\r\n");
    for (const auto& [file, message] : {std::pair{path("bad.vlr"), std::string("Parse error on line 2.")},
                                        std::pair{path("none.vlr"), std::string("File not found")}}) {
        ScriptedUi ui;
        ui.open_choices.push_back(chosen(file));
        EXPECT_FALSE(session_.import_language_resource(ui));
        EXPECT_EQ(ui.told_texts(), std::vector<std::string>{message});
        EXPECT_EQ(session_.adventure().language_resources, (std::vector<LanguageResource>{{"a", "b"}}));
        EXPECT_FALSE(session_.modified());
    }
    // Cancelling the open dialog fails quietly, with nothing told.
    ui_.open_choices.push_back(std::nullopt);
    EXPECT_FALSE(session_.import_language_resource(ui_));
    EXPECT_TRUE(ui_.told.empty());
}

// ---- Run Adventure ----

class RunAdventure : public FileSessionTest {
protected:
    void SetUp() override {
        FileSessionTest::SetUp();
        // The runner folder's name has a space, so runner paths with spaces are exercised.
        fs::create_directories(dir_ / "runner home");
        fs::create_directories(dir_ / "beside");
    }
    // Writes a shell script named taleplay, makes it executable, and returns its path.
    std::string make_runner(const std::string& folder) {
        const std::string p = (dir_ / folder / "taleplay").string();
        write_bytes(p, "#!/bin/sh\n");
        ::chmod(p.c_str(), 0755);
        return p;
    }
};

TEST_F(RunAdventure, TheRunnerIsLookedForInLocationThenBesideTheGeneratorButNeverHere) {
    session_.settings().runner_location = path("runner home");
    session_.settings().program_folder = path("beside");
    // Neither folder holds a runner yet, so the result is empty.
    EXPECT_EQ(session_.find_runner(), "");
    const std::string beside = make_runner("beside");
    // With none in the runner location, the one beside the generator is found.
    EXPECT_EQ(session_.find_runner(), beside);
    const std::string located = make_runner("runner home");
    // Once both folders hold a runner, the one in the runner location wins.
    EXPECT_EQ(session_.find_runner(), located);

    // A relative folder would mean the current directory: never used.
    session_.settings().runner_location = "runner home";
    session_.settings().program_folder = ".";
    EXPECT_EQ(session_.find_runner(), "");

    // Not executable: not a program.
    session_.settings().runner_location = path("runner home");
    ::chmod(located.c_str(), 0644);
    // With the program folder cleared, beside is not searched, so the non-executable runner in the
    // location leaves nothing found.
    session_.settings().program_folder.clear();
    EXPECT_EQ(session_.find_runner(), "");
}

TEST_F(RunAdventure, StartsTheRunnerWithTheFileAsOneArgument) {
    // A file name with a space must still reach the Runner as a single argument.
    saved_as("my tale.taf");
    session_.settings().runner_location = path("runner home");
    const std::string runner = make_runner("runner home");
    ASSERT_TRUE(session_.run_adventure(ui_));
    ASSERT_EQ(ui_.started.size(), 1u);
    EXPECT_EQ(ui_.started[0].first, runner);
    EXPECT_EQ(ui_.started[0].second, std::vector<std::string>{path("my tale.taf")});
    // An unmodified adventure starts without a save question.
    EXPECT_TRUE(ui_.asked.empty());
}

// One reply to the save question before a run, and what must follow from it.
struct RunCase {
    std::string name;
    // The reply given to "Would you like to save your changes?".
    Answer answer;
    // Whether the save is made to fail.
    bool save_fails;
    // Whether the Runner must be started.
    bool started;
    // Whether the file on disk must have changed.
    bool saved;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunQuestions : public RunAdventure, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunQuestions, AModifiedAdventureIsSavedFirstIfWanted) {
    const RunCase& c = GetParam();
    saved_as("tale.taf");
    session_.settings().runner_location = path("runner home");
    make_runner("runner home");
    // The file's bytes before the edit; a save shows up as different bytes.
    const std::string before = read_bytes(path("tale.taf"));
    session_.adventure().title = "Changed";
    session_.set_modified();
    ui_.answers.push_back(c.answer);
    if (c.save_fails) fs::create_directories(dir_ / "tale.bak");  // the backup cannot be written
    const bool ran = session_.run_adventure(ui_);
    EXPECT_EQ(ui_.asked_texts(), std::vector<std::string>{"Would you like to save your changes?"});
    EXPECT_EQ(ui_.asked[0].title, "Run Adventure");
    EXPECT_EQ(ran, c.started);
    EXPECT_EQ(ui_.started.size(), c.started ? 1u : 0u);
    // Yes saves and runs, but a failed save stops the run. No runs the unchanged file on disk.
    // Cancel does neither.
    EXPECT_EQ(read_bytes(path("tale.taf")) != before, c.saved);
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, RunQuestions,
                         ::testing::Values(RunCase{"yes", Answer::kYes, false, true, true},
                                           RunCase{"yes_but_save_fails", Answer::kYes, true, false, false},
                                           RunCase{"no_runs_the_file_on_disk", Answer::kNo, false, true, false},
                                           RunCase{"cancel", Answer::kCancel, false, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RunAdventure, NoRunnerFoundOrStartedSaysSo) {
    saved_as("tale.taf");
    session_.settings().runner_location = path("runner home");
    // The fixture's default program folder is used, with no runner anywhere, and the author
    // cancels the find dialog.
    ui_.open_choices.push_back(std::nullopt);
    EXPECT_FALSE(session_.run_adventure(ui_));
    ASSERT_EQ(ui_.open_requests.size(), 1u);
    EXPECT_EQ(ui_.open_requests[0].title, "Find VORTAN Runner");
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"Cannot find VORTAN Runner."});

    // Found through the dialog.
    ui_ = ScriptedUi{};
    const std::string elsewhere = make_runner("beside");
    // The runner the author picks in the dialog is the one started.
    ui_.open_choices.push_back(chosen(elsewhere));
    EXPECT_TRUE(session_.run_adventure(ui_));
    ASSERT_EQ(ui_.started.size(), 1u);
    EXPECT_EQ(ui_.started[0].first, elsewhere);

    // Found but it would not start.
    ui_ = ScriptedUi{};
    // A runner in the location is found, but its start fails; the message is the same as for none
    // found.
    make_runner("runner home");
    ui_.start_succeeds = false;
    EXPECT_FALSE(session_.run_adventure(ui_));
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"Cannot find VORTAN Runner."});
}

}  // namespace
}  // namespace vortan::test
