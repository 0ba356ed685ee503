// What the uninstaller must not remove, and how it reports what it could not.
#include "install_fixture.h"

#include "uninstall/uninstaller.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace vortan::uninstall::testing {
namespace {

// Options are given in the order associations, settings, files.
const Options kEverything{true, true, true};
const Options kFilesOnly{false, false, true};

class UninstallerSafety : public InstallFixture {
protected:
    // Returns an Uninstaller that appends every refused registration path to refused_.
    Uninstaller make() {
        Uninstaller uninstaller(paths_, recording_tools());
        uninstaller.set_registration_refused_handler([this](const QString& p) { refused_.append(p); });
        return uninstaller;
    }
    // Keeps the snapshot entries that start with "opt/"; rfind with position 0 serves as a prefix
    // test.
    std::set<std::string> install_folder() const {
        std::set<std::string> files;
        for (const std::string& entry : snapshot().entries)
            if (entry.rfind("opt/", 0) == 0) files.insert(entry);
        return files;
    }
    QStringList refused_;
};

// Only the read-only runner program stays, and the other files still go. Exactly one failure is
// recorded, starting with that path and ":". refused_ stays empty, because the handler is called
// for registrations only.
TEST_F(UninstallerSafety, ReadOnlyProgramFileStaysAndTheResultSaysSo) {
    install_everything();
    make_read_only("opt/vortan/taleplay");
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Both, kEverything);
    EXPECT_TRUE(entry_exists_in(snapshot(), "opt/vortan/taleplay"));
    EXPECT_FALSE(entry_exists_in(snapshot(), "opt/vortan/taleforge"));
    EXPECT_FALSE(entry_exists_in(snapshot(), "opt/vortan/taleplay.hlp"));
    EXPECT_TRUE(uninstaller.partial());
    ASSERT_EQ(uninstaller.failures().size(), 1);
    EXPECT_TRUE(uninstaller.failures()[0].startsWith(path("opt/vortan/taleplay") + ":"));
    EXPECT_TRUE(refused_.isEmpty());  // program files are not registrations
    EXPECT_EQ(result_text(Choice::Both, uninstaller.partial()),
              "VORTAN Generator and VORTAN Runner uninstalled as much as possible.");
}

// The read-only saved-game package reaches the handler once, with its full path. The Runner
// desktop entry is still removed.
TEST_F(UninstallerSafety, ReadOnlyRegistrationIsReportedAtOnce) {
    install_everything();
    make_read_only(QString::fromStdString(kSavedGamePackage));
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Runner, kEverything);
    EXPECT_TRUE(entry_exists_in(snapshot(), kSavedGamePackage));
    EXPECT_FALSE(entry_exists_in(snapshot(), kRunnerDesktop));
    EXPECT_EQ(refused_, QStringList{path(QString::fromStdString(kSavedGamePackage))});
    EXPECT_TRUE(uninstaller.partial());
    EXPECT_EQ(result_text(Choice::Runner, uninstaller.partial()), "VORTAN Runner uninstalled as much as possible.");
}

// A fresh Uninstaller is used for each choice, so partial() is checked for each run on its own.
// The file must stay byte for byte the same every time.
TEST_F(UninstallerSafety, ReadOnlySettingsFileIsNotChanged) {
    install_everything();
    const QByteArray before = read_file(QString::fromStdString(kSettingsFile));
    make_read_only(QString::fromStdString(kSettingsFile));
    for (Choice choice : {Choice::Generator, Choice::Runner, Choice::Both}) {
        Uninstaller uninstaller = make();
        uninstaller.uninstall(choice, {false, true, false});
        EXPECT_TRUE(uninstaller.partial()) << ::testing::PrintToString(choice);
        EXPECT_EQ(read_file(QString::fromStdString(kSettingsFile)), before) << ::testing::PrintToString(choice);
    }
}

// Marks the two main programs as packaged. Those stay, each adding one failure that mentions the
// package manager. Unpackaged files and registrations still go.
TEST_F(UninstallerSafety, PackagedProgramFilesAreLeftToThePackageManager) {
    install_everything();
    ToolRunner tools = recording_tools();
    QStringList asked;
    tools.owned_by_package = [&](const QString& file) {
        asked.append(file);
        return file.endsWith("/taleplay") || file.endsWith("/taleforge");
    };
    Uninstaller uninstaller(paths_, tools);
    uninstaller.uninstall(Choice::Both, kEverything);
    EXPECT_TRUE(entry_exists_in(snapshot(), "opt/vortan/taleplay"));
    EXPECT_TRUE(entry_exists_in(snapshot(), "opt/vortan/taleforge"));
    EXPECT_FALSE(entry_exists_in(snapshot(), "opt/vortan/taleplay.hlp"));  // not packaged: goes
    EXPECT_FALSE(entry_exists_in(snapshot(), kRunnerDesktop));           // the user's own registrations go
    EXPECT_TRUE(uninstaller.partial());
    ASSERT_EQ(uninstaller.failures().size(), 2);
    for (const QString& failure : uninstaller.failures())
        EXPECT_TRUE(failure.contains("package manager")) << failure.toStdString();
    // Only files that are there are asked about.
    for (const QString& file : asked) EXPECT_TRUE(file.startsWith(path("opt/vortan/"))) << file.toStdString();
}

// Replaces the runner program with a symbolic link. The link is removed, the target's content is
// unchanged, and the result is not partial.
TEST_F(UninstallerSafety, LinkedProgramFileGoesButNotItsTarget) {
    install_everything();
    write_file("elsewhere/real-taleplay", "the real program");
    QFile::remove(path("opt/vortan/taleplay"));
    ASSERT_TRUE(QFile::link(path("elsewhere/real-taleplay"), path("opt/vortan/taleplay")));
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Runner, kFilesOnly);
    EXPECT_FALSE(entry_exists_in(snapshot(), "opt/vortan/taleplay"));
    EXPECT_EQ(read_file("elsewhere/real-taleplay"), "the real program");
    EXPECT_FALSE(uninstaller.partial());
}

// The location names a link to the install folder. The generator files go from the real folder,
// and the link itself stays.
TEST_F(UninstallerSafety, LocationThroughALinkRemovesInTheRealFolder) {
    install_everything();
    ASSERT_TRUE(QFile::link(path("opt/vortan"), path("home/vortan")));
    set_location(path("home/vortan"));
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Generator, kFilesOnly);
    for (const std::string& file : kGeneratorProgramFiles) EXPECT_FALSE(entry_exists_in(snapshot(), file)) << file;
    EXPECT_TRUE(entry_exists_in(snapshot(), "home/vortan"));
}

// No usable Location: not one file is removed from anywhere, though the
// same names lie in the install folder and beside the uninstaller.
struct NoLocation {
    const char* name;
    QString stored;    // "@" stands for the fixture's root; "<none>" for no key
    bool is_problem;   // the result then says "as much as possible"
};

class WithoutLocation : public UninstallerSafety, public ::testing::WithParamInterface<NoLocation> {};

TEST_P(WithoutLocation, RemovesNoFiles) {
    install_everything();
    {
        QSettings settings(paths_.settings_file, QSettings::IniFormat);
        settings.remove("Shared/Location");
        // Drops the key, then stores the case's value with each "@" replaced by the fixture root.
        // The braces destroy QSettings, which writes the file before the snapshot is taken.
        if (GetParam().stored != "<none>") settings.setValue("Shared/Location", QString(GetParam().stored).replace('@', root_.path()));
    }
    const Snapshot before = snapshot();
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Both, kFilesOnly);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(uninstaller.partial(), GetParam().is_problem);
    // removed() is true even though no file went.
    EXPECT_TRUE(uninstaller.removed());
}

// An empty value, a missing key or a folder that is gone is treated as nothing to remove. A
// relative path, ".", or a path to a file makes the result partial.
INSTANTIATE_TEST_SUITE_P(Cases, WithoutLocation,
                         ::testing::Values(NoLocation{"Empty", "", false}, NoLocation{"Missing", "<none>", false},
                                           NoLocation{"FolderGone", "@/opt/old", false},
                                           NoLocation{"Relative", "opt/vortan", true},
                                           NoLocation{"RelativeToOwnFolder", ".", true},
                                           NoLocation{"AFile", "@/opt/vortan/release.txt", true}),
                         [](const ::testing::TestParamInfo<NoLocation>& info) { return std::string(info.param.name); });

TEST_F(UninstallerSafety, FolderWithoutAnyOfTheProgramsIsNotTheirs) {
    // "Location" names a folder that no longer holds the programs: its
    // release notes and sample file may be anyone's.
    install_everything();
    // Removes all three programs, so nothing marks the folder as an install. Its remaining files
    // must stay, and the run is not a failure.
    for (const char* program : {"taleforge", "taleplay", "uninstall"})
        ASSERT_TRUE(QFile::remove(path("opt/vortan/") + program));
    const std::set<std::string> before = install_folder();
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Both, kFilesOnly);
    EXPECT_EQ(install_folder(), before);
    EXPECT_FALSE(uninstaller.partial());
}

// Each pass reinstalls and keeps just one of the three programs. Any single one is enough for
// every listed program file to be removed.
TEST_F(UninstallerSafety, AnyOneProgramMarksTheFolder) {
    for (const char* program : {"taleforge", "taleplay", "uninstall"}) {
        SCOPED_TRACE(program);
        install_everything();
        for (const char* other : {"taleforge", "taleplay", "uninstall"})
            if (std::string(other) != program) QFile::remove(path("opt/vortan/") + other);
        Uninstaller uninstaller = make();
        uninstaller.uninstall(Choice::Both, kFilesOnly);
        for (const auto* list : {&kGeneratorProgramFiles, &kRunnerProgramFiles, &kSharedProgramFiles})
            for (const std::string& file : *list) EXPECT_FALSE(entry_exists_in(snapshot(), file)) << file;
    }
}

// With the settings file gone there is no location. The install folder stays unchanged with no
// failure, and reading the settings must not recreate the file.
TEST_F(UninstallerSafety, NoSettingsFileRemovesNoFiles) {
    install_everything();
    ASSERT_TRUE(QFile::remove(paths_.settings_file));
    const std::set<std::string> before = install_folder();
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Both, kEverything);
    EXPECT_EQ(install_folder(), before);
    EXPECT_FALSE(uninstaller.partial());
    EXPECT_FALSE(QFile::exists(paths_.settings_file));  // not created by reading it
}

// With no box ticked, nothing changes and no tool runs, yet the run counts as a full success with
// removed() true.
TEST_F(UninstallerSafety, NothingTickedChangesNothingAndSucceeds) {
    install_everything();
    const Snapshot before = snapshot();
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Both, {false, false, false});
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(tool_runs_.empty());
    EXPECT_FALSE(uninstaller.partial());
    EXPECT_TRUE(uninstaller.removed());
}

// Nothing is installed in the empty fixture, so nothing changes, no cache tool runs and no failure
// is recorded.
TEST_F(UninstallerSafety, NothingInstalledIsASuccessWithoutCacheRuns) {
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Both, kEverything);
    EXPECT_FALSE(uninstaller.partial()) << uninstaller.failures().join('\n').toStdString();
    EXPECT_TRUE(tool_runs_.empty());
}

// Removing settings deletes the settings file but leaves another file in the same folder. "x" is
// what write_file writes when no content is given.
TEST_F(UninstallerSafety, SettingsFolderWithOtherFilesStays) {
    install_everything();
    write_file("home/.config/VORTAN/notes.txt");
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Both, {false, true, false});
    EXPECT_FALSE(QFile::exists(paths_.settings_file));
    EXPECT_EQ(read_file("home/.config/VORTAN/notes.txt"), "x");
}

// partial() never resets between calls on one instance. The Runner run succeeds, yet the earlier
// Generator failure still shows.
TEST_F(UninstallerSafety, PartialStaysSetForTheWholeRun) {
    install_everything();
    make_read_only("opt/vortan/taleforge");
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Generator, kFilesOnly);
    EXPECT_TRUE(uninstaller.partial());
    uninstaller.uninstall(Choice::Runner, kFilesOnly);  // succeeds by itself
    EXPECT_FALSE(entry_exists_in(snapshot(), "opt/vortan/taleplay"));
    EXPECT_TRUE(uninstaller.partial());
}

TEST_F(UninstallerSafety, MissingCacheToolsAreSkipped) {
    install_everything();
    ToolRunner tools = recording_tools();
    // find returns an empty path for every tool. The tools are then skipped, and that is not
    // counted as a failure.
    tools.find = [](const QString&) { return QString(); };
    Uninstaller uninstaller(paths_, tools);
    uninstaller.uninstall(Choice::Both, kEverything);
    EXPECT_TRUE(tool_runs_.empty());
    EXPECT_FALSE(uninstaller.partial());
}

TEST_F(UninstallerSafety, FailingCacheToolMakesThePartialResult) {
    install_everything();
    // Both tools still run after one fails, giving two runs, and the failure makes the result
    // partial.
    tool_result_ = false;
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Generator, {true, false, false});
    EXPECT_EQ(tool_runs_.size(), 2u);
    EXPECT_TRUE(uninstaller.partial());
}

TEST_F(UninstallerSafety, CacheToolsRunOnlyForTheFolderThatChanged) {
    // Only the saved-game package exists, so only the MIME folder changes and only
    // update-mime-database runs.
    write_file(QString::fromStdString(kSavedGamePackage));  // no desktop entries installed
    Uninstaller uninstaller = make();
    uninstaller.uninstall(Choice::Runner, kEverything);
    EXPECT_EQ(tool_runs_, (std::vector<QStringList>{{"/usr/bin/update-mime-database", paths_.mime_folder()}}));
}

// Uses the real system runner. find resolves a name to a path, or returns empty for an unknown
// name. run is true only for exit status 0. Under sh -c, the argument after the script becomes $0,
// so the test passes only if "a b;c" arrives as one unsplit argument.
TEST(SystemTools, RunWithArgumentsAndReportTheExitCode) {
    const ToolRunner tools = ToolRunner::system();
    const QString sh = tools.find("sh");
    ASSERT_FALSE(sh.isEmpty());
    EXPECT_TRUE(tools.find("no-such-tool-for-vortan").isEmpty());
    // The arguments reach the program unchanged, blanks and quotes included.
    EXPECT_TRUE(tools.run(sh, {"-c", "test \"$0\" = 'a b;c'", "a b;c"}));
    EXPECT_FALSE(tools.run(sh, {"-c", "exit 3"}));
    EXPECT_FALSE(tools.run("/no/such/program", {}));
}

TEST(Texts, QuestionsAndResults) {
    EXPECT_EQ(confirmation_text(Choice::Generator), "Are you sure you want to uninstall VORTAN Generator?");
    EXPECT_EQ(confirmation_text(Choice::Runner), "Are you sure you want to uninstall VORTAN Runner?");
    EXPECT_EQ(confirmation_text(Choice::Both),
              "Are you sure you want to uninstall both VORTAN Generator and VORTAN Runner?");
    EXPECT_EQ(result_text(Choice::Generator, false), "VORTAN Generator successfully uninstalled.");
    EXPECT_EQ(result_text(Choice::Generator, true), "VORTAN Generator uninstalled as much as possible.");
    EXPECT_EQ(result_text(Choice::Runner, false), "VORTAN Runner successfully uninstalled.");
    EXPECT_EQ(result_text(Choice::Runner, true), "VORTAN Runner uninstalled as much as possible.");
    EXPECT_EQ(result_text(Choice::Both, false), "VORTAN Generator and VORTAN Runner successfully uninstalled.");
    EXPECT_EQ(result_text(Choice::Both, true), "VORTAN Generator and VORTAN Runner uninstalled as much as possible.");
}

}  // namespace
}  // namespace vortan::uninstall::testing

namespace vortan::uninstall::testing {
namespace {

// With the real cache refresher (when installed): after the uninstall the
// user's MIME database no longer knows the adventure type.
TEST_F(InstallFixture, RealMimeDatabaseForgetsTheType) {
    const ToolRunner tools = ToolRunner::system();
    const QString update = tools.find("update-mime-database");
    if (update.isEmpty()) GTEST_SKIP() << "update-mime-database is not installed";
    // Declares one MIME type with a *.taf glob in the user's MIME package folder.
    write_file(QString::fromStdString(kAdventurePackage),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"application/x-vortan-adventure\">\n"
               "    <comment>VORTAN Text Adventure</comment>\n"
               "    <glob pattern=\"*.taf\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n");
    // Compiles the database first so the per-type file exists. The uninstall, with associations
    // only, must then refresh the database so that both the compiled type and its glob disappear.
    ASSERT_TRUE(tools.run(update, {paths_.mime_folder()}));
    const QString compiled = paths_.mime_folder() + "/application/x-vortan-adventure.xml";
    ASSERT_TRUE(QFile::exists(compiled));

    Uninstaller uninstaller(paths_, tools);
    uninstaller.uninstall(Choice::Both, {true, false, false});
    EXPECT_FALSE(uninstaller.partial()) << uninstaller.failures().join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(compiled));
    QFile globs(paths_.mime_folder() + "/globs2");
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    EXPECT_FALSE(globs.readAll().contains("*.taf"));
}

}  // namespace
}  // namespace vortan::uninstall::testing
