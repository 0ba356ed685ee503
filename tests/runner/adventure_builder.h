// Builds small adventures in play form for the Runner's tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/adventure.h"

namespace vortan::testing {

// Collects an adventure in the public `adv` field through chained setters and adders, then
// `build()` returns a copy with every per-room array sized to the final room count. Fixture and
// event room lists are held back until `build()` for that reason, so rooms may be added in any
// order relative to objects, tasks and events.
class AdventureBuilder {
public:
    // Gives every built adventure a title, an author and a save date, so tests that never set them
    // still have them filled in.
    AdventureBuilder() {
        adv.title = "Test Adventure";
        adv.author = "Tester";
        adv.save_date = "01 Jan 2026";
    }

    AdventureBuilder& title(std::string text) { adv.title = std::move(text); return *this; }
    AdventureBuilder& intro(std::string text) { adv.intro_text = std::move(text); return *this; }
    AdventureBuilder& show_first_room(bool on = true) { adv.show_first_room = on; return *this; }
    AdventureBuilder& show_exits(bool on = true) { adv.show_exits = on; return *this; }
    // Only the perspective is stored here; `build()` derives the pronouns from it through
    // `pronouns_for`.
    AdventureBuilder& first_person() { adv.perspective = 0; return *this; }
    // Takes a 1-based room number and stores it zero-based: `start_in(1)` stores 0.
    AdventureBuilder& start_in(int room) { adv.start_room = static_cast<i16>(room - 1); return *this; }

    // Rooms are numbered from 1.
    int room(std::string short_desc, std::string long_desc = {}) {
        Room r;
        r.short_desc = std::move(short_desc);
        r.long_desc = std::move(long_desc);
        adv.rooms.push_back(std::move(r));
        // The count after the push is the new room's 1-based number, so the first room added
        // returns 1.
        return adv.room_count();
    }
    // `adv.room` takes the 1-based number that `room()` returned.
    Room& room_at(int number) { return adv.room(number); }
    // Overwrites the exit slot that `direction` indexes in room `from`; `to`, `task` and
    // `task_state` are narrowed to i16.
    void exit(int from, Direction direction, int to, int task = 0, int task_state = 0) {
        adv.room(from).exits[static_cast<size_t>(direction)] =
            Exit{static_cast<i16>(to), static_cast<i16>(task), static_cast<i16>(task_state)};
    }

    // A dynamic object at a play-form location; returns its index.
    int object(std::string prefix, std::string name, int location, int parent = -1) {
        Object o;
        o.prefix = std::move(prefix);
        o.name = std::move(name);
        // `location` is either a room number or one of the `loc` constants, with `parent` naming
        // the holder or container where that applies.
        o.location = static_cast<i16>(location);
        o.parent = static_cast<i16>(parent);
        // Every object gets size 9 and weight 9, so carried totals in the tests move in steps of
        // 9.
        o.size = 9;
        o.weight = 9;
        adv.objects.push_back(std::move(o));
        // Objects are returned as zero-based indices, unlike rooms and tasks.
        return static_cast<int>(adv.objects.size()) - 1;
    }
    // A static object present in the given rooms.
    int fixture(std::string prefix, std::string name, std::vector<int> rooms) {
        // A fixture is placed as hidden; where it appears comes only from `present_in`, which
        // `build()` fills from the list.
        int index = object(std::move(prefix), std::move(name), loc::kHidden);
        Object& o = object_at(index);
        o.is_static = 1;
        // The room list is kept aside because `present_in` can only be sized once the room count
        // is final.
        fixture_rooms_.emplace_back(index, std::move(rooms));
        return index;
    }
    Object& object_at(int index) { return adv.objects.at(static_cast<size_t>(index)); }

    int character(std::string name, int room, int gender = 0) {
        Character c;
        // Built from `name` before `name` is moved from on the next line.
        c.here_text = name + " is here.";
        c.name = std::move(name);
        c.location = static_cast<i16>(room);
        c.gender = static_cast<u8>(gender);
        adv.characters.push_back(std::move(c));
        return static_cast<int>(adv.characters.size()) - 1;
    }
    Character& character_at(int index) { return adv.characters.at(static_cast<size_t>(index)); }

    // Tasks are referred to by number (index + 1); returns the number.
    int task(std::string command, bool done = false) {
        Task t;
        t.commands[0] = std::move(command);
        t.done = done;
        t.repeat_msg = "You have already done that.";
        adv.tasks.push_back(std::move(t));
        // Returns the size after the push, which is index + 1.
        return static_cast<int>(adv.tasks.size());
    }
    // Number 0 wraps to a huge index, so `at` throws rather than reading out of range.
    Task& task_at(int number) { return adv.tasks.at(static_cast<size_t>(number - 1)); }

    // A running event whose looking text shows in `rooms`.
    int event(std::string name, std::string looking_text, std::vector<int> rooms) {
        Event e;
        e.name = std::move(name);
        e.looking_text = std::move(looking_text);
        e.state = 1;
        e.counter = 10000;  // runs for the whole test
        // The size is read before the push, so it is the index the new event gets.
        event_rooms_.emplace_back(adv.events.size(), std::move(rooms));
        adv.events.push_back(std::move(e));
        return static_cast<int>(adv.events.size()) - 1;
    }

    void variable(std::string name, i32 value) { adv.variables.push_back({std::move(name), value}); }

    // Works on a copy, so the builder can be changed and built again.
    Adventure build() {
        Adventure out = adv;
        const size_t rooms = static_cast<size_t>(out.room_count());
        for (Object& o : out.objects) {
            // `present_in` has rooms + 1 entries and is indexed by the room number itself; entry 0
            // is never set.
            if (o.is_static) o.present_in.assign(rooms + 1, 0);
            if (o.location == loc::kHeld || o.location == loc::kWorn) o.seen = 1;
        }
        for (const auto& [index, list] : fixture_rooms_)
            for (int r : list) out.objects[static_cast<size_t>(index)].present_in[static_cast<size_t>(r)] = 1;
        // Every task is given a 1 for every room.
        for (Task& t : out.tasks) t.rooms.assign(rooms, 1);
        for (Event& e : out.events) e.rooms.assign(rooms, 0);
        for (const auto& [index, list] : event_rooms_)
            for (int r : list) out.events[index].rooms[static_cast<size_t>(r - 1)] = 1;
        // `resize` keeps any entries a test already set and pads with 0.
        for (RoomGroup& g : out.room_groups) g.rooms.resize(rooms, 0);
        out.pronouns = pronouns_for(out.perspective);
        return out;
    }

    // Public so tests can set fields the builder has no setter for before calling `build()`.
    Adventure adv;

private:
    // Pairs of an object index and the room numbers it appears in, applied in `build()`.
    std::vector<std::pair<int, std::vector<int>>> fixture_rooms_;
    // Pairs of an event index and the 1-based room numbers where its looking text shows, applied
    // in `build()`.
    std::vector<std::pair<size_t, std::vector<int>>> event_rooms_;
};

}  // namespace vortan::testing
