/*
 * Tests the Language Resource file format in three layers: parse_vlr turns file bytes into
 * find/replace entries, format_vlr writes entries back as bytes, and read_vlr and save_vlr move
 * them between a disk file and an Adventure's language_resources. parse_vlr reports the first bad
 * line in error_line, with 0 meaning success, and first_unwritable_entry gives the index of the
 * first entry the format cannot hold, or -1. The cases show that file bytes use a single-byte code
 * page that becomes UTF-8 in memory and goes back on writing. Each file test gets its own
 * temporary folder, and the Adventure starts with two seeded entries. A failed import must leave
 * those two entries in place.
 */
#include "model/vlr_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "model/language_resources.h"

namespace vortan {

// Internal linkage: found by the test framework through the record's namespace.
static void PrintTo(const LanguageResource& r, std::ostream* os) {
    *os << '{' << r.find << " | " << r.replace << '}';
}

namespace {

namespace fs = std::filesystem;
using Resources = std::vector<LanguageResource>;

// ---- parsing ---------------------------------------------------------------

struct ParseCase {
    // The name becomes the suffix of the generated test name. error_line is 0 for a file that must
    // parse, and otherwise it is the line the parser must report.
    const char* name;
    std::string bytes;
    Resources entries;
    int error_line;
};

class VlrParseTest : public ::testing::TestWithParam<ParseCase> {};

// All three fields are checked on every case, so an error case must also produce an empty entry
// list rather than the entries read before the bad line.
TEST_P(VlrParseTest, Parses) {
    const ParseCase& c = GetParam();
    VlrParse parsed = parse_vlr(c.bytes);
    EXPECT_EQ(parsed.error_line, c.error_line);
    EXPECT_EQ(parsed.ok(), c.error_line == 0);
    EXPECT_EQ(parsed.entries, c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VlrParseTest,
    ::testing::Values(
        ParseCase{"Empty", "", {}, 0},
        ParseCase{"OneEntry", "old text|new text\r\n", {{"old text", "new text"}}, 0},
        ParseCase{"SplitAtFirstBar", "a|b|c\r\n", {{"a", "b|c"}}, 0},
        ParseCase{"CommentsAndEmptyLinesSkipped",
                  "# German texts\r\n\r\nx|y\r\n#a|b\r\n\r\nz|w\r\n", {{"x", "y"}, {"z", "w"}}, 0},
        ParseCase{"BlankLineSkipped", "a|b\r\n   \r\n\t\r\nc|d\r\n", {{"a", "b"}, {"c", "d"}}, 0},
        ParseCase{"BlanksKept", "  Also here|  Auch hier \r\n", {{"  Also here", "  Auch hier "}}, 0},
        ParseCase{"EmptySides", "|x\r\ny|\r\n|\r\n", {{"", "x"}, {"y", ""}, {"", ""}}, 0},
        ParseCase{"LastLineWithoutBreak", "a|b\r\nc|d", {{"a", "b"}, {"c", "d"}}, 0},
        ParseCase{"LineFeedsOnly", "a|b\nc|d\n", {{"a", "b"}, {"c", "d"}}, 0},
        ParseCase{"CarriageReturnsOnly", "a|b\rc|d\r", {{"a", "b"}, {"c", "d"}}, 0},
        ParseCase{"CodePage", "caf\xE9|Kaffee \x80" "5\r\n",
                  {{"caf\xC3\xA9", "Kaffee \xE2\x82\xAC" "5"}}, 0},
        ParseCase{"HashLaterIsText", "a#|#b\r\n", {{"a#", "#b"}}, 0},
        // A line without a bar stops the import; no entry survives.
        ParseCase{"ParseErrorLine3", "a|b\r\nc|d\r\nno bar here\r\ne|f\r\n", {}, 3},
        ParseCase{"ErrorLineCountsComments", "# comment\r\n\r\nbroken\r\n", {}, 3},
        ParseCase{"ErrorLineWithLineFeeds", "a|b\n\nbroken\n", {}, 3},
        ParseCase{"ErrorOnFirstLine", "\x89PNG\r\n\x1a\n", {}, 1},
        ParseCase{"LeadingBlankBeforeHash", " #x\r\n", {}, 1}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// The output is one "find|replace" line per entry, each ending in CRLF. A bar inside the replace
// side is written as is, because the parser splits at the first bar only. UTF-8 text goes back to
// code-page bytes, and an empty list gives an empty string.
TEST(VlrFormat, OneLinePerEntryInOrder) {
    Resources entries{{"the door", "la porte"}, {"a", "b|c"}, {"", "x"},
                      {"caf\xC3\xA9", "\xE2\x82\xAC"}};
    EXPECT_EQ(format_vlr(entries), "the door|la porte\r\na|b|c\r\n|x\r\ncaf\xE9|\x80\r\n");
    EXPECT_EQ(format_vlr({}), "");
}

// The ASSERT first makes sure every sample entry can be written. A later mismatch then points at
// format_vlr or parse_vlr rather than at the data. The samples include leading blanks, a bar in
// the replace side, two empty sides and a replace side that starts with "#".
TEST(VlrFormat, RoundTripKeepsEntriesAndOrder) {
    Resources entries{{"  Also here", "  Ebenfalls hier"}, {"the", "le"}, {"the door", "la porte"},
                      {"x", "y|z"}, {"", ""}, {"caf\xC3\xA9", "Kaffee"}, {"a", "#not a comment"}};
    ASSERT_EQ(first_unwritable_entry(entries), -1);
    VlrParse parsed = parse_vlr(format_vlr(entries));
    EXPECT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.entries, entries);
}

// Each case holds one entry that format_vlr could not write so that it reads back the same.
struct UnwritableCase {
    const char* name;
    LanguageResource entry;
};

class VlrUnwritableTest : public ::testing::TestWithParam<UnwritableCase> {};

// The bad entry sits between two good ones. A result of 1 shows the search stops at the first bad
// entry and does not report the last one.
TEST_P(VlrUnwritableTest, IsFound) {
    Resources entries{{"fine", "fine"}, GetParam().entry, {"also", "fine"}};
    EXPECT_EQ(first_unwritable_entry(entries), 1);
}

// An entry is unwritable if its find side starts with "#" or holds a bar, if either side holds a
// line break, or if it has a character outside the code page.
INSTANTIATE_TEST_SUITE_P(
    Table, VlrUnwritableTest,
    ::testing::Values(UnwritableCase{"FindIsComment", {"#x", "y"}},
                      UnwritableCase{"FindHoldsBar", {"a|b", "c"}},
                      UnwritableCase{"FindHoldsLineFeed", {"a\nb", "c"}},
                      UnwritableCase{"ReplaceHoldsCarriageReturn", {"a", "b\rc"}},
                      UnwritableCase{"OutsideCodePage", {"snow", "\xE2\x98\x83"}}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

// ---- files -----------------------------------------------------------------

class VlrFileTest : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place inside the string's own buffer, so pattern then names
    // the new folder. The ASSERT stops the test when no folder could be made.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vlr_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // These two entries are what expect_unchanged compares against after a failed import.
        adv_.language_resources = {{"keep", "me"}, {"and", "this"}};
    }
    // Owner permissions are restored first because some tests strip the folder's bits, and
    // remove_all could not then empty it. The error_code overloads keep TearDown from throwing.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Binary mode keeps the CRLF pairs exactly as given.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names are sorted so the comparison does not depend on directory order. Tests use this to
    // show that no temporary file is left over.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The ASSERT returns before notice is dereferenced when there is no notice. The last check
    // proves that a failed read does not touch the entries at all.
    void expect_unchanged(const VlrOutcome& outcome, const std::string& message) {
        EXPECT_FALSE(outcome.ok);
        ASSERT_TRUE(outcome.notice.has_value());
        EXPECT_EQ(outcome.notice->icon, Icon::kWarning);
        EXPECT_EQ(outcome.notice->text, message);
        EXPECT_EQ(adv_.language_resources, (Resources{{"keep", "me"}, {"and", "this"}}));
    }

    fs::path dir_;
    Adventure adv_;
};

// Importing replaces the list: the seeded entries are gone, the comment line is dropped, and
// "a|b|c" splits at its first bar.
TEST_F(VlrFileTest, ImportReplacesTheEntries) {
    write("de.vlr", "# German\r\nYou can't go in that direction|Dorthin geht es nicht\r\na|b|c\r\n");
    VlrOutcome outcome = read_vlr(path("de.vlr"), adv_);
    EXPECT_TRUE(outcome.ok);
    EXPECT_FALSE(outcome.notice.has_value());
    EXPECT_EQ(adv_.language_resources,
              (Resources{{"You can't go in that direction", "Dorthin geht es nicht"}, {"a", "b|c"}}));
}

// A file of only comments and blank lines is a valid, empty import, and it clears the seeded
// entries.
TEST_F(VlrFileTest, ImportOfOnlyCommentsLeavesNoEntries) {
    write("empty.vlr", "# nothing yet\r\n\r\n");
    EXPECT_TRUE(read_vlr(path("empty.vlr"), adv_).ok);
    EXPECT_TRUE(adv_.language_resources.empty());
}

// A directory at the path is reported in the same way as a path that does not exist.
TEST_F(VlrFileTest, MissingFile) {
    expect_unchanged(read_vlr(path("none.vlr"), adv_), "File not found");
    fs::create_directory(path("folder.vlr"));
    expect_unchanged(read_vlr(path("folder.vlr"), adv_), "File not found");
}

// The message carries the line number the parser reports.
TEST_F(VlrFileTest, ParseErrorChangesNothing) {
    write("bad.vlr", "first|1\r\nsecond|2\r\nthird has no bar\r\n");
    expect_unchanged(read_vlr(path("bad.vlr"), adv_), "Parse error on line 3.");
}

// Root ignores mode bits, so the file would open and the test could not prove anything. With all
// permissions removed, opening fails for other users.
TEST_F(VlrFileTest, UnreadableFileChangesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    write("locked.vlr", "a|b\r\n");
    fs::permissions(path("locked.vlr"), fs::perms::none);
    expect_unchanged(read_vlr(path("locked.vlr"), adv_), "Error reading Language Resource file!");
}

// The file is one byte over kMaxVlrBytes. It is refused with a size message and not a parse
// message, which shows the size is checked before the contents are read.
TEST_F(VlrFileTest, OversizedFileIsRefusedUnread) {
    write("huge.vlr", "a|b\r\n");
    fs::resize_file(path("huge.vlr"), kMaxVlrBytes + 1);  // sparse: costs no disk
    expect_unchanged(read_vlr(path("huge.vlr"), adv_), "The Language Resource file is too large.");
}

// The export writes code-page bytes with CRLF line ends. The listing shows only the target file,
// and reading the file into a fresh Adventure gives back the same entries in the same order.
TEST_F(VlrFileTest, ExportWritesTheFileAndImportGivesItBack) {
    adv_.language_resources = {{"the", "le"}, {"the door", "la porte"}, {"caf\xC3\xA9", "x|y"}};
    VlrOutcome saved = save_vlr(path("out.vlr"), adv_);
    EXPECT_TRUE(saved.ok);
    EXPECT_FALSE(saved.notice.has_value());
    EXPECT_EQ(read("out.vlr"), "the|le\r\nthe door|la porte\r\ncaf\xE9|x|y\r\n");
    EXPECT_EQ(listing(), std::vector<std::string>{"out.vlr"});  // no temporary left behind

    Adventure other;
    ASSERT_TRUE(read_vlr(path("out.vlr"), other).ok);
    EXPECT_EQ(other.language_resources, adv_.language_resources);
}

// The old file holds more lines than the new one, so an equal result also shows it was replaced
// rather than overwritten in place. The mode set before the export is checked to be the same
// afterwards.
TEST_F(VlrFileTest, ExportReplacesAnOlderFileKeepingItsMode) {
    write("out.vlr", "old|entries\r\nmany|more\r\n");
    fs::permissions(path("out.vlr"), fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read);
    ASSERT_TRUE(save_vlr(path("out.vlr"), adv_).ok);
    EXPECT_EQ(read("out.vlr"), "keep|me\r\nand|this\r\n");
    EXPECT_EQ(fs::status(path("out.vlr")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(listing(), std::vector<std::string>{"out.vlr"});
}

// The export updates the file the link points to, and the link itself stays a link.
TEST_F(VlrFileTest, ExportWritesThroughASymbolicLink) {
    write("real.vlr", "old|1\r\n");
    fs::create_symlink(path("real.vlr"), path("link.vlr"));
    ASSERT_TRUE(save_vlr(path("link.vlr"), adv_).ok);
    EXPECT_TRUE(fs::is_symlink(path("link.vlr")));
    EXPECT_EQ(read("real.vlr"), "keep|me\r\nand|this\r\n");
}

// A missing parent folder fails with the saving message and creates nothing. A directory already
// at the target path also fails, is left as a directory, and gains no file beside it.
TEST_F(VlrFileTest, ExportFailureLeavesNoFile) {
    VlrOutcome outcome = save_vlr(path("missing/out.vlr"), adv_);
    EXPECT_FALSE(outcome.ok);
    ASSERT_TRUE(outcome.notice.has_value());
    EXPECT_EQ(outcome.notice->text, "Error saving Language Resource file!");
    EXPECT_TRUE(listing().empty());

    fs::create_directory(path("taken.vlr"));
    EXPECT_EQ(save_vlr(path("taken.vlr"), adv_).notice->text, "Error saving Language Resource file!");
    EXPECT_TRUE(fs::is_directory(path("taken.vlr")));
    EXPECT_EQ(listing(), std::vector<std::string>{"taken.vlr"});
}

// Only read and execute are left on the folder, so nothing new can be created in it. Permissions
// are restored before the checks so that read, listing and TearDown still work if a check fails.
TEST_F(VlrFileTest, ExportIntoReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    write("out.vlr", "old|1\r\n");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    VlrOutcome outcome = save_vlr(path("out.vlr"), adv_);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(read("out.vlr"), "old|1\r\n");
    EXPECT_EQ(listing(), std::vector<std::string>{"out.vlr"});
}

// The find side starting with "#" makes the export fail before it writes anything. The message
// quotes that find text, and the old file keeps its contents.
TEST_F(VlrFileTest, EntryAFileCannotHoldIsNotExported) {
    write("out.vlr", "old|1\r\n");
    adv_.language_resources = {{"fine", "1"}, {"#looks like a comment", "2"}};
    VlrOutcome outcome = save_vlr(path("out.vlr"), adv_);
    EXPECT_FALSE(outcome.ok);
    ASSERT_TRUE(outcome.notice.has_value());
    EXPECT_EQ(outcome.notice->text, "The language resource \"#looks like a comment\" cannot be "
                                    "written to a Language Resource file.");
    EXPECT_EQ(read("out.vlr"), "old|1\r\n");
}

// After sorting, the longest find comes first. That is why "the door" becomes "la porte" before
// the shorter "the" can match inside it: "Open the door of the house." gives "Open la porte of le
// house." and not "le door".
TEST_F(VlrFileTest, ImportedFileRewordsBuiltInTexts) {
    write("de.vlr", "the|le\r\nthe door|la porte\r\nYou can't go in that direction|"
                    "Dorthin geht es nicht\r\n");
    ASSERT_TRUE(read_vlr(path("de.vlr"), adv_).ok);
    sort_language_resources(adv_.language_resources);  // as the Runner does at load
    EXPECT_EQ(adv_.language_resources.front().find, "You can't go in that direction");
    EXPECT_EQ(apply_language_resources("You can't go in that direction.", adv_.language_resources),
              "Dorthin geht es nicht.");
    EXPECT_EQ(apply_language_resources("Open the door of the house.", adv_.language_resources),
              "Open la porte of le house.");
}

}  // namespace
}  // namespace vortan
