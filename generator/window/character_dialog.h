// The character editor: "Add a character" / "Edit character " + name, with
// the tabs "Details", "Movement", "Conversation" and, while battles are
// enabled, "Battles". A view over CharacterForm
// (generator/character_form.h): the controls are filled from a record, the
// walks and topics are edited in working lists through their own dialogs
// (walk_dialog.h, topic_dialog.h), and on confirmation the form becomes the
// character. Every control has an accessible name matching its caption.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "generator/character_form.h"
#include "generator/window/editor_context.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace vortan::generator {

class MediaButtons;
class ParagraphEdit;

class CharacterDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` is the character being edited, or nullptr to add one.
    CharacterDialog(const EditorContext& context, const Character* existing, QWidget* parent = nullptr);

    // The form as the controls and the working lists hold it now.
    CharacterForm form() const;
    // The character to store; valid once the dialog was accepted.
    const Character& character() const { return character_; }

    QPushButton* confirm_button() const { return confirm_; }
    QTabWidget* tabs() const { return tabs_; }

    // The walk list's commands.
    void add_walk();
    void edit_walk();
    void delete_walk();
    // The topic lists' commands.
    void new_subject();
    void edit_subject();
    void delete_subject();

    void accept() override;

private:
    QWidget* build_details_tab();
    QWidget* build_movement_tab();
    QWidget* build_conversation_tab();
    QWidget* build_battles_tab();
    void fill(const CharacterForm& form);
    void show_walks(int selected);
    void show_topics(int selected);
    void select_topic(int row);
    void update_buttons();
    void update_moves();
    void name_edited(const QString& typed);
    void open_walk(int row);
    void open_topic(int row);

    EditorContext context_;
    Character character_;
    std::vector<Walk> walks_;
    std::vector<Topic> topics_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* confirm_ = nullptr;
    // "Details"
    QLineEdit* name_ = nullptr;
    QLineEdit* prefix_ = nullptr;
    QLineEdit* descriptor_ = nullptr;
    ParagraphEdit* description_ = nullptr;
    QComboBox* position_ = nullptr;
    QComboBox* alt_task_ = nullptr;
    ParagraphEdit* alt_desc_ = nullptr;
    QButtonGroup* gender_ = nullptr;
    std::array<MediaButtons*, kCharacterMediaPairs> media_{};
    // "Movement"
    QListWidget* walk_list_ = nullptr;
    QPushButton* add_walk_ = nullptr;
    QPushButton* edit_walk_ = nullptr;
    QPushButton* delete_walk_ = nullptr;
    QLineEdit* here_text_ = nullptr;
    QCheckBox* show_moves_ = nullptr;
    QLineEdit* enter_text_ = nullptr;
    QLineEdit* leave_text_ = nullptr;
    std::vector<QWidget*> move_controls_;
    // "Conversation"
    QListWidget* subjects_ = nullptr;
    QListWidget* replies_ = nullptr;
    QPushButton* new_subject_ = nullptr;
    QPushButton* edit_subject_ = nullptr;
    QPushButton* delete_subject_ = nullptr;
    bool syncing_ = false;
    // "Battles"
    QButtonGroup* attitude_ = nullptr;
    QLineEdit* stamina_ = nullptr;
    QLineEdit* attack_ = nullptr;
    QLineEdit* defense_ = nullptr;
    QComboBox* speed_ = nullptr;
    QComboBox* kill_task_ = nullptr;
};

}  // namespace vortan::generator
