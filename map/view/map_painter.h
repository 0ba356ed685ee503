// Draws a laid-out map: background, link lines, room boxes with their
// names, the Up/Down/In/Out icons and the current room's highlight.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSizeF>

#include "map/map_geometry.h"
#include "map/map_layout.h"
#include "map/map_settings.h"
#include "model/adventure.h"

namespace vortan {

QColor colour_from_packed(int packed);
int packed_from_colour(const QColor& colour);
QFont map_font(const MapSettings& settings);

struct MapScene {
    const Adventure& adv;
    const MapLayout& layout;
    const MapSettings& settings;
    MapPoint origin;
    int current_room = 0;  // highlighted when its box is drawn
};

// Paints the scene over an area of `area` pixels from (0, 0).
void paint_map(QPainter& painter, const MapScene& scene, QSizeF area);

// Paints one Up, Down, In or Out picture into `rect`.
void paint_exit_icon(QPainter& painter, int dir, const QRectF& rect);

}  // namespace vortan
