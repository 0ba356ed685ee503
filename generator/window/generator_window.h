// The Generator's main window: the five list windows in a frame, the menus,
// toolbar and status panels, and the file commands of generator/
// file_commands.h answered with real dialogs (or, for scripted use and the
// tests, by any FileCommandUi given to set_ui).
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "generator/adventure_check.h"
#include "generator/file_commands.h"
#include "generator/window/editor_context.h"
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

class CheckWindow;
class DependencyWindow;
class FindDialog;
class ListWindow;
class SpellChecking;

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
    // The editors' spell checking (generator/window/spell_checking.h).
    SpellChecking& spelling() { return *spelling_; }
    ListWindow* list_window(RecordKind kind) const;
    MapWindow* map_window() const { return map_.get(); }
    QMdiArea* frame() const { return mdi_; }
    QToolBar* toolbar() const { return toolbar_; }
    QString panel_text(int panel) const;  // 1..3
    // The folder for "Release for the web..." comes from `chooser` (given
    // the folder suggested) instead of the folder dialog; tests set it.
    void set_web_release_folder_chooser(std::function<QString(const QString&)> chooser) {
        web_release_folder_chooser_ = std::move(chooser);
    }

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
    void release_for_web();
    void show_map();
    // "Show &Dependencies" (F3): the winning task's tree.
    void show_dependencies();
    // The Tasks window's "&Show Dependencies": the tree of task `row`.
    void show_task_dependencies(int row);
    DependencyWindow* dependency_window() const { return dependencies_; }
    // "&Help" → "&Search...": the Find dialog.
    void find();
    FindDialog* find_dialog() const { return find_; }
    // "&Adventure" → "&Check Adventure": the findings of the adventure check.
    void show_check();
    CheckWindow* check_window() const { return check_; }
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
    std::function<QString(const QString&)> web_release_folder_chooser_;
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
    // The check shown again; what a finding's row opens.
    void recheck();
    void open_finding(const Finding& finding);
    // What the editors get from the window: the adventure, its questions and the spell check.
    EditorContext editor_context();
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
    CheckWindow* check_ = nullptr;              // created on first use
    std::unique_ptr<SpellChecking> spelling_;
};

}  // namespace vortan::generator
