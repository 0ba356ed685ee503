// Walkthrough checks: replaying a walkthrough file against an adventure file,
// in process and through `taleplay --check`.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/taf_file.h"
#include "runner/scripted/pattern_search.h"
#include "runner/scripted/walkthrough.h"

namespace {

namespace fs = std::filesystem;
using vortan::runner::check_walkthrough;
using vortan::runner::WalkthroughResult;

// A folder for the files of one test.
struct Scratch {
    // The folder name joins the running test's name with the process id, so each test gets its own
    // folder and two runs of the test binary at once do not share one.
    fs::path path = fs::temp_directory_path() /
                    ("walk_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                     std::to_string(::getpid()));
    Scratch() { fs::create_directories(path); }
    ~Scratch() {
        // Passing an error_code keeps remove_all from throwing inside the destructor; a folder
        // that cannot be deleted is left behind and the test does not fail.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed before the path is returned;
        // binary mode writes the bytes as given, CR LF included.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

// "The Bell Tower" in stored form: a bell that scores, a dice that rolls a
// random number, and a jump that ends the game.
vortan::Adventure bell_tower() {
    using namespace vortan;
    Adventure a;
    a.title = "The Bell Tower";
    a.author = "Tester";
    a.intro_text = "Wind whistles through the belfry.";
    a.not_understood = "Eh?";
    a.show_first_room = 1;
    a.max_score = 1;
    Room& top = a.rooms.emplace_back();
    top.short_desc = "Belfry";
    top.long_desc = "A great bronze bell hangs above you.";
    // The variable starts at 0; the roll task's completion message prints its value through
    // %dice%.
    a.variables.push_back({"dice", 0});
    // Each call appends a task and returns a reference into a.tasks; a later emplace_back may move
    // the tasks, so a returned reference must be used before the next call, as roll is.
    auto task = [&a](const std::string& command, const std::string& message) -> Task& {
        Task& t = a.tasks.emplace_back();
        t.commands[0] = command;
        t.completion_msg = message;
        t.rooms.assign(1, 1);
        return t;
    };
    task("ring bell", "BONG!").actions.push_back(Action{4, 1, 0, 0, 0, ""});
    Task& roll = task("roll", "You rolled %dice%.");
    // Only roll is repeatable: a second "ring bell" gets "You have already done that." and no
    // BONG!, which one case below checks.
    roll.repeatable = 1;
    roll.actions.push_back(Action{3, 0, 2, 1, 1000000, ""});
    task("jump", "You leap from the tower.").actions.push_back(Action{5, 2, 0, 0, 0, ""});
    return a;
}

struct Fixture {
    Scratch scratch;
    fs::path adventure;
    // By default the fixture saves the bell tower; a test can pass a changed copy. Either way it
    // is saved as bell.taf in the scratch folder, and a failed save is recorded while construction
    // goes on.
    explicit Fixture(const vortan::Adventure& adv = bell_tower()) {
        adventure = scratch.path / "bell.taf";
        const vortan::SaveResult saved = vortan::save_adventure(adventure.string(), adv, "");
        EXPECT_TRUE(saved.ok);
    }
    // The walkthrough is given as text under the name "bell.walk", which begins each report line.
    // The seed defaults to 7 so the random numbers repeat, and the report is kept only when a
    // string is passed.
    WalkthroughResult check(const std::string& walk, std::string* report = nullptr,
                            std::optional<std::uint64_t> seed = 7) const {
        std::ostringstream out;
        WalkthroughResult result = check_walkthrough("bell.walk", walk, adventure.string(), seed, out);
        if (report) *report = out.str();
        return result;
    }
};

TEST(WalkthroughCheck, EveryKindOfCheckCountsItsPassesAndFailures) {
    Fixture f;
    struct Case {
        const char* walk;
        int passed, failed;
    };
    // Each case counts checks, not commands. For example, "=Eh?" is a plain check for "Eh?" and
    // passes, while "=!Eh" looks for the text "!Eh", which the reply "Eh?" lacks, so the result is
    // 1 passed and 1 failed.
    for (const Case& c : {
             // Checks before the first command look at the start of play.
             Case{"The Bell Tower\nWind whistles\n/bronze bell\n!Eh?\n", 4, 0},
             Case{"> ring bell\nBONG!\n!Eh?\n/^BONG!$\n", 3, 0},
             Case{"> ring bell\nBANG!\n", 0, 1},
             Case{"> ring bell\n!BONG\n", 0, 1},
             Case{"> ring bell\n/^bong\n", 0, 1},
             // = lets a plain check begin with a marker character.
             Case{"> frobnicate\n=Eh?\n=!Eh\n", 1, 1},
             // Comments, blank lines, blanks around lines and CR LF.
             Case{"# a comment\r\n\r\n   >   ring bell   \r\n   BONG!  \r\n", 1, 0},
             Case{"> ring bell\n> ring bell\nYou have already done that.\n> score\nscore is 1 out of a maximum of 1\n", 2, 0},
             // A command with no checks passes nothing and fails nothing.
             Case{"> ring bell\n> roll\n", 0, 0},
             // A bad pattern is a failed check, not a stop.
             Case{"> ring bell\n/([\nBONG\n", 1, 1},
         }) {
        WalkthroughResult r = f.check(c.walk);
        // A failed check is counted and never sets error, even for the bad pattern "/([".
        EXPECT_EQ(r.error, "") << c.walk;
        EXPECT_EQ(r.passed, c.passed) << c.walk;
        EXPECT_EQ(r.failed, c.failed) << c.walk;
    }
}

TEST(WalkthroughCheck, AFailureNamesTheLineTheGameTheCommandAndTheReply) {
    Fixture f;
    // The regex library's own message for "([" comes from search_pattern, so the expected report
    // does not fix one library's wording.
    const std::string regex_message = vortan::runner::search_pattern("", "([").error;
    ASSERT_NE(regex_message, "");
    std::string report;
    f.check("* winning\n> ring bell\nBONG!\nDING!\n> frobnicate\n!Eh?\n/([\n", &report);
    EXPECT_EQ(report,
              "bell.walk:4: [winning] > ring bell: expected \"DING!\"\n"
              "  reply:\n"
              "    | BONG!\n"
              "bell.walk:6: [winning] > frobnicate: did not expect \"Eh?\"\n"
              "  reply:\n"
              "    | Eh?\n"
              "bell.walk:7: [winning] > frobnicate: bad pattern /([/ (" +
                  regex_message + ")\n"
              "  reply:\n"
              "    | Eh?\n");
}

TEST(WalkthroughCheck, AStarLineStartsAFreshGame) {
    Fixture f;
    // After "* second" play starts again: the title shows once more and the score is back to 0.
    WalkthroughResult r = f.check(
        "* first\n> ring bell\nBONG!\n> score\nscore is 1 out\n"
        "* second\nThe Bell Tower\n> score\nscore is 0 out\n> ring bell\nBONG!\n");
    // There are two checks in the first game (BONG! and "score is 1 out") and three in the second
    // (the title, "score is 0 out" and BONG!), 5 in all.
    EXPECT_EQ(r.passed, 5);
    EXPECT_EQ(r.failed, 0);
}

TEST(WalkthroughCheck, TheEndOfTheGameIsChecked) {
    Fixture f;
    // The closing lines after the jump's message are checked as part of that command's reply,
    // giving 3 passes.
    WalkthroughResult r = f.check("> jump\nYou leap from the tower.\nI'm afraid you are dead!\n[Press any key to end]\n");
    EXPECT_EQ(r.passed, 3);
    EXPECT_EQ(r.failed, 0);
}

TEST(WalkthroughCheck, AnswersGoToTheQuestionsOfTheStart) {
    vortan::Adventure adv = bell_tower();
    adv.player.prompt_name = 1;
    adv.intro_text = "Hello, %player%.";
    Fixture f(adv);
    // The "<" line answers the question asked at the start, and the introduction then shows the
    // name typed.
    WalkthroughResult r = f.check("< Ann\nHello, Ann.\n> ring bell\nBONG!\n");
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.passed, 2);
    EXPECT_EQ(r.failed, 0);
}

TEST(WalkthroughCheck, ASeedRepeatsTheRandomNumbers) {
    Fixture f;
    // The failing check shows the rolled number in the report.
    const std::string walk = "> roll\nYou rolled\nnever shown\n> roll\nnever shown\n";
    std::string first, again, other;
    f.check(walk, &first, 7);
    f.check(walk, &again, 7);
    // With the same seed the two reports match; seed 8 gives other rolls and so a different
    // report.
    f.check(walk, &other, 8);
    EXPECT_NE(first.find("You rolled "), std::string::npos) << first;
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(WalkthroughCheck, AnAdventureThatCannotBePlayedStopsTheCheck) {
    Scratch scratch;
    std::ostringstream report;
    WalkthroughResult r = check_walkthrough("x.walk", "> look\nA room\n",
                                            (scratch.path / "missing.taf").string(), 7, report);
    EXPECT_NE(r.error.find("could not play"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("missing.taf not found"), std::string::npos) << r.error;
    // When the adventure cannot be played, no check is counted and ok() is false.
    EXPECT_EQ(r.passed + r.failed, 0);
    EXPECT_FALSE(r.ok());
}

TEST(WalkthroughCheck, AWindows1252FileIsRead) {
    vortan::Adventure adv = bell_tower();
    adv.tasks[0].completion_msg = "BONG! The caf\xc3\xa9 hears it.";  // UTF-8 in memory
    Fixture f(adv);
    // Byte 0xE9 is é in Windows-1252, while the adventure holds it as UTF-8; the check passing
    // shows the walkthrough is read as Windows-1252.
    WalkthroughResult r = f.check("> ring bell\ncaf\xe9 hears\n");  // é in Windows-1252
    EXPECT_EQ(r.passed, 1);
    EXPECT_EQ(r.failed, 0);
}

// ---- taleplay --check as a process ----------------------------------------

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty iterator range and so an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Outcome taleplay(const Scratch& scratch, const std::string& args) {
    // The program is found relative to the test's own executable through /proc/self/exe: two
    // folders up, then runner/taleplay.
    const fs::path program =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "runner" / "taleplay";
    const fs::path out = scratch.path / "stdout.txt", err = scratch.path / "stderr.txt";
    // The shell changes into the scratch folder so relative names such as good.walk resolve there.
    // DISPLAY and WAYLAND_DISPLAY are removed from the environment, stdin is /dev/null, and stdout
    // and stderr go to files that are read back.
    const std::string command = "cd '" + scratch.path.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                                program.string() + "' " + args + " </dev/null >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    // The status is the exit code when the process exited normally and -1 otherwise.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
}

TEST(TaleplayCheck, ExitStatusAndSummaryLine) {
    Fixture f;
    f.scratch.write("good.walk", "* win\n> ring bell\nBONG!\n> score\nscore is 1\n* lose\n> jump\ndead!\n");
    f.scratch.write("bad.walk", "> ring bell\nBONG!\nDING!\n> frobnicate\nEh?\n");
    struct Case {
        const char* args;
        int status;
        const char* out;
        const char* err;
    };
    // In good.walk there are three checks (BONG!, "score is 1", "dead!"), so the exit is 0. In
    // bad.walk, DING! fails between two passes, so the exit is 1. A missing file exits with 2, and
    // --seed may come before or after --check.
    for (const Case& c : {
             Case{"--check good.walk bell.taf", 0, "3 passed, 0 failed\n", ""},
             Case{"--seed 3 --check good.walk bell.taf", 0, "3 passed, 0 failed\n", ""},
             Case{"--check bad.walk --seed 3 bell.taf", 1,
                  "bad.walk:3: [game] > ring bell: expected \"DING!\"\n  reply:\n    | BONG!\n"
                  "2 passed, 1 failed\n",
                  ""},
             Case{"--check missing.walk bell.taf", 2, "", "taleplay: cannot read the walkthrough missing.walk\n"},
             Case{"--check good.walk missing.taf", 2, "0 passed, 0 failed\n", nullptr},
         }) {
        Outcome r = taleplay(f.scratch, c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.out, c.out) << c.args;
        if (c.err) EXPECT_EQ(r.err, c.err) << c.args;
        else EXPECT_EQ(r.err.rfind("taleplay: could not play missing.taf", 0), 0u) << r.err;
    }
}

TEST(TaleplayCheck, BadCommandLines) {
    Scratch scratch;
    struct Case {
        const char* args;
        const char* first_line;
    };
    for (const Case& c : {Case{"--check", "taleplay: --check needs a walkthrough file\n"},
                          Case{"--check a.walk", "taleplay: no adventure file given\n"},
                          Case{"--check a.walk --transcript t.txt a.taf",
                               "taleplay: --check replays a walkthrough on its own; leave out --screenshot and "
                               "--transcript\n"}}) {
        Outcome r = taleplay(scratch, c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        // Only the first line of stderr is compared. If stderr had no newline, find would return
        // npos, npos + 1 would wrap to 0, and the empty prefix would fail the comparison.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.first_line) << c.args;
    }
}

}  // namespace
