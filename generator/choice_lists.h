// The lists of choices that the editors' drop-downs and list boxes offer,
// built from the adventure being edited. A drop-down stores the position of
// the chosen line, so the order in which each list is built is part of the
// file format: every editor builds its lists here.
#pragma once

#include <string>
#include <vector>

#include "generator/references.h"
#include "model/adventure.h"

namespace vortan {

using ChoiceLines = std::vector<std::string>;

// The rooms' short descriptions in table order (line k - 1 is room k).
ChoiceLines room_lines(const Adventure& adv);
// The room groups' names in table order.
ChoiceLines room_group_lines(const Adventure& adv);
// The characters' names in table order.
ChoiceLines character_lines(const Adventure& adv);
// The variables' names in table order.
ChoiceLines variable_lines(const Adventure& adv);
// Each task's first command in table order.
ChoiceLines task_lines(const Adventure& adv);
// `none` (for example "- not selected -") followed by the tasks: the line's
// position is the stored task number, 0 for none.
ChoiceLines task_choice_lines(const Adventure& adv, const std::string& none);
// An object as the lists show it: prefix, a blank and name.
std::string object_line(const Object& object);
// The objects of one class in table order: line p is class position p.
ChoiceLines object_lines(const Adventure& adv, ObjectClass cls);

// "Completed", "Not completed": the task state stored by position.
ChoiceLines task_state_lines();

// ---- Room-flag lists ------------------------------------------------------
// A multi-select list: "All rooms", "No rooms", for objects "On person",
// then one line per room. Only the room lines (and "On person") are stored.
class RoomFlagList {
public:
    // `with_person`: the object editor's list, with "On person" as third line.
    RoomFlagList(const Adventure& adv, bool with_person);

    const ChoiceLines& lines() const { return lines_; }
    int first_room_line() const { return with_person_ ? 3 : 2; }
    bool with_person() const { return with_person_; }

    // Line selection from stored flags: a per-room list (entry k - 1 for
    // room k) or, with "On person", the static object's `present_in` (entry
    // 0 the person, entry k room k). Missing entries count as clear.
    std::vector<bool> selection_from(const std::vector<u8>& flags) const;
    // The stored flags of a selection, in the same form.
    std::vector<u8> flags_from(const std::vector<bool>& selection) const;

    // The author clicked `line`; `selection` holds the lines' states after
    // the click toggled it, and the other lines follow: clicking "All rooms"
    // selects it and every room line (and deselects "No rooms" and "On
    // person"), clicking "No rooms" selects it alone; selecting any other
    // line deselects "No rooms", deselecting one deselects "All rooms".
    void clicked(std::vector<bool>& selection, int line) const;

private:
    ChoiceLines lines_;
    bool with_person_;
};

}  // namespace vortan
