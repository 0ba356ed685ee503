// Reading a large adventure of version 3.80 (2,000 rooms, 5,000 objects,
// 5,000 tasks of 10 commands, conditions and moves) with its conversions,
// beside reading the same adventure once it has been saved as 3.90.
#include <benchmark/benchmark.h>

#include <string>

#include "model/line_io.h"
#include "model/taf_body.h"
#include "model/taf_legacy.h"

namespace vortan {
namespace {

// Times read_body_legacy on a generated 3.80 body against read_body_stored on the same adventure
// after it has been converted and written in the stored form. Lines builds text one CR LF line at
// a time, and n writes a number as its decimal text. large_380_body lays down the header, 2,000
// rooms, 5,000 objects and 5,000 tasks field by field in a fixed order. body_380 builds the text
// once, and both benchmarks share it.
constexpr int kRooms = 2000, kObjects = 5000, kTasks = 5000;

class Lines {
public:
    Lines& t(const std::string& s) {
        text_ += s;
        text_ += "\r\n";
        return *this;
    }
    Lines& n(long long v) { return t(std::to_string(v)); }
    // Moves the text out, leaving the builder's string in a valid but unspecified state, so call
    // it once, at the end.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

std::string large_380_body() {
    Lines f;
    f.t("Welcome to the large adventure.").t("**").n(0).t("The end.").t("**");
    f.t("Large").t("Bench").n(7).t("What?").n(1).n(0).n(3);
    f.n(kRooms);
    for (int r = 1; r <= kRooms; ++r) {
        f.t("Room " + std::to_string(r)).t("A room of the benchmark, number " + std::to_string(r) + ".").t("");
        for (int d = 0; d < 8; ++d) {
            // Only two of the eight directions get exits: the first leads to the next room and the
            // third to the previous one, so the rooms form a chain. Room 1 has only the first, and
            // room 2000 only the third. A nonzero destination is followed by two more zeros.
            const int dest = d == 0 && r < kRooms ? r + 1 : d == 2 && r > 1 ? r - 1 : 0;
            f.n(dest);
            if (dest != 0) f.n(0).n(0);
        }
        f.t("").n(0).t("").n(0).n(0).t("").n(0);
    }
    f.n(kObjects);
    int containers = 0;
    for (int i = 0; i < kObjects; ++i) {
        // Every fifth object (i % 5 == 4) is static; it writes a shorter run of fields and is
        // placed by 1 + i % 2000.
        const bool is_static = i % 5 == 4;
        f.t("a").t("thing " + std::to_string(i)).t("item").n(is_static ? -1 : 0).t("A thing.");
        if (is_static) {
            f.n(0).n(0).n(0).t("").n(1).n(1 + i % kRooms).n(0).n(0).n(0).n(0).n(0);
            continue;
        }
        const bool container = i % 10 == 0;
        // An object with i % 10 == 1 goes into the most recent container. Object 1 goes into
        // container index 0 (object 0), and object 11 into index 1 (object 10).
        const bool inside = i % 10 == 1 && containers > 0;
        f.n(inside ? 2 : 3 + i % kRooms).n(0).n(0).t("");
        f.n(container ? 1 : 0).n(container ? 5 : 0).n(i % 7 == 0 ? 1 : 0).n(i % 5).n(inside ? containers - 1 : 0);
        f.n(container ? 5 : 0).n(0).n(0).n(0).n(0);
        // Counted after the object is written, so an object never points at itself as its own
        // container.
        if (container) ++containers;
    }
    f.n(kTasks);
    for (int i = 0; i < kTasks; ++i) {
        f.n(9);
        for (int c = 0; c < 10; ++c) f.t("command " + std::to_string(c) + " of task " + std::to_string(i));
        f.t("Done.").t("").t("").t("").n(0).n(0).n(1).n(1);
        for (int s = 0; s < 6; ++s) f.n(s < 2 ? 3 + i % 100 : 0).n(s < 2 ? 4 : 0).n(0);
        f.n(0).n(-1).n(0).n(0).n(2).n(0).n(0).n(0).n(i > 0 ? i : 0).n(0);
        f.t("You need it.").t("Not yet.").t("").t("").n(0).n(0).t("").n(0);
        f.n(1).n(i % kRooms).n(0).n(1).t("").n(0).n(0);
    }
    f.n(0).n(0).n(0).n(0).t("    Tarn    ");
    return f.take();
}

const std::string& body_380() {
    static const std::string body = large_380_body();
    return body;
}

void BM_ReadVersion380(benchmark::State& state) {
    const std::string& body = body_380();
    for (auto _ : state) {
        LineReader in(body);
        Adventure adv;
        read_body_legacy(in, adv, 380);
        benchmark::DoNotOptimize(adv.tasks.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_ReadVersion380)->Unit(benchmark::kMillisecond);

void BM_ReadSavedAs390(benchmark::State& state) {
    // The conversion, check and write run once, before the timed loop, so only the stored read is
    // measured.
    LineReader old(body_380());
    Adventure converted;
    read_body_legacy(old, converted, 380);
    check_stored_references(converted);  // the benchmark file is a sound adventure
    LineWriter out;
    write_body(out, converted);
    const std::string body = out.bytes();
    for (auto _ : state) {
        LineReader in(body);
        in.text();  // the version line
        Adventure adv;
        read_body_stored(in, adv);
        benchmark::DoNotOptimize(adv.tasks.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_ReadSavedAs390)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vortan
