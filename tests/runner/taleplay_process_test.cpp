// The terminal program run as a process on a file of commands.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

fs::path taleplay_path() {
    // The test program lives in <build>/tests, the Runner in <build>/runner.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "runner" / "taleplay";
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder for the files of one test.
struct Scratch {
    fs::path path = fs::temp_directory_path() /
                    ("taleplay_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     "_" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(path); }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

// Runs taleplay with `args`, standard input from `input`.
Outcome run(const Scratch& scratch, const std::string& args, const std::string& input) {
    fs::path in = scratch.path / "stdin.txt", out = scratch.path / "stdout.txt",
             err = scratch.path / "stderr.txt";
    std::ofstream(in, std::ios::binary) << input;
    std::string command = "cd '" + scratch.path.string() + "' && '" + taleplay_path().string() + "' " + args +
                          " <'" + in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    Outcome result;
    int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = read_file(out);
    result.err = read_file(err);
    return result;
}

const char kBanner[] =
    "VORTAN Runner Version 3.90\n"
    "Copyright (c) the VORTAN developers. Free software, without any warranty.\n"
    "Last build: 31/05/01\n\n";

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

TEST(TaleplayProcess, ATranscriptThatCannotBeWritten) {
    Scratch scratch;
    Outcome r = run(scratch, "--transcript no/such/folder/t.txt game.taf", "look\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Error saving transcript!\n");
}

}  // namespace
