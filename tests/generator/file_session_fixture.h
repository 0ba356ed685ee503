// A temporary folder for the file command tests and a session whose
// questions are answered from a script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "generator/file_commands.h"
#include "rich_adventure.h"
#include "scripted_ui.h"

namespace vortan::test {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so CR LF pairs and other bytes come back exactly as they
// are on disk.
inline std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes in binary mode, so no newline translation happens and the file holds exactly these bytes.
inline void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class FileSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder name joins the process id with the suite and test names, so separate
        // processes and separate tests get different folders. Clearing it first removes anything
        // left by an earlier run with the same name.
        dir_ = fs::temp_directory_path() / ("vortan file commands " + std::to_string(::getpid()) + " " +
                                            info->test_suite_name() + " " + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A session holding the rich adventure, saved as `name` and unmodified.
    void saved_as(const std::string& name) {
        session_.adventure() = rich_adventure();
        // The session is marked modified and the scripted save answer is queued, so save(ui_)
        // writes to this path.
        session_.set_modified();
        ui_.save_choices.push_back(chosen(path(name)));
        // An ASSERT failure here returns only from saved_as, not from the calling test.
        ASSERT_TRUE(session_.save(ui_));
        ASSERT_EQ(session_.current_file(), path(name));
        // Resets the scripted UI so the test starts with no answers queued.
        ui_ = ScriptedUi{};
    }

    fs::path dir_;
    FileSession session_;
    ScriptedUi ui_;
};

}  // namespace vortan::test
