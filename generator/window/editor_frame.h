// The frame every record editor dialog shares: its tabs, and below them the
// confirm button (the default button) and "Cancel".
#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QTabWidget;

namespace vortan::generator {

// Lays out `dialog` as a modal editor captioned `caption` around `tabs`,
// opening on the first tab. The confirm button runs the dialog's accept(),
// "Cancel" its reject(). Returns the confirm button.
QPushButton* lay_out_editor(QDialog* dialog, const QString& caption, QTabWidget* tabs,
                            const QString& confirm_caption);

}  // namespace vortan::generator
