// Generated adventures for the large map tests and the layout benchmark.
//
// A maze: rooms on a width x height block joined by a random spanning tree of
// two-way compass exits, plus extra loops, some of them one-way, some
// diagonal links and some Up/Down exits. Room numbers are shuffled, so room
// order says nothing about position. The same seed gives the same adventure.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "map/map_layout.h"
#include "model/adventure.h"

namespace vortan::test {

struct MazeShape {
    int width = 50;
    int height = 40;
    std::uint32_t seed = 1;
    int loop_percent = 15;     // cells that get one more compass link
    int one_way_percent = 30;  // of those extra links, the ones with no way back
    int diagonal_percent = 5;  // cells that get a diagonal link
    int vertical_percent = 3;  // cells with an Up exit to some other room
};

inline Adventure generated_maze(const MazeShape& shape) {
    const int count = shape.width * shape.height;
    std::mt19937 rng(shape.seed);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };

    Adventure adv;
    adv.eight_point = 1;
    adv.rooms.resize(static_cast<size_t>(count));
    std::vector<int> room_at(static_cast<size_t>(count));  // cell index -> room number
    for (int i = 0; i < count; ++i) room_at[static_cast<size_t>(i)] = i + 1;
    for (int i = count - 1; i > 0; --i) std::swap(room_at[static_cast<size_t>(i)], room_at[static_cast<size_t>(below(i + 1))]);
    for (int r = 1; r <= count; ++r) {
        adv.room(r).short_desc = "Room " + std::to_string(r);
        adv.room(r).visited = 1;
    }
    auto cell_of = [&](int cx, int cy) { return room_at[static_cast<size_t>(cy * shape.width + cx)]; };
    auto inside = [&](int cx, int cy) { return cx >= 0 && cy >= 0 && cx < shape.width && cy < shape.height; };
    auto exit = [&](int r, int dir) -> Exit& { return adv.room(r).exits[static_cast<size_t>(dir)]; };
    auto link = [&](int cx, int cy, int dir, bool two_way) {
        int a = cell_of(cx, cy), b = cell_of(cx + dir_dx(dir), cy + dir_dy(dir));
        if (exit(a, dir).dest != 0 || exit(b, opp(dir)).dest != 0) return;
        exit(a, dir).dest = static_cast<i16>(b);
        if (two_way) exit(b, opp(dir)).dest = static_cast<i16>(a);
    };

    // Spanning tree by a depth-first walk over the block.
    std::vector<char> seen(static_cast<size_t>(count), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = 1;
    while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        int options[4], n = 0;
        for (int dir = kNorth; dir <= kWest; ++dir) {
            int nx = cx + dir_dx(dir), ny = cy + dir_dy(dir);
            if (inside(nx, ny) && !seen[static_cast<size_t>(ny * shape.width + nx)]) options[n++] = dir;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        int dir = options[below(n)];
        link(cx, cy, dir, true);
        int nx = cx + dir_dx(dir), ny = cy + dir_dy(dir);
        seen[static_cast<size_t>(ny * shape.width + nx)] = 1;
        stack.emplace_back(nx, ny);
    }
    for (int cy = 0; cy < shape.height; ++cy) {
        for (int cx = 0; cx < shape.width; ++cx) {
            if (below(100) < shape.loop_percent) {
                int dir = below(4);
                if (inside(cx + dir_dx(dir), cy + dir_dy(dir)))
                    link(cx, cy, dir, below(100) >= shape.one_way_percent);
            }
            if (below(100) < shape.diagonal_percent) {
                int dir = kNorthEast + below(4);
                if (inside(cx + dir_dx(dir), cy + dir_dy(dir))) link(cx, cy, dir, true);
            }
            if (below(100) < shape.vertical_percent) exit(cell_of(cx, cy), kUp).dest = static_cast<i16>(1 + below(count));
        }
    }
    return adv;
}

// Rooms joined at random: every room leads on to the next in a random
// direction (so all are reachable from room 1), and some lead to any room at
// all. Nothing about it fits on a grid.
inline Adventure generated_tangle(int count, std::uint32_t seed, int extra_percent = 50) {
    std::mt19937 rng(seed);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
    Adventure adv;
    adv.eight_point = 1;
    adv.rooms.resize(static_cast<size_t>(count));
    for (int r = 1; r <= count; ++r) adv.room(r).visited = 1;
    for (int r = 1; r < count; ++r) {
        int dir = kPlanarDirections[below(8)];
        adv.room(r).exits[static_cast<size_t>(dir)].dest = static_cast<i16>(r + 1);
        if (below(2)) adv.room(r + 1).exits[static_cast<size_t>(opp(dir))].dest = static_cast<i16>(r);
    }
    for (int r = 1; r <= count; ++r) {
        if (below(100) >= extra_percent) continue;
        int dir = kPlanarDirections[below(8)];
        Exit& e = adv.room(r).exits[static_cast<size_t>(dir)];
        if (e.dest == 0) e.dest = static_cast<i16>(1 + below(count));
    }
    return adv;
}

}  // namespace vortan::test
