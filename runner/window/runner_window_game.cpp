// The Runner window's part in saved games, undo, hints and high scores: the
// menu commands that reach the engine's saves and high-score table, and the
// hints and high-score windows the engine asks for.
#include <QAction>
#include <QMenu>
#include <charconv>

#include "runner/game/saves.h"
#include "runner/window/hints_dialog.h"
#include "runner/window/hiscore_dialog.h"
#include "runner/window/runner_window.h"
#include "runner/world/score.h"

namespace vortan::runner {

void RunnerWindow::add_game_commands(QMenu* adventure) {
    connect(add_action(adventure, "open_game", QStringLiteral("&Open Game..."), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { run_engine([this] { open_game_menu(engine_); }); });
    connect(add_action(adventure, "save_game_as", QStringLiteral("Save Game &As...")), &QAction::triggered, this,
            [this] { run_engine([this] { save_game_as_menu(engine_); }); });
    connect(add_action(adventure, "save_game", QStringLiteral("&Save Game"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { run_engine([this] { save_game_menu(engine_); }); });
    // Undo is the typed command, so that it is echoed and answered like one.
    connect(add_action(adventure, "undo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, [this] {
                // After the end of a game the next key belongs to the end.
                if (engine_.game.playing && engine_.game.ended == kPlaying) type_command("undo");
            });
}

void RunnerWindow::add_hiscore_commands(QMenu* options) {
    engine_.settings.hiscores = settings_.hiscore;
    QMenu* hiscores = options->addMenu(QStringLiteral("&High Scores"));
    hiscores->setObjectName(QStringLiteral("high_scores_menu"));
    connect(add_toggle(hiscores, "enable_high_scores", QStringLiteral("&Enable High Scores"), settings_.hiscore,
                       "hiscore"),
            &QAction::toggled, this, [this](bool on) {
                settings_.hiscore = on;
                engine_.settings.hiscores = on;
            });
    connect(add_action(hiscores, "view_high_scores", QStringLiteral("&View High Score table"), QKeySequence(Qt::Key_F12)),
            &QAction::triggered, this, [this] {
                if (engine_.game.playing) run_engine([this] { show_hiscore_table(engine_); });
            });
    connect(add_action(hiscores, "clear_high_scores", QStringLiteral("Clear &High Scores")), &QAction::triggered, this,
            [this] {
                if (engine_.game.playing) run_engine([this] { clear_hiscore_table(engine_); });
            });
}

std::optional<int> RunnerWindow::choose_hint(const std::vector<std::string>& questions) {
    if (options_.scripted) {
        // The script names the entry by its number; anything else is Cancel.
        const std::string line = next_script_line().value_or("");
        int entry = 0;
        auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), entry);
        if (error != std::errc() || end != line.data() + line.size() || entry < 1 ||
            entry > static_cast<int>(questions.size()))
            return std::nullopt;
        return entry - 1;
    }
    HintsDialog dialog(questions, this);
    dialog.exec();
    return dialog.chosen();
}

std::optional<std::string> RunnerWindow::show_hiscores(const HiscoreView& view) {
    if (options_.scripted) {
        if (view.name_row < 1) return std::nullopt;
        return next_script_line();
    }
    HiscoreDialog dialog(view, this);
    dialog.exec();
    return dialog.entered_name();
}

}  // namespace vortan::runner
