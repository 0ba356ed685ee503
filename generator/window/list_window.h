// One of the main window's five list windows (Rooms, Objects, Tasks, Events,
// Characters): one line per record in table order, a count in its status
// bar, and the add, edit and delete commands on its lines. Closing it hides
// it; the main window shows it again.
#pragma once

#include <QMdiSubWindow>
#include <QStringList>

#include "generator/editing.h"

class QLabel;
class QListWidget;
class QMenu;

namespace vortan::generator {

class ListWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    ListWindow(RecordKind kind, QWidget* parent = nullptr);

    RecordKind kind() const { return kind_; }
    // The lines of the records, the count in the status bar.
    void set_lines(const QStringList& lines);
    // The selected line (0-based), -1 when none.
    int selected() const;
    void select(int row);
    QListWidget* list() const { return list_; }
    QString count_text() const;
    // The context menu as it would open now (its items enabled by the selection).
    QMenu* context_menu();

    static QString caption(RecordKind kind);
    static QString noun(RecordKind kind);

signals:
    void add_requested();
    void edit_requested(int row);
    void delete_requested(int row);
    void insert_task_requested(int row);
    void duplicate_task_requested(int row);
    void dependencies_requested(int row);
    void row_clicked(int row);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update_menu();

    RecordKind kind_;
    QListWidget* list_;
    QLabel* count_;
    QMenu* menu_;
    QList<QAction*> needs_selection_;
    QList<QAction*> needs_line_or_empty_;
};

}  // namespace vortan::generator
