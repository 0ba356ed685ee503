// The "Check Adventure" window: the findings of the adventure check
// (generator/adventure_check.h), one a row with its severity, its record,
// the field and what is wrong. Activating a row (a double click, Enter or
// "&Open") asks for the editor of that finding's record; "Check &Again"
// asks for a fresh check.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "generator/adventure_check.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vortan::generator {

class CheckWindow : public QWidget {
    Q_OBJECT
public:
    explicit CheckWindow(QWidget* parent);

    // Shows `findings` in place of those shown; the row of the same number
    // stays current.
    void show_findings(std::vector<Finding> findings);
    const std::vector<Finding>& findings() const { return findings_; }

    QTreeWidget* list() const { return list_; }
    QLabel* summary() const { return summary_; }

    // The finding of row `row` is activated.
    void open_row(int row);

    std::function<void(const Finding&)> on_open_finding;
    std::function<void()> on_check_again;

    // "2 errors and 1 warning" ... "No errors or warnings".
    static QString summary_text(const std::vector<Finding>& findings);

private:
    QLabel* summary_;
    QTreeWidget* list_;
    QPushButton* open_;
    std::vector<Finding> findings_;
};

}  // namespace vortan::generator
