// The windows that stand beside the Runner's main window: the map, the
// debugger and the control panel. They are opened from the main window's
// menus (and the control panel by a command), follow the game after every
// command, and take each newly loaded adventure with its options.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "runner/state/frontend.h"

class QAction;
class QMenu;

namespace vortan {
class MapWindow;
}

namespace vortan::runner {

class ControlPanel;
class DebuggerWindow;
class RunnerWindow;
struct WindowSettings;

class Companions : public QObject {
    Q_OBJECT
public:
    // `scripted`: no message boxes and nothing written to the settings store.
    Companions(RunnerWindow& main, bool scripted);
    ~Companions() override;

    // The menu commands, each added where the main window's menus want it.
    QAction* add_control_panel_action(QMenu* menu, bool checked);
    QAction* add_show_map_action(QMenu* menu, bool checked);
    QAction* add_debugger_action(QMenu* menu);

    // The start of the program: the map and the control panel open when
    // they were open when the program last ended.
    void open_at_startup();
    // A new game: the adventure's options enable or disable the commands,
    // and the open windows start afresh.
    void adventure_loaded();
    // The end of a command: the open windows show the game as it now is.
    void command_done();
    // The "control panel" command.
    FrontEnd::PanelAnswer show_control_panel();
    // The engine finished its work (a line, a menu command): the windows
    // are brought up to date unless a command did that already.
    void engine_done();
    // What is open, for the settings written at exit.
    void store_settings(WindowSettings& settings) const;
    // The main window closes: the map keeps its size and place.
    void main_window_closing();

    MapWindow* map() const;
    DebuggerWindow* debugger() const;
    ControlPanel* control_panel() const;
    QAction* show_map_action() const { return show_map_; }
    QAction* debugger_action() const { return debugger_action_; }
    QAction* control_panel_action() const { return control_panel_action_; }

    // "&Debugger...": the password check, then the window.
    void open_debugger();

private:
    void show_map_toggled(bool on);
    void control_panel_toggled(bool on);

    RunnerWindow& main_;
    bool scripted_;
    std::unique_ptr<MapWindow> map_;
    std::unique_ptr<DebuggerWindow> debugger_;
    std::unique_ptr<ControlPanel> control_panel_;
    bool up_to_date_ = false;
    QAction* show_map_ = nullptr;
    QAction* debugger_action_ = nullptr;
    QAction* control_panel_action_ = nullptr;
};

}  // namespace vortan::runner
