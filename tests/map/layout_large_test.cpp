// Thousands of rooms: every reachable room gets a cell of its own, the work
// stays within the layout's limits, and nothing recurses as deep as the map.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>

#include "generated_map.h"
#include "map_fixture.h"

namespace vortan::test {
namespace {

// The rooms the layout must place: reachable from the start through planar
// exits, never through a hidden room, and in the Runner not beyond an
// unvisited one.
std::vector<char> reachable(const Adventure& adv, int start, MapScope scope) {
    std::vector<char> seen(static_cast<size_t>(adv.room_count()) + 1, 0);
    if (!adv.valid_room(start) || adv.room(start).map_hidden) return seen;
    std::deque<int> queue{start};
    seen[static_cast<size_t>(start)] = 1;
    while (!queue.empty()) {
        int r = queue.front();
        queue.pop_front();
        if (scope == MapScope::kVisitedRooms && !adv.room(r).visited) continue;
        for (int dir : kPlanarDirections) {
            int d = adv.room(r).exits[static_cast<size_t>(dir)].dest;
            if (!adv.valid_room(d) || seen[static_cast<size_t>(d)] || adv.room(d).map_hidden) continue;
            seen[static_cast<size_t>(d)] = 1;
            queue.push_back(d);
        }
    }
    return seen;
}

void expect_reachable_placed(const Adventure& adv, const MapLayout& layout, int start, MapScope scope) {
    std::vector<char> expected = reachable(adv, start, scope);
    int missing = 0, extra = 0;
    for (int r = 1; r <= adv.room_count(); ++r) {
        if (expected[static_cast<size_t>(r)] && !layout.placed(r)) ++missing;
        if (!expected[static_cast<size_t>(r)] && layout.placed(r)) ++extra;
    }
    EXPECT_EQ(missing, 0) << "reachable rooms left without a cell";
    EXPECT_EQ(extra, 0) << "unreachable rooms placed";
}

// A bound on the work derived from the layout's limits: every room's eight
// exits are followed once, each of at most 1000 shifts moves each room at
// most once, and the cells examined are counted in the same measure.
std::int64_t work_bound(const Adventure& adv) {
    std::int64_t n = adv.room_count();
    return 64 * n + (kMapMaxShifts + 1) * n * 4 + 2000000;
}

TEST(MapLayoutLarge, TwoThousandRoomMaze) {
    MazeShape shape;  // 50 x 40
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        shape.seed = seed;
        Adventure adv = generated_maze(shape);
        ASSERT_EQ(adv.room_count(), 2000);
        MapLayout layout = layout_map(adv, 1, MapScope::kAllRooms);
        EXPECT_EQ(placed_count(layout), 2000) << "seed " << seed;
        expect_distinct_cells(adv, layout);
        expect_tidy(adv, layout);
        EXPECT_LE(layout.shift_count, kMapMaxShifts);
        EXPECT_LE(layout.steps, work_bound(adv));
        // The maze fits its block exactly, so every exit leads to the
        // neighbouring cell in its direction.
        int misplaced = 0;
        for (int r = 1; r <= adv.room_count(); ++r)
            for (int dir : kPlanarDirections) {
                int d = adv.room(r).exits[static_cast<size_t>(dir)].dest;
                if (d == 0) continue;
                misplaced += layout.cell(d).x != layout.cell(r).x + dir_dx(dir) ||
                             layout.cell(d).y != layout.cell(r).y + dir_dy(dir);
            }
        EXPECT_EQ(misplaced, 0) << "seed " << seed;
        EXPECT_EQ(layout.columns(), shape.width);
        EXPECT_EQ(layout.rows(), shape.height);
        std::printf("maze seed %u: %d x %d cells, %d shifts, failure %d, %d relocated, %lld steps\n", seed,
                    layout.columns(), layout.rows(), layout.shift_count, static_cast<int>(layout.failure),
                    layout.relocated, static_cast<long long>(layout.steps));
    }
}

TEST(MapLayoutLarge, TwoThousandRoomMazeInTheRunner) {
    Adventure adv = generated_maze(MazeShape{});
    std::mt19937 rng(7);
    for (int r = 1; r <= adv.room_count(); ++r) adv.room(r).visited = rng() % 3 != 0;
    adv.room(1).visited = 1;
    MapLayout layout = layout_map(adv, 1, MapScope::kVisitedRooms);
    expect_reachable_placed(adv, layout, 1, MapScope::kVisitedRooms);
    expect_distinct_cells(adv, layout);
    EXPECT_LE(layout.steps, work_bound(adv));
}

TEST(MapLayoutLarge, TangledExitsFromEveryStart) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        int count = seed <= 35 ? 5 + static_cast<int>(seed) * 3 : 2000;
        Adventure adv = generated_tangle(count, seed);
        if (seed % 4 == 0) adv.room(count / 2).map_hidden = 1;
        for (MapScope scope : {MapScope::kAllRooms, MapScope::kVisitedRooms}) {
            if (scope == MapScope::kVisitedRooms)
                for (int r = 5; r <= count; r += 5) adv.room(r).visited = 0;
            int start = 1 + static_cast<int>(seed) % count;
            if (adv.room(start).map_hidden) start = 1;
            MapLayout layout = layout_map(adv, start, scope);
            SCOPED_TRACE("seed " + std::to_string(seed));
            expect_reachable_placed(adv, layout, start, scope);
            expect_distinct_cells(adv, layout);
            expect_tidy(adv, layout);
            EXPECT_LE(layout.shift_count, kMapMaxShifts);
            EXPECT_LE(layout.steps, work_bound(adv));
            if (count == 2000)
                std::printf("tangle seed %u: %d placed, %d shifts, failure %d, %d relocated, %lld steps\n", seed,
                            placed_count(layout), layout.shift_count, static_cast<int>(layout.failure),
                            layout.relocated, static_cast<long long>(layout.steps));
        }
    }
}

// A chain of 30000 rooms eastwards: placing it would recurse 30000 deep.
TEST(MapLayoutLarge, VeryLongChainNeedsNoDeepRecursion) {
    const int count = 30000;
    RoomsBuilder b(count);
    for (int r = 1; r < count; ++r) b.link(r, kEast, r + 1);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(placed_count(layout), count);
    EXPECT_EQ(layout.columns(), count);
    EXPECT_EQ(layout.rows(), 1);
    EXPECT_EQ(rel(layout, count), Cell(count - 1, 0));
}

// A long row pushed in one shift: room 1's West neighbour cell is taken, so
// room 1 shifts east and pushes the whole row of linked rooms ahead of it.
TEST(MapLayoutLarge, ShiftPushingThousandsOfRoomsNeedsNoDeepRecursion) {
    const int row = 10000;
    // 1 .. row eastwards on row 0; row's South -> the return row westwards,
    // which ends under and then beside 1 (room `last`, west of 1, not linked to it).
    const int back = row + 1, last = 2 * row + 2, west = last + 1;
    RoomsBuilder b(west);
    for (int r = 1; r < row; ++r) b.link(r, kEast, r + 1);
    b.link(row, kSouth, back);
    for (int r = back; r < last - 1; ++r) b.link(r, kWest, r + 1);
    b.link(last - 1, kNorth, last);
    b.one_way(1, kWest, west);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(placed_count(layout), west);
    EXPECT_EQ(layout.shift_count, 1);
    expect_distinct_cells(b.adv, layout);
    // The top row moved east as one: it is still unbroken.
    for (int r = 1; r < row; ++r) ASSERT_EQ(layout.cell(r + 1).x, layout.cell(r).x + 1) << r;
    EXPECT_EQ(layout.cell(west).x + 1, layout.cell(1).x);
}

}  // namespace
}  // namespace vortan::test
