/*
 * A command line edit with history browsing, a wait-for-key mode and word completion. remember
 * pushes each entered line onto the front of history_ and resets cursor_. Up and Down move cursor_
 * through the history, and the first step back saves the unfinished text so it comes back at
 * cursor_ 0. While waiting_for_key_ is set, keyPressEvent swallows every key and emits
 * key_during_wait for any key other than the modifiers and arrows. After each printable character
 * it asks completer for the rest of the word.
 */
#include "runner/window/input_line.h"

#include <QKeyEvent>

namespace vortan::runner {

InputLine::InputLine(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(1000);
    setAccessibleName(QStringLiteral("Command"));
}

void InputLine::set_waiting_for_key(bool waiting) {
    waiting_for_key_ = waiting;
    // Placeholder text is only drawn while the line is empty.
    setPlaceholderText(waiting ? QLatin1String(kKeyWaitPrompt) : QString());
}

void InputLine::announce(const QString& reply) {
    const QString text = reply.trimmed();
    if (text.isEmpty()) return;
    // The same description twice would raise no event: the second reply
    // "Eh?" must be heard as well as the first.
    if (text == accessibleDescription()) setAccessibleDescription(QString());
    setAccessibleDescription(text);
}

void InputLine::remember(const QString& line) {
    cursor_ = 0;
    if (line.isEmpty()) return;
    history_.push_front(line);
    // Past kHistorySize lines, the oldest line is dropped.
    if (history_.size() > kHistorySize) history_.pop_back();
}

void InputLine::browse(int step) {
    // For example, with history "look" then "n" and cursor_ 0, Up saves the typed text and shows
    // "look", and Up again shows "n". A third Up stays clamped at 2 and returns early. Two Downs
    // bring back the saved text.
    if (cursor_ == 0 && step > 0) before_browsing_ = text();
    const int next = std::clamp(cursor_ + step, 0, static_cast<int>(history_.size()));
    if (next == cursor_) return;
    cursor_ = next;
    setText(cursor_ == 0 ? before_browsing_ : history_[static_cast<size_t>(cursor_ - 1)]);
    end(false);
}

void InputLine::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (waiting_for_key_) {
        const bool ignored = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                             key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
                             key == Qt::Key_Super_R || key == Qt::Key_Menu || key == Qt::Key_Left ||
                             key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        if (!ignored) {
            // Cleared so the key that ended the wait leaves no text behind.
            clear();
            emit key_during_wait();
        }
        event->accept();
        return;
    }
    if (key == Qt::Key_Up) {
        browse(+1);
        event->accept();
        return;
    }
    if (key == Qt::Key_Down) {
        browse(-1);
        event->accept();
        return;
    }
    // Space accepts a completion on offer: the caret goes to the end first.
    if (key == Qt::Key_Space && hasSelectedText() && selectionEnd() == text().size()) end(false);
    QLineEdit::keyPressEvent(event);
    const QString typed = event->text();
    // No completion is offered after a deletion, a space, or a key with no printable text.
    if (key != Qt::Key_Backspace && key != Qt::Key_Delete && !typed.isEmpty() && typed.at(0).isPrint() &&
        key != Qt::Key_Space)
        offer_completion();
}

void InputLine::offer_completion() {
    // Completion is offered only with the caret at the end of the line and a completer set.
    if (!completer || cursorPosition() != text().size()) return;
    std::optional<Completion> done = completer(text().toStdString());
    if (!done) return;
    const QString line = QString::fromStdString(done->line);
    const int added = static_cast<int>(QString::fromStdString(done->added).size());
    setText(line);
    // Selects the added letters at the end of the line. For "take lamp" with "mp" added, the
    // selection starts at 7 and is 2 long.
    setSelection(static_cast<int>(line.size()) - added, added);
}

}  // namespace vortan::runner
