// The input line: the player's typing, with the 100 most recent lines to
// browse with the arrow keys. While the engine waits for a key, any key
// (other than the modifiers and arrows) ends the wait instead of typing.
#pragma once

#include <QLineEdit>
#include <deque>
#include <functional>
#include <optional>

#include "runner/tools/completion.h"

namespace vortan::runner {

class InputLine : public QLineEdit {
    Q_OBJECT
public:
    static constexpr size_t kHistorySize = 100;
    static constexpr char kKeyWaitPrompt[] = "Press a key to continue";

    explicit InputLine(QWidget* parent = nullptr);

    // Records a line entered; the browsing starts again from the newest.
    void remember(const QString& line);
    const std::deque<QString>& history() const { return history_; }

    // While waiting, the line says so ("Press a key to continue") where the
    // typing would be, and a screen reader hears it with the text before it.
    void set_waiting_for_key(bool waiting);

    // Tells a screen reader `reply`, the text that just arrived in the
    // output pane: it becomes the line's accessible description, which is
    // announced while the line has the focus and read again on return to
    // it. Nothing is announced for blank text.
    void announce(const QString& reply);

    // Offers the completion of the word being typed after each typed
    // character, its added letters selected: typing on replaces them, Space
    // accepts them. Nothing is offered while this gives nothing.
    std::function<std::optional<Completion>(const std::string& line)> completer;

signals:
    void key_during_wait();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void browse(int step);
    void offer_completion();

    std::deque<QString> history_;  // front: the most recent line
    int cursor_ = 0;               // 0: not browsing; n: history_[n - 1] shown
    QString before_browsing_;
    bool waiting_for_key_ = false;
};

}  // namespace vortan::runner
