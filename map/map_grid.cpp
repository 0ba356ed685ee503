/*
 * Stores each placed room's cell in vectors indexed by room number and mirrors them in three
 * indexes, by cell key, by row and by column. Each index holds std::set values ordered by room
 * number, so a lookup gives the lowest-numbered room, just as a scan in room order would. place,
 * move and move_all keep the indexes and the extent in step. check_grid combines the cell lookup
 * with two line tests that use the reverse West and North exit lists built in the constructor, and
 * nearest_empty_cell searches outward with check_grid.
 */
#include "map/map_grid.h"

#include <algorithm>
#include <cstdlib>

namespace vortan {

// Room numbers index the vectors directly, so they have room_count + 1 slots.
MapGrid::MapGrid(const Adventure& adv)
    : adv_(adv),
      placed_(static_cast<size_t>(adv.room_count()) + 1, 0),
      x_(placed_.size(), 0),
      y_(placed_.size(), 0),
      west_from_(placed_.size()),
      north_from_(placed_.size()) {
    for (int j = 1; j <= adv.room_count(); ++j) {
        const Room& room = adv.room(j);
        int west = room.exits[kWest].dest;
        int north = room.exits[kNorth].dest;
        // Invalid destinations and self-links are skipped. Because j rises, each reverse list is
        // in ascending room order.
        if (adv.valid_room(west) && west != j) west_from_[static_cast<size_t>(west)].push_back(j);
        if (adv.valid_room(north) && north != j) north_from_[static_cast<size_t>(north)].push_back(j);
    }
}

void MapGrid::index(int room) {
    int x = x_[static_cast<size_t>(room)], y = y_[static_cast<size_t>(room)];
    cells_[key(x, y)].insert(room);
    rows_[y].insert(room);
    columns_[x].insert(room);
    // The extent only ever grows here, so after move it may still cover cells that rooms have
    // left. Only move_all recomputes it.
    min_x_ = std::min(min_x_, x);
    max_x_ = std::max(max_x_, x);
    min_y_ = std::min(min_y_, y);
    max_y_ = std::max(max_y_, y);
}

void MapGrid::unindex(int room) {
    int x = x_[static_cast<size_t>(room)], y = y_[static_cast<size_t>(room)];
    // Requires the room to be indexed under its current x_/y_. Empty sets are erased so that an
    // absent row or column means an empty one, which row_empty and column_empty rely on.
    auto erase_from = [room](auto& map, auto k) {
        auto it = map.find(k);
        it->second.erase(room);
        if (it->second.empty()) map.erase(it);
    };
    erase_from(cells_, key(x, y));
    erase_from(rows_, y);
    erase_from(columns_, x);
}

void MapGrid::place(int room, int x, int y) {
    // Checked before indexing: when the grid is empty the extent must start at this cell, not at
    // the zero defaults.
    bool first = cells_.empty();
    placed_[static_cast<size_t>(room)] = 1;
    x_[static_cast<size_t>(room)] = x;
    y_[static_cast<size_t>(room)] = y;
    if (first) {
        min_x_ = max_x_ = x;
        min_y_ = max_y_ = y;
    }
    index(room);
}

void MapGrid::move(int room, int x, int y) {
    // Must run before x_/y_ change, since it finds the room's sets by its old cell.
    unindex(room);
    x_[static_cast<size_t>(room)] = x;
    y_[static_cast<size_t>(room)] = y;
    index(room);
}

void MapGrid::move_all(const std::vector<int>& new_x, const std::vector<int>& new_y) {
    // new_x and new_y are indexed by room number and read only for placed rooms. The extent is
    // reseeded from the first placed room.
    cells_.clear();
    rows_.clear();
    columns_.clear();
    bool first = true;
    for (int r = 1; r <= room_count(); ++r) {
        if (!placed(r)) continue;
        x_[static_cast<size_t>(r)] = new_x[static_cast<size_t>(r)];
        y_[static_cast<size_t>(r)] = new_y[static_cast<size_t>(r)];
        if (first) {
            min_x_ = max_x_ = x_[static_cast<size_t>(r)];
            min_y_ = max_y_ = y_[static_cast<size_t>(r)];
            first = false;
        }
        index(r);
    }
}

int MapGrid::first_room_at(int x, int y) const {
    auto it = cells_.find(key(x, y));
    // begin() of the ordered set is the lowest room number.
    return it == cells_.end() ? 0 : *it->second.begin();
}

const std::set<int>* MapGrid::rooms_at(int x, int y) const {
    auto it = cells_.find(key(x, y));
    return it == cells_.end() ? nullptr : &it->second;
}

bool MapGrid::row_has_room_between(int y, int x_from, int x_to) const {
    auto it = rows_.find(y);
    if (it == rows_.end()) return false;
    for (int r : it->second) {
        int x = x_[static_cast<size_t>(r)];
        if (x >= x_from && x <= x_to) return true;
    }
    return false;
}

bool MapGrid::column_has_room_between(int x, int y_from, int y_to) const {
    auto it = columns_.find(x);
    if (it == columns_.end()) return false;
    for (int r : it->second) {
        int y = y_[static_cast<size_t>(r)];
        if (y >= y_from && y <= y_to) return true;
    }
    return false;
}

// Only the first room in room order to the left is examined: a line from a
// later room does not mark the cell.
bool MapGrid::on_horizontal_line(int x, int y) const {
    auto row = rows_.find(y);
    if (row == rows_.end()) return false;
    // The row's set is ordered by room number, not by x, so this picks the lowest-numbered room to
    // the left, which is not always the nearest.
    int left = 0;
    for (int r : row->second) {
        if (x_[static_cast<size_t>(r)] < x) {
            left = r;
            break;
        }
    }
    if (left == 0) return false;
    for (int j : west_from_[static_cast<size_t>(left)])
        if (placed(j) && y_[static_cast<size_t>(j)] == y && x_[static_cast<size_t>(j)] > x) return true;
    return false;
}

bool MapGrid::on_vertical_line(int x, int y) const {
    auto column = columns_.find(x);
    if (column == columns_.end()) return false;
    // Unlike the horizontal test, every room above the cell in this column is tried.
    for (int above : column->second) {
        if (y_[static_cast<size_t>(above)] >= y) continue;
        for (int j : north_from_[static_cast<size_t>(above)])
            if (placed(j) && x_[static_cast<size_t>(j)] == x && y_[static_cast<size_t>(j)] > y) return true;
    }
    return false;
}

int MapGrid::check_grid(int x, int y) const {
    ++probes_;
    // A room outranks a line, and a horizontal line outranks a vertical one. probes_ counts calls
    // made through empty() too.
    if (int room = first_room_at(x, y)) return room;
    if (on_horizontal_line(x, y)) return kCellHorizontalLine;
    if (on_vertical_line(x, y)) return kCellVerticalLine;
    return kCellEmpty;
}

std::vector<std::pair<int, int>> MapGrid::shared_cells() const {
    std::vector<std::pair<int, int>> shared;
    for (int r = 1; r <= room_count(); ++r) {
        if (!placed(r)) continue;
        const std::set<int>* here = rooms_at(x(r), y(r));
        // here cannot be null for a placed room. Reporting only from the lowest room in the set
        // lists each shared cell once.
        if (here->size() > 1 && *here->begin() == r) shared.emplace_back(x(r), y(r));
    }
    return shared;
}

std::pair<int, int> MapGrid::nearest_empty_cell(int x, int y) const {
    if (empty(x, y)) return {x, y};
    // Beyond the extent of the placed rooms every cell is empty, so the
    // search ends at the latest one ring outside it.
    int limit = std::max({std::abs(x - min_x_), std::abs(x - max_x_), std::abs(y - min_y_),
                          std::abs(y - max_y_)}) + 1;
    std::vector<std::pair<int, int>> ring;
    for (int radius = 1; radius <= limit; ++radius) {
        ring.clear();
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == radius) ring.emplace_back(dx, dy);
        // Closest first; ties go to the cell higher up, then further left.
        std::stable_sort(ring.begin(), ring.end(), [](auto a, auto b) {
            // With radius 1 the order is (0,-1), (-1,0), (1,0), (0,1), then (-1,-1), (1,-1),
            // (-1,1), (1,1).
            int da = a.first * a.first + a.second * a.second;
            int db = b.first * b.first + b.second * b.second;
            if (da != db) return da < db;
            if (a.second != b.second) return a.second < b.second;
            return a.first < b.first;
        });
        for (auto [dx, dy] : ring)
            if (empty(x + dx, y + dy)) return {x + dx, y + dy};
    }
    // Reached only if no ring cell was reported empty; it is the cell one column right of the
    // extent, in the same row.
    return {max_x_ + 1, y};
}

}  // namespace vortan
