// Every choice with every combination of the three check boxes removes
// exactly its own items and nothing else.
#include "install_fixture.h"

#include "uninstall/uninstaller.h"

#include <QDir>
#include <QSettings>

namespace vortan::uninstall::testing {
namespace {

// Bit flags for the check boxes, packed into the 0..7 test parameter. For example, 5 is
// associations plus files, and 6 is settings plus files.
enum Part { kAssociations = 1, kSettings = 2, kFiles = 4 };

// Everything one choice removes. files and registrations are snapshot entries that must disappear,
// and each must exist beforehand.
struct Expectation {
    std::vector<std::string> files;
    std::vector<std::string> registrations;
    QByteArray mimeapps;                          // after the associations are removed
    std::set<std::string> groups_left;            // after the settings are removed
};

// Generator and Runner return their own rows. Both breaks out of the switch and joins the
// generator, runner and shared program files with all six registrations. Its groups_left holds
// "<no settings file>", since the whole file goes.
Expectation expectation_for(Choice choice) {
    switch (choice) {
    case Choice::Generator:
        return {kGeneratorProgramFiles,
                {kGeneratorDesktop, kLanguagePackage, kModulePackage},
                kMimeappsNoGenerator,
                {"Runner", "Shared"}};
    case Choice::Runner:
        return {kRunnerProgramFiles, {kRunnerDesktop, kSavedGamePackage}, kMimeappsNoRunner,
                {"Generator", "Shared"}};
    case Choice::Both: break;
    }
    std::vector<std::string> files = kGeneratorProgramFiles;
    files.insert(files.end(), kRunnerProgramFiles.begin(), kRunnerProgramFiles.end());
    files.insert(files.end(), kSharedProgramFiles.begin(), kSharedProgramFiles.end());
    return {files,
            {kGeneratorDesktop, kRunnerDesktop, kAdventurePackage, kSavedGamePackage, kLanguagePackage,
             kModulePackage},
            kMimeappsNone,
            {"<no settings file>"}};
}

class OptionMatrix : public InstallFixture, public ::testing::WithParamInterface<std::tuple<Choice, int>> {};

TEST_P(OptionMatrix, RemovesExactlyTheChosenItems) {
    const auto [choice, parts] = GetParam();
    install_everything();
    Snapshot expected = snapshot();
    const Expectation removal = expectation_for(choice);
    // Starts from the full install and erases what each ticked part covers. Every erase must
    // return 1, so a listed item that was never installed fails here rather than passing
    // unnoticed.
    if (parts & kFiles) {
        for (const std::string& file : removal.files) ASSERT_EQ(expected.entries.erase(file), 1u) << file;
    }
    if (parts & kAssociations) {
        for (const std::string& item : removal.registrations) ASSERT_EQ(expected.entries.erase(item), 1u) << item;
    }
    if (parts & kSettings) {
        expected.settings_groups = removal.groups_left;
        // Only Both deletes the settings file and its folder. A single choice changes only the
        // groups.
        if (choice == Choice::Both) {
            expected.entries.erase(kSettingsFile);
            expected.entries.erase("home/.config/VORTAN/");
        }
    }

    Uninstaller uninstaller(paths_, recording_tools());
    // The bits are decoded into Options in the order associations, settings, files.
    uninstaller.uninstall(choice, {(parts & kAssociations) != 0, (parts & kSettings) != 0, (parts & kFiles) != 0});

    const Snapshot after = snapshot();
    EXPECT_EQ(after.entries, expected.entries) << "left:\n" << describe(after.entries) << "expected:\n"
                                               << describe(expected.entries);
    EXPECT_EQ(after.settings_groups, expected.settings_groups);
    // Without associations, both lists must keep their full content.
    const QByteArray mimeapps = (parts & kAssociations) ? removal.mimeapps : kMimeappsFull;
    EXPECT_EQ(read_file(QString::fromStdString(kMimeappsList)), mimeapps);
    EXPECT_EQ(read_file(QString::fromStdString(kLegacyMimeappsList)), mimeapps);
    // Only single choices keep the store; after Both it is gone.
    if (parts & kSettings && choice != Choice::Both) {
        // What the store holds beyond the removed section is kept.
        QSettings settings(paths_.settings_file, QSettings::IniFormat);
        EXPECT_EQ(settings.value("Shared/Game Path").toString(), path("opt/vortan/my game.taf"));
    }

    std::vector<QStringList> expected_runs;
    // The cache tools run only when associations are ticked: the MIME database tool first, then
    // the desktop database tool, each with its own folder.
    if (parts & kAssociations)
        expected_runs = {{"/usr/bin/update-mime-database", paths_.mime_folder()},
                         {"/usr/bin/update-desktop-database", paths_.applications_folder()}};
    EXPECT_EQ(tool_runs_, expected_runs);
    EXPECT_FALSE(uninstaller.partial()) << uninstaller.failures().join('\n').toStdString();
    EXPECT_TRUE(uninstaller.removed());
}

// Builds the case name from the bits. For example, Runner with 5 becomes
// "Runner_Associations_Files", and 0 becomes "Runner_Nothing".
std::string matrix_name(const ::testing::TestParamInfo<std::tuple<Choice, int>>& info) {
    const auto [choice, parts] = info.param;
    std::string name = choice == Choice::Generator ? "Generator" : choice == Choice::Runner ? "Runner" : "Both";
    if (parts == 0) return name + "_Nothing";
    if (parts & kAssociations) name += "_Associations";
    if (parts & kSettings) name += "_Settings";
    if (parts & kFiles) name += "_Files";
    return name;
}

// The three choices combined with the eight values of Range(0, 8) give 24 cases.
INSTANTIATE_TEST_SUITE_P(EveryChoice, OptionMatrix,
                         ::testing::Combine(::testing::Values(Choice::Generator, Choice::Runner, Choice::Both),
                                            ::testing::Range(0, 8)),
                         matrix_name);

}  // namespace
}  // namespace vortan::uninstall::testing
