// The Generator's main window: the five list windows in a frame, the menus,
// toolbar and status panels, and the file commands of generator/
// file_commands.h answered with real dialogs (or, for scripted use and the
// tests, by any FileCommandUi given to set_ui).
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "generator/file_commands.h"
#include "generator/window/generator_settings.h"
#include "generator/window/qt_file_ui.h"

class QAction;
class QLabel;
class QMdiArea;
class QToolBar;

namespace vortan {
class MapWindow;
}

namespace vortan::generator {

class DependencyWindow;
class FindDialog;
class ListWindow;

class GeneratorWindow : public QMainWindow {
    Q_OBJECT
public:
    // `program_folder` is the folder of taleforge itself.
    explicit GeneratorWindow(std::string program_folder, QWidget* parent = nullptr);
    ~GeneratorWindow() override;

    // Questions and dialogs go to `ui` from now on (nullptr: the real dialogs).
    void set_ui(FileCommandUi* ui);
    FileCommandUi& ui() { return *ui_; }

    FileSession& session() { return session_; }
    GeneratorSettings& settings() { return settings_; }
    ListWindow* list_window(RecordKind kind) const;
    MapWindow* map_window() const { return map_.get(); }
    QMdiArea* frame() const { return mdi_; }
    QToolBar* toolbar() const { return toolbar_; }
    QString panel_text(int panel) const;  // 1..3

    // The commands, as the menus, toolbar and list windows run them.
    void new_adventure();
    void open_adventure();
    // Start-up with a file on the command line: read it when it exists.
    void open_command_line(const std::string& path);
    void save_adventure();
    void save_adventure_as();
    void run_adventure();
    void password_command();
    void override_maximum_score();
    void import_language_resource();
    void export_language_resource();
    void export_text_data_file();
    void show_map();
    // "Show &Dependencies" (F3): the winning task's tree.
    void show_dependencies();
    // The Tasks window's "&Show Dependencies": the tree of task `row`.
    void show_task_dependencies(int row);
    DependencyWindow* dependency_window() const { return dependencies_; }
    // "&Help" → "&Search...": the Find dialog.
    void find();
    FindDialog* find_dialog() const { return find_; }
    void settings_dialog();
    // The adventure-wide dialogs of the "&Adventure" menu.
    void introduction_dialog();
    void options_dialog();
    void winning_dialog();
    void player_dialog();
    void advanced_dialog();
    void online_tutorial();
    void tutorial_location();
    void about();
    void tile_vertically();
    void add_record(RecordKind kind);
    void edit_record(RecordKind kind, int row);
    void delete_record(RecordKind kind, int row);
    void insert_task(int row);
    void duplicate_task(int row);
    // Shows and focuses a list window ("&Window" → "&Rooms" ...).
    void show_list(RecordKind kind);
    // Brings the title, the status panels, the lists and the menu states up to date.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menus();
    void build_lists();
    // Shows the dependency window with the tree of `task`, or empty.
    void open_dependencies(std::optional<int> task);
    // The room editor for room `room` (1-based), or to add one when 0; the
    // object, task, event and character editors for record `index`, or to
    // add one when -1.
    void open_room_editor(int room);
    void open_object_editor(int index);
    void open_task_editor(int index);
    void open_event_editor(int index);
    void open_character_editor(int index);
    void after_open();
    void quit_sequence();
    QAction* command(QMenu* menu, const QString& text, void (GeneratorWindow::*slot)(),
                     const QKeySequence& key = {});

    std::string program_folder_;
    GeneratorSettings settings_;
    FileSession session_;
    QtFileUi qt_ui_;
    FileCommandUi* ui_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::array<ListWindow*, kListWindowCount> lists_{};  // by settings number
    std::array<QLabel*, 3> panels_{};
    QAction* save_action_ = nullptr;
    QAction* password_action_ = nullptr;
    QAction* export_vlr_action_ = nullptr;
    QAction* toolbar_action_ = nullptr;
    std::unique_ptr<MapWindow> map_;
    DependencyWindow* dependencies_ = nullptr;  // created on first use
    FindDialog* find_ = nullptr;                // created on first use, then only hidden
};

}  // namespace vortan::generator
