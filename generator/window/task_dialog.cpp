/*
 * Builds the five-tab task editor over a TaskForm made from the edited task or for a new one. Most
 * controls write into form_ as they change, through lambdas bound to its fields; the room flags,
 * sound and picture are copied only in accept. Restrictions and actions are edited in their own
 * dialogs through run_entry_dialog, and each change rebuilds its list with show_restrictions or
 * show_actions, which end with update_enabling. The buttons' enabled states follow the lists'
 * selections and the repeatable and reversible boxes.
 */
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
#include "generator/editor_texts.h"
#include "generator/restriction_form.h"
#include "generator/window/action_dialog.h"
#include "generator/window/combo_lists.h"
#include "generator/window/editor_frame.h"
#include "generator/window/form_controls.h"
#include "generator/window/media_buttons.h"
#include "generator/window/paragraph_edit.h"
#include "generator/window/restriction_dialog.h"
#include "generator/window/room_flag_list_widget.h"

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
            // Return and Enter are consumed, so neither the dialog's default button nor the combo
            // box sees them; the callback moves to the next entry instead.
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

}  // namespace

TaskDialog::TaskDialog(const EditorContext& context, const Task* task, QWidget* parent)
    : QDialog(parent),
      context_(context),
      adv_(context.adventure),
      form_(task ? TaskForm::for_edit(adv_, *task) : TaskForm::for_new(adv_)) {
    const bool adding = task == nullptr;
    setObjectName(QStringLiteral("TaskDialog"));
    tabs_ = new QTabWidget;
    tabs_->addTab(description_tab(), QStringLiteral("&Description"));
    tabs_->addTab(restrictions_tab(), QStringLiteral("&Restrictions"));
    tabs_->addTab(actions_tab(), QStringLiteral("&Actions"));
    tabs_->addTab(reversible_tab(), QStringLiteral("&Reversible"));
    tabs_->addTab(hints_tab(), QStringLiteral("&Hints"));
    const QString confirm_caption = adding ? QStringLiteral("&Add task") : QStringLiteral("&Update task");
    lay_out_editor(this, adding ? QStringLiteral("Add a task") : QStringLiteral("Edit a task"), tabs_,
                   confirm_caption)
        ->setAccessibleName(spoken(confirm_caption));

    // The lists are filled, with no selection, only after all tabs exist, because update_enabling
    // touches controls on several tabs.
    show_restrictions(-1);
    show_actions(-1);
    update_enabling();
}

void TaskDialog::accept() {
    // These three controls are not bound to form_ as they change, so their values are copied here;
    // on Cancel they stay as they were.
    form_.rooms = rooms_->flags();
    form_.sound = media_->sound();
    form_.picture = media_->picture();
    QDialog::accept();
}

// ---- Controls shared by the tabs ------------------------------------------------

QComboBox* TaskDialog::command_box(CommandList& list) {
    // The combo shows kMaxPatterns slots of the CommandList, whose cursor is the slot being
    // edited; NoInsert keeps typing from adding items, and the list is captured by reference, so
    // it must outlive the box.
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // no completing a command from another slot
    for (int i = 0; i < kMaxPatterns; ++i) box->addItem(qt_text(list.shown(i)));
    box->setCurrentIndex(list.cursor());
    // The edit box gets the entry itself, not its drop-down line, so an empty slot opens empty
    // rather than with the drop-down's placeholder.
    box->setEditText(qt_text(list.entry(list.cursor())));
    QLineEdit* edit = box->lineEdit();

    // The author's text as edited (typed, pasted, deleted) replaces the entry
    // at the cursor; the drop-down shows empty entries as "-blank-".
    connect(edit, &QLineEdit::textEdited, box, [box, edit, &list](const QString& text) {
        list.edited(text.toStdString());
        // The caret is saved before the item text changes, because rewriting the edit box moves
        // it; it is put back after the author's text is restored.
        const int caret = edit->cursorPosition();
        box->setItemText(list.cursor(), qt_text(list.shown(list.cursor())));
        if (edit->text() != text) {  // the drop-down rewrote the edit box with its line
            edit->setText(text);
            edit->setCursorPosition(caret);
        }
    });
    auto show_entry = [box, &list] {
        // The blocker keeps the box's own signals quiet while it is set to match the list.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(list.cursor());
        box->setEditText(qt_text(list.entry(list.cursor())));
    };
    // Picking a slot from the drop-down moves the list's cursor there and shows that slot's entry
    // for editing.
    connect(box, qOverload<int>(&QComboBox::activated), box, [&list, show_entry](int index) {
        list.choose(index);
        show_entry();
    });
    edit->installEventFilter(new EnterMovesOn(box, [box, &list] {
        // Enter advances the list's cursor; the box follows it with its edit text cleared.
        list.next();
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(list.cursor());
        box->setEditText(QString());
    }));
    return box;
}

ParagraphEdit* TaskDialog::message_box(const QString& caption, std::string& field) {
    auto* box = new ParagraphEdit(spoken(caption));
    box->set_text(field);
    // Every change copies the text into the field, which is held by reference and must outlive the
    // box.
    connect(box, &QPlainTextEdit::textChanged, this, [box, &field] { field = box->text(); });
    return box;
}

// ---- "&Description" ------------------------------------------------------------

QWidget* TaskDialog::description_tab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    QComboBox* commands = command_box(form_.commands);
    auto* help = list_button(QStringLiteral("?"));
    help->setAccessibleName(QStringLiteral("Help"));
    help->setToolTip(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this, [this] {
        const Notice notice = task_help_notice();
        // The help text comes from task_help_notice and is shown as an information box.
        QMessageBox::information(this, qt_text(notice.title), qt_text(notice.text));
    });
    media_ = new MediaButtons(QStringLiteral("Task"), context_.file_chooser());
    media_->set_values(form_.sound, form_.picture);
    // The sound and picture buttons show only when the adventure has sound or graphics enabled.
    media_->show_buttons(adv_.sound_enabled != 0, adv_.graphics_enabled != 0);
    auto* command_row = new QHBoxLayout;
    command_row->addWidget(commands, 1);
    command_row->addWidget(help);
    command_row->addWidget(media_);
    grid->addWidget(caption_for(QStringLiteral(" &What the user must type:"), commands), 0, 0, 1, 2);
    grid->addLayout(command_row, 1, 0, 1, 2);

    const QString completion_caption = QStringLiteral("&Message upon completion:");
    ParagraphEdit* completion = message_box(completion_caption, form_.completion_msg);
    grid->addWidget(caption_for(completion_caption, completion), 2, 0, 1, 2);
    grid->addWidget(completion, 3, 0, 1, 2);

    auto* show_room = choice_box(QStringLiteral("Then show description for room:"), show_room_lines(adv_));
    show_room->setCurrentIndex(form_.show_room);
    connect(show_room, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { form_.show_room = std::max(0, index); });
    grid->addWidget(caption_for(QStringLiteral("Then show description for room:"), show_room), 4, 0);
    grid->addWidget(show_room, 4, 1);

    const QString extra_caption = QStringLiteral("&Additional Message:");
    ParagraphEdit* extra = message_box(extra_caption, form_.extra_msg);
    grid->addWidget(caption_for(extra_caption, extra), 5, 0, 1, 2);
    grid->addWidget(extra, 6, 0, 1, 2);

    const QString rooms_caption = QStringLiteral("&Task can be completed in:");
    // The room flags are read back only in accept.
    rooms_ = new RoomFlagListWidget(adv_, false, spoken(rooms_caption));
    rooms_->set_flags(form_.rooms);
    grid->addWidget(caption_for(rooms_caption, rooms_), 7, 0, 1, 2);
    grid->addWidget(rooms_, 8, 0, 1, 2);
    return page;
}

// ---- "&Restrictions" and "&Actions" ----------------------------------------------

namespace {

// The selected line of a list, -1 when none.
int selected_row(const QListWidget* list) {
    // A list can keep a current row with nothing selected, as after a removal; that counts as
    // none, so Edit and Delete are disabled.
    return list->selectedItems().isEmpty() ? -1 : list->currentRow();
}

// Opens `Dialog` for a new entry (`row` < 0) or for entry `row`, and stores
// the entry on OK. Returns the entry's row, -1 when cancelled.
template <class Dialog, class Record>
int run_entry_dialog(const Adventure& adv, std::vector<Record>& records, int row, QWidget* parent) {
    const bool adding = row < 0;
    // Adding passes no record, editing passes the one at row; row must be valid when editing.
    Dialog dialog(adv, adding ? nullptr : &records[static_cast<size_t>(row)], parent);
    if (dialog.exec() != QDialog::Accepted) return -1;
    if (!adding) {
        records[static_cast<size_t>(row)] = dialog.stored();
        return row;
    }
    records.push_back(dialog.stored());
    // A new entry is appended, so its row is the last one: with two entries the new one is row 2.
    return static_cast<int>(records.size()) - 1;
}

// Removes entry `row` (no question is asked); returns the row to select.
template <class Record>
int erase_entry(std::vector<Record>& records, int row) {
    records.erase(records.begin() + row);
    // row must be valid; the same row stays selected unless it was the last: erasing row 2 of
    // three selects row 1, and erasing the only entry gives -1, no selection.
    return std::min(row, static_cast<int>(records.size()) - 1);
}

}  // namespace

TaskDialog::EntryControls TaskDialog::entry_list(QWidget* page, const QString& intro, const QString& name,
                                                 const QString& noun, QLayout* beside) {
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(intro);
    text->setWordWrap(true);
    layout->addWidget(text);
    EntryControls controls;
    controls.list = new QListWidget;
    controls.list->setAccessibleName(name);
    auto* row = new QHBoxLayout;
    row->addWidget(controls.list, 1);
    if (beside) row->addLayout(beside);
    layout->addLayout(row, 1);
    auto* buttons = new QHBoxLayout;
    controls.add = list_button(QStringLiteral("&Add"));
    controls.edit = list_button(QStringLiteral("&Edit"));
    controls.remove = list_button(QStringLiteral("&Delete"));
    buttons->addWidget(controls.add);
    buttons->addWidget(controls.edit);
    buttons->addWidget(controls.remove);
    layout->addLayout(buttons);
    // A double click acts as the Edit button, with the same enabling.
    connect(controls.list, &QListWidget::itemDoubleClicked, controls.edit, &QPushButton::click);
    connect(controls.list, &QListWidget::itemSelectionChanged, this, &TaskDialog::update_enabling);

    // The context menu: the buttons' commands, and the arrows' where there are any.
    controls.list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built when asked for, each item mirroring its button's current enabled state;
    // controls is captured by value, as its pointers do not change.
    connect(controls.list, &QListWidget::customContextMenuRequested, this, [this, controls, noun](const QPoint& at) {
        QMenu menu(this);
        const auto item = [&menu](const QString& caption, QPushButton* like) {
            menu.addAction(caption, like, &QPushButton::click)->setEnabled(like->isEnabled());
        };
        item(QStringLiteral("&Add ") + noun, controls.add);
        item(QStringLiteral("&Edit ") + noun, controls.edit);
        item(QStringLiteral("&Delete ") + noun, controls.remove);
        // restrictions_ is assigned only after entry_list returns, but the menu is built later, so
        // this test tells the restrictions list from the actions list.
        if (controls.list == restrictions_.list) {
            item(QStringLiteral("&Promote"), promote_);
            item(QStringLiteral("&Relegate"), relegate_);
        }
        // The request's point is in viewport coordinates, so it is mapped from the viewport.
        menu.exec(controls.list->viewport()->mapToGlobal(at));
    });
    return controls;
}

QWidget* TaskDialog::restrictions_tab() {
    auto* page = new QWidget;
    auto* arrows = new QVBoxLayout;
    promote_ = list_button(QStringLiteral("\u2191"));
    promote_->setAccessibleName(QStringLiteral("Promote"));
    promote_->setToolTip(QStringLiteral("Promote"));
    relegate_ = list_button(QStringLiteral("\u2193"));
    relegate_->setAccessibleName(QStringLiteral("Relegate"));
    relegate_->setToolTip(QStringLiteral("Relegate"));
    arrows->addWidget(promote_);
    arrows->addWidget(relegate_);
    arrows->addStretch();
    restrictions_ = entry_list(page,
                               QStringLiteral("Add each restriction by clicking on the Add button below.  Each "
                                              "restriction will be checked in the order of the list below."),
                               QStringLiteral("Restrictions"), QStringLiteral("Restriction"), arrows);
    const EntryControls& c = restrictions_;
    connect(c.add, &QPushButton::clicked, this, [this] {
        // A new restriction is selected once stored; a cancelled dialog leaves the list unchanged.
        const int row = run_entry_dialog<RestrictionDialog>(adv_, form_.restrictions, -1, this);
        if (row >= 0) show_restrictions(row);
    });
    connect(c.edit, &QPushButton::clicked, this, [this] {
        const int row = selected_row(restrictions_.list);
        // The list is rebuilt only when the edit was confirmed.
        if (row >= 0 && run_entry_dialog<RestrictionDialog>(adv_, form_.restrictions, row, this) >= 0)
            show_restrictions(row);
    });
    connect(c.remove, &QPushButton::clicked, this, [this] {
        const int row = selected_row(restrictions_.list);
        // Deleting asks no question; the neighbouring entry is selected afterwards.
        if (row >= 0) show_restrictions(erase_entry(form_.restrictions, row));
    });
    // The order of the list is the order in which the restrictions are tested.
    auto move = [this](bool up) {
        const int row = selected_row(restrictions_.list);
        if (row < 0) return;
        // promote and relegate return the entry's new row; a negative result leaves the list as it
        // is.
        const int moved = up ? promote(form_.restrictions, row) : relegate(form_.restrictions, row);
        if (moved >= 0) show_restrictions(moved);
    };
    connect(promote_, &QPushButton::clicked, this, [move] { move(true); });
    connect(relegate_, &QPushButton::clicked, this, [move] { move(false); });
    return page;
}

QWidget* TaskDialog::actions_tab() {
    auto* page = new QWidget;
    actions_ = entry_list(
        page, QStringLiteral("To add a resulting action from this task, simply click on the Add button below"),
        QStringLiteral("Actions"), QStringLiteral("Action"), nullptr);
    const EntryControls& c = actions_;
    connect(c.add, &QPushButton::clicked, this, [this] {
        const int row = run_entry_dialog<ActionDialog>(adv_, form_.actions, -1, this);
        if (row >= 0) show_actions(row);
    });
    connect(c.edit, &QPushButton::clicked, this, [this] {
        const int row = selected_row(actions_.list);
        if (row >= 0 && run_entry_dialog<ActionDialog>(adv_, form_.actions, row, this) >= 0) show_actions(row);
    });
    connect(c.remove, &QPushButton::clicked, this, [this] {
        const int row = selected_row(actions_.list);
        if (row >= 0) show_actions(erase_entry(form_.actions, row));
    });
    return page;
}

void TaskDialog::show_restrictions(int select) {
    QListWidget* list = restrictions_.list;
    // The list is rebuilt from form_ each time; a select value outside the list leaves nothing
    // selected.
    list->clear();
    for (const Restriction& r : form_.restrictions) list->addItem(qt_text(describe_restriction(adv_, r)));
    if (select >= 0 && select < list->count()) list->setCurrentRow(select);
    update_enabling();
}

void TaskDialog::show_actions(int select) {
    QListWidget* list = actions_.list;
    list->clear();
    for (const Action& a : form_.actions) list->addItem(qt_text(describe_action(adv_, a)));
    if (select >= 0 && select < list->count()) list->setCurrentRow(select);
    update_enabling();
}

// ---- "&Reversible" and "&Hints" ---------------------------------------------------

QWidget* TaskDialog::reversible_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const QString repeatable_caption =
        QStringLiteral("Repeatable task      (any positive score will only count the first time)");
    repeatable_ = new QCheckBox(repeatable_caption);
    // simplified() collapses the caption's run of spaces for the accessible name.
    repeatable_->setAccessibleName(repeatable_caption.simplified());
    repeatable_->setChecked(form_.repeatable);
    reversible_ = check_box(QStringLiteral("Reversible task"));
    reversible_->setChecked(form_.reversible);
    // Each box writes its state into form_ and re-enables the controls that depend on it.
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
    reverse_label_ = caption_for(QStringLiteral(" What to type to reverse:"), reverse_commands_);
    layout->addWidget(reverse_label_);
    layout->addWidget(reverse_commands_);
    const QString reversed_caption = QStringLiteral("Message once reversed:");
    reverse_msg_ = message_box(reversed_caption, form_.reverse_msg);
    reverse_msg_label_ = caption_for(reversed_caption, reverse_msg_);
    layout->addWidget(reverse_msg_label_);
    layout->addWidget(reverse_msg_);
    const QString again_caption = QStringLiteral("Message if task tried again:");
    repeat_msg_ = message_box(again_caption, form_.repeat_msg);
    repeat_msg_label_ = caption_for(again_caption, repeat_msg_);
    layout->addWidget(repeat_msg_label_);
    layout->addWidget(repeat_msg_);
    return page;
}

QWidget* TaskDialog::hints_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* question = new QLineEdit(qt_text(form_.hint_question));
    connect(question, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.hint_question = one_paragraph(text.toStdString()); });
    layout->addWidget(caption_for(QStringLiteral("Question for this task:"), question));
    layout->addWidget(question);
    // Each hint caption is paired with a pointer to its form_ field, so one loop builds both
    // boxes.
    for (const auto& [caption, field] : {std::pair{QStringLiteral("Subtle hint:"), &form_.hint_subtle},
                                         std::pair{QStringLiteral("Sledgehammer hint:"), &form_.hint_sledgehammer}}) {
        ParagraphEdit* hint = message_box(caption, *field);
        layout->addWidget(caption_for(caption, hint));
        layout->addWidget(hint);
    }
    return page;
}

void TaskDialog::update_enabling() {
    if (restrictions_.list) {
        const int row = selected_row(restrictions_.list);
        restrictions_.edit->setEnabled(row >= 0);
        restrictions_.remove->setEnabled(row >= 0);
        // Promote needs an entry above and Relegate one below: with three restrictions and row 2
        // selected, Promote is enabled and Relegate is not, as 2 + 1 < 3 fails.
        promote_->setEnabled(row > 0);
        relegate_->setEnabled(row >= 0 && row + 1 < restrictions_.list->count());
    }
    if (actions_.list) {
        const int row = selected_row(actions_.list);
        actions_.edit->setEnabled(row >= 0);
        actions_.remove->setEnabled(row >= 0);
    }
    if (repeat_msg_) {
        // The message for a repeated try applies only to a task that is not repeatable; the
        // reverse command and message apply only to a reversible one.
        repeat_msg_->setEnabled(!form_.repeatable);
        repeat_msg_label_->setEnabled(!form_.repeatable);
        reverse_commands_->setEnabled(form_.reversible);
        reverse_label_->setEnabled(form_.reversible);
        reverse_msg_->setEnabled(form_.reversible);
        reverse_msg_label_->setEnabled(form_.reversible);
    }
}

}  // namespace vortan::generator
