// The event editor: "Add an Event" / "Edit an Event", with the tabs
// "Timings", "Description" and "Advanced". A view over EventForm
// (generator/event_form.h): the controls show a form, a change the rules
// answer (the start choice, the restart boxes, the linked turn numbers) is
// applied to the form and shown again, and confirming turns the form into
// the event. Every control has an accessible name matching its caption.
#pragma once

#include <QDialog>
#include <array>

#include "generator/event_form.h"
#include "generator/window/editor_context.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vortan::generator {

class MediaButtons;
class ParagraphEdit;
class RoomFlagListWidget;

class EventDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` is the event being edited, or nullptr to add one.
    EventDialog(const EditorContext& context, const Event* existing, QWidget* parent = nullptr);

    EventForm form() const;
    // The event to store; valid once the dialog was accepted.
    const Event& event() const { return event_; }

    QPushButton* confirm_button() const { return confirm_; }
    QTabWidget* tabs() const { return tabs_; }

    void accept() override;

private:
    QWidget* build_timings_tab();
    QWidget* build_description_tab();
    QWidget* build_advanced_tab();
    void fill(const EventForm& form);
    // Shows the start choice and the restart boxes of `form`, and the
    // controls they enable.
    void show_choices(const EventForm& form);
    // Applies a rule to the form the controls hold and shows its choices.
    template <class Rule>
    void change(Rule rule);
    // A "between" pair: raising the first raises the second; a second left
    // below the first is raised to it.
    void link_numbers(QLineEdit* first, QLineEdit* second);

    EditorContext context_;
    Event event_;
    bool filling_ = false;
    QTabWidget* tabs_ = nullptr;
    QPushButton* confirm_ = nullptr;
    // "Timings"
    QLineEdit* name_ = nullptr;
    QButtonGroup* start_ = nullptr;
    QLineEdit* start_min_ = nullptr;
    QLineEdit* start_max_ = nullptr;
    QComboBox* start_task_ = nullptr;
    QLineEdit* length_min_ = nullptr;
    QLineEdit* length_max_ = nullptr;
    QCheckBox* restart_at_once_ = nullptr;
    QCheckBox* restart_delayed_ = nullptr;
    RoomFlagListWidget* rooms_ = nullptr;
    // "Description"
    ParagraphEdit* start_text_ = nullptr;
    ParagraphEdit* looking_text_ = nullptr;
    std::array<QLineEdit*, 2> midway_turns_{};
    std::array<ParagraphEdit*, 2> midway_text_{};
    ParagraphEdit* finish_text_ = nullptr;
    std::array<MediaButtons*, kEventMediaPairs> media_{};
    // "Advanced"
    QComboBox* pause_task_ = nullptr;
    QComboBox* pause_state_ = nullptr;
    QComboBox* resume_task_ = nullptr;
    QComboBox* resume_state_ = nullptr;
    std::array<QComboBox*, 3> move_object_{};
    std::array<QComboBox*, 3> move_dest_{};
    QButtonGroup* finish_action_ = nullptr;
    QComboBox* finish_task_ = nullptr;
};

}  // namespace vortan::generator
