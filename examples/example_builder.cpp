/*
 * Builds an Adventure step by step: room, thing, fixture, task and variable append to adv and
 * return the numbers later calls use, 1-based for rooms, tasks and variables and 0-based indexes
 * for objects. Values that depend on the final room count or on sub-list positions are stored
 * provisionally: the worn code -100, container and surface parents as object indexes, short room
 * lists and the every-room marker {2}. The restriction and action helpers instead turn objects
 * into sub-list positions at once, so an object must exist with its flags set before a task refers
 * to it. finish copies adv, resolves the provisional values and totals the score.
 */
#include "examples/example_builder.h"

#include <stdexcept>

namespace vortan::examples {

namespace {

// Throws logic_error naming the object when sublist_position returns a negative position, meaning
// the object is not a member of that list.
int position_in(const Adventure& adv, int index, SubList list) {
    const int position = sublist_position(adv, index, list);
    if (position < 0)
        throw std::logic_error("object " + adv.objects.at(static_cast<size_t>(index)).name +
                               " is not in the sub-list it is used from");
    return position;
}

}  // namespace

int AdventureWriter::room(std::string name, std::string description) {
    Room& r = adv.rooms.emplace_back();
    r.short_desc = std::move(name);
    r.long_desc = std::move(description);
    // The count after emplace_back is the new room's 1-based number, so the first room is 1.
    return adv.room_count();
}

void AdventureWriter::exit(int from, Direction direction, int to, int task, int task_state) {
    adv.room(from).exits[static_cast<size_t>(direction)] =
        Exit{static_cast<i16>(to), static_cast<i16>(task), static_cast<i16>(task_state)};
}

void AdventureWriter::link(int from, Direction there, int to, int back_direction) {
    exit(from, there, to);
    // A negative back_direction makes the exit one-way; otherwise the reverse exit is written too.
    if (back_direction >= 0) exit(to, static_cast<Direction>(back_direction), from);
}

int AdventureWriter::fixture(std::string prefix, std::string name, std::string description,
                             std::initializer_list<int> rooms) {
    Object& o = adv.objects.emplace_back();
    o.prefix = std::move(prefix);
    o.name = std::move(name);
    o.description = std::move(description);
    o.is_static = 1;
    o.location = 0;
    o.parent = -1;
    // Filled to the final room count by finish().
    for (int r : rooms) {
        // present_in is indexed by the room number itself, so slot 0 stays 0 and a fixture in room
        // 3 gets a vector of four.
        if (o.present_in.size() <= static_cast<size_t>(r)) o.present_in.resize(static_cast<size_t>(r) + 1, 0);
        o.present_in[static_cast<size_t>(r)] = 1;
    }
    return static_cast<int>(adv.objects.size()) - 1;
}

int AdventureWriter::thing(std::string prefix, std::string name, std::string description, int room,
                           int size_class, int weight_class) {
    Object& o = adv.objects.emplace_back();
    o.prefix = std::move(prefix);
    o.name = std::move(name);
    o.description = std::move(description);
    o.size = static_cast<i16>(size_class);
    o.weight = static_cast<i16>(weight_class);
    // Room r is coded as r + 3, so room 1 becomes 4; the codes 0 to 3 are the hidden, held, inside
    // and on codes set below.
    o.location = static_cast<i16>(room + 3);
    o.parent = 0;
    return static_cast<int>(adv.objects.size()) - 1;
}

// Worn and held codes depend on the final room count: finish() moves them.
void AdventureWriter::worn_by_player(int index) {
    // -100 stays until finish replaces it with the room count + 4, for example 7 with three rooms.
    object(index).location = -100;
    object(index).parent = 0;
}
void AdventureWriter::held_by_player(int index) {
    object(index).location = 1;
    object(index).parent = 0;
}
void AdventureWriter::hidden(int index) {
    object(index).location = 0;
    object(index).parent = 0;
}
void AdventureWriter::inside(int index, int container) {
    object(index).location = 2;
    object(index).parent = static_cast<i16>(container);  // an object index until finish()
}
void AdventureWriter::on(int index, int surface) {
    object(index).location = 3;
    object(index).parent = static_cast<i16>(surface);
}

// dynamic_number and wearable_number are 1-based, while the container, surface and openable
// positions stay 0-based; the helpers below rely on which is which.
int AdventureWriter::dynamic_number(int index) const { return position_in(adv, index, SubList::kDynamic) + 1; }
int AdventureWriter::container_position(int index) const {
    return position_in(adv, index, SubList::kContainers);
}
int AdventureWriter::surface_position(int index) const { return position_in(adv, index, SubList::kSurfaces); }
int AdventureWriter::wearable_number(int index) const {
    return position_in(adv, index, SubList::kWearables) + 1;
}
int AdventureWriter::openable_position(int index) const {
    return position_in(adv, index, SubList::kOpenable);
}

int AdventureWriter::task(std::initializer_list<const char*> commands, std::string message,
                          std::initializer_list<int> rooms) {
    Task& t = adv.tasks.emplace_back();
    size_t j = 0;
    // at throws out_of_range if more patterns are given than the task has command slots.
    for (const char* command : commands) t.commands.at(j++) = command;
    t.completion_msg = std::move(message);
    for (int r : rooms) {
        // Rooms are 1-based here, so room r sets slot r - 1 and grows the list to r; for example
        // {2} gives {0, 1}.
        if (t.rooms.size() < static_cast<size_t>(r)) t.rooms.resize(static_cast<size_t>(r), 0);
        t.rooms[static_cast<size_t>(r - 1)] = 1;
    }
    // An empty list leaves the single value 2, which finish reads as every room; listed rooms only
    // ever set 1, so the marker cannot arise otherwise.
    if (rooms.size() == 0) t.rooms.assign(1, 2);  // every room, filled by finish()
    return static_cast<int>(adv.tasks.size());
}

void AdventureWriter::require_held(int task, int object_index, std::string otherwise) {
    // The object is coded as 2 + its dynamic number, so the first dynamic object is 3; the third
    // field is the relation code, 1 here.
    task_at(task).restrictions.push_back(
        Restriction{0, 2 + dynamic_number(object_index), 1, 0, std::move(otherwise)});
}
void AdventureWriter::require_not_held(int task, int object_index, std::string otherwise) {
    task_at(task).restrictions.push_back(
        Restriction{0, 2 + dynamic_number(object_index), 6 + 1, 0, std::move(otherwise)});
}
void AdventureWriter::require_worn(int task, int object_index, std::string otherwise) {
    task_at(task).restrictions.push_back(
        Restriction{0, 2 + dynamic_number(object_index), 2, 0, std::move(otherwise)});
}
void AdventureWriter::require_in_room(int task, int object_index, int room_number, bool must_be,
                                      std::string otherwise) {
    // must_be picks relation 0 or 6, and the room number is passed through 1-based.
    task_at(task).restrictions.push_back(Restriction{0, 2 + dynamic_number(object_index), must_be ? 0 : 6,
                                                     room_number, std::move(otherwise)});
}
void AdventureWriter::require_on(int task, int object_index, int surface, bool must_be, std::string otherwise) {
    // The surface goes in as its 1-based position, whereas move_onto below passes the 0-based
    // position.
    task_at(task).restrictions.push_back(Restriction{0, 2 + dynamic_number(object_index), must_be ? 5 : 11,
                                                     surface_position(surface) + 1, std::move(otherwise)});
}
void AdventureWriter::require_task(int task, int other, bool completed, std::string otherwise) {
    task_at(task).restrictions.push_back(Restriction{2, other, completed ? 0 : 1, 0, std::move(otherwise)});
}
void AdventureWriter::require_variable(int task, int variable_number, int relation, int value,
                                       std::string otherwise) {
    // The variable number is stored as given, 1-based, while set_variable and add_to_variable
    // store number - 1: variable 1 is 1 in a restriction and 0 in an action.
    task_at(task).restrictions.push_back(Restriction{4, variable_number, relation, value, std::move(otherwise)});
}

void AdventureWriter::move_to_room(int task, int object_index, int room_number) {
    task_at(task).actions.push_back(Action{0, 2 + dynamic_number(object_index), 0, room_number, 0, ""});
}
void AdventureWriter::move_onto(int task, int object_index, int surface) {
    task_at(task).actions.push_back(
        Action{0, 2 + dynamic_number(object_index), 3, surface_position(surface), 0, ""});
}
void AdventureWriter::move_to_player_room(int task, int object_index) {
    task_at(task).actions.push_back(Action{0, 2 + dynamic_number(object_index), 6, 0, 0, ""});
}
void AdventureWriter::move_player(int task, int room_number) {
    // The room goes in as room_number - 1, so room 1 is stored as 0.
    task_at(task).actions.push_back(Action{1, 0, 0, room_number - 1, 0, ""});
}
void AdventureWriter::set_open(int task, int object_index, bool open) {
    // Opening is coded 0 and closing 1, against the object's 0-based openable position.
    task_at(task).actions.push_back(Action{2, openable_position(object_index), open ? 0 : 1, 0, 0, ""});
}
void AdventureWriter::set_variable(int task, int variable_number, int value) {
    task_at(task).actions.push_back(Action{3, variable_number - 1, 0, value, 0, ""});
}
void AdventureWriter::add_to_variable(int task, int variable_number, int amount) {
    task_at(task).actions.push_back(Action{3, variable_number - 1, 1, amount, 0, ""});
}
void AdventureWriter::add_score(int task, int amount) {
    // The amount sits in the subject field; finish adds each positive one into max_score.
    task_at(task).actions.push_back(Action{4, amount, 0, 0, 0, ""});
}
void AdventureWriter::end_game(int task, int how) { task_at(task).actions.push_back(Action{5, how, 0, 0, 0, ""}); }

void AdventureWriter::hint(int task, std::string question, std::string subtle, std::string sledgehammer) {
    Task& t = task_at(task);
    t.hint_question = std::move(question);
    t.hint_subtle = std::move(subtle);
    t.hint_sledgehammer = std::move(sledgehammer);
}

int AdventureWriter::variable(std::string name, int value) {
    adv.variables.push_back({std::move(name), value});
    return static_cast<int>(adv.variables.size());
}

Adventure AdventureWriter::finish() {
    // Works on a copy, so adv keeps its provisional values and finish can be called again.
    Adventure out = adv;
    const size_t rooms = static_cast<size_t>(out.room_count());
    for (Object& o : out.objects) {
        if (o.is_static) {
            // A static object's present_in is padded to rooms + 1 slots to match its room-number
            // indexing.
            o.present_in.resize(rooms + 1, 0);
            continue;
        }
        // The worn code is resolved first, to at least 4, so it cannot be mistaken for the 2 or 3
        // codes below.
        if (o.location == -100) o.location = static_cast<i16>(rooms + 4);
        // Containers and surfaces were named by object index; the file counts
        // only the members of each sub-list.
        if (o.location == 2) o.parent = static_cast<i16>(sublist_position(out, o.parent, SubList::kContainers));
        if (o.location == 3) o.parent = static_cast<i16>(sublist_position(out, o.parent, SubList::kSurfaces));
        // A negative parent means sublist_position did not find the target in that list, for
        // example something put inside an object that is not a container.
        if (o.location >= 2 && o.location <= 3 && o.parent < 0)
            throw std::logic_error("object " + o.name + " is placed in or on something that cannot hold it");
    }
    for (Task& t : out.tasks) {
        // The {2} marker becomes every room; every other list is padded with zeros to the room
        // count.
        if (t.rooms.size() == 1 && t.rooms[0] == 2) t.rooms.assign(rooms, 1);
        t.rooms.resize(rooms, 0);
    }
    for (Event& e : out.events) e.rooms.resize(rooms, 0);
    for (RoomGroup& g : out.room_groups) g.rooms.resize(rooms, 0);
    i32 total = 0;
    // Sums the positive score actions (kind 4), so cloak_of_darkness, with a point for hanging the
    // cloak and one for winning, gets 2.
    for (const Task& t : out.tasks)
        for (const Action& a : t.actions)
            if (a.kind == 4 && a.subject > 0) total += a.subject;
    out.max_score = total;
    return out;
}

}  // namespace vortan::examples
