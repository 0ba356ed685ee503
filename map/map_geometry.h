// Where the boxes, lines and icons of a laid-out map fall on the drawing
// surface, and what lies under a point. Plain arithmetic in screen pixels,
// shared by the window, its printing and the tests.
#pragma once

#include <optional>

#include "map/map_layout.h"
#include "map/map_settings.h"

namespace vortan {

// Sizes in the settings are in twips; a screen pixel is 15 of them.
inline constexpr double kTwipsPerPixel = 15.0;

struct MapRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
};

struct MapSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MapPoint {
    double x = 0, y = 0;
};

// A scroll bar along one side of the drawing: the map's origin on that axis
// is hi - value, for value in 0..maximum.
struct MapScrollAxis {
    bool shown = false;
    int maximum = 0;
    int value = 0;
    double hi = 0;
};

class MapGeometry {
public:
    MapGeometry(const MapLayout& layout, const MapSettings& settings);

    double box_width() const { return w_; }
    double box_height() const { return h_; }
    double icon_size() const { return icon_; }
    // The whole map: 1.5 w n - 0.5 w wide and 1.5 h m - 0.5 h high.
    double total_width() const;
    double total_height() const;

    // The origin that centres the map in an area W x H.
    MapPoint centred_origin(double area_w, double area_h) const;
    // The origin that centres the box of `room` (which must be placed).
    MapPoint focused_origin(double area_w, double area_h, int room) const;
    // The origin the settings ask for: focus on `room` when it is drawn, else centred.
    MapPoint origin(double area_w, double area_h, MapFocus focus, const Adventure& adv, int room) const;

    // The box of a cell, and of a placed room.
    MapRect cell_box(int x, int y, MapPoint origin) const;
    MapRect room_box(int room, MapPoint origin) const;
    // The line of a link, from the side of its room's box that faces the
    // exit's direction to the facing side of the destination's box.
    MapSegment link_line(const MapLink& link, MapPoint origin) const;
    // The picture of an Up, Down, In or Out exit, straddling its room's box.
    MapRect icon_rect(const MapIcon& icon, MapPoint origin) const;

    // The room whose drawn box holds the point, 0 when none.
    int room_at(const Adventure& adv, MapPoint origin, double x, double y) const;
    // The shown icon under the point, as an index into layout.icons.
    std::optional<size_t> icon_at(const Adventure& adv, MapPoint origin, double x, double y) const;

private:
    const MapLayout& layout_;
    double w_, h_, icon_;
};

// The scroll bar for one axis: shown when the map at `origin` does not fit
// into `area`; its range lets every part of the map and the origin itself
// be reached.
MapScrollAxis scroll_axis(double origin, double total, double area);

// Room names are shown without their markup.
std::string strip_markup(const std::string& text);

}  // namespace vortan
