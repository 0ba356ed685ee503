// taleforge run as a process: --help, --version, unknown options, the
// exports and the spelling check without a window or a display, and the
// one-line refusal of the window without a display.
#include "taleforge_process_fixture.h"

#include <algorithm>

#include "generator/tads_export.h"
#include "generator/text_export.h"

namespace vortan::test {
namespace {

TEST_F(TaleforgeProcessTest, HelpAndVersionPrintAndExit) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    // rfind with start position 0 can only match at the very beginning, so this checks that the
    // help text opens with the usage line rather than merely containing it.
    EXPECT_EQ(help.out.rfind("Usage: taleforge [FILE.taf]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--export-text FILE.taf OUT.txt"), std::string::npos);
    EXPECT_NE(help.out.find("--export-tads FILE.taf OUT.t"), std::string::npos);
    EXPECT_NE(help.out.find("--check-spelling FILE.taf"), std::string::npos);
    // All of the help goes to standard output; anything on standard error fails the test.
    EXPECT_EQ(help.err, "");
    const Outcome version = run("--version");
    EXPECT_EQ(version.status, 0);
    // The whole version output is compared, including its single trailing newline.
    EXPECT_EQ(version.out, "taleforge (VORTAN Generator) 3.90 release 19\n");
}

TEST_F(TaleforgeProcessTest, AWrongCommandLinePrintsTheUsageAndExitsWithTwo) {
    // Each string is a different wrong command line: an unknown long option, an unknown short
    // option before a file, an export missing its output, an export with an extra argument, help
    // and version given together, and the spelling check with no file or with two.
    for (const char* args : {"--bogus", "-x story.taf", "--export-text story.taf", "--export-tads a.taf b.t c",
                             "--help --version", "--check-spelling", "--check-spelling a.taf b.taf"}) {
        SCOPED_TRACE(args);
        const Outcome outcome = run(args);
        // Every wrong command line gives status 2, prints nothing on standard output, and puts a
        // message prefixed "taleforge: " followed by the usage on standard error.
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err.rfind("taleforge: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find("Usage: taleforge"), std::string::npos);
    }
    // Apart from the usage, the message for an unknown option names the option.
    EXPECT_NE(run("--bogus").err.find("unknown option --bogus"), std::string::npos);
}

TEST_F(TaleforgeProcessTest, TheExportsRunWithoutADisplay) {
    // The name has a space in it, so the single quotes in the command lines below must keep each
    // path as one argument.
    const Adventure adv = saved("my tale.taf");
    const Outcome text = run("--export-text 'my tale.taf' 'my tale.txt'");
    EXPECT_EQ(text.status, 0) << text.err;
    // A successful export prints nothing on either stream.
    EXPECT_EQ(text.out + text.err, "");
    // The file written must match, byte for byte, what text_data_file makes from the same
    // adventure.
    EXPECT_EQ(read_file(dir_ / "my tale.txt"), text_data_file(adv));
    const Outcome tads = run("--export-tads 'my tale.taf' 'my tale.t'");
    EXPECT_EQ(tads.status, 0) << tads.err;
    EXPECT_EQ(read_file(dir_ / "my tale.t"), tads_source(adv));
}

TEST_F(TaleforgeProcessTest, AFailedExportSaysWhyExitsWithOneAndLeavesNoFile) {
    // A missing input gives status 1 and an exact one-line message, and no output file is created.
    const Outcome missing = run("--export-text nowhere.taf out.txt");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "taleforge: nowhere.taf: Adventure file not found.\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.txt"));

    // The temporary stream closes at the end of this statement, so the junk file is complete
    // before the process reads it.
    std::ofstream(dir_ / "junk.taf") << "not an adventure at all\x01\x02";
    const Outcome junk = run("--export-tads junk.taf out.t");
    EXPECT_EQ(junk.status, 1);
    // Only the prefix naming the file is checked; the reason that follows is left to the loader.
    EXPECT_EQ(junk.err.rfind("taleforge: junk.taf: ", 0), 0u) << junk.err;

    saved("tale.taf");
    // The output path's folder does not exist, so writing fails after a successful load.
    const Outcome unwritable = run("--export-tads tale.taf 'no folder/out.t'");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err.rfind("taleforge: could not write no folder/out.t: ", 0), 0u) << unwritable.err;
    // A directory already holds the output name; the export must fail and leave that directory in
    // place.
    fs::create_directories(dir_ / "taken.txt");
    EXPECT_EQ(run("--export-text tale.taf taken.txt").status, 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.txt"));
    // Nothing but the test's own files is left behind.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        // Apart from config, the three files this test made and entries whose names start with
        // "std", any entry here fails the test, such as a leftover out.txt or out.t.
        EXPECT_TRUE(name == "config" || name == "junk.taf" || name == "tale.taf" || name == "taken.txt" ||
                    name.rfind("std", 0) == 0)
            << name;
    }
}

TEST_F(TaleforgeProcessTest, AProtectedAdventureTakesItsPasswordFromStandardInput) {
    // The stored password has trailing spaces, yet typing "secret" below opens the file, so the
    // check does not require them.
    const Adventure adv = saved("locked.taf", "secret  ");
    // The second argument to run is fed to the process's standard input.
    const Outcome wrong = run("--export-text locked.taf out.txt", "guess\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "taleforge: locked.taf: Incorrect password\n");
    // With nothing on standard input the export refuses the protected file and writes nothing.
    const Outcome none = run("--export-text locked.taf out.txt");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("protected by a password"), std::string::npos) << none.err;
    EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
    const Outcome right = run("--export-text locked.taf out.txt", "secret\n");
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(read_file(dir_ / "out.txt"), text_data_file(adv));
}

TEST_F(TaleforgeProcessTest, TheWindowWithoutADisplaySaysSoInOneLine) {
    // An empty command line and a single file name both ask for the window.
    for (const char* args : {"", "story.taf"}) {
        SCOPED_TRACE(args);
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("no display"), std::string::npos) << outcome.err;
        // Exactly one newline on standard error means the refusal is a single line.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

// --check-spelling reads the word list that the Generator's settings name
// (here the tests' small list) and the user's own words.
class CheckSpellingProcessTest : public TaleforgeProcessTest {
protected:
    // Points the Generator settings at the tests' word list, two levels up from VORTAN_TEST_DATA,
    // before each test runs.
    void SetUp() override {
        TaleforgeProcessTest::SetUp();
        dictionary_ = fs::path(VORTAN_TEST_DATA).parent_path() / "generator" / "data" / "spelling_words.txt";
        use_dictionary(dictionary_.string());
    }
    // Each call rewrites the settings file, so a later call replaces the dictionary chosen in
    // SetUp.
    void use_dictionary(const std::string& path) const {
        fs::create_directories(dir_ / "config" / "VORTAN");
        std::ofstream(dir_ / "config" / "VORTAN" / "VORTAN.conf") << "[Generator]\nDictionary=" << path << "\n";
    }
    void save(const std::string& name, const Adventure& adv) const {
        // The ASSERT returns only from this helper, so a failed save is recorded but does not end
        // the calling test by itself.
        ASSERT_TRUE(save_adventure((dir_ / name).string(), adv, "        ").ok);
    }
    // Only the room's long description varies; the fixed title and not_understood text must pass
    // the word list, or they would show up in every report.
    static Adventure cellar(const std::string& long_desc) {
        Adventure adv;
        adv.title = "The house";
        adv.not_understood = "You don't see it.";
        adv.rooms.resize(1);
        adv.rooms[0].short_desc = "Cellar";
        adv.rooms[0].long_desc = long_desc;
        return adv;
    }
    fs::path dictionary_;
};

TEST_F(CheckSpellingProcessTest, ListsEachUnknownWordAndExitsWithOne) {
    // "teh" appears twice but is expected once. The ordinal, the numbers, "e.g." and the
    // hyphenated word are all expected to pass.
    Adventure adv = cellar("A glorbnax sat on teh mat; teh 3rd of 42 steps, e.g. well-known.");
    Object lamp;
    lamp.prefix = "a";
    lamp.name = "lamp";
    // "Paris" passes while "paris" is reported, so a lower-case spelling of a capitalised entry is
    // treated as unknown.
    lamp.description = "A brass lamp in Paris, not paris.";
    adv.objects.push_back(lamp);
    save("my tale.taf", adv);
    const Outcome outcome = run("--check-spelling 'my tale.taf'");
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    EXPECT_EQ(outcome.out,
              "Room 1 \"Cellar\", long description: glorbnax\n"
              "Room 1 \"Cellar\", long description: teh\n"
              "Object 1 \"a lamp\", description: not\n"
              "Object 1 \"a lamp\", description: paris\n");
    // The count on standard error matches the four report lines.
    EXPECT_EQ(outcome.err, "taleforge: 4 unknown words in my tale.taf\n");

    // The user's own words count; nothing is written by the check.
    fs::create_directories(dir_ / "data" / "vortan");
    // The user's word file uses CRLF line ends; its two words drop out of the report, and both
    // files must be unchanged afterwards.
    std::ofstream(dir_ / "data" / "vortan" / "added-words.txt") << "glorbnax\r\nnot\r\n";
    const std::string list_before = read_file(dictionary_);
    const Outcome with_own = run("--check-spelling 'my tale.taf'");
    EXPECT_EQ(with_own.status, 1);
    EXPECT_EQ(with_own.out,
              "Room 1 \"Cellar\", long description: teh\n"
              "Object 1 \"a lamp\", description: paris\n");
    EXPECT_EQ(read_file(dictionary_), list_before);
    EXPECT_EQ(read_file(dir_ / "data" / "vortan" / "added-words.txt"), "glorbnax\r\nnot\r\n");
}

TEST_F(CheckSpellingProcessTest, ExitsWithZeroWhenEveryWordIsKnown) {
    // Every word here is in the test list, so the check exits with 0 and says nothing.
    save("clean.taf", cellar("The 3rd of 42 stone steps lead down, e.g. into the dark; don't see."));
    const Outcome outcome = run("--check-spelling clean.taf");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out + outcome.err, "");
}

TEST_F(CheckSpellingProcessTest, ExitsWithTwoWhenItCannotCheck) {
    save("clean.taf", cellar("The cellar."));
    const Outcome missing = run("--check-spelling nowhere.taf");
    // A file that cannot be loaded gives status 2 for the check, not the 1 the exports use.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "taleforge: nowhere.taf: Adventure file not found.\n");

    // The settings now name a dictionary that does not exist, so the check stops with the path and
    // the system's reason.
    use_dictionary((dir_ / "english.txt").string());
    const Outcome no_words = run("--check-spelling clean.taf");
    EXPECT_EQ(no_words.status, 2);
    EXPECT_EQ(no_words.out, "");
    EXPECT_EQ(no_words.err, "taleforge: cannot check spelling: the dictionary " + (dir_ / "english.txt").string() +
                                " could not be read: No such file or directory\n");
}

}  // namespace
}  // namespace vortan::test
