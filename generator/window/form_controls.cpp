#include "generator/window/form_controls.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace vortan::generator {

QString caption_name(const QString& caption) {
    QString name;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) name += caption[++i];
            continue;
        }
        name += caption[i];
    }
    return name;
}

void set_caption_name(QWidget* control, const QString& caption) {
    control->setAccessibleName(caption_name(caption));
}

QLabel* caption_label(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    set_caption_name(control, caption);
    return label;
}

void keep_canonical(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box, rule = std::move(rule)](const QString& typed) {
        const QString canonical = to_qt(rule(from_qt(typed)));
        if (canonical == typed) return;
        box->setText(canonical);
        box->setCursorPosition(static_cast<int>(canonical.size()));
    });
}

namespace {

bool breaks_line(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

}  // namespace

void keep_one_paragraph(QPlainTextEdit* box) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (std::none_of(text.begin(), text.end(), breaks_line)) return;
        const int caret = box->textCursor().position();
        QString kept;
        int caret_after = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (breaks_line(text[i])) continue;
            kept += text[i];
            if (i < caret) ++caret_after;
        }
        box->setPlainText(kept);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(caret_after);
        box->setTextCursor(cursor);
    });
}

void fill(QComboBox* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) list->addItem(to_qt(line));
}

QDialogButtonBox* ok_cancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (QAbstractButton* button : buttons->buttons()) set_caption_name(button, button->text());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void without_close_box(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace vortan::generator
