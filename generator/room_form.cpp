/*
 * Converts between a Room record and the RoomForm the room dialog edits, and supplies the lists
 * and enabling rules that give each form position its meaning. room_form_of turns stored numbers
 * into list positions and replaces any outside its list with 0. room_form_problem checks the form,
 * and room_from_form writes the positions back on top of a base record. Each list has its
 * not-selected line at 0, so a position is stored as the number it shows.
 */
#include "generator/room_form.h"

#include <algorithm>

#include "generator/editing.h"
#include "generator/editor_texts.h"

namespace vortan {

namespace {

// Darkness conditions whose object is worn rather than held or near.
bool wearing_condition(int condition) { return condition == 2 || condition == 3; }

// A stored position, or 0 when it names no line of a list of `count` lines.
int position_within(int value, size_t count) {
    // With count 5, the value 4 is kept while 5 and -1 become 0.
    return value >= 0 && static_cast<size_t>(value) < count ? value : 0;
}

}  // namespace

ChoiceLines room_alt_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- not selected -"); }

ChoiceLines room_condition_lines() {
    return {"NOT holding", "holding", "NOT wearing", "wearing", "NOT same room as", "in same room as"};
}

ChoiceLines room_condition_object_lines(const Adventure& adv, int condition) {
    ChoiceLines lines{"- not selected -"};
    // Conditions 2 and 3 (the wearing pair) list wearable objects and the others list dynamic
    // ones. A stored object position is therefore read against a different list when the condition
    // changes.
    const ChoiceLines objects =
        object_lines(adv, wearing_condition(condition) ? ObjectClass::kWearable : ObjectClass::kDynamic);
    lines.insert(lines.end(), objects.begin(), objects.end());
    return lines;
}

// Position k is room k and the groups follow the last room. room_from_form stores the chosen
// position as Exit::dest unchanged.
ChoiceLines exit_destination_lines(const Adventure& adv) {
    ChoiceLines lines{"-not selected-"};
    for (const std::string& room : room_lines(adv)) lines.push_back(room);
    for (const std::string& group : room_group_lines(adv)) lines.push_back(group);
    return lines;
}

ChoiceLines exit_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- no task selected -"); }

std::string exit_line_caption(int direction) { return "Move " + direction_caption(direction) + " to"; }

bool exit_line_enabled(const Adventure& adv, int direction) {
    return direction >= 0 && direction < (adv.eight_point ? kDirections : kCompassPoints);
}

bool exit_task_enabled(const ExitChoice& exit) { return exit.destination != 0; }
bool exit_state_enabled(const ExitChoice& exit) { return exit.destination != 0 && exit.task != 0; }

bool map_hidden_shown(const Adventure& adv) { return adv.no_map == 0; }

RoomForm new_room_form() { return RoomForm{}; }

RoomForm room_form_of(const Adventure& adv, const Room& room) {
    RoomForm form;
    form.short_desc = room.short_desc;
    form.long_desc = room.long_desc;
    form.extra_desc = room.extra_desc;
    form.map_hidden = room.map_hidden != 0;
    // The count is one more than the number of tasks, for the not-selected line at 0: with 3
    // tasks, stored values 0 to 3 are kept and 4 becomes 0.
    const size_t tasks = adv.tasks.size() + 1;
    for (size_t k = 0; k < 2; ++k) {
        form.alt_task[k] = position_within(room.alt_task[k], tasks);
        form.alt_desc[k] = room.alt_desc[k];
    }
    form.condition = position_within(room.cond_type, room_condition_lines().size());
    // This is checked against the object list of the condition settled on the line above, so it
    // must come after it.
    form.condition_object =
        position_within(room.cond_object, room_condition_object_lines(adv, form.condition).size());
    form.hide_objects = room.hide_objects != 0;
    form.cond_desc = room.cond_desc;
    const size_t destinations = exit_destination_lines(adv).size();
    for (int d = 0; d < kDirections; ++d) {
        const Exit& exit = room.exits[static_cast<size_t>(d)];
        ExitChoice& choice = form.exits[static_cast<size_t>(d)];
        choice.destination = position_within(exit.dest, destinations);
        // An exit without a valid destination leaves its task and state at 0, which is what
        // room_from_form would store for it.
        if (choice.destination == 0) continue;
        choice.task = position_within(exit.task, tasks);
        choice.state = choice.task != 0 ? position_within(exit.task_state, 2) : 0;
    }
    form.sounds = room.sounds;
    form.pictures = room.pictures;
    return form;
}

std::optional<Notice> room_form_problem(const RoomForm& form) {
    // Only the short description is required; every other field may stay empty.
    if (form.short_desc.empty())
        return Notice{Icon::kWarning, "", "You must give the room a short description!"};
    return std::nullopt;
}

Room room_from_form(const Adventure& adv, const RoomForm& form, const Room& base) {
    // Copying `base` first keeps the fields the form does not cover; for a new room the default
    // Room supplies them.
    Room room = base;
    room.short_desc = with_capital_first(form.short_desc);
    room.long_desc = one_paragraph(form.long_desc);
    room.extra_desc = one_paragraph(form.extra_desc);
    room.map_hidden = form.map_hidden ? 1 : 0;
    for (size_t k = 0; k < 2; ++k) {
        room.alt_task[k] = static_cast<i16>(form.alt_task[k]);
        room.alt_desc[k] = one_paragraph(form.alt_desc[k]);
    }
    room.cond_type = static_cast<u8>(std::clamp(form.condition, 0, 5));
    room.cond_object = static_cast<i16>(form.condition_object);
    room.hide_objects = form.hide_objects ? 1 : 0;
    room.cond_desc = one_paragraph(form.cond_desc);
    for (int d = 0; d < kDirections; ++d) {
        Exit& exit = room.exits[static_cast<size_t>(d)];
        // Lines not in use keep what the room had (nothing, in a sound file).
        if (!exit_line_enabled(adv, d)) continue;
        const ExitChoice& choice = form.exits[static_cast<size_t>(d)];
        // A task condition belongs to an exit: without a destination there is none.
        exit.dest = static_cast<i16>(choice.destination);
        // The task is zeroed without a destination, and the state unless both a destination and a
        // task are set, whatever the form still holds.
        exit.task = exit_task_enabled(choice) ? static_cast<i16>(choice.task) : 0;
        exit.task_state = exit_state_enabled(choice) ? static_cast<i16>(choice.state) : 0;
    }
    room.sounds = form.sounds;
    room.pictures = form.pictures;
    return room;
}

// For example, cond_type 3 with hide_objects 1 gives 31.
int stored_condition(const Room& room) { return room.cond_type * 10 + room.hide_objects; }

}  // namespace vortan
