// The map window of both programs: the rooms laid out from their exits,
// drawn as boxes joined by lines, with zoom, scrolling, printing and the
// map options.
//
// The Runner shows the rooms the player has visited, highlights the
// player's room, and turns a click on a room into a typed "Goto" command;
// the Generator shows every room. The window reads the map settings from
// the settings store when it is made and writes them back whenever they
// change and when it closes.
//
// The creator owns the window (for example a std::unique_ptr member of the
// main window). When it is to stay on top it is given the main window as
// its parent; a member of the main window is destroyed before that, so
// the ownership stays single.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "map/map_geometry.h"
#include "map/map_layout.h"
#include "map/map_settings.h"
#include "model/adventure.h"

class QPrinter;
class QScrollBar;

namespace vortan {

class MapWindow : public QMainWindow {
    Q_OBJECT
public:
    // `adv` must outlive the window. `main_window` is the window the map
    // stays above (Runner, "Keep map on top of main window").
    MapWindow(const Adventure& adv, MapScope scope, QWidget* main_window = nullptr);
    ~MapWindow() override;

    // Lays the map out afresh around `room`, highlights it and shows the
    // window at its stored size and position.
    void show_map(int room);
    // After a turn, a load or a restore: a new layout around the player's
    // room while the window is shown; nothing while it is hidden.
    void turn_done(int player_room);
    // Lays the map out afresh around `room` keeping the highlighted room
    // (another level of the map, reached through an Up/Down/In/Out icon).
    void show_level(int room);

    // The keys typed here go on to this widget (the main window's input line).
    void set_input_line(QWidget* input_line) { input_line_ = input_line; }
    // Message boxes go here instead of on screen (tests, scripted use).
    using MessageSink = std::function<void(const QString& text, QMessageBox::Icon icon)>;
    void set_message_sink(MessageSink sink) { message_sink_ = std::move(sink); }

    bool zoom_in();
    bool zoom_out();
    bool change_font_size(int delta);
    // Takes new settings (as the options dialog's OK does): redraws,
    // applies the on-top choice and writes the settings.
    void apply_settings(const MapSettings& settings);
    // Writes the settings with the window's present size and place, as the
    // Runner does at exit while the map is open.
    void save_settings();
    // The "Map Options" dialog.
    void open_options();
    // Prints the drawn map on `printer`; the error text, empty when it worked.
    QString print_to(QPrinter& printer);
    // "&Print map": the print dialog, then print_to.
    void print_map();

    const MapLayout& layout() const { return layout_; }
    const MapSettings& settings() const { return settings_; }
    int current_room() const { return current_room_; }
    MapScope scope() const { return scope_; }
    MapPoint origin() const { return origin_; }
    // The drawing surface and the map as it is drawn on it now.
    QWidget* canvas() const;
    QImage map_image() const;
    QScrollBar* horizontal_bar() const { return hbar_; }
    QScrollBar* vertical_bar() const { return vbar_; }

signals:
    // A typed command, "Goto " and the room's name, for the input line to run.
    void command_typed(const QString& command);
    // The window was closed (the Runner unchecks "Show &Map").
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class MapCanvas;
    void relayout(int start_room);
    void arrange();
    void bar_moved();
    void paint_canvas(QPainter& painter) const;
    void canvas_clicked(QMouseEvent* event);
    void canvas_hovered(QMouseEvent* event);
    void zoom_click(Qt::MouseButton button, bool shift);
    void restore_place();
    void remember_place();
    void apply_on_top();
    void write_settings();
    void notify(const QString& text, QMessageBox::Icon icon);
    bool drawable() const;

    const Adventure& adv_;
    MapScope scope_;
    QPointer<QWidget> main_window_;
    QPointer<QWidget> input_line_;
    MessageSink message_sink_;
    MapSettings settings_;
    MapLayout layout_;
    int current_room_ = 0;
    MapPoint origin_;
    QWidget* canvas_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    double hbar_hi_ = 0, vbar_hi_ = 0;
    bool arranging_ = false;
    bool placed_once_ = false;
};

}  // namespace vortan
