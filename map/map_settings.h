// The map settings both programs share, and the rules by which the map's
// zoom, font size and box shape may change. Plain values: reading and
// writing them in the settings store is the window's business.
#pragma once

#include <optional>
#include <string>

namespace vortan {

// A colour as the settings store keeps it: red + 256 x green + 65536 x blue.
inline constexpr int pack_rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
inline constexpr int rgb_red(int packed) { return packed & 0xFF; }
inline constexpr int rgb_green(int packed) { return (packed >> 8) & 0xFF; }
inline constexpr int rgb_blue(int packed) { return (packed >> 16) & 0xFF; }

enum class MapFocus : int {
    kCentreMap = 0,   // the whole map centred in the window
    kCurrentRoom = 1, // the current room's box centred
};

inline constexpr char kMapMaxZoomMessage[] = "Map at maximum map zoom.";
inline constexpr char kMapMinZoomMessage[] = "Map at minimum map zoom.";

inline constexpr int kMapZoomCeiling = 500;  // zooming in is refused from here on
inline constexpr int kMapZoomFloor = 10;     // zooming out is refused from here down
inline constexpr int kMapFontSizeMin = 1;
inline constexpr int kMapFontSizeMax = 72;
inline constexpr int kMapPositionNotSet = -1000;

struct MapSettings {
    int zoom = 100;  // z, in twips
    int box_w = 10;  // a box is z x box_w wide
    int box_h = 7;   // and z x box_h high
    int background = pack_rgb(255, 255, 255);
    int current_colour = pack_rgb(255, 210, 0);
    int room_colour = pack_rgb(210, 190, 255);
    std::string font_name = "Arial";
    int font_size = 8;
    int font_colour = 0;
    MapFocus focus = MapFocus::kCentreMap;
    int width = 5000, height = 4500;  // the window's size in twips
    // The Runner's own: keep the map above the main window, and where it was.
    bool on_top = true;
    int top = kMapPositionNotSet, left = kMapPositionNotSet;

    bool operator==(const MapSettings&) const = default;
};

// z x 1.1 rounded; nothing (refused) once z has reached the ceiling.
std::optional<int> zoomed_in(int zoom);
// z / 1.1 rounded; nothing (refused) once z is down to the floor.
std::optional<int> zoomed_out(int zoom);

// "<": narrower and taller while the width factor is 6 or more.
bool make_box_narrower(MapSettings& settings);
// ">": wider and flatter while the height factor is 5 or more.
bool make_box_wider(MapSettings& settings);

// Font size one up or down within 1..72; false when already at the limit.
bool step_font_size(MapSettings& settings, int delta);

// Puts values that cannot be drawn (a store edited by hand, a damaged
// file) back to their defaults, one value at a time.
void sanitise(MapSettings& settings);

}  // namespace vortan
