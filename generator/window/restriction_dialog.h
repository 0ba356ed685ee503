// The restriction dialog: "Type of restriction:", one panel per kind and
// "else display:", over the rules of generator/restriction_form.h.
#pragma once

#include <QDialog>
#include <array>

#include "generator/restriction_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vortan::generator {

class RestrictionDialog : public QDialog {
    Q_OBJECT
public:
    // Adding a restriction when `restriction` is null, else editing it.
    RestrictionDialog(const Adventure& adv, const Restriction* restriction, QWidget* parent = nullptr);

    const RestrictionForm& form() const { return form_; }
    Restriction stored() const { return form_.stored(); }

private:
    QComboBox* list_box(RestrictionList list, const QString& name);
    void refresh();

    RestrictionForm form_;
    std::array<QComboBox*, kRestrictionListCount> boxes_{};
    QStackedWidget* panels_ = nullptr;
    QLineEdit* number_ = nullptr;
    QPushButton* caret_ = nullptr;
};

}  // namespace vortan::generator
