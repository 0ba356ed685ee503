// The start-up file-type check: what is missing is written when the author
// agrees, the first answer holds for the whole check, and a registration
// that is right is left alone without a question.
#include <gtest/gtest.h>

#include "file_session_fixture.h"
#include "generator/associations.h"

namespace vortan::test {
namespace {

// Runs check_associations over a temporary tree in which "home" is the per-user place and "system"
// the only system-wide place searched, with a program path that contains a space. Each test
// scripts the author's reply through a question callback that records every text it shows, then
// checks the MIME packages and desktop entry on disk along with the outcome's flags and warnings.
// A check that follows a successful one finds everything right, so it asks nothing and writes
// nothing. A "no" with don't-ask writes nothing at all. A file standing where the home folder
// should be makes each write fail with its own warning.
class Associations : public FileSessionTest {
protected:
    AssociationEnvironment env() const {
        // The space in the program path lets the tests check that the Exec line quotes it.
        return AssociationEnvironment{path("home"), {path("system")}, "/opt/vortan app/taleforge"};
    }
    AssociationQuestion answer(bool yes, bool dont_ask = false) {
        // Every question is recorded and gets the same reply, so a test can count how many
        // questions one check asked.
        return [this, yes, dont_ask](const std::string& text, AssociationIcon) {
            questions_.push_back(text);
            return AssociationReply{yes, dont_ask};
        };
    }
    // Texts asked, in order; tests clear it between checks.
    std::vector<std::string> questions_;
};

TEST_F(Associations, NothingRegisteredIsSetUpAfterOneYes) {
    const AssociationOutcome outcome = check_associations(env(), answer(true));
    // With nothing registered there is exactly one question, and the single yes covers all three
    // packages and the entry.
    EXPECT_EQ(questions_, std::vector<std::string>{
                              "VORTAN Generator has not been fully set up.  Would you like to do this now?"});
    // One package per extension (taf, vlr, vmf), all written into the per-user folder.
    for (const char* package : {"vortan-adventure.xml", "vortan-language-resource.xml", "vortan-module.xml"})
        EXPECT_TRUE(fs::exists(dir_ / "home/mime/packages" / package)) << package;
    const std::string entry = read_bytes(dir_ / "home/applications/vortan-taleforge.desktop");
    // The path is quoted because of its space, and %f hands the opened file to the program.
    EXPECT_NE(entry.find("Exec=\"/opt/vortan app/taleforge\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=application/x-vortan-adventure;text/x-vortan-language-resource;"
                         "application/x-vortan-module;"),
              std::string::npos);
    EXPECT_TRUE(outcome.mime_written);
    EXPECT_TRUE(outcome.desktop_written);
    EXPECT_TRUE(outcome.warnings.empty());

    questions_.clear();
    // A second check over what the first one wrote must find everything right: no question and
    // nothing written.
    const AssociationOutcome again = check_associations(env(), answer(true));
    EXPECT_TRUE(questions_.empty());
    EXPECT_FALSE(again.mime_written || again.desktop_written);
}

TEST_F(Associations, NoIsAskedOnceAndWritesNothing) {
    // Reply no and tick don't-ask; the outcome must carry the don't-ask choice back to the caller.
    const AssociationOutcome outcome = check_associations(env(), answer(false, true));
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_TRUE(outcome.dont_ask_again);
    // Declining writes nothing, so the home folder is not even created.
    EXPECT_FALSE(fs::exists(dir_ / "home"));
}

TEST_F(Associations, ASystemWideRegistrationOfThisProgramIsRight) {
    fs::create_directories(dir_ / "system/mime/packages");
    fs::create_directories(dir_ / "system/applications");
    // The extension-to-package mapping matches the MimePackages test below.
    for (const char* ext : {"taf", "vlr", "vmf"}) {
        const std::string package = std::string(ext) == "taf"   ? "vortan-adventure.xml"
                                    : std::string(ext) == "vlr" ? "vortan-language-resource.xml"
                                                                : "vortan-module.xml";
        write_bytes(dir_ / "system/mime/packages" / package, mime_package_text(ext));
    }
    write_bytes(dir_ / "system/applications/vortan-taleforge.desktop", generator_desktop_entry("taleforge"));
    // Packages and an entry already in the system folder count as right, so nothing is asked.
    check_associations(env(), answer(true));
    EXPECT_TRUE(questions_.empty());

    // An entry that starts another program is reported for adventure files first.
    write_bytes(dir_ / "system/applications/vortan-taleforge.desktop", generator_desktop_entry("/usr/bin/other"));
    check_associations(env(), answer(true));
    // Only the adventure question appears: one yes rewrites the entry, so the other types are not
    // asked about separately.
    EXPECT_EQ(questions_,
              std::vector<std::string>{"TAF files are not correctly associated.  Would you like to associate them now?"});
    // The corrected entry goes into the per-user folder and names this program, while the system
    // file stays as it was.
    EXPECT_NE(read_bytes(dir_ / "home/applications/vortan-taleforge.desktop").find("/opt/vortan app/taleforge"),
              std::string::npos);
}

// Entries written before the program's path was escaped quote it plainly;
// they still start this program, so nothing is asked.
TEST_F(Associations, AnEntryWithThePathInPlainQuotesIsRight) {
    // This first check writes the entry with the escaped, spaced path.
    check_associations(env(), answer(true));
    std::string entry = read_bytes(dir_ / "home/applications/vortan-taleforge.desktop");
    const std::string escaped = "Exec=\"/opt/vortan app/taleforge\" %f";
    ASSERT_NE(entry.find(escaped), std::string::npos) << entry;
    questions_.clear();
    AssociationEnvironment plain_path = env();
    // The program path is switched to one without a space and the entry is rewritten to match, so
    // the check sees a plainly quoted Exec line for this very program.
    plain_path.program_path = "/opt/vortan/taleforge";
    entry.replace(entry.find(escaped), escaped.size(), "Exec=\"/opt/vortan/taleforge\" %f");
    write_bytes(dir_ / "home/applications/vortan-taleforge.desktop", entry);
    const AssociationOutcome outcome = check_associations(plain_path, answer(true));
    EXPECT_TRUE(questions_.empty());
    EXPECT_FALSE(outcome.desktop_written);
}

TEST_F(Associations, AFailedWriteIsReportedAndTheCheckGoesOn) {
    // A file named home blocks creating the per-user folders, so every write fails.
    write_bytes(dir_ / "home", "a file where the folder should be");
    const AssociationOutcome outcome = check_associations(env(), answer(true));
    ASSERT_FALSE(outcome.warnings.empty());
    EXPECT_EQ(outcome.warnings[0].text, "Error writing to system registry.");
    // The check does not stop at the first failure: each failed write adds a warning, and the
    // first carries the registry error text.
    EXPECT_EQ(outcome.warnings.size(), 4u);  // three packages and the entry
}

TEST(MimePackages, MatchTheInstalledOnes) {
    for (const auto& [ext, file] : {std::pair{"taf", "vortan-adventure.xml"},
                                    std::pair{"vlr", "vortan-language-resource.xml"},
                                    std::pair{"vmf", "vortan-module.xml"}}) {
        // The shipped package files sit under platform/desktop, two folders above
        // VORTAN_TEST_DATA; the generated text must match them byte for byte.
        const fs::path installed = fs::path(VORTAN_TEST_DATA).parent_path().parent_path() / "platform/desktop" / file;
        EXPECT_EQ(mime_package_text(ext), read_bytes(installed)) << file;
    }
}

}  // namespace
}  // namespace vortan::test
