// References that name records which do not exist. Every record of an
// adventure refers to rooms, objects, tasks, characters, variables and room
// groups by number (stored form); a damaged or hand-edited file may hold a
// number past the end of its table. The Runner refuses such a file; the
// Generator opens it, lists what is broken, and clears what the author has
// not mended when it saves.
//
// Only references are looked at here. Coded values (enumerations, size
// classes, per-room list lengths) are checked by check_stored_codes
// (model/taf_body.h), which must pass first: a reference's table can depend
// on a code (a restriction's relation decides whether its target is a room
// or a container).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan {

// The record that holds a reference.
enum class ReferringRecord { kAdventure, kPlayer, kRoom, kObject, kTask, kEvent, kCharacter };

// "Adventure", "Player", "Room", "Object", "Task", "Event", "Character".
const char* referring_record_name(ReferringRecord kind);

struct DanglingReference {
    ReferringRecord record = ReferringRecord::kAdventure;
    int number = 0;        // the record's number, counted from 1 (0 for the adventure and the player)
    std::string name;      // the record's line in its list: short description, prefix + name, ...
    std::string field;     // where in the record, e.g. "North exit destination", "restriction 2"
    std::int64_t value = 0;
    std::string names;     // what the value should name, e.g. "room", "task", "container"

    // One line for the author, e.g.
    // Room 2 "Kitchen", North exit destination: 9 names no room or room group
    std::string describe() const;

    bool operator==(const DanglingReference&) const = default;
};

// Every reference of `adv` (stored form) that names no record, in table
// order: the header and player, rooms, objects, tasks, events, characters.
std::vector<DanglingReference> find_dangling_references(const Adventure& adv);

// Clears every dangling reference the way deleting the record it names
// would have: the field is set to its "none" value (with the fields that
// belong to it, such as an exit's task condition), or the restriction,
// action or walk step that holds it is removed. Returns what was cleared,
// as find_dangling_references listed it before.
std::vector<DanglingReference> clear_dangling_references(Adventure& adv);

// The list as lines for a message: at most `limit` lines, then
// "... and N more." when there are more.
std::string describe_dangling_references(const std::vector<DanglingReference>& refs, size_t limit = 25);

}  // namespace vortan
