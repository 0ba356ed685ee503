// The task dialog: five tabs ("&Description", "&Restrictions", "&Actions",
// "&Reversible", "&Hints") over the rules of generator/task_form.h. The
// restrictions and actions are edited in their own dialogs and held in the
// form's working lists until the task is confirmed.
#pragma once

#include <QDialog>

#include "generator/task_form.h"
#include "generator/window/editor_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vortan::generator {

class MediaButtons;
class ParagraphEdit;
class RoomFlagListWidget;

class TaskDialog : public QDialog {
    Q_OBJECT
public:
    // Adding a task when `task` is null, else editing it.
    TaskDialog(const EditorContext& context, const Task* task, QWidget* parent = nullptr);

    const TaskForm& form() const { return form_; }
    // The task as confirmed.
    Task task() const { return form_.stored(); }

    void accept() override;

private:
    QWidget* description_tab();
    QWidget* restrictions_tab();
    QWidget* actions_tab();
    QWidget* reversible_tab();
    QWidget* hints_tab();
    QComboBox* command_box(CommandList& list);
    ParagraphEdit* message_box(const QString& caption, std::string& field);

    // A list of restrictions or actions with its Add, Edit and Delete
    // buttons, double-click and context menu (`noun` names the menu items).
    struct EntryControls {
        QListWidget* list = nullptr;
        QPushButton* add = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* remove = nullptr;
    };
    EntryControls entry_list(QWidget* page, const QString& intro, const QString& name, const QString& noun,
                             QLayout* beside);

    // The lines of the working lists, with line `select` selected (-1: none).
    void show_restrictions(int select);
    void show_actions(int select);
    void update_enabling();

    EditorContext context_;
    const Adventure& adv_;
    TaskForm form_;

    QTabWidget* tabs_ = nullptr;
    MediaButtons* media_ = nullptr;
    RoomFlagListWidget* rooms_ = nullptr;
    EntryControls restrictions_;
    EntryControls actions_;
    QPushButton* promote_ = nullptr;
    QPushButton* relegate_ = nullptr;
    QCheckBox* repeatable_ = nullptr;
    QCheckBox* reversible_ = nullptr;
    QLabel* reverse_label_ = nullptr;
    QComboBox* reverse_commands_ = nullptr;
    QLabel* reverse_msg_label_ = nullptr;
    ParagraphEdit* reverse_msg_ = nullptr;
    QLabel* repeat_msg_label_ = nullptr;
    ParagraphEdit* repeat_msg_ = nullptr;
};

}  // namespace vortan::generator
