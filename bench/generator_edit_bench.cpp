// Time the Generator takes for one structural change with its reference
// maintenance in a large adventure: 2,000 rooms, 3,000 objects, 3,000 tasks
// with restrictions and actions, 200 events and 100 walking characters.
// The author waits for each of these after answering the delete question.
#include <benchmark/benchmark.h>

#include "generator/editing.h"

namespace {

using namespace vortan;

// Times single Generator edits on a large adventure built here: deleting room 1000, adding a room,
// deleting object 1500 or task 1500, and inserting a task at 1500. large_adventure ties rooms,
// objects, tasks, events and walking characters together with many cross references, so each edit
// has references to maintain. For every iteration, run copies one prepared Document while timing
// is paused, times only the change, and then pauses again while the copy is released. Neither the
// copy nor its destruction is counted in the edit.
Adventure large_adventure() {
    constexpr int kRooms = 2000, kObjects = 3000, kTasks = 3000, kEvents = 200, kCharacters = 100;
    Adventure adv;
    adv.eight_point = 1;
    adv.rooms.resize(kRooms);
    for (int r = 1; r <= kRooms; ++r) {
        Room& room = adv.room(r);
        room.short_desc = "Room " + std::to_string(r);
        // North and south exits form a ring. North from room r leads to r+1, and from room 2000
        // back to 1. South from room 1 gives (1+2000-2)%2000+1 = 2000, and from room 2 gives 1.
        room.exits[kNorth].dest = static_cast<i16>(r % kRooms + 1);
        room.exits[kSouth].dest = static_cast<i16>((r + kRooms - 2) % kRooms + 1);
        // East exits are tied to a task: room 3 leads to (3*7)%2000+1 = 22, and its task is
        // 3%3000+1 = 4.
        room.exits[kEast] = Exit{static_cast<i16>((r * 7) % kRooms + 1), static_cast<i16>(r % kTasks + 1), 0};
    }
    adv.room_groups = {{"All", std::vector<u8>(kRooms, 1)}, {"Some", std::vector<u8>(kRooms, 0)}};
    adv.room(1).exits[kUp].dest = kRooms + 1 + 1;
    for (int i = 0; i < kObjects; ++i) {
        Object ob;
        ob.name = "thing " + std::to_string(i);
        ob.is_static = i % 2;
        ob.container = i % 5 == 0;
        ob.surface = i % 7 == 0;
        ob.open_state = i % 3 == 0 ? 5 : 0;
        ob.sit_lie = static_cast<u8>(i % 4);
        ob.wearable = i % 6 == 0;
        if (ob.is_static) {
            // Odd-numbered objects are static, with one presence flag per room plus a slot 0, and
            // each is in exactly one room: object 1 is in room 1%2000+1 = 2.
            ob.present_in.assign(kRooms + 1, 0);
            ob.present_in[static_cast<size_t>(i % kRooms + 1)] = 1;
        } else {
            // Portable objects get location 4 + i % 2000, so object 2 gets 6.
            ob.location = static_cast<i16>(4 + i % kRooms);
        }
        adv.objects.push_back(std::move(ob));
    }
    for (int t = 0; t < kTasks; ++t) {
        Task task;
        task.commands[0] = "do " + std::to_string(t);
        task.rooms.assign(kRooms, static_cast<u8>(t % 2));
        // Restriction and action values are spread by t. Task 10, for example, carries 13 and room
        // 11 in its first restriction, task 131 in its second and 11 in its third.
        task.restrictions = {{0, 3 + t % 1000, 0, 1 + t % kRooms, ""},
                             {2, 1 + (t * 13) % kTasks, 0, 0, ""},
                             {1, 1 + t % 300, 0, 0, ""}};
        task.actions = {{0, 3 + t % 1000, 2, t % 300, 0, ""},
                        {1, 0, 0, t % kRooms, 0, ""},
                        {4, 1, 0, 0, 0, ""}};
        adv.tasks.push_back(std::move(task));
    }
    for (int e = 0; e < kEvents; ++e) {
        Event ev;
        ev.name = "event " + std::to_string(e);
        ev.rooms.assign(kRooms, 1);
        ev.move_object = {static_cast<i16>(e + 1), 0, 0};
        ev.move_dest = {static_cast<i16>(3 + e), 0, 0};
        ev.finish_task = static_cast<i16>(e + 1);
        adv.events.push_back(std::move(ev));
    }
    for (int c = 0; c < kCharacters; ++c) {
        Character ch;
        ch.name = "person " + std::to_string(c);
        ch.location = static_cast<i16>(1 + c * 19);
        Walk walk;
        // Each of the 100 characters has one walk of 50 steps, whose rooms start at 2 and wrap at
        // the room count.
        for (int s = 0; s < 50; ++s) walk.steps.push_back({static_cast<i16>(2 + (c + s * 37) % kRooms), 2});
        ch.walks.push_back(walk);
        adv.characters.push_back(std::move(ch));
    }
    return adv;
}

template <class Change>
void run(benchmark::State& state, Change change) {
    // Built once per benchmark, outside the timed loop, and copied for every iteration.
    const Document original{large_adventure()};
    for (auto _ : state) {
        state.PauseTiming();
        Document doc = original;
        state.ResumeTiming();
        change(doc);
        benchmark::DoNotOptimize(doc.adventure.rooms.data());
        state.PauseTiming();
        doc = Document{};  // the copy's release is not part of the change
        state.ResumeTiming();
    }
}

// Room 1000 and index 1500 lie mid-range among 2,000 rooms and 3,000 objects and tasks.
void BM_DeleteRoom(benchmark::State& state) { run(state, [](Document& d) { delete_room(d, 1000); }); }
void BM_AddRoom(benchmark::State& state) {
    run(state, [](Document& d) { add_room(d, Room{}, nullptr); });
}
void BM_DeleteObject(benchmark::State& state) { run(state, [](Document& d) { delete_object(d, 1500); }); }
void BM_DeleteTask(benchmark::State& state) { run(state, [](Document& d) { delete_task(d, 1500); }); }
void BM_InsertTask(benchmark::State& state) { run(state, [](Document& d) { insert_task(d, 1500); }); }

BENCHMARK(BM_DeleteRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertTask)->Unit(benchmark::kMillisecond);

}  // namespace
