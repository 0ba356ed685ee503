// A throw-away home for the uninstaller's tests: config and data folders, an
// install folder named by the stored "Location", the uninstaller's own
// folder and an unrelated folder, filled as a real installation would be.
#pragma once

#include "uninstall/tool_runner.h"
#include "uninstall/uninstall_paths.h"
#include "uninstall/uninstaller.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vortan::uninstall {
inline void PrintTo(Choice choice, std::ostream* out) {
    *out << (choice == Choice::Generator ? "Generator" : choice == Choice::Runner ? "Runner" : "Both");
}
}  // namespace vortan::uninstall

namespace vortan::uninstall::testing {

// Everything under the fixture's root: regular files and links by their
// relative paths, and the settings groups (or "<no settings file>").
struct Snapshot {
    std::set<std::string> entries;
    std::set<std::string> settings_groups;
    bool operator==(const Snapshot&) const = default;
};

std::string describe(const std::set<std::string>& items);
inline bool entry_exists_in(const Snapshot& shot, const std::string& entry) { return shot.entries.count(entry) > 0; }

class InstallFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // A complete installation: program and data files in the install
    // folder, registrations, a mimeapps.list and a settings file.
    void install_everything();
    void write_settings(const QMap<QString, QString>& values);
    void set_location(const QString& location);
    void write_file(const QString& relative, const QByteArray& contents = "x");
    QByteArray read_file(const QString& relative) const;
    void make_read_only(const QString& relative);

    QString path(const QString& relative) const;  // under the root
    Snapshot snapshot() const;

    // A tool runner that finds both cache refreshers and records their runs.
    ToolRunner recording_tools();

    QTemporaryDir root_;
    UninstallPaths paths_;
    std::vector<QStringList> tool_runs_;  // program followed by arguments
    bool tool_result_ = true;
};

// Relative paths of the installed items, by owner.
extern const std::vector<std::string> kGeneratorProgramFiles;
extern const std::vector<std::string> kRunnerProgramFiles;
extern const std::vector<std::string> kSharedProgramFiles;
extern const std::string kAdventurePackage, kSavedGamePackage, kLanguagePackage, kModulePackage;
extern const std::string kGeneratorDesktop, kRunnerDesktop;
extern const std::string kMimeappsList, kLegacyMimeappsList, kSettingsFile;

// The mimeapps.list written by install_everything(), and what it becomes
// without the Generator's entry, without the Runner's and without both.
extern const QByteArray kMimeappsFull, kMimeappsNoGenerator, kMimeappsNoRunner, kMimeappsNone;

}  // namespace vortan::uninstall::testing
