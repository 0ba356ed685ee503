#include "generator/reference_walk.h"

namespace vortan {

using detail::filter_in_place;

namespace {

// Maps room numbers (1-based) through a change of the room table.
class RoomMap {
public:
    RoomMap(const Renumbering& rn, int old_count, int new_count)
        : rn_(rn), old_(old_count), new_(new_count) {}

    bool is_room(int k) const { return k >= 1 && k <= old_; }
    // New number of room k (which must be a room); 0 when k is the removed room.
    int room(int k) const { return rn_.map(k - 1) + 1; }
    int old_count() const { return old_; }
    int new_count() const { return new_; }

    // A reference stored as `base` + room number, where values below base + 1
    // are fixed choices. Returns false when it names the removed room.
    template <class Int>
    bool remap(Int& value, int base) const {
        const int k = static_cast<int>(value) - base;
        if (!is_room(k)) return true;
        const int moved = room(k);
        if (moved == 0) return false;
        value = static_cast<Int>(moved + base);
        return true;
    }

private:
    Renumbering rn_;
    int old_, new_;
};

void renumber_exits(Adventure& adv, const RoomMap& rooms) {
    for (Room& room : adv.rooms) {
        for (Exit& exit : room.exits) {
            if (exit.dest <= 0) continue;
            if (exit.dest > rooms.old_count()) {
                // A room group, encoded above the room count: keep the group.
                exit.dest = static_cast<i16>(exit.dest - rooms.old_count() + rooms.new_count());
            } else if (!rooms.remap(exit.dest, 0)) {
                exit = Exit{};  // the exit and its task condition go together
            }
        }
    }
}

void renumber_object_locations(Adventure& adv, const RoomMap& rooms) {
    const int worn_before = rooms.old_count() + 4;
    for (Object& ob : adv.objects) {
        if (ob.is_static) continue;
        if (ob.location == worn_before) {
            ob.location = static_cast<i16>(rooms.new_count() + 4);
        } else if (!rooms.remap(ob.location, 3)) {
            ob.location = 0;  // it lay in the removed room: now hidden
        }
    }
}

bool keep_restriction(Restriction& r, const RoomMap& rooms) {
    const bool in_room = r.kind == 0 && (r.relation == 0 || r.relation == 6);
    return !in_room || rooms.remap(r.target, 0);
}

bool keep_action(Action& a, const RoomMap& rooms) {
    if (a.relation != 0) return true;  // only "to room" names a room
    if (a.kind == 0) return rooms.remap(a.target, 0);
    if (a.kind == 1) {
        // The player's list holds the rooms only, from 0; a character's has "Hidden" first.
        return a.subject == 0 ? rooms.remap(a.target, -1) : rooms.remap(a.target, 0);
    }
    return true;
}

void renumber_tasks(Adventure& adv, const RoomMap& rooms) {
    for (Task& task : adv.tasks) {
        if (!rooms.remap(task.show_room, 0)) task.show_room = 0;
        filter_in_place(task.restrictions,
                        [&](Restriction& r) { return keep_restriction(r, rooms); });
        filter_in_place(task.actions, [&](Action& a) { return keep_action(a, rooms); });
    }
}

void renumber_events(Adventure& adv, const RoomMap& rooms) {
    for (Event& ev : adv.events) {
        for (i16& dest : ev.move_dest) {
            if (!rooms.remap(dest, 2)) dest = 0;  // 0 = hidden
        }
    }
}

void renumber_characters(Adventure& adv, const RoomMap& rooms) {
    for (Character& ch : adv.characters) {
        if (!rooms.remap(ch.location, 0)) ch.location = 0;
        for (Walk& walk : ch.walks) {
            filter_in_place(walk.steps, [&](WalkStep& s) { return rooms.remap(s.dest, 1); });
        }
    }
}

}  // namespace

void renumber_room_references(Adventure& adv, const Renumbering& rn, int old_count,
                              int new_count) {
    const RoomMap rooms(rn, old_count, new_count);
    renumber_exits(adv, rooms);
    renumber_object_locations(adv, rooms);
    renumber_tasks(adv, rooms);
    renumber_events(adv, rooms);
    renumber_characters(adv, rooms);
    if (!rooms.remap(adv.start_room, -1)) adv.start_room = 0;
}

}  // namespace vortan
