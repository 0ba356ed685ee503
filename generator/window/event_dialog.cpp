/*
 * Edits one event through an EventForm: the constructor builds the three tabs, keeping each
 * control in a member, and then fill() writes a form into them. While filling_ is set, the
 * handlers of the start choice and the restart boxes do nothing, so setting the controls one by
 * one never runs a rule on a half-written form. Otherwise change() reads the whole form back with
 * form(), applies one rule, and lets show_choices() show the choices and the enabled states again.
 * On confirm, accept() builds the event from form() over the previous event_.
 */
#include "generator/window/event_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "generator/window/combo_lists.h"
#include "generator/window/editor_frame.h"
#include "generator/window/form_controls.h"
#include "generator/window/media_buttons.h"
#include "generator/window/paragraph_edit.h"
#include "generator/window/room_flag_list_widget.h"

namespace vortan::generator {

namespace {

// Turn boxes are limited to three characters, and canonical_box also sets their width from this
// figure.
constexpr int kTurnDigits = 3;

// Each turn box has its own accessible name, and its text goes through event_turns_text as it is
// typed.
QLineEdit* turns_box(const QString& accessible_name) {
    return canonical_box(accessible_name, event_turns_text, kTurnDigits);
}

// The text of a turn box is read back through event_turns_value and is not parsed here.
int turns_in(const QLineEdit* box) { return event_turns_value(box->text().toStdString()); }

// The id registered here is the number the form stores, so checkedId() and button(id) convert
// between the form and the checked option.
QRadioButton* option(const QString& caption, QButtonGroup* group, int id) {
    auto* button = named(new QRadioButton(caption), caption);
    group->addButton(button, id);
    return button;
}

// The trailing stretch keeps the row's controls packed at the left instead of spread across the
// width.
QHBoxLayout* row_of(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) row->addWidget(w);
    row->addStretch(1);
    return row;
}

}  // namespace

// event_ starts as a copy of the edited event, or as a default one, and accept() builds on it.
EventDialog::EventDialog(const EditorContext& context, const Event* existing, QWidget* parent)
    : QDialog(parent), context_(context), event_(existing ? *existing : Event{}) {
    setObjectName(QStringLiteral("EventDialog"));
    tabs_ = new QTabWidget;
    // All three tabs are built before lay_out_editor places tabs_ in the layout, and before fill()
    // writes into the controls they create.
    tabs_->addTab(build_timings_tab(), QStringLiteral("Timings"));
    tabs_->addTab(build_description_tab(), QStringLiteral("Description"));
    tabs_->addTab(build_advanced_tab(), QStringLiteral("Advanced"));
    confirm_ = lay_out_editor(this, existing ? QStringLiteral("Edit an Event") : QStringLiteral("Add an Event"), tabs_,
                              existing ? QStringLiteral("Update event") : QStringLiteral("Add event"));

    const Adventure& adv = context_.adventure;
    // Each media pair is told whether the adventure has sound and graphics enabled; media_ is
    // complete only once the Description tab has been built.
    for (MediaButtons* media : media_) media->show_buttons(adv.sound_enabled != 0, adv.graphics_enabled != 0);

    // idToggled also fires for the button being unchecked, so only the newly checked id is
    // applied.
    connect(start_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) change([id](EventForm& f) { choose_start(f, id); });
    });
    connect(restart_at_once_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](EventForm& f) { tick_restart_at_once(f, on); }); });
    connect(restart_delayed_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](EventForm& f) { tick_restart_delayed(f, on); }); });
    link_numbers(start_min_, start_max_);
    link_numbers(length_min_, length_max_);

    // Filling comes last: the handlers above are already connected, and filling_ keeps them from
    // reacting to the values being set.
    fill(existing ? event_form_of(adv, *existing) : new_event_form(adv));
    tabs_->setCurrentIndex(0);
}

QWidget* EventDialog::build_timings_tab() {
    const Adventure& adv = context_.adventure;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    name_ = new QLineEdit;
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(caption_for(QStringLiteral("Short name for this event:"), name_));
    name_row->addWidget(name_, 1);
    layout->addLayout(name_row);

    auto* start = new QGroupBox(QStringLiteral("When should event start:"));
    start->setAccessibleName(QStringLiteral("When should event start:"));
    // The button groups are parented to the dialog, since a QButtonGroup is not a widget and no
    // layout would own it.
    start_ = new QButtonGroup(this);
    start_min_ = turns_box(QStringLiteral("Start between"));
    start_max_ = turns_box(QStringLiteral("Start between, and"));
    start_task_ = choice_box(QStringLiteral("Start after task"), event_start_task_lines(adv));
    auto* start_layout = new QVBoxLayout(start);
    // Each option heads the row of controls it makes relevant, and show_choices() enables those
    // controls according to the chosen start.
    start_layout->addLayout(row_of({option(QStringLiteral("Immediately"), start_, kStartImmediately)}));
    start_layout->addLayout(row_of({option(QStringLiteral("Between"), start_, kStartBetween), start_min_,
                                    new QLabel(QStringLiteral("and")), start_max_,
                                    new QLabel(QStringLiteral("turns."))}));
    start_layout->addLayout(row_of({option(QStringLiteral("After task"), start_, kStartAfterTask), start_task_,
                                    new QLabel(QStringLiteral("is complete"))}));
    layout->addWidget(start);

    length_min_ = turns_box(QStringLiteral("Event should last between"));
    length_max_ = turns_box(QStringLiteral("Event should last between, and"));
    layout->addLayout(row_of({caption_for(QStringLiteral("Event should last between"), length_min_), length_min_,
                              new QLabel(QStringLiteral("and")), length_max_, new QLabel(QStringLiteral("turns."))}));

    restart_at_once_ = check_box(QStringLiteral("Restart this event as soon as it finishes."));
    restart_delayed_ = check_box(QStringLiteral("Delay by above (event start) before restarting"));
    layout->addWidget(restart_at_once_);
    layout->addWidget(restart_delayed_);

    rooms_ = new RoomFlagListWidget(adv, false,
                                    QStringLiteral("Only show descriptions if in one of the following rooms:"));
    layout->addWidget(caption_for(QStringLiteral("Only show descriptions if in one of the following rooms:"), rooms_));
    layout->addWidget(rooms_, 1);
    return page;
}

QWidget* EventDialog::build_description_tab() {
    // One chooser serves every media pair; it asks the window's open-file dialog and turns a
    // cancelled or empty choice into no file.
    const FileChooser chooser = context_.file_chooser();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // A text with its header (a caption, or a row of controls) and its media pair.
    auto add_text = [&](ParagraphEdit* edit, QLayout* header, int media, const QString& subject) {
        // The media index picks the slot in media_. fill() and form() pair each slot with the
        // form's sound and picture of the same index, so every slot must receive a button here.
        media_[static_cast<size_t>(media)] = new MediaButtons(subject, chooser);
        auto* row = new QHBoxLayout;
        row->addLayout(header);
        row->addWidget(media_[static_cast<size_t>(media)]);
        layout->addLayout(row);
        layout->addWidget(edit, 1);
    };
    // A text under its own caption.
    auto add_captioned_text = [&](const QString& caption, ParagraphEdit*& edit, int media, const QString& subject) {
        edit = new ParagraphEdit(caption);
        add_text(edit, row_of({caption_for(caption, edit)}), media, subject);
    };
    add_captioned_text(QStringLiteral("What to display on event start:"), start_text_, kEventStartMedia,
                       QStringLiteral("Start text"));
    add_captioned_text(QStringLiteral("What to display during event if player \"looks\":"), looking_text_,
                       kEventLookingMedia, QStringLiteral("Looking text"));
    const QString which[2] = {QStringLiteral("first text"), QStringLiteral("second text")};
    for (size_t k = 0; k < 2; ++k) {
        // The two midway entries differ only by k, which selects the turn box, the text and the
        // media slot kEventMidway1Media + k; for example, the second text uses kEventMidway1Media
        // + 1.
        midway_turns_[k] = turns_box(QStringLiteral("Display this (") + which[k] + QLatin1Char(')'));
        midway_text_[k] = new ParagraphEdit(QStringLiteral("turns from event finish (") + which[k] + QLatin1Char(')'));
        add_text(midway_text_[k],
                 row_of({caption_for(QStringLiteral("Display this"), midway_turns_[k]), midway_turns_[k],
                         new QLabel(QStringLiteral("turns from event finish"))}),
                 static_cast<int>(k) + kEventMidway1Media, QStringLiteral("Midway ") + which[k]);
    }
    add_captioned_text(QStringLiteral("What to display on event finish:"), finish_text_, kEventFinishMedia,
                       QStringLiteral("Finish text"));
    return page;
}

QWidget* EventDialog::build_advanced_tab() {
    const Adventure& adv = context_.adventure;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    // The pause and resume boxes share one task list, while each state box gets its own list from
    // event_task_state_lines().
    const ChoiceLines pause_lines = event_pause_task_lines(adv);
    pause_task_ = choice_box(QStringLiteral("Event can be paused if"), pause_lines);
    pause_state_ = choice_box(QStringLiteral("Event can be paused if, is"), event_task_state_lines());
    resume_task_ = choice_box(QStringLiteral("Event can be resumed if"), pause_lines);
    resume_state_ = choice_box(QStringLiteral("Event can be resumed if, is"), event_task_state_lines());
    layout->addLayout(row_of({caption_for(QStringLiteral("Event can be paused if"), pause_task_), pause_task_,
                              new QLabel(QStringLiteral("is")), pause_state_}));
    layout->addLayout(row_of({caption_for(QStringLiteral("Event can be resumed if"), resume_task_), resume_task_,
                              new QLabel(QStringLiteral("is")), resume_state_}));

    const ChoiceLines objects = event_move_object_lines(adv);
    const ChoiceLines destinations = event_move_destination_lines(adv);
    // move_object_ and move_dest_ are indexed by kStartMove, kFinishMove1 and kFinishMove2; fill()
    // and form() walk all three entries, so each must be created here.
    auto move_line = [&](int entry, const QString& when) {
        move_object_[static_cast<size_t>(entry)] = choice_box(when + QStringLiteral(" Move object"), objects);
        move_dest_[static_cast<size_t>(entry)] = choice_box(when + QStringLiteral(" to"), destinations);
        layout->addLayout(row_of({new QLabel(QStringLiteral("Move object")), move_object_[static_cast<size_t>(entry)],
                                  new QLabel(QStringLiteral("to")), move_dest_[static_cast<size_t>(entry)]}));
    };
    layout->addWidget(new QLabel(QStringLiteral("When the event starts then:")));
    // The prefix makes each box's accessible name unique, e.g. "When the event starts then: Move
    // object".
    move_line(kStartMove, QStringLiteral("When the event starts then:"));
    layout->addWidget(new QLabel(QStringLiteral("When the event finishes then:")));
    move_line(kFinishMove1, QStringLiteral("When the event finishes then (first):"));
    move_line(kFinishMove2, QStringLiteral("When the event finishes then (second):"));

    finish_action_ = new QButtonGroup(this);
    finish_task_ = choice_box(QStringLiteral("Task to execute or undo"), event_finish_task_lines(adv));
    const ChoiceLines actions = event_finish_action_lines();
    // The first two action lines become radio options with ids 0 and 1, and that id is the form's
    // finish_action.
    layout->addLayout(row_of({option(qt_text(actions[0]), finish_action_, 0),
                              option(qt_text(actions[1]), finish_action_, 1), finish_task_}));
    layout->addStretch(1);
    return page;
}

void EventDialog::link_numbers(QLineEdit* first, QLineEdit* second) {
    // Connected after the boxes keep their numbers canonical, so the texts
    // read here are the numbers.
    const auto raise = [first, second] {
        // raised_second decides the upper value from both boxes, and the second box is rewritten
        // only when that value differs from what it already shows.
        const int high = turns_in(second);
        const int raised = raised_second(turns_in(first), high);
        if (raised != high) second->setText(QString::number(raised));
    };
    // The first box raises the second on every keystroke, but the second is corrected only when
    // its editing finishes, so a partly typed value such as the 1 of 12 is left alone. setText
    // emits neither signal, so the raise does not loop.
    connect(first, &QLineEdit::textEdited, this, raise);
    connect(second, &QLineEdit::editingFinished, this, raise);
}

template <class Rule>
void EventDialog::change(Rule rule) {
    // filling_ is set while fill() or show_choices() writes the controls; the toggled signals
    // those writes cause land here and are ignored.
    if (filling_) return;
    // The rule works on the whole form read from the controls, so it sees every current choice,
    // not only the one that changed.
    EventForm current = form();
    rule(current);
    // Only the start choice, the restart boxes and the enabled states are shown again; any other
    // field the rule sets is not written back.
    show_choices(current);
}

void EventDialog::show_choices(const EventForm& f) {
    // The flag is saved and restored instead of cleared at the end, so a call from inside fill()
    // leaves filling_ set until fill() finishes.
    const bool was_filling = filling_;
    filling_ = true;
    // button() gives null for an id that no option has, and then the checked option stays as it
    // is.
    if (QAbstractButton* chosen = start_->button(f.start)) chosen->setChecked(true);
    restart_at_once_->setChecked(f.restart_at_once);
    restart_delayed_->setChecked(f.restart_delayed);
    start_min_->setEnabled(start_numbers_enabled(f));
    start_max_->setEnabled(start_numbers_enabled(f));
    start_task_->setEnabled(start_task_enabled(f));
    restart_at_once_->setEnabled(restart_at_once_enabled(f));
    restart_delayed_->setEnabled(restart_delayed_enabled(f));
    filling_ = was_filling;
}

void EventDialog::fill(const EventForm& f) {
    filling_ = true;
    name_->setText(qt_text(f.name));
    start_min_->setText(QString::number(f.start_min));
    start_max_->setText(QString::number(f.start_max));
    start_task_->setCurrentIndex(f.start_task);
    length_min_->setText(QString::number(f.length_min));
    length_max_->setText(QString::number(f.length_max));
    rooms_->set_flags(f.rooms);
    start_text_->set_text(f.start_text);
    looking_text_->set_text(f.looking_text);
    for (size_t k = 0; k < 2; ++k) {
        midway_turns_[k]->setText(QString::number(f.midway_turns[k]));
        midway_text_[k]->set_text(f.midway_text[k]);
    }
    finish_text_->set_text(f.finish_text);
    pause_task_->setCurrentIndex(f.pause_task);
    pause_state_->setCurrentIndex(f.pause_state);
    resume_task_->setCurrentIndex(f.resume_task);
    resume_state_->setCurrentIndex(f.resume_state);
    for (size_t k = 0; k < 3; ++k) {
        move_object_[k]->setCurrentIndex(f.move_object[k]);
        move_dest_[k]->setCurrentIndex(f.move_dest[k]);
    }
    if (QAbstractButton* chosen = finish_action_->button(f.finish_action)) chosen->setChecked(true);
    finish_task_->setCurrentIndex(f.finish_task);
    // Media slot m takes the form's m-th sound and picture.
    for (size_t m = 0; m < media_.size(); ++m) media_[m]->set_values(f.sounds[m], f.pictures[m]);
    // show_choices() sets the start choice, the restart boxes and which controls are enabled;
    // nothing else in fill() writes them.
    show_choices(f);
    filling_ = false;
}

EventForm EventDialog::form() const {
    EventForm f;
    f.name = name_->text().toStdString();
    // checkedId() is -1 when no option is checked, and currentIndex() is -1 for a combo box with
    // nothing selected; std::max turns either into 0, so -1 becomes the first option.
    f.start = std::max(0, start_->checkedId());
    f.start_min = turns_in(start_min_);
    f.start_max = turns_in(start_max_);
    f.start_task = std::max(0, start_task_->currentIndex());
    f.length_min = turns_in(length_min_);
    f.length_max = turns_in(length_max_);
    f.restart_at_once = restart_at_once_->isChecked();
    f.restart_delayed = restart_delayed_->isChecked();
    f.rooms = rooms_->flags();
    f.start_text = start_text_->text();
    f.looking_text = looking_text_->text();
    for (size_t k = 0; k < 2; ++k) {
        f.midway_turns[k] = turns_in(midway_turns_[k]);
        f.midway_text[k] = midway_text_[k]->text();
    }
    f.finish_text = finish_text_->text();
    f.pause_task = std::max(0, pause_task_->currentIndex());
    f.pause_state = std::max(0, pause_state_->currentIndex());
    f.resume_task = std::max(0, resume_task_->currentIndex());
    f.resume_state = std::max(0, resume_state_->currentIndex());
    for (size_t k = 0; k < 3; ++k) {
        f.move_object[k] = std::max(0, move_object_[k]->currentIndex());
        f.move_dest[k] = std::max(0, move_dest_[k]->currentIndex());
    }
    f.finish_action = std::max(0, finish_action_->checkedId());
    f.finish_task = std::max(0, finish_task_->currentIndex());
    for (size_t m = 0; m < media_.size(); ++m) {
        f.sounds[m] = media_[m]->sound();
        f.pictures[m] = media_[m]->picture();
    }
    return f;
}

void EventDialog::accept() {
    // No field is required.
    event_ = event_from_form(context_.adventure, form(), event_);
    QDialog::accept();
}

}  // namespace vortan::generator
