// The event editor's rules: what each control of the event dialog ("Add an
// Event" / "Edit an Event") offers, enables and stores, the linked turn
// numbers and the restart boxes that exclude each other. An EventForm holds
// the dialog's state; it is filled from a record and turned back into one on
// confirmation. The dialog is thin Qt code over this
// (generator/window/event_dialog.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generator/choice_lists.h"
#include "model/adventure.h"

namespace vortan {

// The media pairs of an event, by the text they go with.
enum EventMedia { kEventStartMedia = 0, kEventLookingMedia, kEventMidway1Media, kEventMidway2Media,
                  kEventFinishMedia };
inline constexpr int kEventMediaPairs = 5;

// "When should event start:": the choice's position; the event stores it + 1.
enum EventStart { kStartImmediately = 0, kStartBetween = 1, kStartAfterTask = 2 };

// The object moves, by their entry in the record: [0] and [1] on finish, [2] on start.
inline constexpr int kFinishMove1 = 0, kFinishMove2 = 1, kStartMove = 2;

// Turn numbers (start delay, length, midway texts) run from 0 to 999.
inline constexpr int kMostEventTurns = 999;

struct EventForm {
    // "Timings"
    std::string name;
    int start = kStartImmediately;
    int start_min = 1;
    int start_max = 1;
    int start_task = 0;   // event_start_task_lines: 0 any task, k task k
    int length_min = 1;
    int length_max = 1;
    bool restart_at_once = true;   // "Restart this event as soon as it finishes."
    bool restart_delayed = false;  // "Delay by above (event start) before restarting"
    std::vector<u8> rooms;         // entry k - 1 for room k
    // "Description"
    std::string start_text;
    std::string looking_text;
    std::array<int, 2> midway_turns{};
    std::array<std::string, 2> midway_text;
    std::string finish_text;
    // "Advanced"
    int pause_task = 0;  // event_pause_task_lines: 0 none, 1 any, t + 2 task t (0-based)
    int pause_state = 0; // event_task_state_lines
    int resume_task = 0;
    int resume_state = 0;
    std::array<int, 3> move_object{};  // event_move_object_lines: 0 none, k object k
    std::array<int, 3> move_dest{};    // event_move_destination_lines: room k is k + 2
    int finish_action = 0;  // event_finish_action_lines: 0 execute, 1 undo
    int finish_task = 0;    // event_finish_task_lines: 0 none, k task k
    std::array<std::string, kEventMediaPairs> sounds;
    std::array<std::string, kEventMediaPairs> pictures;

    bool operator==(const EventForm&) const = default;
};

// ---- The lists the drop-downs offer -----------------------------------------
// "After task": "Any task" and the tasks.
ChoiceLines event_start_task_lines(const Adventure& adv);
// "Event can be paused if" / "resumed if": "- no task selected -", "Any task", the tasks
// (as far as a byte can name them: the first 254).
inline constexpr size_t kMostPauseLine = 255;
ChoiceLines event_pause_task_lines(const Adventure& adv);
// "Completed", "Not Completed".
ChoiceLines event_task_state_lines();
// "Move object": "- no object selected -" and every object (prefix, blank, name).
ChoiceLines event_move_object_lines(const Adventure& adv);
// "to": "Hidden", "Players hands", "Same room as player", then the rooms;
// the same list for new and edited events.
ChoiceLines event_move_destination_lines(const Adventure& adv);
// "Execute task", "Undo task".
ChoiceLines event_finish_action_lines();
// "-no task-" and the tasks.
ChoiceLines event_finish_task_lines(const Adventure& adv);

// ---- Numbers as they are typed ------------------------------------------------
// A turn box as typed: a whole number from 0 to 999.
std::string event_turns_text(std::string_view typed);
int event_turns_value(std::string_view text);
// The two numbers of a "between": raising the first above the second
// raises the second to it, and a second left below the first is raised to it.
int raised_second(int first, int second);

// ---- Enabling rules and the changes the choices make ----------------------------
// The "Between" numbers only for "Between", the task only for "After task".
bool start_numbers_enabled(const EventForm& form);
bool start_task_enabled(const EventForm& form);
// The two restart boxes exclude each other: ticking one clears and disables
// the other; the delay box is there for "Between" only.
bool restart_at_once_enabled(const EventForm& form);
bool restart_delayed_enabled(const EventForm& form);
// A start choice: "Immediately" and "After task" clear the delay box.
void choose_start(EventForm& form, int start);
void tick_restart_at_once(EventForm& form, bool on);
void tick_restart_delayed(EventForm& form, bool on);
// The restart the event stores: 2 for the delay box, which wins, 1 for the
// other, else 0.
int stored_restart(const EventForm& form);

// ---- Form and record ------------------------------------------------------------
// "Event " + (number of events + 1).
std::string new_event_name(const Adventure& adv);
// The defaults of "Add an Event": named as above, starting at once, every
// turn number 1, restarting as soon as it finishes, no room flagged.
EventForm new_event_form(const Adventure& adv);
// The dialog filled from `event`. A reference that names nothing in its
// list (a damaged file) shows as the list's first line.
EventForm event_form_of(const Adventure& adv, const Event& event);
// The record the form stores (no field is required). The start numbers are
// kept for "Between" only and the start task for "After task" only, as the
// file keeps them; a second number below its first is raised to it; a move
// without an object has no destination.
Event event_from_form(const Adventure& adv, const EventForm& form, const Event& base = Event{});

}  // namespace vortan
