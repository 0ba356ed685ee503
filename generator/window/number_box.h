// A small text box for a number that is kept as the author types: every
// change is passed through a rule of the editing rules (for example
// event_turns_text), and when the rule changes the text the caret goes to
// its end. The box's accessible name is given.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

namespace vortan::generator {

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    using Rule = std::function<std::string(std::string_view)>;
    NumberBox(const QString& accessible_name, Rule rule, int max_length);

    void set_number(int value);
    std::string typed() const { return text().toStdString(); }

signals:
    // The author changed the number (after the rule kept it).
    void number_edited();

private:
    Rule rule_;
};

}  // namespace vortan::generator
