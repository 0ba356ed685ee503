// The terminal program run as a process on a file of commands.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/taf_file.h"

namespace {

namespace fs = std::filesystem;

// /proc/self/exe names the running test program, so this lookup needs a system with /proc.
fs::path taleplay_path() {
    // The test program lives in <build>/tests, the Runner in <build>/runner.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "runner" / "taleplay";
}

// status stays -1 when the process did not exit normally, for example when killed by a signal.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Read in binary so "\r\n" in a transcript survives. A file that cannot be opened yields an empty
// string.
std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder for the files of one test.
struct Scratch {
    // The test name and process id keep tests, and runs at the same time, out of one another's
    // folders.
    fs::path path = fs::temp_directory_path() /
                    ("taleplay_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     "_" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(path); }
    // The error_code form of remove_all keeps the destructor from throwing if cleanup fails.
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

// Runs taleplay with `args`, standard input from `input`.
// Unless `automatic`, it is told to play in the terminal with --text.
Outcome run(const Scratch& scratch, const std::string& args, const std::string& input,
            bool automatic = false) {
    // All three standard streams go through files in the scratch folder, and the process runs with
    // that folder as its current directory.
    fs::path in = scratch.path / "stdin.txt", out = scratch.path / "stdout.txt",
             err = scratch.path / "stderr.txt";
    // The temporary stream is flushed and closed here, before the command that reads the file
    // runs.
    std::ofstream(in, std::ios::binary) << input;
    // Without a display taleplay plays in the terminal, which these tests read.
    std::string command = "cd '" + scratch.path.string() +
                          "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                          taleplay_path().string() + "' " + (args.empty() || automatic ? "" : "--text ") + args +
                          " <'" + in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    // "--text " is added only for non-empty args outside automatic mode, so a call with no
    // arguments reaches taleplay with nothing at all.
    Outcome result;
    // std::system returns a wait status; only a normal exit yields an exit code.
    int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = read_file(out);
    result.err = read_file(err);
    return result;
}

// Every run that gets as far as playing prints this first on standard output, so tests compare it
// as a prefix.
const char kBanner[] =
    "VORTAN Runner Version 3.90\n"
    "Copyright (c) the VORTAN developers. Free software, without any warranty.\n"
    "Last build: 31/05/01\n\n";

// "The Lost Key" in stored form, as the Generator would save it.
vortan::Adventure lost_key() {
    using namespace vortan;
    // Built field by field rather than through the test builder, then saved with save_adventure so
    // taleplay loads a real file.
    Adventure a;
    a.title = "The Lost <i>Key</i>";
    a.author = "Tester";
    a.intro_text = "You wake in a cold cellar.";
    a.not_understood = "Eh?";
    a.show_first_room = 1;
    a.show_exits = 1;
    for (const char* name : {"Cellar", "Hall"}) a.rooms.emplace_back().short_desc = name;
    a.rooms[0].long_desc = "A damp cellar.";
    a.rooms[1].long_desc = "A grand hall.";
    // Exit destinations count rooms from one: north from the Cellar leads to room 2, the Hall, and
    // south from the Hall to room 1.
    a.rooms[0].exits[kNorth].dest = 2;
    a.rooms[1].exits[kSouth].dest = 1;
    Object& lamp = a.objects.emplace_back();
    lamp.prefix = "a brass";
    lamp.name = "lamp";
    lamp.location = 4;  // room 1
    lamp.parent = 0;
    Character& bob = a.characters.emplace_back();
    bob.name = "Bob";
    bob.here_text = "Bob is here.";
    // Location 1 is the Cellar, where the start text shows "Bob is here.".
    bob.location = 1;
    return a;
}

// Saves `adv` as `name` in the scratch folder.
fs::path save(Scratch& scratch, const std::string& name, const vortan::Adventure& adv) {
    fs::path path = scratch.path / name;
    vortan::SaveResult saved = vortan::save_adventure(path.string(), adv, "");
    // A failed save fails the test and shows the save notice when there is one.
    EXPECT_TRUE(saved.ok) << (saved.notice ? saved.notice->text : "");
    return path;
}

// The tags in the title are stripped in the terminal, and show_exits adds the closing "You can
// only move north.".
const char kLostKeyStart[] =
    "Loading...done.\n"
    "The Lost Key\n"
    "You wake in a cold cellar.\n"
    "A damp cellar.  Also here is a brass lamp.  Bob is here.  You can only move north.\n";

// Each command is echoed after a blank line before its reply. An unknown word, an empty line and a
// line of spaces all get the not_understood reply "Eh?", and "L" answers as look does.
TEST(TaleplayProcess, PlaysAFileOfCommands) {
    Scratch scratch;
    save(scratch, "Lost Key.taf", lost_key());
    Outcome r = run(scratch, "--seed 7 'Lost Key.taf'", "look\nfrobnicate\n\n   \nL\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string(kBanner) + kLostKeyStart +
                         "\nlook\nA damp cellar.  Also here is a brass lamp.  Bob is here.  You can only move north.\n"
                         "\nfrobnicate\nEh?\n"
                         "\n\nEh?\n"
                         "\n   \nEh?\n"
                         "\nL\nA damp cellar.  Also here is a brass lamp.  Bob is here.  You can only move north.\n");
}

// Without --text and without a display, taleplay falls back to the terminal. Only a build with the
// window front end says so on standard error, and the play itself matches the --text run exactly.
TEST(TaleplayProcess, WithoutADisplayTheTerminalIsChosenWithANotice) {
    Scratch scratch;
    save(scratch, "game.taf", lost_key());
    Outcome automatic = run(scratch, "game.taf", "look\n", true);
    Outcome text = run(scratch, "game.taf", "look\n");
    EXPECT_EQ(automatic.status, 0);
#ifdef VORTAN_WITH_WINDOW
    EXPECT_EQ(automatic.err, "taleplay: no display found; playing in this terminal.\n");
#else
    EXPECT_EQ(automatic.err, "");  // built without the window: the terminal is the only front end
#endif
    EXPECT_EQ(automatic.out, text.out);
    EXPECT_EQ(text.err, "");
}

// Nothing after the echoed "quit" is shown, so the following "look" is never read, and the exit
// status is still 0.
TEST(TaleplayProcess, QuitEndsThePlayBeforeTheInputEnds) {
    Scratch scratch;
    save(scratch, "game.taf", lost_key());
    Outcome r = run(scratch, "game.taf", "quit\nlook\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(kBanner) + kLostKeyStart + "\nquit\n");
}

// A reply other than yes or no asks again with the shorter " [yes/no] ". "no" keeps the game,
// while "new game" asks the same question and "yes" replays the whole start text.
TEST(TaleplayProcess, RestartAsksAndStartsAgain) {
    Scratch scratch;
    save(scratch, "game.taf", lost_key());
    Outcome r = run(scratch, "--text game.taf", "restart\nperhaps\nno\nnew game\nyes\nlook\n");
    EXPECT_EQ(r.status, 0);
    const std::string question = "Are you sure you want to restart this adventure? [yes/no] ";
    EXPECT_EQ(r.out, std::string(kBanner) + kLostKeyStart +
                         "\nrestart\n" + question + "perhaps\n [yes/no] no\n"
                         "Quite right - you're doing too well.\n"
                         "\nnew game\n" + question + "yes\n" + kLostKeyStart +
                         "\nlook\nA damp cellar.  Also here is a brass lamp.  Bob is here.  You can only move north.\n");
}

// An empty line does not answer the name question; it is asked again. The first room is not shown
// because show_first_room is 0.
TEST(TaleplayProcess, TheNameQuestionReadsTheNextLine) {
    Scratch scratch;
    vortan::Adventure adv = lost_key();
    adv.player.prompt_name = 1;
    adv.intro_text = "Hello, %player%.";
    adv.show_first_room = 0;
    save(scratch, "game.taf", adv);
    Outcome named = run(scratch, "game.taf", "\nAnn\nlook\n");
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, std::string(kBanner) + "Loading...done.\n"
                             "Please enter your name: \nPlease enter your name: Ann\n"
                             "The Lost Key\nHello, Ann.\n"
                             "\nlook\nA damp cellar.  Also here is a brass lamp.  Bob is here.  You can only move north.\n");
    // At the end of input the question is left and the program ends.
    Outcome ended = run(scratch, "game.taf", "\n");
    // Input ending while the name is asked still gives status 0, with nothing after the repeated
    // prompt.
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.out, std::string(kBanner) + "Loading...done.\n"
                             "Please enter your name: \nPlease enter your name: \n");
}

// The transcript holds exactly standard output, banner included, with each "\n" written as "\r\n".
TEST(TaleplayProcess, TheTranscriptMatchesTheOutput) {
    Scratch scratch;
    save(scratch, "game.taf", lost_key());
    Outcome r = run(scratch, "--transcript walk.txt game.taf", "look\n");
    EXPECT_EQ(r.status, 0);
    std::string transcript = read_file(scratch.path / "walk.txt");
    std::string expected = r.out;
    std::string crlf;
    for (char ch : expected) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(transcript, crlf);
}

// Each file is refused with status 1 and the same standard error line. A missing file and a folder
// both report not found, a name without .taf is refused before loading, unreadable or empty
// content is not an adventure, and an adventure without rooms is aborted.
TEST(TaleplayProcess, FilesThatCannotBePlayed) {
    Scratch scratch;
    scratch.write("noise.taf", std::string(300, '\x7f') + "not an adventure at all");
    scratch.write("empty.taf", "");
    scratch.write("notes.txt", "hello");
    fs::create_directories(scratch.path / "folder.taf");
    vortan::Adventure roomless = lost_key();
    roomless.rooms.clear();
    roomless.characters.clear();
    roomless.objects.clear();
    save(scratch, "roomless.taf", roomless);
    struct Case { const char* file; const char* shown; };
    for (const Case& c : {
             Case{"missing.taf", "File not found: Adventure missing.taf not found\n"},
             Case{"notes.txt", "Error opening adventure: Not a *.taf file\n"},
             Case{"folder.taf", "File not found: Adventure folder.taf not found\n"},
             Case{"noise.taf", "Loading...\nError - Not an Adventure file.\n\n"},
             Case{"empty.taf", "Loading...\nError - Not an Adventure file.\n\n"},
             Case{"roomless.taf", "Loading...\nVORTAN Runner: This adventure doesn't have any rooms!  "
                                  "Aborting load.\n Aborted.\n"},
         }) {
        Outcome r = run(scratch, std::string("'") + c.file + "'", "look\n");
        EXPECT_EQ(r.status, 1) << c.file;
        EXPECT_EQ(r.out, std::string(kBanner) + c.shown) << c.file;
        EXPECT_EQ(r.err, std::string("taleplay: could not play ") + c.file + "\n");
    }
}

// Every tenth byte from offset 20 is flipped, leaving the first and last 20 bytes alone. The run
// may play (0) or refuse (1), but the banner comes first either way. A refusal must come after
// "Loading...".
TEST(TaleplayProcess, ADamagedFileIsRefusedWithoutACrash) {
    Scratch scratch;
    fs::path path = save(scratch, "game.taf", lost_key());
    std::string bytes = read_file(path);
    // Every tenth byte of the body changed: whatever the reader makes of it,
    // the program must answer with a message, never crash or hang.
    for (size_t i = 20; i + 20 < bytes.size(); i += 10) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    scratch.write("game.taf", bytes);
    Outcome r = run(scratch, "game.taf", "look\n");
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status;
    EXPECT_EQ(r.out.rfind(kBanner, 0), 0u);
    if (r.status == 1) {
        EXPECT_NE(r.out.find("Loading..."), std::string::npos);
    }
}

// Neither option needs an adventure file. Help starts with the usage line and lists --seed, and
// version prints one fixed line.
TEST(TaleplayProcess, HelpAndVersion) {
    Scratch scratch;
    Outcome help = run(scratch, "--help", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: taleplay [options] FILE.taf\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--seed N"), std::string::npos);
    Outcome version = run(scratch, "--version", "");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "taleplay (VORTAN Runner) 3.90 release 20\n");
}

// Command-line errors exit with 2, put the message at the start of standard error and print
// nothing on standard output. "12x" and "-1" are not seeds, and an option with no value at the end
// of the line is an error too.
TEST(TaleplayProcess, BadCommandLines) {
    Scratch scratch;
    struct Case { const char* args; const char* message; };
    for (const Case& c : {Case{"", "taleplay: no adventure file given\n"},
                          Case{"--seed", "taleplay: --seed needs a number\n"},
                          Case{"--seed 12x a.taf", "taleplay: not a seed: 12x\n"},
                          Case{"--seed -1 a.taf", "taleplay: not a seed: -1\n"},
                          Case{"--colour a.taf", "taleplay: unknown option --colour\n"},
                          Case{"a.taf b.taf", "taleplay: only one adventure file can be played\n"},
                          Case{"a.taf --transcript", "taleplay: --transcript needs a file name\n"}}) {
        Outcome r = run(scratch, c.args, "");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

// A transcript file that cannot be created gives status 1, and this message is the whole of
// standard output, without the banner.
TEST(TaleplayProcess, ATranscriptThatCannotBeWritten) {
    Scratch scratch;
    Outcome r = run(scratch, "--transcript no/such/folder/t.txt game.taf", "look\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Error saving transcript!\n");
}

}  // namespace
