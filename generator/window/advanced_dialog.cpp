/*
 * Builds the Advanced dialog's three tabs: room groups, synonyms and variables, each a list with
 * Add, Edit and Delete buttons. Each command opens a small modal entry dialog and changes doc_ at
 * once through the document functions. fill_lists then rebuilds every list from the adventure and
 * the row is reselected, so a list row is the index of its record. The synonym tab keeps two
 * parallel lists in step.
 */
#include "generator/window/advanced_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "generator/advanced_forms.h"
#include "generator/window/combo_lists.h"
#include "generator/window/form_controls.h"

namespace vortan::generator {

namespace {

// Gives the row of the first selected item, or -1 when nothing is selected; the edit and delete
// commands stop on -1.
int selected_row(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// The selection is cleared first, so an out-of-range row, such as -1 or a row past a shortened
// list, leaves nothing selected.
void select_row(QListWidget* list, int row) {
    list->clearSelection();
    if (row < 0 || row >= list->count()) return;
    // The row is made current and selected, so selected_row finds it and keyboard moves start from
    // it.
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

// "Select Rooms": a group's name and its member rooms.
class SelectRoomsDialog : public QDialog {
public:
    // Lists every room in adventure order and preselects those whose entry in members is true; a
    // members vector shorter than the room list leaves the remaining rooms unselected.
    SelectRoomsDialog(QWidget* parent, const Adventure& adv, const QString& name, const std::vector<bool>& members)
        : QDialog(parent), name_(new QLineEdit(name)), rooms_(named(new QListWidget, QStringLiteral("Rooms"))) {
        setWindowTitle(QStringLiteral("Select Rooms"));
        setObjectName(QStringLiteral("SelectRoomsDialog"));
        without_close_box(this);
        // Multi-selection lets a click toggle one room without clearing the others.
        rooms_->setSelectionMode(QAbstractItemView::MultiSelection);
        for (const Room& room : adv.rooms) rooms_->addItem(qt_text(room.short_desc));
        for (int r = 0; r < rooms_->count() && static_cast<size_t>(r) < members.size(); ++r)
            rooms_->item(r)->setSelected(members[static_cast<size_t>(r)]);
        auto* form = new QFormLayout;
        form->addRow(caption_for(QStringLiteral("Name:"), name_), name_);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(rooms_, 1);
        layout->addWidget(ok_cancel(this));
    }
    std::string name() const { return name_->text().toStdString(); }
    // One entry per listed room, in the same order that members was read.
    std::vector<bool> selection() const {
        std::vector<bool> selected(static_cast<size_t>(rooms_->count()), false);
        for (int r = 0; r < rooms_->count(); ++r) selected[static_cast<size_t>(r)] = rooms_->item(r)->isSelected();
        return selected;
    }

private:
    QLineEdit* name_;
    QListWidget* rooms_;
};

// Two boxes, "OK" enabled only while both hold something.
class EntryDialog : public QDialog {
public:
    EntryDialog(QWidget* parent, const QString& caption, const QString& first_caption, const QString& first,
                const QString& second_caption, const QString& second)
        : QDialog(parent), first_(new QLineEdit(first)), second_(new QLineEdit(second)), buttons_(ok_cancel(this)) {
        setWindowTitle(caption);
        without_close_box(this);
        auto* form = new QFormLayout;
        form->addRow(caption_for(first_caption, first_), first_);
        form->addRow(caption_for(second_caption, second_), second_);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(buttons_);
        connect(first_, &QLineEdit::textChanged, this, [this] { enable_ok(); });
        connect(second_, &QLineEdit::textChanged, this, [this] { enable_ok(); });
        // Called once here, so an add, which starts with empty boxes, opens with OK disabled.
        enable_ok();
    }
    std::string first() const { return first_->text().toStdString(); }
    std::string second() const { return second_->text().toStdString(); }

protected:
    QLineEdit* first_;
    QLineEdit* second_;

private:
    void enable_ok() {
        // Only emptiness is tested here; VariableEntryDialog adds its own check in accept.
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(!first_->text().isEmpty() && !second_->text().isEmpty());
    }
    QDialogButtonBox* buttons_;
};

// A variable's name and initial value; a reserved name is refused with a
// warning and the entry stays open.
class VariableEntryDialog : public EntryDialog {
public:
    VariableEntryDialog(QWidget* parent, FileCommandUi& ui, const QString& caption, const Variable& shown)
        : EntryDialog(parent, caption, QStringLiteral("Variable name:"), qt_text(shown.name),
                      QStringLiteral("Initial value:"), QString::number(shown.value)),
          ui_(ui) {
        setObjectName(QStringLiteral("VariableDialog"));
        keep_canonical(second_, variable_value_text);
    }
    void accept() override {
        // confirm_variable_entry gives either a refusal or the variable. On a refusal the notice
        // is shown, the name box takes focus and the dialog stays open.
        const VariableEntry entry = confirm_variable_entry(first(), second());
        if (entry.refusal) {
            ui_.tell(*entry.refusal);
            first_->setFocus();
            return;
        }
        // The confirmed variable is kept for the caller, which reads it only after an accepted
        // exec.
        variable_ = *entry.variable;
        QDialog::accept();
    }
    const Variable& variable() const { return variable_; }

private:
    FileCommandUi& ui_;
    Variable variable_;
};

}  // namespace

// The tab positions are fixed (0 room groups, 1 synonyms, 2 variables), and the dialog opens on
// room groups.
AdvancedDialog::AdvancedDialog(QWidget* parent, Document& doc, FileCommandUi& ui)
    : QDialog(parent), doc_(doc), ui_(ui), tabs_(new QTabWidget) {
    setWindowTitle(QStringLiteral("Advanced"));
    setObjectName(QStringLiteral("AdvancedDialog"));
    without_close_box(this);
    tabs_->addTab(list_page(QStringLiteral("Room Groups"), groups_, group_buttons_, QStringLiteral("Group"),
                            &AdvancedDialog::add_group, &AdvancedDialog::edit_group, &AdvancedDialog::delete_group),
                  QStringLiteral("Room Groups"));
    tabs_->addTab(synonyms_page(), QStringLiteral("Synonyms"));
    tabs_->addTab(list_page(QStringLiteral("Variables"), variables_, variable_buttons_, QStringLiteral("Variable"),
                            &AdvancedDialog::add_variable, &AdvancedDialog::edit_variable,
                            &AdvancedDialog::delete_variable),
                  QStringLiteral("Variables"));
    tabs_->setCurrentIndex(0);

    // There is only OK and no cancel, since each command has already changed doc_ by the time the
    // dialog closes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    set_caption_name(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Ok)->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buttons);
    // fill_lists comes last because it needs groups_, commands_ and variables_, which the pages
    // create.
    fill_lists();
}

// Builds the three buttons on `page`; each calls its member-function pointer on this dialog.
AdvancedDialog::TabButtons AdvancedDialog::make_buttons(QWidget* page, void (AdvancedDialog::*add)(),
                                                        void (AdvancedDialog::*edit)(),
                                                        void (AdvancedDialog::*remove)()) {
    TabButtons buttons;
    auto make = [this, page](const QString& caption, void (AdvancedDialog::*slot)()) {
        auto* button = named(new QPushButton(caption, page), caption);
        connect(button, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
        return button;
    };
    buttons.add = make(QStringLiteral("&Add"), add);
    buttons.edit = make(QStringLiteral("&Edit"), edit);
    buttons.remove = make(QStringLiteral("&Delete"), remove);
    return buttons;
}

void AdvancedDialog::add_context_menu(QListWidget* list, const QString& what, void (AdvancedDialog::*add)(),
                                      void (AdvancedDialog::*edit)(), void (AdvancedDialog::*remove)()) {
    // CustomContextMenu makes the list emit customContextMenuRequested instead of showing a
    // default menu.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(list);
    menu->setObjectName(what + QStringLiteral(" menu"));
    QAction* add_item = menu->addAction(QStringLiteral("&Add ") + what);
    QAction* edit_item = menu->addAction(QStringLiteral("&Edit ") + what);
    QAction* delete_item = menu->addAction(QStringLiteral("&Delete ") + what);
    connect(add_item, &QAction::triggered, this, [this, add] { (this->*add)(); });
    connect(edit_item, &QAction::triggered, this, [this, edit] { (this->*edit)(); });
    connect(delete_item, &QAction::triggered, this, [this, remove] { (this->*remove)(); });
    // The menu is built once; Edit and Delete are enabled anew at each popup, from the selection
    // at that moment.
    connect(list, &QListWidget::customContextMenuRequested, this, [list, menu, edit_item, delete_item](const QPoint& at) {
        const bool any = selected_row(list) >= 0;
        edit_item->setEnabled(any);
        delete_item->setEnabled(any);
        menu->popup(list->viewport()->mapToGlobal(at));
    });
}

// `list` and `buttons` refer to the dialog's members, so the page fills them in. A double click
// edits, and any selection change reruns update_buttons for all tabs.
QWidget* AdvancedDialog::list_page(const QString& caption, QListWidget*& list, TabButtons& buttons,
                                   const QString& what, void (AdvancedDialog::*add)(),
                                   void (AdvancedDialog::*edit)(), void (AdvancedDialog::*remove)()) {
    auto* page = named(new QWidget, caption);
    list = named(new QListWidget, caption);
    buttons = make_buttons(page, add, edit, remove);
    add_context_menu(list, what, add, edit, remove);
    connect(list, &QListWidget::itemDoubleClicked, this, [this, edit] { (this->*edit)(); });
    connect(list, &QListWidget::itemSelectionChanged, this, &AdvancedDialog::update_buttons);

    auto* column = new QVBoxLayout;
    for (QPushButton* b : {buttons.add, buttons.edit, buttons.remove}) column->addWidget(b);
    column->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(list, 1);
    layout->addLayout(column);
    return page;
}

// The synonym tab has two lists and no context menu; its buttons act on the row selected in either
// list.
QWidget* AdvancedDialog::synonyms_page() {
    auto* page = named(new QWidget, QStringLiteral("Synonyms"));
    commands_ = new QListWidget;
    alternatives_ = new QListWidget;
    synonym_buttons_ = make_buttons(page, &AdvancedDialog::add_synonym, &AdvancedDialog::edit_synonym,
                                    &AdvancedDialog::delete_synonym);
    // Line i of both lists is synonym i: selecting or scrolling one moves the other.
    for (const auto& pair : {std::pair{commands_, alternatives_}, std::pair{alternatives_, commands_}}) {
        QListWidget* one = pair.first;
        QListWidget* other = pair.second;
        // Selecting row 3 in one list selects row 3 in the other. The QSignalBlocker stops that
        // second change from calling back into this handler, so update_buttons is called here
        // directly.
        connect(one, &QListWidget::itemSelectionChanged, this, [this, one, other] {
            const int row = selected_row(one);
            if (row != selected_row(other)) {
                const QSignalBlocker quiet(other);
                select_row(other, row);
            }
            update_buttons();
        });
        // Each scroll bar sets the other; the echo stops at once, because setValue with the value
        // already held emits nothing.
        connect(one->verticalScrollBar(), &QScrollBar::valueChanged, other->verticalScrollBar(),
                &QScrollBar::setValue);
        // A double click in either list edits the synonym on that row.
        connect(one, &QListWidget::itemDoubleClicked, this, [this] { edit_synonym(); });
    }

    auto* lists = new QGridLayout;
    lists->addWidget(caption_for(QStringLiteral("System command"), commands_), 0, 0);
    lists->addWidget(caption_for(QStringLiteral("Alternative command"), alternatives_), 0, 1);
    lists->addWidget(commands_, 1, 0);
    lists->addWidget(alternatives_, 1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {synonym_buttons_.add, synonym_buttons_.edit, synonym_buttons_.remove}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    return page;
}

// All three lists are cleared and refilled from the adventure in order, so row i is record i. The
// selection is lost, and the callers reselect.
void AdvancedDialog::fill_lists() {
    const Adventure& adv = doc_.adventure;
    groups_->clear();
    for (const RoomGroup& group : adv.room_groups) groups_->addItem(qt_text(group.name));
    commands_->clear();
    alternatives_->clear();
    for (const Synonym& synonym : adv.synonyms) {
        commands_->addItem(qt_text(synonym.command));
        alternatives_->addItem(qt_text(synonym.alternative));
    }
    variables_->clear();
    for (const Variable& variable : adv.variables) variables_->addItem(qt_text(variable_line(variable)));
    update_buttons();
}

// The synonym tab is judged by commands_ alone, which mirrors the selection made in alternatives_.
void AdvancedDialog::update_buttons() {
    const std::pair<QListWidget*, TabButtons*> tabs[] = {
        {groups_, &group_buttons_}, {commands_, &synonym_buttons_}, {variables_, &variable_buttons_}};
    for (const auto& [list, buttons] : tabs) {
        const bool any = selected_row(list) >= 0;
        buttons->edit->setEnabled(any);
        buttons->remove->setEnabled(any);
    }
}

// ---- Room groups --------------------------------------------------------------------------

void AdvancedDialog::add_group() {
    // A new group starts from a fresh name and from the selection that room_group_selection gives
    // for no group.
    SelectRoomsDialog dialog(this, doc_.adventure, qt_text(new_room_group_name(doc_.adventure)),
                             room_group_selection(doc_.adventure, nullptr));
    if (dialog.exec() != QDialog::Accepted) return;
    // The new group's index is selected once the lists are rebuilt; select_row ignores any row the
    // list does not hold.
    const int added = add_room_group_from(doc_, dialog.name(), dialog.selection());
    fill_lists();
    select_row(groups_, added);
}

void AdvancedDialog::edit_group() {
    const int row = selected_row(groups_);
    if (row < 0) return;
    // The group is read only to fill the dialog; the document changes only after the dialog
    // closes.
    const RoomGroup& group = doc_.adventure.room_groups[static_cast<size_t>(row)];
    SelectRoomsDialog dialog(this, doc_.adventure, qt_text(group.name), room_group_selection(doc_.adventure, &group));
    if (dialog.exec() != QDialog::Accepted) return;
    // room_group_from builds the group from the entered name and room selection, and that group
    // replaces group `row`.
    edit_room_group(doc_, row, room_group_from(doc_.adventure, dialog.name(), dialog.selection()));
    fill_lists();
    select_row(groups_, row);
}

void AdvancedDialog::delete_group() {
    const int row = selected_row(groups_);
    if (row < 0) return;
    // Groups are deleted without a question, unlike synonyms and variables.
    delete_room_group(doc_, row);
    fill_lists();
}

// ---- Synonyms ----------------------------------------------------------------------------

void AdvancedDialog::add_synonym() {
    EntryDialog dialog(this, QStringLiteral("Add new Synonym"), QStringLiteral("System command:"), {},
                       QStringLiteral("Alternative command:"), {});
    dialog.setObjectName(QStringLiteral("SynonymDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The vortan:: prefix reaches the document function rather than this dialog's add_synonym of
    // the same name.
    const int added = vortan::add_synonym(doc_, Synonym{dialog.first(), dialog.second()});
    fill_lists();
    select_row(commands_, added);
}

void AdvancedDialog::edit_synonym() {
    const int row = selected_row(commands_);
    if (row < 0) return;
    const Synonym& synonym = doc_.adventure.synonyms[static_cast<size_t>(row)];
    EntryDialog dialog(this, QStringLiteral("Edit synonym"), QStringLiteral("System command:"),
                       qt_text(synonym.command), QStringLiteral("Alternative command:"), qt_text(synonym.alternative));
    dialog.setObjectName(QStringLiteral("SynonymDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    vortan::edit_synonym(doc_, row, Synonym{dialog.first(), dialog.second()});
    fill_lists();
    // Editing keeps the row, so the edited synonym is selected again in both lists.
    select_row(commands_, row);
}

void AdvancedDialog::delete_synonym() {
    const int row = selected_row(commands_);
    if (row < 0) return;
    // Any answer but Yes keeps the synonym.
    if (ui_.ask(delete_synonym_question(doc_.adventure, row), Buttons::kYesNo) != Answer::kYes) return;
    vortan::delete_synonym(doc_, row);
    fill_lists();
}

// ---- Variables ---------------------------------------------------------------------------

void AdvancedDialog::add_variable() {
    // A default Variable fills the new entry's boxes.
    VariableEntryDialog dialog(this, ui_, QStringLiteral("Add new Variable"), Variable{});
    if (dialog.exec() != QDialog::Accepted) return;
    // The returned index is selected after the rebuild, like a new group or synonym.
    const int added = vortan::add_variable(doc_, dialog.variable());
    fill_lists();
    select_row(variables_, added);
}

void AdvancedDialog::edit_variable() {
    const int row = selected_row(variables_);
    if (row < 0) return;
    VariableEntryDialog dialog(this, ui_, QStringLiteral("Edit Variable"),
                               doc_.adventure.variables[static_cast<size_t>(row)]);
    if (dialog.exec() != QDialog::Accepted) return;
    vortan::edit_variable(doc_, row, dialog.variable());
    fill_lists();
    select_row(variables_, row);
}

void AdvancedDialog::delete_variable() {
    const int row = selected_row(variables_);
    if (row < 0) return;
    // Any answer but Yes keeps the variable.
    if (ui_.ask(delete_variable_question(doc_.adventure, row), Buttons::kYesNo) != Answer::kYes) return;
    vortan::delete_variable(doc_, row);
    fill_lists();
}

}  // namespace vortan::generator
