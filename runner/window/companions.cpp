/*
 * Keeps the map, debugger and control panel windows in step with the main window and the game.
 * Each window is made only the first time it is shown, kept in a `unique_ptr`, and then hidden or
 * shown again rather than rebuilt. The menu actions are the state that is kept: a checked action
 * means the window should be open, and each window's `closed` signal unchecks its action quietly.
 * `adventure_loaded` applies the adventure's no-map, no-panel and no-debugger options, and
 * `command_done` or `engine_done` refresh the open windows after each turn.
 */
#include "runner/window/companions.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "map/view/map_window.h"
#include "platform/settings_store.h"
#include "runner/tools/debugger_model.h"
#include "runner/window/control_panel.h"
#include "runner/window/debugger_window.h"
#include "runner/window/input_line.h"
#include "runner/window/runner_window.h"

namespace vortan::runner {

Companions::Companions(RunnerWindow& main, bool scripted) : main_(main), scripted_(scripted) {}

Companions::~Companions() = default;

MapWindow* Companions::map() const { return map_.get(); }
DebuggerWindow* Companions::debugger() const { return debugger_.get(); }
ControlPanel* Companions::control_panel() const { return control_panel_.get(); }

// ---- the control panel ------------------------------------------------------------

QAction* Companions::add_control_panel_action(QMenu* menu, bool checked) {
    control_panel_action_ = menu->addAction(QStringLiteral("Control &Panel"));
    control_panel_action_->setObjectName(QStringLiteral("control_panel"));
    control_panel_action_->setShortcut(QKeySequence(Qt::Key_F1));
    control_panel_action_->setCheckable(true);
    control_panel_action_->setChecked(checked);
    connect(control_panel_action_, &QAction::toggled, this, &Companions::control_panel_toggled);
    return control_panel_action_;
}

void Companions::control_panel_toggled(bool on) {
    if (!on) {
        if (control_panel_) control_panel_->hide();
        return;
    }
    if (!control_panel_) {
        // The panel's typed text goes into the main window's input line, so the player can edit it
        // before sending; whole commands are played at once through `type_command`.
        control_panel_ = std::make_unique<ControlPanel>(main_.engine().adv, &main_);
        // The buttons type their commands as the player would, one turn each.
        connect(control_panel_.get(), &ControlPanel::command_typed, this, [this](const QString& command) {
            main_.type_command(command.toStdString());
        });
        connect(control_panel_.get(), &ControlPanel::key_typed, this, [this](const QString& text) {
            main_.activateWindow();
            main_.input_line()->setFocus();
            main_.input_line()->insert(text);
        });
        connect(control_panel_.get(), &ControlPanel::closed, this, [this] {
            // The signal blocker keeps unchecking from emitting `toggled(false)`, which would hide
            // a window that is already closed.
            const QSignalBlocker quiet(control_panel_action_);
            control_panel_action_->setChecked(false);
        });
    }
    control_panel_->update_buttons();
    control_panel_->show();
}

FrontEnd::PanelAnswer Companions::show_control_panel() {
    if (!control_panel_action_ || !control_panel_action_->isEnabled()) return FrontEnd::PanelAnswer::kUnavailable;
    if (control_panel_ && control_panel_->isVisible()) {
        control_panel_->raise();
        control_panel_->activateWindow();
        return FrontEnd::PanelAnswer::kAlreadyShown;
    }
    // An action that is already checked emits nothing when checked again, so a panel whose action
    // stayed checked while it was hidden is opened by a direct call.
    if (control_panel_action_->isChecked())
        control_panel_toggled(true);
    else
        control_panel_action_->setChecked(true);
    return FrontEnd::PanelAnswer::kShown;
}

// ---- the map ------------------------------------------------------------------

QAction* Companions::add_show_map_action(QMenu* menu, bool checked) {
    show_map_ = menu->addAction(QStringLiteral("Show &Map"));
    show_map_->setObjectName(QStringLiteral("show_map"));
    show_map_->setShortcut(QKeySequence(Qt::Key_F2));
    show_map_->setCheckable(true);
    show_map_->setChecked(checked);
    connect(show_map_, &QAction::toggled, this, &Companions::show_map_toggled);
    return show_map_;
}

void Companions::show_map_toggled(bool on) {
    if (!on) {
        if (map_) map_->hide();
        return;
    }
    Engine& engine = main_.engine();
    // The action stays checked, so the map opens later from `open_at_startup` or
    // `adventure_loaded` once a game is playing.
    if (!engine.game.playing) return;  // shown once an adventure is loaded
    if (!map_) {
        map_ = std::make_unique<MapWindow>(engine.adv, MapScope::kVisitedRooms, &main_);
        map_->set_input_line(main_.input_line());
        // In scripted runs the map's messages are dropped instead of shown in boxes.
        if (scripted_) map_->set_message_sink([](const QString&, QMessageBox::Icon) {});
        connect(map_.get(), &MapWindow::command_typed, this, [this](const QString& command) {
            main_.activateWindow();
            main_.input_line()->setFocus();
            main_.type_command(command.toStdString());
        });
        // Closing the map window unchecks the menu command.
        connect(map_.get(), &MapWindow::closed, this, [this] {
            const QSignalBlocker quiet(show_map_);
            show_map_->setChecked(false);
        });
    }
    map_->show_map(engine.adv.player.room);
}

// ---- the debugger -------------------------------------------------------------

QAction* Companions::add_debugger_action(QMenu* menu) {
    debugger_action_ = menu->addAction(QStringLiteral("&Debugger..."));
    debugger_action_->setObjectName(QStringLiteral("debugger"));
    debugger_action_->setEnabled(false);  // until an adventure allows it
    connect(debugger_action_, &QAction::triggered, this, &Companions::open_debugger);
    return debugger_action_;
}

void Companions::open_debugger() {
    Engine& engine = main_.engine();
    // Returns without a message when no game is playing or the adventure forbids the debugger; the
    // menu action is disabled in the second case anyway.
    if (!engine.game.playing || engine.adv.no_debugger != 0) return;
    if (debugger_needs_password(engine.adv)) {
        QInputDialog prompt(&main_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        prompt.setObjectName(QStringLiteral("password_prompt"));
        prompt.setWindowTitle(QStringLiteral("VORTAN Runner"));
        prompt.setLabelText(QStringLiteral("Please enter your password:"));
        prompt.setTextEchoMode(QLineEdit::Password);
        if (prompt.exec() != QDialog::Accepted) return;
        // The master password comes from the shared settings section, read as empty when it is not
        // set; `debugger_password_accepted` decides whether either password matches.
        const std::string master =
            platform::SettingsSection(platform::kSharedSection).read_text(platform::kMasterPasswordKey, "");
        if (!debugger_password_accepted(engine.adv, prompt.textValue().toStdString(), master)) {
            QMessageBox::warning(&main_, QStringLiteral("VORTAN Runner"), QStringLiteral("Incorrect password."));
            return;
        }
    }
    if (!debugger_) debugger_ = std::make_unique<DebuggerWindow>(engine, &main_);
    // A debugger that is already visible is only raised, so its fields are not reset.
    if (!debugger_->isVisible()) debugger_->initialise();
    debugger_->show();
    debugger_->raise();
}

// ---- the game -------------------------------------------------------------------

void Companions::open_at_startup() {
    // The panel needs its action both checked and enabled; a disabled action means the adventure
    // forbids it.
    if (control_panel_action_ && control_panel_action_->isChecked() && control_panel_action_->isEnabled())
        control_panel_toggled(true);
    if (show_map_ && show_map_->isChecked()) show_map_toggled(true);
}

void Companions::adventure_loaded() {
    const Adventure& adv = main_.engine().adv;
    if (debugger_action_) debugger_action_->setEnabled(adv.no_debugger == 0);
    if (control_panel_action_) {
        if (adv.no_control_panel != 0) {
            // Unchecking first emits `toggled(false)`, which hides an open panel before the action
            // is disabled; the map below is handled the same way.
            control_panel_action_->setChecked(false);
            control_panel_action_->setEnabled(false);
        } else {
            control_panel_action_->setEnabled(true);
            if (control_panel_) {
                control_panel_->close_list();
                control_panel_->update_buttons();
            }
        }
    }
    // An open debugger stays open only for an adventure anyone may look into.
    if (debugger_ && debugger_->isVisible()) {
        if (adv.no_debugger == 0 && !debugger_needs_password(adv))
            debugger_->initialise();
        else
            debugger_->hide();
    }
    if (show_map_) {
        // The adventure may forbid the map.
        if (adv.no_map != 0) {
            show_map_->setChecked(false);
            show_map_->setEnabled(false);
        } else {
            show_map_->setEnabled(true);
            // Calling it again shows the map of the new adventure at the player's current room.
            if (show_map_->isChecked()) show_map_toggled(true);
        }
    }
}

void Companions::engine_done() {
    // `command_done` sets the flag, so after a command the engine's finish does no second refresh.
    // It then clears the flag, so the next finish with no command in between, such as a menu
    // command, refreshes once. Example: line typed → command_done (flag true) → engine_done skips
    // and clears; menu command → engine_done sees false and refreshes.
    if (!up_to_date_) command_done();
    up_to_date_ = false;
}

void Companions::command_done() {
    up_to_date_ = true;
    const Engine& engine = main_.engine();
    if (!engine.game.playing) return;
    // A map that is visible but whose action is unchecked is not updated.
    if (map_ && map_->isVisible() && show_map_->isChecked()) {
        map_->turn_done(engine.adv.player.room);
        // The player goes on typing in the main window.
        main_.activateWindow();
    }
    if (debugger_ && debugger_->isVisible()) debugger_->update_fields();
    if (control_panel_ && control_panel_->isVisible()) control_panel_->update_buttons();
}

void Companions::store_settings(WindowSettings& settings) const {
    // A missing action counts as closed, so the settings record false.
    settings.show_map = show_map_ && show_map_->isChecked();
    settings.control_panel = control_panel_action_ && control_panel_action_->isChecked();
}

void Companions::main_window_closing() {
    // Only a visible map saves its size and place, and never in scripted runs, which write nothing
    // to the settings store.
    if (map_ && map_->isVisible() && !scripted_) map_->save_settings();
}


}  // namespace vortan::runner
