/*
 * Implements the room editor as a two-tab view over a RoomForm. The constructor builds the
 * Description and Directions tabs, shows media buttons and the map flag according to the
 * adventure's settings, and fills every control from the room's form or a new one. form() reads
 * the controls back into a RoomForm, and accept() checks it with room_form_problem, turning it
 * into room_ only when no problem is found. The [3] object list is rebuilt from the chosen
 * condition, and each exit line's task and state boxes are enabled by what that line holds. Media
 * buttons sit in media_ by slot, in the order of the form's sounds and pictures.
 */
#include "generator/window/room_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "generator/editor_texts.h"
#include "generator/window/combo_lists.h"
#include "generator/window/editor_frame.h"
#include "generator/window/media_buttons.h"
#include "generator/window/paragraph_edit.h"

namespace vortan::generator {

RoomDialog::RoomDialog(const EditorContext& context, const Room* existing, QWidget* parent)
    : QDialog(parent), context_(context), room_(existing ? *existing : Room{}) {
    setObjectName(QStringLiteral("RoomDialog"));
    tabs_ = new QTabWidget;
    tabs_->addTab(build_description_tab(), QStringLiteral("Description"));
    tabs_->addTab(build_directions_tab(), QStringLiteral("Directions"));
    // lay_out_editor places the tabs and buttons, and returns the confirm button kept in confirm_.
    confirm_ = lay_out_editor(this, existing ? QStringLiteral("Edit a room") : QStringLiteral("Add a room"), tabs_,
                              existing ? QStringLiteral("Update room") : QStringLiteral("Add room"));

    const Adventure& adv = context_.adventure;
    // The sound and picture buttons are shown only where the adventure's matching setting is
    // nonzero.
    for (MediaButtons* media : media_) media->show_buttons(adv.sound_enabled != 0, adv.graphics_enabled != 0);
    map_hidden_->setVisible(map_hidden_shown(adv));
    // fill() must follow both build_*_tab calls, because it writes into controls from either tab.
    fill(existing ? room_form_of(adv, *existing) : new_room_form());
    tabs_->setCurrentIndex(0);
}

QWidget* RoomDialog::build_description_tab() {
    const Adventure& adv = context_.adventure;
    const FileChooser chooser = context_.file_chooser();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    short_desc_ = new QLineEdit;
    map_hidden_ = new QCheckBox(QStringLiteral("Don't show on map"));
    map_hidden_->setAccessibleName(QStringLiteral("Don't show on map"));
    auto* top = new QHBoxLayout;
    top->addWidget(caption_for(QStringLiteral("Short room description:"), short_desc_));
    top->addWidget(short_desc_, 1);
    top->addWidget(map_hidden_);
    layout->addLayout(top);
    // The first letter goes to upper case as it is typed; a caret at the
    // start moves past it.
    connect(short_desc_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString capital = qt_text(with_capital_first(text.toStdString()));
        // Returning early when the text is unchanged leaves the caret alone.
        if (capital == text) return;
        const int caret = short_desc_->cursorPosition();
        short_desc_->setText(capital);
        // setText would move the caret to the end, so the old position is restored and held at 1
        // or later. For example, typing "a" into an empty field becomes "A" with the caret at 1; a
        // caret at 0 moves to 1.
        short_desc_->setCursorPosition(std::max(caret, 1));
    });

    // A text with its caption (or a header row) and its media pair.
    auto add_text = [&](const QString& caption, ParagraphEdit*& edit, int media, const QString& media_subject,
                        QLayout* header = nullptr) {
        edit = new ParagraphEdit(spoken(caption));
        media_[static_cast<size_t>(media)] = new MediaButtons(media_subject, chooser);
        auto* row = new QHBoxLayout;
        if (header) {
            row->addLayout(header);
        } else {
            row->addWidget(caption_for(caption, edit));
        }
        row->addStretch(1);
        row->addWidget(media_[static_cast<size_t>(media)]);
        layout->addLayout(row);
        // Keeps each of the five text boxes at least 48 pixels high when the page is crowded.
        edit->setMinimumHeight(48);
        layout->addWidget(edit, 1);
    };
    add_text(QStringLiteral("Long room description:  (This is always displayed, except when [3] is true)"), long_desc_,
             kLongDescMedia, QStringLiteral("Long room description"));
    add_text(QStringLiteral("and if [1] and [2] have NOT been completed, then also show:"), extra_desc_,
             kExtraDescMedia, QStringLiteral("Also show"));

    const ChoiceLines tasks = room_alt_task_lines(adv);
    const QString task_captions[2] = {QStringLiteral("[1] If task"), QStringLiteral("[2] or if task")};
    const QString then_captions[2] = {QStringLiteral("is complete then show:"),
                                      QStringLiteral("is complete then show:  (supersedes [1])")};
    // Two alternative descriptions, [1] and [2]. The header row puts the task box between its
    // captions, so the joined caption, such as "[1] If task is complete then show:", serves only
    // as the text's spoken name.
    for (size_t k = 0; k < 2; ++k) {
        alt_task_[k] = choice_box(task_captions[k], tasks);
        auto* header = new QHBoxLayout;
        header->addWidget(caption_for(task_captions[k], alt_task_[k]));
        header->addWidget(alt_task_[k], 1);
        header->addWidget(new QLabel(then_captions[k]));
        // Slots kAltDesc1Media and kAltDesc1Media + 1 go to [1] and [2] in turn.
        add_text(QString(task_captions[k]).append(QLatin1Char(' ')).append(then_captions[k]), alt_desc_[k],
                 static_cast<int>(k) + kAltDesc1Media, k == 0 ? QStringLiteral("[1]") : QStringLiteral("[2]"),
                 header);
    }

    condition_ = choice_box(QStringLiteral("[3] Or show below, if player is"), room_condition_lines());
    // This box starts empty; fill_condition_objects fills it, from fill() at first and later on
    // each change of condition.
    condition_object_ = choice_box(QStringLiteral("[3] object"));
    hide_objects_ = new QCheckBox(QStringLiteral("and hide objects:"));
    hide_objects_->setAccessibleName(QStringLiteral("and hide objects:"));
    auto* header = new QHBoxLayout;
    header->addWidget(caption_for(QStringLiteral("[3] Or show below, if player is"), condition_));
    header->addWidget(condition_);
    header->addWidget(condition_object_, 1);
    header->addWidget(hide_objects_);
    add_text(QStringLiteral("[3] text"), cond_desc_, kDarkDescMedia, QStringLiteral("[3]"), header);
    // Changing the condition rebuilds the object list: held and near
    // conditions list the dynamic objects, worn ones the wearable objects.
    connect(condition_, &QComboBox::currentIndexChanged, this, [this](int condition) {
        // The chosen line goes back to 0, because the new list may hold different objects.
        fill_condition_objects(condition, 0);
    });
    return page;
}

QWidget* RoomDialog::build_directions_tab() {
    const Adventure& adv = context_.adventure;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const ChoiceLines destinations = exit_destination_lines(adv);
    const ChoiceLines tasks = exit_task_lines(adv);
    // One grid row per direction: caption, destination, "only if", task, "is" and state in columns
    // 0 to 5.
    for (int d = 0; d < kDirections; ++d) {
        const QString caption = qt_text(exit_line_caption(d));
        ExitLine& line = exits_[static_cast<size_t>(d)];
        line.destination = choice_box(caption, destinations);
        line.task = choice_box(caption + QStringLiteral(" only if"), tasks);
        line.state = choice_box(caption + QStringLiteral(" is"), task_state_lines());
        grid->addWidget(caption_for(caption, line.destination), d, 0);
        grid->addWidget(line.destination, d, 1);
        grid->addWidget(new QLabel(QStringLiteral("only if")), d, 2);
        grid->addWidget(line.task, d, 3);
        grid->addWidget(new QLabel(QStringLiteral("is")), d, 4);
        grid->addWidget(line.state, d, 5);
        // For a direction the adventure does not use, all three boxes are disabled;
        // update_exit_line keeps the task and state boxes disabled for it.
        const bool in_use = exit_line_enabled(adv, d);
        for (QWidget* w : {static_cast<QWidget*>(line.destination), static_cast<QWidget*>(line.task),
                           static_cast<QWidget*>(line.state)})
            w->setEnabled(in_use);
        // Only changes to the destination or the task re-evaluate which boxes of the row can be
        // used.
        connect(line.destination, &QComboBox::currentIndexChanged, this, [this, d] { update_exit_line(d); });
        connect(line.task, &QComboBox::currentIndexChanged, this, [this, d] { update_exit_line(d); });
    }
    // A stretch row after the last direction keeps the rows at the top, and the two task and
    // destination columns take the spare width.
    grid->setRowStretch(kDirections, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

void RoomDialog::fill_condition_objects(int condition, int chosen) {
    refill(condition_object_, room_condition_object_lines(context_.adventure, condition), chosen);
}

void RoomDialog::update_exit_line(int direction) {
    ExitLine& line = exits_[static_cast<size_t>(direction)];
    // The choice is built from the same three indexes that form() stores, so the enabled states
    // follow the same rules as the stored exit.
    const ExitChoice choice{line.destination->currentIndex(), line.task->currentIndex(), line.state->currentIndex()};
    const bool in_use = exit_line_enabled(context_.adventure, direction);
    line.task->setEnabled(in_use && exit_task_enabled(choice));
    line.state->setEnabled(in_use && exit_state_enabled(choice));
}

void RoomDialog::fill(const RoomForm& form) {
    short_desc_->setText(qt_text(form.short_desc));
    map_hidden_->setChecked(form.map_hidden);
    long_desc_->set_text(form.long_desc);
    extra_desc_->set_text(form.extra_desc);
    for (size_t k = 0; k < 2; ++k) {
        alt_task_[k]->setCurrentIndex(form.alt_task[k]);
        alt_desc_[k]->set_text(form.alt_desc[k]);
    }
    {
        const QSignalBlocker quiet(condition_);
        condition_->setCurrentIndex(form.condition);
    }
    fill_condition_objects(form.condition, form.condition_object);
    hide_objects_->setChecked(form.hide_objects);
    cond_desc_->set_text(form.cond_desc);
    for (int d = 0; d < kDirections; ++d) {
        const ExitChoice& choice = form.exits[static_cast<size_t>(d)];
        ExitLine& line = exits_[static_cast<size_t>(d)];
        line.destination->setCurrentIndex(choice.destination);
        line.task->setCurrentIndex(choice.task);
        line.state->setCurrentIndex(choice.state);
        // Called after all three boxes are set, so the row's enabled states match the stored exit.
        update_exit_line(d);
    }
    // Media slot m takes sounds[m] and pictures[m]; form() reads them back in the same order.
    for (size_t m = 0; m < media_.size(); ++m) media_[m]->set_values(form.sounds[m], form.pictures[m]);
}

RoomForm RoomDialog::form() const {
    RoomForm form;
    form.short_desc = short_desc_->text().toStdString();
    form.long_desc = long_desc_->text();
    form.extra_desc = extra_desc_->text();
    form.map_hidden = map_hidden_->isChecked();
    for (size_t k = 0; k < 2; ++k) {
        form.alt_task[k] = alt_task_[k]->currentIndex();
        form.alt_desc[k] = alt_desc_[k]->text();
    }
    form.condition = condition_->currentIndex();
    // An empty object list reports -1, which is stored as 0.
    form.condition_object = std::max(0, condition_object_->currentIndex());
    form.hide_objects = hide_objects_->isChecked();
    form.cond_desc = cond_desc_->text();
    for (int d = 0; d < kDirections; ++d) {
        const ExitLine& line = exits_[static_cast<size_t>(d)];
        form.exits[static_cast<size_t>(d)] =
            ExitChoice{line.destination->currentIndex(), line.task->currentIndex(), line.state->currentIndex()};
    }
    for (size_t m = 0; m < media_.size(); ++m) {
        form.sounds[m] = media_[m]->sound();
        form.pictures[m] = media_[m]->picture();
    }
    return form;
}

void RoomDialog::accept() {
    const RoomForm current = form();
    // On a problem the dialog stays open: it shows the Description tab, reports the notice through
    // the UI, and puts focus on the short description.
    if (auto problem = room_form_problem(current)) {
        tabs_->setCurrentIndex(0);
        context_.ui.tell(*problem);
        short_desc_->setFocus();
        return;
    }
    // The room is built from the form over the previous room_, and QDialog::accept comes only
    // afterwards, so room() already holds the result when exec() returns Accepted.
    room_ = room_from_form(context_.adventure, current, room_);
    QDialog::accept();
}

}  // namespace vortan::generator
