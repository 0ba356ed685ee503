// One turn on the large adventure: every command is matched against every
// pattern of every task.
#include <benchmark/benchmark.h>

#include "bench/large_adventure.h"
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

void play_turn(benchmark::State& state, const char* command) {
    QuietFrontEnd front;
    Engine engine(front);
    engine.adv = vortan::bench::make_large_adventure();
    engine.game.playing = true;
    for (auto _ : state) {
        engine.turn.command = command;
        evaluate(engine);
    }
}

void BM_TurnMatchingNothing(benchmark::State& state) { play_turn(state, "frobnicate the gizmo"); }
BENCHMARK(BM_TurnMatchingNothing);

void BM_TurnMatchingLastTask(benchmark::State& state) { play_turn(state, "shine widget499"); }
BENCHMARK(BM_TurnMatchingLastTask);

}  // namespace
