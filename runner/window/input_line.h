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

    explicit InputLine(QWidget* parent = nullptr);

    // Records a line entered; the browsing starts again from the newest.
    void remember(const QString& line);
    const std::deque<QString>& history() const { return history_; }

    void set_waiting_for_key(bool waiting) { waiting_for_key_ = waiting; }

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
