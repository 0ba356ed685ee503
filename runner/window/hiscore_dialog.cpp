/*
 * Shows the high-score table and, when the new result ranks, lets the player type a name over its
 * row. The constructor fills a read-only name box and score box for every row. For the new
 * result's row it puts kHiscoreNobody in the name box, hides that box, places entry_ in the same
 * grid cell, and disables OK. Enter in entry_ is caught by eventFilter and handled by
 * name_entered, which copies a non-blank name into the row, swaps the boxes back, and enables OK.
 */
#include "runner/window/hiscore_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortan::runner {

HiscoreDialog::HiscoreDialog(const HiscoreView& view, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("hiscore_dialog"));
    // An empty caption falls back to a fixed title.
    setWindowTitle(view.caption.empty() ? QStringLiteral("Adventure Hiscore Table")
                                        : QString::fromStdString(view.caption));
    setModal(true);
    // The dialog is not deleted when it closes, so entered_name() can still be read afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // A row outside 1..kHiscoreEntries, such as 0 or a negative row, becomes 0, which means no
    // name is asked for.
    name_row_ = view.name_row >= 1 && view.name_row <= kHiscoreEntries ? view.name_row : 0;
    for (int row = 1; row <= kHiscoreEntries; ++row) {
        // Rows are numbered from 1; the table and the box arrays are indexed from 0.
        const HiscoreEntry& entry = view.table[static_cast<size_t>(row - 1)];
        grid->addWidget(new QLabel(QString::number(row), this), row - 1, 0);
        auto* name = new QLineEdit(QString::fromStdString(row == name_row_ ? kHiscoreNobody : entry.name), this);
        name->setObjectName(QStringLiteral("name_%1").arg(row));
        name->setReadOnly(true);
        // Keeping focus off the table boxes leaves focus on the name entry or OK.
        name->setFocusPolicy(Qt::NoFocus);
        auto* score = new QLineEdit(QString::number(entry.score), this);
        score->setObjectName(QStringLiteral("score_%1").arg(row));
        score->setReadOnly(true);
        score->setFocusPolicy(Qt::NoFocus);
        score->setAlignment(Qt::AlignRight);
        score->setMaximumWidth(60);
        grid->addWidget(name, row - 1, 1);
        grid->addWidget(score, row - 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("%"), this), row - 1, 3);
        names_[static_cast<size_t>(row - 1)] = name;
        scores_[static_cast<size_t>(row - 1)] = score;
    }
    // The name box lies over the new result's row until Enter.
    entry_ = new QLineEdit(QStringLiteral("Name"), this);
    entry_->setObjectName(QStringLiteral("name_entry"));
    entry_->setAccessibleName(QStringLiteral("Your name"));
    entry_->setMaxLength(60);
    // Without a name row the entry is never put in the grid and is hidden below.
    if (name_row_) grid->addWidget(entry_, name_row_ - 1, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok_button"));
    ok_->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in the name box is the box's own: it must not also press "OK".
    entry_->installEventFilter(this);

    if (name_row_) {
        name_box(name_row_)->hide();
        ok_->setEnabled(false);
        entry_->selectAll();
        entry_->setFocus();
    } else {
        entry_->hide();
        ok_->setFocus();
    }
    resize(360, sizeHint().height());
}

void HiscoreDialog::name_entered() {
    // Once the entry is hidden, a further Enter changes nothing.
    if (!name_row_ || entry_->isHidden()) return;
    const QString typed = entry_->text().trimmed();
    // Text that is blank or only spaces leaves kHiscoreNobody in the row and name_ empty. Pressing
    // Enter on the untouched entry stores "Name".
    if (!typed.isEmpty()) {
        name_ = typed.toStdString();
        name_box(name_row_)->setText(typed);
    }
    entry_->hide();
    name_box(name_row_)->show();
    ok_->setEnabled(true);
    ok_->setFocus();
}

}  // namespace vortan::runner

namespace vortan::runner {

bool HiscoreDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entry_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter are caught. Returning true keeps the
        // default OK button from also receiving the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            name_entered();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vortan::runner
