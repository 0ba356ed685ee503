// The "Task Dependencies" window: the dependency tree of one task
// (generator/dependency_tree.h) in a tree view with an icon per kind of
// node. Clicking a node asks for its record's editor; the right mouse
// button offers "&Expand All", "&Collapse All", "&Print" (disabled) and
// "&Exit". Its size is kept in the "Generator" settings as "dep_height" and
// "dep_width" (twips) from one opening to the next.
#pragma once

#include <QWidget>
#include <functional>

#include "generator/dependency_tree.h"
#include "generator/editing.h"

class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace vortan::generator {

class DependencyWindow : public QWidget {
    Q_OBJECT
public:
    // Item data: the node's icon number and its tag (-1 for none).
    static constexpr int kIconRole = Qt::UserRole;
    static constexpr int kTagRole = Qt::UserRole + 1;

    explicit DependencyWindow(QWidget* parent);

    // Draws the tree of `task` (0-based) in place of the one shown.
    void draw(const Adventure& adv, int task);
    // No tree at all.
    void clear_tree();
    // Takes the stored size; called each time the window is opened.
    void restore_size();

    QTreeWidget* tree() const { return tree_; }
    // The note shown when the tree was too large to be built whole.
    QLabel* cut_short_note() const { return note_; }
    QMenu* context_menu() const { return menu_; }
    void expand_all();
    void collapse_all();

    // What a click on a node asks for: the editor of a record, or the
    // "No Tag" message for "Something" and "Nothing".
    std::function<void(RecordKind kind, int index)> on_open_record;
    std::function<void()> on_no_tag;

    // The record kind a node icon stands for (none for "not with" characters).
    static std::optional<RecordKind> record_kind(DependencyIcon icon);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void node_clicked(QTreeWidgetItem* item);

    QTreeWidget* tree_;
    QLabel* note_;
    QMenu* menu_;
};

}  // namespace vortan::generator
