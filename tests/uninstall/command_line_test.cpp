// The uninstaller's command line is answered before any window exists.
#include "uninstall/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vortan::uninstall {
namespace {

struct CommandLineCase {
    std::vector<const char*> arguments;  // after the program's name
    int status;                          // -1: the window opens
    // rfind with start 0 only matches at position 0, and an empty prefix always matches there, so
    // "" places no demand on what is printed.
    const char* out_starts_with;
    // An empty needle is found at position 0 of any text, so "" accepts any error output,
    // including none.
    const char* err_contains;
};

TEST(UninstallCommandLine, AnswersOrOpensTheWindow) {
    const std::vector<CommandLineCase> cases = {
        {{}, -1, "", ""},
        {{"--help"}, 0, "usage: uninstall", ""},
        {{"--version"}, 0, "uninstall (VORTAN) 3.90", ""},
        {{"--bogus"}, 2, "", "unknown option \"--bogus\""},
        {{"-platform"}, 2, "", "unknown option"},
        {{"--help", "--version"}, 2, "", "too many arguments"},
        {{"somefile"}, 2, "", "usage: uninstall"},
    };
    for (const CommandLineCase& test : cases) {
        // argv[0] is the program's name, so the case's arguments start at index 1, as main would
        // receive them.
        std::vector<const char*> argv = {"uninstall"};
        argv.insert(argv.end(), test.arguments.begin(), test.arguments.end());
        std::ostringstream out, err;
        const int status = answer_command_line(static_cast<int>(argv.size()), argv.data(), out, err);
        // Failures are labelled by the first argument only, or by "(none)" for the no-argument
        // case.
        const std::string shown = test.arguments.empty() ? "(none)" : test.arguments[0];
        EXPECT_EQ(status, test.status) << shown;
        EXPECT_EQ(out.str().rfind(test.out_starts_with, 0), 0u) << shown << ": " << out.str();
        EXPECT_NE(err.str().find(test.err_contains), std::string::npos) << shown << ": " << err.str();
        // A rejected command line (status 2) must print nothing on out; only err explains the
        // rejection.
        if (test.status == 2) {
            EXPECT_TRUE(out.str().empty()) << shown;
        }
    }
}

}  // namespace
}  // namespace vortan::uninstall
