// The cells the map layout has handed out, and what occupies a cell.
//
// The layout asks "what is at (x, y)?" thousands of times while rooms keep
// moving, so the placed rooms are indexed by cell, by row and by column.
// The answers are the same as searching the room list in room order: every
// index keeps its rooms sorted by room number.
#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

#include "model/adventure.h"

namespace vortan {

// What check_grid reports for a cell besides a room number.
inline constexpr int kCellEmpty = -1;
inline constexpr int kCellBlocked = -2;     // a room that does not link back
inline constexpr int kCellHorizontalLine = -3;
inline constexpr int kCellVerticalLine = -4;

class MapGrid {
public:
    // Starts an empty grid for the rooms of `adv` (which must outlive the grid).
    explicit MapGrid(const Adventure& adv);

    int room_count() const { return static_cast<int>(placed_.size()) - 1; }
    bool placed(int room) const { return placed_[static_cast<size_t>(room)] != 0; }
    int x(int room) const { return x_[static_cast<size_t>(room)]; }
    int y(int room) const { return y_[static_cast<size_t>(room)]; }

    // Gives an unplaced room its cell.
    void place(int room, int x, int y);
    // Moves a placed room to another cell.
    void move(int room, int x, int y);
    // Moves many placed rooms at once (new cells in room order), rebuilding the indexes.
    void move_all(const std::vector<int>& new_x, const std::vector<int>& new_y);

    // A room number, kCellHorizontalLine, kCellVerticalLine or kCellEmpty.
    int check_grid(int x, int y) const;
    bool empty(int x, int y) const { return check_grid(x, y) == kCellEmpty; }

    // The lowest-numbered room at a cell, 0 when none.
    int first_room_at(int x, int y) const;
    // True when a room lies in row y between the columns x_from and x_to (inclusive).
    bool row_has_room_between(int y, int x_from, int x_to) const;
    bool column_has_room_between(int x, int y_from, int y_to) const;
    // The line tests of check_grid on their own.
    bool on_horizontal_line(int x, int y) const;
    bool on_vertical_line(int x, int y) const;
    // True when no room at all lies in that row or column.
    bool row_empty(int y) const { return rows_.find(y) == rows_.end(); }
    bool column_empty(int x) const { return columns_.find(x) == columns_.end(); }

    // Cells holding more than one room, each listed once.
    std::vector<std::pair<int, int>> shared_cells() const;
    const std::set<int>* rooms_at(int x, int y) const;

    // The nearest cell to (x, y) that check_grid reports empty, searching
    // rings of growing distance; always finds one.
    std::pair<int, int> nearest_empty_cell(int x, int y) const;

    // Cells examined so far, a measure of the work done.
    std::int64_t probes() const { return probes_; }

private:
    static std::int64_t key(int x, int y) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
    }
    void index(int room);
    void unindex(int room);

    const Adventure& adv_;
    std::vector<std::uint8_t> placed_;  // by room number, slot 0 unused
    std::vector<int> x_, y_;
    std::unordered_map<std::int64_t, std::set<int>> cells_;
    std::unordered_map<int, std::set<int>> rows_, columns_;
    // west_from_[i]: the rooms whose West exit leads to room i; likewise North.
    std::vector<std::vector<int>> west_from_, north_from_;
    int min_x_ = 0, max_x_ = 0, min_y_ = 0, max_y_ = 0;  // extent of the placed rooms
    mutable std::int64_t probes_ = 0;
};

}  // namespace vortan
