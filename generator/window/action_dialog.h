// The action dialog: "Type of action:" and one panel per kind, over the
// rules of generator/action_form.h. A bad expression keeps it open.
#pragma once

#include <QDialog>
#include <array>

#include "generator/action_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vortan::generator {

class ActionDialog : public QDialog {
    Q_OBJECT
public:
    // Adding an action when `action` is null, else editing it.
    ActionDialog(const Adventure& adv, const Action* action, QWidget* parent = nullptr);

    const ActionForm& form() const { return form_; }
    Action stored() const { return form_.stored(); }

    void accept() override;

private:
    QComboBox* list_box(ActionList list, const QString& name);
    void refresh();

    ActionForm form_;
    std::array<QComboBox*, kActionListCount> boxes_{};
    QStackedWidget* panels_ = nullptr;
    QLineEdit* first_value_ = nullptr;
    QLabel* and_ = nullptr;
    QLineEdit* second_value_ = nullptr;
    QLineEdit* expression_ = nullptr;
    QLineEdit* battle_amount_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace vortan::generator
