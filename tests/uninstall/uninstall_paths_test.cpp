// Where the uninstaller looks, and which stored "Location" it will use.
#include "install_fixture.h"

#include "uninstall/install_names.h"
#include "uninstall/uninstall_paths.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace vortan::uninstall::testing {
namespace {

class Paths : public InstallFixture {};

TEST_F(Paths, FollowTheUsersXdgFolders) {
    // The process-wide test set-up points HOME and the XDG folders at a
    // temporary folder; the settings file is the one QSettings uses for
    // the shared "VORTAN" store.
    const UninstallPaths paths = UninstallPaths::from_environment();
    EXPECT_EQ(paths.config_home, QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
    EXPECT_EQ(paths.data_home, QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")));
    EXPECT_EQ(paths.settings_file,
              QSettings(QLatin1String(kSettingsOrganisation), QLatin1String(kSettingsApplication)).fileName());
    // The same relative place, VORTAN/VORTAN.conf under the config home, that kSettingsFile uses
    // under the fixture's root.
    EXPECT_EQ(paths.settings_file, paths.config_home + "/VORTAN/VORTAN.conf");
    EXPECT_EQ(paths.mime_packages_folder(), paths.data_home + "/mime/packages");
    EXPECT_EQ(paths.applications_folder(), paths.data_home + "/applications");
    EXPECT_FALSE(paths.own_program.isEmpty());
    EXPECT_TRUE(QFile::exists(paths.own_program));
}

TEST_F(Paths, UsableLocationsResolveToTheRealFolder) {
    // nullptr is accepted for the problem output. A trailing slash, a ".." step and a link to the
    // folder all resolve to the same canonical path.
    EXPECT_EQ(resolve_location(path("opt/vortan"), nullptr), QDir(path("opt/vortan")).canonicalPath());
    EXPECT_EQ(resolve_location(path("opt/vortan/"), nullptr), QDir(path("opt/vortan")).canonicalPath());
    EXPECT_EQ(resolve_location(path("opt/../opt/vortan"), nullptr), QDir(path("opt/vortan")).canonicalPath());
    ASSERT_TRUE(QFile::link(path("opt/vortan"), path("home/vortan-link")));
    EXPECT_EQ(resolve_location(path("home/vortan-link"), nullptr), QDir(path("opt/vortan")).canonicalPath());
}

struct UnusableLocation {
    const char* name;
    QString stored;  // "@" stands for the fixture's root
    // True when resolve_location must explain why the stored value is unusable, and false when
    // there is nothing to explain.
    bool is_problem;
};

class UnusableLocations : public InstallFixture, public ::testing::WithParamInterface<UnusableLocation> {};

TEST_P(UnusableLocations, GiveNoFolder) {
    write_file("opt/vortan/taleplay");
    QString stored = GetParam().stored;
    stored.replace('@', root_.path());
    // Starts non-empty so the check below also shows that resolve_location clears the text when it
    // reports no problem.
    QString problem = "stale";
    EXPECT_EQ(resolve_location(stored, &problem), QString());
    EXPECT_EQ(!problem.isEmpty(), GetParam().is_problem) << problem.toStdString();
}

// An empty or vanished location gives no folder and no problem text. A relative path, "./", a
// Windows-style path or a path to a file gives no folder plus a problem text.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableLocations,
    ::testing::Values(UnusableLocation{"Empty", "", false},
                      UnusableLocation{"FolderGone", "@/opt/removed", false},
                      UnusableLocation{"Relative", "opt/vortan", true},
                      UnusableLocation{"DotRelative", "./", true},
                      UnusableLocation{"WindowsStyle", "C:\\Program Files\\VORTAN", true},
                      UnusableLocation{"AFile", "@/opt/vortan/taleplay", true}),
    [](const ::testing::TestParamInfo<UnusableLocation>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vortan::uninstall::testing
