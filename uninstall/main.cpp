// uninstall: removes the Generator's and the Runner's files, file-type
// registrations and settings for the user who runs it.
#include "uninstall/uninstall_window.h"
#include "uninstall/uninstaller.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vortan::uninstall::Uninstaller uninstaller(vortan::uninstall::UninstallPaths::from_environment());
    vortan::uninstall::UninstallWindow window(uninstaller);
    window.show();
    return app.exec();
}
