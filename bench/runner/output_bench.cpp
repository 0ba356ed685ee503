// How long the output routine and the room view take on a large adventure:
// every shown text scans all objects and variables for references.
#include <benchmark/benchmark.h>

#include "runner/game/engine.h"
#include "runner/output/output.h"
#include "runner/world/room_view.h"
#include "runner/state/object_queries.h"

namespace {

using namespace vortan;
using namespace vortan::runner;

// Times display on a reply full of references, view_room for room 1, and object_in_sight over
// every object, on adventures of 100 or 1,000 objects. NullFrontEnd answers every front-end
// request with nothing or a fixed value and only counts appended characters, so the time is spent
// in the engine and not in drawing. large_adventure builds 50 rooms and 200 variables, makes every
// object an open container, and puts every third object inside the one before it, so the object
// scans also walk nesting.
class NullFrontEnd : public FrontEnd {
public:
    size_t characters = 0;
    // Counts characters instead of keeping them, so memory stays flat however many iterations run.
    void append_run(const StyledRun& run) override { characters += run.text.size(); }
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

// 50 rooms, `objects` objects (a third of them nested in containers), 200 variables.
Adventure large_adventure(int objects) {
    Adventure adv;
    adv.rooms.resize(50);
    for (int r = 0; r < 50; ++r) adv.rooms[static_cast<size_t>(r)].long_desc = "Room " + std::to_string(r) + ".";
    for (int i = 0; i < objects; ++i) {
        Object o;
        o.prefix = "a";
        o.name = "thing" + std::to_string(i);
        o.seen = 1;
        o.container = 1;
        o.open_state = 6;
        // Objects with i % 3 == 2 sit inside object i - 1, which is itself in a room: object 2 is
        // inside object 1, which is in room 1 + 1 % 50 = 2.
        if (i % 3 == 2) {
            o.location = loc::kInside;
            o.parent = static_cast<i16>(i - 1);
        } else {
            // Object 0 goes into room 1, object 1 into room 2, and so on, wrapping after 50.
            o.location = static_cast<i16>(1 + i % 50);
        }
        adv.objects.push_back(o);
    }
    for (int v = 0; v < 200; ++v) adv.variables.push_back({"var" + std::to_string(v), v});
    adv.player.room = 1;
    return adv;
}

void BM_DisplayReplyWithReferences(benchmark::State& state) {
    NullFrontEnd front;
    Engine engine(front);
    engine.adv = large_adventure(static_cast<int>(state.range(0)));
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "You have %score% points, %var17% coins and <b>%t_var3%</b> keys; %in_thing4%.  ";
    for (auto _ : state) display(engine, text, kTextStyle);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DisplayReplyWithReferences)->Arg(100)->Arg(1000);

void BM_ViewRoom(benchmark::State& state) {
    NullFrontEnd front;
    Engine engine(front);
    engine.adv = large_adventure(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Cleared on every pass, so each view starts from an empty reply instead of adding to the
        // last one.
        engine.turn.reply_text.clear();
        view_room(engine, 1, false);
        benchmark::DoNotOptimize(engine.turn.reply_text.data());
    }
}
BENCHMARK(BM_ViewRoom)->Arg(100)->Arg(1000);

void BM_ObhereAllObjects(benchmark::State& state) {
    Adventure adv = large_adventure(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int here = 0;
        // Adds each result as an int, so here ends as the count of objects in sight from the
        // player's room.
        for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) here += object_in_sight(adv, ob);
        benchmark::DoNotOptimize(here);
    }
}
BENCHMARK(BM_ObhereAllObjects)->Arg(1000);

}  // namespace
