// taleplay in the terminal and checking a walkthrough loads none of the
// window libraries, and hands a window over to taleplay-window only when a
// window is to be shown.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/taf_file.h"

namespace {

namespace fs = std::filesystem;

fs::path runner_folder() {
    // The test program lives in <build>/tests, the Runner in <build>/runner.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "runner";
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Scratch {
    fs::path path = fs::temp_directory_path() /
                    ("taleplay_window_" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                     std::to_string(::getpid()));
    Scratch() { fs::create_directories(path); }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs `program` in the scratch folder with `environment` (settings for env)
// and `args`, commands on standard input.
Outcome run(const Scratch& scratch, const fs::path& program, const std::string& environment,
            const std::string& args, const std::string& input) {
    const fs::path in = scratch.write("stdin.txt", input);
    const fs::path out = scratch.path / "stdout.txt", err = scratch.path / "stderr.txt";
    const std::string command = "cd '" + scratch.path.string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " '" +
                                program.string() + "' " + args + " <'" + in.string() + "' >'" + out.string() +
                                "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
}

void save_bell(const Scratch& scratch) {
    vortan::Adventure adv;
    adv.title = "Bell";
    adv.intro_text = "A bell hangs here.";
    adv.not_understood = "Eh?";
    adv.show_first_room = 1;
    adv.rooms.emplace_back().short_desc = "Belfry";
    adv.rooms[0].long_desc = "A dusty belfry.";
    ASSERT_TRUE(vortan::save_adventure((scratch.path / "bell.taf").string(), adv, "").ok);
}

// The libraries the dynamic loader reported loading, one report per process,
// written by LD_DEBUG=libs into files named ld.<pid>.
std::string loader_reports(const Scratch& scratch) {
    std::string reports;
    for (const auto& entry : fs::directory_iterator(scratch.path))
        if (entry.path().filename().string().rfind("ld.", 0) == 0) reports += read_file(entry.path());
    return reports;
}

TEST(TerminalWithoutWindow, TextAndCheckLoadNoWindowLibrary) {
    Scratch scratch;
    save_bell(scratch);
    scratch.write("bell.walk", "> look\nA dusty belfry.\n");
    const std::string debug = "LD_DEBUG=libs LD_DEBUG_OUTPUT='" + (scratch.path / "ld").string() + "'";
    struct Case {
        const char* what;
        const char* args;
        const char* shown;
    };
    for (const Case& c : {Case{"--text", "--text bell.taf", "A dusty belfry."},
                          Case{"--check", "--check bell.walk bell.taf", "1 passed, 0 failed"},
                          Case{"no display", "bell.taf", "A dusty belfry."}}) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(scratch.path))
            if (entry.path().filename().string().rfind("ld.", 0) == 0) fs::remove(entry.path());
        const Outcome r = run(scratch, runner_folder() / "taleplay", debug, c.args, "look\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
        const std::string reports = loader_reports(scratch);
        // The loader did report (so that finding nothing below means something).
        ASSERT_NE(reports.find("libc.so"), std::string::npos) << reports;
        for (const char* window_library : {"libQt6", "libGL", "libX11", "libxcb", "libgstreamer", "libdbus"})
            EXPECT_EQ(reports.find(window_library), std::string::npos) << window_library;
    }
}

// Reads from `fd` until `text` has come or five seconds have passed.
std::string read_until(int fd, const std::string& text) {
    std::string got;
    for (int waited = 0; got.find(text) == std::string::npos && waited < 50; ++waited) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) != 1) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

// A program that types the next command only after the reply to the last
// one (as a player's tool or a test driver does) gets every reply at once,
// although the output is not a terminal.
TEST(TerminalWithoutWindow, EachReplyComesBeforeTheNextCommandIsTyped) {
    Scratch scratch;
    save_bell(scratch);
    int to_runner[2], from_runner[2];
    ASSERT_EQ(::pipe(to_runner), 0);
    ASSERT_EQ(::pipe(from_runner), 0);
    const std::string program = (runner_folder() / "taleplay").string();
    const std::string adventure = (scratch.path / "bell.taf").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(to_runner[0], STDIN_FILENO);
        ::dup2(from_runner[1], STDOUT_FILENO);
        for (int fd : {to_runner[0], to_runner[1], from_runner[0], from_runner[1]}) ::close(fd);
        ::execl(program.c_str(), program.c_str(), "--text", adventure.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(to_runner[0]);
    ::close(from_runner[1]);
    EXPECT_NE(read_until(from_runner[0], "A dusty belfry.").find("A dusty belfry."), std::string::npos);
    struct Exchange {
        std::string command, reply;
    };
    for (const Exchange& exchange : {Exchange{"look\n", "A dusty belfry."}, Exchange{"frobnicate\n", "Eh?"}}) {
        ASSERT_EQ(::write(to_runner[1], exchange.command.data(), exchange.command.size()),
                  static_cast<ssize_t>(exchange.command.size()));
        const std::string reply = read_until(from_runner[0], exchange.reply);
        EXPECT_NE(reply.find(exchange.reply), std::string::npos) << exchange.command << ": " << reply;
    }
    ::close(to_runner[1]);
    read_until(from_runner[0], "never shown");
    ::close(from_runner[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

#ifdef VORTAN_WITH_WINDOW
TEST(TerminalWithoutWindow, WithoutTheWindowProgramADisplayFallsBackToTheTerminal) {
    // A copy of taleplay in a folder without taleplay-window, run where a
    // display seems to be there.
    Scratch scratch;
    save_bell(scratch);
    const fs::path lone = scratch.path / "taleplay";
    fs::copy_file(runner_folder() / "taleplay", lone);
    const Outcome r = run(scratch, lone, "DISPLAY=:97", "bell.taf", "look\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "taleplay: the window program " + (scratch.path / "taleplay-window").string() +
                         " could not be started: No such file or directory\n"
                         "taleplay: playing in this terminal.\n");
    const Outcome text = run(scratch, lone, "", "--text bell.taf", "look\n");
    EXPECT_EQ(r.out, text.out);

    // A screenshot is of the window or of nothing.
    const Outcome shot = run(scratch, lone, "", "--screenshot shot.png bell.taf", "");
    EXPECT_EQ(shot.status, 1);
    EXPECT_FALSE(fs::exists(scratch.path / "shot.png"));
}

TEST(TerminalWithoutWindow, TheWindowProgramIsBesideTaleplay) {
    // The window program answers on taleplay's own command line.
    Scratch scratch;
    const Outcome version = run(scratch, runner_folder() / "taleplay-window", "", "--version", "");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("taleplay (VORTAN Runner) ", 0), 0u) << version.out;
    const Outcome unknown = run(scratch, runner_folder() / "taleplay-window", "", "--colour a.taf", "");
    EXPECT_EQ(unknown.status, 2);
}
#endif

}  // namespace
