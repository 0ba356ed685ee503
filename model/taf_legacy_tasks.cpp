// Tasks of the older versions: fixed command slots, and the score, the
// object moves and a fixed set of conditions, which become the current
// action and restriction lists.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "model/taf_legacy_layout.h"

namespace vortan::legacy {

namespace {

// store_patterns skips this pattern just as it skips an empty one, so a blank slot in an old file
// never becomes a command.
constexpr char kBlankPattern[] = "-blank-";
// Applied when the file has no repeat message (before 3.33) and also when the stored one is empty.
constexpr char kDefaultRepeatMessage[] = "You have already done that.";

// Restriction and action kinds and relations produced here.
constexpr u8 kObjectLocation = 0, kObjectState = 1, kTaskState = 2, kPlayerAndCharacters = 3;
// Action kinds as the current records number them. move_action also writes the relations 4 and 5
// (slot.type + 1) for carried and worn, which have no name here.
constexpr u8 kMoveObject = 0, kMovePlayer = 1, kChangeScore = 4, kEndGame = 5;
constexpr i32 kInRoom = 0, kHeldBy = 1, kWornBy = 2, kVisibleTo = 3, kInObject = 4, kOnObject = 5;
constexpr i32 kToRoom = 0, kToRoomGroup = 1, kIntoObject = 2, kOntoObject = 3, kToSameRoomAs = 6;
constexpr i32 kEndWon = 0, kEndKilled = 2;

// One old move slot after read_move_slots has shifted its codes to the 3.80 numbering; move_action
// then turns it into an action.
struct MoveSlot {
    int object = 0;  // o: 1 the player, 2 the referenced object, 3 and up object o-3
    int dest = 0;    // d
    int type = 0;    // t: 0 room, 1 into, 2 onto, 3 carried by, 4 worn by
};

// The fixed fields of an old task, named as the old editor showed them.
struct OldTask {
    // Filled by read_task and read_old_conditions, then used only by add_restrictions and
    // add_actions. A zero field means that condition or action is absent.
    i32 score = 0;
    std::vector<MoveSlot> moves;
    int wear1 = 0, wear2 = 0;                  // W1, W2
    std::array<int, 4> objects{};              // A, B, C (held or visible) and D (in room)
    int task = 0, task_state = 0;              // K, KS
    std::array<std::string, 6> messages;       // M0..M5
    int player_choice = 0, player_value = 0;   // PC, PV
    int room = 0;                              // R
    // Read as a flag from 3.10 on; earlier files leave it 0, so no killing action is made.
    u8 kills = 0;
    // From 3.32 a flag; 3.10 to 3.31 always 1 (held). Before 3.10 it stays 0, so objects A to C
    // only need to be visible.
    u8 must_hold = 0;                          // VH
    int state_object = 0, state_kind = 0, state_value = 0;  // OS, SK, SV
    u8 wins = 0;
};

// From 3.22 the file stores the pattern count minus one, so -1 means no patterns and a stored 2
// reads three lines. Earlier layouts always have fixed_count lines.
std::vector<std::string> read_patterns(OldLayout& f, int fixed_count) {
    const int count = f.from(322) ? static_cast<int>(f.number(-1, kMaxPatterns - 1, "a pattern count")) + 1
                                  : fixed_count;
    std::vector<std::string> patterns;
    for (int i = 0; i < count; ++i) patterns.push_back(f.in.text());
    return patterns;
}

// Unused slots of the fixed layouts are left out; the order is kept.
void store_patterns(std::array<std::string, kMaxPatterns>& slots, const std::vector<std::string>& patterns) {
    // Compacts the kept patterns into the leading slots. Any beyond the last slot are dropped, and
    // slots not reached keep their previous contents.
    size_t next = 0;
    for (const std::string& pattern : patterns) {
        if (pattern.empty() || pattern == kBlankPattern) continue;
        if (next == slots.size()) break;
        slots[next++] = pattern;
    }
}

// Makes room for a choice inserted after `threshold` by moving higher codes up one: gain_above(3,
// 1) is 4, gain_above(1, 1) stays 1.
int gain_above(int value, int threshold) { return value > threshold ? value + 1 : value; }

void read_move_slots(OldLayout& f, OldTask& old) {
    // Layouts before 3.10 have four move slots, later ones six; each becomes one action at most.
    const int slots = f.before(310) ? 4 : 6;
    for (int i = 0; i < slots; ++i) {
        MoveSlot slot;
        slot.object = static_cast<int>(f.number(0, INT16_MAX, "a moved object"));
        slot.dest = static_cast<int>(f.number(0, INT16_MAX, "a move destination"));
        // Only 3.80 stores the move type; older slots start as type 0 and may become type 3 below.
        if (f.from(380)) slot.type = f.in.byte();
        // The referenced object (3.50) and the referenced character (3.60)
        // were inserted into the object choice, the player's hands into the
        // destinations (3.33).
        if (f.before(350)) slot.object = gain_above(slot.object, 1);
        // The shifts stack. In a 3.40 file object code 2 becomes 3, then 4, which is object 1 (4 -
        // 3); code 1, the player, never moves.
        if (f.before(360)) slot.object = gain_above(slot.object, 2);
        // Destination codes above 1 move up one for files older than 3.33.
        if (f.before(333)) slot.dest = gain_above(slot.dest, 1);
        // From 3.31 to 3.79, destination 1 meant carried, so it turns into type 3 with destination
        // 0; higher codes close the gap. For example, a 3.60 destination 3 becomes 2.
        if (f.from(331) && f.before(380)) {
            if (slot.dest == 1) {
                slot.type = 3;
                slot.dest = 0;
            } else if (slot.dest > 1) {
                --slot.dest;
            }
        }
        old.moves.push_back(slot);
    }
}

// Reads the condition fields in the version's order. Before 3.10 it also sets task.rooms itself,
// because that layout has no room list.
void read_old_conditions(OldLayout& f, OldTask& old, Task& task, int rooms) {
    LineReader& in = f.in;
    // Object choices gained the referenced object in 3.50.
    auto object_choice = [&] {
        const int value = static_cast<int>(f.number(0, INT16_MAX, "a required object"));
        return f.before(350) ? gain_above(value, 0) : value;
    };
    if (f.before(310)) {
        // The first layout named one room (1 = every room) instead of a list.
        const std::int64_t where = f.number(0, static_cast<std::int64_t>(rooms) + 1, "the task's room");
        task.rooms.assign(static_cast<size_t>(rooms), where == 1 ? 1 : 0);
        if (where > 1) task.rooms[static_cast<size_t>(where - 2)] = 1;
        // Read and discarded: the current records have no place for this field.
        in.number();
        // This layout has only objects A to C, one task condition and two messages. The wear,
        // player, room and state conditions stay 0.
        for (int i = 0; i < 3; ++i) old.objects[static_cast<size_t>(i)] = object_choice();
        old.task = in.int16();
        old.task_state = in.int16();
        old.messages[0] = in.text();
        old.messages[1] = in.text();
        return;
    }
    old.wear1 = in.int16();
    old.wear2 = in.int16();
    for (int i = 0; i < 3; ++i) old.objects[static_cast<size_t>(i)] = object_choice();
    // Object D, the one that must be in a room, and its room R both appear from 3.33.
    if (f.from(333)) old.objects[3] = object_choice();
    old.task = in.int16();
    old.task_state = in.int16();
    for (int i = 0; i < 3; ++i) old.messages[static_cast<size_t>(i)] = in.text();
    // The player condition and its message appear from 3.30.
    if (f.from(330)) {
        old.messages[3] = in.text();
        old.player_choice = in.int16();
        old.player_value = in.int16();
    }
    if (f.from(333)) {
        old.messages[4] = in.text();
        old.room = in.int16();
    }
}

int dynamic_position(const Adventure& adv, int index) {
    return sublist_position(adv, index, SubList::kDynamic);
}

// A to C need to be held or visible, each with message M1; D must be in room R with message M4.
// The subject is the choice plus 1, so a pre-3.50 choice 1 (gained to 2) gives subject 3.
void add_object_restrictions(const OldTask& old, Task& task) {
    for (size_t i = 0; i < 4; ++i) {
        const int value = old.objects[i];
        if (value <= 0) continue;
        Restriction r;
        r.kind = kObjectLocation;
        r.subject = value + 1;
        if (i < 3) {
            r.relation = old.must_hold == 1 ? kHeldBy : kVisibleTo;
            r.target = 0;
            r.message = old.messages[1];
        } else {
            r.relation = kInRoom;
            r.target = old.room;
            r.message = old.messages[4];
        }
        task.restrictions.push_back(std::move(r));
    }
}

// 1 means any object worn and 2 none. A value of 3 or more is wearable number value - 3, turned
// into its position among dynamic objects plus 3. The error counts wearables from 1.
void add_worn_restriction(OldLayout& f, const Adventure& adv, int value, const std::string& message,
                          Task& task) {
    if (value <= 0) return;
    Restriction r;
    r.kind = kObjectLocation;
    r.relation = kWornBy;
    r.target = 0;
    r.message = message;
    if (value == 1) {
        r.subject = 1;  // any object
    } else if (value == 2) {
        r.subject = 0;  // no object
    } else {
        const int index = sublist_object(adv, value - 3, SubList::kWearables);
        if (index < 0) f.fail("a task needs wearable object " + std::to_string(value - 2) + ", which does not exist");
        r.subject = dynamic_position(adv, index) + 3;
    }
    task.restrictions.push_back(std::move(r));
}

// Old kinds 3 and 4 are open or closed tests; 1, 2, 5 and 6 are location tests against the value;
// any other kind adds nothing.
void add_state_restriction(OldLayout& f, Adventure& adv, const OldTask& old, Task& task) {
    if (old.state_object <= 0) return;
    const int index = old.state_object - 1;
    if (index >= static_cast<int>(adv.objects.size()))
        f.fail("a task needs object " + std::to_string(old.state_object) + ", which does not exist");
    Restriction r;
    r.message = old.messages[5];
    const int kind = old.state_kind;
    if (kind == 3 || kind == 4) {
        Object& ob = adv.objects[static_cast<size_t>(index)];
        // This changes the adventure's object as well as the task, so it affects every later task
        // and the saved result.
        if (ob.open_state == kCannotOpen) ob.open_state = kClosed;  // asked open or closed: it can be opened
        r.kind = kObjectState;
        // Openable objects count from 1; 0 is the referenced object.
        r.subject = sublist_position(adv, index, SubList::kOpenable) + 1;
        // Kind 3 gives relation 0, kind 4 relation 1.
        r.relation = kind == 3 ? 0 : 1;
        task.restrictions.push_back(std::move(r));
        return;
    }
    // Indexed by old kind. The -1 entries, kinds 0, 3 and 4, never reach it: kinds 3 and 4
    // returned above and 0 fails the range test.
    static constexpr std::array<i32, 7> kRelations = {-1, kInObject, kOnObject, -1, -1, kHeldBy, kWornBy};
    if (kind < 1 || kind > 6) return;  // no condition chosen
    // A static object has no dynamic position, and a location test on it is rejected.
    const int position = dynamic_position(adv, index);
    if (position < 0)
        f.fail("a task needs object " + std::to_string(old.state_object) + " to be movable, and it is static");
    r.kind = kObjectLocation;
    r.subject = position + 3;
    r.relation = kRelations[static_cast<size_t>(kind)];
    // Held and worn (kinds 5, 6) shift their target by one. The container and surface kinds keep
    // the stored value.
    r.target = kind >= 5 ? old.state_value + 1 : old.state_value;
    task.restrictions.push_back(std::move(r));
}

// Restrictions are appended in a fixed order: objects, the task state, both worn conditions
// (sharing M2), the player condition and then the object state.
void add_restrictions(OldLayout& f, Adventure& adv, const OldTask& old, Task& task) {
    add_object_restrictions(old, task);
    if (old.task > 0) {
        Restriction r;
        r.kind = kTaskState;
        r.subject = old.task;
        r.relation = old.task_state;
        r.message = old.messages[0];
        task.restrictions.push_back(std::move(r));
    }
    add_worn_restriction(f, adv, old.wear1, old.messages[2], task);
    add_worn_restriction(f, adv, old.wear2, old.messages[2], task);
    if (old.player_value > 0) {
        Restriction r;
        r.kind = kPlayerAndCharacters;
        r.subject = 0;
        // A value of 1 only asks about company, so the choice picks relation 3 (not alone) or 2
        // (alone). From 2 up, the choice is the relation and the value the target.
        if (old.player_value < 2) {
            r.relation = old.player_choice != 0 ? 3 : 2;  // not alone, alone
            r.target = 0;
        } else {
            r.relation = old.player_choice;
            r.target = old.player_value;
        }
        r.message = old.messages[3];
        task.restrictions.push_back(std::move(r));
    }
    add_state_restriction(f, adv, old, task);
}

// Turns one slot into an action, or nothing when the player would be put into, onto, held or worn.
// With 10 rooms a player destination 12 is room group 0 and 5 is room 3; 0 to 2 all give room 0.
std::optional<Action> move_action(const MoveSlot& slot, int rooms) {
    const int o = slot.object, d = slot.dest;
    Action a;
    // Objects: 2 the referenced object, 3 and up object o-1 in the current numbering.
    const i32 moved = o == 2 ? 2 : o - 1;
    switch (slot.type) {
    case 0:
        if (o == 1) {
            a.kind = kMovePlayer;
            a.subject = 0;
            if (d > rooms + 1) {
                a.relation = kToRoomGroup;
                a.target = d - rooms - 2;
            } else {
                a.relation = kToRoom;
                a.target = std::max(d - 2, 0);
            }
            return a;
        }
        a.kind = kMoveObject;
        // Unlike `moved`, code 3 maps to subject 0 here; other codes follow o - 1 and the
        // referenced object stays 2.
        a.subject = o == 2 ? 2 : o == 3 ? 0 : o - 1;
        // Destination 1 moves the object to the same room as subject 0. Object room targets are d
        // - 1, one less shift than the player's d - 2.
        if (d == 1) {
            a.relation = kToSameRoomAs;
            a.target = 0;
        } else if (d > rooms + 1) {
            a.relation = kToRoomGroup;
            a.target = d - rooms - 2;
        } else {
            a.relation = kToRoom;
            a.target = std::max(d - 1, 0);
        }
        return a;
    case 3:
    case 4:
        if (o == 1) return std::nullopt;
        a.kind = kMoveObject;
        a.subject = moved;
        a.relation = slot.type + 1;
        // Destination 0 stays 0; any other shifts up one.
        a.target = d != 0 ? d + 1 : 0;
        return a;
    case 1:
    case 2:
        if (o == 1) return std::nullopt;
        a.kind = kMoveObject;
        a.subject = moved;
        a.relation = slot.type == 1 ? kIntoObject : kOntoObject;
        // Destination d names container or surface d - 1 in the current numbering.
        a.target = d - 1;
        return a;
    default:
        return a;  // a move type this reader does not know: kept as an empty action
    }
}

// Actions come in a fixed order: score change, death, win, then moves in slot order. Slots with
// object 0 are empty and skipped.
void add_actions(const OldTask& old, Task& task, int rooms) {
    if (old.score != 0) {
        Action a;
        a.kind = kChangeScore;
        a.subject = old.score;
        task.actions.push_back(std::move(a));
    }
    if (old.kills == 1) {
        Action a;
        a.kind = kEndGame;
        a.subject = kEndKilled;
        task.actions.push_back(std::move(a));
    }
    if (old.wins == 1) {
        Action a;
        a.kind = kEndGame;
        a.subject = kEndWon;
        task.actions.push_back(std::move(a));
    }
    for (const MoveSlot& slot : old.moves) {
        if (slot.object <= 0) continue;
        if (auto a = move_action(slot, rooms)) task.actions.push_back(std::move(*a));
    }
}

// Fields are read strictly in file order, so a version test here must match the layout exactly or
// every later field shifts. Command slots hold 11 patterns before 3.10, 16 before 3.20 and 25
// after; reverse commands hold 11 before 3.20.
Task read_task(OldLayout& f, Adventure& adv, bool is_winning_task) {
    LineReader& in = f.in;
    const int rooms = adv.room_count();
    Task task;
    OldTask old;
    store_patterns(task.commands, read_patterns(f, f.before(310) ? 11 : f.before(320) ? 16 : 25));
    task.completion_msg = in.text();
    task.reverse_msg = in.text();
    if (f.from(333)) task.repeat_msg = in.text();
    if (task.repeat_msg.empty()) task.repeat_msg = kDefaultRepeatMessage;
    if (f.from(350)) {
        task.extra_msg = in.text();
        task.show_room = in.int16();
    }
    task.repeatable = f.flag();
    old.score = in.int32();
    in.number();  // a count that the move slots below make redundant
    read_move_slots(f, old);
    task.reversible = f.flag();
    store_patterns(task.reverse_commands, read_patterns(f, f.before(320) ? 11 : 25));
    read_old_conditions(f, old, task, rooms);
    if (f.from(310)) {
        task.rooms = f.room_list(rooms);
        old.kills = f.flag();
        // Before 3.10 the room list came from read_old_conditions, and kills and must_hold stay 0.
        old.must_hold = f.from(332) ? f.flag() : 1;
    }
    if (f.from(350)) {
        task.hint_question = in.text();
        // From 3.70 the two hint texts follow only a non-empty question; older files always store
        // them.
        if (!task.hint_question.empty() || f.before(370)) {
            task.hint_subtle = in.text();
            task.hint_sledgehammer = in.text();
        }
        if (task.hint_question.empty()) {  // hints without a question are never shown
            task.hint_subtle.clear();
            task.hint_sledgehammer.clear();
        }
    }
    if (f.from(370)) {
        old.state_object = static_cast<int>(f.number(0, INT16_MAX, "a task's object"));
        if (old.state_object > 0) {
            // The kind, value and message are present only when an object is named.
            old.state_kind = static_cast<int>(in.number(0, 255));
            old.state_value = in.int16();
            old.messages[5] = in.text();
        }
    }
    // Before 3.80 there is no flag, and only the task the caller names as the winner ends the game
    // as won.
    old.wins = f.from(380) ? f.flag() : (is_winning_task ? 1 : 0);
    // Restrictions look up objects through their sub-lists, which is why objects must be read
    // before tasks.
    add_restrictions(f, adv, old, task);
    add_actions(old, task, rooms);
    return task;
}

}  // namespace

// winning_task counts from 0 and the error counts from 1. A negative value passes the test and
// marks no task as winning.
void read_tasks(OldLayout& f, Adventure& adv, int winning_task) {
    const int count = static_cast<int>(f.number(0, 32767, "the task count"));
    if (winning_task >= count)
        f.fail("the winning task " + std::to_string(winning_task + 1) + " does not exist");
    for (int i = 0; i < count; ++i) adv.tasks.push_back(read_task(f, adv, i == winning_task));
}

}  // namespace vortan::legacy
