// The room editor's rules: what each control of the room dialog offers and
// stores. A RoomForm holds the dialog's state (texts, and the position of
// the chosen line in each drop-down); it is filled from a record, checked,
// and turned back into a record on confirmation. The dialog itself is thin
// Qt code over this (generator/window/room_dialog.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "generator/choice_lists.h"
#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// The media pairs of a room, by the text they go with.
enum RoomMedia { kLongDescMedia = 0, kExtraDescMedia, kAltDesc1Media, kAltDesc2Media, kDarkDescMedia };
inline constexpr int kRoomMediaPairs = 5;

// One line of the "Directions" tab: positions in its three drop-downs.
struct ExitChoice {
    int destination = 0;  // exit_destination_lines: 0 none, k room k, rooms + 1 + g group g
    int task = 0;         // exit_task_lines: 0 none, k task k
    int state = 0;        // task_state_lines: 0 completed, 1 not completed

    bool operator==(const ExitChoice&) const = default;
};

struct RoomForm {
    std::string short_desc;
    std::string long_desc;
    std::string extra_desc;
    bool map_hidden = false;
    std::array<int, 2> alt_task{};  // room_alt_task_lines: 0 none, k task k
    std::array<std::string, 2> alt_desc;
    int condition = 0;              // room_condition_lines: the darkness condition's type
    int condition_object = 0;       // room_condition_object_lines: 0 none, k the k-th object listed
    bool hide_objects = false;
    std::string cond_desc;
    std::array<ExitChoice, kDirections> exits{};
    std::array<std::string, kRoomMediaPairs> sounds;
    std::array<std::string, kRoomMediaPairs> pictures;

    bool operator==(const RoomForm&) const = default;
};

// ---- The lists the drop-downs offer -----------------------------------------
// "- not selected -" and the tasks ([1] and [2]).
ChoiceLines room_alt_task_lines(const Adventure& adv);
// "NOT holding", "holding", "NOT wearing", "wearing", "NOT same room as", "in same room as".
ChoiceLines room_condition_lines();
// "- not selected -" and the dynamic objects, or, for the two wearing
// conditions, the wearable objects.
ChoiceLines room_condition_object_lines(const Adventure& adv, int condition);
// "-not selected-", the rooms, then the room groups.
ChoiceLines exit_destination_lines(const Adventure& adv);
// "- no task selected -" and the tasks.
ChoiceLines exit_task_lines(const Adventure& adv);
// "Move North to" ... "Move NorthWest to".
std::string exit_line_caption(int direction);

// ---- Enabling rules -----------------------------------------------------------
// The diagonal lines only while the adventure uses eight compass points.
bool exit_line_enabled(const Adventure& adv, int direction);
// The task only while a destination is chosen; the state only while a task is.
bool exit_task_enabled(const ExitChoice& exit);
bool exit_state_enabled(const ExitChoice& exit);
// "Don't show on map" only while the adventure's map is not disabled.
bool map_hidden_shown(const Adventure& adv);

// ---- Form and record ----------------------------------------------------------
// The defaults of "Add a room".
RoomForm new_room_form();
// The dialog filled from `room`. A reference that names nothing in the
// lists (a damaged file) shows as not selected, so that confirming mends it.
RoomForm room_form_of(const Adventure& adv, const Room& room);
// "You must give the room a short description!" when it is empty.
std::optional<Notice> room_form_problem(const RoomForm& form);
// The record the form stores; fields the dialog does not show come from `base`.
Room room_from_form(const Adventure& adv, const RoomForm& form, const Room& base = Room{});
// The darkness condition as the file stores it: type × 10 + hide objects.
int stored_condition(const Room& room);

}  // namespace vortan
