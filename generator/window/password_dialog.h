// The password entry: caption "VORTAN Generator", a prompt, one hidden text
// box and "OK" (which Escape also presses). It stands centred over the main
// window with its bottom at the main window's middle.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace vortan::generator {

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(QWidget* main_window, const QString& prompt);
    QString text() const;
    QLineEdit* entry() const { return entry_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { accept(); }

private:
    QLabel* prompt_;
    QLineEdit* entry_;
};

// Shows the dialog and returns what was typed.
QString ask_password(QWidget* main_window, const QString& prompt);

}  // namespace vortan::generator
