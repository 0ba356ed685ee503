/*
 * Builds two controls shared by the restriction and action dialogs: a horizontal row that packs
 * widgets to the left, and a ten-character number box that passes its text to a callback whenever
 * it changes.
 */
#include "generator/window/dialog_controls.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "generator/choice_form.h"
#include "generator/window/combo_lists.h"
#include "generator/window/form_controls.h"

namespace vortan::generator {

QWidget* row_of(std::initializer_list<QWidget*> controls) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls) layout->addWidget(control);
    // The trailing stretch takes the spare width, so the controls stay packed at the left.
    layout->addStretch();
    return row;
}

QLineEdit* number_box(const std::string& text, const QString& name, std::function<void(const std::string&)> typed) {
    // "-999999999" is the longest text a box holds.
    QLineEdit* box = canonical_box(name, box_number_text, 10);
    box->setText(qt_text(text));
    // The first text is set before the connection is made, so typed hears only later changes. The
    // box is the connection's context, so the connection ends when the box is deleted.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [typed = std::move(typed)](const QString& text) { typed(text.toStdString()); });
    return box;
}

}  // namespace vortan::generator
