// The Runner's main window: the output pane, the input line with its OK
// button, the status bar's three panels and the menus. It is the engine's
// front end: it shows what the engine sends, asks what the engine asks with
// real dialogs, and hands the player's lines and menu commands to the
// engine. The rules of the game stay in the engine.
#pragma once

#include <QMainWindow>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runner/game/engine.h"
#include "runner/state/frontend.h"
#include "runner/state/random_source.h"
#include "runner/tools/word_click.h"
#include "runner/window/window_settings.h"

class QAction;
class QEventLoop;
class QLabel;
class QMenu;
class QPushButton;

namespace vortan::platform {
class SoundPlayers;
}

namespace vortan::runner {

class Companions;
class InputLine;
class OutputPane;
class PaneSplitter;
class PictureViewer;

struct WindowOptions {
    std::optional<std::uint64_t> seed;
    std::string program_folder;
    // Scripted play (screenshots, tests): questions take their answers from
    // the script, key waits and timed waits pass at once, nothing is
    // written to the settings store at exit.
    bool scripted = false;
};

class RunnerWindow : public QMainWindow, public FrontEnd {
    Q_OBJECT
public:
    RunnerWindow(WindowSettings settings, WindowOptions options, QWidget* parent = nullptr);
    ~RunnerWindow() override;

    // The banner, then `adventure` when it is given; false when it could not be played.
    bool start(const std::string& adventure);
    // Plays the lines one after another (answers to questions included).
    void play_script(const std::vector<std::string>& lines);
    // Types `line` as the player would and presses Enter.
    void type_command(const std::string& line);

    Engine& engine() { return engine_; }
    OutputPane* pane() const { return pane_; }
    InputLine* input_line() const { return input_; }
    // The bar between the pane and the input line.
    PaneSplitter* splitter() const { return splitter_; }
    QLabel* status_panel(int panel) const { return status_[panel - 1]; }
    // The settings as they stand now (what the window writes at exit).
    WindowSettings current_settings() const;
    bool waiting() const { return wait_loop_ != nullptr; }
    // The sound players, made on the first sound.
    platform::SoundPlayers& sounds();
    // The picture viewer, made on the first picture (nullptr before).
    PictureViewer* picture_viewer() const { return picture_.get(); }
    // The map, the debugger and the control panel.
    Companions& companions() { return *companions_; }

    // ---- FrontEnd -------------------------------------------------------
    void append_run(const StyledRun& run) override;
    void clear_pane() override;
    void set_caption(const std::string& text) override;
    void set_status(int panel, const std::string& text) override;
    void mark_pause_point() override;
    Answer message_box(const Notice& notice, Buttons buttons) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& initial) override;
    std::optional<int> choose(const std::string& caption, const std::vector<std::string>& options,
                              int preset) override;
    std::optional<std::string> open_file(const FileDialog& dialog) override;
    std::optional<std::string> save_file(const FileDialog& dialog) override;
    bool wait_key() override;
    void timed_wait(int tenths) override;
    void play_sound(const std::string& name) override;
    void stop_sounds() override;
    void show_picture(const std::string& name) override;
    ClockReading clock() override;
    std::optional<int> choose_hint(const std::vector<std::string>& questions) override;
    std::optional<std::string> show_hiscores(const HiscoreView& view) override;
    double random() override { return random_.next(); }
    void reseed() override { random_.reseed(); }
    void font_changed(int size) override;
    PanelAnswer show_control_panel() override;
    void adventure_loaded() override;
    void command_done() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    // Saved games, undo and high scores (runner_window_game.cpp).
    void add_game_commands(QMenu* adventure);
    void add_hiscore_commands(QMenu* options);
    // The mouse in the output pane and the OK button (runner_window_mouse.cpp).
    void connect_pane_mouse();
    bool mouse_commands_allowed() const;
    void word_clicked(const QString& word, const QPoint& global_position);
    void command_menu_requested(const QPoint& global_position);
    void carry_out(const ClickChoice& choice);
    // The key after the closing text of a game.
    void key_after_end();
    QAction* add_action(QMenu* menu, const char* id, const QString& caption,
                        const QKeySequence& shortcut = {});
    QAction* add_toggle(QMenu* menu, const char* id, const QString& caption, bool checked,
                        const char* settings_key);
    void update_menus();
    void apply_colours();
    void apply_input_font();
    void pause_while_page_overflows();
    // Hands the text added to the pane since the last time, with `then`
    // after it, to the input line to be announced.
    void announce_reply(const QString& then = {});
    void name_status_panel(int panel);
    void run_engine(const std::function<void()>& work);
    void enter_pressed();
    void key_arrived();
    void status_clicked(int panel);
    std::optional<std::string> next_script_line();

    // Menu commands.
    void open_adventure_command();
    void restart_command();
    void transcript_command();
    void choose_colour(int which);
    void change_font();
    void always_my_font_toggled(bool on);
    void commands_help();
    void adventure_information();
    void about_box();
    void online_tutorial();
    void tutorial_location();

    WindowSettings settings_;
    WindowOptions options_;
    RandomSource random_;
    Engine engine_;

    OutputPane* pane_ = nullptr;
    InputLine* input_ = nullptr;
    PaneSplitter* splitter_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* status_[3] = {nullptr, nullptr, nullptr};
    QMenu* adventure_menu_ = nullptr;
    platform::SoundPlayers* sounds_ = nullptr;
    std::unique_ptr<Companions> companions_;
    std::unique_ptr<PictureViewer> picture_;
    std::set<std::string> pictures_reported_;  // pictures noted as unshowable

    std::deque<std::string> script_;
    QEventLoop* wait_loop_ = nullptr;
    bool in_engine_ = false;
    bool close_requested_ = false;
    bool closing_ = false;
    bool pausing_ = false;
    bool concluding_game_ = false;  // the key after the closing text is being answered
};

}  // namespace vortan::runner
