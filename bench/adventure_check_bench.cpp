// The adventure check (taleforge --lint, "Check Adventure") on the large
// adventure: 2,000 rooms, 5,000 objects, 5,000 tasks of 10 commands with 5
// restrictions and 5 actions each, 200 events, 200 characters and 50
// language resources. The author waits for it after choosing the menu
// item; the goal is under 100 ms.
#include <benchmark/benchmark.h>

#include "generator/adventure_check.h"
#include "large_adventure.h"

namespace {

void BM_CheckLargeAdventure(benchmark::State& state) {
    const vortan::Adventure adv = vortan::bench::make_large_adventure();
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<vortan::Finding> list = vortan::check_adventure(adv);
        findings = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckLargeAdventure)->Unit(benchmark::kMillisecond);

}  // namespace
