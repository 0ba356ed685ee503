/*
 * Builds the benchmark adventure from a LargeAdventureSize, drawing every varied value from a
 * fixed-seed generator, so the same size always gives the same adventure. Rooms come first, then
 * objects, tasks, events, characters, room groups and the small tables, and this order matters.
 * Objects can only be placed in containers and surfaces counted so far. Tasks draw their object
 * references from counts of non-static and openable objects taken after the object loop. Every
 * dice call advances one shared state, so adding, removing or reordering a draw changes every
 * value after it.
 */
#include "large_adventure.h"

#include <string>

namespace vortan::bench {

namespace {

// A small linear congruential generator, so the adventure is the same on
// every machine.
class Dice {
public:
    // Returns a value from 0 to n-1 taken from the high bits of the state; when n is zero or
    // negative it returns 0 without advancing the state.
    int operator()(int n) {
        if (n <= 0) return 0;
        // Unsigned arithmetic wraps modulo 2^64, which this step relies on.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<unsigned long long>(n));
    }

private:
    unsigned long long state_ = 0x5EED;
};

// Makes text such as "The old chamber 5 is quiet and heavy, as you would expect.", using exactly
// three draws per call.
std::string sentence(Dice& dice, const char* subject, int number) {
    static const char* const kWords[] = {"old", "dusty", "bright", "narrow", "quiet", "broken",
                                         "golden", "damp", "tall", "hidden", "curious", "heavy"};
    std::string s = std::string("The ") + kWords[dice(12)] + " " + subject + " " + std::to_string(number);
    s += " is " + std::string(kWords[dice(12)]) + " and " + kWords[dice(12)] + ", as you would expect.";
    return s;
}

}  // namespace

Adventure make_large_adventure(const LargeAdventureSize& size) {
    Dice dice;
    Adventure a;
    a.title = "Large Benchmark Adventure";
    a.author = "Bench";
    a.intro_text = "A very large world.\r\nIt goes on and on.";
    a.win_text = "You have seen it all.";
    a.start_room = 0;
    a.eight_point = 1;
    a.battles_enabled = 1;
    a.sound_enabled = 1;
    a.graphics_enabled = 1;
    a.max_score = 5000;
    a.player.description = "You, as ever.";
    a.player.stamina = 100;
    a.player.attack = 10;
    a.player.defense = 10;

    const int rooms = size.rooms;
    const int tasks = size.tasks;
    for (int r = 1; r <= rooms; ++r) {
        Room& room = a.rooms.emplace_back();
        room.short_desc = "Room " + std::to_string(r);
        room.long_desc = sentence(dice, "chamber", r);
        // Only every third room has extra text, and only those rooms spend draws on it, which
        // shifts all later values.
        room.extra_desc = r % 3 == 0 ? sentence(dice, "echo", r) : "";
        for (int d = 0; d < kDirections; ++d) {
            // Each direction has an exit with a 1 in 3 chance, with a destination from 1 to rooms.
            // A quarter of those exits also get a task from 1 to tasks and a task state of 0 or 1.
            if (dice(3) == 0) {
                Exit& e = room.exits[static_cast<size_t>(d)];
                e.dest = static_cast<i16>(dice(rooms) + 1);
                if (dice(4) == 0) {
                    e.task = static_cast<i16>(dice(tasks) + 1);
                    e.task_state = static_cast<i16>(dice(2));
                }
            }
        }
        // Every fifth room gets an alternative task and text, and the others leave both empty.
        room.alt_task[0] = static_cast<i16>(r % 5 == 0 ? dice(tasks) + 1 : 0);
        room.alt_desc[0] = room.alt_task[0] ? sentence(dice, "change", r) : "";
        room.sounds[0] = r % 10 == 0 ? "ambience.wav" : "";
        room.pictures[0] = r % 10 == 0 ? "room.png" : "";
    }

    int containers = 0, surfaces = 0;
    for (int i = 0; i < size.objects; ++i) {
        Object& o = a.objects.emplace_back();
        o.prefix = "a";
        o.name = "thing" + std::to_string(i);
        o.alias = i % 4 == 0 ? "item" + std::to_string(i) : "";
        o.description = sentence(dice, "thing", i);
        // Every tenth object is static and present in one room, and every twentieth is also a
        // surface. Static objects draw no size or weight and skip the placement below.
        if (i % 10 == 0) {
            o.is_static = 1;
            // Sized rooms + 1, so a drawn index from 1 to rooms is always in range.
            o.present_in.assign(static_cast<size_t>(rooms) + 1, 0);
            o.present_in[static_cast<size_t>(dice(rooms) + 1)] = 1;
            if (i % 20 == 0) {
                o.surface = 1;
                ++surfaces;
            }
            o.location = 0;
            o.parent = -1;
            continue;
        }
        o.size = static_cast<i16>(dice(3));
        o.weight = static_cast<i16>(dice(3));
        // Containers are every seventh non-static object. Object 0 is static, so object 7 is the
        // first container; object 70 is static and is skipped.
        if (i % 7 == 0) {
            o.container = 1;
            o.capacity = 32;
            o.open_state = 6;
            ++containers;
        }
        o.wearable = i % 13 == 0;
        o.readable = i % 11 == 0;
        o.read_text = o.readable ? "Words on thing " + std::to_string(i) : "";
        // Contents go only into earlier containers and surfaces, so nothing
        // ends up inside itself.
        const int where = dice(10);
        // When object 14 has just become the second container, the check containers > 1 passes and
        // dice(2 - 1) can only give 0, the first container. Subtracting one for a new container
        // keeps it out of its own range.
        if (where == 0 && containers > 1) {
            o.location = 2;
            o.parent = static_cast<i16>(dice(containers - (o.container ? 1 : 0)));
        } else if (where == 1 && surfaces > 0) {
            o.location = 3;
            o.parent = static_cast<i16>(dice(surfaces));
        } else {
            // Locations from 4 to rooms + 3.
            o.location = static_cast<i16>(dice(rooms) + 4);
            o.parent = 0;
        }
    }

    // Counted only after every object exists, because the restrictions and actions below draw
    // within these counts.
    int dynamic_count = 0, openable_count = 0;
    for (const Object& o : a.objects) {
        dynamic_count += o.is_static == 0;
        openable_count += o.open_state != 0;
    }
    constexpr int kVariables = 100;

    for (int t = 0; t < tasks; ++t) {
        Task& task = a.tasks.emplace_back();
        // Commands name objects that wrap at the object count: in task 4999, command 3 names
        // thing2, since (4999+3)%5000 = 2.
        for (int c = 0; c < size.commands_per_task; ++c)
            task.commands[static_cast<size_t>(c)] = "use thing" + std::to_string((t + c) % size.objects) + " with %object%";
        task.completion_msg = sentence(dice, "result", t);
        task.repeat_msg = "";
        task.show_room = 0;
        task.rooms.assign(static_cast<size_t>(rooms), 0);
        // Even tasks are allowed in one random room and odd tasks in every room.
        if (t % 2 == 0) task.rooms[static_cast<size_t>(dice(rooms))] = 1;
        else task.rooms.assign(static_cast<size_t>(rooms), 1);
        // Only every fiftieth task has a hint question, and only those get the two hint answers.
        task.hint_question = t % 50 == 0 ? "What now?" : "";
        task.hint_subtle = task.hint_question.empty() ? "" : "Look around.";
        task.hint_sledgehammer = task.hint_question.empty() ? "" : "Use the thing.";
        // Restrictions and actions cycle through the kinds, with valid
        // references only.
        for (int k = 0; k < size.restrictions_per_task; ++k) {
            Restriction& r = task.restrictions.emplace_back();
            // Kinds cycle from 0 to 4 by position, so with five restrictions each task has exactly
            // one of each kind. The assignments below set the kind again.
            r.kind = static_cast<u8>(k % 5);
            switch (r.kind) {
            case 0: r = {0, 3 + dice(dynamic_count), 0, dice(rooms) + 1, "It is not there."}; break;
            case 1: r = {1, dice(openable_count) + 1, static_cast<i32>(dice(2)), 0, "Not in that state."}; break;
            case 2: r = {2, dice(tasks) + 1, static_cast<i32>(dice(2)), 0, "Not yet."}; break;
            case 3: r = {3, 0, 0, 2 + dice(size.characters), "You are not with them."}; break;
            // Draws a variable from 1 to 100, then two numbers, one from 0 to 5 and one from 0 to
            // 99.
            default: r = {4, dice(kVariables) + 1, dice(6), dice(100), "The numbers disagree."}; break;
            }
        }
        for (int k = 0; k < size.actions_per_task; ++k) {
            Action& act = task.actions.emplace_back();
            // Actions cycle through five shapes in the same way as the restrictions.
            switch (k % 5) {
            case 0: act = {0, 3 + dice(dynamic_count), 0, dice(rooms) + 1, 0, ""}; break;
            case 1: act = {1, 0, 0, dice(rooms), 0, ""}; break;
            case 2: act = {2, dice(openable_count), static_cast<i32>(dice(2)), 0, 0, ""}; break;
            case 3: act = {3, dice(kVariables), 1, dice(10), 0, ""}; break;
            default: act = {4, 1, 0, 0, 0, ""}; break;
            }
        }
        task.sound = "";
        task.picture = "";
    }

    for (int e = 0; e < size.events; ++e) {
        Event& ev = a.events.emplace_back();
        ev.name = "event" + std::to_string(e);
        // start_type cycles through 1, 2 and 3. Type 2 gets a start range from 2 to 20, and type 3
        // gets a task from 1 to tasks.
        ev.start_type = static_cast<u8>(e % 3 + 1);
        if (ev.start_type == 2) {
            ev.start_min = 2;
            ev.start_max = 20;
        }
        if (ev.start_type == 3) ev.start_task = static_cast<i16>(dice(tasks) + 1);
        ev.length_min = 3;
        ev.length_max = 30;
        ev.start_text = sentence(dice, "beginning", e);
        ev.finish_text = sentence(dice, "ending", e);
        ev.rooms.assign(static_cast<size_t>(rooms), 0);
        ev.rooms[static_cast<size_t>(dice(rooms))] = 1;
        ev.finish_task = static_cast<i16>(dice(tasks) + 1);
    }

    for (int c = 0; c < size.characters; ++c) {
        Character& ch = a.characters.emplace_back();
        ch.name = "Person" + std::to_string(c);
        ch.description = sentence(dice, "person", c);
        ch.location = static_cast<i16>(dice(rooms) + 1);
        for (int k = 0; k < 5; ++k)
            ch.topics.push_back({"topic" + std::to_string(k), sentence(dice, "answer", k), 0, ""});
        Walk& w = ch.walks.emplace_back();
        w.loop = 1;
        for (int s = 0; s < 10; ++s)
            w.steps.push_back({static_cast<i16>(dice(rooms) + 2), static_cast<i16>(dice(5) + 1)});
        ch.here_text = "#";
        ch.speed = static_cast<u8>(dice(5));
        ch.stamina = 20;
    }

    for (int g = 0; g < 20; ++g) {
        RoomGroup& group = a.room_groups.emplace_back();
        group.name = "group" + std::to_string(g);
        group.rooms.assign(static_cast<size_t>(rooms), 0);
        // The 50 draws can repeat a room, so a group holds at most 50 rooms.
        for (int k = 0; k < 50; ++k) group.rooms[static_cast<size_t>(dice(rooms))] = 1;
    }
    for (int s = 0; s < 50; ++s) a.synonyms.push_back({"get", "grab" + std::to_string(s)});
    for (int v = 0; v < kVariables; ++v) a.variables.push_back({"var" + std::to_string(v), v});
    for (int l = 0; l < 50; ++l)
        a.language_resources.push_back({"phrase " + std::string(static_cast<size_t>(l % 9), 'x'), "text"});
    a.save_date = "12 Dec 2026";
    return a;
}

}  // namespace vortan::bench
