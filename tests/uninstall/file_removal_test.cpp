// Removing single entries: plain files, links (never their targets),
// folders and write-protected files; editing mimeapps.list.
#include "install_fixture.h"

#include "uninstall/file_removal.h"

#include <QDir>
#include <QFile>

namespace vortan::uninstall::testing {
namespace {

// Each test starts from an empty fixture root, so "opt/vortan/taleplay" exists only when the test
// writes it.
class FileRemoval : public InstallFixture {};

TEST_F(FileRemoval, PlainFileIsRemoved) {
    write_file("opt/vortan/taleplay");
    const RemoveResult result = remove_file_entry(path("opt/vortan/taleplay"));
    EXPECT_EQ(result.outcome, RemoveOutcome::Removed);
    EXPECT_FALSE(entry_exists(path("opt/vortan/taleplay")));
}

TEST_F(FileRemoval, MissingFileIsNotAnError) {
    const RemoveResult result = remove_file_entry(path("opt/vortan/taleplay"));
    EXPECT_EQ(result.outcome, RemoveOutcome::Absent);
    EXPECT_FALSE(result.failed());
    // An empty path is reported as Absent, the same as a missing file, and does not count as a
    // failure.
    EXPECT_EQ(remove_file_entry(QString()).outcome, RemoveOutcome::Absent);
}

TEST_F(FileRemoval, ReadOnlyFileIsKeptAndReported) {
    write_file("opt/vortan/taleplay", "program");
    make_read_only("opt/vortan/taleplay");
    // make_read_only clears every write bit, so is_write_protected must agree before the removal
    // is tried.
    EXPECT_TRUE(is_write_protected(path("opt/vortan/taleplay")));
    const RemoveResult result = remove_file_entry(path("opt/vortan/taleplay"));
    EXPECT_EQ(result.outcome, RemoveOutcome::WriteProtected);
    EXPECT_TRUE(result.failed());
    EXPECT_EQ(read_file("opt/vortan/taleplay"), "program");
}

// Only the link itself is removed. Its target lies outside the install folder and is read-only,
// yet that protection does not turn the result into WriteProtected, and the target keeps its
// contents.
TEST_F(FileRemoval, LinkIsRemovedButNotItsTarget) {
    write_file("elsewhere/real-program", "keep me");
    make_read_only("elsewhere/real-program");  // the link's target's protection is not the link's
    ASSERT_TRUE(QFile::link(path("elsewhere/real-program"), path("opt/vortan/taleplay")));
    EXPECT_EQ(remove_file_entry(path("opt/vortan/taleplay")).outcome, RemoveOutcome::Removed);
    EXPECT_FALSE(entry_exists(path("opt/vortan/taleplay")));
    EXPECT_EQ(read_file("elsewhere/real-program"), "keep me");
}

// A link whose target does not exist still counts as an entry, because entry_exists sees the link
// rather than its target, and it is removed like any other link.
TEST_F(FileRemoval, DanglingLinkIsRemoved) {
    ASSERT_TRUE(QFile::link(path("elsewhere/gone"), path("opt/vortan/taleplay")));
    EXPECT_TRUE(entry_exists(path("opt/vortan/taleplay")));
    EXPECT_EQ(remove_file_entry(path("opt/vortan/taleplay")).outcome, RemoveOutcome::Removed);
    EXPECT_FALSE(entry_exists(path("opt/vortan/taleplay")));
}

// A folder at a file's path gives NotAFile, which is not a failure, and nothing inside it is
// touched; "x" is write_file's default contents.
TEST_F(FileRemoval, FolderOfTheSameNameIsLeftAlone) {
    write_file("opt/vortan/taleplay/inside.txt");
    const RemoveResult result = remove_file_entry(path("opt/vortan/taleplay"));
    EXPECT_EQ(result.outcome, RemoveOutcome::NotAFile);
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(read_file("opt/vortan/taleplay/inside.txt"), "x");
}

// One edit of a mimeapps.list: its exact bytes before, the desktop ids to drop and the exact bytes
// expected after; name labels the case in test output.
struct MimeappsCase {
    const char* name;
    QByteArray before;
    QStringList ids;
    QByteArray after;
    // Makes gtest print a case by its name instead of dumping the raw byte arrays.
    friend void PrintTo(const MimeappsCase& c, std::ostream* out) { *out << c.name; }
};

class MimeappsEditing : public InstallFixture, public ::testing::WithParamInterface<MimeappsCase> {};

TEST_P(MimeappsEditing, DropsOnlyTheNamedHandlers) {
    const MimeappsCase& c = GetParam();
    write_file("home/.config/mimeapps.list", c.before);
    const RemoveResult result = remove_handlers_from_mimeapps(path("home/.config/mimeapps.list"), c.ids);
    // An edit that leaves the bytes unchanged must be reported as Absent, and any real change as
    // Removed.
    EXPECT_EQ(result.outcome, c.before == c.after ? RemoveOutcome::Absent : RemoveOutcome::Removed);
    EXPECT_EQ(read_file("home/.config/mimeapps.list"), c.after);
}

// In BlanksAroundEntries the key keeps its blank before "=", while the value is rebuilt from
// trimmed ids with a trailing ";". In NoTrailingSemicolonNoFinalNewline a ";" is added but no
// newline. In OnlyLine the key loses its only handler, so its whole line goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, MimeappsEditing,
    ::testing::Values(
        MimeappsCase{"Generator", kMimeappsFull, {"vortan-taleforge.desktop"}, kMimeappsNoGenerator},
        MimeappsCase{"Runner", kMimeappsFull, {"vortan-taleplay.desktop"}, kMimeappsNoRunner},
        MimeappsCase{"Both", kMimeappsFull, {"vortan-taleplay.desktop", "vortan-taleforge.desktop"},
                     kMimeappsNone},
        MimeappsCase{"NothingOfOurs", "[Default Applications]\ntext/plain=gedit.desktop;\n",
                     {"vortan-taleplay.desktop"}, "[Default Applications]\ntext/plain=gedit.desktop;\n"},
        MimeappsCase{"NoTrailingSemicolonNoFinalNewline",
                     "[Default Applications]\na/b=x.desktop;vortan-taleplay.desktop",
                     {"vortan-taleplay.desktop"}, "[Default Applications]\na/b=x.desktop;"},
        MimeappsCase{"BlanksAroundEntries", "[Added Associations]\na/b = vortan-taleplay.desktop ; y.desktop\n",
                     {"vortan-taleplay.desktop"}, "[Added Associations]\na/b =y.desktop;\n"},
        MimeappsCase{"OnlyLine", "[Default Applications]\na/b=vortan-taleplay.desktop;\n",
                     {"vortan-taleplay.desktop"}, "[Default Applications]\n"}),
    [](const ::testing::TestParamInfo<MimeappsCase>& info) { return std::string(info.param.name); });

TEST_F(FileRemoval, MimeappsKeepsItsPermissions) {
    write_file("home/.config/mimeapps.list", kMimeappsFull);
    // Owner-only read and write, so the check below can tell whether the rewrite kept this exact
    // mode.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path("home/.config/mimeapps.list"), mode));
    EXPECT_EQ(remove_handlers_from_mimeapps(path("home/.config/mimeapps.list"), {"vortan-taleplay.desktop"}).outcome,
              RemoveOutcome::Removed);
    // 0x7077 selects the owner, group and other bits of QFileDevice::Permissions and leaves out
    // the 0x0700 bits, which describe the running user's own access.
    const auto owner_group_other = QFileDevice::Permissions::fromInt(0x7077);
    EXPECT_EQ(QFile::permissions(path("home/.config/mimeapps.list")) & owner_group_other, mode);
}

// A read-only mimeapps.list gives WriteProtected, and its bytes stay exactly as written.
TEST_F(FileRemoval, ReadOnlyMimeappsIsNotChanged) {
    write_file("home/.config/mimeapps.list", kMimeappsFull);
    make_read_only("home/.config/mimeapps.list");
    EXPECT_EQ(remove_handlers_from_mimeapps(path("home/.config/mimeapps.list"), {"vortan-taleplay.desktop"}).outcome,
              RemoveOutcome::WriteProtected);
    EXPECT_EQ(read_file("home/.config/mimeapps.list"), kMimeappsFull);
}

// A mimeapps.list that is a link is not edited through: the result is NotAFile, and the link's
// target keeps its original bytes.
TEST_F(FileRemoval, LinkedMimeappsIsNotChanged) {
    write_file("elsewhere/dotfiles-mimeapps.list", kMimeappsFull);
    ASSERT_TRUE(QFile::link(path("elsewhere/dotfiles-mimeapps.list"), path("home/.config/mimeapps.list")));
    const RemoveResult result =
        remove_handlers_from_mimeapps(path("home/.config/mimeapps.list"), {"vortan-taleplay.desktop"});
    EXPECT_EQ(result.outcome, RemoveOutcome::NotAFile);
    EXPECT_EQ(read_file("elsewhere/dotfiles-mimeapps.list"), kMimeappsFull);
}

}  // namespace
}  // namespace vortan::uninstall::testing
