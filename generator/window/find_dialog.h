// The "Find" dialog: a modeless search over the lines of the list windows
// (generator/record_search.h). It is created once and only hidden after
// that, so its history and its place in the search last for the whole run.
#pragma once

#include <QDialog>
#include <functional>

#include "generator/record_search.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace vortan::generator {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // `adventure` gives the adventure being edited at the moment of each search.
    FindDialog(QWidget* parent, std::function<const Adventure&()> adventure);

    // Shows the dialog with the focus in the search box, its text selected.
    void open_search();
    // "Find &Next".
    void find_next();

    QComboBox* search_box() const { return search_box_; }
    QCheckBox* match_case() const { return match_case_; }
    QPushButton* find_next_button() const { return find_next_; }
    const RecordSearch& search() const { return search_; }

    std::function<void(const FoundRecord&)> on_found;
    std::function<void(const Notice&)> on_message;

private:
    void fill_history();

    std::function<const Adventure&()> adventure_;
    RecordSearch search_;
    QComboBox* search_box_;
    QCheckBox* match_case_;
    QRadioButton* list_entries_;
    QRadioButton* descriptions_;
    QPushButton* find_next_;
    QPushButton* cancel_;
};

}  // namespace vortan::generator
