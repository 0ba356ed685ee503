/*
 * Builds the object editor's two tabs and keeps their controls in step with an ObjectForm. fill
 * writes a form into every control and sets which controls are enabled, form reads them back, and
 * change reads the form, lets a rule alter it, then fills again. The static choice, the wearable
 * tick, the position and the ticks that unlock controls all go through change, and the filling_
 * flag makes the signals fired by fill's own writes do nothing. accept checks the form; on a
 * problem it returns to the first tab and the name box, otherwise it builds object_ from the form
 * and the object it started from.
 */
#include "generator/window/object_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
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

// The capacity box holds one digit: every key typed replaces it by that
// key's numeric value. Keys that type nothing (Tab, arrows) work as usual.
class DigitBox : public QLineEdit {
public:
    explicit DigitBox(const QString& accessible_name) {
        setAccessibleName(accessible_name);
        setMaxLength(1);
        setText(QStringLiteral("0"));
        setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        // A single printable character is mapped by capacity_digit_for_key and replaces the digit,
        // instead of being inserted and refused by the one-character limit.
        if (typed.size() == 1 && typed[0].isPrint()) {
            setText(QString::number(capacity_digit_for_key(typed[0].toLatin1())));
            event->accept();
            return;
        }
        // Erasing puts back "0" rather than leaving the box empty.
        if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
            setText(QStringLiteral("0"));
            event->accept();
            return;
        }
        // Tab, arrows and other keys that type nothing keep QLineEdit's behaviour.
        QLineEdit::keyPressEvent(event);
    }
};

QSpinBox* number_box(const QString& accessible_name) {
    auto* box = new QSpinBox;
    box->setAccessibleName(accessible_name);
    // The protection value and the hit value boxes both come from here, with 0..32767 as their
    // range.
    box->setRange(0, 32767);
    return box;
}

}  // namespace

ObjectDialog::ObjectDialog(const EditorContext& context, const Object* existing, QWidget* parent)
    : QDialog(parent), context_(context), object_(existing ? *existing : Object{}) {
    setObjectName(QStringLiteral("ObjectDialog"));
    tabs_ = new QTabWidget;
    tabs_->addTab(build_definition_tab(), QStringLiteral("Definition"));
    tabs_->addTab(build_attributes_tab(), QStringLiteral("Attributes"));
    // lay_out_editor returns the confirm button; its title and button text differ between adding
    // and editing.
    confirm_ = lay_out_editor(this, existing ? QStringLiteral("Edit object") : QStringLiteral("Add an object"), tabs_,
                              existing ? QStringLiteral("Update object") : QStringLiteral("Add object"));

    const Adventure& adv = context_.adventure;
    // Media buttons follow the adventure's sound and graphics switches once, here; fill never
    // changes their visibility.
    for (MediaButtons* media : media_) media->show_buttons(adv.sound_enabled != 0, adv.graphics_enabled != 0);
    // When battle_controls_shown is false, the armour tick and value and the weapon's hit value
    // and method, with their captions, are hidden; form() still reads them.
    const bool battles = battle_controls_shown(adv);
    for (QWidget* w : {static_cast<QWidget*>(armour_), static_cast<QWidget*>(armour_value_),
                       static_cast<QWidget*>(hit_value_caption_), static_cast<QWidget*>(hit_value_),
                       static_cast<QWidget*>(method_caption_), static_cast<QWidget*>(hit_method_)})
        w->setVisible(battles);

    // Changes that the rules answer.
    connect(static_, &QRadioButton::toggled, this, [this](bool on) {
        // Only static_ is connected: choosing Dynamic arrives here as static_ turning off, which
        // just clears is_static, while choosing Static lets choose_static adjust the form.
        change([this, on](ObjectForm& f) {
            if (on) choose_static(context_.adventure, f);
            else f.is_static = false;
        });
    });
    connect(wearable_, &QCheckBox::toggled, this, [this](bool on) {
        change([this, on](ObjectForm& f) {
            // Unticking wearable goes to clear_wearable; ticking needs no rule, since the fill in
            // change then enables the armour tick.
            if (!on) clear_wearable(context_.adventure, f);
        });
    });
    connect(position_, &QComboBox::currentIndexChanged, this, [this](int position) {
        // After choose_position, the fill in change rebuilds the parent list and caption for the
        // new position's parent kind.
        change([this, position](ObjectForm& f) { choose_position(context_.adventure, f, position); });
    });
    // Ticks that enable their own controls.
    for (QCheckBox* box : {armour_, container_, openable_, readable_, weapon_})
        connect(box, &QCheckBox::toggled, this, [this] { change([](ObjectForm&) {}); });

    // The first fill runs after every control and connection exists; fill sets filling_ itself, so
    // the signals it fires here do nothing.
    fill(existing ? object_form_of(adv, *existing) : new_object_form(adv));
    tabs_->setCurrentIndex(0);
}

QWidget* ObjectDialog::build_definition_tab() {
    const Adventure& adv = context_.adventure;
    // Both media button sets on this tab share one chooser.
    const FileChooser chooser = context_.file_chooser();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    prefix_ = new QLineEdit;
    name_ = new QLineEdit;
    alias_ = new QLineEdit;
    auto* names = new QGridLayout;
    names->addWidget(caption_for(QStringLiteral("Object &Prefix:"), prefix_), 0, 0);
    names->addWidget(prefix_, 0, 1);
    names->addWidget(caption_for(QStringLiteral("Object &Name:"), name_), 0, 2);
    names->addWidget(name_, 0, 3);
    names->addWidget(caption_for(QStringLiteral("&Alias:"), alias_), 1, 0);
    names->addWidget(alias_, 1, 1);
    auto* type = new QGroupBox(QStringLiteral("Object &type"));
    type->setAccessibleName(QStringLiteral("Object type"));
    static_ = new QRadioButton(QStringLiteral("&Static"));
    static_->setAccessibleName(QStringLiteral("Static"));
    dynamic_ = new QRadioButton(QStringLiteral("&Dynamic"));
    dynamic_->setAccessibleName(QStringLiteral("Dynamic"));
    auto* type_layout = new QHBoxLayout(type);
    type_layout->addWidget(static_);
    type_layout->addWidget(dynamic_);
    names->addWidget(type, 1, 2, 1, 2);
    names->setColumnStretch(1, 1);
    names->setColumnStretch(3, 2);
    layout->addLayout(names);

    description_ = new ParagraphEdit(QStringLiteral("Description:"));
    // media_[0] belongs to the description and media_[1] to the alternative description; fill and
    // form index the form's sounds and pictures the same way.
    media_[0] = new MediaButtons(QStringLiteral("Description"), chooser);
    auto* row = new QHBoxLayout;
    row->addWidget(caption_for(QStringLiteral("&Description:"), description_));
    row->addStretch(1);
    row->addWidget(media_[0]);
    layout->addLayout(row);
    layout->addWidget(description_, 1);

    alt_task_ = choice_box(QStringLiteral("But if task"), object_alt_task_lines(adv));
    alt_task_state_ = choice_box(QStringLiteral("But if task is"), task_state_lines());
    alt_desc_ = new ParagraphEdit(QStringLiteral("then show:"));
    media_[1] = new MediaButtons(QStringLiteral("Alternative description"), chooser);
    row = new QHBoxLayout;
    row->addWidget(caption_for(QStringLiteral("&But if task"), alt_task_));
    row->addWidget(alt_task_, 1);
    row->addWidget(new QLabel(QStringLiteral("is")));
    row->addWidget(alt_task_state_);
    row->addWidget(new QLabel(QStringLiteral("then show:")));
    row->addWidget(media_[1]);
    layout->addLayout(row);
    layout->addWidget(alt_desc_, 1);

    // The position and parent boxes start without lines; fill supplies them because both depend on
    // the form.
    position_ = choice_box(QStringLiteral("Initial position:"));
    parent_ = choice_box(QStringLiteral("Parent:"));
    // The parent caption is kept as a member so fill can retitle it for each parent kind.
    parent_caption_ = caption_for(QStringLiteral("Parent:"), parent_);
    exists_in_ = new RoomFlagListWidget(adv, true, QStringLiteral("Object exists in:"));
    auto* where = new QGridLayout;
    where->addWidget(caption_for(QStringLiteral("Initial &position:"), position_), 0, 0);
    where->addWidget(position_, 0, 1);
    where->addWidget(parent_caption_, 1, 0);
    where->addWidget(parent_, 1, 1);
    where->addWidget(caption_for(QStringLiteral("Object &exists in:"), exists_in_), 0, 2);
    where->addWidget(exists_in_, 1, 2, 2, 1);
    where->setRowStretch(2, 1);
    where->setColumnStretch(1, 1);
    where->setColumnStretch(2, 1);
    layout->addLayout(where, 1);
    return page;
}

QWidget* ObjectDialog::build_attributes_tab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int line = 0;
    // add_row puts the widgets on one left-packed row of the single-column grid and advances line.
    auto add_row = [&](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        for (QWidget* w : widgets) row->addWidget(w);
        row->addStretch(1);
        grid->addLayout(row, line++, 0);
    };

    wearable_ = check_box(QStringLiteral("Object is &wearable"));
    armour_ = check_box(QStringLiteral("and is armour with protection value:"));
    armour_value_ = number_box(QStringLiteral("Protection value"));
    add_row({wearable_, armour_, armour_value_});

    container_ = check_box(QStringLiteral("Object is a &container,"));
    capacity_digit_ = new DigitBox(QStringLiteral("which can hold"));
    capacity_size_ = choice_box(QStringLiteral("Size of the objects held"), capacity_size_lines());
    add_row({container_, caption_for(QStringLiteral(" which can &hold"), capacity_digit_), capacity_digit_,
             capacity_size_, new QLabel(QStringLiteral("objects."))});

    surface_ = check_box(QStringLiteral("Object has a surface (ie. you can put things on it)"));
    add_row({surface_});
    openable_ = check_box(QStringLiteral("Object can be opened and closed, and starts off"));
    open_state_ = choice_box(QStringLiteral("starts off"), open_state_lines());
    add_row({openable_, open_state_});
    sit_stand_ = check_box(QStringLiteral("The player is allowed to sit/stand on the object"));
    add_row({sit_stand_});
    lie_on_ = check_box(QStringLiteral("The player can lie on the object"));
    add_row({lie_on_});
    edible_ = check_box(QStringLiteral("Object is edible"));
    add_row({edible_});
    readable_ = check_box(QStringLiteral("Object is readable:"));
    read_text_ = new ParagraphEdit(QStringLiteral("Readable text"));
    read_text_->setMaximumHeight(60);
    add_row({readable_});
    // The readable text gets its own grid row under its tick, at most 60 pixels high.
    grid->addWidget(read_text_, line++, 0);

    weapon_ = check_box(QStringLiteral("Object can be used as a weapon"));
    hit_value_ = number_box(QStringLiteral("with hit value:"));
    hit_value_caption_ = caption_for(QStringLiteral(" with hit value:"), hit_value_);
    auto sorted_methods = hit_method_lines();
    hit_method_ = choice_box(QStringLiteral("Method:"), sorted_methods);
    method_caption_ = caption_for(QStringLiteral("Method:"), hit_method_);
    add_row({weapon_, hit_value_caption_, hit_value_, method_caption_, hit_method_});

    size_ = choice_box(QStringLiteral("Object is (size)"), object_size_lines());
    weight_ = choice_box(QStringLiteral("and (weight)"), object_weight_lines());
    add_row({new QLabel(QStringLiteral("Object is")), size_, new QLabel(QStringLiteral("and")), weight_});
    // The stretch on the row after the last one keeps the rows packed at the top.
    grid->setRowStretch(line, 1);
    return page;
}

template <class Rule>
void ObjectDialog::change(Rule rule) {
    // The signals fired by fill's own writes reach here while filling_ is set and are dropped, so
    // a fill never feeds back into another change.
    if (filling_) return;
    // The rule always works on the full state read from the controls, and fill then applies
    // everything it changed, enabled states included.
    ObjectForm current = form();
    rule(current);
    fill(current);
}

void ObjectDialog::fill(const ObjectForm& f) {
    const Adventure& adv = context_.adventure;
    filling_ = true;
    const bool dynamic = !f.is_static;
    prefix_->setText(qt_text(f.prefix));
    name_->setText(qt_text(f.name));
    alias_->setText(qt_text(f.alias));
    static_->setChecked(f.is_static);
    dynamic_->setChecked(dynamic);
    // The paragraph editors are rewritten only when their text differs, so a fill started by
    // another control leaves them untouched.
    if (description_->text() != f.description) description_->set_text(f.description);
    alt_task_->setCurrentIndex(f.alt_task);
    alt_task_state_->setCurrentIndex(f.alt_task_state);
    if (alt_desc_->text() != f.alt_desc) alt_desc_->set_text(f.alt_desc);
    // The position lines depend on wearable, so toggling that tick can change this list; refill
    // gets the new lines and the index to select.
    refill(position_, object_position_lines(adv, f.wearable), f.position);
    // The position decides the parent kind, and the kind decides the caption, the parent box's
    // spoken accessible name and its lines.
    const ParentKind kind = parent_kind(adv, f.position);
    const QString caption = qt_text(parent_caption(kind));
    parent_caption_->setText(caption);
    parent_->setAccessibleName(spoken(caption));
    refill(parent_, object_parent_lines(adv, kind), f.parent);
    exists_in_->set_flags(f.present_in);
    for (size_t m = 0; m < media_.size(); ++m) media_[m]->set_values(f.sounds[m], f.pictures[m]);

    wearable_->setChecked(f.wearable);
    armour_->setChecked(f.armour);
    armour_value_->setValue(f.armour_value);
    container_->setChecked(f.container);
    capacity_digit_->setText(QString::number(f.capacity_digit));
    capacity_size_->setCurrentIndex(f.capacity_size);
    surface_->setChecked(f.surface);
    openable_->setChecked(f.openable);
    open_state_->setCurrentIndex(f.open);
    sit_stand_->setChecked(f.sit_stand);
    lie_on_->setChecked(f.lie_on);
    edible_->setChecked(f.edible);
    readable_->setChecked(f.readable);
    if (read_text_->text() != f.read_text) read_text_->set_text(f.read_text);
    weapon_->setChecked(f.weapon);
    hit_value_->setValue(f.hit_value);
    hit_method_->setCurrentIndex(f.hit_method);
    size_->setCurrentIndex(f.size);
    weight_->setCurrentIndex(f.weight);

    // "&Static" disables what only dynamic objects have and enables the
    // room list; "&Dynamic" the reverse.
    position_->setEnabled(dynamic);
    // The parent box is enabled only for a dynamic object whose position has a parent kind and
    // whose parent list has lines.
    parent_->setEnabled(dynamic && kind != ParentKind::kNone && parent_->count() > 0);
    // The room list is the reverse of the position: only static objects use it.
    exists_in_->setEnabled(f.is_static);
    wearable_->setEnabled(dynamic);
    armour_->setEnabled(dynamic && f.wearable);
    // Protection needs all three: a dynamic, wearable object with the armour tick; without that
    // tick the armour box is enabled but its value is not.
    armour_value_->setEnabled(dynamic && f.wearable && f.armour);
    size_->setEnabled(dynamic);
    weight_->setEnabled(dynamic);
    edible_->setEnabled(dynamic);
    weapon_->setEnabled(dynamic);
    hit_value_->setEnabled(dynamic && f.weapon);
    hit_method_->setEnabled(dynamic && f.weapon);
    // The container, openable and readable ticks enable their controls whether the object is
    // static or dynamic.
    capacity_digit_->setEnabled(f.container);
    capacity_size_->setEnabled(f.container);
    open_state_->setEnabled(f.openable);
    read_text_->setEnabled(f.readable);
    // Cleared only at the end, so every signal fired above was dropped by change.
    filling_ = false;
}

ObjectForm ObjectDialog::form() const {
    ObjectForm f;
    f.prefix = prefix_->text().toStdString();
    f.name = name_->text().toStdString();
    f.alias = alias_->text().toStdString();
    f.is_static = static_->isChecked();
    f.description = description_->text();
    f.alt_task = alt_task_->currentIndex();
    f.alt_task_state = alt_task_state_->currentIndex();
    f.alt_desc = alt_desc_->text();
    // An empty position box reports -1, which is read as position 0.
    f.position = std::max(0, position_->currentIndex());
    // The parent index is kept as read, -1 when the box has no lines.
    f.parent = parent_->currentIndex();
    f.present_in = exists_in_->flags();
    f.wearable = wearable_->isChecked();
    f.armour = armour_->isChecked();
    f.armour_value = armour_value_->value();
    f.container = container_->isChecked();
    // An empty text would read as 0 through toInt.
    f.capacity_digit = capacity_digit_->text().toInt();
    f.capacity_size = capacity_size_->currentIndex();
    f.surface = surface_->isChecked();
    f.openable = openable_->isChecked();
    f.open = open_state_->currentIndex();
    f.sit_stand = sit_stand_->isChecked();
    f.lie_on = lie_on_->isChecked();
    f.edible = edible_->isChecked();
    f.readable = readable_->isChecked();
    f.read_text = read_text_->text();
    f.weapon = weapon_->isChecked();
    f.hit_value = hit_value_->value();
    f.hit_method = hit_method_->currentIndex();
    f.size = size_->currentIndex();
    f.weight = weight_->currentIndex();
    for (size_t m = 0; m < media_.size(); ++m) {
        f.sounds[m] = media_[m]->sound();
        f.pictures[m] = media_[m]->picture();
    }
    return f;
}

void ObjectDialog::accept() {
    const ObjectForm current = form();
    // A problem message keeps the dialog open, shows the first tab and puts the focus on the name.
    if (auto problem = object_form_problem(current)) {
        tabs_->setCurrentIndex(0);
        // The message goes through the editor context's ui rather than a dialog of its own.
        context_.ui.tell(*problem);
        name_->setFocus();
        return;
    }
    // object_from_form also receives the previous object_, and the result replaces it.
    object_ = object_from_form(context_.adventure, current, object_);
    // The dialog closes as accepted only after the form has passed the check.
    QDialog::accept();
}

}  // namespace vortan::generator
