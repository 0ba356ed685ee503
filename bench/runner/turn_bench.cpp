// One turn on the large adventure: every command is matched against every
// pattern of every task.
#include <benchmark/benchmark.h>

#include "quiet_play.h"
#include "runner/game/engine.h"
#include "runner/game/input.h"

namespace {

using namespace vortan;
using namespace vortan::runner;
using vortan::bench::large_adventure_in_play;
using vortan::bench::QuietFrontEnd;

void play_turn(benchmark::State& state, const std::string& command) {
    QuietFrontEnd front;
    Engine engine(front);
    engine.adv = large_adventure_in_play();
    engine.game.playing = true;
    for (auto _ : state) {
        engine.turn.command = command;
        evaluate_line(engine);
    }
}

void BM_TurnMatchingNothing(benchmark::State& state) { play_turn(state, "frobnicate the gizmo"); }
BENCHMARK(BM_TurnMatchingNothing)->Unit(benchmark::kMicrosecond);

// The last task's first command, typed in a room where the task may be done.
void BM_TurnMatchingLastTask(benchmark::State& state) {
    const Adventure& adv = large_adventure_in_play();
    const Task& last = adv.tasks.back();
    std::string command = last.commands[0];
    const size_t reference = command.find("%object%");
    if (reference != std::string::npos) command.replace(reference, 8, "thing1");
    QuietFrontEnd front;
    Engine engine(front);
    engine.adv = adv;
    engine.game.playing = true;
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
BENCHMARK(BM_TurnMatchingLastTask)->Unit(benchmark::kMicrosecond);

}  // namespace
