/*
 * A modeless search over the adventure's list entries. Each edit of the typed text is reported to
 * search_, and Find Next is enabled only while that text is non-empty. find_next() asks search_
 * for the next match in the adventure current at that moment, rebuilds the history list from
 * search_, and hands the result to on_found, or otherwise any message to on_message. Cancel only
 * hides the window, so search_ keeps its place between openings.
 */
#include "generator/window/find_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortan::generator {

FindDialog::FindDialog(QWidget* parent, std::function<const Adventure&()> adventure)
    : QDialog(parent),
      adventure_(std::move(adventure)),
      search_box_(new QComboBox),
      match_case_(new QCheckBox(QStringLiteral("&Match Case"))),
      list_entries_(new QRadioButton(QStringLiteral("&List entries"))),
      descriptions_(new QRadioButton(QStringLiteral("&Descriptions"))),
      find_next_(new QPushButton(QStringLiteral("Find &Next"))),
      cancel_(new QPushButton(QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("Find"));
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);

    auto* label = new QLabel(QStringLiteral("&Find what:"));
    label->setBuddy(search_box_);
    search_box_->setEditable(true);
    // Pressing Enter does not add the text to the list; the list shows only search_.history(), as
    // rebuilt by fill_history().
    search_box_->setInsertPolicy(QComboBox::NoInsert);
    // No completion from the history: typing "lamp" must search for "lamp"
    // even when "lamps" was searched before.
    search_box_->setCompleter(nullptr);
    search_box_->setAccessibleName(QStringLiteral("Find what:"));
    search_box_->setMinimumContentsLength(24);
    match_case_->setAccessibleName(QStringLiteral("Match Case"));

    // Only the list entries are searched; the descriptions never are.
    auto* frame = new QGroupBox(QStringLiteral("Search"));
    auto* frame_layout = new QVBoxLayout(frame);
    frame_layout->addWidget(list_entries_);
    frame_layout->addWidget(descriptions_);
    list_entries_->setChecked(true);
    descriptions_->setEnabled(false);

    find_next_->setDefault(true);
    // Because it is the default, Find Next is what Enter presses; it starts disabled because the
    // box starts empty.
    find_next_->setAutoDefault(true);
    find_next_->setEnabled(false);

    auto* left = new QVBoxLayout;
    auto* search_row = new QHBoxLayout;
    search_row->addWidget(label);
    search_row->addWidget(search_box_, 1);
    left->addLayout(search_row);
    auto* options_row = new QHBoxLayout;
    options_row->addWidget(match_case_);
    options_row->addWidget(frame);
    left->addLayout(options_row);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(find_next_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(search_box_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // search_ learns of every edit, including one that empties the box, before the next
        // find_next() call.
        search_.text_changed();
        find_next_->setEnabled(!text.isEmpty());
    });
    connect(find_next_, &QPushButton::clicked, this, &FindDialog::find_next);
    // Cancel and Esc hide the dialog; it keeps its state for the next search.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::hide);
}

void FindDialog::open_search() {
    // Together these bring the existing window forward, whether it was hidden or behind the main
    // window; selecting the old text lets typing replace it.
    show();
    raise();
    activateWindow();
    search_box_->setFocus();
    search_box_->lineEdit()->selectAll();
}

void FindDialog::find_next() {
    const QString text = search_box_->currentText();
    // This guard covers callers that invoke find_next() directly while the button would be
    // disabled.
    if (text.isEmpty()) return;
    const SearchOutcome outcome = search_.find_next(adventure_(), text.toStdString(), match_case_->isChecked());
    // The history is rebuilt after every search, whether or not a match was found.
    fill_history();
    if (outcome.found) {
        if (on_found) on_found(*outcome.found);
    } else if (outcome.message && on_message) {
        on_message(*outcome.message);
    }
}

void FindDialog::fill_history() {
    // Refilling the list must neither change the typed text nor count as a change of it.
    const QSignalBlocker blocker(search_box_);
    // The typed text is saved before clear() and set back after the items are added.
    const QString typed = search_box_->currentText();
    search_box_->clear();
    for (const std::string& entry : search_.history()) search_box_->addItem(QString::fromStdString(entry));
    search_box_->setEditText(typed);
}

}  // namespace vortan::generator
