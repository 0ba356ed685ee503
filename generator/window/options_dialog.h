// "Options": the adventure's title, author, perspective, font and the
// switches of play (battles, sound, graphics, map, score, mouse, control
// panel, debugger ...). Confirming stores every field (generator/
// adventure_forms.h); an empty title and turning the battle system off are
// answered through the FileCommandUi.
#pragma once

#include <QDialog>
#include <array>

#include "generator/adventure_forms.h"
#include "generator/file_commands.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vortan::generator {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(QWidget* parent, Document& doc, FileCommandUi& ui);

    // "OK": stores, or warns or asks and stays open.
    void accept() override;

private:
    OptionsForm form() const;
    void choose_font();

    Document& doc_;
    FileCommandUi& ui_;
    QLineEdit* title_;
    QLineEdit* author_;
    QLineEdit* wait_turns_;
    QLineEdit* not_understood_;
    std::array<QRadioButton*, kPerspectiveChoices.size()> perspective_{};
    QCheckBox* use_font_;
    QLineEdit* font_;
    QPushButton* choose_font_;
    std::array<QCheckBox*, kOptionFlags.size()> flags_{};
};

}  // namespace vortan::generator
