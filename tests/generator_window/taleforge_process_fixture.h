// taleforge run as a process, with no display at all, in a folder of its
// own that is removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "generator/rich_adventure.h"
#include "model/taf_file.h"

namespace vortan::test {

namespace fs = std::filesystem;

inline fs::path taleforge_path() {
    // The test program lives in <build>/tests, the Generator in <build>/generator/window.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "generator" / "window" / "taleforge";
}

inline std::string read_file(const fs::path& path) {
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
                                    (dir_ / "config").string() + "' XDG_DATA_HOME='" + (dir_ / "data").string() +
                                    "' '" + taleforge_path().string() + "' " + args +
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

}  // namespace vortan::test
