// The map drawn offscreen and compared with what the layout says: boxes
// where the cells put them, in the right colours, lines of the right
// widths, icons, zoom and focus.
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>

#include "map/map_links.h"
#include "map_view_fixture.h"

namespace vortan::test {
namespace {

// Hall (the player's room), Kitchen east of it both ways, Garden south of
// it one way, Cellar down from it, Attic north of the Kitchen (not visited
// yet), Pantry east of the Kitchen behind a door that only a task opens.
Rooms small_house() {
    Rooms h({"Hall", "Kitchen", "Garden", "Cellar", "Attic", "Pantry"});
    h.link(1, kEast, 2).one_way(1, kSouth, 3).link(1, kDown, 4).link(2, kNorth, 5).unvisited(5);
    h.link(2, kEast, 6);
    h.adv.tasks.resize(1);
    h.adv.room(2).exits[kEast].task = 1;  // open both ways once task 1 is done
    h.adv.room(6).exits[kWest].task = 1;
    return h;
}

class MapDrawing : public MapViewTest {};

TEST_F(MapDrawing, BoxesStandWhereTheLayoutPutsThem) {
    Rooms h = small_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    QImage image = grab(*window);
    const QString png = QDir::current().filePath("map_view_small_house.png");
    ASSERT_TRUE(image.save(png));
    EXPECT_GT(QFileInfo(png).size(), 0);

    const MapLayout& layout = window->layout();
    const MapSettings& s = window->settings();
    const QSize area = window->canvas()->size();
    ASSERT_EQ(image.size(), area);
    EXPECT_TRUE(messages.empty());
    // The Cellar lies below the Hall, off the plane: it is reached through an icon.
    EXPECT_FALSE(layout.placed(4));
    for (int r : {1, 2, 3, 6}) {
        ASSERT_TRUE(layout.drawn(h.adv, r)) << r;
        ExpectedBox box = expected_box(layout, s, r, area);
        const QRgb fill = rgb(r == 1 ? s.current_colour : s.room_colour);
        SCOPED_TRACE(h.adv.room(r).short_desc);
        // Inside each corner of the box, clear of the border and of the name.
        EXPECT_EQ(pixel(image, box.left + 4, box.top + 4), fill);
        EXPECT_EQ(pixel(image, box.left + box.width - 5, box.top + 4), fill);
        EXPECT_EQ(pixel(image, box.left + 4, box.top + box.height - 5), fill);
        // The border is black, and just outside the box is the background.
        EXPECT_EQ(pixel(image, box.left + box.width / 4, box.top + 0.5), 0u);
        EXPECT_EQ(pixel(image, box.left + box.width / 4, box.top - 3), rgb(s.background));
        EXPECT_EQ(pixel(image, box.left - 3, box.top + 4), rgb(s.background));
    }
    // The Attic is placed but not visited: no box, only the stub of the line to it.
    ASSERT_TRUE(layout.placed(5));
    EXPECT_FALSE(layout.drawn(h.adv, 5));
    // Room names are written in the boxes: some pixels in the middle of the Hall are not its colour.
    ExpectedBox hall = expected_box(layout, s, 1, area);
    int ink = 0;
    for (int x = static_cast<int>(hall.left + 4); x < hall.left + hall.width - 4; ++x)
        ink += pixel(image, x, hall.top + hall.height / 2) != rgb(s.current_colour);
    EXPECT_GT(ink, 0);
}

TEST_F(MapDrawing, TwoWayLinksAreThickOneWayLinksThin) {
    Rooms h = small_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    QImage image = grab(*window);
    const MapLayout& layout = window->layout();
    const MapSettings& s = window->settings();
    const QRgb background = rgb(s.background);
    ExpectedBox hall = expected_box(layout, s, 1, window->canvas()->size());
    ExpectedBox kitchen = expected_box(layout, s, 2, window->canvas()->size());
    ExpectedBox garden = expected_box(layout, s, 3, window->canvas()->size());
    ASSERT_NEAR(kitchen.top, hall.top, 0.01);  // east of it, same row
    ASSERT_NEAR(garden.left, hall.left, 0.01); // south of it, same column

    // Hall - Kitchen: both ways, 3 pixels thick, across the gap between the boxes.
    const double gap_x = (hall.left + hall.width + kitchen.left) / 2;
    const int mid_y = static_cast<int>(hall.top + hall.height / 2);
    int thickness = 0;
    for (int y = mid_y - 6; y <= mid_y + 6; ++y) thickness += pixel(image, gap_x, y) == 0u;
    EXPECT_EQ(thickness, 3);
    EXPECT_EQ(pixel(image, gap_x, mid_y - 6), background);

    // Hall - Garden: one way, 1 pixel.
    const double gap_y = (hall.top + hall.height + garden.top) / 2;
    const int mid_x = static_cast<int>(hall.left + hall.width / 2);
    thickness = 0;
    for (int x = mid_x - 6; x <= mid_x + 6; ++x) thickness += pixel(image, x, gap_y) == 0u;
    EXPECT_EQ(thickness, 1);

    // Kitchen - Attic: a line up to where the unvisited Attic lies.
    const int kitchen_mid_x = static_cast<int>(kitchen.left + kitchen.width / 2);
    EXPECT_EQ(pixel(image, kitchen_mid_x, kitchen.top - 4), 0u);
}

// The Pantry door opens only when task 1 is done: no line before, a dotted line after.
TEST_F(MapDrawing, TaskBoundExitHiddenThenDotted) {
    Rooms h = small_house();
    auto count_ink = [&](const MapWindow& window, int& gaps) {
        QImage image = grab(window);
        const MapSettings& s = window.settings();
        ExpectedBox kitchen = expected_box(window.layout(), s, 2, window.canvas()->size());
        ExpectedBox pantry = expected_box(window.layout(), s, 6, window.canvas()->size());
        const int y = static_cast<int>(kitchen.top + kitchen.height / 2);
        int ink = 0;
        gaps = 0;
        for (int x = static_cast<int>(kitchen.left + kitchen.width + 1); x < pantry.left - 1; ++x) {
            bool black = pixel(image, x, y) == 0u;
            ink += black;
            gaps += !black;
        }
        return ink;
    };
    int gaps = 0;
    {
        auto window = open(h.adv, MapScope::kVisitedRooms, 1);
        ASSERT_TRUE(window->layout().drawn(h.adv, 6));
        EXPECT_EQ(count_ink(*window, gaps), 0);
    }
    h.adv.tasks[0].done = 1;
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    EXPECT_GT(count_ink(*window, gaps), 2);
    EXPECT_GT(gaps, 2);  // dotted, not solid
    grab(*window).save(QDir::current().filePath("map_view_small_house_door_open.png"));
}

TEST_F(MapDrawing, UpDownInOutIconsStraddleTheBox) {
    Rooms h = small_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    QImage image = grab(*window);
    const MapSettings& s = window->settings();
    ExpectedBox hall = expected_box(window->layout(), s, 1, window->canvas()->size());
    const double icon = 5.0 * s.zoom / 15;
    // The Down icon straddles the Hall's left edge at mid-height: where it
    // covers the box, the box colour gives way to the icon's white face.
    const double icon_left = hall.left - 2 * icon / 3;
    const double x = icon_left + icon * 5 / 6;
    const double y = hall.top + hall.height / 2 - icon / 2 + icon * 0.9;
    ASSERT_GT(x, hall.left);
    EXPECT_EQ(pixel(image, x, y), 0xFFFFFFu);
    // And its arrow is drawn in black.
    int ink = 0;
    for (int dx = 0; dx < icon; ++dx) ink += pixel(image, icon_left + dx, hall.top + hall.height / 2) == 0u;
    EXPECT_GT(ink, 2);
    // The Kitchen has no Up/Down/In/Out exit: its left edge shows the plain box.
    ExpectedBox kitchen = expected_box(window->layout(), s, 2, window->canvas()->size());
    EXPECT_EQ(pixel(image, kitchen.left + icon / 6, y), rgb(s.room_colour));
}

// A hub with a room in each of the eight directions, both ways: compass
// lines 3 thick, diagonals 2, each one reaching its room. The icons go on a
// corner room, clear of the lines (they stand in front of them).
TEST_F(MapDrawing, HubInAllEightDirections) {
    Rooms h({"Hub", "N", "E", "S", "W", "NE", "SE", "SW", "NW", "Above", "Below", "Inside", "Outside"});
    const int dirs[8] = {kNorth, kEast, kSouth, kWest, kNorthEast, kSouthEast, kSouthWest, kNorthWest};
    for (int i = 0; i < 8; ++i) h.link(1, dirs[i], 2 + i);
    h.one_way(8, kUp, 10).one_way(8, kDown, 11).one_way(8, kIn, 12).one_way(8, kOut, 13);
    auto window = open(h.adv, MapScope::kVisitedRooms, 1, {640, 480});
    QImage image = grab(*window);
    image.save(QDir::current().filePath("map_view_hub.png"));
    const MapLayout& layout = window->layout();
    ASSERT_EQ(layout.columns(), 3);
    ASSERT_EQ(layout.rows(), 3);
    MapGeometry geometry(layout, window->settings());
    EXPECT_EQ(layout.icons.size(), 4u);
    for (size_t i = 0; i < layout.links.size(); ++i) {
        if (!link_drawn(h.adv, layout, i)) continue;
        const MapLink& link = layout.links[i];
        ASSERT_EQ(link.from, 1);
        MapSegment seg = geometry.link_line(link, window->origin());
        // Across the line at its middle, count the black pixels.
        const double mx = (seg.x1 + seg.x2) / 2, my = (seg.y1 + seg.y2) / 2;
        const bool horizontal = seg.y1 == seg.y2;
        int ink = 0;
        for (int d = -5; d <= 5; ++d)
            ink += pixel(image, horizontal ? mx : mx + d, horizontal ? my + d : my) == 0u;
        SCOPED_TRACE(direction_name(link.dir));
        if (link.dir < kNorthEast) EXPECT_EQ(ink, 3);
        else EXPECT_GE(ink, 2);
        // The line's far end touches its destination's box.
        MapRect to = geometry.room_box(link.to, window->origin());
        EXPECT_GE(seg.x2, to.left - 0.01);
        EXPECT_LE(seg.x2, to.right());
        EXPECT_GE(seg.y2, to.top - 0.01);
        EXPECT_LE(seg.y2, to.bottom());
    }
}

TEST_F(MapDrawing, ZoomChangesTheScale) {
    Rooms h = small_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1, {800, 600});
    auto hall_width = [&]() {
        QImage image = grab(*window);
        ExpectedBox hall = expected_box(window->layout(), window->settings(), 1, window->canvas()->size());
        const QRgb fill = rgb(window->settings().current_colour);
        const int y = static_cast<int>(hall.top + 3);
        int x = static_cast<int>(hall.left + hall.width / 2);
        int left = x, right = x;
        while (left > 0 && pixel(image, left - 1, y) == fill) --left;
        while (right < image.width() - 1 && pixel(image, right + 1, y) == fill) ++right;
        return right - left + 1;  // the inside of the box, without its border
    };
    const int at_100 = hall_width();
    EXPECT_NEAR(at_100, 100 * 10 / 15.0 - 2, 1.5);
    ASSERT_TRUE(window->zoom_in());
    EXPECT_EQ(window->settings().zoom, 110);
    const int at_110 = hall_width();
    EXPECT_NEAR(at_110, 110 * 10 / 15.0 - 2, 1.5);
    ASSERT_TRUE(window->zoom_out());
    ASSERT_TRUE(window->zoom_out());
    EXPECT_EQ(window->settings().zoom, 91);
    EXPECT_NEAR(hall_width(), 91 * 10 / 15.0 - 2, 1.5);
    // Zoom redraws the last layout; it does not lay the map out again.
    EXPECT_TRUE(messages.empty());
}

TEST_F(MapDrawing, FocusModeCentresThePlayersRoom) {
    Rooms h({"West", "Middle", "East", "Far East"});
    h.link(1, kEast, 2).link(2, kEast, 3).link(3, kEast, 4);
    auto window = open(h.adv, MapScope::kVisitedRooms, 4, {600, 400});
    MapSettings s = window->settings();
    s.focus = MapFocus::kCurrentRoom;
    window->apply_settings(s);
    QImage image = grab(*window);
    // The player's room (highlighted) is the one under the middle of the canvas.
    EXPECT_EQ(pixel(image, image.width() / 2, image.height() / 2 - 10), rgb(s.current_colour));
    MapRect box = MapGeometry(window->layout(), s).room_box(4, window->origin());
    EXPECT_NEAR(box.left + box.width / 2, window->canvas()->width() / 2.0, 1.0);
    EXPECT_NEAR(box.top + box.height / 2, window->canvas()->height() / 2.0, 1.0);
}

TEST_F(MapDrawing, WideMapScrolls) {
    std::vector<std::string> names;
    for (int i = 1; i <= 14; ++i) names.push_back("Room " + std::to_string(i));
    Rooms h(names);
    for (int i = 1; i < 14; ++i) h.link(i, kEast, i + 1);
    auto window = open(h.adv, MapScope::kVisitedRooms, 1, {400, 300});
    ASSERT_TRUE(window->horizontal_bar()->isVisible());
    EXPECT_FALSE(window->vertical_bar()->isVisible());
    const MapSettings& s = window->settings();
    MapGeometry geometry(window->layout(), s);
    // Centred: both ends lie off the canvas.
    EXPECT_LT(geometry.room_box(1, window->origin()).left, 0);
    // The bar's far end shows the last room at the right edge, its near end the first at the left.
    QScrollBar* bar = window->horizontal_bar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_NEAR(geometry.room_box(14, window->origin()).right(), window->canvas()->width(), 1.0);
    QImage image = grab(*window);
    MapRect last = geometry.room_box(14, window->origin());
    EXPECT_EQ(pixel(image, last.left + 4, last.top + 4), rgb(s.room_colour));
    bar->setValue(0);
    QApplication::processEvents();
    EXPECT_NEAR(geometry.room_box(1, window->origin()).left, 0, 1.0);
    image = grab(*window);
    MapRect first = geometry.room_box(1, window->origin());
    EXPECT_EQ(pixel(image, first.left + 4, first.top + 4), rgb(s.current_colour));
}

TEST_F(MapDrawing, TooComplexLayoutIsReportedAndStillDrawn) {
    Rooms h({"Stair", "Landing"});
    h.link(1, kNorth, 2).one_way(1, kWest, 2);
    auto window = open(h.adv, MapScope::kAllRooms, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Cannot draw map - too complex.");
    QImage image = grab(*window);
    for (int r : {1, 2}) {
        ExpectedBox box = expected_box(window->layout(), window->settings(), r, window->canvas()->size());
        EXPECT_EQ(pixel(image, box.left + 4, box.top + 4),
                  rgb(r == 1 ? window->settings().current_colour : window->settings().room_colour));
    }
}

TEST_F(MapDrawing, GeneratorDrawsEveryRoomAndDotsTaskExits) {
    Rooms h = small_house();
    auto window = open(h.adv, MapScope::kAllRooms, 1);
    const MapLayout& layout = window->layout();
    EXPECT_TRUE(layout.drawn(h.adv, 5));  // the unvisited Attic too
    QImage image = grab(*window);
    ExpectedBox attic = expected_box(layout, window->settings(), 5, window->canvas()->size());
    EXPECT_EQ(pixel(image, attic.left + 4, attic.top + 4), rgb(window->settings().room_colour));
    // The Kitchen - Pantry door is drawn (dotted) although its task is not done.
    ExpectedBox kitchen = expected_box(layout, window->settings(), 2, window->canvas()->size());
    ExpectedBox pantry = expected_box(layout, window->settings(), 6, window->canvas()->size());
    int ink = 0;
    for (int x = static_cast<int>(kitchen.left + kitchen.width + 1); x < pantry.left - 1; ++x)
        ink += pixel(image, x, kitchen.top + kitchen.height / 2) == 0u;
    EXPECT_GT(ink, 2);
    grab(*window).save(QDir::current().filePath("map_view_small_house_generator.png"));
}

TEST_F(MapDrawing, EmptyOrHiddenStartDrawsOnlyTheBackground) {
    Rooms h({"Hidden"});
    h.adv.room(1).map_hidden = 1;
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    EXPECT_TRUE(window->layout().empty());
    QImage image = grab(*window);
    const QRgb background = rgb(window->settings().background);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(pixel(image, x, y), background);
    // A load that replaced the rooms since the last layout draws nothing stale.
    h.adv.rooms.clear();
    window->canvas()->repaint();
    EXPECT_EQ(pixel(grab(*window), 10, 10), background);
}

}  // namespace
}  // namespace vortan::test
