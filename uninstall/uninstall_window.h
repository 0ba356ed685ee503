// The uninstaller's one window: what to uninstall, which parts, and the
// "Uninstall" and "Cancel" buttons. Questions and messages go through
// `Prompts`, so that a test can answer them.
#pragma once

#include "uninstall/uninstaller.h"

#include <QMessageBox>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vortan::uninstall {

struct Prompts {
    // A Yes/No question; true for Yes.
    std::function<bool(QWidget* parent, const QString& text)> ask;
    // A message box with an icon, a title, a text and optional details.
    std::function<void(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                       const QString& details)>
        tell;

    static Prompts message_boxes();
};

inline constexpr char kWindowTitle[] = "VORTAN Uninstaller v3.90 A";

class UninstallWindow : public QWidget {
    Q_OBJECT
public:
    explicit UninstallWindow(Uninstaller& uninstaller, Prompts prompts = Prompts::message_boxes(),
                             QWidget* parent = nullptr);

    QRadioButton* generator_option() const { return generator_option_; }
    QRadioButton* runner_option() const { return runner_option_; }
    QRadioButton* both_option() const { return both_option_; }
    QCheckBox* associations_box() const { return associations_box_; }
    QCheckBox* settings_box() const { return settings_box_; }
    QCheckBox* files_box() const { return files_box_; }
    QPushButton* uninstall_button() const { return uninstall_button_; }
    QPushButton* cancel_button() const { return cancel_button_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void on_uninstall();
    void on_cancel();
    Choice choice() const;

    Uninstaller& uninstaller_;
    Prompts prompts_;
    QRadioButton* generator_option_;
    QRadioButton* runner_option_;
    QRadioButton* both_option_;
    QCheckBox* associations_box_;
    QCheckBox* settings_box_;
    QCheckBox* files_box_;
    QPushButton* uninstall_button_;
    QPushButton* cancel_button_;
};

}  // namespace vortan::uninstall
