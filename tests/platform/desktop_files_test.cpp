// The freedesktop files both programs write for the user, and the ones
// installed with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/desktop_files.h"
#include "platform/file_types.h"

namespace vortan::platform {
namespace {

std::string installed(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(VORTAN_TEST_DATA).parent_path().parent_path() /
                                       "platform" / "desktop" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << path;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Both programs' entries quote and escape their path the same way.
TEST(DesktopFiles, EitherProgramsExecLineEscapesItsPath) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/local/bin/prog", "Exec=/usr/local/bin/prog %f\n"},
        {"/home/ann/My Programs/prog", "Exec=\"/home/ann/My Programs/prog\" %f\n"},
        {"/opt/a$b/prog", "Exec=\"/opt/a\\\\$b/prog\" %f\n"},
        {"/opt/say \"hi\"/prog", "Exec=\"/opt/say \\\\\"hi\\\\\"/prog\" %f\n"},
        {"/opt/back\\slash/prog", "Exec=\"/opt/back\\\\\\\\slash/prog\" %f\n"},
        {"/opt/100%/prog", "Exec=\"/opt/100%%/prog\" %f\n"},
    };
    for (const DesktopProgram* program : {&runner_program(), &generator_program()})
        for (const auto& c : cases) {
            const std::string entry = desktop_entry(*program, c.path);
            EXPECT_NE(entry.find(c.exec), std::string::npos) << entry;
        }
}

// The user's own entry hides the installed one, so it names the icon too.
TEST(DesktopFiles, TheUsersEntriesNameTheProgramsIcons) {
    EXPECT_NE(desktop_entry(runner_program(), "/opt/vortan/taleplay").find("\nIcon=vortan-taleplay\n"),
              std::string::npos);
    EXPECT_NE(desktop_entry(generator_program(), "/opt/vortan/taleforge").find("\nIcon=vortan-taleforge\n"),
              std::string::npos);
}

// The installed files are the texts the programs write for the user; the
// installed entries start the programs from the PATH.
TEST(DesktopFiles, TheInstalledFilesAreTheWrittenOnes) {
    for (const FileType& type : kFileTypes) EXPECT_EQ(installed(type.package), mime_package(type)) << type.package;
    EXPECT_EQ(installed(kRunnerDesktopId), desktop_entry(runner_program(), "taleplay"));
    EXPECT_EQ(installed(kGeneratorDesktopId), desktop_entry(generator_program(), "taleforge"));
}

}  // namespace
}  // namespace vortan::platform
