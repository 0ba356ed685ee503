#include "generator/window/dialog_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>

#include "generator/form_values.h"

namespace vortan::generator {

QString accessible_caption(const QString& caption) {
    QString name = caption;
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name = name.simplified();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

QWidget* row_of(std::initializer_list<QWidget*> controls) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls) layout->addWidget(control);
    layout->addStretch();
    return row;
}

QLabel* caption_label(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    named(buddy, caption);
    return label;
}

void fill(QComboBox* box, const std::vector<std::string>& lines, int chosen) {
    const QSignalBlocker quiet(box);
    QStringList items;
    for (const std::string& line : lines) items << qs(line);
    bool same = box->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
    if (!same) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(chosen);
}

void keep_one_paragraph(QPlainTextEdit* box, std::function<void(const std::string&)> changed) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, changed] {
        const QString text = box->toPlainText();
        const std::string kept = one_paragraph(ss(text));
        if (qs(kept) != text) {
            // The caret keeps its place among the characters that stay.
            QTextCursor cursor = box->textCursor();
            const QString before = text.left(cursor.position());
            const int breaks = before.count(QLatin1Char('\n')) + before.count(QLatin1Char('\r'));
            const QSignalBlocker quiet(box);
            box->setPlainText(qs(kept));
            cursor = box->textCursor();
            cursor.setPosition(static_cast<int>(before.size()) - breaks);
            box->setTextCursor(cursor);
        }
        changed(kept);
    });
}

void keep_canonical(QLineEdit* box, std::function<std::string(const std::string&)> canonical) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box, canonical](const QString& text) {
        const QString kept = qs(canonical(ss(text)));
        if (kept != text) {
            box->setText(kept);
            box->setCursorPosition(static_cast<int>(kept.size()));
        }
    });
}

}  // namespace vortan::generator
