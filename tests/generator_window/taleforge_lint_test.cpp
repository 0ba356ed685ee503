// taleforge --lint run as a process, as an author's release script runs it:
// one finding a line, exit status 1 for an error and 0 otherwise, 2 for a
// wrong command line, and nothing at all for the bundled adventures.
#include "taleforge_process_fixture.h"

namespace vortan::test {
namespace {

// A hall, an attic nothing leads to, and a task that wins.
Adventure adventure_with_an_unreachable_room() {
    Adventure adv;
    adv.title = "Attic";
    // Two rooms are made, and room() is used with 1 and 2, matching the numbering in the lint
    // messages.
    adv.rooms.resize(2);
    adv.room(1).short_desc = "Hall";
    adv.room(2).short_desc = "Dusty Attic";
    Task win;
    win.commands[0] = "ring bell";
    win.rooms = {1, 1};
    win.actions = {Action{5, 0, 0, 0, 0, ""}};
    adv.tasks.push_back(win);
    return adv;
}

// The lint tests save adventures into the fixture's private folder and run taleforge there. File
// names in the output are therefore as given on the command line.
class TaleforgeLintTest : public TaleforgeProcessTest {
protected:
    void save(const std::string& name, const Adventure& adv) const {
        // The blank eight-space password saves the adventure without one. A failed save stops the
        // helper, not the test.
        ASSERT_TRUE(save_adventure((dir_ / name).string(), adv, "        ").ok);
    }
};

TEST_F(TaleforgeLintTest, AnErrorIsOneLineAndExitsWithOne) {
    save("attic.taf", adventure_with_an_unreachable_room());
    // An error gives status 1 and one line on standard output, prefixed by the file name, with
    // nothing on standard error.
    const Outcome outcome = run("--lint attic.taf");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "attic.taf: error: room 2 \"Dusty Attic\": no exit, task or event leads here\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(TaleforgeLintTest, WarningsAloneExitWithZero) {
    Adventure adv = adventure_with_an_unreachable_room();
    // The exit from room 1 leads to room 2, so the attic is reached. Clearing the task's actions
    // and duplicating a variable name leave only warnings.
    adv.room(1).exits[kUp].dest = 2;
    adv.tasks[0].actions.clear();
    adv.variables = {Variable{"gold", 0}, Variable{"gold", 1}};
    save("my tale.taf", adv);
    // The name is quoted for the shell because it holds a space, and the quotes do not appear in
    // the output.
    const Outcome outcome = run("--lint 'my tale.taf'");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "my tale.taf: warning: adventure (winning): no task or event can ever end the game with a win\n"
              "my tale.taf: warning: variable 2 \"gold\": variable 1 has the same name, and texts and commands "
              "always use that one\n");
}

TEST_F(TaleforgeLintTest, TheBundledAdventuresPassWithoutAWord) {
    for (const char* name : {"showcase.taf", "cloak.taf"}) {
        SCOPED_TRACE(name);
        // The example adventures are linted in place by full path, so they must give no output on
        // either stream.
        const Outcome outcome = run("--lint '" + (fs::path(VORTAN_EXAMPLES_DIR) / name).string() + "'");
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out + outcome.err, "");
    }
}

// An unreadable file gives status 1 with the message on standard error. A wrong command line gives
// status 2 with the usage text.
TEST_F(TaleforgeLintTest, AFileThatCannotBeReadOrAWrongCommandLineSaysSo) {
    const Outcome missing = run("--lint nowhere.taf");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "taleforge: nowhere.taf: Adventure file not found.\n");

    for (const char* args : {"--lint", "--lint a.taf b.taf", "--lint a.taf --export-text a.taf b.txt"}) {
        SCOPED_TRACE(args);
        const Outcome wrong = run(args);
        EXPECT_EQ(wrong.status, 2);
        EXPECT_EQ(wrong.out, "");
        EXPECT_NE(wrong.err.find("Usage: taleforge"), std::string::npos) << wrong.err;
    }
    EXPECT_NE(run("--lint").err.find("--lint needs FILE.taf"), std::string::npos);

    const Outcome help = run("--help");
    EXPECT_NE(help.out.find("       taleforge --lint FILE.taf\n"), std::string::npos) << help.out;
    const size_t option = help.out.find("\n  --lint FILE.taf ");
    ASSERT_NE(option, std::string::npos) << help.out;
    // Takes the whole help line for the option, from after its newline up to the next one.
    const std::string line = help.out.substr(option + 1, help.out.find('\n', option + 1) - option - 1);
    EXPECT_NE(line.find("  check the adventure and list its errors and warnings"), std::string::npos) << line;
}

TEST_F(TaleforgeLintTest, AProtectedAdventureIsCheckedWithItsPassword) {
    // The password "secret" is padded with spaces to eight characters, the same length as the
    // blank one.
    ASSERT_TRUE(save_adventure((dir_ / "locked.taf").string(), adventure_with_an_unreachable_room(), "secret  ").ok);
    // The password is read from standard input. A wrong one gives status 1 and nothing on standard
    // output.
    const Outcome wrong = run("--lint locked.taf", "guess\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, "");
    const Outcome right = run("--lint locked.taf", "secret\n");
    EXPECT_EQ(right.status, 1);
    EXPECT_EQ(right.out, "locked.taf: error: room 2 \"Dusty Attic\": no exit, task or event leads here\n");
}

}  // namespace
}  // namespace vortan::test
