/*
 * Builds the modal "Spell Check" window and turns it into a blocking question for the checker.
 * decide fills the widgets through show_unknown, then runs a local event loop until choose is
 * called by a button, a double-clicked suggestion, Esc or the close box; choose stores the
 * decision and quits that loop. decision_ and waiting_ are the shared state, and waiting_ is
 * non-null only while decide waits, so choices at any other time are dropped. check_finished hides
 * the window and remembers its position, which the next decide restores.
 */
#include "generator/window/spell_check_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vortan::generator {

namespace {

using spelling::SpellChoice;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The length in characters of the UTF-8 text's first `bytes` bytes.
int characters_in(const std::string& text, std::size_t bytes) {
    // QString::size counts UTF-16 code units, the unit QTextCursor positions use, so byte offsets
    // from the checker become cursor positions; for "café noir" and 6 bytes, "café " decodes to 5
    // characters.
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(bytes)).size());
}

// The accessible name drops the mnemonic ampersands ("Re&place All" becomes "Replace All");
// auto-default is off so a focused button does not take Enter, which is left to the one default
// button.
QPushButton* make_button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    QString name = caption;
    button->setAccessibleName(name.remove(QLatin1Char('&')));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Every widget is made in the initializer with the window as parent, so each is deleted with it.
SpellCheckWindow::SpellCheckWindow(QWidget* parent, std::function<void(const Notice&)> tell)
    : QDialog(parent),
      tell_(std::move(tell)),
      place_(new QLabel(this)),
      context_(new QTextEdit(this)),
      unknown_(new QLineEdit(this)),
      change_to_(new QLineEdit(this)),
      suggestions_(new QListWidget(this)),
      replace_(make_button(QStringLiteral("&Replace"), this)),
      replace_all_(make_button(QStringLiteral("Re&place All"), this)),
      ignore_(make_button(QStringLiteral("&Ignore"), this)),
      ignore_all_(make_button(QStringLiteral("Ignore A&ll"), this)),
      add_(make_button(QStringLiteral("&Add"), this)),
      close_(make_button(QStringLiteral("&Close"), this)) {
    setObjectName(QStringLiteral("Spell Check"));
    setWindowTitle(QStringLiteral("Spell Check"));
    // Application-modal: the other windows take no input while a word waits for an answer.
    setWindowModality(Qt::ApplicationModal);

    place_->setObjectName(QStringLiteral("place"));
    place_->setAccessibleName(QStringLiteral("Checking"));
    place_->setWordWrap(true);
    auto* context_label = new QLabel(QStringLiteral("In the text:"), this);
    context_label->setBuddy(context_);
    context_->setAccessibleName(QStringLiteral("In the text:"));
    context_->setReadOnly(true);
    context_->setFixedHeight(90);
    context_->setFocusPolicy(Qt::NoFocus);

    auto* unknown_label = new QLabel(QStringLiteral("&Not In Dictionary:"), this);
    unknown_label->setBuddy(unknown_);
    unknown_->setAccessibleName(QStringLiteral("Not In Dictionary:"));
    // The unknown word is shown only; the author's text goes in "Change To:".
    unknown_->setReadOnly(true);
    auto* change_label = new QLabel(QStringLiteral("Change &To:"), this);
    change_label->setBuddy(change_to_);
    change_to_->setAccessibleName(QStringLiteral("Change To:"));
    auto* suggestions_label = new QLabel(QStringLiteral("&Suggested words"), this);
    suggestions_label->setBuddy(suggestions_);
    suggestions_->setAccessibleName(QStringLiteral("Suggested words"));
    suggestions_->setFixedHeight(120);

    // Enter anywhere in the window replaces with the text in "Change To:".
    replace_->setDefault(true);
    replace_->setAutoDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(unknown_label, 0, 0);
    fields->addWidget(unknown_, 0, 1);
    fields->addWidget(change_label, 1, 0);
    fields->addWidget(change_to_, 1, 1);
    fields->addWidget(suggestions_label, 2, 0, Qt::AlignTop);
    fields->addWidget(suggestions_, 2, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {replace_, replace_all_, ignore_, ignore_all_, add_, close_}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(fields, 1);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place_);
    layout->addWidget(context_label);
    layout->addWidget(context_);
    layout->addLayout(lower);
    // A window of fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With the fixed-size constraint the window takes its size hint, so this minimum width sets
    // the window's width.
    context_->setMinimumWidth(420);

    // Each button sends its choice to choose; clicks outside a decide wait do nothing there.
    connect(replace_, &QPushButton::clicked, this, [this] { choose(SpellChoice::kReplace); });
    connect(replace_all_, &QPushButton::clicked, this, [this] { choose(SpellChoice::kReplaceAll); });
    connect(ignore_, &QPushButton::clicked, this, [this] { choose(SpellChoice::kIgnore); });
    connect(ignore_all_, &QPushButton::clicked, this, [this] { choose(SpellChoice::kIgnoreAll); });
    connect(add_, &QPushButton::clicked, this, [this] { choose(SpellChoice::kAdd); });
    connect(close_, &QPushButton::clicked, this, [this] { choose(SpellChoice::kClose); });
    // Choosing a suggestion puts it in "Change To:"; a double click replaces with it.
    connect(suggestions_, &QListWidget::currentRowChanged, this, [this](int row) {
        // clear() reports row -1, hence the row test; while the list is disabled a row change
        // leaves "Change To:" alone.
        if (row >= 0 && suggestions_->isEnabled()) change_to_->setText(suggestions_->item(row)->text());
    });
    connect(suggestions_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (!suggestions_->isEnabled()) return;
        change_to_->setText(item->text());
        choose(SpellChoice::kReplace);
    });
}

// Maps a choice to its button so a caller can reach and press it; nullptr only for a value outside
// the enum.
QPushButton* SpellCheckWindow::button(SpellChoice choice) const {
    switch (choice) {
    case SpellChoice::kReplace: return replace_;
    case SpellChoice::kReplaceAll: return replace_all_;
    case SpellChoice::kIgnore: return ignore_;
    case SpellChoice::kIgnoreAll: return ignore_all_;
    case SpellChoice::kAdd: return add_;
    case SpellChoice::kClose: return close_;
    }
    return nullptr;
}

void SpellCheckWindow::show_unknown(const spelling::UnknownWord& unknown) {
    place_->setText(qs(unknown.record + ", " + unknown.text_name));
    context_->setPlainText(qs(unknown.text));
    QTextCursor marked(context_->document());
    // The span is in UTF-8 bytes of unknown.text; both ends are converted to character positions,
    // and the cursor then runs from the start, anchored, to the end, selecting exactly the word.
    const int start = characters_in(unknown.text, unknown.span.start);
    marked.setPosition(start);
    marked.setPosition(characters_in(unknown.text, unknown.span.start + unknown.span.length), QTextCursor::KeepAnchor);
    // An extra selection paints the word in the highlight colours even though the read-only box
    // never has focus; setting the cursor then lets ensureCursorVisible scroll the word into view.
    QTextEdit::ExtraSelection selection;
    selection.cursor = marked;
    selection.format.setBackground(palette().highlight());
    selection.format.setForeground(palette().highlightedText());
    context_->setExtraSelections({selection});
    context_->setTextCursor(marked);
    context_->ensureCursorVisible();

    unknown_->setText(qs(unknown.word));
    const spelling::Suggestions& s = unknown.suggestions;
    // Signals stay blocked while the list is refilled and its row is set, so currentRowChanged
    // cannot overwrite "Change To:"; that box gets the checker's own proposal afterwards.
    suggestions_->blockSignals(true);
    suggestions_->clear();
    for (const std::string& line : s.lines) suggestions_->addItem(qs(line));
    suggestions_->setEnabled(s.enabled);
    if (s.chosen) suggestions_->setCurrentRow(static_cast<int>(*s.chosen));
    suggestions_->blockSignals(false);
    change_to_->setText(qs(s.change_to));
    // Focus and a full selection let the author type over the proposed text at once.
    change_to_->setFocus();
    change_to_->selectAll();
}

spelling::SpellDecision SpellCheckWindow::decide(const spelling::UnknownWord& unknown) {
    show_unknown(unknown);
    if (!isVisible()) {
        // A default QPoint is (0, 0), so the first showing keeps Qt's own placement; only a
        // position remembered by check_finished with both coordinates positive is restored.
        if (last_position_.x() > 0 && last_position_.y() > 0) move(last_position_);
        show();
        raise();
        activateWindow();
    }
    // Reset so a decision from the previous word is never returned for this one.
    decision_.reset();
    QEventLoop waiting;
    // waiting_ points at the loop on this stack frame only while it lives and is cleared right
    // after, so a later choose cannot reach a dead loop.
    waiting_ = &waiting;
    emit word_shown();
    // A handler of word_shown may choose at once; quitting a loop that has not started does not
    // end a later exec, so the loop runs only when no decision is in yet.
    if (!decision_) waiting.exec();
    waiting_ = nullptr;
    // If the loop ends without a decision the check is closed, with empty replacement text.
    return decision_.value_or(spelling::SpellDecision{SpellChoice::kClose, {}});
}

void SpellCheckWindow::choose(SpellChoice choice) {
    if (!waiting_) return;
    // The text of "Change To:" is recorded with every choice, also with Ignore and Close.
    decision_ = spelling::SpellDecision{choice, change_to_->text().toStdString()};
    waiting_->quit();
}

void SpellCheckWindow::tell(const Notice& message) {
    if (tell_) tell_(message);
}

void SpellCheckWindow::check_finished() {
    if (!isVisible()) return;
    // The position is saved before hiding so the next decide reopens the window there.
    last_position_ = pos();
    hide();
}

void SpellCheckWindow::reject() {
    // Esc while a word waits answers "&Close" and the window stays until check_finished; at any
    // other time it just hides the window.
    if (waiting_) choose(SpellChoice::kClose);
    else check_finished();
}

void SpellCheckWindow::closeEvent(QCloseEvent* event) {
    // The window goes only when the check is over; closing it is "&Close".
    if (waiting_) {
        // Ignoring the event keeps the window up; it is hidden later by check_finished.
        event->ignore();
        choose(SpellChoice::kClose);
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace vortan::generator
