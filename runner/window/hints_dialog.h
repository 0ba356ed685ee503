// The hints window: the questions of the hints on offer; "OK" takes the
// selected one (enabled once one is selected), "Cancel" takes none.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace vortan::runner {

class HintsDialog : public QDialog {
    Q_OBJECT
public:
    HintsDialog(const std::vector<std::string>& questions, QWidget* parent = nullptr);

    // The entry chosen with "OK" (or a double click); nullopt after Cancel.
    std::optional<int> chosen() const { return chosen_; }

    QListWidget* list() const { return list_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }

private:
    void take_selected();

    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<int> chosen_;
};

}  // namespace vortan::runner
