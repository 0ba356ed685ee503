/*
 * Builds the line lists the editors' drop-downs show, each in table order so that a line's
 * position is the stored number, and runs the room-flag multi-select list. RoomFlagList converts
 * between stored per-room flags and line states, and keeps its command lines consistent after each
 * click.
 */
#include "generator/choice_lists.h"

namespace vortan {

namespace {

// The fixed lines of a RoomFlagList: "All rooms" and "No rooms" always at 0 and 1, "On person" at
// 2 only when the list has it.
constexpr int kAllRoomsLine = 0;
constexpr int kNoRoomsLine = 1;
constexpr int kPersonLine = 2;

// One line per record of a table, in table order.
template <class Record, class Line>
ChoiceLines lines_of(const std::vector<Record>& table, Line line) {
    ChoiceLines lines;
    lines.reserve(table.size());
    for (const Record& record : table) lines.push_back(line(record));
    return lines;
}

}  // namespace

ChoiceLines room_lines(const Adventure& adv) {
    return lines_of(adv.rooms, [](const Room& room) { return room.short_desc; });
}

ChoiceLines room_group_lines(const Adventure& adv) {
    return lines_of(adv.room_groups, [](const RoomGroup& group) { return group.name; });
}

ChoiceLines character_lines(const Adventure& adv) {
    return lines_of(adv.characters, [](const Character& ch) { return ch.name; });
}

ChoiceLines variable_lines(const Adventure& adv) {
    return lines_of(adv.variables, [](const Variable& v) { return v.name; });
}

ChoiceLines task_lines(const Adventure& adv) {
    return lines_of(adv.tasks, [](const Task& task) { return task.commands[0]; });
}

ChoiceLines task_choice_lines(const Adventure& adv, const std::string& none) {
    ChoiceLines lines{none};
    // The `none` line sits at position 0, so task k (1-based) lands at position k.
    for (std::string& line : task_lines(adv)) lines.push_back(std::move(line));
    return lines;
}

std::string object_line(const Object& object) { return object.prefix + " " + object.name; }

ChoiceLines object_lines(const Adventure& adv, ObjectClass cls) {
    ChoiceLines lines;
    // class_members yields object table indices, so line p names the p-th member of the class.
    for (int index : class_members(adv, cls)) lines.push_back(object_line(adv.objects[static_cast<size_t>(index)]));
    return lines;
}

ChoiceLines task_state_lines() { return {"Completed", "Not completed"}; }

RoomFlagList::RoomFlagList(const Adventure& adv, bool with_person) : with_person_(with_person) {
    lines_ = {"All rooms", "No rooms"};
    if (with_person) lines_.push_back("On person");
    for (const Room& room : adv.rooms) lines_.push_back(room.short_desc);
}

std::vector<bool> RoomFlagList::selection_from(const std::vector<u8>& flags) const {
    std::vector<bool> selection(lines_.size(), false);
    // With "On person" the flags hold the person at entry 0 and room k at
    // entry k; without it room k is at entry k - 1.
    const size_t first_flag_line = with_person_ ? kPersonLine : static_cast<size_t>(first_room_line());
    for (size_t line = first_flag_line; line < lines_.size(); ++line) {
        const size_t entry = line - first_flag_line;
        selection[line] = entry < flags.size() && flags[entry] != 0;
    }
    return selection;
}

std::vector<u8> RoomFlagList::flags_from(const std::vector<bool>& selection) const {
    const size_t first_flag_line = with_person_ ? kPersonLine : static_cast<size_t>(first_room_line());
    std::vector<u8> flags;
    for (size_t line = first_flag_line; line < lines_.size(); ++line)
        flags.push_back(line < selection.size() && selection[line] ? 1 : 0);
    return flags;
}

void RoomFlagList::clicked(std::vector<bool>& selection, int line) const {
    // Growing a short selection lets every line be indexed, with the new lines clear.
    selection.resize(lines_.size(), false);
    if (line < 0 || static_cast<size_t>(line) >= lines_.size()) return;
    const size_t first_room = static_cast<size_t>(first_room_line());
    // "All rooms" and "No rooms" are commands rather than choices: a click
    // always carries them out, whatever the line's own state was.
    if (line == kAllRoomsLine) {
        // The loop starts at the first room line, so "On person" is left out of "All rooms".
        for (size_t l = first_room; l < selection.size(); ++l) selection[l] = true;
        selection[kAllRoomsLine] = true;
        selection[kNoRoomsLine] = false;
        if (with_person_) selection[kPersonLine] = false;
    } else if (line == kNoRoomsLine) {
        for (size_t l = 0; l < selection.size(); ++l) selection[l] = l == kNoRoomsLine;
    } else if (selection[static_cast<size_t>(line)]) {
        selection[kNoRoomsLine] = false;
    } else {
        selection[kAllRoomsLine] = false;
    }
}

}  // namespace vortan
