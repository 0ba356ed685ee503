// Where the uninstaller looks: the settings file, the user's config and data
// folders (file-type registrations) and its own program file.
#pragma once

#include <QString>

namespace vortan::uninstall {

struct UninstallPaths {
    QString settings_file;  // the shared "VORTAN" settings file
    QString config_home;    // $XDG_CONFIG_HOME (mimeapps.list)
    QString data_home;      // $XDG_DATA_HOME (mime/packages, applications)
    QString own_program;    // the running uninstaller's file

    // The paths of the user who runs the program, from HOME and the XDG
    // variables, as Qt resolves them for QSettings and QStandardPaths.
    static UninstallPaths from_environment();

    QString mime_folder() const;          // data_home/mime
    QString mime_packages_folder() const; // data_home/mime/packages
    QString applications_folder() const;  // data_home/applications
};

// The programs' folder named by the stored "Location": an absolute path to
// an existing folder, returned with links resolved. Returns an empty string
// when there is nothing to remove from: the value is empty or the folder is
// gone. A value that cannot be used safely (a relative path, a file) also
// gives an empty string and sets `problem`.
QString resolve_location(const QString& stored, QString* problem);

}  // namespace vortan::uninstall
