// The layout's defined cases: where the start room goes, how a blocked cell
// shifts rooms, which exits and rooms take part at all.
#include <gtest/gtest.h>

#include "map_fixture.h"

namespace vortan::test {
namespace {

TEST(MapOpposite, PairsThePlanarDirectionsOnly) {
    const int pairs[][2] = {{kNorth, kSouth}, {kEast, kWest}, {kNorthEast, kSouthWest},
                            {kSouthEast, kNorthWest}};
    for (auto [a, b] : pairs) {
        EXPECT_EQ(opp(a), b);
        EXPECT_EQ(opp(b), a);
        EXPECT_EQ(dir_dx(a), -dir_dx(b));
        EXPECT_EQ(dir_dy(a), -dir_dy(b));
    }
    for (int dir : {int{kUp}, int{kDown}, int{kIn}, int{kOut}, -1, 12}) {
        EXPECT_EQ(opp(dir), 0) << dir;
        EXPECT_FALSE(is_planar(dir)) << dir;
    }
}

TEST(MapLayoutEdges, SingleRoomStaysAtTheStartCell) {
    RoomsBuilder b(1);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    ASSERT_TRUE(layout.placed(1));
    EXPECT_EQ(layout.cell(1).x, 500);
    EXPECT_EQ(layout.cell(1).y, 500);
    EXPECT_EQ(layout.min_x, 500);
    EXPECT_EQ(layout.max_x, 500);
    EXPECT_EQ(layout.min_y, 500);
    EXPECT_EQ(layout.max_y, 500);
    EXPECT_EQ(layout.columns(), 1);
    EXPECT_EQ(layout.rows(), 1);
    EXPECT_FALSE(layout.too_complex());
}

TEST(MapLayoutEdges, NothingToLayOut) {
    const Adventure none;
    RoomsBuilder two(2);
    two.link(1, kEast, 2).hidden(1);
    struct Case {
        const char* name;
        const Adventure& adv;
        int start;
    } cases[] = {
        {"no rooms", none, 1},
        {"start 0", two.adv, 0},
        {"start beyond the rooms", two.adv, 3},
        {"hidden start room", two.adv, 1},
    };
    for (const Case& c : cases) {
        MapLayout layout = layout_map(c.adv, c.start, MapScope::kAllRooms);
        EXPECT_EQ(placed_count(layout), 0) << c.name;
        EXPECT_TRUE(layout.empty()) << c.name;
        EXPECT_TRUE(layout.links.empty()) << c.name;
        EXPECT_FALSE(layout.too_complex()) << c.name;
    }
}

TEST(MapLayoutEdges, NorthSouthPairInAdjacentRows) {
    RoomsBuilder b(2);
    b.link(1, kNorth, 2);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    EXPECT_EQ(rel(layout, 2), Cell(0, 0));
    EXPECT_EQ(rel(layout, 1), Cell(0, 1));
    EXPECT_EQ(layout.cell(1).x, 500);
    EXPECT_EQ(layout.cell(1).y, 500);
    EXPECT_EQ(layout.cell(2).y, 499);
    EXPECT_EQ(layout.shift_count, 0);
}

TEST(MapLayoutEdges, SquareOfFourNeedsNoShift) {
    RoomsBuilder b(4);  // A=1 B=2 C=3 D=4
    b.link(1, kEast, 2).link(2, kSouth, 3).link(3, kWest, 4).link(4, kNorth, 1);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    EXPECT_EQ(rel(layout, 1), Cell(0, 0));
    EXPECT_EQ(rel(layout, 2), Cell(1, 0));
    EXPECT_EQ(rel(layout, 3), Cell(1, 1));
    EXPECT_EQ(rel(layout, 4), Cell(0, 1));
    EXPECT_EQ(layout.shift_count, 0);
    EXPECT_EQ(layout.columns(), 2);
    EXPECT_EQ(layout.rows(), 2);
}

// X=1 starts; C=2 north of it, E=3 east of C; A=4 east of X; A's North exit
// leads to D=5, but A's north cell holds E, which does not lead back south
// to A. A (with what it drags) moves south one cell and D takes A's old cell.
TEST(MapLayoutEdges, BlockedNorthCellShiftsTheRoomSouth) {
    struct Case {
        const char* name;
        bool a_links_back_west;  // A's West exit leads back to X: X is dragged
        Cell x;
    } cases[] = {
        {"one-way into A", false, {500, 500}},
        {"A linked back to X drags it", true, {500, 501}},
    };
    for (const Case& c : cases) {
        RoomsBuilder b(5);
        b.link(1, kNorth, 2).link(2, kEast, 3).link(4, kNorth, 5);
        if (c.a_links_back_west) b.link(1, kEast, 4);
        else b.one_way(1, kEast, 4);
        MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
        auto at = [&](int r) { return Cell(layout.cell(r).x, layout.cell(r).y); };
        EXPECT_EQ(at(1), c.x) << c.name;
        EXPECT_EQ(at(2), Cell(500, 499)) << c.name;
        EXPECT_EQ(at(3), Cell(501, 499)) << c.name;
        EXPECT_EQ(at(4), Cell(501, 501)) << c.name;
        EXPECT_EQ(at(5), Cell(501, 500)) << c.name;
        EXPECT_EQ(layout.shift_count, 1) << c.name;
        EXPECT_FALSE(layout.too_complex()) << c.name;
        expect_distinct_cells(b.adv, layout);
    }
}

TEST(MapLayoutEdges, UpDownInOutNeverMoveRooms) {
    RoomsBuilder plain(6);
    plain.link(1, kEast, 2).link(2, kSouth, 3).link(1, kNorth, 4).link(4, kWest, 5);
    RoomsBuilder vertical = plain;
    vertical.link(1, kUp, 3).link(2, kIn, 4).link(5, kDown, 1).one_way(3, kOut, 5);
    vertical.link(4, kUp, 6);  // room 6 only lies above: another level of the map

    MapLayout a = layout_map(plain.adv, 1, MapScope::kAllRooms);
    MapLayout b = layout_map(vertical.adv, 1, MapScope::kAllRooms);
    for (int r = 1; r <= 5; ++r) {
        ASSERT_TRUE(b.placed(r)) << r;
        EXPECT_EQ(a.cell(r).x, b.cell(r).x) << r;
        EXPECT_EQ(a.cell(r).y, b.cell(r).y) << r;
    }
    EXPECT_FALSE(b.placed(6));
    EXPECT_EQ(a.min_x, b.min_x);
    EXPECT_EQ(a.max_y, b.max_y);
}

TEST(MapLayoutEdges, RunnerPlacesAnUnvisitedNeighbourButGoesNoFurther) {
    RoomsBuilder b(4);
    b.link(1, kEast, 2).link(2, kEast, 3).link(1, kSouth, 4).unvisited(2).unvisited(3).unvisited(4);
    MapLayout runner = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    EXPECT_TRUE(runner.placed(2));
    EXPECT_TRUE(runner.placed(4));
    EXPECT_FALSE(runner.placed(3));  // beyond an unvisited room
    EXPECT_TRUE(runner.drawn(b.adv, 1));
    EXPECT_FALSE(runner.drawn(b.adv, 2));
    // The bounds hold the visited room only.
    EXPECT_EQ(runner.columns(), 1);
    EXPECT_EQ(runner.rows(), 1);
    EXPECT_EQ(runner.cell(2).x, runner.cell(1).x + 1);
    EXPECT_EQ(runner.cell(4).y, runner.cell(1).y + 1);

    // The Generator follows everything.
    MapLayout generator = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_TRUE(generator.placed(3));
    EXPECT_TRUE(generator.drawn(b.adv, 3));
    EXPECT_EQ(generator.columns(), 3);
    EXPECT_EQ(generator.rows(), 2);
}

TEST(MapLayoutEdges, HiddenRoomsAreNotPlacedAndMoveNothing) {
    // 1 - 2 - 3 east to west, with 4 north of 2 hidden, and 5 beyond it.
    RoomsBuilder b(5);
    b.link(1, kEast, 2).link(2, kEast, 3).link(2, kNorth, 4).link(4, kNorth, 5).hidden(4);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_FALSE(layout.placed(4));
    EXPECT_FALSE(layout.placed(5));  // reachable only through the hidden room
    EXPECT_EQ(layout.shift_count, 0);
    EXPECT_EQ(rel(layout, 1), Cell(0, 0));
    EXPECT_EQ(rel(layout, 3), Cell(2, 0));

    // The blocked-north case, but the room north of 4 is hidden: nothing
    // needs the cell, so 4 stays where it is.
    RoomsBuilder c(5);
    c.link(1, kNorth, 2).link(2, kEast, 3).one_way(1, kEast, 4).link(4, kNorth, 5).hidden(5);
    MapLayout hidden = layout_map(c.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(hidden.shift_count, 0);
    EXPECT_FALSE(hidden.placed(5));
    EXPECT_EQ(hidden.cell(4).x, 501);
    EXPECT_EQ(hidden.cell(4).y, 500);
}

TEST(MapLayoutEdges, ExitsToRoomGroupsAndToItselfAreIgnored) {
    RoomsBuilder b(2);
    b.adv.room_groups.push_back({"Forest", {1, 1}});
    b.link(1, kEast, 2);
    b.one_way(1, kNorth, 3);  // above the room count: room group 0
    b.one_way(2, kSouth, 2);  // back into itself
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    EXPECT_EQ(placed_count(layout), 2);
    EXPECT_EQ(layout.shift_count, 0);
    EXPECT_EQ(layout.rows(), 1);
    ASSERT_EQ(layout.links.size(), 2u);  // 1 east to 2 and 2 west to 1, nothing else
    EXPECT_EQ(layout.links[0].to, 2);
    EXPECT_EQ(layout.links[1].to, 1);
    ASSERT_EQ(layout.icons.size(), 0u);
}

}  // namespace
}  // namespace vortan::test
