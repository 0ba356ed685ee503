// The control panel: a small tool window of buttons that type commands for
// the player. The direction buttons can be pressed only where the player's
// room has a usable exit; the list buttons offer what may be examined,
// picked up, put down, worn, removed or walked to, and type the choice. Its
// counter shows how many turns the game has taken ("0" before the first).
#pragma once

#include <QWidget>
#include <map>

#include "runner/tools/control_panel.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vortan::runner {

struct Engine;

class ControlPanel : public QWidget {
    Q_OBJECT
public:
    ControlPanel(const Adventure& adv, QWidget* main_window);

    // The direction buttons as the player's room now allows, and the counter.
    void update_buttons();
    // Fills the list for `list` and shows it ("Inventory" becomes "Cancel").
    void open_list(PanelList list);
    void close_list();

    QPushButton* button(const QString& caption) const;
    QListWidget* list() const { return list_; }
    QLabel* counter() const { return counter_; }
    bool list_open() const;

signals:
    void command_typed(const QString& command);
    void closed();
    // A key pressed on a button, for the main window's input line.
    void key_typed(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_tall(bool tall);

    const Adventure& adv_;
    std::map<int, QPushButton*> direction_buttons_;
    QPushButton* inventory_ = nullptr;
    QPushButton* tall_toggle_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* counter_ = nullptr;
    PanelList list_kind_ = PanelList::kExamine;
};

}  // namespace vortan::runner
