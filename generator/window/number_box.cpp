/*
 * Wires the line edit to its rule: each edit by the author passes through rule_, the text is
 * replaced when the rule returns something else, and number_edited is sent in either case.
 */
#include "generator/window/number_box.h"

namespace vortan::generator {

NumberBox::NumberBox(const QString& accessible_name, Rule rule, int max_length) : rule_(std::move(rule)) {
    setAccessibleName(accessible_name);
    setMaxLength(max_length);
    setMaximumWidth(fontMetrics().horizontalAdvance(QString(max_length + 2, QLatin1Char('0'))) + 12);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString kept = QString::fromStdString(rule_(text.toStdString()));
        if (kept != text) {
            setText(kept);
            setCursorPosition(static_cast<int>(kept.size()));
        }
        emit number_edited();
    });
}

void NumberBox::set_number(int value) { setText(QString::number(value)); }

}  // namespace vortan::generator
