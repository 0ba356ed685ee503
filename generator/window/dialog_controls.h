// What the restriction and action dialogs add to the editors' shared
// controls (generator/window/form_controls.h): panels of drop-downs that
// follow a choice form, and their number boxes.
#pragma once

#include <QComboBox>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>

class QLineEdit;
class QWidget;

namespace vortan::generator {

// A row of controls (one kind's panel in the restriction and action dialogs).
QWidget* row_of(std::initializer_list<QWidget*> controls);

// A drop-down for list `list` of a choice form (generator/choice_form.h),
// kept in `boxes`: choosing a line tells the form, then `refresh` shows
// the lists again (some are rebuilt by the choice).
template <class Form, class List, size_t kCount>
QComboBox* form_box(Form& form, List list, const QString& name, std::array<QComboBox*, kCount>& boxes,
                    QObject* context, std::function<void()> refresh) {
    auto* box = new QComboBox;
    box->setAccessibleName(name);
    boxes[static_cast<size_t>(list)] = box;
    QObject::connect(box, qOverload<int>(&QComboBox::activated), context, [&form, list, refresh](int index) {
        form.choose(list, index);
        refresh();
    });
    return box;
}

// A number box named `name`, showing `text`: what is typed is kept
// canonical (box_number_text, generator/choice_form.h) and handed to `typed`.
QLineEdit* number_box(const std::string& text, const QString& name, std::function<void(const std::string&)> typed);

}  // namespace vortan::generator
