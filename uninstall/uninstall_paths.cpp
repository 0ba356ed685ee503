#include "uninstall/uninstall_paths.h"

#include "uninstall/install_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vortan::uninstall {

UninstallPaths UninstallPaths::from_environment() {
    UninstallPaths paths;
    paths.config_home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    paths.data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The native settings format on Linux is an INI file named after the
    // organisation and the application; naming it here (rather than asking
    // QSettings, which caches its folders) keeps the path in step with the
    // environment.
    paths.settings_file = QDir(paths.config_home)
                              .filePath(QStringLiteral("%1/%2.conf")
                                            .arg(QLatin1String(kSettingsOrganisation),
                                                 QLatin1String(kSettingsApplication)));
    if (QCoreApplication::instance()) paths.own_program = QCoreApplication::applicationFilePath();
    return paths;
}

QString UninstallPaths::mime_folder() const { return QDir(data_home).filePath(QStringLiteral("mime")); }

QString UninstallPaths::mime_packages_folder() const {
    return QDir(data_home).filePath(QStringLiteral("mime/packages"));
}

QString UninstallPaths::applications_folder() const {
    return QDir(data_home).filePath(QStringLiteral("applications"));
}

QString resolve_location(const QString& stored, QString* problem) {
    if (problem) problem->clear();
    if (stored.isEmpty()) return {};
    if (!QDir::isAbsolutePath(stored)) {
        if (problem) *problem = QStringLiteral("the stored Location \"%1\" is not an absolute path").arg(stored);
        return {};
    }
    const QFileInfo info(stored);
    if (!info.exists()) return {};
    if (!info.isDir()) {
        if (problem) *problem = QStringLiteral("the stored Location \"%1\" is not a folder").arg(stored);
        return {};
    }
    return info.canonicalFilePath();
}

}  // namespace vortan::uninstall
