// Time to lay out a 2,000-room map, as the Runner does after every turn with
// the map open and the Generator on every map command.
#include <benchmark/benchmark.h>

#include "map/map_layout.h"
#include "tests/map/generated_map.h"

namespace {

using vortan::MapLayout;
using vortan::MapScope;

// A 50 x 40 maze whose exits fit the grid: laid out with no shift.
void BM_MapLayoutMaze2000(benchmark::State& state) {
    vortan::Adventure adv = vortan::test::generated_maze(vortan::test::MazeShape{});
    for (auto _ : state) {
        MapLayout layout = vortan::layout_map(adv, 1, MapScope::kAllRooms);
        benchmark::DoNotOptimize(layout.cells.data());
    }
    state.SetItemsProcessed(state.iterations() * adv.room_count());
}
BENCHMARK(BM_MapLayoutMaze2000)->Unit(benchmark::kMillisecond);

// 2,000 rooms joined at random: shifts, alignments, the 1000-shift limit and
// the search for free cells all take part.
void BM_MapLayoutTangle2000(benchmark::State& state) {
    vortan::Adventure adv = vortan::test::generated_tangle(2000, static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        MapLayout layout = vortan::layout_map(adv, 1, MapScope::kAllRooms);
        benchmark::DoNotOptimize(layout.cells.data());
    }
    state.SetItemsProcessed(state.iterations() * adv.room_count());
}
BENCHMARK(BM_MapLayoutTangle2000)->Arg(38)->Arg(40)->Unit(benchmark::kMillisecond);

// The Runner's case: the same maze with two rooms in three visited.
void BM_MapLayoutMaze2000Runner(benchmark::State& state) {
    vortan::Adventure adv = vortan::test::generated_maze(vortan::test::MazeShape{});
    for (int r = 1; r <= adv.room_count(); ++r) adv.room(r).visited = r % 3 != 0 || r == 1;
    for (auto _ : state) {
        MapLayout layout = vortan::layout_map(adv, 1, MapScope::kVisitedRooms);
        benchmark::DoNotOptimize(layout.cells.data());
    }
}
BENCHMARK(BM_MapLayoutMaze2000Runner)->Unit(benchmark::kMillisecond);

}  // namespace
