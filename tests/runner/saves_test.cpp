// Saving, restoring and undo through the engine: the round trips of a
// scripted game, the faults of each (a save that cannot be written, files
// that are damaged or belong elsewhere) and the quit offer to save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "model/saved_game.h"
#include "model/scrambler.h"
#include "runner/game/lifecycle.h"
#include "runner/game/saves.h"
#include "runner/state/play_clock.h"
#include "tests/runner/engine_harness.h"
#include "tests/runner/game_state_fixture.h"

namespace vortan::testing {
namespace {

// Checks that saving, restoring and undo work through the engine's typed commands on a scripted
// game. The Game harness feeds each command, and its front end answers dialogs from queues: files
// for the save or open dialog, answers for message boxes. Those queues are read in order while a
// command runs, so each test fills them before the play that asks. Results are checked four ways:
// the command's reply text, the recorded notices, the status pane slot 3 that shows the save file
// name, and the engine state compared as dynamic_state or whole_state strings. Each group of
// faults is a parameterised suite with one struct per case.
const std::vector<std::string> kOpening = {"pull lever", "roll", "go down", "roll", "hide coin", "go up"};
// Commands played after the save so that the state moves away from it; without a real change, the
// later equality would not show that restore did anything.
const std::vector<std::string> kPlayOn = {"go out", "roll", "bag lamp", "go up", "roll"};

// Everything a saved game holds, turns and battle values included.
std::string whole_state(const Adventure& adv) { return dynamic_state(adv) + saved_game_text(adv, 0); }

// Each test gets its own scratch folder and a fresh round-trip game, opened in SetUp before the
// test body runs.
struct SavesTest : ::testing::Test {
    ScratchFolder folder{"saves_test"};
    Game game{round_trip_adventure()};
    Adventure& adv() { return game.engine.adv; }

    void SetUp() override { game.open(); }
    void play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) game.play(line);
    }
    // The path is queued before "save" because the save dialog takes the next queued file while
    // the command is running.
    std::string save_as(const std::string& path) {
        game.front.files.push_back(path);
        return game.play("save");
    }
    std::string restore_from(const std::string& path) {
        game.front.files.push_back(path);
        return game.play("restore");
    }
};

TEST_F(SavesTest, RestoreBringsBackTheWholeStateAtTheSave) {
    play(kOpening);
    const std::string path = folder.file("game.tas");
    EXPECT_EQ(save_as(path), "Saving current game... done.\nGame saved.\n");
    const std::string at_save = whole_state(adv());
    // Slot 3 of the status pane holds just the file name, not the full scratch path.
    EXPECT_EQ(game.front.status[3], "game.tas");
    EXPECT_TRUE(game.engine.game.saved);

    play(kPlayOn);
    // ASSERT rather than EXPECT: if kPlayOn changed nothing, the restore checks below would prove
    // nothing, so the test stops here.
    ASSERT_NE(whole_state(adv()), at_save);
    EXPECT_FALSE(game.engine.game.saved);

    // Restoring sets saved again and makes the restored path the current save file.
    const std::string shown = restore_from(path);
    EXPECT_EQ(shown.substr(0, shown.find('\n')), "Loading game... done.");
    EXPECT_NE(shown.find("A stone hall."), std::string::npos) << shown;  // the room is shown again
    EXPECT_EQ(whole_state(adv()), at_save);
    EXPECT_TRUE(game.engine.game.saved);
    EXPECT_EQ(game.engine.game.save_file, path);
}

TEST_F(SavesTest, UndoStepsBackLevelByLevelToTheStart) {
    // states[i] is the state after the first i commands, so states[0] is the state of the freshly
    // opened game.
    std::vector<std::string> states{dynamic_state(adv())};
    std::vector<std::string> replies;
    for (const std::string& line : kOpening) {
        replies.push_back(game.play(line));
        states.push_back(dynamic_state(adv()));
    }
    // The level-- > 0 form counts down without unsigned wrap-around: with 6 commands it visits
    // levels 5 to 0. Each undo must bring back states[level]. Its reply repeats the reply of the
    // command before the undone one, and undoing the first command gives only "Undone.".
    for (size_t level = kOpening.size(); level-- > 0;) {
        const std::string reply = game.play("undo");
        EXPECT_EQ(dynamic_state(adv()), states[level]) << "after undoing \"" << kOpening[level] << "\"";
        if (level > 0) EXPECT_EQ(reply, "Undone.\n" + replies[level - 1]);
        else EXPECT_EQ(reply, "Undone.\n");
    }
    // Once at the start, undo refuses and the state stays as it opened.
    EXPECT_EQ(game.play("undo"), "I can't undo any more of your blunderings!\n");
    EXPECT_EQ(dynamic_state(adv()), states.front());
}

TEST_F(SavesTest, AfterUndoTheGameDiffersFromItsSave) {
    play({"pull lever"});
    save_as(folder.file("undo.tas"));
    ASSERT_TRUE(game.engine.game.saved);
    game.play("undo");
    // The lever's 5 points are gone, so undo really went back past the saved moment.
    EXPECT_EQ(adv().score, 0);
    EXPECT_FALSE(game.engine.game.saved);  // quitting now offers to save
}

TEST_F(SavesTest, UndoDepthZeroNeverUndoes) {
    RunnerSettings settings;
    // With depth 0 no undo levels are kept, so the very first undo already refuses.
    settings.undo_depth = 0;
    Game shallow(round_trip_adventure(), settings);
    shallow.open();
    shallow.play("pull lever");
    EXPECT_EQ(shallow.play("undo"), "I can't undo any more of your blunderings!\n");
    // Score 5 shows that the refused undo left the lever's points in place.
    EXPECT_EQ(shallow.engine.adv.score, 5);
}

// The restore itself is an undo level, so one undo returns to the game as it was just before
// loading.
TEST_F(SavesTest, UndoAfterARestoreGoesBackToTheGameBeforeIt) {
    play({"pull lever"});
    const std::string path = folder.file("early.tas");
    save_as(path);
    play({"go down", "roll"});
    const std::string before_restore = dynamic_state(adv());
    restore_from(path);
    game.play("undo");
    EXPECT_EQ(dynamic_state(adv()), before_restore);
}

TEST_F(SavesTest, SavingAgainKeepsThePreviousSaveAsBak) {
    const std::string path = folder.file("twice.tas");
    play({"pull lever"});
    save_as(path);
    const std::string first = read_bytes(path);
    play({"go down"});
    // The first save set the current save file, so this save writes there without a dialog, and no
    // path is queued.
    EXPECT_EQ(game.play("save"), "Saving current game... done.\nGame saved.\n");  // no dialog: the current save
    // The earlier save's bytes move to path + ".bak" while the new save replaces the file.
    EXPECT_EQ(read_bytes(path + ".bak"), first);
    EXPECT_NE(read_bytes(path), first);
}

TEST_F(SavesTest, OverwritingAnotherFileIsAskedFirst) {
    const std::string path = folder.file("other.tas");
    write_bytes(path, "keep me");
    game.front.answers.push_back(Answer::kNo);
    // Answering No to the overwrite question leaves the file untouched and keeps the status name
    // empty.
    EXPECT_EQ(save_as(path), "File not saved.\n");
    EXPECT_EQ(game.front.notices.back().text, "Are you sure you want to overwrite this file?");
    EXPECT_EQ(read_bytes(path), "keep me");
    EXPECT_EQ(game.front.status[3], "");
}

TEST_F(SavesTest, ACancelledSaveDialogSavesNothing) {
    // A nullopt in the files queue acts as a cancelled dialog.
    game.front.files.push_back(std::nullopt);
    EXPECT_EQ(game.play("save"), "You're doing rubbish anyway!\n");
    EXPECT_TRUE(game.engine.game.save_file.empty());
}

TEST_F(SavesTest, ANameWithoutTasIsRefused) {
    EXPECT_EQ(save_as(folder.file("game.txt")), "File not saved.\n");
    EXPECT_EQ(game.front.notices.back(), (Notice{Icon::kError, "Error saving game", "Not a *.tas file"}));
    // The name is refused before anything is written, so no file appears.
    EXPECT_FALSE(fs::exists(folder.file("game.txt")));
}

// ---- a save that cannot be written --------------------------------------

struct FailedSave {
    const char* name;
    // Runs inside the test so that it can build its fault in that test's own scratch folder.
    std::function<std::string(ScratchFolder&)> prepare;  // gives the path to save to
    // True where the fault rests on file permissions, which do not stop the superuser.
    bool needs_ordinary_user;
};

// Lets gtest print the case name instead of the struct's raw bytes.
void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.name; }

class FailedSaveTest : public SavesTest, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(FailedSaveTest, LeavesThePreviousSaveAndTheGameAndSaysSo) {
    if (GetParam().needs_ordinary_user && geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string path = GetParam().prepare(folder);
    // What the path held before the attempt; it must read the same after the failure.
    const std::string previous = read_bytes(path);
    play({"pull lever", "go down"});
    const std::string state = dynamic_state(adv());
    // Clearing the current save file makes "save" go through the dialog, which takes the queued
    // path.
    game.engine.game.save_file.clear();
    // Answers the overwrite question for paths that already hold a file.
    game.front.answers.push_back(Answer::kYes);  // overwrite
    EXPECT_EQ(save_as(path), "Saving current game... failed.\nGame not saved.\n");
    const Notice& notice = game.front.notices.back();
    EXPECT_EQ(notice.icon, Icon::kWarning);
    EXPECT_NE(notice.text.find("could not be saved to " + path), std::string::npos) << notice.text;
    // Equal positions mean the first CR, if there is one, is followed by LF; with no CR both sides
    // are npos.
    EXPECT_EQ(notice.text.find('\r'), notice.text.find("\r\n")) << "line breaks are CR LF";
    EXPECT_EQ(read_bytes(path), previous);
    EXPECT_EQ(dynamic_state(adv()), state);
    EXPECT_FALSE(game.engine.game.saved);
    EXPECT_EQ(game.front.status[3], "");
}

// The last lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSaveTest,
    ::testing::Values(
        FailedSave{"ReadOnlyFolder",
                   [](ScratchFolder& f) {
                       const std::string path = f.file("locked/game.tas");
                       fs::create_directories(f.path() / "locked");
                       write_bytes(path, "previous save");
                       // The folder is left readable and searchable but not writable, so a
                       // non-root user cannot create, rename or remove entries in it.
                       fs::permissions(f.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
                       return path;
                   },
                   true},
        FailedSave{"BackupNameTakenByAFolder",
                   [](ScratchFolder& f) {
                       const std::string path = f.file("game.tas");
                       write_bytes(path, "previous save");
                       // A non-empty folder takes the .bak name, so the backup of the previous
                       // save cannot be put there.
                       fs::create_directories(path + ".bak/inside");
                       return path;
                   },
                   false},
        FailedSave{"FolderThatCannotHoldFiles", [](ScratchFolder&) { return std::string("/proc/vortan_game.tas"); },
                   false}),
    [](const ::testing::TestParamInfo<FailedSave>& info) { return std::string(info.param.name); });

// ---- files that cannot be restored -----------------------------------------

struct BadRestore {
    const char* name;
    // Builds the damaged file's bytes from the bytes of a real save made earlier in the test.
    std::function<std::string(const std::string& good)> bytes;  // from a good save of this game
    // Text the output pane shows after "Loading game... ".
    std::string pane;       // after "Loading game... "
    // Only this prefix of the notice text is compared.
    std::string notice;     // the start of the message box's text
    // Written after the pane text and before a final newline, so " " gives lines such as "Error
    // opening file.\n \n".
    std::string reply;
};

void PrintTo(const BadRestore& c, std::ostream* os) { *os << c.name; }

class BadRestoreTest : public SavesTest, public ::testing::WithParamInterface<BadRestore> {};

TEST_P(BadRestoreTest, SaysSoAndLeavesTheGameExactlyAsItWas) {
    const std::string good_path = folder.file("good.tas");
    play({"pull lever"});
    save_as(good_path);
    play({"go down", "roll", "hide coin"});
    const std::string state = dynamic_state(adv());
    const i32 score = adv().score;

    const std::string path = folder.file("bad.tas");
    // The bad bytes go to a separate file, so the good save stays the current save file, as the
    // last two checks expect.
    write_bytes(path, GetParam().bytes(read_bytes(good_path)));
    const std::string shown = restore_from(path);
    EXPECT_EQ(shown, "Loading game... " + GetParam().pane + GetParam().reply + "\n");
    ASSERT_FALSE(game.front.notices.empty());
    EXPECT_EQ(game.front.notices.back().text.substr(0, GetParam().notice.size()), GetParam().notice);
    EXPECT_EQ(dynamic_state(adv()), state);
    EXPECT_EQ(adv().score, score);
    EXPECT_EQ(game.engine.game.save_file, good_path);
    EXPECT_EQ(game.front.status[3], "good.tas");
}

std::string other_adventure_save() {
    Adventure other = round_trip_adventure("Another Adventure");
    other.player.room = 1;
    // scrambled gives the save the same encoding a real save file has on disk.
    return scrambled(saved_game_text(other, 0));
}

std::string changed_adventure_save() {
    Adventure changed = round_trip_adventure();
    // A copy of the last room adds a room, so the adventure no longer matches the one this save
    // was written for.
    changed.rooms.push_back(changed.rooms.back());
    changed.player.room = 1;
    return scrambled(saved_game_text(changed, 0));
}

// A fixed-seed xorshift: the 3000 bytes are the same on every run, so a failure can be repeated.
std::string random_bytes() {
    std::string bytes;
    // The seed must not be zero, since a xorshift state of zero stays zero forever.
    unsigned state = 2463534242u;
    for (int i = 0; i < 3000; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes += static_cast<char>(state & 0xFF);
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadRestoreTest,
    ::testing::Values(
        BadRestore{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); },
                   "Error opening file.\n", "Error opening ", " "},
        BadRestore{"OneByteShort", [](const std::string& good) { return good.substr(0, good.size() - 3); },
                   "Error opening file.\n", "Error opening ", " "},
        BadRestore{"Empty", [](const std::string&) { return std::string(); }, "Error opening file.\n",
                   "Error opening ", " "},
        BadRestore{"RandomBytes", [](const std::string&) { return random_bytes(); }, "Error opening file.\n",
                   "Error opening ", " "},
        BadRestore{"AnotherAdventure", [](const std::string&) { return other_adventure_save(); },
                   "Incorrect file\nThat saved game was for another adventure game.\n\n",
                   "This adventure file is not for this adventure", " "},
        BadRestore{"AdventureChanged", [](const std::string&) { return changed_adventure_save(); }, "Aborting!\n",
                   "This adventure has changed since you saved this game file.  Aborting load!",
                   "Adventure save file out of date for this adventure!"}),
    [](const ::testing::TestParamInfo<BadRestore>& info) { return std::string(info.param.name); });

TEST_F(SavesTest, RestoringAMissingFileSaysSo) {
    const std::string state = dynamic_state(adv());
    // The reply is followed by the blank-ish " " line, as in the BadRestore cases.
    EXPECT_EQ(restore_from(folder.file("missing.tas")), "File not found.\n \n");
    EXPECT_EQ(game.front.notices.back().text, "Cannot find Adventure Save file!");
    EXPECT_EQ(dynamic_state(adv()), state);
}

TEST_F(SavesTest, ACancelledOpenDialogRestoresNothing) {
    game.front.files.push_back(std::nullopt);
    EXPECT_EQ(game.play("restore"), "Saved game not loaded\n \n");
}

// ---- the menu commands --------------------------------------------------------

TEST_F(SavesTest, MenuSaveAndOpenGameWriteTheirOwnLines) {
    play({"pull lever"});
    const std::string path = folder.file("menu.tas");
    game.front.files.push_back(path);
    // runs_of captures what the menu action writes, and styled shows its colour runs as [c1]...[/]
    // tags.
    std::string shown = styled(game.runs_of([&] { save_game_menu(game.engine); }));
    EXPECT_EQ(shown, "[c1]\nSave game\n[/]Saving current game... done.\n");
    const std::string at_save = whole_state(adv());
    game.play("go down");

    game.front.files.push_back(path);
    shown = styled(game.runs_of([&] { open_game_menu(game.engine); }));
    // Only the text before the room description is compared; the room's own text follows it.
    EXPECT_EQ(shown.substr(0, shown.find("A stone hall.")), "\n[c1]Loading game... [/][c1]done.[/]\n");
    EXPECT_EQ(whole_state(adv()), at_save);
    // The restored state is an undo level: undoing the next command comes back to it.
    const std::string restored = dynamic_state(adv());
    game.play("go out");
    game.play("undo");
    EXPECT_EQ(dynamic_state(adv()), restored);
}

TEST_F(SavesTest, PlayTimeSurvivesASaveAndRestoreAcrossMidnight) {
    // The clock starts 400 seconds before midnight (86400 - 86000).
    game.front.seconds_since_midnight = 86000;
    start_play_clock(game.engine);
    game.front.days = 1;
    // On the next day at 100 seconds, play time is 400 + 100 = 500.
    game.front.seconds_since_midnight = 100;  // 500 seconds of play, past midnight
    const std::string path = folder.file("time.tas");
    save_as(path);
    // Days jump to 5, and the restore must take play time from the save, not from the days that
    // have passed.
    game.front.days = 5;  // later, another day
    restore_from(path);
    EXPECT_EQ(seconds_played(game.engine), 500);
    // 60 seconds after the restore, the clock reads 500 + 60 = 560.
    game.front.seconds_since_midnight = 160;
    EXPECT_EQ(seconds_played(game.engine), 560);
}

// ---- the quit offer to save ----------------------------------------------------

struct QuitCase {
    const char* name;
    // Its answer decides whether a Save As dialog follows.
    Answer answer;                      // to "Would you like to save your current game?"
    // An empty string means a file in the test's scratch folder, because that path is known only
    // at run time.
    std::optional<std::string> file;    // chosen in the Save As dialog (nullopt: cancelled)
    // Whether quitting ends the engine.
    bool exits;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitTest : public SavesTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, ExitsOnlyWhenTheGameIsSafe) {
    play({"pull lever"});
    ASSERT_FALSE(game.engine.game.saved);
    game.front.answers.push_back(GetParam().answer);
    // Each case queues one dialog result, used only if the save dialog actually opens.
    if (GetParam().file) game.front.files.push_back(GetParam().file->empty() ? folder.file("quit.tas") : *GetParam().file);
    else game.front.files.push_back(std::nullopt);
    const std::string shown = game.play("quit");
    // The game ends only after a save that succeeds or a plain No; a cancelled dialog, a failed
    // save or Cancel keeps it running.
    EXPECT_EQ(game.engine.finished(), GetParam().exits);
    if (!GetParam().exits) {
        EXPECT_NE(shown.find("I'm so glad you said no..."), std::string::npos) << shown;
    }
    // The save offer is the first box shown.
    EXPECT_EQ(game.front.notices.front().text, "Would you like to save your current game?");
}

INSTANTIATE_TEST_SUITE_P(
    Quit, QuitTest,
    ::testing::Values(QuitCase{"YesAndSaved", Answer::kYes, std::string(), true},
                      QuitCase{"YesButTheSaveIsCancelled", Answer::kYes, std::nullopt, false},
                      QuitCase{"YesButTheSaveFails", Answer::kYes, std::string("/proc/vortan_quit.tas"), false},
                      QuitCase{"No", Answer::kNo, std::nullopt, true},
                      QuitCase{"Cancel", Answer::kCancel, std::nullopt, false}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

// After a save, saved is true, so request_quit agrees to quit without showing any box.
TEST_F(SavesTest, QuitAfterASaveAsksNothing) {
    save_as(folder.file("done.tas"));
    const size_t boxes = game.front.notices.size();
    EXPECT_TRUE(game.engine.request_quit());
    EXPECT_EQ(game.front.notices.size(), boxes);
}

}  // namespace
}  // namespace vortan::testing
