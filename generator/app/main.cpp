// taleforge: the Generator. Without an option, the rest of its command
// line, when it names an existing file, is an adventure to open in the
// window; the batch commands (generator/app/command_line.h) run without a
// window and never start the window toolkit.
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "generator/app/command_line.h"
#include "generator/app/spelling_command.h"
#include "generator/spelling_files.h"
#include "platform/settings_store.h"

#include "generator/window/associations_check.h"
#include "generator/window/generator_window.h"
#include "generator/window/spell_checking.h"
#include "platform/desktop/program_icons.h"

namespace {

// The splash: the program's name on a plain picture, above the other windows
// without taking the focus. A click closes it (QSplashScreen's own rule);
// otherwise it goes three seconds after start once the main window shows.
QSplashScreen* show_splash() {
    QPixmap picture(320, 256);
    picture.fill(QColor(0x20, 0x30, 0x50));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, QStringLiteral("VORTAN Generator"));
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 120, 0, 0), Qt::AlignCenter, QStringLiteral("Version 3.90"));
    painter.end();
    auto* splash = new QSplashScreen(picture, Qt::WindowStaysOnTopHint);
    splash->setAttribute(Qt::WA_ShowWithoutActivating);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        splash->move(area.width() / 2 - 160, area.height() / 2 - 128);
    }
    splash->show();
    return splash;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vortan::generator;
    const ParsedCommandLine command = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (command.kind != CommandKind::kWindow) {
        // --check-spelling reads the word list the Generator's settings name.
        if (command.kind == CommandKind::kBatch)
            set_batch_spelling_sources(
                {vortan::platform::SettingsSection("Generator").read_text("Dictionary", vortan::spelling::kDefaultDictionary),
                 vortan::spelling::user_words_path()});
        return run_without_window(command, std::cout, std::cerr);
    }
    // Without a display the toolkit would abort; say so in one line instead.
    if (!display_available()) {
        std::cerr << "taleforge: no display found; the Generator's window needs one "
                     "(taleforge --help lists the commands that run without it)\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTAN Generator"));
    QApplication::setWindowIcon(vortan::platform::desktop_icon(QLatin1String(vortan::platform::kGeneratorIconName)));
    try {
        QPointer<QSplashScreen> splash = show_splash();
        const std::string program_folder = QCoreApplication::applicationDirPath().toStdString();
        vortan::generator::GeneratorWindow window(program_folder);
        window.show();
        // With spell checking on, the word list is read now, on the splash.
        window.spelling().start_up(splash);
        QTimer::singleShot(3000, [splash] {
            if (splash) splash->close();
        });
        // The splash is hidden before any question of the file-type check.
        auto ask = [&window, splash](const std::string& text, vortan::AssociationIcon icon) {
            if (splash) splash->hide();
            return vortan::generator::ask_association_question(window, text, icon);
        };
        vortan::generator::check_file_associations(window, program_folder, ask);
        window.open_command_line(command.adventure);
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("VORTAN Generator"),
                              QStringLiteral("Problem initialising Adventure Generator - Make sure you have "
                                             "installed all the necessary drivers.\rSpecific error - [") +
                                  QString::fromLocal8Bit(e.what()) + QStringLiteral("]"));
        return 1;
    }
}
