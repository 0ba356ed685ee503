/*
 * Removes the Generator, the Runner or both, with their program files, file-type registrations and
 * settings as the options ask. uninstall() looks up the program folder once, then runs each chosen
 * removal routine in turn. Every routine hands each problem to fail(), which marks the run
 * partial, adds a line to failures_ and carries on. Registration removals raise mime_changed_ or
 * desktop_changed_, and refresh_desktop_caches() reads and clears these at the end so each cache
 * tool runs at most once.
 */
#include "uninstall/uninstaller.h"

#include "uninstall/file_removal.h"
#include "uninstall/install_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vortan::uninstall {
namespace {

// Both breaks out of the switch and gets the combined name from the final return, as does any
// value the cases do not match.
QString product_name(Choice choice) {
    switch (choice) {
    case Choice::Generator: return QStringLiteral("VORTAN Generator");
    case Choice::Runner: return QStringLiteral("VORTAN Runner");
    case Choice::Both: break;
    }
    return QStringLiteral("VORTAN Generator and VORTAN Runner");
}

QString mimeapps_path(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("mimeapps.list"));
}

}  // namespace

// Both has its own wording instead of being built from product_name's combined name.
QString confirmation_text(Choice choice) {
    if (choice == Choice::Both)
        return QStringLiteral("Are you sure you want to uninstall both VORTAN Generator and VORTAN Runner?");
    return QStringLiteral("Are you sure you want to uninstall %1?").arg(product_name(choice));
}

// For example, Runner with partial true gives "VORTAN Runner uninstalled as much as possible."
QString result_text(Choice choice, bool partial) {
    return product_name(choice) + (partial ? QStringLiteral(" uninstalled as much as possible.")
                                           : QStringLiteral(" successfully uninstalled."));
}

Uninstaller::Uninstaller(UninstallPaths paths, ToolRunner tools)
    : paths_(std::move(paths)), tools_(std::move(tools)) {}

void Uninstaller::uninstall(Choice choice, const Options& options) {
    // The folder is found before any routine runs, because remove_shared can delete the settings
    // file that holds the stored location. When program files are not to go it stays empty, and
    // remove_program_files then does nothing.
    program_folder_ = options.program_files ? find_program_folder() : QString();
    if (choice != Choice::Runner) remove_generator(options);
    if (choice != Choice::Generator) remove_runner(options);
    if (choice == Choice::Both) remove_shared(options);
    refresh_desktop_caches();
}

void Uninstaller::remove_generator(const Options& options) {
    if (options.program_files) remove_program_files(kGeneratorFiles.data(), kGeneratorFiles.size());
    if (options.file_associations) {
        remove_desktop_entry(kGeneratorDesktopId);
        remove_mime_package(kLanguageResourceKind.package);
        remove_mime_package(kModuleKind.package);
    }
    if (options.program_settings) remove_settings_group(kGeneratorGroup);
    // Set even when every option is off or every removal failed.
    removed_ = true;
}

void Uninstaller::remove_runner(const Options& options) {
    if (options.program_files) remove_program_files(kRunnerFiles.data(), kRunnerFiles.size());
    if (options.file_associations) {
        remove_desktop_entry(kRunnerDesktopId);
        remove_mime_package(kSavedGameKind.package);
    }
    if (options.program_settings) remove_settings_group(kRunnerGroup);
    removed_ = true;
}

void Uninstaller::remove_shared(const Options& options) {
    if (options.program_files) remove_program_files(kSharedFiles.data(), kSharedFiles.size());
    if (options.file_associations) {
        remove_desktop_entry(kGeneratorDesktopId);
        remove_desktop_entry(kRunnerDesktopId);
        // kAdventureKind's package is removed only here; the other entries and packages repeat
        // what the Generator and Runner routines already removed.
        for (const FileKind& kind : {kAdventureKind, kLanguageResourceKind, kModuleKind, kSavedGameKind})
            remove_mime_package(kind.package);
    }
    // The whole store goes only when the user asked for the settings to go.
    if (options.program_settings) remove_settings_file();
    removed_ = true;
}

void Uninstaller::refresh_desktop_caches() {
    // Each call clears its flag first, so the same tool is never run twice. A missing folder or a
    // tool that cannot be found is skipped without a failure; only a run that does not succeed is
    // recorded.
    const auto refresh = [this](bool* changed, const char* tool, const QString& folder) {
        if (!*changed) return;
        *changed = false;
        if (!QFileInfo(folder).isDir()) return;
        // An unset find callback is treated the same as a tool that is not installed.
        const QString program = tools_.find ? tools_.find(QLatin1String(tool)) : QString();
        if (program.isEmpty()) return;  // not installed: nothing caches the entries
        if (!tools_.run(program, {folder})) fail(QLatin1String(tool) + QStringLiteral(" ") + folder,
                                                 QStringLiteral("did not finish successfully"));
    };
    refresh(&mime_changed_, kUpdateMimeDatabase, paths_.mime_folder());
    refresh(&desktop_changed_, kUpdateDesktopDatabase, paths_.applications_folder());
}

QString Uninstaller::find_program_folder() {
    QString stored;
    // Without a settings file, stored stays empty and resolve_location decides what an empty
    // location means.
    if (QFileInfo::exists(paths_.settings_file))
        stored = QSettings(paths_.settings_file, QSettings::IniFormat).value(QLatin1String(kLocationKey)).toString();
    QString problem;
    const QString folder = resolve_location(stored, &problem);
    if (!problem.isEmpty()) {
        fail(QStringLiteral("program files"), problem);
        return {};
    }
    if (folder.isEmpty()) return {};  // no Location: no files are removed
    const QDir dir(folder);
    // The folder is accepted only when at least one of kProgramFiles exists in it.
    for (const char* program : kProgramFiles)
        if (entry_exists(dir.filePath(QLatin1String(program)))) return folder;
    return {};  // the files of those names there are someone else's
}

void Uninstaller::remove_program_files(const char* const* names, std::size_t count) {
    if (program_folder_.isEmpty()) return;
    const QDir dir(program_folder_);
    // A failure on one name is recorded and the loop goes on to the next.
    for (std::size_t n = 0; n < count; ++n) {
        const QString path = dir.filePath(QLatin1String(names[n]));
        // Deleting a packaged file would leave the package manager's records
        // wrong (and, as root, break the package); the package is removed whole.
        if (tools_.owned_by_package && entry_exists(path) && tools_.owned_by_package(path)) {
            fail(path, QStringLiteral("installed by the system's package manager; remove the package with it"));
            continue;
        }
        const RemoveResult result = remove_file_entry(path);
        if (result.failed()) fail(path, result.reason);
    }
}

void Uninstaller::remove_registration(const QString& path, bool* changed) {
    const RemoveResult result = remove_file_entry(path);
    // Only an actual removal raises the flag, so the cache refresh runs only when a file really
    // went.
    if (result.outcome == RemoveOutcome::Removed) *changed = true;
    if (result.failed()) {
        fail(path, result.reason);
        if (on_registration_refused_) on_registration_refused_(path);
    }
}

void Uninstaller::remove_mime_package(const char* package) {
    remove_registration(QDir(paths_.mime_packages_folder()).filePath(QLatin1String(package)), &mime_changed_);
}

void Uninstaller::remove_desktop_entry(const char* desktop_id) {
    const QString id = QLatin1String(desktop_id);
    remove_registration(QDir(paths_.applications_folder()).filePath(id), &desktop_changed_);
    // Default-handler choices naming the entry would point at nothing now.
    for (const QString& list : {mimeapps_path(paths_.config_home), mimeapps_path(paths_.applications_folder())}) {
        const RemoveResult result = remove_handlers_from_mimeapps(list, {id});
        if (result.failed()) {
            fail(list, result.reason);
            if (on_registration_refused_) on_registration_refused_(list);
        }
    }
}

void Uninstaller::remove_settings_group(const char* group) {
    const QString file = paths_.settings_file;
    if (!QFileInfo::exists(file)) return;
    // Checked before QSettings opens the file, so a read-only store is reported instead of being
    // written to.
    if (is_write_protected(file)) {
        fail(file, QStringLiteral("read-only"));
        return;
    }
    QSettings settings(file, QSettings::IniFormat);
    // A missing group returns without writing, so the file is left untouched.
    if (!settings.childGroups().contains(QLatin1String(group))) return;
    settings.remove(QLatin1String(group));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        fail(file, QStringLiteral("the section \"%1\" could not be removed").arg(QLatin1String(group)));
}

void Uninstaller::remove_settings_file() {
    const QString file = paths_.settings_file;
    const RemoveResult result = remove_file_entry(file);
    if (result.failed()) {
        fail(file, result.reason);
        return;
    }
    // The store's own folder goes too when nothing else is left in it.
    const QFileInfo info(file);
    // Only a folder named kSettingsOrganisation is tried, and QDir::rmdir leaves it in place
    // unless it is empty.
    if (info.dir().dirName() == QLatin1String(kSettingsOrganisation)) QDir().rmdir(info.absolutePath());
}

void Uninstaller::fail(const QString& what, const QString& reason) {
    partial_ = true;
    // For example, a path with reason "read-only" gives "path: read-only"; an empty reason gives
    // the path alone.
    failures_.append(reason.isEmpty() ? what : what + QStringLiteral(": ") + reason);
}

}  // namespace vortan::uninstall
