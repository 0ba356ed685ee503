/*
 * Builds the modal dialogs that edit a character's walk and each of its steps. WalkDialog keeps a
 * working copy of the walk. The step list's Add, Edit and Delete commands change that copy's steps
 * directly, each through a StepDialog opened on demand. The other fields live only in their
 * controls until walk() merges them into the copy. After every change to the steps, show_steps
 * rebuilds the tree from the copy and update_buttons sets which commands are available.
 */
#include "generator/window/walk_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "generator/window/combo_lists.h"
#include "generator/window/form_controls.h"
#include "generator/window/paragraph_edit.h"

namespace vortan::generator {

StepDialog::StepDialog(const EditorContext& context, const WalkStep* existing, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StepDialog"));
    setWindowTitle(QStringLiteral("Character movement"));
    setModal(true);
    // Adding starts from new_step(). Editing copies the step, so cancelling leaves the caller's
    // step untouched.
    const WalkStep shown = existing ? *existing : new_step();
    destination_ = choice_box(QStringLiteral("Where should character move to:"),
                              step_destination_lines(context.adventure));
    // A destination outside the list's range falls back to the first line, for example a dest of 9
    // when the list holds only 5 lines.
    destination_->setCurrentIndex(shown.dest >= 0 && shown.dest < destination_->count() ? shown.dest : 0);
    turns_ = canonical_box(QStringLiteral("How long should they stay here:"), step_turns_text, 3);
    // The stored turns go through step_turns_value, the same conversion step() applies to the
    // typed text, so the box shows the value in the form step() will read back.
    turns_->setText(QString::number(step_turns_value(std::to_string(shown.turns))));

    auto* grid = new QGridLayout;
    grid->addWidget(caption_for(QStringLiteral("Where should character move to:"), destination_), 0, 0);
    grid->addWidget(destination_, 0, 1);
    grid->addWidget(caption_for(QStringLiteral("How long should they stay here:"), turns_), 1, 0);
    auto* turns_row = new QHBoxLayout;
    turns_row->addWidget(turns_);
    turns_row->addWidget(new QLabel(QStringLiteral("turns")));
    turns_row->addStretch(1);
    grid->addLayout(turns_row, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(ok_cancel(this));
}

WalkStep StepDialog::step() const {
    // Both values are taken fresh from the controls on each call.
    return step_from_dialog(destination_->currentIndex(), step_turns_value(turns_->text().toStdString()));
}

WalkDialog::WalkDialog(const EditorContext& context, const Walk* existing, QWidget* parent)
    : QDialog(parent), context_(context), working_(existing ? walk_shown(context.adventure, *existing) : Walk{}) {
    setObjectName(QStringLiteral("WalkDialog"));
    setWindowTitle(existing ? QStringLiteral("Edit character walk") : QStringLiteral("Add character walk"));
    setModal(true);
    const Adventure& adv = context_.adventure;

    start_task_ = choice_box(QStringLiteral("Start movement when completed task:"), walk_start_task_lines(adv));
    steps_ = new QTreeWidget;
    steps_->setAccessibleName(QStringLiteral("Steps"));
    steps_->setColumnCount(2);
    steps_->setHeaderLabels({QStringLiteral("Place"), QStringLiteral("Turns")});
    steps_->setRootIsDecorated(false);
    steps_->header()->setStretchLastSection(false);
    steps_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    add_ = list_button(QStringLiteral("&Add"));
    edit_ = list_button(QStringLiteral("&Edit"));
    delete_ = list_button(QStringLiteral("&Delete"));
    loop_ = check_box(QStringLiteral("Loop walk when finished"));
    meet_player_task_ = choice_box(QStringLiteral("If character comes across player, then run task:"),
                                   walk_meet_task_lines(adv));
    meet_object_ = choice_box(QStringLiteral("If character comes across object:"), walk_meet_object_lines(adv));
    meet_object_task_ = choice_box(QStringLiteral("then run task:"), walk_meet_task_lines(adv));
    meet_desc_ = new ParagraphEdit(QStringLiteral("Description of character in room (look) changes to:"));
    end_task_ = choice_box(QStringLiteral("Walk can be terminated if completed task:"), walk_end_task_lines(adv));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(caption_for(QStringLiteral("&Start movement when completed task:"), start_task_));
    top->addWidget(start_task_, 1);
    layout->addLayout(top);
    auto* step_row = new QHBoxLayout;
    step_row->addWidget(steps_, 1);
    auto* step_buttons = new QVBoxLayout;
    for (QPushButton* b : {add_, edit_, delete_}) step_buttons->addWidget(b);
    step_buttons->addStretch(1);
    step_row->addLayout(step_buttons);
    layout->addLayout(step_row, 1);
    layout->addWidget(loop_);
    auto* grid = new QGridLayout;
    grid->addWidget(caption_for(QStringLiteral("If character comes across player, then run task:"), meet_player_task_),
                    0, 0);
    grid->addWidget(meet_player_task_, 0, 1, 1, 3);
    grid->addWidget(caption_for(QStringLiteral("If character comes across object:"), meet_object_), 1, 0);
    grid->addWidget(meet_object_, 1, 1);
    grid->addWidget(caption_for(QStringLiteral("then run task:"), meet_object_task_), 1, 2);
    grid->addWidget(meet_object_task_, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addWidget(caption_for(QStringLiteral("Description of character in room (look) changes to:"), meet_desc_));
    layout->addWidget(meet_desc_);
    auto* end = new QHBoxLayout;
    end->addWidget(caption_for(QStringLiteral("Walk can be terminated if completed task:"), end_task_));
    end->addWidget(end_task_, 1);
    layout->addLayout(end);
    layout->addWidget(ok_cancel(this));

    // The controls are filled only after the layout is built, and they are filled from the working
    // copy rather than from the caller's walk.
    start_task_->setCurrentIndex(working_.start_task);
    loop_->setChecked(working_.loop != 0);
    meet_player_task_->setCurrentIndex(working_.meet_player_task);
    meet_object_->setCurrentIndex(working_.meet_object);
    meet_object_task_->setCurrentIndex(working_.meet_object_task);
    meet_desc_->set_text(working_.meet_desc);
    end_task_->setCurrentIndex(working_.end_task);
    // Selects the first step when there is one, else nothing, which leaves Edit and Delete
    // disabled.
    show_steps(working_.steps.empty() ? -1 : 0);

    connect(add_, &QPushButton::clicked, this, &WalkDialog::add_step);
    connect(edit_, &QPushButton::clicked, this, &WalkDialog::edit_step);
    connect(delete_, &QPushButton::clicked, this, &WalkDialog::delete_step);
    // A double-click edits the selected step by the same path as the Edit button, through
    // selected_step().
    connect(steps_, &QTreeWidget::itemDoubleClicked, this, [this] { edit_step(); });
    // Selection changes drive the buttons. show_steps blocks this signal and calls update_buttons
    // itself.
    connect(steps_, &QTreeWidget::itemSelectionChanged, this, &WalkDialog::update_buttons);
}

Walk WalkDialog::walk() const {
    // Starts from the working copy so that its steps, already edited in place, carry over. The
    // other fields are then overwritten from the controls and narrowed to i16 before
    // walk_from_dialog.
    Walk walk = working_;
    walk.start_task = static_cast<i16>(start_task_->currentIndex());
    walk.loop = loop_->isChecked() ? 1 : 0;
    walk.meet_player_task = static_cast<i16>(meet_player_task_->currentIndex());
    walk.meet_object = static_cast<i16>(meet_object_->currentIndex());
    walk.meet_object_task = static_cast<i16>(meet_object_task_->currentIndex());
    walk.meet_desc = meet_desc_->text();
    walk.end_task = static_cast<i16>(end_task_->currentIndex());
    return walk_from_dialog(walk);
}

int WalkDialog::selected_step() const {
    const QList<QTreeWidgetItem*> chosen = steps_->selectedItems();
    // Only the first selected item counts, and -1 means nothing is selected.
    return chosen.isEmpty() ? -1 : steps_->indexOfTopLevelItem(chosen.front());
}

void WalkDialog::show_steps(int selected) {
    // Blocks the tree's signals while it is cleared and refilled, so itemSelectionChanged does not
    // fire part-way through. update_buttons runs once at the end instead.
    const QSignalBlocker quiet(steps_);
    steps_->clear();
    for (const WalkStep& step : working_.steps)
        new QTreeWidgetItem(steps_, {qt_text(step_place(context_.adventure, step)), QString::number(step.turns)});
    // An index outside the rebuilt rows, such as -1, leaves no row selected rather than failing.
    if (selected >= 0 && selected < steps_->topLevelItemCount()) {
        steps_->setCurrentItem(steps_->topLevelItem(selected));
        steps_->topLevelItem(selected)->setSelected(true);
    }
    update_buttons();
}

void WalkDialog::update_buttons() {
    const bool chosen = selected_step() >= 0;
    edit_->setEnabled(chosen);
    delete_->setEnabled(chosen);
    // Add stays enabled only while the list holds fewer than kMostSteps steps, the same limit that
    // add_step checks.
    add_->setEnabled(working_.steps.size() < kMostSteps);
}

void WalkDialog::add_step() {
    // The limit is checked again because add_step is public and can be called without the button.
    if (working_.steps.size() >= kMostSteps) return;
    StepDialog dialog(context_, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Only an accepted step is appended. It goes at the end and then becomes the selection.
    working_.steps.push_back(dialog.step());
    show_steps(static_cast<int>(working_.steps.size()) - 1);
}

void WalkDialog::edit_step() {
    const int row = selected_step();
    if (row < 0) return;
    // The row is checked first, so the index is in range. The step dialog copies the step it is
    // given.
    StepDialog dialog(context_, &working_.steps[static_cast<size_t>(row)], this);
    if (dialog.exec() != QDialog::Accepted) return;
    working_.steps[static_cast<size_t>(row)] = dialog.step();
    // Keeps the edited row selected after the rebuild.
    show_steps(row);
}

void WalkDialog::delete_step() {
    const int row = selected_step();
    if (row < 0) return;
    working_.steps.erase(working_.steps.begin() + row);
    // Selects the row that took the deleted one's place, or else the new last row. With three
    // steps, deleting row 2 leaves two and selects min(2, 1) = 1. Deleting the only step gives -1,
    // so nothing is selected.
    show_steps(std::min(row, static_cast<int>(working_.steps.size()) - 1));
}

}  // namespace vortan::generator
