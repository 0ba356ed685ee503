// One turn on the large adventure: every command is matched against every
// pattern of every task.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "large_adventure.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"
#include "runner/engine.h"
#include "runner/interpreter/input.h"

namespace {

using namespace vortan;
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

// The large adventure in play form, as the Runner loads it from its file.
const Adventure& large_adventure_in_play() {
    static const Adventure adv = [] {
        const std::string path = (std::filesystem::temp_directory_path() / "vortan_turn_bench.taf").string();
        save_adventure(path, vortan::bench::make_large_adventure(), "");
        Adventure loaded;
        const PlayLoad load = load_for_play(path, loaded, [] { return 0.5; });
        std::remove(path.c_str());
        if (load.status != PlayLoadStatus::kLoaded) std::fprintf(stderr, "the large adventure did not load\n");
        return loaded;
    }();
    return adv;
}

void play_turn(benchmark::State& state, const std::string& command) {
    QuietFrontEnd front;
    Engine engine(front);
    engine.adv = large_adventure_in_play();
    engine.game.playing = true;
    for (auto _ : state) {
        engine.turn.command = command;
        evaluate(engine);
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
        evaluate(engine);
    }
    state.SetLabel(command);
}
BENCHMARK(BM_TurnMatchingLastTask)->Unit(benchmark::kMicrosecond);

}  // namespace
