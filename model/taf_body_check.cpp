// Range checks of the coded values of a stored-form adventure, and the
// whole check (codes and references) that the Runner insists on, so that no
// later step indexes past a table.
#include "model/reference_check.h"
#include "model/taf_body.h"

namespace vortan {

namespace {

// Checks the coded values of one adventure in a fixed order and throws FormatError at the first
// value out of range. The message labels the record by its 1-based number, e.g. "room 3: darkness
// condition 7 is outside 0..5".
class Checker {
public:
    // rooms_ is the room count, read once here, that sets the length of every per-room list.
    explicit Checker(const Adventure& adv) : adv_(adv), rooms_(adv.room_count()) {}

    // When there are several faults, the order header, rooms, objects, tasks, events, characters,
    // room groups decides which one is reported.
    void run() {
        header();
        for (size_t i = 0; i < adv_.rooms.size(); ++i) room(adv_.rooms[i], "room " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.objects.size(); ++i) object(adv_.objects[i], "object " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.tasks.size(); ++i) task(adv_.tasks[i], "task " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.events.size(); ++i) event(adv_.events[i], "event " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.characters.size(); ++i)
            character(adv_.characters[i], "character " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.room_groups.size(); ++i)
            per_room(adv_.room_groups[i].rooms, rooms_, "room group " + std::to_string(i + 1));
    }

private:
    static void in_range(std::int64_t value, std::int64_t lo, std::int64_t hi,
                         const std::string& where, const char* field) {
        if (value < lo || value > hi)
            throw FormatError(where + ": " + field + " " + std::to_string(value) +
                              " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    // The list must hold exactly one entry per room; a shorter or longer list is refused, not
    // padded.
    static void per_room(const std::vector<u8>& list, int size, const std::string& where) {
        if (static_cast<int>(list.size()) != size)
            throw FormatError(where + ": its room list has " + std::to_string(list.size()) +
                              " entries instead of " + std::to_string(size));
    }
    // NNc or Nc: N objects of class c (0..4).
    static void class_code(std::int64_t value, std::int64_t hi, const std::string& where,
                           const char* field) {
        // A negative value fails here, so the remainder below is never taken of a negative number.
        // 23 passes (2 of class 3), while 27 fails on its last digit under the same field name.
        in_range(value, 0, hi, where, field);
        in_range(value % 10, 0, 4, where, field);
    }

    void header() const {
        const Player& p = adv_.player;
        in_range(p.posture, 0, 2, "player", "posture");
        in_range(p.gender, 0, 2, "player", "gender");
        class_code(p.max_size, 999, "player", "maximum size");
        class_code(p.max_weight, 999, "player", "maximum weight");
    }

    void room(const Room& r, const std::string& where) const {
        // Only exits for directions in use are checked: all kDirections when eight_point is 1,
        // otherwise the first kCompassPoints. Any later exit must lead nowhere (dest 0). An exit's
        // task state is checked only when it has a destination.
        const int directions = adv_.eight_point == 1 ? kDirections : kCompassPoints;
        for (int d = 0; d < kDirections; ++d) {
            const Exit& e = r.exits[static_cast<size_t>(d)];
            if (d >= directions) {
                if (e.dest != 0) throw FormatError(where + ": exit " + direction_name(d) + " is not in use");
                continue;
            }
            if (e.dest != 0) in_range(e.task_state, 0, 1, where, "exit task state");
        }
        in_range(r.cond_type, 0, 5, where, "darkness condition");
        in_range(r.hide_objects, 0, 1, where, "darkness flag");
    }

    void object(const Object& o, const std::string& where) const {
        in_range(o.alt_task_state, 0, 1, where, "alternative task state");
        class_code(o.capacity, 99, where, "capacity");
        in_range(o.sit_lie, 0, 3, where, "sit or lie");
        in_range(o.hit_method, 0, 5, where, "hit method");
        // Static objects need one room entry more than the room count and skip the size and weight
        // checks. Portable objects get those checks and no room list check.
        if (o.is_static == 1) {
            per_room(o.present_in, rooms_ + 1, where);
            return;
        }
        in_range(o.size, 0, 4, where, "size class");
        in_range(o.weight, 0, 4, where, "weight class");
    }

    void task(const Task& t, const std::string& where) const {
        per_room(t.rooms, rooms_, where);
        for (size_t i = 0; i < t.restrictions.size(); ++i)
            restriction(t.restrictions[i], where + ", restriction " + std::to_string(i + 1));
        for (size_t i = 0; i < t.actions.size(); ++i)
            action(t.actions[i], where + ", action " + std::to_string(i + 1));
    }

    static void restriction(const Restriction& r, const std::string& where) {
        switch (r.kind) {
        case 0: in_range(r.relation, 0, 11, where, "relation"); break;
        case 1: in_range(r.relation, 0, 1, where, "state"); break;
        case 2: in_range(r.relation, 0, 1, where, "task state"); break;
        // Relation 7 can only pass for the player, whose gender target must then be 0 or 1.
        case 3:
            // The player (0) has four relations more than a character.
            in_range(r.relation, 0, r.subject == 0 ? 7 : 3, where, "relation");
            if (r.relation == 7) in_range(r.target, 0, 1, where, "gender");
            break;
        case 4:
            // Comparisons come from two ranges, 0..5 and 10..15, so 8 fails against 0..5. Kinds
            // other than 0 to 4 carry no checked code.
            if (r.relation >= 10) in_range(r.relation, 10, 15, where, "comparison");
            else in_range(r.relation, 0, 5, where, "comparison");
            break;
        }
    }

    static void action(const Action& a, const std::string& where) {
        switch (a.kind) {
        case 0: in_range(a.relation, 0, 6, where, "destination kind"); break;
        // The player allows 0..5 and any other subject 0..2. Kind 4 and kinds above 6 have nothing
        // checked.
        case 1: in_range(a.relation, 0, a.subject == 0 ? 5 : 2, where, "destination kind"); break;
        case 2: in_range(a.relation, 0, 1, where, "state"); break;
        case 3: in_range(a.relation, 0, 5, where, "change"); break;
        case 5: in_range(a.subject, 0, 2, where, "ending"); break;
        case 6:
            in_range(a.subject, 0, 7, where, "battle value");
            // The target is checked only for battle values 0 and 7; other values leave it free.
            if (a.subject == 0) in_range(a.target, 0, 2, where, "attitude");
            if (a.subject == 7) in_range(a.target, 0, 4, where, "speed");
            break;
        }
    }

    void event(const Event& e, const std::string& where) const {
        // Start type 0 is refused, since the range begins at 1.
        in_range(e.start_type, 1, 3, where, "start type");
        in_range(e.restart, 0, 2, where, "restart");
        in_range(e.finish_task_undo, 0, 1, where, "finish task undo");
        in_range(e.pause_task_state, 0, 1, where, "pause task state");
        in_range(e.resume_task_state, 0, 1, where, "resume task state");
        per_room(e.rooms, rooms_, where);
    }

    static void character(const Character& c, const std::string& where) {
        in_range(c.gender, 0, 2, where, "gender");
        in_range(c.attitude, 0, 2, where, "attitude");
        in_range(c.speed, 0, 4, where, "speed");
    }

    const Adventure& adv_;
    const int rooms_;
};

}  // namespace

void check_stored_codes(const Adventure& adv) { Checker(adv).run(); }

// Codes are checked before references, so a code fault is reported first. Of the dangling
// references found, only the first is reported.
void check_stored_references(const Adventure& adv) {
    check_stored_codes(adv);
    const std::vector<DanglingReference> dangling = find_dangling_references(adv);
    if (!dangling.empty()) throw FormatError(dangling.front().describe());
}

}  // namespace vortan
