// The spell checker: reading the system's full word list (once per run of
// the Generator, before the first check) and checking every text of the
// large adventure, as taleforge --check-spelling does. The heap the word
// index holds is reported as the counter "index_MB".
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>

#include "generator/record_texts.h"
#include "generator/spell_checker.h"
#include "large_adventure.h"

namespace vortan::bench {
namespace {

using spelling::SpellChecker;

// Takes glibc's count of bytes held in allocated heap chunks and scales it to MiB, so 3,145,728
// bytes reads as 3.0; only the difference between two readings is used.
double heap_megabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void BM_LoadSystemWordList(benchmark::State& state) {
    // Skips with a message instead of failing when the word list file is absent, so the other
    // benchmarks in the run still go ahead.
    if (!std::filesystem::exists(spelling::kDefaultDictionary)) {
        state.SkipWithError("the system word list (package wamerican) is not installed");
        return;
    }
    double index_megabytes = 0;
    std::size_t words = 0;
    for (auto _ : state) {
        const double before = heap_megabytes();
        auto checker = std::make_unique<SpellChecker>();
        // load reports trouble as a non-empty result; only an empty one counts as a successful
        // read.
        if (!checker->load(spelling::kDefaultDictionary, "").empty()) {
            state.SkipWithError("the system word list could not be read");
            break;
        }
        // The heap growth across construction and load is taken as the index's size; each
        // iteration overwrites it, so the counter shows the last one.
        index_megabytes = heap_megabytes() - before;
        words = checker->index().word_count();
        // Freeing the checker is kept out of the timing, and doing it inside the loop brings the
        // heap back to its starting level before the next reading.
        state.PauseTiming();
        checker.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["index_MB"] = index_megabytes;
}
BENCHMARK(BM_LoadSystemWordList)->Unit(benchmark::kMillisecond);

void BM_CheckLargeAdventure(benchmark::State& state) {
    SpellChecker checker;
    if (!checker.load(spelling::kDefaultDictionary, "").empty()) {
        state.SkipWithError("the system word list (package wamerican) is not installed");
        return;
    }
    Adventure adv = make_large_adventure();
    const std::vector<AdventureText> texts = adventure_texts(adv);
    std::size_t unknown = 0;
    for (auto _ : state) {
        // Reset on each pass so the counter reports one pass over all texts, not a running total.
        unknown = 0;
        for (const AdventureText& text : texts) unknown += checker.unknown_words(*text.text).size();
        benchmark::DoNotOptimize(unknown);
    }
    std::size_t words = 0;
    for (const AdventureText& text : texts) {
        std::size_t from = 0;
        // Words are counted after timing by walking next_word from the end of each span it finds
        // until it returns nothing.
        while (auto span = spelling::next_word(*text.text, from)) {
            ++words;
            from = span->start + span->length;
        }
    }
    state.counters["texts"] = static_cast<double>(texts.size());
    state.counters["words"] = static_cast<double>(words);
    state.counters["unknown"] = static_cast<double>(unknown);
}
BENCHMARK(BM_CheckLargeAdventure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan::bench

BENCHMARK_MAIN();
