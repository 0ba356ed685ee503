// taleforge: the Generator. Its whole command line, when it names an
// existing file, is an adventure to open.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <exception>

#include "generator/window/associations_check.h"
#include "generator/window/generator_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTAN Generator"));
    try {
        const std::string program_folder = QCoreApplication::applicationDirPath().toStdString();
        vortan::generator::GeneratorWindow window(program_folder);
        window.show();
        vortan::generator::check_file_associations(window, program_folder);
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        window.open_command_line(arguments.join(QLatin1Char(' ')).toStdString());
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("VORTAN Generator"),
                              QStringLiteral("Problem initialising Adventure Generator - Make sure you have "
                                             "installed all the necessary drivers.\rSpecific error - [") +
                                  QString::fromLocal8Bit(e.what()) + QStringLiteral("]"));
        return 1;
    }
}
