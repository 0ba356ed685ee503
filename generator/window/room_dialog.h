// The room editor: "Add a room" / "Edit a room", with the tabs
// "Description" and "Directions". A view over RoomForm
// (generator/room_form.h): the controls are filled from a record, read back
// into a form on confirmation, and the form turned into the room. Every
// control has an accessible name matching its caption.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "generator/room_form.h"
#include "generator/window/editor_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vortan::generator {

class MediaButtons;
class ParagraphEdit;

class RoomDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` is the room being edited, or nullptr to add one.
    RoomDialog(const EditorContext& context, const Room* existing, QWidget* parent = nullptr);

    // The form as the controls hold it now.
    RoomForm form() const;
    // The room to store; valid once the dialog was accepted.
    const Room& room() const { return room_; }

    QPushButton* confirm_button() const { return confirm_; }
    QTabWidget* tabs() const { return tabs_; }

    void accept() override;

private:
    QWidget* build_description_tab();
    QWidget* build_directions_tab();
    void fill(const RoomForm& form);
    void fill_condition_objects(int condition, int chosen);
    void update_exit_line(int direction);

    EditorContext context_;
    Room room_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QLineEdit* short_desc_ = nullptr;
    QCheckBox* map_hidden_ = nullptr;
    ParagraphEdit* long_desc_ = nullptr;
    ParagraphEdit* extra_desc_ = nullptr;
    std::array<QComboBox*, 2> alt_task_{};
    std::array<ParagraphEdit*, 2> alt_desc_{};
    QComboBox* condition_ = nullptr;
    QComboBox* condition_object_ = nullptr;
    QCheckBox* hide_objects_ = nullptr;
    ParagraphEdit* cond_desc_ = nullptr;
    std::array<MediaButtons*, kRoomMediaPairs> media_{};
    struct ExitLine {
        QComboBox* destination = nullptr;
        QComboBox* task = nullptr;
        QComboBox* state = nullptr;
    };
    std::array<ExitLine, kDirections> exits_{};
};

}  // namespace vortan::generator
