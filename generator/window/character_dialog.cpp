/*
 * Builds the character editor, a four-tab dialog (Details, Movement, Conversation, Battles) over a
 * working copy held in character_. The constructor builds each tab, then fill() loads a
 * CharacterForm into the controls. Walks and topics are kept in walks_ and topics_, changed
 * through WalkDialog and TopicDialog, and redrawn by show_walks and show_topics. The subject and
 * reply lists stay on the same row and scroll position through select_topic, guarded by syncing_.
 * accept() reads the controls with form() and either shows the first problem or rebuilds
 * character_ from the form and closes.
 */
#include "generator/window/character_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

#include "generator/adventure_forms.h"
#include "generator/editing.h"
#include "generator/player_form.h"
#include "generator/record_texts.h"
#include "generator/walk_form.h"
#include "generator/window/combo_lists.h"
#include "generator/window/editor_frame.h"
#include "generator/window/form_controls.h"
#include "generator/window/media_buttons.h"
#include "generator/window/paragraph_edit.h"
#include "generator/window/topic_dialog.h"
#include "generator/window/walk_dialog.h"

namespace vortan::generator {

namespace {

// A group of option buttons named `caption`; button k has id k.
QGroupBox* option_group(const QString& caption, const ChoiceLines& lines, QButtonGroup*& group, QWidget* owner) {
    // The QButtonGroup is not a widget, so it is parented to `owner` rather than to the box.
    // Because ids equal positions in `lines`, checkedId() yields the chosen line index, or -1 when
    // no option is checked.
    auto* box = new QGroupBox(caption);
    box->setAccessibleName(spoken(caption));
    group = new QButtonGroup(owner);
    auto* layout = new QHBoxLayout(box);
    for (size_t k = 0; k < lines.size(); ++k) {
        auto* option = named(new QRadioButton(qt_text(lines[k])), qt_text(lines[k]));
        group->addButton(option, static_cast<int>(k));
        layout->addWidget(option);
    }
    layout->addStretch(1);
    return box;
}

// An id with no button, such as a stored value past the last line, leaves the group as it was.
void check_option(QButtonGroup* group, int id) {
    if (QAbstractButton* option = group->button(id)) option->setChecked(true);
}

int battle_value(const QLineEdit* box) {
    // The bounds passed to held_number_value are those of i16, -32768 and 32767.
    return static_cast<int>(
        held_number_value(box->text().toStdString(), std::numeric_limits<i16>::min(), std::numeric_limits<i16>::max()));
}

// Only the selection counts, not the current item. The result is the row of the first selected
// item, or -1 when nothing is selected.
int row_of(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

void select_row(QListWidget* list, int row) {
    // Any row outside the list, -1 included, clears both the selection and the current row, so
    // row_of then reports -1. For example, show_walks(-1) leaves no walk chosen and disables Edit
    // and Delete.
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

}  // namespace

CharacterDialog::CharacterDialog(const EditorContext& context, const Character* existing, QWidget* parent)
    : QDialog(parent), context_(context), character_(existing ? *existing : Character{}) {
    setObjectName(QStringLiteral("CharacterDialog"));
    const bool adding = existing == nullptr;
    tabs_ = new QTabWidget;
    tabs_->addTab(build_details_tab(), QStringLiteral("Details"));
    tabs_->addTab(build_movement_tab(), QStringLiteral("Movement"));
    tabs_->addTab(build_conversation_tab(), QStringLiteral("Conversation"));
    tabs_->addTab(build_battles_tab(), QStringLiteral("Battles"));
    // adding versus editing selects the window caption and the confirm caption. The result of
    // lay_out_editor is kept in confirm_.
    confirm_ = lay_out_editor(this, qt_text(character_dialog_caption(character_.name, adding)), tabs_,
                              qt_text(character_confirm_caption(adding)));

    const Adventure& adv = context_.adventure;
    // This loop dereferences every media_ slot, so the tab builders above must already have filled
    // all of them.
    for (MediaButtons* media : media_) media->show_buttons(adv.sound_enabled != 0, adv.graphics_enabled != 0);
    // Without battles the tab cannot be chosen; its values stay as stored.
    tabs_->setTabVisible(kBattlesTab, battles_tab_shown(adv));
    // If the hidden Battles tab ever becomes current, the dialog moves to Conversation instead.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == kBattlesTab && !tabs_->isTabVisible(kBattlesTab)) tabs_->setCurrentIndex(kConversationTab);
    });

    // fill() needs every control, so it runs only after all four tabs exist.
    fill(adding ? new_character_form() : character_form_of(adv, *existing));
    // The dialog always opens on Details, whichever tab was current after building and filling.
    tabs_->setCurrentIndex(kDetailsTab);
}

QWidget* CharacterDialog::build_details_tab() {
    const Adventure& adv = context_.adventure;
    const FileChooser chooser = context_.file_chooser();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    name_ = new QLineEdit;
    prefix_ = new QLineEdit;
    descriptor_ = new QLineEdit;
    auto* names = new QGridLayout;
    names->addWidget(caption_for(QStringLiteral("&Name of character:"), name_), 0, 0);
    names->addWidget(name_, 0, 1, 1, 3);
    names->addWidget(caption_for(QStringLiteral("Description of character - &prefix:"), prefix_), 1, 0);
    names->addWidget(prefix_, 1, 1);
    names->addWidget(caption_for(QStringLiteral("&descriptor:"), descriptor_), 1, 2);
    names->addWidget(descriptor_, 1, 3);
    names->setColumnStretch(1, 1);
    names->setColumnStretch(3, 1);
    layout->addLayout(names);
    // textEdited fires only for typing, not for setText. This is why name_edited can rewrite the
    // box without calling itself again.
    connect(name_, &QLineEdit::textEdited, this, &CharacterDialog::name_edited);

    description_ = new ParagraphEdit(QStringLiteral("Description:"));
    media_[kCharacterDescriptionMedia] = new MediaButtons(QStringLiteral("Description"), chooser);
    auto* row = new QHBoxLayout;
    row->addWidget(caption_for(QStringLiteral("&Description:"), description_));
    row->addStretch(1);
    row->addWidget(media_[kCharacterDescriptionMedia]);
    layout->addLayout(row);
    layout->addWidget(description_, 1);

    // The position in this box is what CharacterForm::position holds: fill() sets it as the index
    // and form() reads it back.
    position_ = choice_box(QStringLiteral("Initial position:"), character_position_lines(adv));
    row = new QHBoxLayout;
    row->addWidget(caption_for(QStringLiteral("&Initial position:"), position_));
    row->addWidget(position_, 1);
    row->addWidget(option_group(QStringLiteral("Gender"), character_gender_lines(), gender_, this));
    layout->addLayout(row);

    alt_task_ = choice_box(QStringLiteral("But if task"), character_alt_task_lines(adv));
    alt_desc_ = new ParagraphEdit(QStringLiteral("is completed then show:"));
    media_[kCharacterAltDescMedia] = new MediaButtons(QStringLiteral("Alternative description"), chooser);
    row = new QHBoxLayout;
    row->addWidget(caption_for(QStringLiteral("&But if task"), alt_task_));
    row->addWidget(alt_task_, 1);
    row->addWidget(caption_for(QStringLiteral("is completed then show:"), alt_desc_));
    row->addWidget(media_[kCharacterAltDescMedia]);
    layout->addLayout(row);
    layout->addWidget(alt_desc_, 1);
    return page;
}

QWidget* CharacterDialog::build_movement_tab() {
    const FileChooser chooser = context_.file_chooser();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    walk_list_ = new QListWidget;
    walk_list_->setAccessibleName(QStringLiteral("Walks"));
    add_walk_ = list_button(QStringLiteral("&Add walk"));
    edit_walk_ = list_button(QStringLiteral("&Edit walk"));
    delete_walk_ = list_button(QStringLiteral("&Delete walk"));
    auto* walks = new QHBoxLayout;
    walks->addWidget(walk_list_, 1);
    auto* walk_buttons = new QVBoxLayout;
    for (QPushButton* b : {add_walk_, edit_walk_, delete_walk_}) walk_buttons->addWidget(b);
    walk_buttons->addStretch(1);
    walks->addLayout(walk_buttons);
    layout->addLayout(walks, 1);
    connect(add_walk_, &QPushButton::clicked, this, &CharacterDialog::add_walk);
    connect(edit_walk_, &QPushButton::clicked, this, &CharacterDialog::edit_walk);
    connect(delete_walk_, &QPushButton::clicked, this, &CharacterDialog::delete_walk);
    // A double-click edits the walk through the selection, which the click has already moved to
    // that row.
    connect(walk_list_, &QListWidget::itemDoubleClicked, this, [this] { edit_walk(); });
    connect(walk_list_, &QListWidget::itemSelectionChanged, this, &CharacterDialog::update_buttons);

    here_text_ = new QLineEdit;
    layout->addWidget(caption_for(QStringLiteral("What to show when character is in the room:"), here_text_));
    layout->addWidget(here_text_);

    show_moves_ = check_box(QStringLiteral("Show characters entering/exiting room"));
    layout->addWidget(show_moves_);
    connect(show_moves_, &QCheckBox::toggled, this, &CharacterDialog::update_moves);

    // Each move line adds its caption, text box, trailing label and media buttons to
    // move_controls_, which update_moves enables or disables as one. The lambda holds `layout` and
    // `chooser` by reference and is used only within this function.
    auto add_move_line = [&](const QString& caption, QLineEdit*& text, const QString& after, int media,
                             const QString& subject) {
        text = new QLineEdit;
        media_[static_cast<size_t>(media)] = new MediaButtons(subject, chooser);
        QLabel* label = caption_for(caption, text);
        auto* tail = new QLabel(after);
        auto* line = new QHBoxLayout;
        line->addWidget(label);
        line->addWidget(text, 1);
        line->addWidget(tail);
        line->addWidget(media_[static_cast<size_t>(media)]);
        layout->addLayout(line);
        move_controls_.insert(move_controls_.end(), {label, text, tail, media_[static_cast<size_t>(media)]});
    };
    add_move_line(QStringLiteral("Description when enters the room:"), enter_text_, QStringLiteral("from <wherever>"),
                  kCharacterEnterMedia, QStringLiteral("Entering"));
    add_move_line(QStringLiteral("Description when leaves the room:"), leave_text_, QStringLiteral("to <wherever>"),
                  kCharacterLeaveMedia, QStringLiteral("Leaving"));
    return page;
}

QWidget* CharacterDialog::build_conversation_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    subjects_ = new QListWidget;
    subjects_->setAccessibleName(QStringLiteral("Subjects"));
    replies_ = new QListWidget;
    replies_->setAccessibleName(QStringLiteral("Replies"));
    auto* lists = new QGridLayout;
    lists->addWidget(caption_for(QStringLiteral("Subjects"), subjects_), 0, 0);
    lists->addWidget(caption_for(QStringLiteral("Replies"), replies_), 0, 1);
    lists->addWidget(subjects_, 1, 0);
    lists->addWidget(replies_, 1, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 2);
    layout->addLayout(lists, 1);
    new_subject_ = list_button(QStringLiteral("New subject"));
    edit_subject_ = list_button(QStringLiteral("Edit subject"));
    delete_subject_ = list_button(QStringLiteral("Delete subject"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {new_subject_, edit_subject_, delete_subject_}) buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(new_subject_, &QPushButton::clicked, this, &CharacterDialog::new_subject);
    connect(edit_subject_, &QPushButton::clicked, this, &CharacterDialog::edit_subject);
    connect(delete_subject_, &QPushButton::clicked, this, &CharacterDialog::delete_subject);

    // The two lists go together: selecting or scrolling one does the same to the other.
    for (QListWidget* list : {subjects_, replies_}) {
        // Whichever list changed reports its selected row, and select_topic copies that row to the
        // other list.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { select_topic(row_of(list)); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { edit_subject(); });
    }
    // The two scroll bars feed each other, but setValue emits valueChanged only when the value
    // actually changes, so the exchange stops after one round.
    connect(subjects_->verticalScrollBar(), &QScrollBar::valueChanged, replies_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(replies_->verticalScrollBar(), &QScrollBar::valueChanged, subjects_->verticalScrollBar(),
            &QScrollBar::setValue);
    return page;
}

QWidget* CharacterDialog::build_battles_tab() {
    const Adventure& adv = context_.adventure;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(option_group(QStringLiteral("Attitude"), attitude_lines(), attitude_, this));
    auto* grid = new QGridLayout;
    // These hold the addresses of the member pointers, so the loop can create each box straight
    // into stamina_, attack_ or defense_.
    const std::array<std::pair<QLineEdit**, QString>, 3> values = {
        {{&stamina_, QStringLiteral("Stamina:")},
         {&attack_, QStringLiteral("Attack strength:")},
         {&defense_, QStringLiteral("Defense value:")}}};
    int line = 0;
    for (const auto& [box, caption] : values) {
        *box = canonical_box(spoken(caption), battle_value_text, kBattleValueLength);
        grid->addWidget(caption_for(caption, *box), line, 0);
        grid->addWidget(*box, line, 1, Qt::AlignLeft);
        ++line;
    }
    speed_ = choice_box(QStringLiteral("Speed:"), speed_lines());
    grid->addWidget(caption_for(QStringLiteral("Speed:"), speed_), line, 0);
    // line++ advances only after the row is used, so Speed lands on grid row 3 and the kill task
    // on row 4.
    grid->addWidget(speed_, line++, 1);
    kill_task_ = choice_box(QStringLiteral("Task to run if killed:"), kill_task_lines(adv));
    grid->addWidget(caption_for(QStringLiteral("Task to run if killed:"), kill_task_), line, 0);
    grid->addWidget(kill_task_, line++, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

void CharacterDialog::fill(const CharacterForm& f) {
    name_->setText(qt_text(f.name));
    prefix_->setText(qt_text(f.prefix));
    descriptor_->setText(qt_text(f.descriptor));
    description_->set_text(f.description);
    position_->setCurrentIndex(f.position);
    alt_task_->setCurrentIndex(f.alt_task);
    alt_desc_->set_text(f.alt_desc);
    check_option(gender_, f.gender);
    // walks_ is set before show_walks draws it, and -1 leaves no row selected. The same order
    // applies to topics_ and show_topics below.
    walks_ = f.walks;
    show_walks(-1);
    here_text_->setText(qt_text(f.here_text));
    show_moves_->setChecked(f.show_moves);
    enter_text_->setText(qt_text(f.enter_text));
    leave_text_->setText(qt_text(f.leave_text));
    topics_ = f.topics;
    show_topics(-1);
    check_option(attitude_, f.attitude);
    stamina_->setText(QString::number(f.stamina));
    attack_->setText(QString::number(f.attack));
    defense_->setText(QString::number(f.defense));
    speed_->setCurrentIndex(f.speed);
    kill_task_->setCurrentIndex(f.kill_task);
    // sounds[m] and pictures[m] use the same slot constants as media_, such as
    // kCharacterEnterMedia.
    for (size_t m = 0; m < media_.size(); ++m) media_[m]->set_values(f.sounds[m], f.pictures[m]);
    // setChecked emits toggled only on a change, so update_moves is called directly to match the
    // enabled state to the loaded value.
    update_moves();
}

// Combo boxes and option groups report -1 when empty or when nothing is chosen. Those values are
// raised to 0, except attitude, which falls back to 1: with no attitude checked, checkedId() gives
// -1 and f.attitude gives 1.
CharacterForm CharacterDialog::form() const {
    CharacterForm f;
    f.name = name_->text().toStdString();
    f.prefix = prefix_->text().toStdString();
    f.descriptor = descriptor_->text().toStdString();
    f.description = description_->text();
    f.position = std::max(0, position_->currentIndex());
    f.alt_task = std::max(0, alt_task_->currentIndex());
    f.alt_desc = alt_desc_->text();
    f.gender = std::max(0, gender_->checkedId());
    f.walks = walks_;
    f.here_text = here_text_->text().toStdString();
    f.show_moves = show_moves_->isChecked();
    f.enter_text = enter_text_->text().toStdString();
    f.leave_text = leave_text_->text().toStdString();
    f.topics = topics_;
    f.attitude = attitude_->checkedId() < 0 ? 1 : attitude_->checkedId();
    f.stamina = battle_value(stamina_);
    f.attack = battle_value(attack_);
    f.defense = battle_value(defense_);
    f.speed = std::max(0, speed_->currentIndex());
    f.kill_task = std::max(0, kill_task_->currentIndex());
    for (size_t m = 0; m < media_.size(); ++m) {
        f.sounds[m] = media_[m]->sound();
        f.pictures[m] = media_[m]->picture();
    }
    return f;
}

void CharacterDialog::name_edited(const QString& typed) {
    // A scratch form holds only the current here text. type_name applies the typed name to it and
    // may change the name, the here text or both, and only the changed values are written back.
    CharacterForm f;
    f.here_text = here_text_->text().toStdString();
    type_name(f, typed.toStdString());
    const QString name = qt_text(f.name);
    if (name != typed) {
        // The first letter went to upper case; a caret at the start moves past it.
        const int caret = name_->cursorPosition();
        // setText moves the caret to the end, so the saved position is put back afterwards.
        name_->setText(name);
        name_->setCursorPosition(std::max(caret, 1));
    }
    const QString here = qt_text(f.here_text);
    if (here != here_text_->text()) here_text_->setText(here);
}

void CharacterDialog::update_moves() {
    const bool on = show_moves_->isChecked();
    for (QWidget* w : move_controls_) w->setEnabled(on);
}

void CharacterDialog::update_buttons() {
    const bool walk_chosen = row_of(walk_list_) >= 0;
    edit_walk_->setEnabled(walk_chosen);
    delete_walk_->setEnabled(walk_chosen);
    // Add and New subject are disabled at their caps, kMostWalks walks and kMaxRecords topics.
    // Edit and Delete need a selected row.
    add_walk_->setEnabled(walks_.size() < kMostWalks);
    new_subject_->setEnabled(topics_.size() < static_cast<size_t>(kMaxRecords));
    const bool topic_chosen = row_of(subjects_) >= 0;
    edit_subject_->setEnabled(topic_chosen);
    delete_subject_->setEnabled(topic_chosen);
}

void CharacterDialog::show_walks(int selected) {
    // Signals are blocked so that clearing and refilling do not call update_buttons once per item.
    // It is called once at the end instead.
    const QSignalBlocker quiet(walk_list_);
    walk_list_->clear();
    for (const Walk& walk : walks_) walk_list_->addItem(qt_text(walk_line(context_.adventure, walk)));
    select_row(walk_list_, selected);
    update_buttons();
}

void CharacterDialog::show_topics(int selected) {
    {
        const QSignalBlocker quiet_subjects(subjects_);
        const QSignalBlocker quiet_replies(replies_);
        subjects_->clear();
        replies_->clear();
        for (const Topic& topic : topics_) {
            subjects_->addItem(qt_text(topic.subjects));
            replies_->addItem(qt_text(topic.reply));
        }
    }
    select_topic(selected);
}

void CharacterDialog::select_topic(int row) {
    // select_row emits itemSelectionChanged, which calls back into this method. syncing_ turns
    // that nested call into a no-op.
    if (syncing_) return;
    syncing_ = true;
    for (QListWidget* list : {subjects_, replies_}) {
        // Only a list not already on `row` is changed. For example, clicking subject row 2 moves
        // just the replies list to row 2.
        if (row_of(list) != row) select_row(list, row);
    }
    syncing_ = false;
    update_buttons();
}

void CharacterDialog::open_walk(int row) {
    // A row of -1 or one past the end means adding, and WalkDialog then receives nullptr.
    const bool editing = row >= 0 && static_cast<size_t>(row) < walks_.size();
    WalkDialog dialog(context_, editing ? &walks_[static_cast<size_t>(row)] : nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;  // a walk being added is not added at all
    Walk walk = dialog.walk();
    // A walk without steps is not kept: its text is not worth checking.
    const std::string character = character_caption(name_->text().toStdString());
    if (!walk.steps.empty()) context_.spell_check(character + ", walk", {{"meeting text", &walk.meet_desc}});
    // confirm_walk reports the index where the walk was stored, if any. show_walks selects that
    // row, or nothing when nothing was stored.
    const std::optional<size_t> stored =
        confirm_walk(walks_, editing ? std::optional<size_t>(static_cast<size_t>(row)) : std::nullopt, walk);
    show_walks(stored ? static_cast<int>(*stored) : -1);
}

void CharacterDialog::add_walk() {
    // Does nothing once kMostWalks walks exist.
    if (walks_.size() < kMostWalks) open_walk(-1);
}

void CharacterDialog::edit_walk() {
    const int row = row_of(walk_list_);
    if (row >= 0) open_walk(row);
}

void CharacterDialog::delete_walk() {
    const int row = row_of(walk_list_);
    if (row < 0) return;
    // Unlike delete_subject, a walk is removed without a question.
    walks_.erase(walks_.begin() + row);
    show_walks(-1);
}

void CharacterDialog::open_topic(int row) {
    const bool editing = row >= 0 && static_cast<size_t>(row) < topics_.size();
    // TopicDialog is given the name as it stands in the box, not the stored name.
    TopicDialog dialog(context_, name_->text().toStdString(), editing ? &topics_[static_cast<size_t>(row)] : nullptr,
                       this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The subjects are checked as typed ("Paris" is right), then stored in lower case.
    TopicForm typed = dialog.form();
    context_.spell_check(
        character_caption(name_->text().toStdString()) + ", topic",
        {{"subjects", &typed.subjects}, {"reply", &typed.reply}, {"alternative reply", &typed.alt_reply}});
    if (editing) {
        // Editing replaces the topic in place. Adding appends it and selects the new last row, so
        // show_topics highlights it.
        topics_[static_cast<size_t>(row)] = topic_from_form(typed);
    } else {
        topics_.push_back(topic_from_form(typed));
        row = static_cast<int>(topics_.size()) - 1;
    }
    show_topics(row);
}

void CharacterDialog::new_subject() {
    if (topics_.size() < static_cast<size_t>(kMaxRecords)) open_topic(-1);
}

void CharacterDialog::edit_subject() {
    const int row = row_of(subjects_);
    if (row >= 0) open_topic(row);
}

void CharacterDialog::delete_subject() {
    const int row = row_of(subjects_);
    if (row < 0) return;
    // The question goes through context_.ui, and any answer other than Yes keeps the topic.
    if (context_.ui.ask(delete_topic_question(topics_[static_cast<size_t>(row)]), Buttons::kYesNo) != Answer::kYes)
        return;
    topics_.erase(topics_.begin() + row);
    show_topics(-1);
}

void CharacterDialog::accept() {
    const CharacterForm current = form();
    // On a problem the dialog switches to Details, tells the problem, puts focus on the name and
    // stays open, leaving character_ unchanged.
    if (auto problem = character_form_problem(current)) {
        tabs_->setCurrentIndex(kDetailsTab);
        context_.ui.tell(*problem);
        name_->setFocus();
        return;
    }
    // character_ is replaced only after the form passes the check, so a rejected dialog never
    // alters it.
    character_ = character_from_form(context_.adventure, current, character_);
    QDialog::accept();
}

}  // namespace vortan::generator
