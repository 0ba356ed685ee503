// The high-score window: ten numbered rows of name, score and "%". When the
// player's result made the table, a name box lies over its row; Enter puts
// the name in the row and enables "OK", which closes the window.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "runner/state/frontend.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vortan::runner {

class HiscoreDialog : public QDialog {
    Q_OBJECT
public:
    explicit HiscoreDialog(const HiscoreView& view, QWidget* parent = nullptr);

    // The name typed for the new result; nullopt when none was entered.
    std::optional<std::string> entered_name() const { return name_; }

    QLineEdit* name_box(int row) const { return names_[static_cast<size_t>(row - 1)]; }
    QLineEdit* score_box(int row) const { return scores_[static_cast<size_t>(row - 1)]; }
    QLineEdit* name_entry() const { return entry_; }
    QPushButton* ok_button() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void name_entered();

    std::array<QLineEdit*, kHiscoreEntries> names_{};
    std::array<QLineEdit*, kHiscoreEntries> scores_{};
    QLineEdit* entry_ = nullptr;
    QPushButton* ok_ = nullptr;
    int name_row_ = 0;
    std::optional<std::string> name_;
};

}  // namespace vortan::runner
