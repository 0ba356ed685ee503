#include "generator/window/task_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "generator/action_form.h"
#include "generator/form_values.h"
#include "generator/restriction_form.h"
#include "generator/window/action_dialog.h"
#include "generator/window/dialog_controls.h"
#include "generator/window/restriction_dialog.h"

namespace vortan::generator {

namespace {

// Enter in a command box moves to the next entry instead of confirming the
// dialog; every other key is the line edit's own.
class EnterMovesOn : public QObject {
public:
    EnterMovesOn(QObject* parent, std::function<void()> on_enter) : QObject(parent), on_enter_(std::move(on_enter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                on_enter_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> on_enter_;
};

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = named(new QPushButton(caption, parent), caption);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TaskDialog::TaskDialog(const Adventure& adv, const Task* task, QWidget* parent)
    : QDialog(parent), adv_(adv), form_(task ? TaskForm::for_edit(adv, *task) : TaskForm::for_new(adv)) {
    const bool adding = task == nullptr;
    setWindowTitle(adding ? QStringLiteral("Add a task") : QStringLiteral("Edit a task"));
    setObjectName(QStringLiteral("TaskDialog"));
    setModal(true);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(description_tab(), QStringLiteral("&Description"));
    tabs_->addTab(restrictions_tab(), QStringLiteral("&Restrictions"));
    tabs_->addTab(actions_tab(), QStringLiteral("&Actions"));
    tabs_->addTab(reversible_tab(), QStringLiteral("&Reversible"));
    tabs_->addTab(hints_tab(), QStringLiteral("&Hints"));
    tabs_->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(this);
    const QString confirm_caption = adding ? QStringLiteral("&Add task") : QStringLiteral("&Update task");
    QPushButton* confirm = named(buttons->addButton(confirm_caption, QDialogButtonBox::AcceptRole), confirm_caption);
    confirm->setDefault(true);
    named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buttons);

    show_restrictions(-1);
    show_actions(-1);
    update_enabling();
}

// ---- Controls shared by the tabs ------------------------------------------------

QComboBox* TaskDialog::command_box(CommandList& list) {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // no completing a command from another slot
    for (int i = 0; i < kMaxPatterns; ++i) box->addItem(qs(list.shown(i)));
    box->setCurrentIndex(list.cursor());
    box->setEditText(qs(list.entry(list.cursor())));
    QLineEdit* edit = box->lineEdit();

    // The author's text as edited (typed, pasted, deleted) replaces the entry
    // at the cursor; the drop-down shows empty entries as "-blank-".
    connect(edit, &QLineEdit::textEdited, box, [box, edit, &list](const QString& text) {
        list.edited(ss(text));
        const int caret = edit->cursorPosition();
        box->setItemText(list.cursor(), qs(list.shown(list.cursor())));
        if (edit->text() != text) {  // the drop-down rewrote the edit box with its line
            edit->setText(text);
            edit->setCursorPosition(caret);
        }
    });
    auto show_entry = [box, &list] {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(list.cursor());
        box->setEditText(qs(list.entry(list.cursor())));
    };
    connect(box, qOverload<int>(&QComboBox::activated), box, [&list, show_entry](int index) {
        list.choose(index);
        show_entry();
    });
    edit->installEventFilter(new EnterMovesOn(box, [box, &list] {
        list.next();
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(list.cursor());
        box->setEditText(QString());
    }));
    return box;
}

QPlainTextEdit* TaskDialog::message_box(std::string& field) {
    auto* box = new QPlainTextEdit(qs(field));
    box->setTabChangesFocus(true);
    keep_one_paragraph(box, [&field](const std::string& text) { field = text; });
    return box;
}

// ---- "&Description" ------------------------------------------------------------

QWidget* TaskDialog::description_tab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    QComboBox* commands = command_box(form_.commands);
    auto* help = button(QStringLiteral("?"), page);
    help->setAccessibleName(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this, [this] {
        const Notice notice = task_help_notice();
        QMessageBox::information(this, qs(notice.title), qs(notice.text));
    });
    auto* command_row = new QHBoxLayout;
    command_row->addWidget(commands, 1);
    command_row->addWidget(help);
    // The sound and picture buttons of the editors join this row; until
    // then the task's sound and picture are kept as they are.
    grid->addWidget(caption_label(QStringLiteral(" &What the user must type:"), commands), 0, 0, 1, 2);
    grid->addLayout(command_row, 1, 0, 1, 2);

    QPlainTextEdit* completion = message_box(form_.completion_msg);
    grid->addWidget(caption_label(QStringLiteral("&Message upon completion:"), completion), 2, 0, 1, 2);
    grid->addWidget(completion, 3, 0, 1, 2);

    auto* show_room = new QComboBox;
    fill(show_room, show_room_lines(adv_), form_.show_room);
    connect(show_room, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { form_.show_room = std::max(0, index); });
    grid->addWidget(caption_label(QStringLiteral("Then show description for room:"), show_room), 4, 0);
    grid->addWidget(show_room, 4, 1);

    QPlainTextEdit* extra = message_box(form_.extra_msg);
    grid->addWidget(caption_label(QStringLiteral("&Additional Message:"), extra), 5, 0, 1, 2);
    grid->addWidget(extra, 6, 0, 1, 2);

    rooms_ = new QListWidget;
    rooms_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::string& line : RoomSelection::lines(adv_)) rooms_->addItem(qs(line));
    sync_rooms();
    connect(rooms_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (syncing_rooms_) return;
                for (const QModelIndex& index : deselected.indexes()) form_.rooms.set(index.row(), false);
                for (const QModelIndex& index : selected.indexes()) form_.rooms.set(index.row(), true);
                sync_rooms();
            });
    grid->addWidget(caption_label(QStringLiteral("&Task can be completed in:"), rooms_), 7, 0, 1, 2);
    grid->addWidget(rooms_, 8, 0, 1, 2);
    return page;
}

void TaskDialog::sync_rooms() {
    syncing_rooms_ = true;
    for (int line = 0; line < rooms_->count(); ++line)
        rooms_->item(line)->setSelected(form_.rooms.selected(line));
    syncing_rooms_ = false;
}

// ---- "&Restrictions" and "&Actions" ----------------------------------------------

QWidget* TaskDialog::restrictions_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(QStringLiteral("Add each restriction by clicking on the Add button below.  Each "
                                           "restriction will be checked in the order of the list below."));
    text->setWordWrap(true);
    layout->addWidget(text);
    restrictions_ = named(new QListWidget, QStringLiteral("Restrictions"));
    auto* row = new QHBoxLayout;
    row->addWidget(restrictions_, 1);
    auto* arrows = new QVBoxLayout;
    promote_ = button(QStringLiteral("\u2191"), page);
    promote_->setAccessibleName(QStringLiteral("Promote"));
    promote_->setToolTip(QStringLiteral("Promote"));
    relegate_ = button(QStringLiteral("\u2193"), page);
    relegate_->setAccessibleName(QStringLiteral("Relegate"));
    relegate_->setToolTip(QStringLiteral("Relegate"));
    arrows->addWidget(promote_);
    arrows->addWidget(relegate_);
    arrows->addStretch();
    row->addLayout(arrows);
    layout->addLayout(row, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* add = button(QStringLiteral("&Add"), page);
    edit_restriction_ = button(QStringLiteral("&Edit"), page);
    delete_restriction_ = button(QStringLiteral("&Delete"), page);
    buttons->addWidget(add);
    buttons->addWidget(edit_restriction_);
    buttons->addWidget(delete_restriction_);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &TaskDialog::add_restriction);
    connect(edit_restriction_, &QPushButton::clicked, this, &TaskDialog::edit_restriction);
    connect(delete_restriction_, &QPushButton::clicked, this, &TaskDialog::delete_restriction);
    connect(promote_, &QPushButton::clicked, this, [this] { move_restriction(true); });
    connect(relegate_, &QPushButton::clicked, this, [this] { move_restriction(false); });
    connect(restrictions_, &QListWidget::itemDoubleClicked, this, &TaskDialog::edit_restriction);
    connect(restrictions_, &QListWidget::itemSelectionChanged, this, &TaskDialog::update_enabling);

    restrictions_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(restrictions_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("&Add Restriction"), this, &TaskDialog::add_restriction);
        const int row = restrictions_->currentRow();
        const bool any = !restrictions_->selectedItems().isEmpty();
        menu.addAction(QStringLiteral("&Edit Restriction"), this, &TaskDialog::edit_restriction)->setEnabled(any);
        menu.addAction(QStringLiteral("&Delete Restriction"), this, &TaskDialog::delete_restriction)->setEnabled(any);
        menu.addAction(QStringLiteral("&Promote"), this, [this] { move_restriction(true); })
            ->setEnabled(any && row > 0);
        menu.addAction(QStringLiteral("&Relegate"), this, [this] { move_restriction(false); })
            ->setEnabled(any && row + 1 < restrictions_->count());
        menu.exec(restrictions_->viewport()->mapToGlobal(at));
    });
    return page;
}

QWidget* TaskDialog::actions_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(
        QStringLiteral("To add a resulting action from this task, simply click on the Add button below"));
    text->setWordWrap(true);
    layout->addWidget(text);
    actions_ = named(new QListWidget, QStringLiteral("Actions"));
    layout->addWidget(actions_, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* add = button(QStringLiteral("&Add"), page);
    edit_action_ = button(QStringLiteral("&Edit"), page);
    delete_action_ = button(QStringLiteral("&Delete"), page);
    buttons->addWidget(add);
    buttons->addWidget(edit_action_);
    buttons->addWidget(delete_action_);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &TaskDialog::add_action);
    connect(edit_action_, &QPushButton::clicked, this, &TaskDialog::edit_action);
    connect(delete_action_, &QPushButton::clicked, this, &TaskDialog::delete_action);
    connect(actions_, &QListWidget::itemDoubleClicked, this, &TaskDialog::edit_action);
    connect(actions_, &QListWidget::itemSelectionChanged, this, &TaskDialog::update_enabling);

    actions_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(actions_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("&Add Action"), this, &TaskDialog::add_action);
        const bool any = !actions_->selectedItems().isEmpty();
        menu.addAction(QStringLiteral("&Edit Action"), this, &TaskDialog::edit_action)->setEnabled(any);
        menu.addAction(QStringLiteral("&Delete Action"), this, &TaskDialog::delete_action)->setEnabled(any);
        menu.exec(actions_->viewport()->mapToGlobal(at));
    });
    return page;
}

void TaskDialog::show_restrictions(int select) {
    restrictions_->clear();
    for (const Restriction& r : form_.restrictions) restrictions_->addItem(qs(describe_restriction(adv_, r)));
    if (select >= 0 && select < restrictions_->count()) restrictions_->setCurrentRow(select);
    update_enabling();
}

void TaskDialog::show_actions(int select) {
    actions_->clear();
    for (const Action& a : form_.actions) actions_->addItem(qs(describe_action(adv_, a)));
    if (select >= 0 && select < actions_->count()) actions_->setCurrentRow(select);
    update_enabling();
}

void TaskDialog::add_restriction() {
    RestrictionDialog dialog(adv_, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    form_.restrictions.push_back(dialog.restriction());
    show_restrictions(static_cast<int>(form_.restrictions.size()) - 1);
}

void TaskDialog::edit_restriction() {
    const int row = restrictions_->currentRow();
    if (row < 0 || restrictions_->selectedItems().isEmpty()) return;
    RestrictionDialog dialog(adv_, &form_.restrictions[static_cast<size_t>(row)], this);
    if (dialog.exec() != QDialog::Accepted) return;
    form_.restrictions[static_cast<size_t>(row)] = dialog.restriction();
    show_restrictions(row);
}

void TaskDialog::delete_restriction() {
    const int row = restrictions_->currentRow();
    if (row < 0 || restrictions_->selectedItems().isEmpty()) return;
    form_.restrictions.erase(form_.restrictions.begin() + row);
    show_restrictions(std::min(row, static_cast<int>(form_.restrictions.size()) - 1));
}

void TaskDialog::move_restriction(bool up) {
    const int row = restrictions_->currentRow();
    if (row < 0 || restrictions_->selectedItems().isEmpty()) return;
    const int moved = up ? promote(form_.restrictions, row) : relegate(form_.restrictions, row);
    if (moved >= 0) show_restrictions(moved);
}

void TaskDialog::add_action() {
    ActionDialog dialog(adv_, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    form_.actions.push_back(dialog.action());
    show_actions(static_cast<int>(form_.actions.size()) - 1);
}

void TaskDialog::edit_action() {
    const int row = actions_->currentRow();
    if (row < 0 || actions_->selectedItems().isEmpty()) return;
    ActionDialog dialog(adv_, &form_.actions[static_cast<size_t>(row)], this);
    if (dialog.exec() != QDialog::Accepted) return;
    form_.actions[static_cast<size_t>(row)] = dialog.action();
    show_actions(row);
}

void TaskDialog::delete_action() {
    const int row = actions_->currentRow();
    if (row < 0 || actions_->selectedItems().isEmpty()) return;
    form_.actions.erase(form_.actions.begin() + row);
    show_actions(std::min(row, static_cast<int>(form_.actions.size()) - 1));
}

// ---- "&Reversible" and "&Hints" ---------------------------------------------------

QWidget* TaskDialog::reversible_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const QString repeatable_caption =
        QStringLiteral("Repeatable task      (any positive score will only count the first time)");
    repeatable_ = named(new QCheckBox(repeatable_caption), repeatable_caption);
    repeatable_->setChecked(form_.repeatable);
    reversible_ = named(new QCheckBox(QStringLiteral("Reversible task")), QStringLiteral("Reversible task"));
    reversible_->setChecked(form_.reversible);
    connect(repeatable_, &QCheckBox::toggled, this, [this](bool on) {
        form_.repeatable = on;
        update_enabling();
    });
    connect(reversible_, &QCheckBox::toggled, this, [this](bool on) {
        form_.reversible = on;
        update_enabling();
    });
    layout->addWidget(repeatable_);
    layout->addWidget(reversible_);

    reverse_commands_ = command_box(form_.reverse_commands);
    reverse_label_ = caption_label(QStringLiteral(" What to type to reverse:"), reverse_commands_);
    layout->addWidget(reverse_label_);
    layout->addWidget(reverse_commands_);
    reverse_msg_ = message_box(form_.reverse_msg);
    reverse_msg_label_ = caption_label(QStringLiteral("Message once reversed:"), reverse_msg_);
    layout->addWidget(reverse_msg_label_);
    layout->addWidget(reverse_msg_);
    repeat_msg_ = message_box(form_.repeat_msg);
    repeat_msg_label_ = caption_label(QStringLiteral("Message if task tried again:"), repeat_msg_);
    layout->addWidget(repeat_msg_label_);
    layout->addWidget(repeat_msg_);
    return page;
}

QWidget* TaskDialog::hints_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* question = new QLineEdit(qs(form_.hint_question));
    connect(question, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.hint_question = one_paragraph(ss(text)); });
    layout->addWidget(caption_label(QStringLiteral("Question for this task:"), question));
    layout->addWidget(question);
    QPlainTextEdit* subtle = message_box(form_.hint_subtle);
    layout->addWidget(caption_label(QStringLiteral("Subtle hint:"), subtle));
    layout->addWidget(subtle);
    QPlainTextEdit* sledgehammer = message_box(form_.hint_sledgehammer);
    layout->addWidget(caption_label(QStringLiteral("Sledgehammer hint:"), sledgehammer));
    layout->addWidget(sledgehammer);
    return page;
}

void TaskDialog::update_enabling() {
    if (restrictions_) {
        const bool any = !restrictions_->selectedItems().isEmpty();
        const int row = restrictions_->currentRow();
        edit_restriction_->setEnabled(any);
        delete_restriction_->setEnabled(any);
        promote_->setEnabled(any && row > 0);
        relegate_->setEnabled(any && row + 1 < restrictions_->count());
    }
    if (actions_) {
        const bool any = !actions_->selectedItems().isEmpty();
        edit_action_->setEnabled(any);
        delete_action_->setEnabled(any);
    }
    if (repeat_msg_) {
        repeat_msg_->setEnabled(!form_.repeatable);
        repeat_msg_label_->setEnabled(!form_.repeatable);
        reverse_commands_->setEnabled(form_.reversible);
        reverse_label_->setEnabled(form_.reversible);
        reverse_msg_->setEnabled(form_.reversible);
        reverse_msg_label_->setEnabled(form_.reversible);
    }
}

}  // namespace vortan::generator
