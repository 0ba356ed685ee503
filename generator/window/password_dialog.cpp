/*
 * A modal prompt for a hidden entry. ask_password runs the dialog and returns the entry's text
 * however it closes, because reject is routed to accept.
 */
#include "generator/window/password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortan::generator {

PasswordDialog::PasswordDialog(QWidget* main_window, const QString& prompt)
    : QDialog(main_window), prompt_(new QLabel(prompt, this)), entry_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("VORTAN Generator"));
    setObjectName(QStringLiteral("PasswordDialog"));
    entry_->setEchoMode(QLineEdit::Password);
    prompt_->setBuddy(entry_);  // the prompt names the box
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(entry_);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

QString PasswordDialog::text() const { return entry_->text(); }

void PasswordDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* main = parentWidget()) {
        const QRect frame = main->frameGeometry();
        // The dialog is centred across the main window's frame with its bottom edge at the frame's
        // vertical middle; the move comes after the base showEvent, once the dialog's size is
        // known.
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + frame.height() / 2 - height());
    }
}

QString ask_password(QWidget* main_window, const QString& prompt) {
    PasswordDialog dialog(main_window, prompt);
    // The exec result is ignored, so the typed text is returned either way.
    dialog.exec();
    return dialog.text();
}

}  // namespace vortan::generator
