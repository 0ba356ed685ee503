// The lines and icons the drawing gets from a layout, and how each is drawn.
#include <gtest/gtest.h>

#include "map/map_links.h"
#include "map_fixture.h"

namespace vortan::test {
namespace {

int drawn_links(const Adventure& adv, const MapLayout& layout) {
    int n = 0;
    for (size_t i = 0; i < layout.links.size(); ++i) n += link_drawn(adv, layout, i);
    return n;
}

TEST(MapLinks, TwoWayPairIsOneThickLineOneWayIsThin) {
    RoomsBuilder b(4);
    b.link(1, kEast, 2).one_way(1, kSouth, 3).link(1, kNorthEast, 4);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    ASSERT_EQ(layout.links.size(), 5u);  // 1E, 1S, 1NE, 2W, 4SW

    struct Expect {
        int from, dir, to;
        bool two_way;
        int width;
    } expected[] = {
        {1, kEast, 2, true, 3}, {1, kSouth, 3, false, 1}, {1, kNorthEast, 4, true, 2},
        {2, kWest, 1, true, 3}, {4, kSouthWest, 1, true, 2},
    };
    for (size_t i = 0; i < 5; ++i) {
        const MapLink& link = layout.links[i];
        const Expect& e = expected[i];
        EXPECT_EQ(link.from, e.from) << i;
        EXPECT_EQ(link.dir, e.dir) << i;
        EXPECT_EQ(link.to, e.to) << i;
        EXPECT_EQ(link.two_way, e.two_way) << i;
        EXPECT_TRUE(link.to_placed) << i;
        EXPECT_EQ(link.to_x, layout.cell(e.to).x) << i;
        EXPECT_EQ(link.to_y, layout.cell(e.to).y) << i;
        LinkPen pen = link_pen(b.adv, layout, link);
        EXPECT_TRUE(pen.visible) << i;
        EXPECT_FALSE(pen.dotted) << i;
        EXPECT_EQ(pen.width, e.width) << i;
    }
    EXPECT_EQ(layout.links[0].reverse, 3);
    EXPECT_EQ(layout.links[3].reverse, 0);
    EXPECT_EQ(layout.links[1].reverse, -1);
    EXPECT_EQ(layout.links[2].reverse, 4);
    // Each pair is drawn once, from the room that comes first.
    EXPECT_TRUE(link_drawn(b.adv, layout, 0));
    EXPECT_FALSE(link_drawn(b.adv, layout, 3));
    EXPECT_FALSE(link_drawn(b.adv, layout, 4));
    EXPECT_EQ(drawn_links(b.adv, layout), 3);
}

// In the Runner a task-bound exit shows only while it lets the player
// through, dotted when a completed task opened it.
TEST(MapLinks, TaskBoundExitsInTheRunner) {
    struct Case {
        int task_state;
        bool done;
        bool visible;
        bool dotted;
    } cases[] = {
        {kTaskCompleted, false, false, false},
        {kTaskCompleted, true, true, true},
        {kTaskNotCompleted, false, true, false},
        {kTaskNotCompleted, true, false, false},
    };
    for (const Case& c : cases) {
        RoomsBuilder b(3);
        b.one_way(1, kEast, 2).one_way(1, kUp, 3);
        b.adv.tasks.resize(1);
        b.adv.tasks[0].done = c.done;
        for (int dir : {int{kEast}, int{kUp}}) {
            b.adv.room(1).exits[static_cast<size_t>(dir)].task = 1;
            b.adv.room(1).exits[static_cast<size_t>(dir)].task_state = static_cast<i16>(c.task_state);
        }
        MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
        ASSERT_EQ(layout.links.size(), 1u);
        ASSERT_EQ(layout.icons.size(), 1u);
        SCOPED_TRACE(std::to_string(c.task_state) + (c.done ? " done" : " not done"));
        LinkPen pen = link_pen(b.adv, layout, layout.links[0]);
        EXPECT_EQ(pen.visible, c.visible);
        EXPECT_EQ(pen.dotted, c.dotted);
        EXPECT_EQ(pen.width, 1);
        EXPECT_EQ(link_drawn(b.adv, layout, 0), c.visible);
        EXPECT_EQ(icon_shown(b.adv, layout, layout.icons[0]), c.visible);
        // The room behind it is placed all the same: tasks never move rooms.
        EXPECT_TRUE(layout.placed(2));
    }
}

TEST(MapLinks, TaskBoundExitsInTheGeneratorAreDotted) {
    RoomsBuilder b(3);
    b.link(1, kEast, 2).link(1, kSouth, 3).one_way(2, kDown, 3);
    b.adv.tasks.resize(1);
    b.adv.room(2).exits[kWest].task = 1;  // only the way back depends on the task
    b.adv.room(2).exits[kDown].task = 1;
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    for (size_t i = 0; i < layout.links.size(); ++i) {
        const MapLink& link = layout.links[i];
        LinkPen pen = link_pen(b.adv, layout, link);
        bool east_west = (link.from == 1 && link.to == 2) || (link.from == 2 && link.to == 1);
        EXPECT_TRUE(pen.visible) << i;
        EXPECT_EQ(pen.dotted, east_west) << i;
        EXPECT_EQ(pen.width, east_west ? 1 : 3) << i;
    }
    ASSERT_EQ(layout.icons.size(), 1u);
    EXPECT_TRUE(icon_shown(b.adv, layout, layout.icons[0]));
}

// When the first half of a pair is invisible, the other half is drawn.
TEST(MapLinks, PairDrawnFromTheVisibleSide) {
    RoomsBuilder b(2);
    b.link(1, kEast, 2);
    b.adv.tasks.resize(1);  // not done
    b.adv.room(1).exits[kEast].task = 1;
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    ASSERT_EQ(layout.links.size(), 2u);
    EXPECT_FALSE(link_drawn(b.adv, layout, 0));
    EXPECT_TRUE(link_drawn(b.adv, layout, 1));
}

TEST(MapLinks, RunnerDrawsFromVisitedRoomsAndStubsToUnplacedOnes) {
    // 1 visited; 2 east of it unvisited (placed, no box); 3 beyond 2;
    // 4 north of 1 is hidden: no cell, so the line is a stub.
    RoomsBuilder b(4);
    b.link(1, kEast, 2).link(2, kEast, 3).link(1, kNorth, 4).unvisited(2).unvisited(3).hidden(4);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    ASSERT_EQ(layout.links.size(), 2u);  // only from room 1
    const MapLink& north = layout.links[0];
    EXPECT_EQ(north.dir, kNorth);
    EXPECT_FALSE(north.to_placed);
    EXPECT_EQ(north.to_x, layout.cell(1).x);
    EXPECT_EQ(north.to_y, layout.cell(1).y - 1);
    const MapLink& east = layout.links[1];
    EXPECT_TRUE(east.to_placed);
    EXPECT_EQ(east.to_x, layout.cell(2).x);
    EXPECT_EQ(east.reverse, -1);  // room 2's box is not drawn, nor its lines
    EXPECT_TRUE(link_drawn(b.adv, layout, 1));
}

TEST(MapLinks, IconsForUpDownInOutIncludingRoomGroups) {
    RoomsBuilder b(3);
    b.adv.room_groups.push_back({"Caves", {0, 1, 1}});
    b.link(1, kUp, 2).link(1, kIn, 3).one_way(1, kOut, 4);  // 4 = room group 0
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    ASSERT_EQ(layout.icons.size(), 3u);  // from room 1 only: 2 and 3 are not placed
    EXPECT_EQ(layout.icons[0].dir, kUp);
    EXPECT_EQ(layout.icons[0].dest, 2);
    EXPECT_EQ(layout.icons[1].dir, kIn);
    EXPECT_EQ(layout.icons[2].dir, kOut);
    EXPECT_EQ(layout.icons[2].dest, 4);
    EXPECT_FALSE(layout.placed(2));
    EXPECT_TRUE(layout.links.empty());
}

}  // namespace
}  // namespace vortan::test
