#include "generator/window/dialog_controls.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "generator/form_values.h"

namespace vortan::generator {

QWidget* row_of(std::initializer_list<QWidget*> controls) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls) layout->addWidget(control);
    layout->addStretch();
    return row;
}

QLineEdit* number_box(const std::string& text, const QString& name, std::function<void(const std::string&)> typed) {
    auto* box = new QLineEdit(QString::fromStdString(text));
    box->setAccessibleName(name);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString kept = QString::fromStdString(canonical_number(text.toStdString()));
        if (kept == text) return;
        box->setText(kept);
        box->setCursorPosition(static_cast<int>(kept.size()));
    });
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [typed](const QString& text) { typed(text.toStdString()); });
    return box;
}

}  // namespace vortan::generator
