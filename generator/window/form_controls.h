// Small helpers that the adventure-wide dialogs add to the editors' own
// (generator/window/combo_lists.h): controls named after their captions
// (screen readers and the tests find them by that name), number boxes kept
// canonical as they are typed, and the OK and Cancel of a modal dialog.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vortan::generator {

// Gives `control` the accessible name of `caption` (without its "&") and
// returns it.
void set_caption_name(QWidget* control, const QString& caption);
template <class W>
W* named(W* control, const QString& caption) {
    set_caption_name(control, caption);
    return control;
}

// The box's text is passed through `rule` on every change the author makes;
// when the rule changes it, the caret goes to the end.
void keep_canonical(QLineEdit* box, std::function<std::string(std::string_view)> rule);
// A number box named `accessible_name`, at most `max_length` characters
// long, kept canonical by `rule`.
QLineEdit* canonical_box(const QString& accessible_name, std::function<std::string(std::string_view)> rule,
                         int max_length);

// A check box captioned `caption`, named after it.
QCheckBox* check_box(const QString& caption);
// A button that works on a list ("&Add walk"), named after its caption; it
// never becomes the dialog's default button, so Enter still confirms.
QPushButton* list_button(const QString& caption);

// The modal dialogs end through their buttons only: no close box.
void without_close_box(QDialog* dialog);

// "OK" (the default) and "Cancel", named, ending `dialog` through its
// accept() and reject().
QDialogButtonBox* ok_cancel(QDialog* dialog);

}  // namespace vortan::generator
