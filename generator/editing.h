// The Generator's editing rules: adding, editing, duplicating and deleting
// the records of the adventure being edited. Every structural change brings
// all references elsewhere up to date at once (generator/references.h), so
// the tables are always consistent and can be written as they stand.
//
// Rooms are named by their number (1-based); every other record by its
// index in its table (0-based). Records are in stored form. Operations given
// a number that names no record do nothing and return false. Every change
// sets `modified`; a change to the tasks also recomputes the maximum score.
// The file holds every count and every encoded room or group number in 16
// bits: an addition that would overflow them is refused (add returns -1, or
// 0 for a room) and changes nothing.
#pragma once

#include <functional>
#include <string>

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// The adventure being edited and the editing state that goes with it.
struct Document {
    Adventure adventure;
    bool modified = false;
    // Automatic maximum score less the maximum the author set by hand.
    i32 max_score_offset = 0;
};

inline constexpr int kMaxRecords = 32767;

// Asks the author a Yes/No question; true means Yes.
using YesNoQuestion = std::function<bool(const Notice&)>;

enum class RecordKind { kRoom, kObject, kTask, kEvent, kCharacter };

// The sum of the positive amounts of all change-score actions.
i32 automatic_max_score(const Adventure& adv);
// Stores the automatic maximum less the author's offset in `max_score`.
void recompute_max_score(Document& doc);
// The author sets the maximum score by hand; it is kept as an offset from
// the automatic maximum, so that later task changes move it along.
void override_max_score(Document& doc, i32 value);
// The editing state for an adventure just read from a file: the offset is
// the automatic maximum less the stored one. A file from before version
// 3.9 stores no maximum (0) and gets the automatic one.
Document opened_document(Adventure adv, bool file_stores_max_score);

// A record's line in its list window: the room's short description, the
// object's prefix, a blank and its name, the task's first command, the
// event's name or the character's name. Empty for a bad number.
std::string list_line(const Adventure& adv, RecordKind kind, int number);

// "Are you sure you want to delete "<name>"" with the kind's title.
Notice delete_question(const Adventure& adv, RecordKind kind, int number);
Notice delete_variable_question(const Adventure& adv, int index);

// ---- Rooms ----------------------------------------------------------------
// The room's exits to room groups are encoded against the room count before
// the addition (as the room editor lists them). For each exit to a room that
// has no exit back, `ask` decides whether to add the return exit.
// Returns the new room's number.
int add_room(Document& doc, Room room, const YesNoQuestion& ask);
bool edit_room(Document& doc, int room, Room edited, const YesNoQuestion& ask);
bool delete_room(Document& doc, int room);
// Appends a copy of the room; returns its number, 0 for a bad number.
int duplicate_room(Document& doc, int room, const YesNoQuestion& ask);
// The return-exit questions for room `room` (asked after the room editor).
void offer_return_exits(Document& doc, int room, const YesNoQuestion& ask);

// ---- Objects --------------------------------------------------------------
int add_object(Document& doc, Object object);
// When the object's classes change (dynamic or static, wearable, container,
// surface, openable, sit/stand-on, lie-on), references by class position
// follow. The edited record's own references are read against the class
// lists as they stood before the edit, as the editor showed them.
bool edit_object(Document& doc, int index, Object edited);
bool delete_object(Document& doc, int index);
int duplicate_object(Document& doc, int index);  // appended; -1 for a bad index

// ---- Tasks ----------------------------------------------------------------
int add_task(Document& doc, Task task);
bool edit_task(Document& doc, int index, Task edited);
bool delete_task(Document& doc, int index);
// An empty task "-Inserted task-" before the task at `index` (index 0 in an
// empty table: the first task).
bool insert_task(Document& doc, int index);
// A copy of the task at `index` placed right after it.
bool duplicate_task(Document& doc, int index);
bool remove_restriction(Document& doc, int task, int index);
bool remove_action(Document& doc, int task, int index);
// Removes every battle-options action (when the battle system is switched off).
void remove_battle_actions(Document& doc);

// ---- Events, characters ---------------------------------------------------
int add_event(Document& doc, Event event);
bool edit_event(Document& doc, int index, Event edited);
bool delete_event(Document& doc, int index);
int duplicate_event(Document& doc, int index);  // appended; -1 for a bad index

int add_character(Document& doc, Character character);
bool edit_character(Document& doc, int index, Character edited);
bool delete_character(Document& doc, int index);
int duplicate_character(Document& doc, int index);  // appended; -1 for a bad index

// ---- Variables, room groups -----------------------------------------------
int add_variable(Document& doc, Variable variable);
bool edit_variable(Document& doc, int index, Variable edited);
bool delete_variable(Document& doc, int index);

int add_room_group(Document& doc, RoomGroup group);
bool edit_room_group(Document& doc, int index, RoomGroup edited);
bool delete_room_group(Document& doc, int index);

// Direction names as the Generator writes them ("North" ... "NorthWest").
std::string direction_caption(int direction);
// The direction that leads back: North-South, East-West, Up-Down, In-Out,
// NorthEast-SouthWest, SouthEast-NorthWest.
int reverse_direction(int direction);

}  // namespace vortan
