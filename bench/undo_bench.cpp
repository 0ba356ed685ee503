// The undo history's cost per turn (time and bytes) on a large adventure,
// its memory after 10,000 turns at the default depth, and the time to
// write and restore a saved game of the same adventure.
//
// Turns are simulated: each moves a few objects, sets a few variables, ticks
// the events and moves the player, as a busy command with running events does,
// and notes the rooms and objects it changed, as the Runner does. The
// snapshot after a command is measured both ways: comparing only the noted
// records, as the Runner does, and comparing the whole state (the reference).
#include <benchmark/benchmark.h>

#include <string>

#include "model/line_io.h"
#include "model/saved_game.h"
#include "model/scrambler.h"
#include "model/taf_body.h"
#include "model/taf_reader.h"
#include "runner/state/undo_history.h"

#if __has_include("large_adventure.h")
#include "large_adventure.h"
#define VORTAN_HAVE_LARGE_ADVENTURE 1
#endif

namespace vortan {
namespace {

#ifdef VORTAN_HAVE_LARGE_ADVENTURE
Adventure large_game() {
    LineWriter out;
    write_body(out, bench::make_large_adventure());
    Adventure adv;
    if (!load_for_play_from_bytes("large.taf", scrambled(out.bytes()), adv, [] { return 0.5; }).ok())
        throw std::runtime_error("the large adventure does not load");
    return adv;
}
#else
// Until the shared large adventure is available: the same table sizes
// (2,000 rooms, 5,000 objects, 5,000 tasks, 200 events, 200 characters,
// 100 variables) in play form. Undo and saved games depend only on these.
Adventure large_game() {
    Adventure adv;
    adv.title = "Large Benchmark Adventure";
    adv.battles_enabled = 1;
    adv.rooms.resize(2000);
    adv.objects.resize(5000);
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        Object& o = adv.objects[i];
        o.location = static_cast<i16>(1 + i % 2000);
        o.parent = -1;
        o.weight = 9;
        o.size = 9;
        if (i % 10 == 0) {
            o.container = 1;
            o.open_state = 6;
        }
    }
    adv.tasks.resize(5000);
    adv.events.resize(200);
    adv.characters.resize(200);
    for (size_t c = 0; c < adv.characters.size(); ++c)
        adv.characters[c].location = static_cast<i16>(1 + c * 7 % 2000);
    for (int v = 0; v < 100; ++v) adv.variables.push_back({"var" + std::to_string(v), v});
    adv.player.room = 1;
    adv.player.on_object = -1;
    return adv;
}
#endif

const Adventure& shared_large_game() {
    static const Adventure adv = large_game();
    return adv;
}

// One simulated turn: three objects move, two variables change, every
// running event's counter ticks (some events), the player walks, and one
// character in ten moves.
void play_turn(Adventure& adv, PlayChanges& changes, int turn) {
    const int rooms = adv.room_count();
    const size_t objects = adv.objects.size();
    for (int k = 0; k < 3; ++k) {
        const size_t ob = static_cast<size_t>(turn * 7 + k * 1013) % objects;
        Object& o = adv.objects[ob];
        if (o.location >= 1) o.location = static_cast<i16>(1 + (o.location + turn) % rooms);
        o.seen = 1;
        changes.object(static_cast<int>(ob));
    }
    adv.variables[static_cast<size_t>(turn) % adv.variables.size()].value += turn;
    adv.variables[0].value = turn;
    for (size_t e = 0; e < adv.events.size(); e += 20) --adv.events[e].counter;
    adv.player.room = static_cast<i16>(1 + turn % rooms);
    adv.rooms[static_cast<size_t>(adv.player.room - 1)].visited = 1;
    changes.room(adv.player.room - 1);
    Character& c = adv.characters[static_cast<size_t>(turn) % adv.characters.size()];
    if (turn % 10 == 0) c.location = static_cast<i16>(1 + (c.location + 1) % rooms);
    ++adv.turns;
}

std::string reply_for(int turn) {
    return "Room " + std::to_string(turn) +
           "\r\nThe narrow chamber is quiet and damp, as you would expect.  You can see a lamp, "
           "a key and a rope here.\r\nExits are north, east and down.";
}

// Time of one take (one turn's snapshot), and bytes per level, at the
// default depth once the history is full.
void BM_UndoTakePerTurn(benchmark::State& state) {
    Adventure adv = shared_large_game();
    PlayChanges changes;
    UndoHistory history;
    int turn = 0;
    for (; turn <= UndoHistory::kDefaultDepth; ++turn) {
        play_turn(adv, changes, turn);
        history.take(adv, changes, reply_for(turn));
    }
    for (auto _ : state) {
        state.PauseTiming();
        play_turn(adv, changes, turn);
        std::string reply = reply_for(turn);
        ++turn;
        state.ResumeTiming();
        history.take(adv, changes, std::move(reply));
    }
    // Bytes per level: the levels' changes and replies, without the newest
    // state and the scratch buffers, which do not grow with the depth.
    UndoHistory empty;
    PlayChanges none;
    empty.take(adv, none, reply_for(0));
    empty.take(adv, none, reply_for(0));
    const double fixed = static_cast<double>(empty.memory_bytes());
    state.counters["levels"] = history.levels();
    state.counters["bytes_per_level"] =
        (static_cast<double>(history.memory_bytes()) - fixed) / history.levels();
    state.counters["history_bytes"] = static_cast<double>(history.memory_bytes());
}
BENCHMARK(BM_UndoTakePerTurn)->Unit(benchmark::kMicrosecond);

// A turn that changed nothing (the reply only).
void BM_UndoTakeNoChange(benchmark::State& state) {
    Adventure adv = shared_large_game();
    PlayChanges changes;
    UndoHistory history;
    for (auto _ : state) history.take(adv, changes, "Time passes.");
    state.counters["bytes_per_level"] = 0;
}
BENCHMARK(BM_UndoTakeNoChange)->Unit(benchmark::kMicrosecond);

// A turn after which the engine takes its snapshot: a command that changed
// nothing (look, score, save) adds no level, a move adds one. With
// whole_state the snapshot compares everything, as without the notes.
void BM_UndoSnapshotAfterCommand(benchmark::State& state) {
    Adventure adv = shared_large_game();
    const bool busy = state.range(0) != 0;
    const bool whole_state = state.range(1) != 0;
    PlayChanges changes;
    UndoHistory history;
    history.take(adv, changes, reply_for(0));
    int turn = 0;
    for (auto _ : state) {
        if (busy) {
            state.PauseTiming();
            play_turn(adv, changes, turn++);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(whole_state ? history.take_if_changed(adv, reply_for(turn))
                                             : history.take_if_changed(adv, changes, reply_for(turn)));
    }
    state.counters["levels"] = history.levels();
}
BENCHMARK(BM_UndoSnapshotAfterCommand)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"changes", "whole_state"})
    ->Unit(benchmark::kMicrosecond);

// One undo, with a full history to step back through.
void BM_UndoStep(benchmark::State& state) {
    Adventure adv = shared_large_game();
    PlayChanges changes;
    UndoHistory history;
    int turn = 0;
    for (auto _ : state) {
        if (history.levels() == 0) {
            state.PauseTiming();
            for (int k = 0; k <= UndoHistory::kDefaultDepth; ++k) {
                play_turn(adv, changes, turn++);
                history.take(adv, changes, reply_for(turn));
            }
            state.ResumeTiming();
        }
        std::string reply;
        benchmark::DoNotOptimize(history.undo(adv, reply));
        changes.snapshot_taken();
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMicrosecond);

// Memory after 10,000 turns at the default depth, and the whole run's time.
void BM_UndoTenThousandTurns(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Adventure adv = shared_large_game();
        PlayChanges changes;
        UndoHistory history;
        state.ResumeTiming();
        for (int turn = 0; turn < 10000; ++turn) {
            play_turn(adv, changes, turn);
            history.take(adv, changes, reply_for(turn));
        }
        state.counters["levels"] = history.levels();
        state.counters["history_bytes"] = static_cast<double>(history.memory_bytes());
    }
}
BENCHMARK(BM_UndoTenThousandTurns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveGameText(benchmark::State& state) {
    Adventure adv = shared_large_game();
    PlayChanges changes;
    for (int turn = 0; turn < 50; ++turn) play_turn(adv, changes, turn);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = saved_game_text(adv, 100);
        scramble_in_place(text);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveGameText)->Unit(benchmark::kMillisecond);

void BM_RestoreGame(benchmark::State& state) {
    Adventure played = shared_large_game();
    PlayChanges changes;
    for (int turn = 0; turn < 50; ++turn) play_turn(played, changes, turn);
    const std::string file = scrambled(saved_game_text(played, 100));
    Adventure adv = shared_large_game();
    for (auto _ : state) {
        const RestoreResult result = restore_game_from_bytes("large.tas", file, adv);
        if (!result.ok()) state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_RestoreGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
