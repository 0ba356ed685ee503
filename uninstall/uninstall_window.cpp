/*
 * Builds the uninstaller's window and turns its choices into one call to Uninstaller::uninstall.
 * The radio buttons pick Generator, Runner or Both, and the three check boxes, all ticked at
 * first, become the Options. Every question and message goes through the Prompts the window holds,
 * so message_boxes gives real dialogs while a test can answer in its place. The Uninstaller is
 * held by reference and must outlive the window, which registers a handler on it and later reads
 * its removed, partial and failures state.
 */
#include "uninstall/uninstall_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vortan::uninstall {

Prompts Prompts::message_boxes() {
    Prompts prompts;
    prompts.ask = [](QWidget* parent, const QString& text) {
        return QMessageBox::question(parent, QLatin1String(kWindowTitle), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    prompts.tell = [](QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      const QString& details) {
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
        // The details section appears only when there is text; on_uninstall passes the failure
        // list there.
        if (!details.isEmpty()) box.setDetailedText(details);
        box.exec();
    };
    return prompts;
}

UninstallWindow::UninstallWindow(Uninstaller& uninstaller, Prompts prompts, QWidget* parent)
    : QWidget(parent), uninstaller_(uninstaller), prompts_(std::move(prompts)) {
    setWindowTitle(QLatin1String(kWindowTitle));

    auto* frame = new QGroupBox(tr("Choose what to uninstall"));
    generator_option_ = new QRadioButton(tr("VORTAN Generator"));
    runner_option_ = new QRadioButton(tr("VORTAN Runner"));
    both_option_ = new QRadioButton(tr("Both"));
    // Both is preselected, and choice() falls back to Both whenever neither of the other buttons
    // is checked.
    both_option_->setChecked(true);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(generator_option_);
    options->addWidget(runner_option_);
    options->addWidget(both_option_);

    associations_box_ = new QCheckBox(tr("File associations"));
    settings_box_ = new QCheckBox(tr("Program settings"));
    files_box_ = new QCheckBox(tr("Program files"));
    auto* parts = new QVBoxLayout;
    for (QCheckBox* box : {associations_box_, settings_box_, files_box_}) {
        box->setChecked(true);
        parts->addWidget(box);
    }
    parts->addStretch();

    auto* choices = new QHBoxLayout;
    choices->addWidget(frame);
    choices->addLayout(parts);

    uninstall_button_ = new QPushButton(tr("Uninstall"));
    uninstall_button_->setDefault(true);
    cancel_button_ = new QPushButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(uninstall_button_);
    buttons->addWidget(cancel_button_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(uninstall_button_, &QPushButton::clicked, this, &UninstallWindow::on_uninstall);
    connect(cancel_button_, &QPushButton::clicked, this, &UninstallWindow::on_cancel);

    // The handler captures `this`, so it shows its warning through this window's prompts, with the
    // refused path as the details.
    uninstaller_.set_registration_refused_handler([this](const QString& path) {
        prompts_.tell(this, QMessageBox::Warning, tr("Access Denied"),
                      tr("Access denied to delete file type registration."), path);
    });
}

Choice UninstallWindow::choice() const {
    if (generator_option_->isChecked()) return Choice::Generator;
    if (runner_option_->isChecked()) return Choice::Runner;
    return Choice::Both;
}

void UninstallWindow::on_uninstall() {
    const Choice chosen = choice();
    // Declining returns before any box is read, so nothing is removed.
    if (!prompts_.ask(this, confirmation_text(chosen))) return;
    Options options;
    options.file_associations = associations_box_->isChecked();
    options.program_settings = settings_box_->isChecked();
    options.program_files = files_box_->isChecked();
    uninstaller_.uninstall(chosen, options);
    // The summary follows every run, with the failures, one per line, as its details.
    prompts_.tell(this, QMessageBox::Information, windowTitle(), result_text(chosen, uninstaller_.partial()),
                  uninstaller_.failures().join(QLatin1Char('\n')));
}

void UninstallWindow::on_cancel() {
    // This comes before close() because closeEvent reads removed() to decide on its note.
    uninstaller_.clear_removed();
    close();
}

void UninstallWindow::closeEvent(QCloseEvent* event) {
    // The uninstaller cannot remove its own file while it runs from
    // elsewhere; say so unless it was among the removed files.
    const QString own = uninstaller_.paths().own_program;
    // The note appears only after a removal, and only when the uninstaller's own file is known and
    // still there.
    if (uninstaller_.removed() && !own.isEmpty() && QFileInfo::exists(own))
        prompts_.tell(this, QMessageBox::Information, windowTitle(),
                      tr("Please note - you will need to delete this EXE when you are finished."), {});
    event->accept();
}

void UninstallWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    // Enter and Escape go through click(), so the same slots run as for a mouse click.
    case Qt::Key_Enter: uninstall_button_->click(); return;
    case Qt::Key_Escape: cancel_button_->click(); return;
    default: QWidget::keyPressEvent(event);
    }
}

}  // namespace vortan::uninstall
