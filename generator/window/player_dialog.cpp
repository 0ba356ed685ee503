/*
 * Builds "Amend Player" from the PlayerForm that player_form reads out of the adventure, on a
 * General and a Battles tab arranged by lay_out_editor. While the dialog is open, the
 * prompt-for-name box switches the name box on and off, and a posture change refills the list of
 * objects to be on. accept reads every control back into a fresh PlayerForm, passes it to
 * store_player and closes; no check keeps the dialog open.
 */
#include "generator/window/player_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "generator/adventure_forms.h"
#include "generator/choice_lists.h"
#include "generator/window/combo_lists.h"
#include "generator/window/editor_frame.h"
#include "generator/window/form_controls.h"
#include "generator/window/paragraph_edit.h"

namespace vortan::generator {

namespace {

// Copies any range of captions into the ChoiceLines that choice_box takes.
ChoiceLines lines_of(const auto& captions) { return ChoiceLines(captions.begin(), captions.end()); }

// Makes a text box that shows `value` and stays in the canonical form of `rule` while it is
// edited.
QLineEdit* number_box(std::string (*rule)(std::string_view), int value) {
    auto* box = new QLineEdit(QString::number(value));
    keep_canonical(box, rule);
    return box;
}

// Reads a box's text as a number between lowest and highest, narrowed to int.
int number_in(const QLineEdit* box, long long lowest, long long highest) {
    return static_cast<int>(held_number_value(box->text().toStdString(), lowest, highest));
}

}  // namespace

PlayerDialog::PlayerDialog(QWidget* parent, Document& doc)
    : QDialog(parent), doc_(doc), tabs_(new QTabWidget) {
    setObjectName(QStringLiteral("PlayerDialog"));
    without_close_box(this);
    const PlayerForm form = player_form(doc_.adventure);
    tabs_->addTab(general_page(form), QStringLiteral("General"));
    tabs_->addTab(battles_page(form), QStringLiteral("Battles"));
    lay_out_editor(this, QStringLiteral("Amend Player"), tabs_, QStringLiteral("OK"));
    // The battle values only while the adventure has battles.
    const bool battles = doc_.adventure.battles_enabled != 0;
    tabs_->setTabEnabled(1, battles);
    tabs_->setTabVisible(1, battles);
    tabs_->tabBar()->setEnabled(battles);
}

QWidget* PlayerDialog::general_page(const PlayerForm& form) {
    auto* page = named(new QWidget, QStringLiteral("General"));
    const Adventure& adv = doc_.adventure;

    name_ = new QLineEdit(qt_text(form.name));
    prompt_name_ = named(new QCheckBox(QStringLiteral("Prompt for name")), QStringLiteral("Prompt for name"));
    prompt_name_->setChecked(form.prompt_name);
    // The name box can be used only while the name is not prompted for, both at start and on each
    // toggle.
    name_->setEnabled(!form.prompt_name);
    connect(prompt_name_, &QCheckBox::toggled, name_, [this](bool prompt) { name_->setEnabled(!prompt); });
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(name_, 1);
    name_row->addWidget(prompt_name_);

    description_ = new ParagraphEdit(QStringLiteral("Description:"));
    description_->set_text(form.description);
    alt_task_ = choice_box(QStringLiteral("But if task"), task_choice_lines(adv, kNoTaskLine));
    // The form's alt_task is used directly as the index into the lines that task_choice_lines
    // builds.
    alt_task_->setCurrentIndex(form.alt_task);
    alt_desc_ = new ParagraphEdit(QStringLiteral("is complete then show:"));
    alt_desc_->set_text(form.alt_desc);
    auto* alt_row = new QHBoxLayout;
    alt_row->addWidget(caption_for(QStringLiteral("But if task"), alt_task_));
    alt_row->addWidget(alt_task_, 1);
    alt_row->addWidget(caption_for(QStringLiteral("is complete then show:"), alt_desc_));

    posture_ = choice_box(QStringLiteral("Initial position:"), lines_of(kPostureChoices));
    posture_->setCurrentIndex(form.posture);
    // The objects offered depend on the posture, so the list is built for the form's posture
    // before the saved choice is selected.
    on_object_ = choice_box(QStringLiteral("on"), on_object_lines(adv, form.posture));
    on_object_->setCurrentIndex(form.on_object);
    connect(posture_, &QComboBox::currentIndexChanged, this, &PlayerDialog::posture_changed);
    auto* position_row = new QHBoxLayout;
    position_row->addWidget(posture_);
    position_row->addWidget(caption_for(QStringLiteral("on"), on_object_));
    position_row->addWidget(on_object_, 1);

    auto* gender = named(new QGroupBox(QStringLiteral("Gender")), QStringLiteral("Gender"));
    auto* gender_row = new QHBoxLayout(gender);
    for (size_t i = 0; i < gender_.size(); ++i) {
        const QString caption = QString::fromLatin1(kPlayerGenderChoices[i]);
        gender_[i] = named(new QRadioButton(caption), caption);
        gender_row->addWidget(gender_[i]);
    }
    // The form's gender must index one of the radio buttons.
    gender_[static_cast<size_t>(form.gender)]->setChecked(true);

    // Each carrying limit is a number box paired with a size or weight class, matching
    // CarryLimit's number and cls.
    size_number_ = number_box(carry_number_text, form.max_size.number);
    size_class_ = choice_box(QStringLiteral("Size of objects"), lines_of(kCarrySizeChoices));
    size_class_->setCurrentIndex(form.max_size.cls);
    weight_number_ = named(number_box(carry_number_text, form.max_weight.number), QStringLiteral("or number of objects"));
    weight_class_ = choice_box(QStringLiteral("Weight of objects"), lines_of(kCarryWeightChoices));
    weight_class_->setCurrentIndex(form.max_weight.cls);
    auto* limits_row = new QHBoxLayout;
    limits_row->addWidget(size_number_);
    limits_row->addWidget(size_class_);
    limits_row->addWidget(new QLabel(QStringLiteral("or")));
    limits_row->addWidget(weight_number_);
    limits_row->addWidget(weight_class_);
    limits_row->addWidget(new QLabel(QStringLiteral("objects")));

    auto* layout = new QFormLayout(page);
    layout->addRow(caption_for(QStringLiteral("Name:"), name_), name_row);
    layout->addRow(caption_for(QStringLiteral("Description:"), description_), description_);
    layout->addRow(alt_row);
    layout->addRow(alt_desc_);
    layout->addRow(caption_for(QStringLiteral("Initial position:"), posture_), position_row);
    layout->addRow(gender);
    layout->addRow(caption_for(QStringLiteral("Maximum number of objects the player can hold:"), size_number_));
    layout->addRow(limits_row);
    return page;
}

QWidget* PlayerDialog::battles_page(const PlayerForm& form) {
    auto* page = named(new QWidget, QStringLiteral("Battles"));
    stamina_ = number_box(battle_value_text, form.stamina);
    attack_ = number_box(battle_value_text, form.attack);
    defense_ = number_box(battle_value_text, form.defense);
    auto* layout = new QFormLayout(page);
    layout->addRow(caption_for(QStringLiteral("Stamina:"), stamina_), stamina_);
    layout->addRow(caption_for(QStringLiteral("Attack strength:"), attack_), attack_);
    layout->addRow(caption_for(QStringLiteral("Defense value:"), defense_), defense_);
    return page;
}

void PlayerDialog::posture_changed() {
    // A new posture offers a different list, so the old choice is dropped and index 0 is selected.
    refill(on_object_, on_object_lines(doc_.adventure, posture_->currentIndex()), 0);
}

void PlayerDialog::accept() {
    PlayerForm form;
    form.name = name_->text().toStdString();
    form.prompt_name = prompt_name_->isChecked();
    form.description = description_->text();
    form.alt_task = alt_task_->currentIndex();
    form.alt_desc = alt_desc_->text();
    form.posture = posture_->currentIndex();
    form.on_object = on_object_->currentIndex();
    // The radio buttons share one parent and so exclude each other, which means at most one is
    // checked; if none is, form.gender keeps PlayerForm's default.
    for (size_t i = 0; i < gender_.size(); ++i)
        if (gender_[i]->isChecked()) form.gender = static_cast<int>(i);
    // Carry numbers are read between 0 and kMostCarried.
    form.max_size = CarryLimit{number_in(size_number_, 0, kMostCarried), size_class_->currentIndex()};
    form.max_weight = CarryLimit{number_in(weight_number_, 0, kMostCarried), weight_class_->currentIndex()};
    // Battle values are read within the signed 16-bit range, -32768 to 32767, even while the
    // Battles tab is hidden, so the loaded values are stored back as shown.
    form.stamina = number_in(stamina_, -32768, 32767);
    form.attack = number_in(attack_, -32768, 32767);
    form.defense = number_in(defense_, -32768, 32767);
    // store_player writes the whole form into the document, and the dialog then closes.
    store_player(doc_, form);
    QDialog::accept();
}

}  // namespace vortan::generator
