// Small helpers the editor dialogs share: accessible names taken from the
// captions, drop-downs filled from the rules' lists, message boxes that stay
// one paragraph and number boxes that stay canonical as they are typed.
#pragma once

#include <QComboBox>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace vortan::generator {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// The caption as screen readers and tests name the control: without the
// "&" of its shortcut, the blanks around it and a trailing colon.
QString accessible_caption(const QString& caption);

template <class W>
W* named(W* widget, const QString& caption) {
    widget->setAccessibleName(accessible_caption(caption));
    return widget;
}

// A label for `buddy` (its shortcut focuses the buddy); both carry the caption.
QLabel* caption_label(const QString& caption, QWidget* buddy);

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

// Replaces the lines of a drop-down and chooses `chosen` (-1: none) without
// signalling a choice.
void fill(QComboBox* box, const std::vector<std::string>& lines, int chosen);

// A multi-line box whose text stays one paragraph: every line break typed
// or pasted is removed at once (the caret stays where it was). `changed`
// gets the text after every change.
void keep_one_paragraph(QPlainTextEdit* box, std::function<void(const std::string&)> changed);

// A number box: `canonical` gives the text the box must show for what was
// typed (the rules keep it); the caret goes to the end when it differs.
void keep_canonical(QLineEdit* box, std::function<std::string(const std::string&)> canonical);

}  // namespace vortan::generator
