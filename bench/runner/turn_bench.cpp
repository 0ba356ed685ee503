// One turn on the large adventure (5,000 tasks) and on the same adventure
// with 50 tasks: the pattern index offers the matcher only the tasks whose
// patterns can match, so the turn should cost about the same on both.
#include <benchmark/benchmark.h>

#include "quiet_play.h"
#include "runner/game/engine.h"
#include "runner/game/input.h"

namespace {

using namespace vortan;
using namespace vortan::runner;
using vortan::bench::adventure_in_play;
using vortan::bench::LargeAdventureSize;
using vortan::bench::QuietFrontEnd;

// The benchmark adventure with `tasks` tasks (the rest as large as ever).
const Adventure& adventure_with_tasks(int tasks) {
    static const Adventure small = [] {
        LargeAdventureSize size;
        size.tasks = 50;
        return adventure_in_play(size);
    }();
    return tasks == 50 ? small : vortan::bench::large_adventure_in_play();
}

// The matcher tries every task, as before the index: the reference.
bool scan_every_task(const benchmark::State& state) { return state.range(1) != 0; }

void play_turn(benchmark::State& state, const std::string& command) {
    QuietFrontEnd front;
    Engine engine(front);
    engine.adv = adventure_with_tasks(static_cast<int>(state.range(0)));
    engine.game.playing = true;
    engine.turn.patterns.scan_every_task = scan_every_task(state);
    for (auto _ : state) {
        engine.turn.command = command;
        evaluate_line(engine);
    }
}

void BM_TurnMatchingNothing(benchmark::State& state) { play_turn(state, "frobnicate the gizmo"); }
BENCHMARK(BM_TurnMatchingNothing)
    ->ArgsProduct({{50, 5000}, {0, 1}})
    ->ArgNames({"tasks", "full_scan"})
    ->Unit(benchmark::kMicrosecond);

// The last task's first command, typed in a room where the task may be done.
void BM_TurnMatchingLastTask(benchmark::State& state) {
    const Adventure& adv = adventure_with_tasks(static_cast<int>(state.range(0)));
    const Task& last = adv.tasks.back();
    std::string command = last.commands[0];
    const size_t reference = command.find("%object%");
    if (reference != std::string::npos) command.replace(reference, 8, "thing1");
    QuietFrontEnd front;
    Engine engine(front);
    engine.adv = adv;
    engine.game.playing = true;
    engine.turn.patterns.scan_every_task = scan_every_task(state);
    for (Object& o : engine.adv.objects) o.seen = 1;
    engine.adv.tasks.back().restrictions.clear();  // its restrictions are not what is measured
    engine.adv.tasks.back().repeatable = 1;
    for (size_t r = 0; r < last.rooms.size(); ++r)
        if (last.rooms[r]) engine.adv.player.room = static_cast<i16>(r + 1);
    for (auto _ : state) {
        engine.turn.command = command;
        evaluate_line(engine);
    }
    state.SetLabel(command);
}
BENCHMARK(BM_TurnMatchingLastTask)
    ->ArgsProduct({{50, 5000}, {0, 1}})
    ->ArgNames({"tasks", "full_scan"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
