// uninstall: removes the Generator's and the Runner's files, file-type
// registrations and settings for the user who runs it.
#include "uninstall/command_line.h"
#include "uninstall/uninstall_window.h"
#include "uninstall/uninstaller.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    const int answered = vortan::uninstall::answer_command_line(argc, argv, std::cout, std::cerr);
    if (answered >= 0) return answered;
    QApplication app(argc, argv);
    vortan::uninstall::Uninstaller uninstaller(vortan::uninstall::UninstallPaths::from_environment());
    vortan::uninstall::UninstallWindow window(uninstaller);
    window.show();
    return app.exec();
}
