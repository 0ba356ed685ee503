/*
 * Shows the adventure check's findings as rows of a tree view with a summary line above it, and
 * hands activations back through the on_open_finding and on_check_again callbacks that the owner
 * sets. show_findings replaces the stored findings and rebuilds every row. It keeps the current
 * row number where that row still exists. open_row finds a row's finding by its index into
 * findings_, so rows and findings must stay in the same order.
 */
#include "generator/window/check_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vortan::generator {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Only a count of exactly one takes the singular: counted(1, "error", "errors") gives "1 error",
// counted(3, ...) gives "3 errors" and counted(0, ...) gives "0 errors".
QString counted(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

CheckWindow::CheckWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QStringLiteral("Check Adventure"));
    summary_ = new QLabel;
    summary_->setAccessibleName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);

    list_ = new QTreeWidget;
    list_->setAccessibleName(QStringLiteral("Findings"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setHeaderLabels({QStringLiteral("Severity"), QStringLiteral("Record"), QStringLiteral("Field"),
                            QStringLiteral("Problem")});
    list_->header()->setStretchLastSection(true);
    list_->setWordWrap(true);
    // Only top-level items are ever added, so an item's top-level index is the index of its
    // finding in findings_.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { open_row(list_->indexOfTopLevelItem(item)); });

    open_ = new QPushButton(QStringLiteral("&Open"));
    open_->setToolTip(QStringLiteral("Open the editor of the record the chosen finding is about"));
    auto* again = new QPushButton(QStringLiteral("Check &Again"));
    auto* close = new QPushButton(QStringLiteral("&Close"));
    // With no current item the index is -1, which open_row ignores.
    connect(open_, &QPushButton::clicked, this, [this] { open_row(list_->indexOfTopLevelItem(list_->currentItem())); });
    connect(again, &QPushButton::clicked, this, [this] {
        if (on_check_again) on_check_again();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Clearing the list sends a null current item, which disables Open until a row is made current
    // again.
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { open_->setEnabled(current != nullptr); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(open_);
    buttons->addWidget(again);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(760, 360);
    // Starts with no findings, so Open is disabled and the summary says the adventure passed until
    // the first real findings arrive.
    show_findings({});
}

QString CheckWindow::summary_text(const std::vector<Finding>& findings) {
    // Every finding that is not an error counts as a warning. Two errors and one warning give "2
    // errors and 1 warning. Open a finding to edit its record."; one warning alone gives "1
    // warning. Open a finding to edit its record."
    const auto errors = static_cast<std::size_t>(std::count_if(
        findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::kError; }));
    const std::size_t warnings = findings.size() - errors;
    // The empty case returns first, so the text built below always holds at least one count.
    if (findings.empty()) return QStringLiteral("No errors or warnings: the adventure passed the check.");
    QString text;
    if (errors > 0) text = counted(errors, "error", "errors");
    if (errors > 0 && warnings > 0) text += QStringLiteral(" and ");
    if (warnings > 0) text += counted(warnings, "warning", "warnings");
    return text + QStringLiteral(". Open a finding to edit its record.");
}

void CheckWindow::show_findings(std::vector<Finding> findings) {
    // Reads the current row number before clear() drops it; with no current item the -1 becomes
    // row 0.
    const int current = std::max(0, list_->indexOfTopLevelItem(list_->currentItem()));
    findings_ = std::move(findings);
    list_->clear();
    const QIcon error_icon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning_icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Finding& f : findings_) {
        const bool error = f.severity == Severity::kError;
        auto* item = new QTreeWidgetItem(
            QStringList{error ? QStringLiteral("Error") : QStringLiteral("Warning"), qs(describe_record(f)),
                        qs(f.field), qs(f.message)});
        item->setIcon(0, error ? error_icon : warning_icon);
        item->setToolTip(3, qs(f.message));
        list_->addTopLevelItem(item);
    }
    // The last column stretches with the window, so only the first three are fitted to their text.
    for (int column = 0; column < 3; ++column) list_->resizeColumnToContents(column);
    summary_->setText(summary_text(findings_));
    // Restores the old row number, clamped to the last row: if row 5 was current and three
    // findings remain, row 2 becomes current. With no rows nothing is current, and Open is
    // disabled below.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(std::min(current, list_->topLevelItemCount() - 1)));
    open_->setEnabled(list_->currentItem() != nullptr);
}

void CheckWindow::open_row(int row) {
    // Out-of-range rows, the -1 of no current item and an unset callback all do nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= findings_.size() || !on_open_finding) return;
    // The editor may change the adventure and the list with it: work on a copy.
    const Finding finding = findings_[static_cast<std::size_t>(row)];
    on_open_finding(finding);
}

}  // namespace vortan::generator
