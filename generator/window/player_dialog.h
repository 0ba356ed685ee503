// "Amend Player": the player's name, description, starting posture, gender
// and carrying limits (tab "General") and battle values (tab "Battles",
// shown only while the battle system is enabled). "OK" stores into the
// adventure's player (generator/player_form.h); "Cancel" changes nothing.
#pragma once

#include <QDialog>
#include <array>

#include "generator/player_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace vortan::generator {

class ParagraphEdit;

class PlayerDialog : public QDialog {
    Q_OBJECT
public:
    PlayerDialog(QWidget* parent, Document& doc);
    void accept() override;

    QTabWidget* tabs() const { return tabs_; }

private:
    QWidget* general_page(const PlayerForm& form);
    QWidget* battles_page(const PlayerForm& form);
    // The objects to be on for the chosen posture, "- the floor -" chosen.
    void posture_changed();

    Document& doc_;
    QTabWidget* tabs_;
    QLineEdit* name_ = nullptr;
    QCheckBox* prompt_name_ = nullptr;
    ParagraphEdit* description_ = nullptr;
    QComboBox* alt_task_ = nullptr;
    ParagraphEdit* alt_desc_ = nullptr;
    QComboBox* posture_ = nullptr;
    QComboBox* on_object_ = nullptr;
    std::array<QRadioButton*, kPlayerGenderChoices.size()> gender_{};
    QLineEdit* size_number_ = nullptr;
    QComboBox* size_class_ = nullptr;
    QLineEdit* weight_number_ = nullptr;
    QComboBox* weight_class_ = nullptr;
    QLineEdit* stamina_ = nullptr;
    QLineEdit* attack_ = nullptr;
    QLineEdit* defense_ = nullptr;
};

}  // namespace vortan::generator
