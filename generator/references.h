// Reference maintenance: every record of an adventure refers to rooms, tasks,
// characters, variables, room groups and objects by number. When one of those
// tables loses or gains an entry, these routines bring every reference up to
// date in one pass so that nothing ever names a record that is gone or the
// wrong record. Records are in stored form (what the Generator edits).
//
// The routines change references only; the caller removes or inserts the
// table entry itself (see generator/editing.h).
#pragma once

#include <vector>

#include "model/adventure.h"

namespace vortan {

// How one table's numbering changes: the entry at `at` (0-based) is removed,
// or a new entry is inserted at `at` and everything from there moves up.
struct Renumbering {
    enum class Kind { kRemove, kInsert };
    Kind kind = Kind::kRemove;
    int at = 0;

    static Renumbering removal(int at) { return {Kind::kRemove, at}; }
    static Renumbering insertion(int at) { return {Kind::kInsert, at}; }

    // The new 0-based position of the entry that was at `pos`; -1 when that
    // entry is the removed one.
    int map(int pos) const {
        if (kind == Kind::kInsert) return pos >= at ? pos + 1 : pos;
        if (pos == at) return -1;
        return pos > at ? pos - 1 : pos;
    }
};

// The object class lists by which records refer to objects: the objects of
// one class in table order, a reference naming a position in that list.
enum class ObjectClass : int {
    kDynamic = 0, kWearable, kContainer, kSurface, kOpenable, kSitStand, kLieOn
};
inline constexpr ObjectClass kAllObjectClasses[] = {
    ObjectClass::kDynamic, ObjectClass::kWearable, ObjectClass::kContainer,
    ObjectClass::kSurface, ObjectClass::kOpenable, ObjectClass::kSitStand,
    ObjectClass::kLieOn};

bool in_class(const Object& ob, ObjectClass cls);

// The objects of one class, by table index, in table order: the list an
// editor offers for a class reference (position p is members[p]).
std::vector<int> class_members(const Adventure& adv, ObjectClass cls);

// Position (0-based) that object `index` has, or would have if it joined,
// in the class list: the number of members before it.
int class_position(const Adventure& adv, int index, ObjectClass cls);

// Rooms. `old_count` and `new_count` are the room counts before and after
// the change: room-group exits are encoded above the room count and keep
// naming the same group; the "worn by" location code follows the count.
// Per-room flag lists are not touched here.
void renumber_room_references(Adventure& adv, const Renumbering& rn,
                              int old_count, int new_count);

void renumber_task_references(Adventure& adv, const Renumbering& rn);
void renumber_character_references(Adventure& adv, const Renumbering& rn);
void renumber_variable_references(Adventure& adv, const Renumbering& rn);
void renumber_room_group_references(Adventure& adv, const Renumbering& rn);

// References that name an object by its position in one class list.
void renumber_class_references(Adventure& adv, ObjectClass cls, const Renumbering& rn);

// References that name an object by its table number (event object moves).
void renumber_object_table_references(Adventure& adv, const Renumbering& rn);

}  // namespace vortan
