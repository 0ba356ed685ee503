// Route finding and "go to" on the large adventure (2,000 rooms, each exit
// present with probability 1/3, a quarter of them shut by tasks).
#include <benchmark/benchmark.h>

#include "quiet_play.h"
#include "runner/game/engine.h"
#include "runner/game/input.h"
#include "runner/world/movement.h"
#include "runner/world/travel.h"

namespace {

using namespace vortan;
using namespace vortan::runner;
using vortan::bench::QuietFrontEnd;

// The large adventure with the player in room 1, where every route starts.
const Adventure& large_adventure_in_play() {
    static const Adventure adv = [] {
        Adventure loaded = vortan::bench::large_adventure_in_play();
        loaded.player.room = 1;
        return loaded;
    }();
    return adv;
}

// The reachable room farthest from room 1.
int farthest_room(const Adventure& adv) {
    int best = 1;
    size_t longest = 0;
    for (int room = 2; room <= adv.room_count(); ++room) {
        const size_t steps = route_between(adv, 1, room).size();
        if (steps > longest) {
            longest = steps;
            best = room;
        }
    }
    return best;
}

void BM_RouteToTheFarthestRoom(benchmark::State& state) {
    const Adventure& adv = large_adventure_in_play();
    const int target = farthest_room(adv);
    size_t steps = 0;
    for (auto _ : state) {
        steps = route_between(adv, 1, target).size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_RouteToTheFarthestRoom)->Unit(benchmark::kMicrosecond);

// "goto room": every room's name holds the word, so every room is matched
// and the reply lists every reachable one.
void BM_GotoMatchingEveryRoom(benchmark::State& state) {
    QuietFrontEnd front;
    Engine engine(front);
    engine.adv = large_adventure_in_play();
    engine.game.playing = true;
    for (auto _ : state) {
        engine.turn.command = "goto room";
        evaluate_line(engine);
    }
}
BENCHMARK(BM_GotoMatchingEveryRoom)->Unit(benchmark::kMillisecond);

void BM_EnableButtons(benchmark::State& state) {
    const Adventure& adv = large_adventure_in_play();
    for (auto _ : state) benchmark::DoNotOptimize(enabled_direction_buttons(adv));
}
BENCHMARK(BM_EnableButtons);

}  // namespace
