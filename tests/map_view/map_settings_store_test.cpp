// The map settings in the settings store: keys, defaults, read back, and
// values that cannot be used.
#include "map_view_fixture.h"

namespace vortan::test {
namespace {

// SetUp from MapViewTest clears the store before each test, so every test here starts from an
// empty store.
class MapSettingsStore : public MapViewTest {};

TEST_F(MapSettingsStore, EmptyStoreGivesTheDefaults) {
    QSettings s = store();
    EXPECT_EQ(read_map_settings(s, MapScope::kVisitedRooms), MapSettings{});
    EXPECT_EQ(read_map_settings(s, MapScope::kAllRooms), MapSettings{});
}

TEST_F(MapSettingsStore, WrittenUnderTheirKeysAndReadBack) {
    MapSettings m;
    m.zoom = 133;
    m.box_w = 12;
    m.box_h = 5;
    // pack_rgb puts red in the low byte, as the expected values below show: pack_rgb(10, 20, 30)
    // is stored as 10 + 256 * 20 + 65536 * 30.
    m.background = pack_rgb(10, 20, 30);
    m.current_colour = pack_rgb(200, 0, 0);
    m.room_colour = pack_rgb(0, 200, 0);
    m.font_name = "Courier New";
    m.font_size = 12;
    m.font_colour = pack_rgb(0, 0, 200);
    m.focus = MapFocus::kCurrentRoom;
    m.width = 7000;
    m.height = 6000;
    m.on_top = false;
    m.top = 450;
    m.left = 900;
    {
        // The inner block ends this QSettings before the next one is opened, so what was written
        // is flushed and then read back from the store rather than from the same object.
        QSettings s = store();
        write_map_settings(s, m, MapScope::kVisitedRooms);
    }
    QSettings s = store();
    struct Key {
        const char* name;
        QVariant value;
    } keys[] = {
        {"Shared/zoom", 133},           {"Shared/boxw", 12},
        {"Shared/boxh", 5},             {"Shared/mapback", 10 + 256 * 20 + 65536 * 30},
        {"Shared/mcol1", 200},          {"Shared/mcol2", 200 * 256},
        {"Shared/mfont", "Courier New"}, {"Shared/mapfs", 12},
        {"Shared/mfc", 200 * 65536},    {"Shared/mmode", 1},
        {"Shared/Map Width", 7000},     {"Shared/Map Height", 6000},
        {"Runner/MaponTop", 0},         {"Runner/map.top", 450},
        {"Runner/map.left", 900},
    };
    for (const Key& key : keys) {
        ASSERT_TRUE(s.contains(key.name)) << key.name;
        EXPECT_EQ(s.value(key.name).toString(), key.value.toString()) << key.name;
    }
    EXPECT_EQ(read_map_settings(s, MapScope::kVisitedRooms), m);
    // The Generator reads the shared part and keeps its own defaults for the Runner's.
    MapSettings shared = read_map_settings(s, MapScope::kAllRooms);
    EXPECT_EQ(shared.zoom, 133);
    EXPECT_TRUE(shared.on_top);
    // The Runner's top was written as 450, yet the read under kAllRooms keeps kMapPositionNotSet.
    EXPECT_EQ(shared.top, kMapPositionNotSet);
}

TEST_F(MapSettingsStore, GeneratorDoesNotWriteTheRunnersKeys) {
    QSettings s = store();
    write_map_settings(s, MapSettings{}, MapScope::kAllRooms);
    EXPECT_TRUE(s.contains("Shared/zoom"));
    EXPECT_FALSE(s.contains("Runner/MaponTop"));
    EXPECT_FALSE(s.contains("Runner/map.top"));
}

TEST_F(MapSettingsStore, UnusableValuesFallBackOneByOne) {
    {
        QSettings s = store();
        // Each bad key falls back to its own default: a non-number, a negative box width, a font
        // size above 72, a colour past 24 bits and an unknown mode. The good mcol1 is kept, so the
        // result equals the defaults with only current_colour changed.
        s.setValue("Shared/zoom", "lots");
        s.setValue("Shared/boxw", -3);
        s.setValue("Shared/mapfs", 400);
        s.setValue("Shared/mcol2", 0x7FFFFFFF);
        s.setValue("Shared/mmode", 9);
        s.setValue("Shared/mcol1", 255);  // a good one among them
        s.setValue("Runner/map.top", "x");
    }
    QSettings s = store();
    MapSettings m = read_map_settings(s, MapScope::kVisitedRooms);
    MapSettings expected;
    expected.current_colour = 255;
    EXPECT_EQ(m, expected);
}

TEST_F(MapSettingsStore, WindowKeepsZoomAcrossRuns) {
    Rooms h({"Hall"});
    {
        // The window is destroyed at the end of the block, after which the store holds zoom 110;
        // opening under kAllRooms then reads the shared zoom and font size, 8 + 2 = 10.
        auto window = open(h.adv, MapScope::kVisitedRooms, 1);
        window->zoom_in();
        window->change_font_size(2);
    }
    EXPECT_EQ(store().value("Shared/zoom").toInt(), 110);
    auto window = open(h.adv, MapScope::kAllRooms, 1);
    EXPECT_EQ(window->settings().zoom, 110);
    EXPECT_EQ(window->settings().font_size, 10);
}

}  // namespace
}  // namespace vortan::test
