/*
 * Builds the action dialog's controls over an ActionForm that holds all the state. Every
 * drop-down, number box and the expression box passes each change to the form. refresh then pulls
 * every list, the visible panel, and each control's enabled or shown state back from the form. The
 * stacked panels are added in the kinds' order, so the form's kind picks its panel by position.
 * accept asks the form once more and shows any problem instead of closing.
 */
#include "generator/window/action_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "generator/window/combo_lists.h"
#include "generator/window/dialog_controls.h"

namespace vortan::generator {

using L = ActionList;

// With an action, the form starts from that action; otherwise it starts from the adventure alone.
// The same null test picks the title and the confirm caption.
ActionDialog::ActionDialog(const Adventure& adv, const Action* action, QWidget* parent)
    : QDialog(parent), form_(action ? ActionForm(adv, *action) : ActionForm(adv)) {
    const bool adding = action == nullptr;
    setWindowTitle(adding ? QStringLiteral("Add a resultant action") : QStringLiteral("Edit a resultant action"));
    setObjectName(QStringLiteral("ActionDialog"));
    setModal(true);

    // Every drop-down is made through form_box, which is given boxes_ and refresh, so choosing a
    // line redraws the whole dialog.
    QComboBox* kind = list_box(L::kKind, QStringLiteral("Type of action:"));
    auto* kind_row = new QHBoxLayout;
    kind_row->addWidget(caption_for(QStringLiteral("Type of action:"), kind));
    kind_row->addWidget(kind, 1);

    // The panel order is the kinds' order: refresh picks panels_ by form_.kind(), so a panel added
    // out of order would show under the wrong kind.
    panels_ = new QStackedWidget(this);
    panels_->addWidget(row_of({list_box(L::kMoveObject, QStringLiteral("Object to move")),
                              list_box(L::kMoveDestination, QStringLiteral("Object goes")),
                              list_box(L::kMoveTarget, QStringLiteral("Object's destination"))}));
    panels_->addWidget(row_of({list_box(L::kPerson, QStringLiteral("Person to move")),
                              list_box(L::kPersonDestination, QStringLiteral("Person goes")),
                              list_box(L::kPersonTarget, QStringLiteral("Person's destination"))}));
    panels_->addWidget(row_of({list_box(L::kStatusObject, QStringLiteral("Openable object")),
                              new QLabel(QStringLiteral("to")),
                              list_box(L::kStatusState, QStringLiteral("Open or closed"))}));

    first_value_ = number_box(form_.first_value(), QStringLiteral("First value"),
                              [this](const std::string& typed) { form_.type_first_value(typed); });
    and_ = new QLabel(QStringLiteral("and"));
    second_value_ = number_box(form_.second_value(), QStringLiteral("Second value"),
                               [this](const std::string& typed) { form_.type_second_value(typed); });
    expression_ = new QLineEdit(qt_text(form_.expression()));
    expression_->setAccessibleName(QStringLiteral("Expression"));
    connect(expression_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.set_expression(text.toStdString()); });
    // The variable panel stacks its row over the expression box, so the expression can be hidden
    // inside a single page of the stack.
    auto* variable_panel = new QWidget;
    auto* variable_layout = new QVBoxLayout(variable_panel);
    variable_layout->setContentsMargins(0, 0, 0, 0);
    variable_layout->addWidget(row_of({list_box(L::kVariable, QStringLiteral("Variable")),
                                      list_box(L::kVariableMethod, QStringLiteral("Method")), first_value_, and_,
                                      second_value_}));
    variable_layout->addWidget(expression_);
    panels_->addWidget(variable_panel);

    QLineEdit* score = number_box(form_.score(), QStringLiteral("Change score by"),
                                  [this](const std::string& typed) { form_.type_score(typed); });
    panels_->addWidget(row_of({new QLabel(QStringLiteral("Change score by")), score}));
    panels_->addWidget(row_of({list_box(L::kEndStatus, QStringLiteral("Ending"))}));

    battle_amount_ = number_box(form_.battle_amount(), QStringLiteral("Amount"),
                                [this](const std::string& typed) { form_.type_battle_amount(typed); });
    // The amount box and the Choice drop-down share this row; refresh shows exactly one of them.
    panels_->addWidget(row_of({list_box(L::kAttribute, QStringLiteral("Attribute")), new QLabel(QStringLiteral("of")),
                              list_box(L::kWhose, QStringLiteral("Whose")), battle_amount_,
                              list_box(L::kBattleChoice, QStringLiteral("Choice"))}));

    auto* buttons = new QDialogButtonBox(this);
    const QString confirm_caption = adding ? QStringLiteral("&Add") : QStringLiteral("&Update");
    confirm_ = buttons->addButton(confirm_caption, QDialogButtonBox::AcceptRole);
    confirm_->setAccessibleName(spoken(confirm_caption));
    confirm_->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ActionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kind_row);
    layout->addWidget(panels_);
    layout->addStretch();
    layout->addWidget(buttons);
    // refresh runs last because it uses panels_, the value boxes and confirm_, which stay null
    // until they are built above.
    refresh();
}

QComboBox* ActionDialog::list_box(L list, const QString& name) {
    return form_box(form_, list, name, boxes_, this, [this] { refresh(); });
}

void ActionDialog::refresh() {
    // All lists are refilled, those on hidden panels included, so switching kind never shows stale
    // lines.
    for (int i = 0; i < kActionListCount; ++i) {
        const auto list = static_cast<L>(i);
        refill(boxes_[static_cast<size_t>(i)], form_.lines(list), form_.chosen(list));
    }
    // A negative kind shows the first panel.
    panels_->setCurrentIndex(std::max(0, form_.kind()));
    first_value_->setEnabled(form_.first_value_enabled());
    and_->setEnabled(form_.second_value_enabled());
    second_value_->setEnabled(form_.second_value_enabled());
    expression_->setVisible(form_.expression_shown());
    battle_amount_->setVisible(form_.battle_amount_shown());
    boxes_[static_cast<size_t>(L::kBattleChoice)]->setVisible(!form_.battle_amount_shown());
    confirm_->setEnabled(form_.can_confirm());
}

void ActionDialog::accept() {
    // accept checks can_confirm again because it can be reached other than by the enabled confirm
    // button.
    if (!form_.can_confirm()) return;
    // A problem, such as a bad expression, is shown in a warning and the dialog stays open for
    // correction.
    if (const auto problem = form_.confirmation_problem()) {
        QMessageBox::warning(this, qt_text(problem->title), qt_text(problem->text));
        return;
    }
    QDialog::accept();
}

}  // namespace vortan::generator
