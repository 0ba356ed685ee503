// The object editor: "Add an object" / "Edit object", with the tabs
// "Definition" and "Attributes". A view over ObjectForm
// (generator/object_form.h): the controls show a form, a change that the
// rules answer (static or dynamic, wearable, the position) is applied to
// the form and the form shown again, and confirming turns the form into
// the object. Every control has an accessible name matching its caption.
#pragma once

#include <QDialog>
#include <array>

#include "generator/object_form.h"
#include "generator/window/editor_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace vortan::generator {

class MediaButtons;
class ParagraphEdit;
class RoomFlagListWidget;

class ObjectDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` is the object being edited, or nullptr to add one.
    ObjectDialog(const EditorContext& context, const Object* existing, QWidget* parent = nullptr);

    ObjectForm form() const;
    // The object to store; valid once the dialog was accepted.
    const Object& object() const { return object_; }

    QPushButton* confirm_button() const { return confirm_; }
    QTabWidget* tabs() const { return tabs_; }

    void accept() override;

private:
    QWidget* build_definition_tab();
    QWidget* build_attributes_tab();
    // Shows `form` in the controls, with the lists, captions and enabling
    // that follow from it.
    void fill(const ObjectForm& form);
    // Applies a rule to the form the controls hold and shows the result.
    template <class Rule>
    void change(Rule rule);

    EditorContext context_;
    Object object_;
    bool filling_ = false;
    QTabWidget* tabs_ = nullptr;
    QPushButton* confirm_ = nullptr;
    // "Definition"
    QLineEdit* prefix_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* alias_ = nullptr;
    QRadioButton* static_ = nullptr;
    QRadioButton* dynamic_ = nullptr;
    ParagraphEdit* description_ = nullptr;
    QComboBox* alt_task_ = nullptr;
    QComboBox* alt_task_state_ = nullptr;
    ParagraphEdit* alt_desc_ = nullptr;
    QComboBox* position_ = nullptr;
    QLabel* parent_caption_ = nullptr;
    QComboBox* parent_ = nullptr;
    RoomFlagListWidget* exists_in_ = nullptr;
    std::array<MediaButtons*, kObjectMediaPairs> media_{};
    // "Attributes"
    QCheckBox* wearable_ = nullptr;
    QCheckBox* armour_ = nullptr;
    QSpinBox* armour_value_ = nullptr;
    QCheckBox* container_ = nullptr;
    QLineEdit* capacity_digit_ = nullptr;
    QComboBox* capacity_size_ = nullptr;
    QCheckBox* surface_ = nullptr;
    QCheckBox* openable_ = nullptr;
    QComboBox* open_state_ = nullptr;
    QCheckBox* sit_stand_ = nullptr;
    QCheckBox* lie_on_ = nullptr;
    QCheckBox* edible_ = nullptr;
    QCheckBox* readable_ = nullptr;
    ParagraphEdit* read_text_ = nullptr;
    QCheckBox* weapon_ = nullptr;
    QLabel* hit_value_caption_ = nullptr;
    QSpinBox* hit_value_ = nullptr;
    QLabel* method_caption_ = nullptr;
    QComboBox* hit_method_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* weight_ = nullptr;
};

}  // namespace vortan::generator
