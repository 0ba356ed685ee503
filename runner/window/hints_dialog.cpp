/*
 * Shows a modal list of hint questions for the player to pick one. OK is enabled only while an
 * item is selected. OK or a double click goes through take_selected, which stores the current row
 * in chosen_ and accepts the dialog. Cancel rejects it and leaves chosen_ empty. The row number
 * matches the question's position in the vector given to the constructor.
 */
#include "runner/window/hints_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortan::runner {

HintsDialog::HintsDialog(const std::vector<std::string>& questions, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("hints_dialog"));
    setWindowTitle(QStringLiteral("Hints"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("hints_list"));
    list_->setAccessibleName(QStringLiteral("Hints"));
    QFont font = list_->font();
    font.setPointSize(12);
    list_->setFont(font);
    for (const std::string& question : questions) list_->addItem(QString::fromStdString(question));
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok_button"));
    ok_->setDefault(true);
    // Nothing is selected when the dialog opens.
    ok_->setEnabled(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel_button"));
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { take_selected(); });
    connect(ok_, &QPushButton::clicked, this, [this] { take_selected(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 260);
}

void HintsDialog::take_selected() {
    const int row = list_->currentRow();
    // A current row can exist without a selection; both checks must pass before anything is taken.
    if (row < 0 || list_->selectedItems().isEmpty()) return;
    chosen_ = row;
    accept();
}

}  // namespace vortan::runner
