/*
 * Builds the restriction dialog as a view over a RestrictionForm. Every combo box stands for one
 * of the form's lists, and any choice goes to the form and then to refresh(), which re-reads each
 * list's lines, chosen line and enabled state. A stacked widget holds one panel per restriction
 * kind, and refresh() shows the panel matching the form's kind. The variable panel's caret button
 * switches the form to comparing with another variable; the number entry and caret then give way
 * to the other-variable box.
 */
#include "generator/window/restriction_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "generator/window/combo_lists.h"
#include "generator/window/dialog_controls.h"
#include "generator/window/paragraph_edit.h"

namespace vortan::generator {

using L = RestrictionList;

RestrictionDialog::RestrictionDialog(const Adventure& adv, const Restriction* restriction, QWidget* parent)
    : QDialog(parent), form_(restriction ? RestrictionForm(adv, *restriction) : RestrictionForm(adv)) {
    const bool adding = restriction == nullptr;
    setWindowTitle(adding ? QStringLiteral("Add a restriction") : QStringLiteral("Edit a restriction"));
    setObjectName(QStringLiteral("RestrictionDialog"));
    setModal(true);

    QComboBox* kind = list_box(L::kKind, QStringLiteral("Type of restriction:"));
    auto* kind_row = new QHBoxLayout;
    kind_row->addWidget(caption_for(QStringLiteral("Type of restriction:"), kind));
    kind_row->addWidget(kind, 1);

    const QString must_be = QStringLiteral("must be");
    panels_ = new QStackedWidget(this);
    // The position of each panel is what refresh() selects with form_.kind(): kind 0 shows this
    // location panel, 1 the open/closed one, 2 the task one, 3 the person one and 4 the variable
    // one.
    panels_->addWidget(row_of({list_box(L::kLocationObject, QStringLiteral("Object")),
                               list_box(L::kLocationMust, QStringLiteral("Must be")),
                               list_box(L::kLocationRelation, QStringLiteral("Where")),
                               list_box(L::kLocationTarget, QStringLiteral("Location"))}));
    panels_->addWidget(row_of({list_box(L::kStateObject, QStringLiteral("Openable object")), new QLabel(must_be),
                               list_box(L::kStateState, QStringLiteral("Open or closed"))}));
    panels_->addWidget(row_of({list_box(L::kTaskTask, QStringLiteral("Task")), new QLabel(must_be),
                               list_box(L::kTaskState, QStringLiteral("Task state"))}));
    panels_->addWidget(row_of({list_box(L::kPerson, QStringLiteral("Person")), new QLabel(must_be),
                               list_box(L::kPersonRelation, QStringLiteral("Relation")),
                               list_box(L::kPersonTarget, QStringLiteral("With"))}));

    // The box starts with the form's number, and every typed text goes straight to the form to be
    // taken as the number.
    number_ = number_box(form_.number(), QStringLiteral("Number"),
                         [this](const std::string& typed) { form_.type_number(typed); });
    caret_ = new QPushButton(QStringLiteral("^"));
    caret_->setAccessibleName(QStringLiteral("Compare with a variable"));
    caret_->setToolTip(QStringLiteral("Compare with a variable"));
    // With auto-default off the caret does not become the default button when it takes focus, so
    // Enter keeps pressing the confirm button.
    caret_->setAutoDefault(false);
    connect(caret_, &QPushButton::clicked, this, [this] {
        form_.compare_with_variable();
        refresh();
    });
    panels_->addWidget(row_of({list_box(L::kVariable, QStringLiteral("Variable")), new QLabel(must_be),
                               list_box(L::kComparison, QStringLiteral("Comparison")), number_, caret_,
                               list_box(L::kOtherVariable, QStringLiteral("Other variable"))}));

    auto* message = new ParagraphEdit(spoken(QStringLiteral("else display:")));
    message->set_text(form_.message());
    // Each change to the message is copied into the form at once, so the form always holds the
    // current text.
    connect(message, &QPlainTextEdit::textChanged, this, [this, message] { form_.set_message(message->text()); });

    auto* buttons = new QDialogButtonBox(this);
    const QString confirm_caption = adding ? QStringLiteral("Add") : QStringLiteral("Update");
    QPushButton* confirm = buttons->addButton(confirm_caption, QDialogButtonBox::AcceptRole);
    confirm->setAccessibleName(confirm_caption);
    confirm->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kind_row);
    layout->addWidget(panels_);
    layout->addWidget(caption_for(QStringLiteral("else display:"), message));
    layout->addWidget(message, 1);
    layout->addWidget(buttons);
    // The first refresh() fills every box and picks the panel; it must come after all boxes,
    // panels_, number_ and caret_ exist, because it uses each of them.
    refresh();
}

QComboBox* RestrictionDialog::list_box(L list, const QString& name) {
    // Every box is created through form_box with boxes_ and a callback to refresh(), so a choice
    // in any list re-reads the whole form.
    return form_box(form_, list, name, boxes_, this, [this] { refresh(); });
}

void RestrictionDialog::refresh() {
    for (int i = 0; i < kRestrictionListCount; ++i) {
        const auto list = static_cast<L>(i);
        QComboBox* box = boxes_[static_cast<size_t>(i)];
        // Boxes on hidden panels are refilled as well, so switching kinds shows up-to-date lines.
        refill(box, form_.lines(list), form_.chosen(list));
        box->setEnabled(form_.enabled(list));
    }
    // A negative kind shows the first panel.
    panels_->setCurrentIndex(std::max(0, form_.kind()));
    const bool other = form_.comparing_with_variable();
    // Only comparing with another variable shows that box. The number entry and the caret are
    // disabled then, since the caret only switches comparison on.
    boxes_[static_cast<size_t>(L::kOtherVariable)]->setVisible(other);
    number_->setEnabled(!other);
    caret_->setEnabled(!other);
}

}  // namespace vortan::generator
