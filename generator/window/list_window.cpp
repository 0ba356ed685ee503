/*
 * Builds one list window: a single-selection list above a status bar that shows the record count,
 * plus a context menu whose actions become signals carrying the selected row, so whoever connects
 * them does the record work. set_lines replaces every line, keeps the selected row when the new
 * list still has it, and refreshes the count. update_menu sets the actions' enabled states from
 * the selection just before the menu pops up or is handed out by context_menu. An event filter
 * catches Return, Enter and Delete on the list and emits the same edit and delete signals as the
 * menu.
 */
#include "generator/window/list_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vortan::generator {

// The window title, the object name and the list's accessible name all come from here; a value
// outside the five kinds gives an empty string.
QString ListWindow::caption(RecordKind kind) {
    switch (kind) {
    case RecordKind::kRoom: return QStringLiteral("Rooms");
    case RecordKind::kObject: return QStringLiteral("Objects");
    case RecordKind::kTask: return QStringLiteral("Tasks");
    case RecordKind::kEvent: return QStringLiteral("Events");
    case RecordKind::kCharacter: return QStringLiteral("Characters");
    }
    return {};
}

// The singular noun for the menu texts and the count line; for example kTask gives "task", so the
// menu reads "&Add task" and the count "Number of tasks: 3".
QString ListWindow::noun(RecordKind kind) {
    switch (kind) {
    case RecordKind::kRoom: return QStringLiteral("room");
    case RecordKind::kObject: return QStringLiteral("object");
    case RecordKind::kTask: return QStringLiteral("task");
    case RecordKind::kEvent: return QStringLiteral("event");
    case RecordKind::kCharacter: return QStringLiteral("character");
    }
    return {};
}

// The list and the count label start without a parent and become children of the body widget and
// the status bar once they are added; the menu is parented to the window.
ListWindow::ListWindow(RecordKind kind, QWidget* parent)
    : QMdiSubWindow(parent), kind_(kind), list_(new QListWidget), count_(new QLabel), menu_(new QMenu(this)) {
    setWindowTitle(caption(kind));
    setObjectName(caption(kind));
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the list all the spare height, while the count bar keeps its own.
    layout->addWidget(list_, 1);
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    status->addWidget(count_, 1);
    layout->addWidget(status);
    setWidget(body);

    list_->setAccessibleName(caption(kind));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets eventFilter see the list's key presses before the list handles them.
    list_->installEventFilter(this);
    // These signals carry selected(), read when they fire, rather than the row of the clicked
    // item.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { emit edit_requested(selected()); });
    connect(list_, &QListWidget::itemClicked, this, [this] { emit row_clicked(selected()); });
    // The enabled states are recomputed right before the popup, and the click position, given in
    // viewport coordinates, is mapped to the screen.
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        update_menu();
        menu_->popup(list_->viewport()->mapToGlobal(at));
    });

    const QString n = noun(kind);
    // Add needs no selection, so it stays enabled and connects straight to its signal.
    connect(menu_->addAction(QStringLiteral("&Add ") + n), &QAction::triggered, this, &ListWindow::add_requested);
    QAction* edit = menu_->addAction(QStringLiteral("&Edit ") + n);
    connect(edit, &QAction::triggered, this, [this] {
        // Edit and Delete emit only when a line is selected, so these actions never send -1.
        if (selected() >= 0) emit edit_requested(selected());
    });
    QAction* del = menu_->addAction(QStringLiteral("&Delete ") + n);
    connect(del, &QAction::triggered, this, [this] {
        if (selected() >= 0) emit delete_requested(selected());
    });
    needs_selection_ = {edit, del};
    if (kind == RecordKind::kTask) {
        QAction* insert = menu_->addAction(QStringLiteral("&Insert Task"));
        // Insert and Duplicate have no guard: on an empty list they fire with selected() at -1.
        connect(insert, &QAction::triggered, this, [this] { emit insert_task_requested(selected()); });
        QAction* duplicate = menu_->addAction(QStringLiteral("D&uplicate Task"));
        connect(duplicate, &QAction::triggered, this, [this] { emit duplicate_task_requested(selected()); });
        QAction* deps = menu_->addAction(QStringLiteral("&Show Dependencies"));
        connect(deps, &QAction::triggered, this, [this] { emit dependencies_requested(selected()); });
        needs_selection_ << deps;
        // An empty Tasks list can gain its first task through these too.
        needs_line_or_empty_ << insert << duplicate;
    }
    // Starting with no lines still sets the count text, e.g. "Number of rooms: 0".
    set_lines({});
}

void ListWindow::set_lines(const QStringList& lines) {
    // The selection is read before clear() drops it and is restored only when the new list still
    // has that row: with row 4 selected, a new list of 4 lines leaves nothing selected.
    const int keep = selected();
    list_->clear();
    list_->addItems(lines);
    if (keep >= 0 && keep < lines.size()) list_->setCurrentRow(keep);
    count_->setText(count_text());
}

QString ListWindow::count_text() const {
    return QStringLiteral("Number of %1s: %2").arg(noun(kind_)).arg(list_->count());
}

int ListWindow::selected() const {
    const auto items = list_->selectedItems();
    // This reads the selected items, not the current row, so a current row that is not selected
    // counts as none.
    return items.isEmpty() ? -1 : list_->row(items.front());
}

void ListWindow::select(int row) {
    // Under single selection, making a row current also selects it, and selected() reads the
    // selection.
    list_->setCurrentRow(row);
}

// Hands out the same menu the right click shows, with its states brought up to date first.
QMenu* ListWindow::context_menu() {
    update_menu();
    return menu_;
}

void ListWindow::update_menu() {
    const bool any = selected() >= 0;
    for (QAction* a : needs_selection_) a->setEnabled(any);
    // For example, an empty Tasks list leaves Insert and Duplicate enabled while Edit, Delete and
    // Show Dependencies are disabled.
    for (QAction* a : needs_line_or_empty_) a->setEnabled(any || list_->count() == 0);
}

void ListWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the close keeps the sub-window in the frame; it is only hidden, so its lines and
    // connections stay for when the main window shows it again.
    event->ignore();
    hide();
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the list itself are handled here; other events, and these keys when
    // nothing is selected, go on to the base class.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selected() >= 0) {
            emit edit_requested(selected());
            // Returning true consumes the key so the list does not also act on it.
            return true;
        }
        if (key == Qt::Key_Delete && selected() >= 0) {
            emit delete_requested(selected());
            return true;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

}  // namespace vortan::generator
