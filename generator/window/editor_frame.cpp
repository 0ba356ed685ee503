/*
 * Builds the frame shared by record editor dialogs: the tabs fill the dialog above a button box
 * whose confirm button accepts and whose "Cancel" rejects.
 */
#include "generator/window/editor_frame.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vortan::generator {

QPushButton* lay_out_editor(QDialog* dialog, const QString& caption, QTabWidget* tabs,
                            const QString& confirm_caption) {
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    auto* buttons = new QDialogButtonBox;
    QPushButton* confirm = buttons->addButton(confirm_caption, QDialogButtonBox::AcceptRole);
    // Because it is the default button, the confirm button is the one that Enter presses.
    confirm->setDefault(true);
    confirm->setAccessibleName(confirm_caption);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The layout is set on the dialog, which then owns the tabs and the buttons.
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    tabs->setCurrentIndex(0);
    return confirm;
}

}  // namespace vortan::generator
