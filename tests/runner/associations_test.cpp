// The Runner's file types: reading the registration and the files written.
#include <gtest/gtest.h>

#include "platform/desktop_files.h"
#include "runner/tools/associations.h"

namespace vortan::testing {
namespace {

using runner::AssociationState;

// The handler string is read with surrounding whitespace ignored: a trailing newline still
// matches, and a blank string counts as not set up. The Generator's desktop file counts as
// registered. The question is empty only for the registered state.
TEST(Associations, TheDefaultHandlerDecides) {
    struct Case { const char* handler; AssociationState state; };
    const Case cases[] = {
        {"vortan-taleplay.desktop\n", AssociationState::kRegistered},
        {"vortan-taleforge.desktop", AssociationState::kRegistered},  // the Generator's will do
        {"", AssociationState::kNotSetUp},
        {"  \n", AssociationState::kNotSetUp},
        {"org.example.Editor.desktop\n", AssociationState::kOtherProgram},
    };
    // Streaming the handler into the failure message shows which case failed.
    for (const Case& c : cases) EXPECT_EQ(runner::adventure_association(c.handler), c.state) << c.handler;
    EXPECT_EQ(runner::association_question(AssociationState::kNotSetUp),
              "VORTAN Runner has not been fully set up.  Would you like to do this now?");
    EXPECT_EQ(runner::association_question(AssociationState::kOtherProgram),
              "TAF files are not correctly associated.  Would you like to associate them now?");
    EXPECT_EQ(runner::association_question(AssociationState::kRegistered), "");
}

// A plain path goes into Exec unquoted. A path with a space or a dollar sign is quoted, and a
// dollar sign gets two backslashes before it. A percent sign is doubled so it is not read as a
// field code, and `%f` is appended after the path.
TEST(Associations, TheDesktopEntryNamesThisProgram) {
    struct Case { const char* path; const char* exec; };
    const Case cases[] = {
        {"/usr/local/bin/taleplay", "Exec=/usr/local/bin/taleplay %f\n"},
        {"/home/ann/My Games/taleplay", "Exec=\"/home/ann/My Games/taleplay\" %f\n"},
        {"/opt/a$b/taleplay", "Exec=\"/opt/a\\\\$b/taleplay\" %f\n"},
        {"/opt/100%/taleplay", "Exec=\"/opt/100%%/taleplay\" %f\n"},
    };
    for (const Case& c : cases) {
        // Only substrings are checked, so the order and any other lines of the entry are left
        // free.
        const std::string entry = platform::desktop_entry(platform::runner_program(), c.path);
        EXPECT_NE(entry.find(c.exec), std::string::npos) << entry;
        EXPECT_NE(entry.find("MimeType=application/x-vortan-adventure;\n"), std::string::npos);
    }
}

// Compared whole: the saved-game type yields one mime-type element with its comment and a `*.tas`
// glob.
TEST(Associations, MimePackage) {
    EXPECT_EQ(platform::mime_package(platform::kSavedGameType),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-vortan-saved-game\">\n"
              "    <comment>VORTAN Saved Game</comment>\n"
              "    <glob pattern=\"*.tas\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
}

}  // namespace
}  // namespace vortan::testing
