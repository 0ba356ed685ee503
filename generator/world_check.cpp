// The world as play can change it: the rooms the player can ever reach,
// the objects that can ever come out of hiding, the events that can ever
// start, and moves into room groups that hold no room. Every exit counts,
// whatever task guards it, and so does every move a task or an event can
// make, whether or not the task can be done: a room or object is reported
// only when nothing at all leads to it.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "generator/adventure_check_parts.h"

namespace vortan::check {

namespace {

// Rooms by number (entry 0 unused).
using RoomSet = std::vector<bool>;

class World {
public:
    explicit World(const Adventure& adv) : adv_(adv), rooms_(adv.room_count()) {}

    bool group_exists(int group) const { return group >= 0 && static_cast<size_t>(group) < adv_.room_groups.size(); }

    // The rooms of a room group (0-based).
    template <class Each>
    void each_room_of_group(int group, Each each) const {
        if (!group_exists(group)) return;
        const auto& flags = adv_.room_groups[static_cast<size_t>(group)].rooms;
        const size_t count = std::min(flags.size(), static_cast<size_t>(rooms_));
        for (size_t r = 0; r < count; ++r)
            if (flags[r]) each(static_cast<int>(r) + 1);
    }
    bool group_is_empty(int group) const {
        bool empty = true;
        each_room_of_group(group, [&](int) { empty = false; });
        return group_exists(group) && empty;
    }

    // Where an exit leads: one room, or every room of a group.
    template <class Each>
    void each_destination(const Exit& exit, Each each) const {
        if (exit.dest >= 1 && exit.dest <= rooms_) each(static_cast<int>(exit.dest));
        else if (exit.dest > rooms_) each_room_of_group(exit.dest - rooms_ - 1, each);
    }
    int direction_count() const { return adv_.eight_point ? kDirections : kCompassPoints; }

    // The rooms each character can ever be in: where it starts, the steps
    // of its walks, and where tasks move it.
    std::vector<RoomSet> character_rooms() const {
        const size_t count = adv_.characters.size();
        std::vector<RoomSet> where(count, RoomSet(static_cast<size_t>(rooms_) + 1, false));
        auto put = [&](size_t c, int room) {
            if (room >= 1 && room <= rooms_) where[c][static_cast<size_t>(room)] = true;
        };
        for (size_t c = 0; c < count; ++c) {
            const Character& character = adv_.characters[c];
            put(c, character.location);
            for (const Walk& walk : character.walks)
                for (const WalkStep& step : walk.steps) put(c, step.dest - 1);
        }
        // "to same room as": the mover can be wherever the other one can.
        std::vector<std::pair<size_t, size_t>> follows;
        for (const Task& task : adv_.tasks)
            for (const Action& a : task.actions) {
                if (a.kind != 1 || a.subject < 1) continue;
                // The referenced character may be any of them.
                const size_t first = a.subject == 1 ? 0 : static_cast<size_t>(a.subject - 2);
                const size_t last = a.subject == 1 ? count : std::min(first + 1, count);
                for (size_t c = first; c < last; ++c) {
                    if (a.relation == 0) put(c, a.target);
                    else if (a.relation == 1) each_room_of_group(a.target, [&](int r) { put(c, r); });
                    else if (a.relation == 2 && a.target >= 0 && static_cast<size_t>(a.target) < count)
                        follows.emplace_back(c, static_cast<size_t>(a.target));
                }
            }
        for (bool changed = !follows.empty(); changed;) {
            changed = false;
            for (const auto& [mover, other] : follows)
                for (size_t r = 1; r < where[other].size(); ++r)
                    if (where[other][r] && !where[mover][r]) where[mover][r] = changed = true;
        }
        return where;
    }

    // Every room the player can ever be in.
    RoomSet player_rooms() const {
        RoomSet reached(static_cast<size_t>(rooms_) + 1, false);
        std::deque<int> queue;
        auto reach = [&](int room) {
            if (room < 1 || room > rooms_ || reached[static_cast<size_t>(room)]) return;
            reached[static_cast<size_t>(room)] = true;
            queue.push_back(room);
        };
        reach(adv_.start_room + 1);
        std::optional<std::vector<RoomSet>> characters;
        for (const Task& task : adv_.tasks)
            for (const Action& a : task.actions) {
                if (a.kind != 1 || a.subject != 0) continue;
                if (a.relation == 0) reach(a.target + 1);
                else if (a.relation == 1) each_room_of_group(a.target, reach);
                else if (a.relation == 2 && a.target >= 0 && static_cast<size_t>(a.target) < adv_.characters.size()) {
                    if (!characters) characters = character_rooms();
                    const RoomSet& theirs = (*characters)[static_cast<size_t>(a.target)];
                    for (size_t r = 1; r < theirs.size(); ++r)
                        if (theirs[r]) reach(static_cast<int>(r));
                }
            }
        while (!queue.empty()) {
            const Room& room = adv_.room(queue.front());
            queue.pop_front();
            for (int d = 0; d < direction_count(); ++d) each_destination(room.exits[static_cast<size_t>(d)], reach);
        }
        return reached;
    }

private:
    const Adventure& adv_;
    int rooms_;
};

void check_rooms(Findings& findings, const World& world) {
    const Adventure& adv = findings.adventure();
    if (!adv.valid_room(adv.start_room + 1)) return;  // a broken reference, listed already
    const RoomSet reached = world.player_rooms();
    // A room that a task only shows (a view through a telescope) is not a fault.
    RoomSet shown(reached.size(), false);
    for (const Task& task : adv.tasks)
        if (adv.valid_room(task.show_room)) shown[static_cast<size_t>(task.show_room)] = true;
    for (int r = 1; r <= adv.room_count(); ++r)
        if (!reached[static_cast<size_t>(r)] && !shown[static_cast<size_t>(r)])
            findings.error(CheckedRecord::kRoom, r, "", "no exit, task or event leads here");
}

void check_hidden_objects(Findings& findings) {
    const Adventure& adv = findings.adventure();
    std::vector<bool> brought_out(adv.objects.size(), false);
    // Tasks move only dynamic objects; a move to "Hidden" brings nothing out.
    // A referenced object has been seen, so it cannot be one that never was.
    std::vector<size_t> dynamic;  // the k-th dynamic object's index
    for (size_t i = 0; i < adv.objects.size(); ++i)
        if (in_sublist(adv.objects[i], SubList::kDynamic)) dynamic.push_back(i);
    for (const Task& task : adv.tasks)
        for (const Action& a : task.actions) {
            if (a.kind != 0 || a.subject < 3 || (a.relation == 0 && a.target == 0)) continue;
            if (static_cast<size_t>(a.subject - 3) < dynamic.size())
                brought_out[dynamic[static_cast<size_t>(a.subject - 3)]] = true;
        }
    for (const Event& e : adv.events)
        for (size_t k = 0; k < e.move_object.size(); ++k) {
            const int ob = e.move_object[k] - 1;
            if (ob >= 0 && static_cast<size_t>(ob) < adv.objects.size() && e.move_dest[k] != 0)
                brought_out[static_cast<size_t>(ob)] = true;
        }
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        if (brought_out[i]) continue;
        const Object& o = adv.objects[i];
        const int number = static_cast<int>(i) + 1;
        if (!o.is_static) {
            if (o.location == 0)
                findings.error(CheckedRecord::kObject, number, "location",
                               "it starts hidden and no task or event ever moves it, so the player can never find "
                               "it");
            continue;
        }
        // Entry 0 is the player's own person, which the author chose on purpose.
        if (std::none_of(o.present_in.begin(), o.present_in.end(), [](u8 flag) { return flag != 0; }))
            findings.error(CheckedRecord::kObject, number, "location",
                           "it is in no room and no event ever puts it in one, so the player can never find it");
    }
}

void check_events(Findings& findings, const TaskFacts& facts) {
    const Adventure& adv = findings.adventure();
    for (size_t i = 0; i < adv.events.size(); ++i) {
        const Event& e = adv.events[i];
        const int number = static_cast<int>(i) + 1;
        // Start types other than "immediately" and "after a delay" wait for the start task.
        if (e.start_type != 1 && e.start_type != 2) {
            if (e.start_task == 0)
                findings.error(CheckedRecord::kEvent, number, "start",
                               "it starts when a task is completed, but no task is chosen, so it never starts");
            else if (facts.never(e.start_task))
                findings.error(CheckedRecord::kEvent, number, "start",
                               "it starts when task " + std::to_string(e.start_task) +
                                   " is completed, which can never happen, so it never starts");
        }
        const bool has_text = !e.start_text.empty() || !e.looking_text.empty() || !e.finish_text.empty() ||
                              !e.midway_text[0].empty() || !e.midway_text[1].empty();
        const size_t rooms = std::min(e.rooms.size(), adv.rooms.size());
        if (has_text && !adv.rooms.empty() &&
            std::none_of(e.rooms.begin(), e.rooms.begin() + static_cast<std::ptrdiff_t>(rooms),
                         [](u8 flag) { return flag != 0; }))
            findings.warning(CheckedRecord::kEvent, number, "rooms",
                             "its texts are shown only to a player in one of its rooms, and it has none");
    }
}

void check_empty_groups(Findings& findings, const World& world) {
    const Adventure& adv = findings.adventure();
    auto group_name = [&](int group) { return quoted(adv.room_groups[static_cast<size_t>(group)].name); };
    const int rooms = adv.room_count();
    for (int r = 1; r <= rooms; ++r)
        for (int d = 0; d < world.direction_count(); ++d) {
            const int dest = adv.room(r).exits[static_cast<size_t>(d)].dest;
            if (dest <= rooms || !world.group_is_empty(dest - rooms - 1)) continue;
            findings.warning(CheckedRecord::kRoom, r, exit_field(d),
                             "it leads to the room group " + group_name(dest - rooms - 1) +
                                 ", which holds no room, so it leads nowhere");
        }
    for (size_t t = 0; t < adv.tasks.size(); ++t) {
        const auto& actions = adv.tasks[t].actions;
        for (size_t k = 0; k < actions.size(); ++k) {
            const Action& a = actions[k];
            if ((a.kind != 0 && a.kind != 1) || a.relation != 1 || !world.group_is_empty(a.target)) continue;
            findings.warning(CheckedRecord::kTask, static_cast<int>(t) + 1, "action " + std::to_string(k + 1),
                             "it moves to a room of the group " + group_name(a.target) +
                                 ", which holds no room, so the move goes nowhere");
        }
    }
}

}  // namespace

void check_world(Findings& findings, const TaskFacts& facts) {
    const World world(findings.adventure());
    check_rooms(findings, world);
    check_hidden_objects(findings);
    check_events(findings, facts);
    check_empty_groups(findings, world);
}

}  // namespace vortan::check
