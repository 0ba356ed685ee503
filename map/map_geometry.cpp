/*
 * Turns the cell coordinates of a MapLayout into pixel boxes, link lines and icon squares, and
 * maps a pixel back to a room or icon. Cells sit at a pitch of 1.5 box widths and heights, so half
 * a box separates neighbours. Every position is shifted by an origin that origin() chooses, and
 * callers pass that same origin to the box, line, icon and hit-test methods.
 */
#include "map/map_geometry.h"

#include <algorithm>
#include <cmath>

#include "map/map_links.h"

namespace vortan {

namespace {
constexpr double kPixel = 1.0;  // lines stop one pixel inside the box's far edge
}

// Box sizes are zoomed twips turned into pixels; zoom 1 with box_w 1500 gives w_ = 100.
MapGeometry::MapGeometry(const MapLayout& layout, const MapSettings& settings)
    : layout_(layout),
      w_(settings.zoom * settings.box_w / kTwipsPerPixel),
      h_(settings.zoom * settings.box_h / kTwipsPerPixel),
      icon_(5.0 * settings.zoom / kTwipsPerPixel) {}

double MapGeometry::total_width() const {
    // n columns at a 1.5 w pitch, less the half-box gap after the last one: 4 columns of w 100
    // give 600 - 50 = 550 pixels.
    return layout_.empty() ? 0 : 1.5 * w_ * layout_.columns() - 0.5 * w_;
}

double MapGeometry::total_height() const {
    return layout_.empty() ? 0 : 1.5 * h_ * layout_.rows() - 0.5 * h_;
}

MapPoint MapGeometry::centred_origin(double area_w, double area_h) const {
    // This equals centring the true width 1.5 w n - 0.5 w: with area 800, n 4 and w 100 the origin
    // is (800 - 600) / 2 + 25 = 125, so the map spans 125..675 with a 125-pixel margin on each
    // side.
    return {(area_w - 1.5 * w_ * layout_.columns()) / 2 + 0.25 * w_,
            (area_h - 1.5 * h_ * layout_.rows()) / 2 + 0.25 * h_};
}

MapPoint MapGeometry::focused_origin(double area_w, double area_h, int room) const {
    const MapCell& c = layout_.cell(room);
    // 1.5 × 0.333 is about 0.5, so the room's box starts about half a box before the area's middle
    // and its centre lands on the middle.
    return {area_w / 2 - 1.5 * w_ * (c.x - layout_.min_x + 0.333),
            area_h / 2 - 1.5 * h_ * (c.y - layout_.min_y + 0.333)};
}

MapPoint MapGeometry::origin(double area_w, double area_h, MapFocus focus, const Adventure& adv,
                             int room) const {
    // Falls back to centring when the room is not drawn, for example when it is unplaced or
    // unvisited under the visited-only scope.
    if (focus == MapFocus::kCurrentRoom && layout_.drawn(adv, room))
        return focused_origin(area_w, area_h, room);
    return centred_origin(area_w, area_h);
}

MapRect MapGeometry::cell_box(int x, int y, MapPoint origin) const {
    // The layout's minimum cell lands exactly on the origin.
    return {1.5 * w_ * (x - layout_.min_x) + origin.x, 1.5 * h_ * (y - layout_.min_y) + origin.y, w_, h_};
}

MapRect MapGeometry::room_box(int room, MapPoint origin) const {
    const MapCell& c = layout_.cell(room);
    return cell_box(c.x, c.y, origin);
}

MapSegment MapGeometry::link_line(const MapLink& link, MapPoint origin) const {
    MapRect a = room_box(link.from, origin);
    // The far end is taken from the link's own cell rather than from a room, so the line can end
    // at any cell.
    MapRect b = cell_box(link.to_x, link.to_y, origin);
    double a_mid_x = a.left + w_ / 2, a_mid_y = a.top + h_ / 2;
    double b_mid_x = b.left + w_ / 2, b_mid_y = b.top + h_ / 2;
    double a_right = a.right() - kPixel, a_bottom = a.bottom() - kPixel;
    double b_right = b.right() - kPixel, b_bottom = b.bottom() - kPixel;
    // Compass links join the middles of the facing sides, diagonals join the facing corners, and
    // any other direction joins the two centres.
    switch (link.dir) {
    case kNorth: return {a_mid_x, a.top, b_mid_x, b_bottom};
    case kSouth: return {a_mid_x, a_bottom, b_mid_x, b.top};
    case kEast: return {a_right, a_mid_y, b.left, b_mid_y};
    case kWest: return {a.left, a_mid_y, b_right, b_mid_y};
    case kNorthEast: return {a_right, a.top, b.left, b_bottom};
    case kSouthEast: return {a_right, a_bottom, b.left, b.top};
    case kSouthWest: return {a.left, a_bottom, b_right, b.top};
    case kNorthWest: return {a.left, a.top, b_right, b_bottom};
    default: return {a_mid_x, a_mid_y, b_mid_x, b_mid_y};
    }
}

MapRect MapGeometry::icon_rect(const MapIcon& icon, MapPoint origin) const {
    MapRect box = room_box(icon.room, origin);
    double s = icon_;
    switch (icon.dir) {
    // Up and Down hang off the right and left edges, one third inside and vertically centred. In
    // and Out sit on the bottom edge at the left and right corners, one third inside.
    case kUp: return {box.left + w_ - s / 3, box.top + h_ / 2 - s / 2, s, s};
    case kDown: return {box.left - 2 * s / 3, box.top + h_ / 2 - s / 2, s, s};
    case kIn: return {box.left, box.top + h_ - s / 3, s, s};
    default: return {box.left + w_ - s, box.top + h_ - s / 3, s, s};  // Out
    }
}

int MapGeometry::room_at(const Adventure& adv, MapPoint origin, double x, double y) const {
    // Scans room numbers upward, so where drawn boxes overlap the lowest-numbered room wins.
    for (int r = 1; r <= adv.room_count(); ++r)
        if (layout_.drawn(adv, r) && room_box(r, origin).contains(x, y)) return r;
    return 0;
}

std::optional<size_t> MapGeometry::icon_at(const Adventure& adv, MapPoint origin, double x, double y) const {
    // Icons are drawn over the boxes; the last drawn is the one on top.
    for (size_t i = layout_.icons.size(); i-- > 0;) {
        const MapIcon& icon = layout_.icons[i];
        if (icon_shown(adv, layout_, icon) && icon_rect(icon, origin).contains(x, y)) return i;
    }
    return std::nullopt;
}

MapScrollAxis scroll_axis(double origin, double total, double area) {
    MapScrollAxis axis;
    // Hidden when the whole map at this origin lies within 0..area.
    axis.shown = origin < 0 || origin + total > area;
    if (!axis.shown) return axis;
    // The origin may go from where the map's far end meets the area's far
    // edge up to where its near end meets the near edge (or wherever the
    // origin was put, when that lies beyond).
    double lo = std::min(origin, area - total);
    double hi = std::max(origin, 0.0);
    axis.hi = hi;
    // Origin -200, total 1000, area 600: lo -400, hi 0, maximum 400, value 200, and hi - value
    // gives back -200.
    axis.maximum = static_cast<int>(std::ceil(hi - lo));
    axis.value = std::clamp(static_cast<int>(std::lround(hi - origin)), 0, axis.maximum);
    return axis;
}

// Removes every span from '<' to the next '>', so "a<b>c" becomes "ac". A '<' with no later '>' is
// kept as text and scanning goes on.
std::string strip_markup(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string::npos;
        if (close == std::string::npos) {
            plain += text[i++];  // a lone "<" is text, not a tag
        } else {
            i = close + 1;
        }
    }
    return plain;
}

}  // namespace vortan
