// Adding, editing and deleting objects, tasks, events, characters, variables
// and room groups (rooms are in room_editing.cpp).
#include "generator/editing.h"

#include <algorithm>
#include <limits>

#include "generator/references.h"

namespace vortan {

namespace {

// Negative indexes are rejected before the cast, so the cast to size_t never turns them into huge
// positions.
template <class T>
bool valid(const std::vector<T>& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < table.size();
}

// Unchecked access by int index; each caller here has passed `valid` for the same index first.
template <class T>
auto at(std::vector<T>& table, int index) -> T& { return table[static_cast<size_t>(index)]; }

// Per-room flag lists always hold one entry per room, whatever the editor gave.
void fit_rooms(const Adventure& adv, std::vector<u8>& rooms) {
    // Growing pads the new rooms with 0 (not flagged), and shrinking drops entries past the last
    // room. For example, 12 rooms and a list of 10 give 12 entries, and the last two are 0.
    rooms.resize(static_cast<size_t>(adv.room_count()), 0);
}
// Only static objects are reshaped: their presence list gets one entry more than the room count,
// and location and parent are reset. Dynamic objects pass through unchanged.
void fit_rooms(const Adventure& adv, Object& ob) {
    if (ob.is_static) {
        ob.present_in.resize(static_cast<size_t>(adv.room_count()) + 1, 0);
        ob.location = 0;  // static objects are stored with no location
        ob.parent = -1;
    }
}

// Each change that can alter a task's actions ends here, so the maximum score follows the tasks
// after every such edit.
void task_changed(Document& doc) {
    doc.modified = true;
    recompute_max_score(doc);
}

// Once a table holds kMaxRecords records, an addition would push its count past what 16 bits hold.
template <class T>
bool full(const std::vector<T>& table) {
    return table.size() >= static_cast<size_t>(kMaxRecords);
}

// Returns the new record's index, or -1 with nothing changed when the table is full.
template <class T>
int append(Document& doc, std::vector<T>& table, T record) {
    if (full(table)) return -1;
    table.push_back(std::move(record));
    doc.modified = true;
    return static_cast<int>(table.size()) - 1;
}

// The record is replaced in place, so no index moves and no reference needs renumbering. A bad
// index returns false and leaves `modified` untouched.
template <class T>
bool replace(Document& doc, std::vector<T>& table, int index, T record) {
    if (!valid(table, index)) return false;
    at(table, index) = std::move(record);
    doc.modified = true;
    return true;
}

// There is no bounds check: callers validate the index and renumber references before erasing,
// while the record still sits at that index.
template <class T>
void erase(std::vector<T>& table, int index) {
    table.erase(table.begin() + index);
}

}  // namespace

// Sums the subjects above 0 of kind 4 actions, counting in 64 bits so that many large amounts
// cannot wrap. The total is then capped at the i32 maximum.
i32 automatic_max_score(const Adventure& adv) {
    long long total = 0;
    for (const Task& task : adv.tasks)
        for (const Action& action : task.actions)
            if (action.kind == 4 && action.subject > 0) total += action.subject;
    return static_cast<i32>(std::min<long long>(total, std::numeric_limits<i32>::max()));
}

// Example: an automatic sum of 120 and an offset of 20 give 100. The subtraction runs in 64 bits
// and is clamped, so an extreme offset cannot wrap the stored value.
void recompute_max_score(Document& doc) {
    const long long value =
        static_cast<long long>(automatic_max_score(doc.adventure)) - doc.max_score_offset;
    doc.adventure.max_score = static_cast<i32>(
        std::clamp<long long>(value, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

// The offset is kept instead of the value. The automatic sum is 50 and the author sets 40, so the
// offset is 10. When a task later raises the sum to 70, recompute_max_score stores 60.
void override_max_score(Document& doc, i32 value) {
    doc.max_score_offset = static_cast<i32>(std::clamp<long long>(
        static_cast<long long>(automatic_max_score(doc.adventure)) - value,
        std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
    doc.adventure.max_score = value;
    doc.modified = true;
}

// A file that stores no maximum and holds 0 gets the automatic sum, which makes the offset 0.
// Otherwise the stored maximum is kept, and the offset is whatever separates it from the sum.
Document opened_document(Adventure adv, bool file_stores_max_score) {
    Document doc{std::move(adv)};
    if (!file_stores_max_score && doc.adventure.max_score == 0)
        doc.adventure.max_score = automatic_max_score(doc.adventure);
    doc.max_score_offset = static_cast<i32>(std::clamp<long long>(
        static_cast<long long>(automatic_max_score(doc.adventure)) - doc.adventure.max_score,
        std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
    return doc;
}

std::string list_line(const Adventure& adv, RecordKind kind, int number) {
    switch (kind) {
    case RecordKind::kRoom:
        // Rooms go through the adventure's own 1-based check; every other kind is a 0-based table
        // index.
        return adv.valid_room(number) ? adv.room(number).short_desc : std::string();
    case RecordKind::kObject:
        if (!valid(adv.objects, number)) return {};
        return adv.objects[static_cast<size_t>(number)].prefix + " " +
               adv.objects[static_cast<size_t>(number)].name;
    case RecordKind::kTask:
        // A task is listed by the first of its commands only.
        return valid(adv.tasks, number) ? adv.tasks[static_cast<size_t>(number)].commands[0]
                                        : std::string();
    case RecordKind::kEvent:
        return valid(adv.events, number) ? adv.events[static_cast<size_t>(number)].name
                                         : std::string();
    case RecordKind::kCharacter:
        return valid(adv.characters, number) ? adv.characters[static_cast<size_t>(number)].name
                                             : std::string();
    }
    return {};
}

Notice delete_question(const Adventure& adv, RecordKind kind, int number) {
    static const char* const kTitles[] = {"Delete Room", "Delete Object", "Delete Task",
                                          "Delete Event", "Delete Character"};
    // kTitles follows the order of RecordKind, so the kind's integer value picks its title.
    return Notice{Icon::kWarning, kTitles[static_cast<int>(kind)],
                  "Are you sure you want to delete \"" + list_line(adv, kind, number) + "\""};
}

Notice delete_variable_question(const Adventure& adv, int index) {
    // A bad index gives an empty name between the quotes instead of a refusal.
    const std::string name =
        valid(adv.variables, index) ? adv.variables[static_cast<size_t>(index)].name : std::string();
    return Notice{Icon::kQuestion, "", "Are you sure you want to delete variable '" + name + "'?"};
}

// ---- Objects ----------------------------------------------------------------

int add_object(Document& doc, Object object) {
    // The record is fitted to the room count before it is stored, so a static object arrives with
    // one presence entry per room plus one.
    fit_rooms(doc.adventure, object);
    return append(doc, doc.adventure.objects, std::move(object));
}

bool edit_object(Document& doc, int index, Object edited) {
    Adventure& adv = doc.adventure;
    if (!valid(adv.objects, index)) return false;
    struct ClassChange {
        ObjectClass cls;
        Renumbering rn;
    };
    // Positions are taken while the old flags still stand: a member that
    // leaves frees its position, one that joins takes the place after the
    // members before it.
    std::vector<ClassChange> changes;
    // `old` refers into the table and is read only before the assignment below overwrites that
    // slot.
    const Object& old = at(adv.objects, index);
    // One Renumbering is recorded for each class the object enters or leaves: a removal at its old
    // position, or an insertion at the position it will take.
    for (ObjectClass cls : kAllObjectClasses) {
        const bool was = in_class(old, cls), is = in_class(edited, cls);
        if (was == is) continue;
        // class_position is read here, on the table before the edit, so the positions match the
        // class lists the editor showed.
        const int pos = class_position(adv, index, cls);
        changes.push_back({cls, was ? Renumbering::removal(pos) : Renumbering::insertion(pos)});
    }
    fit_rooms(adv, edited);
    at(adv.objects, index) = std::move(edited);
    // The renumbering runs after the new record is stored, so it reaches the edited record's own
    // references as well.
    for (const ClassChange& change : changes) renumber_class_references(adv, change.cls, change.rn);
    fit_rooms(adv, at(adv.objects, index));
    doc.modified = true;
    return true;
}

// Class references are renumbered while the object is still in the table, so class_position still
// counts it. Only then are references to its table index shifted and the record erased.
bool delete_object(Document& doc, int index) {
    Adventure& adv = doc.adventure;
    if (!valid(adv.objects, index)) return false;
    for (ObjectClass cls : kAllObjectClasses) {
        if (!in_class(at(adv.objects, index), cls)) continue;
        renumber_class_references(adv, cls, Renumbering::removal(class_position(adv, index, cls)));
    }
    renumber_object_table_references(adv, Renumbering::removal(index));
    erase(adv.objects, index);
    doc.modified = true;
    return true;
}

int duplicate_object(Document& doc, int index) {
    if (!valid(doc.adventure.objects, index)) return -1;
    Object copy = at(doc.adventure.objects, index);
    // The copy goes through add_object, so it lands at the end and no existing reference moves. It
    // also returns -1 when the table is full.
    return add_object(doc, std::move(copy));
}

// ---- Tasks ------------------------------------------------------------------

int add_task(Document& doc, Task task) {
    fit_rooms(doc.adventure, task.rooms);
    const int index = append(doc, doc.adventure.tasks, std::move(task));
    // The score is recomputed only when the task was actually stored.
    if (index >= 0) task_changed(doc);
    return index;
}

bool edit_task(Document& doc, int index, Task edited) {
    fit_rooms(doc.adventure, edited.rooms);
    // A bad index returns false before task_changed, so the score stays as it was.
    if (!replace(doc, doc.adventure.tasks, index, std::move(edited))) return false;
    task_changed(doc);
    return true;
}

bool delete_task(Document& doc, int index) {
    Adventure& adv = doc.adventure;
    if (!valid(adv.tasks, index)) return false;
    // References are renumbered before the erase, while the task still sits at its index. The
    // score is recomputed because the task's actions leave the sum.
    renumber_task_references(adv, Renumbering::removal(index));
    erase(adv.tasks, index);
    task_changed(doc);
    return true;
}

bool insert_task(Document& doc, int index) {
    Adventure& adv = doc.adventure;
    const bool first_task = adv.tasks.empty() && index == 0;
    // Inserting at the end is refused except into an empty table. With 3 tasks, index 3 fails;
    // index 0 in an empty table is accepted. A full table is refused in every case.
    if ((!valid(adv.tasks, index) && !first_task) || full(adv.tasks)) return false;
    // Done before the insertion, this moves each reference to `index` and later up by one, so they
    // keep naming the same tasks.
    renumber_task_references(adv, Renumbering::insertion(index));
    Task inserted;
    inserted.commands[0] = "-Inserted task-";
    fit_rooms(adv, inserted.rooms);
    adv.tasks.insert(adv.tasks.begin() + index, std::move(inserted));
    task_changed(doc);
    return true;
}

bool duplicate_task(Document& doc, int index) {
    Adventure& adv = doc.adventure;
    if (!valid(adv.tasks, index) || full(adv.tasks)) return false;
    // References to the original keep naming it; the ones after the copy move up,
    // within both copies as well.
    renumber_task_references(adv, Renumbering::insertion(index + 1));
    Task copy = at(adv.tasks, index);
    adv.tasks.insert(adv.tasks.begin() + index + 1, std::move(copy));
    task_changed(doc);
    return true;
}

bool remove_restriction(Document& doc, int task, int index) {
    // Restrictions do not enter the score sum, so only `modified` is set.
    if (!valid(doc.adventure.tasks, task)) return false;
    auto& list = at(doc.adventure.tasks, task).restrictions;
    if (!valid(list, index)) return false;
    erase(list, index);
    doc.modified = true;
    return true;
}

bool remove_action(Document& doc, int task, int index) {
    if (!valid(doc.adventure.tasks, task)) return false;
    auto& list = at(doc.adventure.tasks, task).actions;
    if (!valid(list, index)) return false;
    erase(list, index);
    // The removed action may have been a score action, so the maximum is recomputed.
    task_changed(doc);
    return true;
}

void remove_battle_actions(Document& doc) {
    // Only kind 6 actions are removed, and the score sum never counts those, so the maximum is
    // left as it is. `modified` is set even when nothing was removed.
    for (Task& task : doc.adventure.tasks)
        std::erase_if(task.actions, [](const Action& a) { return a.kind == 6; });
    doc.modified = true;
}

// ---- Events, characters -------------------------------------------------------

int add_event(Document& doc, Event event) {
    fit_rooms(doc.adventure, event.rooms);
    return append(doc, doc.adventure.events, std::move(event));
}

bool edit_event(Document& doc, int index, Event edited) {
    fit_rooms(doc.adventure, edited.rooms);
    return replace(doc, doc.adventure.events, index, std::move(edited));
}

bool delete_event(Document& doc, int index) {
    // No other record refers to an event.
    if (!valid(doc.adventure.events, index)) return false;
    erase(doc.adventure.events, index);
    doc.modified = true;
    return true;
}

int duplicate_event(Document& doc, int index) {
    if (!valid(doc.adventure.events, index)) return -1;
    Event copy = at(doc.adventure.events, index);
    return add_event(doc, std::move(copy));
}

int add_character(Document& doc, Character character) {
    // Characters carry no room list, so nothing is fitted before storing.
    return append(doc, doc.adventure.characters, std::move(character));
}

bool edit_character(Document& doc, int index, Character edited) {
    return replace(doc, doc.adventure.characters, index, std::move(edited));
}

bool delete_character(Document& doc, int index) {
    Adventure& adv = doc.adventure;
    if (!valid(adv.characters, index)) return false;
    // References are shifted before the erase, while the character still sits at `index`.
    renumber_character_references(adv, Renumbering::removal(index));
    erase(adv.characters, index);
    doc.modified = true;
    return true;
}

int duplicate_character(Document& doc, int index) {
    if (!valid(doc.adventure.characters, index)) return -1;
    Character copy = at(doc.adventure.characters, index);
    return add_character(doc, std::move(copy));
}

// ---- Variables, room groups ---------------------------------------------------

int add_variable(Document& doc, Variable variable) {
    return append(doc, doc.adventure.variables, std::move(variable));
}

bool edit_variable(Document& doc, int index, Variable edited) {
    return replace(doc, doc.adventure.variables, index, std::move(edited));
}

bool delete_variable(Document& doc, int index) {
    Adventure& adv = doc.adventure;
    if (!valid(adv.variables, index)) return false;
    // References are shifted before the erase, while the variable still sits at `index`.
    renumber_variable_references(adv, Renumbering::removal(index));
    erase(adv.variables, index);
    doc.modified = true;
    return true;
}

int add_room_group(Document& doc, RoomGroup group) {
    // Exits name group g as room count + 1 + g.
    if (doc.adventure.room_count() + 1 + static_cast<int>(doc.adventure.room_groups.size()) > kMaxRecords)
        return -1;
    fit_rooms(doc.adventure, group.rooms);
    return append(doc, doc.adventure.room_groups, std::move(group));
}

bool edit_room_group(Document& doc, int index, RoomGroup edited) {
    fit_rooms(doc.adventure, edited.rooms);
    return replace(doc, doc.adventure.room_groups, index, std::move(edited));
}

bool delete_room_group(Document& doc, int index) {
    Adventure& adv = doc.adventure;
    if (!valid(adv.room_groups, index)) return false;
    // Exits and other references to later groups move down one before the group is erased.
    renumber_room_group_references(adv, Renumbering::removal(index));
    erase(adv.room_groups, index);
    doc.modified = true;
    return true;
}

}  // namespace vortan
