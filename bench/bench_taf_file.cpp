// The adventure file on a large adventure: the Runner's load, the writer,
// and, as the yardstick, a plain read and unscramble of the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "large_adventure.h"
#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_body.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"

namespace vortan::bench {
namespace {

namespace fs = std::filesystem;

// The large adventure, saved once per run.
const std::string& large_file() {
    // Times the adventure file on the large adventure: loading for play, writing the body and
    // saving, against a plain read with unscramble and unscrambling alone in memory, both in bulk
    // and one key byte at a time. large_file saves the adventure to the temporary directory on
    // first use, and large_file_bytes reads those bytes once after it. The file benchmarks
    // therefore share one file, and the in-memory ones share one copy of its bytes. The
    // bytes-per-second figures come from the file size or the buffer size, so the load and the
    // plain read can be compared directly.
    static const std::string path = [] {
        const fs::path p = fs::temp_directory_path() / "vortan_bench_large.taf";
        const SaveResult saved = save_adventure(p.string(), make_large_adventure(), "");
        // A save that fails throws out of the static initialiser, so the next call to large_file
        // tries the save again instead of returning a path to a missing file.
        if (!saved.ok) throw std::runtime_error(saved.notice->text);
        return p.string();
    }();
    return path;
}

void BM_RunnerLoad(benchmark::State& state) {
    const std::string& path = large_file();
    for (auto _ : state) {
        Adventure adv;
        // The callable always returns 0.5, so whatever the load draws from it is the same on every
        // iteration.
        const PlayLoad load = load_for_play(path, adv, [] { return 0.5; });
        // Stopping at the first failed load keeps a quick failure from being timed as a fast load.
        if (!load.ok()) {
            state.SkipWithError("the large adventure did not load");
            break;
        }
        benchmark::DoNotOptimize(adv.objects.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_RunnerLoad)->Unit(benchmark::kMillisecond);

void BM_ReadAndUnscramble(benchmark::State& state) {
    const std::string& path = large_file();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The bytes are unscrambled as read, with no parsing, as the baseline that the Runner's
        // load is measured against.
        scramble_in_place(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_ReadAndUnscramble)->Unit(benchmark::kMillisecond);

// Unscrambling alone, in memory: in bulk, and one key byte at a time.
const std::string& large_file_bytes() {
    static const std::string bytes = [] {
        std::ifstream in(large_file(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

void BM_Unscramble(benchmark::State& state) {
    // This is a private copy, because scramble_in_place rewrites the buffer on every iteration and
    // the shared bytes must stay as read.
    std::string bytes = large_file_bytes();
    for (auto _ : state) {
        scramble_in_place(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Unscramble)->Unit(benchmark::kMillisecond);

void BM_UnscrambleByteByByte(benchmark::State& state) {
    std::string bytes = large_file_bytes();
    for (auto _ : state) {
        // A fresh KeyStream on each pass restarts the key sequence, so every pass XORs each byte
        // with the same key as the pass before.
        KeyStream keys;
        for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ keys.next());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_UnscrambleByteByByte)->Unit(benchmark::kMillisecond);

void BM_WriteBody(benchmark::State& state) {
    const Adventure adv = make_large_adventure();
    std::size_t size = 0;
    for (auto _ : state) {
        LineWriter out;
        write_body(out, adv);
        std::string bytes = out.bytes();
        scramble_in_place(bytes);
        // Keeps the last pass's length, which is read once after the loop for the bytes-processed
        // figure.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteBody)->Unit(benchmark::kMillisecond);

void BM_SaveAdventure(benchmark::State& state) {
    const Adventure adv = make_large_adventure();
    // This file is separate from large_file's, so repeated saves never touch the file that the
    // load benchmarks read.
    const std::string path = (fs::temp_directory_path() / "vortan_bench_save.taf").string();
    for (auto _ : state) {
        const SaveResult saved = save_adventure(path, adv, "");
        if (!saved.ok) {
            state.SkipWithError("saving failed");
            break;
        }
    }
    // A failed save also ends the loop and reaches this line, so the file is removed either way.
    fs::remove(path);
}
BENCHMARK(BM_SaveAdventure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan::bench
