/*
 * Builds small controls named after their captions and keeps typed number boxes canonical:
 * keep_canonical reruns a rule on each of the author's edits, and canonical_box names and sizes a
 * box before attaching that rule.
 */
#include "generator/window/form_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "generator/window/combo_lists.h"

namespace vortan::generator {

void set_caption_name(QWidget* control, const QString& caption) { control->setAccessibleName(spoken(caption)); }

void keep_canonical(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
    // textEdited fires only for the author's edits, not for setText, so writing the canonical text
    // does not re-enter this handler.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, rule = std::move(rule)](const QString& typed) {
        const QString canonical = qt_text(rule(typed.toStdString()));
        // An unchanged text returns early, so the caret stays where the author typed.
        if (canonical == typed) return;
        box->setText(canonical);
        box->setCursorPosition(static_cast<int>(canonical.size()));
    });
}

QLineEdit* canonical_box(const QString& accessible_name, std::function<std::string(std::string_view)> rule,
                         int max_length) {
    auto* box = new QLineEdit;
    box->setAccessibleName(accessible_name);
    box->setMaxLength(max_length);
    // The box is wide enough for max_length plus two zeros and a 12-pixel margin, e.g. the width
    // of "00000" for three characters.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(max_length + 2, QLatin1Char('0'))) + 12);
    keep_canonical(box, std::move(rule));
    return box;
}

QCheckBox* check_box(const QString& caption) { return named(new QCheckBox(caption), caption); }

QPushButton* list_button(const QString& caption) {
    auto* button = named(new QPushButton(caption), caption);
    // With autoDefault off, focus on this button does not take Enter away from the dialog's
    // default button.
    button->setAutoDefault(false);
    return button;
}

QDialogButtonBox* ok_cancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (QAbstractButton* button : buttons->buttons()) set_caption_name(button, button->text());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void without_close_box(QDialog* dialog) {
    // Only the title hint is kept, so the frame shows a title bar without a close box.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace vortan::generator
