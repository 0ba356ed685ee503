// Where boxes, lines and icons fall, and what lies under a point.
#include <gtest/gtest.h>

#include "map/map_geometry.h"
#include "map_fixture.h"

namespace vortan::test {
namespace {

// Float results here come straight from the formulas, so they are compared with a tolerance of one
// part in a billion rather than exactly.
constexpr double kTolerance = 1e-9;

// With default settings the box is 100·10/15 ≈ 66.67 wide and 100·7/15 ≈ 46.67 high, and the icon
// is 500/15 ≈ 33.33. Raising zoom to 150 and box_w to 12 gives 150·12/15 = 120.
TEST(MapGeometry, BoxSizesFollowZoomAndShape) {
    RoomsBuilder b(1);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    MapSettings s;
    MapGeometry g(layout, s);
    EXPECT_NEAR(g.box_width(), 100.0 * 10 / 15, kTolerance);
    EXPECT_NEAR(g.box_height(), 100.0 * 7 / 15, kTolerance);
    EXPECT_NEAR(g.icon_size(), 500.0 / 15, kTolerance);
    s.zoom = 150;
    s.box_w = 12;
    MapGeometry g2(layout, s);
    EXPECT_NEAR(g2.box_width(), 150.0 * 12 / 15, kTolerance);
    // A single column has no pitch gap after it, so the map is exactly one box wide.
    EXPECT_NEAR(g2.total_width(), g2.box_width(), kTolerance);  // one column
}

// One room: centred in centre mode and in focus mode alike.
TEST(MapGeometry, SingleRoomIsCentred) {
    RoomsBuilder b(1);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    MapSettings s;
    MapGeometry g(layout, s);
    for (MapFocus focus : {MapFocus::kCentreMap, MapFocus::kCurrentRoom}) {
        // An area of 400 by 300 puts the box centre at (200, 150) in either mode. The check allows
        // 5% of the box size for rounding in origin.
        MapPoint o = g.origin(400, 300, focus, b.adv, 1);
        MapRect box = g.room_box(1, o);
        EXPECT_NEAR(box.left + box.width / 2, 200, 0.05 * box.width);
        EXPECT_NEAR(box.top + box.height / 2, 150, 0.05 * box.height);
    }
}

TEST(MapGeometry, CentreModeCentresTheWholeMapFocusModeTheRoom) {
    // 1 - 2 - 3 in a row, 4 south of 3.
    RoomsBuilder b(4);
    b.link(1, kEast, 2).link(2, kEast, 3).link(3, kSouth, 4);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    ASSERT_EQ(layout.columns(), 3);
    ASSERT_EQ(layout.rows(), 2);
    MapSettings s;
    MapGeometry g(layout, s);
    const double w = g.box_width(), h = g.box_height();
    // Each column adds a pitch of 1.5 box widths, but the last one gives back its trailing half
    // gap. Three columns give 4.5w − 0.5w = 4w, and two rows give 2.5h.
    EXPECT_NEAR(g.total_width(), 1.5 * w * 3 - 0.5 * w, kTolerance);
    EXPECT_NEAR(g.total_height(), 1.5 * h * 2 - 0.5 * h, kTolerance);

    MapPoint centred = g.origin(800, 600, MapFocus::kCentreMap, b.adv, 4);
    MapRect first = g.room_box(1, centred), last = g.room_box(4, centred);
    // Room 1 sits top-left and room 4 bottom-right, so equal margins on both sides mean the whole
    // map is centred.
    EXPECT_NEAR(first.left - 0, 800 - last.right(), 1e-6);  // equal margins
    EXPECT_NEAR(first.top, 600 - last.bottom(), 1e-6);
    // Boxes stand on a pitch of 1.5 box sizes.
    EXPECT_NEAR(g.room_box(2, centred).left - first.left, 1.5 * w, kTolerance);
    EXPECT_NEAR(last.top - g.room_box(3, centred).top, 1.5 * h, kTolerance);

    // Focus mode ignores the map's size and puts room 4's box centre on the area centre, (400,
    // 300).
    MapPoint focused = g.origin(800, 600, MapFocus::kCurrentRoom, b.adv, 4);
    MapRect box = g.room_box(4, focused);
    EXPECT_NEAR(box.left + w / 2, 400, 0.01 * w);
    EXPECT_NEAR(box.top + h / 2, 300, 0.01 * h);
}

// Room 5 is hidden, so the north link points at an unplaced room and gives the stub case.
TEST(MapGeometry, LinkLinesRunBetweenFacingSides) {
    // 1 with 2 to the east, 3 to the south, 4 to the north-east, 5 north (unplaced: hidden).
    RoomsBuilder b(5);
    b.link(1, kEast, 2).link(1, kSouth, 3).link(1, kNorthEast, 4).one_way(1, kNorth, 5).hidden(5);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    MapSettings s;
    MapGeometry g(layout, s);
    MapPoint o{10, 20};
    MapRect a = g.room_box(1, o);
    for (const MapLink& link : layout.links) {
        if (link.from != 1) continue;
        MapSegment seg = g.link_line(link, o);
        SCOPED_TRACE(link.dir);
        switch (link.dir) {
        case kEast: {
            MapRect d = g.room_box(2, o);
            // Lines start one pixel inside the source box (right() − 1) and end on the
            // destination's facing edge.
            EXPECT_NEAR(seg.x1, a.right() - 1, kTolerance);
            EXPECT_NEAR(seg.x2, d.left, kTolerance);
            EXPECT_NEAR(seg.y1, a.top + a.height / 2, kTolerance);
            EXPECT_NEAR(seg.y2, seg.y1, kTolerance);
            break;
        }
        case kSouth: {
            MapRect d = g.room_box(3, o);
            EXPECT_NEAR(seg.y1, a.bottom() - 1, kTolerance);
            EXPECT_NEAR(seg.y2, d.top, kTolerance);
            EXPECT_NEAR(seg.x1, a.left + a.width / 2, kTolerance);
            EXPECT_NEAR(seg.x2, seg.x1, kTolerance);
            break;
        }
        // A diagonal runs from the source's top-right corner to the destination's bottom-left
        // corner.
        case kNorthEast: {
            MapRect d = g.room_box(4, o);
            EXPECT_NEAR(seg.x1, a.right() - 1, kTolerance);
            EXPECT_NEAR(seg.y1, a.top, kTolerance);
            EXPECT_NEAR(seg.x2, d.left, kTolerance);
            EXPECT_NEAR(seg.y2, d.bottom() - 1, kTolerance);
            break;
        }
        case kNorth:  // a stub to the cell above
            EXPECT_FALSE(link.to_placed);
            EXPECT_NEAR(seg.y1, a.top, kTolerance);
            // The stub ends where the box in the row above would end: one pitch up (1.5h), plus a
            // box height, less one pixel.
            EXPECT_NEAR(seg.y2, a.top - 1.5 * a.height + a.height - 1, kTolerance);
            break;
        default: ADD_FAILURE() << "unexpected link";
        }
    }
}

TEST(MapGeometry, IconsStraddleTheBoxAndAreFoundUnderThePointer) {
    RoomsBuilder b(5);
    b.one_way(1, kUp, 2).one_way(1, kDown, 3).one_way(1, kIn, 4).one_way(1, kOut, 5);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kAllRooms);
    // The icons are expected in the order the exits were made: Up, Down, In, Out.
    ASSERT_EQ(layout.icons.size(), 4u);
    MapSettings s;
    MapGeometry g(layout, s);
    MapPoint o{50, 50};
    MapRect box = g.room_box(1, o);
    const double z5 = g.icon_size();
    // Up and Down sit halfway down the box, hanging two thirds of an icon outside its right and
    // left edges. In and Out sit at the bottom corners, hanging two thirds below the box.
    struct Expect {
        int dir;
        double left, top;
    } expected[] = {
        {kUp, box.left + box.width - z5 / 3, box.top + box.height / 2 - z5 / 2},
        {kDown, box.left - 2 * z5 / 3, box.top + box.height / 2 - z5 / 2},
        {kIn, box.left, box.top + box.height - z5 / 3},
        {kOut, box.left + box.width - z5, box.top + box.height - z5 / 3},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].dir);
        ASSERT_EQ(layout.icons[i].dir, expected[i].dir);
        MapRect r = g.icon_rect(layout.icons[i], o);
        EXPECT_NEAR(r.left, expected[i].left, kTolerance);
        EXPECT_NEAR(r.top, expected[i].top, kTolerance);
        EXPECT_NEAR(r.width, z5, kTolerance);
        // A point at an icon's centre must report that icon's index in layout.icons.
        auto hit = g.icon_at(b.adv, o, r.left + r.width / 2, r.top + r.height / 2);
        ASSERT_TRUE(hit);
        EXPECT_EQ(*hit, i);
    }
    // The middle of the box is the room, well away from the icons; far off is nothing.
    EXPECT_FALSE(g.icon_at(b.adv, o, box.left + box.width / 2, box.top + box.height / 4));
    EXPECT_EQ(g.room_at(b.adv, o, box.left + box.width / 2, box.top + box.height / 4), 1);
    EXPECT_EQ(g.room_at(b.adv, o, box.left - 40, box.top), 0);
}

TEST(MapGeometry, RoomUnderThePointerIsOnlyADrawnOne) {
    RoomsBuilder b(2);
    b.link(1, kEast, 2).unvisited(2);
    MapLayout layout = layout_map(b.adv, 1, MapScope::kVisitedRooms);
    MapSettings s;
    MapGeometry g(layout, s);
    MapPoint o{0, 0};
    ASSERT_TRUE(layout.placed(2));
    MapRect unseen = g.room_box(2, o);
    // Room 2 has a cell, but it is unvisited in the visited-rooms scope, so its box is not drawn
    // and room_at returns 0 there.
    EXPECT_EQ(g.room_at(b.adv, o, unseen.left + 2, unseen.top + 2), 0);
    MapRect seen = g.room_box(1, o);
    EXPECT_EQ(g.room_at(b.adv, o, seen.left + 2, seen.top + 2), 1);
}

// The bar appears only when the map overflows the area. For example origin −50, total 300, area
// 200 gives maximum 300 − 200 = 100 and value 50. With origin 150 and total 100 the map ends at
// 250, so maximum is 150 + 100 − 200 = 50.
TEST(MapGeometry, ScrollAxis) {
    struct Case {
        double origin, total, area;
        bool shown;
        int maximum, value;
    } cases[] = {
        {10, 100, 200, false, 0, 0},     // fits
        {-50, 300, 200, true, 100, 50},  // centred, wider than the area
        {0, 300, 200, true, 100, 0},     // at the left end
        {-100, 300, 200, true, 100, 100},
        {150, 100, 200, true, 50, 0},    // focus pushed it right, off the far edge
        {-80, 100, 200, true, 80, 80},   // focus pushed it left, off the near edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.origin << " " << c.total << " " << c.area);
        MapScrollAxis axis = scroll_axis(c.origin, c.total, c.area);
        EXPECT_EQ(axis.shown, c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(axis.maximum, c.maximum);
        EXPECT_EQ(axis.value, c.value);
        // hi minus the value rebuilds the origin, within half a pixel of rounding.
        EXPECT_NEAR(axis.hi - axis.value, c.origin, 0.5);  // the bar gives the origin back
        // Both ends of the map can be brought into view.
        EXPECT_LE(axis.hi - axis.maximum, std::min(c.origin, c.area - c.total) + 0.5);
        EXPECT_GE(axis.hi, 0.0);
    }
}

TEST(MapGeometry, StripMarkup) {
    // Only complete tags are removed; a lone "<" or "&" is kept as text.
    EXPECT_EQ(strip_markup("The <b>Great</b> Hall"), "The Great Hall");
    EXPECT_EQ(strip_markup("a < b"), "a < b");
    EXPECT_EQ(strip_markup("Fish & Chips"), "Fish & Chips");
    EXPECT_EQ(strip_markup("<font color=red>Red</font>"), "Red");
}

}  // namespace
}  // namespace vortan::test
