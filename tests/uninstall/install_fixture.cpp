/*
 * Builds the fake installation that the uninstaller tests run against, inside a temporary root
 * that each test gets fresh. SetUp makes sure the process-wide QApplication exists, creates the
 * base folders and points paths_ at the root's config, data, settings-file and own-program paths.
 * install_everything() then fills the root with program files, registrations, two mimeapps.list
 * copies, unrelated look-alike files and a settings file whose Shared/Location names the install
 * folder. snapshot() records every entry and settings group, so a test can compare the tree before
 * and after. recording_tools() replaces the external cache tools with a recorder that also sets
 * what they return.
 */
#include "install_fixture.h"

#include "test_application.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace vortan::uninstall::testing {

// Paths are relative to the fixture's root, and install_everything() writes each one with the
// default contents "x".
const std::vector<std::string> kGeneratorProgramFiles = {
    "opt/vortan/taleforge", "opt/vortan/taleforge.cnt", "opt/vortan/taleforge.hlp", "opt/vortan/sample.vlr"};
const std::vector<std::string> kRunnerProgramFiles = {
    "opt/vortan/taleplay", "opt/vortan/taleplay-window", "opt/vortan/taleplay.cnt", "opt/vortan/taleplay.hlp"};
const std::vector<std::string> kSharedProgramFiles = {
    "opt/vortan/vortan.txt", "opt/vortan/release.txt", "opt/vortan/uninstall"};
// These sit under data_home's mime/packages and applications folders, which are the folders
// UninstallPaths derives from data_home.
const std::string kAdventurePackage = "home/.local/share/mime/packages/vortan-adventure.xml";
const std::string kSavedGamePackage = "home/.local/share/mime/packages/vortan-saved-game.xml";
const std::string kLanguagePackage = "home/.local/share/mime/packages/vortan-language-resource.xml";
const std::string kModulePackage = "home/.local/share/mime/packages/vortan-module.xml";
const std::string kGeneratorDesktop = "home/.local/share/applications/vortan-taleforge.desktop";
const std::string kRunnerDesktop = "home/.local/share/applications/vortan-taleplay.desktop";
const std::string kMimeappsList = "home/.config/mimeapps.list";
// A second mimeapps.list inside the applications folder; it is written with the same bytes as the
// main one.
const std::string kLegacyMimeappsList = "home/.local/share/applications/mimeapps.list";
const std::string kSettingsFile = "home/.config/VORTAN/VORTAN.conf";

// Holds both programs' ids in both sections, an id that shares a line with another handler, a CRLF
// line, a comment line naming an id, and an id with a ".old" suffix. The three lists below show
// that the comment and the suffixed id survive every edit.
const QByteArray kMimeappsFull =
    "[Default Applications]\n"
    "application/x-vortan-adventure=vortan-taleplay.desktop;\n"
    "text/x-vortan-language-resource=vortan-taleforge.desktop;\n"
    "application/x-vortan-module=other-editor.desktop;vortan-taleforge.desktop;\n"
    "text/plain=gedit.desktop;\n"
    "\n"
    "[Added Associations]\n"
    "application/x-vortan-adventure=vortan-taleplay.desktop;vortan-taleforge.desktop;\r\n"
    "# vortan-taleplay.desktop=vortan-taleplay.desktop;\n"
    "image/png=vortan-taleplay.desktop.old;\n";
// kMimeappsFull without vortan-taleforge.desktop. Its only-handler line goes, it is cut from the
// shared lines, and the CRLF ending of the Added Associations line stays.
const QByteArray kMimeappsNoGenerator =
    "[Default Applications]\n"
    "application/x-vortan-adventure=vortan-taleplay.desktop;\n"
    "application/x-vortan-module=other-editor.desktop;\n"
    "text/plain=gedit.desktop;\n"
    "\n"
    "[Added Associations]\n"
    "application/x-vortan-adventure=vortan-taleplay.desktop;\r\n"
    "# vortan-taleplay.desktop=vortan-taleplay.desktop;\n"
    "image/png=vortan-taleplay.desktop.old;\n";
const QByteArray kMimeappsNoRunner =
    "[Default Applications]\n"
    "text/x-vortan-language-resource=vortan-taleforge.desktop;\n"
    "application/x-vortan-module=other-editor.desktop;vortan-taleforge.desktop;\n"
    "text/plain=gedit.desktop;\n"
    "\n"
    "[Added Associations]\n"
    "application/x-vortan-adventure=vortan-taleforge.desktop;\r\n"
    "# vortan-taleplay.desktop=vortan-taleplay.desktop;\n"
    "image/png=vortan-taleplay.desktop.old;\n";
// With both ids dropped, the adventure line in Added Associations has no handler left, so the
// whole line disappears.
const QByteArray kMimeappsNone =
    "[Default Applications]\n"
    "application/x-vortan-module=other-editor.desktop;\n"
    "text/plain=gedit.desktop;\n"
    "\n"
    "[Added Associations]\n"
    "# vortan-taleplay.desktop=vortan-taleplay.desktop;\n"
    "image/png=vortan-taleplay.desktop.old;\n";

// Lists one item per indented line for failure messages; an empty set prints "(nothing)" so the
// message is never blank.
std::string describe(const std::set<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += "  " + item + "\n";
    return text.empty() ? "  (nothing)\n" : text;
}

void InstallFixture::SetUp() {
    // Makes sure the process-wide QApplication exists before Qt's file and settings classes are
    // used.
    application();
    // An ASSERT in SetUp stops the test, since every path below would point nowhere without the
    // root.
    ASSERT_TRUE(root_.isValid());
    for (const char* folder : {"home/.config", "home/.local/share", "opt/vortan", "own", "elsewhere"})
        ASSERT_TRUE(QDir().mkpath(path(QLatin1String(folder))));
    paths_.config_home = path(QStringLiteral("home/.config"));
    paths_.data_home = path(QStringLiteral("home/.local/share"));
    paths_.settings_file = path(QString::fromStdString(kSettingsFile));
    // own_program lies outside opt/vortan, so the same-named files written into own/ can be told
    // apart from the installed ones.
    paths_.own_program = path(QStringLiteral("own/uninstall"));
}

void InstallFixture::install_everything() {
    for (const auto* list : {&kGeneratorProgramFiles, &kRunnerProgramFiles, &kSharedProgramFiles})
        for (const std::string& file : *list) write_file(QString::fromStdString(file));
    // Things in the same folders that are not the programs'.
    for (const char* other : {"opt/vortan/hiscore.dat", "opt/vortan/safe.txt", "opt/vortan/my game.taf",
                              "opt/vortan/TALEPLAY", "opt/vortan/taleplay.exe"})
        write_file(QLatin1String(other));
    for (const std::string* registration : {&kAdventurePackage, &kSavedGamePackage, &kLanguagePackage,
                                            &kModulePackage, &kGeneratorDesktop, &kRunnerDesktop})
        write_file(QString::fromStdString(*registration));
    // Registrations of another application in the same folders, which an uninstall must leave in
    // place.
    write_file(QStringLiteral("home/.local/share/mime/packages/other.xml"));
    write_file(QStringLiteral("home/.local/share/applications/other-editor.desktop"));
    // Both lists start as kMimeappsFull, so after an edit either one can be compared with the
    // derived constants.
    write_file(QString::fromStdString(kMimeappsList), kMimeappsFull);
    write_file(QString::fromStdString(kLegacyMimeappsList), kMimeappsFull);
    // The uninstaller's own folder holds files of the same names: they are
    // not in "Location" and must stay.
    for (const char* own : {"own/uninstall", "own/taleforge", "own/taleplay", "own/vortan.txt"})
        write_file(QLatin1String(own));
    write_file(QStringLiteral("elsewhere/notes.txt"));
    // Shared/Location names the install folder, Game Path names a user file inside it, and the
    // Runner and Generator keys give snapshot() three settings groups to observe.
    write_settings({{QStringLiteral("Shared/Location"), path(QStringLiteral("opt/vortan"))},
                    {QStringLiteral("Shared/Game Path"), path(QStringLiteral("opt/vortan/my game.taf"))},
                    {QStringLiteral("Runner/Verbose"), QStringLiteral("True")},
                    {QStringLiteral("Generator/Check"), QStringLiteral("False")}});
}

void InstallFixture::write_settings(const QMap<QString, QString>& values) {
    // IniFormat with an explicit file keeps the settings inside the fixture's root rather than
    // where QSettings would choose.
    QSettings settings(paths_.settings_file, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) settings.setValue(it.key(), it.value());
    // sync() writes at once, so status() reports write errors and the file exists before the code
    // under test reads it.
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

void InstallFixture::set_location(const QString& location) {
    // Only Shared/Location changes, because QSettings merges into the existing file and keeps the
    // other keys.
    write_settings({{QStringLiteral("Shared/Location"), location}});
}

void InstallFixture::write_file(const QString& relative, const QByteArray& contents) {
    const QString full = path(relative);
    // Creates any missing parent folders, so a test can write any relative path directly.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(full).absolutePath()));
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    file.write(contents);
}

QByteArray InstallFixture::read_file(const QString& relative) const {
    QFile file(path(relative));
    // A missing or unreadable file reads as "<missing>" rather than empty, so a removed file
    // differs from an emptied one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void InstallFixture::make_read_only(const QString& relative) {
    // Only the three read bits are left; every write and execute bit is cleared, the owner's
    // included.
    ASSERT_TRUE(QFile::setPermissions(path(relative), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                          QFileDevice::ReadOther));
}

QString InstallFixture::path(const QString& relative) const { return root_.filePath(relative); }

Snapshot InstallFixture::snapshot() const {
    Snapshot shot;
    const QDir root(root_.path());
    // System is what makes dangling links appear, Hidden adds dot-files, NoDotAndDotDot skips "."
    // and "..", and Subdirectories walks the whole tree.
    QDirIterator it(root_.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        std::string entry = root.relativeFilePath(info.filePath()).toStdString();
        // Real folders get a trailing "/", so "opt/vortan/" differs from a file of that name; a
        // link to a folder is listed without it.
        if (info.isDir() && !info.isSymLink()) entry += "/";
        shot.entries.insert(entry);
    }
    // Without a settings file the groups set holds only the marker "<no settings file>", so a
    // removed file differs from an empty one.
    if (QFileInfo::exists(paths_.settings_file)) {
        QSettings settings(paths_.settings_file, QSettings::IniFormat);
        for (const QString& group : settings.childGroups()) shot.settings_groups.insert(group.toStdString());
    } else {
        shot.settings_groups.insert("<no settings file>");
    }
    return shot;
}

ToolRunner InstallFixture::recording_tools() {
    ToolRunner tools;
    // find claims every tool exists under /usr/bin whatever this machine has, and run starts
    // nothing, so no real tool is ever executed.
    tools.find = [](const QString& name) { return QStringLiteral("/usr/bin/") + name; };
    // Captures this, so the runner must not outlive the fixture; each call appends the program
    // followed by its arguments and returns tool_result_.
    tools.run = [this](const QString& program, const QStringList& arguments) {
        tool_runs_.push_back(QStringList{program} + arguments);
        return tool_result_;
    };
    return tools;
}

}  // namespace vortan::uninstall::testing
