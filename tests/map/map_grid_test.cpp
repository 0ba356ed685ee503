// What check_grid reports for a cell: rooms, the lines between linked rooms
// in a row or a column, and nothing else.
#include <gtest/gtest.h>

#include "map/map_grid.h"
#include "map_fixture.h"

namespace vortan::test {
namespace {

struct Placed {
    int room, x, y;
};

MapGrid grid_with(const Adventure& adv, std::initializer_list<Placed> rooms) {
    MapGrid grid(adv);
    for (const Placed& p : rooms) grid.place(p.room, p.x, p.y);
    return grid;
}

TEST(MapGrid, RoomsAndLines) {
    // 1 . . 2      row 0: 2's West exit leads to 1
    // .     .
    // 3            column 0: 3's North exit leads to 1
    RoomsBuilder b(3);
    b.one_way(2, kWest, 1).one_way(3, kNorth, 1);
    MapGrid grid = grid_with(b.adv, {{1, 0, 0}, {2, 3, 0}, {3, 0, 2}});
    struct Case {
        int x, y, expected;
    } cases[] = {
        {0, 0, 1}, {3, 0, 2}, {0, 2, 3},
        {1, 0, kCellHorizontalLine}, {2, 0, kCellHorizontalLine},
        {0, 1, kCellVerticalLine},
        {4, 0, kCellEmpty}, {-1, 0, kCellEmpty}, {0, 3, kCellEmpty}, {0, -1, kCellEmpty},
        {1, 1, kCellEmpty}, {3, 1, kCellEmpty},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.check_grid(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(MapGrid, LinesFollowTheWestAndNorthExitsOnly) {
    // 1 East -> 2 and 1 South -> 3 with no way back: no line is seen.
    RoomsBuilder b(3);
    b.one_way(1, kEast, 2).one_way(1, kSouth, 3);
    MapGrid grid = grid_with(b.adv, {{1, 0, 0}, {2, 2, 0}, {3, 0, 2}});
    EXPECT_EQ(grid.check_grid(1, 0), kCellEmpty);
    EXPECT_EQ(grid.check_grid(0, 1), kCellEmpty);
}

TEST(MapGrid, HorizontalLineLooksAtTheFirstRoomOnTheLeftOnly) {
    // Room 1 far to the left, unlinked; 3's West exit leads to 2. For the cell
    // between 2 and 3 only room 1, the first in room order, is examined.
    RoomsBuilder b(3);
    b.one_way(3, kWest, 2);
    MapGrid grid = grid_with(b.adv, {{1, -5, 0}, {2, 0, 0}, {3, 2, 0}});
    EXPECT_EQ(grid.check_grid(1, 0), kCellEmpty);
    // Without room 1 in the row, the line is there.
    MapGrid without = grid_with(b.adv, {{1, -5, 7}, {2, 0, 0}, {3, 2, 0}});
    EXPECT_EQ(without.check_grid(1, 0), kCellHorizontalLine);
}

TEST(MapGrid, CrossingLinesReportTheHorizontalOne) {
    RoomsBuilder b(4);
    b.one_way(2, kWest, 1).one_way(4, kNorth, 3);
    MapGrid grid = grid_with(b.adv, {{1, 0, 1}, {2, 2, 1}, {3, 1, 0}, {4, 1, 2}});
    EXPECT_EQ(grid.check_grid(1, 1), kCellHorizontalLine);
}

TEST(MapGrid, UnplacedRoomsOccupyNothing) {
    RoomsBuilder b(3);
    b.one_way(2, kWest, 1);
    MapGrid grid = grid_with(b.adv, {{2, 5, 5}});
    EXPECT_EQ(grid.check_grid(0, 0), kCellEmpty);  // not at (0, 0) while unplaced
    EXPECT_EQ(grid.check_grid(4, 5), kCellEmpty);  // and not the end of a line
}

TEST(MapGrid, SharedCellReportsTheLowestRoom) {
    RoomsBuilder b(3);
    MapGrid grid = grid_with(b.adv, {{3, 1, 1}, {2, 1, 1}, {1, 0, 0}});
    EXPECT_EQ(grid.check_grid(1, 1), 2);
    ASSERT_EQ(grid.shared_cells().size(), 1u);
    EXPECT_EQ(grid.shared_cells()[0], Cell(1, 1));
    grid.move(2, 1, 2);
    EXPECT_EQ(grid.check_grid(1, 1), 3);
    EXPECT_EQ(grid.check_grid(1, 2), 2);
    EXPECT_TRUE(grid.shared_cells().empty());
}

TEST(MapGrid, NearestEmptyCell) {
    RoomsBuilder b(6);
    b.one_way(6, kWest, 4);
    // 1 2 3
    // 4 x .     x = (1, 1), taken only as the search centre
    MapGrid grid = grid_with(b.adv, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 1}});
    EXPECT_EQ(grid.nearest_empty_cell(1, 1), Cell(1, 1));  // empty itself
    grid.place(5, 1, 1);
    EXPECT_EQ(grid.nearest_empty_cell(1, 1), Cell(2, 1));  // up and left are taken
    // A line counts as taken: 6 at (3, 1) leads west to 4, across (2, 1).
    grid.place(6, 3, 1);
    EXPECT_EQ(grid.nearest_empty_cell(1, 1), Cell(1, 2));
    // Surrounded on every side at distance 1: the search goes further out.
    RoomsBuilder full(9);
    MapGrid packed = grid_with(full.adv, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 1}, {5, 1, 1},
                                          {6, 2, 1}, {7, 0, 2}, {8, 1, 2}, {9, 2, 2}});
    EXPECT_EQ(packed.nearest_empty_cell(1, 1), Cell(1, -1));
}

}  // namespace
}  // namespace vortan::test
