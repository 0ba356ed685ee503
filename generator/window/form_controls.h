// Small helpers that the adventure-wide dialogs share: controls named after
// their captions (screen readers and the tests find them by that name),
// boxes kept canonical as they are typed, and lists filled from the rules.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace vortan::generator {

inline QString to_qt(const std::string& text) { return QString::fromStdString(text); }
inline std::string from_qt(const QString& text) { return text.toStdString(); }

// A caption without its mnemonic marks ("&Add" reads "Add", "&&" reads "&").
QString caption_name(const QString& caption);

// Gives `control` the accessible name of `caption` (and returns it).
void set_caption_name(QWidget* control, const QString& caption);
template <class W>
W* named(W* control, const QString& caption) {
    set_caption_name(control, caption);
    return control;
}

// A label showing `caption` for `control`: the label is its buddy and the
// control is named after the caption.
QLabel* caption_label(const QString& caption, QWidget* control);

// The box's text is passed through `rule` on every change the author makes;
// when the rule changes it, the caret goes to the end.
void keep_canonical(QLineEdit* box, std::function<std::string(std::string_view)> rule);

// A text box whose line breaks are removed as the author types, so that its
// text stays one paragraph.
void keep_one_paragraph(QPlainTextEdit* box);

void fill(QComboBox* list, const std::vector<std::string>& lines);
template <size_t N>
void fill(QComboBox* list, const std::array<const char*, N>& lines) {
    fill(list, std::vector<std::string>(lines.begin(), lines.end()));
}

// The modal dialogs end through their buttons only: no close box.
void without_close_box(QDialog* dialog);

// "OK" (the default) and "Cancel", named, ending `dialog` through its
// accept() and reject().
QDialogButtonBox* ok_cancel(QDialog* dialog);

}  // namespace vortan::generator
