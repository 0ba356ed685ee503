// taleforge run as a process: --help, --version, unknown options, the
// exports without a window or a display, and the one-line refusal of the
// window without a display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "generator/rich_adventure.h"
#include "generator/tads_export.h"
#include "generator/text_export.h"
#include "model/taf_file.h"

namespace vortan::test {
namespace {

namespace fs = std::filesystem;

fs::path taleforge_path() {
    // The test program lives in <build>/tests, the Generator in <build>/generator/window.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "generator" / "window" / "taleforge";
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

class TaleforgeProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("taleforge_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "config");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs taleforge with `args` (already quoted for the shell) and no
    // display at all; standard input from `input`.
    Outcome run(const std::string& args, const std::string& input = "") const {
        const fs::path in = dir_ / "stdin", out = dir_ / "stdout", err = dir_ / "stderr";
        std::ofstream(in, std::ios::binary) << input;
        const std::string command = "cd '" + dir_.string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" +
                                    (dir_ / "config").string() + "' '" + taleforge_path().string() + "' " + args +
                                    " <'" + in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
        Outcome result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = read_file(out);
        result.err = read_file(err);
        return result;
    }

    // The rich adventure saved as `name` (with `password`, blank for none).
    Adventure saved(const std::string& name, const std::string& password = "        ") const {
        Adventure adv = rich_adventure();
        const SaveResult saved = save_adventure((dir_ / name).string(), adv, password);
        EXPECT_TRUE(saved.ok);
        adv.save_date = saved.save_date;
        return adv;
    }

    fs::path dir_;
};

TEST_F(TaleforgeProcessTest, HelpAndVersionPrintAndExit) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: taleforge [FILE.taf]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--export-text FILE.taf OUT.txt"), std::string::npos);
    EXPECT_NE(help.out.find("--export-tads FILE.taf OUT.t"), std::string::npos);
    EXPECT_EQ(help.err, "");
    const Outcome version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "taleforge (VORTAN Generator) 3.90 release 19\n");
}

TEST_F(TaleforgeProcessTest, AWrongCommandLinePrintsTheUsageAndExitsWithTwo) {
    for (const char* args : {"--bogus", "-x story.taf", "--export-text story.taf", "--export-tads a.taf b.t c",
                             "--help --version"}) {
        SCOPED_TRACE(args);
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err.rfind("taleforge: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find("Usage: taleforge"), std::string::npos);
    }
    EXPECT_NE(run("--bogus").err.find("unknown option --bogus"), std::string::npos);
}

TEST_F(TaleforgeProcessTest, TheExportsRunWithoutADisplay) {
    const Adventure adv = saved("my tale.taf");
    const Outcome text = run("--export-text 'my tale.taf' 'my tale.txt'");
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out + text.err, "");
    EXPECT_EQ(read_file(dir_ / "my tale.txt"), text_data_file(adv));
    const Outcome tads = run("--export-tads 'my tale.taf' 'my tale.t'");
    EXPECT_EQ(tads.status, 0) << tads.err;
    EXPECT_EQ(read_file(dir_ / "my tale.t"), tads_source(adv));
}

TEST_F(TaleforgeProcessTest, AFailedExportSaysWhyExitsWithOneAndLeavesNoFile) {
    const Outcome missing = run("--export-text nowhere.taf out.txt");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "taleforge: nowhere.taf: Adventure file not found.\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.txt"));

    std::ofstream(dir_ / "junk.taf") << "not an adventure at all\x01\x02";
    const Outcome junk = run("--export-tads junk.taf out.t");
    EXPECT_EQ(junk.status, 1);
    EXPECT_EQ(junk.err.rfind("taleforge: junk.taf: ", 0), 0u) << junk.err;

    saved("tale.taf");
    const Outcome unwritable = run("--export-tads tale.taf 'no folder/out.t'");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err.rfind("taleforge: could not write no folder/out.t: ", 0), 0u) << unwritable.err;
    fs::create_directories(dir_ / "taken.txt");
    EXPECT_EQ(run("--export-text tale.taf taken.txt").status, 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.txt"));
    // Nothing but the test's own files is left behind.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "config" || name == "junk.taf" || name == "tale.taf" || name == "taken.txt" ||
                    name.rfind("std", 0) == 0)
            << name;
    }
}

TEST_F(TaleforgeProcessTest, AProtectedAdventureTakesItsPasswordFromStandardInput) {
    const Adventure adv = saved("locked.taf", "secret  ");
    const Outcome wrong = run("--export-text locked.taf out.txt", "guess\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "taleforge: locked.taf: Incorrect password\n");
    const Outcome none = run("--export-text locked.taf out.txt");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("protected by a password"), std::string::npos) << none.err;
    EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
    const Outcome right = run("--export-text locked.taf out.txt", "secret\n");
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(read_file(dir_ / "out.txt"), text_data_file(adv));
}

TEST_F(TaleforgeProcessTest, TheWindowWithoutADisplaySaysSoInOneLine) {
    for (const char* args : {"", "story.taf"}) {
        SCOPED_TRACE(args);
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("no display"), std::string::npos) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

}  // namespace
}  // namespace vortan::test
