// The debugger window: seven pages (rooms, objects, tasks, events,
// characters, variables, the player), each with a chooser and the fields of
// the chosen item. It only draws what runner/interpreter/debugger_model.h
// says and hands every edit back to it; a change takes effect at once.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "runner/tools/debugger_model.h"

class QComboBox;
class QFormLayout;
class QTabBar;

namespace vortan::runner {

struct Engine;

class DebuggerWindow : public QWidget {
    Q_OBJECT
public:
    DebuggerWindow(Engine& engine, QWidget* main_window);

    // Fills the choosers afresh (a newly opened window or a new adventure)
    // and chooses the first item of each.
    void initialise();
    // Shows the fields of the chosen item as the game now stands.
    void update_fields();

    DebugPage page() const;
    void show_page(DebugPage page);
    // The chosen item of the current page (-1 none); choosing shows its fields.
    int item() const;
    void choose(int item);
    // The widget that shows field `field` (a QComboBox, QLineEdit or QLabel).
    QWidget* field_widget(int field) const;
    QComboBox* chooser() const { return chooser_; }

private:
    void fill_chooser();
    void rebuild(const std::vector<DebugField>& fields);
    void edited(int field, int choice, const QString& text);

    Engine& engine_;
    QTabBar* tabs_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QFormLayout* form_ = nullptr;
    std::vector<DebugField> shown_;
    std::vector<QWidget*> widgets_;
    std::array<int, kDebugPageCount> chosen_{};
    bool filling_ = false;
};

}  // namespace vortan::runner
