// Rings, hubs, one-way and contradictory exits, and layouts that give up.
#include <gtest/gtest.h>

#include "map_fixture.h"

namespace vortan::test {
namespace {

TEST(MapLayoutShapes, RingAroundASquareKeepsItsShape) {
    // 1 2 3
    // 8 . 4
    // 7 6 5
    RoomsBuilder b(8);
    const int steps[] = {kEast, kEast, kSouth, kSouth, kWest, kWest, kNorth, kNorth};
    for (int i = 0; i < 8; ++i) b.link(i + 1, steps[i], i % 8 + 2 > 8 ? 1 : i + 2);
    for (int start : {1, 4, 6}) {
        MapLayout layout = layout_map(b.adv, start, MapScope::kAllRooms);
        const Cell expected[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
        for (int r = 1; r <= 8; ++r) EXPECT_EQ(rel(layout, r), expected[r - 1]) << "room " << r << " from " << start;
        EXPECT_EQ(layout.shift_count, 0);
        expect_distinct_cells(b.adv, layout);
        expect_tidy(b.adv, layout);
    }
}

// East, east, south, west, north does not close: the last room is one column
// short of the start. It moves west under the start room; the link back to
// its east neighbour stretches.
TEST(MapLayoutShapes, RingThatDoesNotCloseIsAligned) {
    RoomsBuilder b(5);
    b.link(1, kEast, 2).link(2, kEast, 3).link(3, kSouth, 4).link(4, kWest, 5).link(5, kNorth, 1);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(rel(layout, 1), Cell(0, 0));
    EXPECT_EQ(rel(layout, 2), Cell(1, 0));
    EXPECT_EQ(rel(layout, 3), Cell(2, 0));
    EXPECT_EQ(rel(layout, 4), Cell(2, 1));
    EXPECT_EQ(rel(layout, 5), Cell(0, 1));
    EXPECT_EQ(layout.shift_count, 1);
    EXPECT_FALSE(layout.too_complex());
    expect_distinct_cells(b.adv, layout);
    expect_tidy(b.adv, layout);
}

TEST(MapLayoutShapes, HubWithAllEightDirections) {
    RoomsBuilder b(9);
    for (int i = 0; i < 8; ++i) b.link(1, kPlanarDirections[i], i + 2);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(rel(layout, 1), Cell(1, 1));
    for (int i = 0; i < 8; ++i) {
        int dir = kPlanarDirections[i];
        EXPECT_EQ(rel(layout, i + 2), Cell(1 + dir_dx(dir), 1 + dir_dy(dir))) << direction_name(dir);
    }
    EXPECT_EQ(layout.shift_count, 0);
    EXPECT_EQ(layout.relocated, 0);
    expect_distinct_cells(b.adv, layout);
}

// The hub's NorthEast cell is taken by 10, east of the hub's North room,
// before the hub gets to its NorthEast exit. Shifts go only along the compass
// points, so 6 takes the nearest free cell instead of sharing 10's.
TEST(MapLayoutShapes, BlockedDiagonalTakesTheNearestFreeCell) {
    RoomsBuilder b(10);
    for (int i = 0; i < 8; ++i) b.link(1, kPlanarDirections[i], i + 2);
    b.link(2, kEast, 10);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(placed_count(layout), 10);
    EXPECT_EQ(layout.relocated, 1);
    EXPECT_EQ(rel(layout, 10).first - rel(layout, 2).first, 1);
    const Cell hub = rel(layout, 1), ne = rel(layout, 6), blocked = rel(layout, 10);
    EXPECT_LE(std::max(std::abs(ne.first - blocked.first), std::abs(ne.second - blocked.second)), 1);
    EXPECT_LT(ne.second, hub.second);  // still north of the hub
    expect_distinct_cells(b.adv, layout);
}

TEST(MapLayoutShapes, OneWayExitsAreFollowed) {
    // 1 -> 2 -> 3 eastwards with no way back, and 3 -> 4 south.
    RoomsBuilder b(4);
    b.one_way(1, kEast, 2).one_way(2, kEast, 3).one_way(3, kSouth, 4);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(rel(layout, 1), Cell(0, 0));
    EXPECT_EQ(rel(layout, 2), Cell(1, 0));
    EXPECT_EQ(rel(layout, 3), Cell(2, 0));
    EXPECT_EQ(rel(layout, 4), Cell(2, 1));
    // Starting further along, the rooms behind are not reachable.
    MapLayout from3 = layout_map(b.adv, 3, MapScope::kAllRooms);
    EXPECT_EQ(placed_count(from3), 2);
    EXPECT_FALSE(from3.placed(1));
}

// 1's North leads to 2, but 2's South leads to 3, whose cell would be 1's.
// 1 links back to 2 from that cell; 3 still gets a cell of its own.
TEST(MapLayoutShapes, ContradictoryExitsStillPlaceEveryRoom) {
    RoomsBuilder b(3);
    b.one_way(1, kNorth, 2).one_way(2, kSouth, 3);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(placed_count(layout), 3);
    EXPECT_EQ(layout.shift_count, 1);
    // 2 was moved north to make room: 3 sits between 2 and 1.
    EXPECT_EQ(rel(layout, 2), Cell(0, 0));
    EXPECT_EQ(rel(layout, 3), Cell(0, 1));
    EXPECT_EQ(rel(layout, 1), Cell(0, 2));
    expect_distinct_cells(b.adv, layout);

    // 3, south of 1, also leads east to 2, which lies east of 1. Lining 3 up
    // with 2 moves 2 south, which drags 1 and pushes 3 ahead of it, so the
    // gap never closes: the shifts run off the grid. The empty rows they
    // leave behind are removed again, so the map still shows all three.
    RoomsBuilder c(3);
    c.link(1, kEast, 2).link(1, kSouth, 3).one_way(3, kEast, 2);
    MapLayout claimed = layout_map(c.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(claimed.failure, MapFailure::kOffGrid);
    EXPECT_EQ(claimed.shift_count, 500);
    EXPECT_EQ(rel(claimed, 1), Cell(0, 0));
    EXPECT_EQ(rel(claimed, 2), Cell(1, 0));
    EXPECT_EQ(rel(claimed, 3), Cell(0, 1));
    expect_distinct_cells(c.adv, claimed);
    expect_tidy(c.adv, claimed);
}

// A room whose North and West exits lead to the same room can never be
// aligned: the shift east drags the other room along, and the room then
// steps south, row after row, away from the vertical line to it, until it
// would leave the grid. tidy_up then removes the rows crossed only by that
// line, and the column the rooms left.
TEST(MapLayoutShapes, AlignmentThatCannotCloseRunsOffTheGrid) {
    RoomsBuilder b(2);
    b.link(1, kNorth, 2).one_way(1, kWest, 2);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(layout.failure, MapFailure::kOffGrid);
    EXPECT_TRUE(layout.too_complex());
    EXPECT_EQ(layout.shift_count, 1 + 501);  // one east, then south from row 500 to 1001
    EXPECT_EQ(rel(layout, 2), Cell(0, 0));
    EXPECT_EQ(rel(layout, 1), Cell(0, 1));
    EXPECT_EQ(layout.columns(), 1);
    EXPECT_EQ(layout.rows(), 2);
    expect_distinct_cells(b.adv, layout);
    expect_tidy(b.adv, layout);
}

// Three open rings of 400 rooms hang off room 1 (north, east and west).
// Each ring's last room is lined up with the ring's first room one shift at
// a time, about 400 shifts per ring: the third ring passes the limit.
TEST(MapLayoutShapes, MoreThanAThousandShiftsStopTheLayout) {
    const int length = 400;
    const int rings = 3, per_ring = length + 2;
    RoomsBuilder b(1 + rings * per_ring);
    struct Ring {
        int out;       // from room 1 to the ring's first room, and along the ring
        int turn;      // at the ring's end
        int back;      // towards room 1's side again
        int close;     // the last room's exit to the ring's first room
    } shapes[] = {{kNorth, kEast, kSouth, kWest}, {kEast, kSouth, kWest, kNorth}, {kWest, kSouth, kEast, kNorth}};
    for (int ring = 0; ring < rings; ++ring) {
        const Ring& s = shapes[ring];
        int first = 2 + ring * per_ring;
        b.link(1, s.out, first);
        for (int i = 0; i + 1 < length; ++i) b.link(first + i, s.out, first + i + 1);
        int turn = first + length, last = turn + 1;
        b.link(first + length - 1, s.turn, turn);
        b.link(turn, s.back, last);
        b.one_way(last, s.close, first);
    }
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(layout.failure, MapFailure::kTooManyShifts);
    EXPECT_EQ(layout.shift_count, 1000);
    EXPECT_EQ(placed_count(layout), b.adv.room_count());
    expect_distinct_cells(b.adv, layout);
    // The first two rings were closed before the limit: their last rooms
    // stand next to their first rooms.
    for (int ring = 0; ring < 2; ++ring) {
        int first = 2 + ring * per_ring, last = first + length + 1;
        int close = shapes[ring].close;
        EXPECT_EQ(layout.cell(last).x + dir_dx(close), layout.cell(first).x) << "ring " << ring;
        EXPECT_EQ(layout.cell(last).y + dir_dy(close), layout.cell(first).y) << "ring " << ring;
    }
}

// Two parallel chains 600 rooms long: the south chain's last room needs to
// shift, but it stands beyond column 1000. The rest of the layout makes no
// more moves, yet the room that needed the space still gets a free cell.
TEST(MapLayoutShapes, ShiftOffTheGridFailsButPlacesEveryRoom) {
    const int length = 600;
    const int north_first = 3, south_first = north_first + length, last = south_first + length;
    const int beyond = last + 1;  // north of the room that needed the space
    RoomsBuilder b(beyond);
    b.link(last, kNorth, beyond);
    b.link(1, kNorth, 2).link(2, kEast, north_first).link(1, kEast, south_first);
    for (int i = 0; i + 1 < length; ++i) {
        b.link(north_first + i, kEast, north_first + i + 1);
        b.link(south_first + i, kEast, south_first + i + 1);
    }
    b.link(last - 1, kNorth, last);  // blocked by the north chain's last room
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(layout.failure, MapFailure::kOffGrid);
    EXPECT_EQ(layout.shift_count, 0);
    EXPECT_EQ(placed_count(layout), beyond);
    EXPECT_EQ(layout.relocated, 1);
    EXPECT_EQ(layout.cell(last - 1).x, 500 + length);
    // The rooms beyond it are laid out around its new cell.
    EXPECT_EQ(layout.cell(beyond).x, layout.cell(last).x);
    EXPECT_EQ(layout.cell(beyond).y, layout.cell(last).y - 1);
    expect_distinct_cells(b.adv, layout);
}

// A shift drags a linked room onto a room that stood in its way. Rather than
// hide one under the other, the later room moves to the nearest free cell.
TEST(MapLayoutShapes, RoomsPushedOntoEachOtherAreSeparated) {
    // 1 start; 2 north of 1 (one way); 2 East -> 3 and back; 1 East -> 3 one
    // way. Aligning 1 with 3 shifts 3 south, which drags 2 onto 1's cell.
    RoomsBuilder b(3);
    b.one_way(1, kNorth, 2).link(2, kEast, 3).one_way(1, kEast, 3);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(layout.shift_count, 1);
    EXPECT_EQ(layout.relocated, 1);
    // 2 left 1's cell for the free cell above it: still north of 1.
    EXPECT_EQ(rel(layout, 2), Cell(0, 0));
    EXPECT_EQ(rel(layout, 1), Cell(0, 1));
    EXPECT_EQ(rel(layout, 3), Cell(1, 1));
    EXPECT_FALSE(layout.too_complex());
    expect_distinct_cells(b.adv, layout);
}

}  // namespace
}  // namespace vortan::test
