// The rules by which zoom, font size and box shape change, and how settings
// that cannot be drawn are put right.
#include <gtest/gtest.h>

#include <vector>

#include "map/map_settings.h"

namespace vortan::test {
namespace {

// Fresh defaults, which the store tests also expect an empty store to read back; rgb_red,
// rgb_green and rgb_blue take the low, middle and high byte of the packed colour.
TEST(MapSettingsRules, DefaultsAsTheStoreGivesThem) {
    MapSettings s;
    EXPECT_EQ(s.zoom, 100);
    EXPECT_EQ(s.box_w, 10);
    EXPECT_EQ(s.box_h, 7);
    EXPECT_EQ(s.background, 16777215);
    EXPECT_EQ(s.current_colour, 255 + 256 * 210);
    EXPECT_EQ(s.room_colour, 210 + 256 * 190 + 65536 * 255);
    EXPECT_EQ(s.font_name, "Arial");
    EXPECT_EQ(s.font_size, 8);
    EXPECT_EQ(s.font_colour, 0);
    EXPECT_EQ(s.focus, MapFocus::kCentreMap);
    EXPECT_EQ(s.width, 5000);
    EXPECT_EQ(s.height, 4500);
    EXPECT_TRUE(s.on_top);
    EXPECT_EQ(s.top, -1000);
    EXPECT_EQ(s.left, -1000);
    EXPECT_EQ(rgb_red(s.room_colour), 210);
    EXPECT_EQ(rgb_green(s.room_colour), 190);
    EXPECT_EQ(rgb_blue(s.room_colour), 255);
}

TEST(MapSettingsRules, ZoomInStepsByATenthRoundedUntilTheCeiling) {
    std::vector<int> seen;
    int zoom = 100;
    // From 100 each step multiplies by 1.1 and rounds: 121 * 1.1 = 133.1 gives 133, and 133 * 1.1
    // = 146.3 gives 146.
    while (auto next = zoomed_in(zoom)) {
        zoom = *next;
        seen.push_back(zoom);
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], 110);
    EXPECT_EQ(seen[1], 121);
    EXPECT_EQ(seen[2], 133);
    EXPECT_EQ(seen[3], 146);
    EXPECT_GE(zoom, 500);                  // the last step may pass 500
    EXPECT_LT(seen[seen.size() - 2], 500); // but only from below it
    EXPECT_FALSE(zoomed_in(500));
    EXPECT_FALSE(zoomed_in(549));
    // 499 is still below the ceiling, so one more step is allowed: 499 * 1.1 = 548.9 rounds to
    // 549.
    EXPECT_EQ(zoomed_in(499), 549);
}

TEST(MapSettingsRules, ZoomOutDividesUntilTheFloor) {
    EXPECT_EQ(zoomed_out(110), 100);
    // 100 / 1.1 = 90.9 rounds to 91; 11 / 1.1 = 10 is the last step, and from 10 or below no step
    // is given.
    EXPECT_EQ(zoomed_out(100), 91);
    EXPECT_EQ(zoomed_out(11), 10);
    EXPECT_FALSE(zoomed_out(10));
    EXPECT_FALSE(zoomed_out(3));
    int zoom = 100, steps = 0;
    while (auto next = zoomed_out(zoom)) {
        zoom = *next;
        // Bounds the loop so that a floor that is never reached fails the test instead of hanging
        // it.
        ASSERT_LT(++steps, 100);
    }
    EXPECT_LE(zoom, 10);
}

TEST(MapSettingsRules, BoxShapeStopsAtItsLimits) {
    MapSettings s;
    int presses = 0;
    while (make_box_wider(s)) ++presses;
    // Width and height move by one each per press, in opposite directions: 10x7 reaches 13x4 after
    // three presses, and a fourth press is refused.
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(s.box_w, 13);
    EXPECT_EQ(s.box_h, 4);
    while (make_box_narrower(s)) ++presses;
    // Narrowing runs the other way down to 5x12, where it is refused, yet widening from there
    // still works.
    EXPECT_EQ(s.box_w, 5);
    EXPECT_EQ(s.box_h, 12);
    EXPECT_FALSE(make_box_narrower(s));
    EXPECT_TRUE(make_box_wider(s));
    EXPECT_EQ(s.box_w, 6);
}

TEST(MapSettingsRules, FontSizeStaysWithinOneAndSeventyTwo) {
    MapSettings s;
    EXPECT_TRUE(step_font_size(s, 1));
    EXPECT_EQ(s.font_size, 9);
    s.font_size = 72;
    EXPECT_FALSE(step_font_size(s, 1));
    EXPECT_EQ(s.font_size, 72);
    s.font_size = 1;
    EXPECT_FALSE(step_font_size(s, -1));
    EXPECT_EQ(s.font_size, 1);
}

TEST(MapSettingsRules, SanitiseRestoresWhatCannotBeDrawn) {
    // SCOPED_TRACE adds each case's name to a failure, since the expectations inside the lambdas
    // cannot say which case they check.
    struct Case {
        const char* what;
        void (*spoil)(MapSettings&);
        void (*check)(const MapSettings&);
    } cases[] = {
        {"zoom 0", [](MapSettings& s) { s.zoom = 0; }, [](const MapSettings& s) { EXPECT_EQ(s.zoom, 100); }},
        {"zoom huge", [](MapSettings& s) { s.zoom = 1 << 30; }, [](const MapSettings& s) { EXPECT_EQ(s.zoom, 100); }},
        {"zoom kept", [](MapSettings& s) { s.zoom = 549; }, [](const MapSettings& s) { EXPECT_EQ(s.zoom, 549); }},
        {"box width 0", [](MapSettings& s) { s.box_w = 0; s.box_h = 9; },
         [](const MapSettings& s) { EXPECT_EQ(s.box_w, 10); EXPECT_EQ(s.box_h, 7); }},
        {"colour negative", [](MapSettings& s) { s.room_colour = -5; },
         [](const MapSettings& s) { EXPECT_EQ(s.room_colour, MapSettings{}.room_colour); }},
        {"colour too big", [](MapSettings& s) { s.background = 0x1000000; },
         [](const MapSettings& s) { EXPECT_EQ(s.background, 0xFFFFFF); }},
        {"font size 0", [](MapSettings& s) { s.font_size = 0; }, [](const MapSettings& s) { EXPECT_EQ(s.font_size, 8); }},
        {"no font", [](MapSettings& s) { s.font_name.clear(); },
         [](const MapSettings& s) { EXPECT_EQ(s.font_name, "Arial"); }},
        {"mode 7", [](MapSettings& s) { s.focus = static_cast<MapFocus>(7); },
         [](const MapSettings& s) { EXPECT_EQ(s.focus, MapFocus::kCentreMap); }},
        {"width negative", [](MapSettings& s) { s.width = -1; }, [](const MapSettings& s) { EXPECT_EQ(s.width, 5000); }},
        {"top far off", [](MapSettings& s) { s.top = -99999; }, [](const MapSettings& s) { EXPECT_EQ(s.top, -1000); }},
        {"left on a screen to the left", [](MapSettings& s) { s.left = -900; },
         [](const MapSettings& s) { EXPECT_EQ(s.left, -900); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new MapSettings for each case, so a field spoiled in one case cannot carry into the
        // next.
        MapSettings s;
        c.spoil(s);
        // Fields are put right in different ways: a zero width resets both box sides, dropping the
        // 9 too; a too-big colour is clamped to 0xFFFFFF but a negative one gets the default; left
        // -900 stays while top -99999 is reset.
        sanitise(s);
        c.check(s);
    }
}

}  // namespace
}  // namespace vortan::test
