// taleforge: the Generator. Without an option, the rest of its command
// line, when it names an existing file, is an adventure to open in the
// window; the batch commands (generator/app/command_line.h) run without a
// window and never start the window toolkit.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "generator/app/command_line.h"
#include "generator/app/spelling_command.h"
#include "generator/spelling_files.h"
#include "platform/settings_store.h"
#include "platform/splash_window.h"

#include "generator/window/associations_check.h"
#include "generator/window/generator_window.h"
#include "generator/window/spell_checking.h"
#include "platform/desktop/program_icons.h"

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
        QPointer<vortan::platform::SplashWindow> splash = vortan::platform::SplashWindow::show_splash(
            QStringLiteral("VORTAN Generator"), QStringLiteral("Version 3.90"));
        const std::string program_folder = QCoreApplication::applicationDirPath().toStdString();
        vortan::generator::GeneratorWindow window(program_folder);
        if (splash) splash->set_main_window(&window);
        window.show();
        // With spell checking on, the word list is read now, on the splash.
        window.spelling().start_up(splash);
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
