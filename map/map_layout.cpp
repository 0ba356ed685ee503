#include "map/map_layout.h"

#include <algorithm>

#include "map/map_grid.h"
#include "map/map_links.h"

namespace vortan {

int opp(int dir) {
    switch (dir) {
    case kNorth: return kSouth;
    case kSouth: return kNorth;
    case kEast: return kWest;
    case kWest: return kEast;
    case kNorthEast: return kSouthWest;
    case kSouthWest: return kNorthEast;
    case kSouthEast: return kNorthWest;
    case kNorthWest: return kSouthEast;
    default: return 0;
    }
}

bool is_planar(int dir) {
    return (dir >= kNorth && dir <= kWest) || (dir >= kNorthEast && dir <= kNorthWest);
}

int dir_dx(int dir) {
    switch (dir) {
    case kEast: case kNorthEast: case kSouthEast: return 1;
    case kWest: case kSouthWest: case kNorthWest: return -1;
    default: return 0;
    }
}

int dir_dy(int dir) {
    switch (dir) {
    case kNorth: case kNorthEast: case kNorthWest: return -1;
    case kSouth: case kSouthEast: case kSouthWest: return 1;
    default: return 0;
    }
}

bool MapLayout::drawn(const Adventure& adv, int room) const {
    if (!placed(room) || !adv.valid_room(room)) return false;
    return scope == MapScope::kAllRooms || adv.room(room).visited != 0;
}

namespace {

bool is_compass(int dir) { return dir >= kNorth && dir <= kWest; }
bool vertical(int dir) { return dir == kNorth || dir == kSouth; }

// One layout run. Rooms are laid out depth first from the start room; the
// depth-first walk and the dragging of linked rooms during a shift both use
// explicit stacks, so a chain of thousands of rooms cannot exhaust the call stack.
class Layouter {
public:
    Layouter(const Adventure& adv, MapScope scope)
        : adv_(adv), scope_(scope), grid_(adv),
          moved_(static_cast<size_t>(adv.room_count()) + 1, 0) {}

    MapLayout run(int start_room);

private:
    struct Walk {
        int room;
        int next;  // index into kPlanarDirections
    };
    struct Drag {
        int room;
        int old_x, old_y;
        int next;  // next compass exit, 0..3
    };

    const Room& room(int r) const { return adv_.room(r); }
    int dest(int r, int dir) const { return room(r).exits[static_cast<size_t>(dir)].dest; }
    bool hidden(int r) const { return room(r).map_hidden != 0; }
    bool visited(int r) const { return scope_ == MapScope::kAllRooms || room(r).visited != 0; }
    bool stopped() const { return failure_ != MapFailure::kNone; }
    bool empty(int x, int y) const { return grid_.empty(x, y); }

    void widen(int r) {
        if (!visited(r)) return;
        min_x_ = std::min(min_x_, grid_.x(r));
        max_x_ = std::max(max_x_, grid_.x(r));
        min_y_ = std::min(min_y_, grid_.y(r));
        max_y_ = std::max(max_y_, grid_.y(r));
    }

    bool place(int r, int x, int y);
    void set_grid(int start, int x, int y);
    void follow_exit(int rno, int dir);
    void place_at_nearest(int r, int x, int y);
    void align(int rno, int dir, int target);
    bool aligned(int rno, int dir, int target) const;
    void clear_line(int rno, int dir, int target, int& x, int& y);

    void sh(int rno, int& x, int& y, int dir);
    void shuffle(int rno, int dir);
    void shift_towards_linked_ns(int rno, int& x, int& y);
    void shift_towards_linked_ew(int rno, int& x, int& y);
    void trytoinc_x(int rno, int& x, int& y, int xrno, int match);
    void trytodec_x(int rno, int& x, int& y, int xrno, int match);
    void trytoinc_y(int rno, int& x, int& y, int xrno, int match);
    void trytodec_y(int rno, int& x, int& y, int xrno, int match);

    void tidy_up();
    void separate_shared_cells();

    const Adventure& adv_;
    MapScope scope_;
    MapGrid grid_;
    std::vector<std::uint32_t> moved_;  // a room has moved in the shift numbered moved_[r]
    std::uint32_t shift_mark_ = 0;
    std::vector<Walk> walk_;
    std::vector<Drag> drag_;

    int min_x_ = 1000, min_y_ = 1000, max_x_ = 0, max_y_ = 0;
    MapFailure failure_ = MapFailure::kNone;
    int shift_count_ = 0;
    int relocated_ = 0;
    std::int64_t steps_ = 0;
};

// Gives room r its cell; true when its exits are to be followed.
bool Layouter::place(int r, int x, int y) {
    if (grid_.placed(r) || hidden(r)) return false;
    grid_.place(r, x, y);
    widen(r);
    // Unvisited rooms are shown as where an exit leads, but the player has
    // not seen what lies beyond them.
    return visited(r);
}

void Layouter::set_grid(int start, int x, int y) {
    if (!place(start, x, y)) return;
    walk_.push_back({start, 0});
    while (!walk_.empty()) {
        Walk& top = walk_.back();
        if (top.next == 8) {
            walk_.pop_back();
            continue;
        }
        int rno = top.room;
        int dir = kPlanarDirections[top.next++];
        // May push the destination, which is then laid out before rno's next direction.
        follow_exit(rno, dir);
    }
}

void Layouter::place_at_nearest(int r, int x, int y) {
    auto [fx, fy] = grid_.nearest_empty_cell(x, y);
    if (fx != x || fy != y) ++relocated_;
    if (place(r, fx, fy)) walk_.push_back({r, 0});
}

void Layouter::follow_exit(int rno, int dir) {
    ++steps_;
    int target = dest(rno, dir);
    if (!adv_.valid_room(target) || target == rno) return;
    // A hidden room is never placed: it makes no room move.
    if (hidden(target)) return;

    int cx = grid_.x(rno), cy = grid_.y(rno);
    int nx = cx + dir_dx(dir), ny = cy + dir_dy(dir);
    int m = grid_.check_grid(nx, ny);
    if (m > 0 && dest(m, opp(dir)) != rno) m = kCellBlocked;
    if (m > 0) {
        // The neighbour cell holds a room that links back. When it is not the
        // destination and the destination has no cell yet, the destination
        // still needs one: treat the cell as taken.
        if (m == target || grid_.placed(target)) return;
        m = kCellBlocked;
    }

    if (!grid_.placed(target)) {
        if (m == kCellEmpty) {
            if (place(target, nx, ny)) walk_.push_back({target, 0});
        } else if (!is_compass(dir)) {
            // Shifts only go along the compass points: take the nearest free
            // cell instead of the blocked diagonal one.
            place_at_nearest(target, nx, ny);
        } else {
            int tx = cx, ty = cy;
            sh(rno, cx, cy, opp(dir));
            if (grid_.rooms_at(tx, ty) != nullptr)
                place_at_nearest(target, tx, ty);  // the shift was refused or filled the cell again
            else if (place(target, tx, ty))
                walk_.push_back({target, 0});
        }
        return;
    }
    if (is_compass(dir)) align(rno, dir, target);
}

bool Layouter::aligned(int rno, int dir, int target) const {
    int rx = grid_.x(rno), ry = grid_.y(rno), tx = grid_.x(target), ty = grid_.y(target);
    if (vertical(dir)) {
        if (tx != rx || (ty - ry) * dir_dy(dir) <= 0) return false;
        for (int y = std::min(ry, ty) + 1; y < std::max(ry, ty); ++y)
            if (grid_.check_grid(rx, y) != kCellVerticalLine) return false;
    } else {
        if (ty != ry || (tx - rx) * dir_dx(dir) <= 0) return false;
        for (int x = std::min(rx, tx) + 1; x < std::max(rx, tx); ++x)
            if (grid_.check_grid(x, ry) != kCellHorizontalLine) return false;
    }
    return true;
}

// The destination is already placed elsewhere: move the room next to it in
// the exit's direction and clear the cells between them.
void Layouter::align(int rno, int dir, int target) {
    if (aligned(rno, dir, target)) return;
    int x = grid_.x(rno), y = grid_.y(rno);
    switch (dir) {
    case kNorth:
        trytoinc_y(rno, x, y, target, 1);
        trytoinc_x(rno, x, y, target, 0);
        trytodec_x(rno, x, y, target, 0);
        break;
    case kEast:
        trytodec_x(rno, x, y, target, 1);
        trytoinc_y(rno, x, y, target, 0);
        trytodec_y(rno, x, y, target, 0);
        break;
    case kSouth:
        trytodec_y(rno, x, y, target, 1);
        trytoinc_x(rno, x, y, target, 0);
        trytodec_x(rno, x, y, target, 0);
        break;
    case kWest:
        trytoinc_x(rno, x, y, target, 1);
        trytoinc_y(rno, x, y, target, 0);
        trytodec_y(rno, x, y, target, 0);
        break;
    default: return;
    }
    clear_line(rno, dir, target, x, y);
}

void Layouter::clear_line(int rno, int dir, int target, int& x, int& y) {
    for (int k = 1; !stopped(); ++k) {
        int cx = grid_.x(rno) + k * dir_dx(dir), cy = grid_.y(rno) + k * dir_dy(dir);
        int remaining = vertical(dir) ? (grid_.y(target) - cy) * dir_dy(dir)
                                      : (grid_.x(target) - cx) * dir_dx(dir);
        if (remaining <= 0) break;  // reached the destination (or it is not ahead)
        ++steps_;
        if (empty(cx, cy)) continue;
        if (vertical(dir)) {
            if (empty(cx - 1, cy)) sh(rno, x, y, kWest);
            else if (empty(cx + 1, cy)) sh(rno, x, y, kEast);
        } else {
            if (empty(cx, cy - 1)) sh(rno, x, y, kNorth);
            else if (empty(cx, cy + 1)) sh(rno, x, y, kSouth);
        }
    }
}

// One shift of rno (with what it drags) one cell in dir. x and y are the
// caller's position variables and move along.
void Layouter::sh(int rno, int& x, int& y, int dir) {
    if (stopped()) return;  // a failed layout makes no more moves
    if (x < 0 || x > kMapGridLimit || y < 0 || y > kMapGridLimit) {
        failure_ = MapFailure::kOffGrid;
        return;
    }
    if (++shift_count_ > kMapMaxShifts) {
        failure_ = MapFailure::kTooManyShifts;
        return;
    }
    ++shift_mark_;
    shuffle(rno, dir);
    if (is_compass(dir)) {
        x += dir_dx(dir);
        y += dir_dy(dir);
    }
}

// Moves rno one cell in dir, dragging the linked rooms beside it on its old
// row (or column) and pushing the linked room it runs into. The room behind
// stays and its link stretches.
void Layouter::shuffle(int rno, int dir) {
    if (!is_compass(dir)) return;
    auto move = [&](int r) {
        ++steps_;
        drag_.push_back({r, grid_.x(r), grid_.y(r), 0});
        grid_.move(r, grid_.x(r) + dir_dx(dir), grid_.y(r) + dir_dy(dir));
        moved_[static_cast<size_t>(r)] = shift_mark_;
        widen(r);
    };
    move(rno);
    while (!drag_.empty()) {
        Drag& top = drag_.back();
        if (top.next == 4) {
            drag_.pop_back();
            continue;
        }
        int d = top.next++;
        int r = top.room;
        int n = dest(r, d);
        if (!adv_.valid_room(n) || !grid_.placed(n) || moved_[static_cast<size_t>(n)] == shift_mark_) continue;
        if (opp(d) == dir) continue;
        bool follows;
        if (d != dir)  // beside: dragged when it stood on the old row (or column)
            follows = vertical(dir) ? grid_.y(n) == top.old_y : grid_.x(n) == top.old_x;
        else  // ahead: pushed when the room now stands on its row (or column)
            follows = vertical(dir) ? grid_.y(r) == grid_.y(n) : grid_.x(r) == grid_.x(n);
        if (follows) move(n);  // invalidates `top`
    }
}

void Layouter::shift_towards_linked_ns(int rno, int& x, int& y) {
    int rx = grid_.x(rno), ry = grid_.y(rno);
    int north = grid_.check_grid(rx, ry - 1), south = grid_.check_grid(rx, ry + 1);
    if (north > 0 && dest(rno, kNorth) == north) sh(rno, x, y, kNorth);
    else if (south > 0 && dest(rno, kSouth) == south) sh(rno, x, y, kSouth);
    else failure_ = MapFailure::kCannotMove;
}

void Layouter::shift_towards_linked_ew(int rno, int& x, int& y) {
    int rx = grid_.x(rno), ry = grid_.y(rno);
    int west = grid_.check_grid(rx - 1, ry), east = grid_.check_grid(rx + 1, ry);
    if (west > 0 && dest(rno, kWest) == west) sh(rno, x, y, kWest);
    else if (east > 0 && dest(rno, kEast) == east) sh(rno, x, y, kEast);
    else failure_ = MapFailure::kCannotMove;
}

void Layouter::trytoinc_x(int rno, int& x, int& y, int xrno, int match) {
    bool first = true;
    int last_gap = 0;
    while (grid_.x(rno) < grid_.x(xrno) + match && !stopped()) {
        ++steps_;
        int gap = grid_.x(xrno) + match - grid_.x(rno);
        bool closing = first || gap != last_gap;
        first = false;
        last_gap = gap;
        if (closing) {
            sh(rno, x, y, kEast);
            continue;
        }
        // The last shift pushed xrno along: step aside first.
        int rx = grid_.x(rno), ry = grid_.y(rno);
        if (empty(rx, ry - 1)) sh(rno, x, y, kNorth);
        else if (empty(rx, ry + 1)) sh(rno, x, y, kSouth);
        else shift_towards_linked_ns(rno, x, y);
    }
}

void Layouter::trytodec_x(int rno, int& x, int& y, int xrno, int match) {
    while (grid_.x(xrno) - match < grid_.x(rno) && !stopped()) {
        ++steps_;
        int rx = grid_.x(rno), ry = grid_.y(rno);
        if (empty(rx - 1, ry)) sh(rno, x, y, kWest);
        else if (empty(rx, ry - 1)) sh(rno, x, y, kNorth);
        else if (empty(rx, ry + 1)) sh(rno, x, y, kSouth);
        else shift_towards_linked_ns(rno, x, y);
    }
}

void Layouter::trytoinc_y(int rno, int& x, int& y, int xrno, int match) {
    while (grid_.y(rno) < grid_.y(xrno) + match && !stopped()) {
        ++steps_;
        int rx = grid_.x(rno), ry = grid_.y(rno);
        if (empty(rx, ry + 1)) sh(rno, x, y, kSouth);
        else if (empty(rx - 1, ry)) sh(rno, x, y, kWest);
        else if (empty(rx + 1, ry)) sh(rno, x, y, kEast);
        else shift_towards_linked_ew(rno, x, y);
    }
}

void Layouter::trytodec_y(int rno, int& x, int& y, int xrno, int match) {
    while (grid_.y(xrno) - match < grid_.y(rno) && !stopped()) {
        ++steps_;
        int rx = grid_.x(rno), ry = grid_.y(rno);
        if (empty(rx, ry - 1)) sh(rno, x, y, kNorth);
        else if (empty(grid_.x(xrno), grid_.y(xrno) + 1)) sh(xrno, x, y, kSouth);
        else if (empty(rx - 1, ry)) sh(rno, x, y, kWest);
        else if (empty(rx + 1, ry)) sh(rno, x, y, kEast);
        else shift_towards_linked_ew(rno, x, y);
    }
}

// Removes the rows (and then the columns) of the bounds that hold no room and
// no line across them. Each removal moves every room below (or to the right)
// one cell up (or left), so the rooms keep their order.
void Layouter::tidy_up() {
    if (min_x_ > max_x_ || min_y_ > max_y_) return;
    int n = adv_.room_count();
    std::vector<int> nx(static_cast<size_t>(n) + 1), ny(static_cast<size_t>(n) + 1);

    // Rows: a cell may be empty or crossed by a vertical line.
    std::vector<int> removed;
    for (int y = min_y_; y <= max_y_; ++y) {
        ++steps_;
        bool removable = grid_.row_empty(y) ||
            (!grid_.row_has_room_between(y, min_x_, max_x_) && !grid_.on_horizontal_line(min_x_, y));
        if (removable) removed.push_back(y);
    }
    if (!removed.empty()) {
        for (int r = 1; r <= n; ++r) {
            if (!grid_.placed(r)) continue;
            auto above = std::upper_bound(removed.begin(), removed.end(), grid_.y(r)) - removed.begin();
            nx[static_cast<size_t>(r)] = grid_.x(r);
            ny[static_cast<size_t>(r)] = grid_.y(r) - static_cast<int>(above);
        }
        grid_.move_all(nx, ny);
        max_y_ -= static_cast<int>(removed.size());
    }

    // Columns: a cell may be empty or crossed by a horizontal line.
    removed.clear();
    for (int x = min_x_; x <= max_x_; ++x) {
        ++steps_;
        bool removable = grid_.column_empty(x);
        if (!removable && !grid_.column_has_room_between(x, min_y_, max_y_)) {
            removable = true;
            // Only rooms outside the bounds: a vertical line is the same on every row.
            if (grid_.on_vertical_line(x, min_y_))
                for (int y = min_y_; y <= max_y_ && removable; ++y)
                    removable = grid_.on_horizontal_line(x, y);
        }
        if (removable) removed.push_back(x);
    }
    if (!removed.empty()) {
        for (int r = 1; r <= n; ++r) {
            if (!grid_.placed(r)) continue;
            auto left = std::upper_bound(removed.begin(), removed.end(), grid_.x(r)) - removed.begin();
            nx[static_cast<size_t>(r)] = grid_.x(r) - static_cast<int>(left);
            ny[static_cast<size_t>(r)] = grid_.y(r);
        }
        grid_.move_all(nx, ny);
        max_x_ -= static_cast<int>(removed.size());
    }
}

// Rooms left sharing a cell would hide one another: the lowest-numbered room
// keeps the cell, the others go to the nearest free cells.
void Layouter::separate_shared_cells() {
    for (auto [x, y] : grid_.shared_cells()) {
        std::vector<int> others(std::next(grid_.rooms_at(x, y)->begin()), grid_.rooms_at(x, y)->end());
        for (int r : others) {
            auto [fx, fy] = grid_.nearest_empty_cell(x, y);
            grid_.move(r, fx, fy);
            widen(r);
            ++relocated_;
        }
    }
}

MapLayout Layouter::run(int start_room) {
    MapLayout out;
    out.scope = scope_;
    out.start_room = start_room;
    out.cells.resize(static_cast<size_t>(adv_.room_count()) + 1);
    if (adv_.valid_room(start_room) && !hidden(start_room)) {
        set_grid(start_room, kMapStartCell, kMapStartCell);
        tidy_up();
        separate_shared_cells();
    }
    for (int r = 1; r <= adv_.room_count(); ++r)
        if (grid_.placed(r)) out.cells[static_cast<size_t>(r)] = {true, grid_.x(r), grid_.y(r)};
    out.min_x = min_x_;
    out.min_y = min_y_;
    out.max_x = max_x_;
    out.max_y = max_y_;
    out.failure = failure_;
    out.shift_count = std::min(shift_count_, kMapMaxShifts);
    out.relocated = relocated_;
    collect_links(adv_, out);
    out.steps = steps_ + grid_.probes();
    return out;
}

}  // namespace

MapLayout layout_map(const Adventure& adv, int start_room, MapScope scope) {
    return Layouter(adv, scope).run(start_room);
}

}  // namespace vortan
