// The map's grid layout: rooms laid out on integer cells by following their
// compass exits from a start room.
//
// Nothing of the layout is stored in the adventure; it is computed afresh
// every time the map is shown. The Runner lays out what the player has
// visited, the Generator every room. The result says where every room went,
// which links and Up/Down/In/Out icons the drawing shows, and whether the
// layout had to give up part of the way ("Cannot draw map - too complex.").
#pragma once

#include <cstdint>
#include <vector>

#include "model/adventure.h"

namespace vortan {

inline constexpr char kMapTooComplexMessage[] = "Cannot draw map - too complex.";

inline constexpr int kMapStartCell = 500;  // the start room's x and y
inline constexpr int kMapGridLimit = 1000; // shifts need the room's cell within 0..1000
inline constexpr int kMapMaxShifts = 1000;

enum class MapScope {
    kVisitedRooms,  // the Runner: unvisited rooms are placed but not followed, and not drawn
    kAllRooms,      // the Generator: every room reachable from the start room
};

// Why the layout gave up moving rooms (the layout still runs to its end).
enum class MapFailure : int {
    kNone = 0,
    kOffGrid = 1,        // a shift would have left the grid 0..1000
    kCannotMove = 2,     // a room could not be moved out of the way
    kTooManyShifts = 3,  // more than 1000 shifts
};

// The eight directions that take part in the layout, in the order they are followed.
inline constexpr int kPlanarDirections[8] = {kNorth, kEast, kSouth, kWest,
                                             kNorthEast, kSouthEast, kSouthWest, kNorthWest};

// North<->South, East<->West, NorthEast<->SouthWest, SouthEast<->NorthWest; 0 otherwise.
int opp(int dir);
bool is_planar(int dir);
// The cell offset of a planar direction (x grows east, y grows south); (0, 0) otherwise.
int dir_dx(int dir);
int dir_dy(int dir);

struct MapCell {
    bool placed = false;
    int x = 0, y = 0;
};

// A line from one room's box in a planar direction.
struct MapLink {
    int from = 0;            // room number
    int dir = 0;             // planar direction
    int to = 0;              // room number
    bool two_way = false;    // `to`'s exit in the opposite direction leads back
    bool to_placed = false;  // `to` has a cell; otherwise (to_x, to_y) is a stub cell
    int to_x = 0, to_y = 0;  // `to`'s cell, or the neighbour cell in `dir` when unplaced
    int reverse = -1;        // index of the link drawn from `to` back to `from`, -1 none
};

// An Up, Down, In or Out exit of a room's box.
struct MapIcon {
    int room = 0;
    int dir = 0;   // kUp, kDown, kIn or kOut
    int dest = 0;  // the exit's destination as stored: a room, or above the room count a group
};

struct MapLayout {
    MapScope scope = MapScope::kVisitedRooms;
    int start_room = 0;
    std::vector<MapCell> cells;  // by room number; slot 0 unused
    // Bounds of the rooms whose boxes are drawn; min > max when none.
    int min_x = 1000, min_y = 1000, max_x = 0, max_y = 0;
    MapFailure failure = MapFailure::kNone;
    int shift_count = 0;
    // Rooms moved to the nearest free cell because the layout had put them on
    // a cell already taken (a blocked diagonal, a refused shift, a room pushed
    // onto another).
    int relocated = 0;
    std::vector<MapLink> links;  // from drawn rooms, in room order then direction order
    std::vector<MapIcon> icons;
    std::int64_t steps = 0;      // work done: exits followed, rooms moved, cells examined

    bool empty() const { return min_x > max_x || min_y > max_y; }
    int columns() const { return empty() ? 0 : max_x - min_x + 1; }
    int rows() const { return empty() ? 0 : max_y - min_y + 1; }
    const MapCell& cell(int room) const { return cells.at(static_cast<size_t>(room)); }
    bool placed(int room) const {
        return room >= 1 && room < static_cast<int>(cells.size()) && cells[static_cast<size_t>(room)].placed;
    }
    // True when the room's box is drawn: placed and, in the Runner, visited.
    bool drawn(const Adventure& adv, int room) const;
    bool too_complex() const { return failure != MapFailure::kNone; }
};

// Lays out the map around `start_room`. An empty layout (nothing placed)
// when there are no rooms, the start room is not a room, or it is hidden.
MapLayout layout_map(const Adventure& adv, int start_room, MapScope scope);

}  // namespace vortan
