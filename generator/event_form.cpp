/*
 * Converts between the event dialog's EventForm and the stored Event record, and builds the
 * drop-down lists whose line positions the form's fields hold. event_form_of reads a record into
 * those positions and turns any reference outside its list into 0, the list's first line.
 * event_from_form writes the form back onto a copy of a base record: it cleans the texts to one
 * paragraph, limits turn numbers to 0..999 and drops the values the chosen start type does not
 * use. The choice and tick functions keep the two restart boxes from being ticked together.
 */
#include "generator/event_form.h"

#include <algorithm>

#include "generator/editor_texts.h"
#include "generator/adventure_forms.h"

namespace vortan {

namespace {

int position_within(int value, size_t count) {
    // Any position outside 0..count-1 becomes 0, the list's first line.
    return value >= 0 && static_cast<size_t>(value) < count ? value : 0;
}

int turns_within(int value) { return std::clamp(value, 0, kMostEventTurns); }

}  // namespace

ChoiceLines event_start_task_lines(const Adventure& adv) { return task_choice_lines(adv, "Any task"); }

ChoiceLines event_pause_task_lines(const Adventure& adv) {
    ChoiceLines lines{"- no task selected -", "Any task"};
    for (std::string& task : task_lines(adv)) {
        // The file keeps the choice in a byte: later tasks cannot be named.
        if (lines.size() > kMostPauseLine) break;
        lines.push_back(std::move(task));
    }
    return lines;
}

ChoiceLines event_task_state_lines() { return {"Completed", "Not Completed"}; }

ChoiceLines event_move_object_lines(const Adventure& adv) {
    ChoiceLines lines{"- no object selected -"};
    for (const Object& object : adv.objects) lines.push_back(object_line(object));
    return lines;
}

ChoiceLines event_move_destination_lines(const Adventure& adv) {
    ChoiceLines lines{"Hidden", "Players hands", "Same room as player"};
    for (std::string& room : room_lines(adv)) lines.push_back(std::move(room));
    return lines;
}

ChoiceLines event_finish_action_lines() { return {"Execute task", "Undo task"}; }
ChoiceLines event_finish_task_lines(const Adventure& adv) { return task_choice_lines(adv, "-no task-"); }

std::string event_turns_text(std::string_view typed) { return held_number_text(typed, 0, kMostEventTurns); }
int event_turns_value(std::string_view text) {
    return static_cast<int>(held_number_value(text, 0, kMostEventTurns));
}

// For example, a first number of 5 and a second of 3 give 5.
int raised_second(int first, int second) { return std::max(first, second); }

bool start_numbers_enabled(const EventForm& form) { return form.start == kStartBetween; }
bool start_task_enabled(const EventForm& form) { return form.start == kStartAfterTask; }

bool restart_at_once_enabled(const EventForm& form) { return !form.restart_delayed; }

bool restart_delayed_enabled(const EventForm& form) {
    // The delay box is available only for "Between" and only while the at-once box is clear.
    return form.start == kStartBetween && !form.restart_at_once;
}

void choose_start(EventForm& form, int start) {
    // The start is clamped into the three choices. Leaving "Between" clears the delay box, which
    // only "Between" offers.
    form.start = std::clamp(start, static_cast<int>(kStartImmediately), static_cast<int>(kStartAfterTask));
    if (form.start != kStartBetween) form.restart_delayed = false;
}

void tick_restart_at_once(EventForm& form, bool on) {
    form.restart_at_once = on;
    if (on) form.restart_delayed = false;
}

void tick_restart_delayed(EventForm& form, bool on) {
    // A tick is ignored unless "Between" is chosen.
    form.restart_delayed = on && form.start == kStartBetween;
    if (form.restart_delayed) form.restart_at_once = false;
}

int stored_restart(const EventForm& form) {
    // When both flags are set, the delay wins.
    if (form.restart_delayed) return 2;
    return form.restart_at_once ? 1 : 0;
}

// The number is one more than the current count, so 4 events give "Event 5". Whether that name is
// already taken is not checked.
std::string new_event_name(const Adventure& adv) { return "Event " + std::to_string(adv.events.size() + 1); }

EventForm new_event_form(const Adventure& adv) {
    EventForm form;
    form.name = new_event_name(adv);
    form.rooms.assign(static_cast<size_t>(adv.room_count()), 0);
    return form;
}

EventForm event_form_of(const Adventure& adv, const Event& event) {
    EventForm form;
    form.name = event.name;
    // Stored values 1..3 map to positions 0..2; any other stored value shows as "Immediately".
    form.start = event.start_type >= 1 && event.start_type <= 3 ? event.start_type - 1 : kStartImmediately;
    form.start_min = turns_within(event.start_min);
    form.start_max = turns_within(event.start_max);
    // The start-task list is "Any task" plus one line per task, hence tasks + 1.
    form.start_task = position_within(event.start_task, adv.tasks.size() + 1);
    form.length_min = turns_within(event.length_min);
    form.length_max = turns_within(event.length_max);
    form.restart_at_once = event.restart == 1;
    form.restart_delayed = event.restart == 2;
    form.rooms = event.rooms;
    form.rooms.resize(static_cast<size_t>(adv.room_count()), 0);
    form.start_text = event.start_text;
    form.looking_text = event.looking_text;
    form.finish_text = event.finish_text;
    for (size_t k = 0; k < 2; ++k) {
        form.midway_turns[k] = turns_within(event.midway_turns[k]);
        form.midway_text[k] = event.midway_text[k];
    }
    // Pause and resume positions are checked against the same list, which event_pause_task_lines
    // caps at 256 lines.
    const size_t pause_lines = event_pause_task_lines(adv).size();
    form.pause_task = position_within(event.pause_task, pause_lines);
    form.pause_state = position_within(event.pause_task_state, 2);
    form.resume_task = position_within(event.resume_task, pause_lines);
    form.resume_state = position_within(event.resume_task_state, 2);
    const size_t objects = adv.objects.size() + 1;
    const size_t destinations = static_cast<size_t>(adv.room_count()) + 3;
    for (size_t k = 0; k < 3; ++k) {
        form.move_object[k] = position_within(event.move_object[k], objects);
        // A move without an object shows no destination, whatever the record holds.
        form.move_dest[k] = form.move_object[k] != 0 ? position_within(event.move_dest[k], destinations) : 0;
    }
    form.finish_action = position_within(event.finish_task_undo, 2);
    form.finish_task = position_within(event.finish_task, adv.tasks.size() + 1);
    form.sounds = event.sounds;
    form.pictures = event.pictures;
    return form;
}

Event event_from_form(const Adventure& adv, const EventForm& form, const Event& base) {
    // Starting from `base` keeps any fields the form does not carry.
    Event ev = base;
    ev.name = one_paragraph(form.name);
    ev.start_type = static_cast<u8>(
        std::clamp(form.start, static_cast<int>(kStartImmediately), static_cast<int>(kStartAfterTask)) + 1);
    const bool between = form.start == kStartBetween;
    // Start numbers are kept only for "Between" and are 0 otherwise. The maximum is raised to the
    // minimum: a form with 5 and 3 stores 5 and 5.
    ev.start_min = static_cast<i16>(between ? turns_within(form.start_min) : 0);
    ev.start_max = static_cast<i16>(between ? raised_second(ev.start_min, turns_within(form.start_max)) : 0);
    ev.start_task = static_cast<i16>(form.start == kStartAfterTask ? form.start_task : 0);
    ev.length_min = static_cast<i16>(turns_within(form.length_min));
    ev.length_max = static_cast<i16>(raised_second(ev.length_min, turns_within(form.length_max)));
    ev.restart = static_cast<u8>(stored_restart(form));
    ev.rooms = form.rooms;
    ev.rooms.resize(static_cast<size_t>(adv.room_count()), 0);
    ev.start_text = one_paragraph(form.start_text);
    ev.looking_text = one_paragraph(form.looking_text);
    ev.finish_text = one_paragraph(form.finish_text);
    for (size_t k = 0; k < 2; ++k) {
        ev.midway_turns[k] = static_cast<i16>(turns_within(form.midway_turns[k]));
        ev.midway_text[k] = one_paragraph(form.midway_text[k]);
    }
    // Positions go into bytes unchanged. The pause list never exceeds 256 lines, so any position
    // it offers fits.
    ev.pause_task = static_cast<u8>(form.pause_task);
    ev.pause_task_state = static_cast<u8>(form.pause_state);
    ev.resume_task = static_cast<u8>(form.resume_task);
    ev.resume_task_state = static_cast<u8>(form.resume_state);
    for (size_t k = 0; k < 3; ++k) {
        ev.move_object[k] = static_cast<i16>(form.move_object[k]);
        ev.move_dest[k] = static_cast<i16>(form.move_object[k] != 0 ? form.move_dest[k] : 0);
    }
    // Any finish action other than 1 is stored as "Execute task".
    ev.finish_task_undo = static_cast<u8>(form.finish_action == 1 ? 1 : 0);
    ev.finish_task = static_cast<i16>(form.finish_task);
    ev.sounds = form.sounds;
    ev.pictures = form.pictures;
    return ev;
}

}  // namespace vortan
