// Small adventures for the map tests: rooms joined by exits, and checks that
// hold for every layout.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "map/map_grid.h"
#include "map/map_layout.h"
#include "model/adventure.h"

namespace vortan::test {

class RoomsBuilder {
public:
    explicit RoomsBuilder(int rooms, bool visited = true) {
        adv.eight_point = 1;
        adv.rooms.resize(static_cast<size_t>(rooms));
        for (int r = 1; r <= rooms; ++r) {
            adv.room(r).short_desc = "Room " + std::to_string(r);
            adv.room(r).visited = visited ? 1 : 0;
        }
    }
    // An exit from a to b in dir, and the exit back.
    RoomsBuilder& link(int a, int dir, int b) {
        one_way(a, dir, b);
        adv.room(b).exits[static_cast<size_t>(opp_any(dir))].dest = static_cast<i16>(a);
        return *this;
    }
    RoomsBuilder& one_way(int a, int dir, int b) {
        adv.room(a).exits[static_cast<size_t>(dir)].dest = static_cast<i16>(b);
        return *this;
    }
    RoomsBuilder& hidden(int r) {
        adv.room(r).map_hidden = 1;
        return *this;
    }
    RoomsBuilder& unvisited(int r) {
        adv.room(r).visited = 0;
        return *this;
    }
    Adventure adv;

private:
    // Up<->Down and In<->Out as well as the planar opposites.
    static int opp_any(int dir) {
        switch (dir) {
        case kUp: return kDown;
        case kDown: return kUp;
        case kIn: return kOut;
        case kOut: return kIn;
        default: return opp(dir);
        }
    }
};

using Cell = std::pair<int, int>;

// Cells relative to the top-left of the bounds, so tests read as pictures.
inline Cell rel(const MapLayout& layout, int room) {
    const MapCell& c = layout.cell(room);
    return {c.x - layout.min_x, c.y - layout.min_y};
}

// No two placed rooms share a cell, and every drawn room lies inside the bounds.
inline void expect_distinct_cells(const Adventure& adv, const MapLayout& layout) {
    std::map<Cell, int> owner;
    for (int r = 1; r <= adv.room_count(); ++r) {
        if (!layout.placed(r)) continue;
        Cell c{layout.cell(r).x, layout.cell(r).y};
        auto [it, fresh] = owner.emplace(c, r);
        EXPECT_TRUE(fresh) << "rooms " << it->second << " and " << r << " share cell (" << c.first
                           << ", " << c.second << ")";
        if (layout.drawn(adv, r)) {
            EXPECT_GE(c.first, layout.min_x) << "room " << r;
            EXPECT_LE(c.first, layout.max_x) << "room " << r;
            EXPECT_GE(c.second, layout.min_y) << "room " << r;
            EXPECT_LE(c.second, layout.max_y) << "room " << r;
        }
    }
}

inline int placed_count(const MapLayout& layout) {
    int n = 0;
    for (const MapCell& c : layout.cells) n += c.placed ? 1 : 0;
    return n;
}

// After tidy_up no row of the bounds is left with nothing but empty cells
// and vertical lines, and no column with nothing but empty cells and
// horizontal lines.
inline void expect_tidy(const Adventure& adv, const MapLayout& layout) {
    MapGrid grid(adv);
    for (int r = 1; r <= adv.room_count(); ++r)
        if (layout.placed(r)) grid.place(r, layout.cell(r).x, layout.cell(r).y);
    for (int y = layout.min_y; y <= layout.max_y; ++y) {
        bool kept = false;
        for (int x = layout.min_x; x <= layout.max_x && !kept; ++x) {
            int m = grid.check_grid(x, y);
            kept = m > 0 || m == kCellHorizontalLine;
        }
        EXPECT_TRUE(kept) << "row " << y << " could be removed";
    }
    for (int x = layout.min_x; x <= layout.max_x; ++x) {
        bool kept = false;
        for (int y = layout.min_y; y <= layout.max_y && !kept; ++y) {
            int m = grid.check_grid(x, y);
            kept = m > 0 || m == kCellVerticalLine;
        }
        EXPECT_TRUE(kept) << "column " << x << " could be removed";
    }
}

}  // namespace vortan::test
