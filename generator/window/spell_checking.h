// Spell checking in the Generator's window: the one spell checker of the
// program, its "Spell Check" window, reading the word list at start-up (on
// the splash) or at the first check, and again after the Settings dialog
// names another list or turns checking on. A word list that cannot be read
// is reported once and turns checking off.
//
// Editors call check_record (or check_texts) when the author confirms them,
// before the record is stored (the small dialogs within an editor, a topic
// or a walk, through their EditorContext's check): with "Automatically spell check all text"
// ticked, the record's texts are checked in their order and corrected in
// place; the record is stored afterwards however the check ended.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generator/file_commands.h"
#include "generator/record_texts.h"
#include "generator/spell_checker.h"
#include "generator/window/generator_settings.h"

class QMainWindow;
class QSplashScreen;

namespace vortan::generator {

class SpellCheckWindow;

inline constexpr char kLoadingDictionary[] = "Loading dictionary.  Please wait...";

class SpellChecking {
public:
    // Messages go to `ui`, asked each time (the window's questions may be scripted).
    SpellChecking(QMainWindow* main_window, GeneratorSettings& settings, std::function<FileCommandUi&()> ui);
    ~SpellChecking();

    // Start-up: with checking on, the word list is read now, its progress
    // on the splash while that shows.
    void start_up(QSplashScreen* splash);
    // After the Settings dialog's OK: another word list, or checking just
    // turned on, reads the list again at once.
    void settings_changed(bool was_on, const std::string& old_dictionary);

    // Checks the texts of a record when checking is on; kFinished when it is off.
    spelling::CheckEnd check_texts(const std::string& record, const std::vector<RecordText>& texts);
    template <class Record>
    spelling::CheckEnd check_record(Record& record) {
        return check_texts(record_caption(record), record_texts(record));
    }
    spelling::CheckEnd check_introduction(Adventure& adv);
    spelling::CheckEnd check_winning(Adventure& adv);
    spelling::CheckEnd check_player(Adventure& adv);

    bool checking_on() const { return settings_.spellcheck; }
    // Reads the word list unless it is read already; false, after the
    // message and with checking turned off, when it cannot be read.
    bool ensure_loaded(QSplashScreen* splash = nullptr);
    spelling::SpellChecker& checker() { return checker_; }
    SpellCheckWindow* window();  // made on first use, then kept

private:
    void show_progress(QSplashScreen* splash, const QString& text);

    QMainWindow* main_window_;
    GeneratorSettings& settings_;
    std::function<FileCommandUi&()> ui_;
    spelling::SpellChecker checker_;
    std::string user_words_;
    QPointer<SpellCheckWindow> window_;
};

}  // namespace vortan::generator
