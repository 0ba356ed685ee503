/*
 * Owns the program's spell checker and ties it to the settings, the main window and the
 * spell-check window. ensure_loaded is the gate every check passes: it reads the word list only
 * when none is loaded or the settings name another path, shows percent progress on the splash or
 * the status bar, and on failure turns settings_.spellcheck off and reports through ui_. Checks
 * then hand the texts to the checker with the window, made on first use, as its interface.
 */
#include "generator/window/spell_checking.h"

#include <QApplication>
#include <QMainWindow>
#include <QSplashScreen>
#include <QStatusBar>

#include "generator/window/spell_check_window.h"

namespace vortan::generator {

SpellChecking::SpellChecking(QMainWindow* main_window, GeneratorSettings& settings,
                             std::function<FileCommandUi&()> ui)
    : main_window_(main_window), settings_(settings), ui_(std::move(ui)), user_words_(spelling::user_words_path()) {}

SpellChecking::~SpellChecking() = default;

SpellCheckWindow* SpellChecking::window() {
    // window_ is a QPointer, so if the window is deleted a new one is made here; its messages call
    // ui_() each time rather than keeping one interface.
    if (!window_) window_ = new SpellCheckWindow(main_window_, [this](const Notice& message) { ui_().tell(message); });
    return window_;
}

void SpellChecking::show_progress(QSplashScreen* splash, const QString& text) {
    if (splash && splash->isVisible()) {
        splash->showMessage(text, Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
    } else if (main_window_) {
        main_window_->statusBar()->showMessage(text);
    }
    // Events are processed, without user input, so the message paints during a long load while the
    // author cannot act.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SpellChecking::start_up(QSplashScreen* splash) {
    if (!settings_.spellcheck) return;
    if (splash && splash->isVisible()) show_progress(splash, QString::fromLatin1(kLoadingDictionary));
    ensure_loaded(splash);
}

bool SpellChecking::ensure_loaded(QSplashScreen* splash) {
    // A list is read again only when the configured path differs from the one loaded, compared as
    // strings.
    if (checker_.loaded() && checker_.dictionary_path() == settings_.dictionary) return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto progress = [this, splash](int percent) {
        show_progress(splash, QStringLiteral("Loading Dictionary.  Please wait... %1%").arg(percent));
    };
    const std::string problem = checker_.load(settings_.dictionary, user_words_, progress);
    QApplication::restoreOverrideCursor();
    // The status bar is cleared only when the progress went there rather than to a visible splash.
    if (main_window_ && !(splash && splash->isVisible())) main_window_->statusBar()->clearMessage();
    if (!problem.empty()) {
        // Once: checking stays off until the author picks a list that can be read.
        settings_.spellcheck = false;
        if (splash) splash->hide();
        ui_().tell(Notice{Icon::kWarning, "Spell Check", spelling::dictionary_problem_message(settings_.dictionary, problem)});
        return false;
    }
    // Unreadable own words are reported, yet checking goes on with the main list loaded.
    if (!checker_.user_words_problem().empty()) {
        if (splash) splash->hide();
        ui_().tell(Notice{Icon::kWarning, "Spell Check",
                          "Your own words in \"" + user_words_ + "\" could not be read: " +
                              checker_.user_words_problem() + ".  The words added from now on are kept there."});
    }
    return true;
}

void SpellChecking::settings_changed(bool was_on, const std::string& old_dictionary) {
    // Another list drops the loaded one even with checking off, so the next check reads it; with
    // checking on, a changed list or one just turned on is read at once, for example turning
    // checking on with the same list still re-reads it.
    const bool other_list = settings_.dictionary != old_dictionary;
    if (other_list) checker_.forget();
    if (settings_.spellcheck && (other_list || !was_on)) {
        checker_.forget();
        ensure_loaded();
    }
}

spelling::CheckEnd SpellChecking::check_texts(const std::string& record, const std::vector<RecordText>& texts) {
    // Checking off or a list that cannot be read counts as finished, so the caller stores the
    // record as usual.
    if (!settings_.spellcheck || !ensure_loaded()) return spelling::CheckEnd::kFinished;
    return checker_.check(record, texts, *window());
}

spelling::CheckEnd SpellChecking::check_introduction(Adventure& adv) {
    return check_texts("Introduction", introduction_texts(adv));
}

spelling::CheckEnd SpellChecking::check_winning(Adventure& adv) { return check_texts("Winning", winning_texts(adv)); }

spelling::CheckEnd SpellChecking::check_player(Adventure& adv) { return check_texts("Player", player_texts(adv)); }

}  // namespace vortan::generator
