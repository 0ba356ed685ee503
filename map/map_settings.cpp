/*
 * Applies the step rules for zoom, font size and box shape, and repairs settings read from the
 * store. Each step function either changes the value and returns a result, or refuses and leaves
 * everything as it was, so the caller can show a message instead.
 */
#include "map/map_settings.h"

#include <cmath>

namespace vortan {

std::optional<int> zoomed_in(int zoom) {
    if (zoom >= kMapZoomCeiling) return std::nullopt;
    // From the default 100 this gives 110, then 121.
    return static_cast<int>(std::lround(zoom * 1.1));
}

std::optional<int> zoomed_out(int zoom) {
    if (zoom <= kMapZoomFloor) return std::nullopt;
    // 100 becomes 91 (90.9 rounded); 11 becomes 10, after which the floor refuses.
    return static_cast<int>(std::lround(zoom / 1.1));
}

bool make_box_narrower(MapSettings& settings) {
    // Width and height move in opposite steps, so their sum stays fixed: from the defaults 10x7
    // becomes 9x8, and narrowing stops at 5x12.
    if (settings.box_w < 6) return false;
    --settings.box_w;
    ++settings.box_h;
    return true;
}

bool make_box_wider(MapSettings& settings) {
    // From the defaults widening stops at 13x4.
    if (settings.box_h < 5) return false;
    ++settings.box_w;
    --settings.box_h;
    return true;
}

bool step_font_size(MapSettings& settings, int delta) {
    int size = settings.font_size + delta;
    if (size < kMapFontSizeMin || size > kMapFontSizeMax) return false;
    settings.font_size = size;
    return true;
}

void sanitise(MapSettings& settings) {
    const MapSettings defaults;
    auto keep_within = [](int& value, int low, int high, int fallback) {
        if (value < low || value > high) value = fallback;
    };
    // The largest zoom reachable by zooming in is 549 (499 x 1.1).
    keep_within(settings.zoom, 1, 600, defaults.zoom);
    // Both factors are reset together, so a repaired shape never mixes a stored factor with a
    // default one.
    if (settings.box_w < 1 || settings.box_w > 40 || settings.box_h < 1 || settings.box_h > 40) {
        settings.box_w = defaults.box_w;
        settings.box_h = defaults.box_h;
    }
    keep_within(settings.background, 0, 0xFFFFFF, defaults.background);
    keep_within(settings.current_colour, 0, 0xFFFFFF, defaults.current_colour);
    keep_within(settings.room_colour, 0, 0xFFFFFF, defaults.room_colour);
    keep_within(settings.font_colour, 0, 0xFFFFFF, defaults.font_colour);
    keep_within(settings.font_size, kMapFontSizeMin, kMapFontSizeMax, defaults.font_size);
    if (settings.font_name.empty()) settings.font_name = defaults.font_name;
    if (settings.focus != MapFocus::kCentreMap && settings.focus != MapFocus::kCurrentRoom)
        settings.focus = defaults.focus;
    // Sizes in twips: at least a few hundred, at most far beyond any screen.
    keep_within(settings.width, 300, 1'000'000, defaults.width);
    keep_within(settings.height, 300, 1'000'000, defaults.height);
    // Anything below the not-set marker or far off screen means the window is placed anew.
    if (settings.top < kMapPositionNotSet || settings.top > 1'000'000) settings.top = kMapPositionNotSet;
    if (settings.left < kMapPositionNotSet || settings.left > 1'000'000) settings.left = kMapPositionNotSet;
}

}  // namespace vortan
