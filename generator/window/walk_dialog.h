// The character editor's walk dialog ("Add character walk" / "Edit
// character walk") and its step dialog ("Character movement"). The walk
// dialog works on a copy of the walk (the working walk), whose steps are
// edited in place; the character dialog takes it only on "OK"
// (generator/walk_form.h has the rules). Every control has an accessible
// name matching its caption.
#pragma once

#include <QDialog>

#include "generator/walk_form.h"
#include "generator/window/editor_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vortan::generator {

class ParagraphEdit;

class StepDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` is the step being edited, or nullptr to add one.
    StepDialog(const EditorContext& context, const WalkStep* existing, QWidget* parent = nullptr);

    // The step as the controls hold it.
    WalkStep step() const;

private:
    QComboBox* destination_ = nullptr;
    QLineEdit* turns_ = nullptr;
};

class WalkDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` is the walk being edited, or nullptr to add one.
    WalkDialog(const EditorContext& context, const Walk* existing, QWidget* parent = nullptr);

    // The working walk; the character dialog takes it once accepted.
    Walk walk() const;

    // The step list's commands ("&Add", "&Edit" or a double-click, "&Delete").
    void add_step();
    void edit_step();
    void delete_step();

private:
    void show_steps(int selected);
    void update_buttons();
    int selected_step() const;

    EditorContext context_;
    Walk working_;
    QComboBox* start_task_ = nullptr;
    QTreeWidget* steps_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QCheckBox* loop_ = nullptr;
    QComboBox* meet_player_task_ = nullptr;
    QComboBox* meet_object_ = nullptr;
    QComboBox* meet_object_task_ = nullptr;
    ParagraphEdit* meet_desc_ = nullptr;
    QComboBox* end_task_ = nullptr;
};

}  // namespace vortan::generator
