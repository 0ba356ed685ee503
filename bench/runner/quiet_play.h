// The engine's side of the Runner benchmarks: a front end that shows and
// asks nothing, and the large adventure as the Runner loads it from its file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "large_adventure.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"
#include "runner/game/engine.h"

namespace vortan::bench {

using namespace vortan::runner;

class QuietFrontEnd : public FrontEnd {
public:
    void append_run(const StyledRun&) override {}
    void clear_pane() override {}
    Answer message_box(const Notice&, Buttons) override { return Answer::kOk; }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<int> choose(const std::string&, const std::vector<std::string>&, int) override {
        return std::nullopt;
    }
    std::optional<std::string> open_file(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> save_file(const FileDialog&) override { return std::nullopt; }
    bool wait_key() override { return true; }
    void timed_wait(int) override {}
    ClockReading clock() override { return {}; }
    double random() override { return 0.5; }
    void reseed() override {}
};

// An adventure made by make_large_adventure in play form, as the Runner
// loads it from its file.
inline Adventure adventure_in_play(const LargeAdventureSize& size) {
    const std::string path = (std::filesystem::temp_directory_path() / "vortan_runner_bench.taf").string();
    save_adventure(path, vortan::bench::make_large_adventure(size), "");
    Adventure loaded;
    const PlayLoad load = load_for_play(path, loaded, [] { return 0.5; });
    std::remove(path.c_str());
    if (load.status != PlayLoadStatus::kLoaded) std::fprintf(stderr, "the benchmark adventure did not load\n");
    return loaded;
}

// The large adventure in play form.
inline const Adventure& large_adventure_in_play() {
    static const Adventure adv = adventure_in_play({});
    return adv;
}

}  // namespace vortan::bench
