/*
 * Paints a laid-out map: the background, then the visible links, then the room boxes, then the
 * Up/Down/In/Out icons, each layer over the earlier ones. Positions come from MapGeometry and the
 * scene's origin, line style and visibility from the link rules, and colours are unpacked from the
 * settings' packed integers. Links, boxes and icons lying wholly outside the painted area are
 * skipped before their other checks.
 */
#include "map/view/map_painter.h"

#include <QPainterPath>
#include <algorithm>
#include <QPen>

#include "map/map_links.h"

namespace vortan {

QColor colour_from_packed(int packed) {
    // The inverse of pack_rgb for values within 0..0xFFFFFF: 54015 (255 + 256 x 210) gives red
    // 255, green 210, blue 0.
    return QColor(rgb_red(packed), rgb_green(packed), rgb_blue(packed));
}

int packed_from_colour(const QColor& colour) {
    return pack_rgb(colour.red(), colour.green(), colour.blue());
}

QFont map_font(const MapSettings& settings) {
    QFont font(QString::fromStdString(settings.font_name));
    font.setPointSize(settings.font_size);
    return font;
}

namespace {

QRectF to_qt(const MapRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

// Large maps mostly lie outside the window: what cannot show is skipped.
bool outside(const QRectF& area, const MapSegment& s) {
    // The 2-pixel margin keeps a line whose pen, up to 3 pixels wide, just reaches into the area.
    return std::max(s.x1, s.x2) + 2 < area.left() || std::min(s.x1, s.x2) - 2 > area.right() ||
           std::max(s.y1, s.y2) + 2 < area.top() || std::min(s.y1, s.y2) - 2 > area.bottom();
}

void paint_links(QPainter& painter, const MapScene& scene, const MapGeometry& geometry, const QRectF& area) {
    const MapLayout& layout = scene.layout;
    for (size_t i = 0; i < layout.links.size(); ++i) {
        const MapLink& link = layout.links[i];
        MapSegment segment = geometry.link_line(link, scene.origin);
        // The bounds test comes first because it is cheaper than link_drawn, which may work out
        // two pens.
        if (outside(area, segment) || !link_drawn(scene.adv, layout, i)) continue;
        LinkPen pen = link_pen(scene.adv, layout, link);
        QPen qpen(Qt::black);
        qpen.setWidth(pen.width);
        qpen.setStyle(pen.dotted ? Qt::DotLine : Qt::SolidLine);
        // Flat caps end the line exactly at its end points instead of running past them.
        qpen.setCapStyle(Qt::FlatCap);
        painter.setPen(qpen);
        painter.drawLine(QPointF(segment.x1, segment.y1), QPointF(segment.x2, segment.y2));
    }
}

void paint_box(QPainter& painter, const MapScene& scene, const MapGeometry& geometry, int room,
               const QColor& fill) {
    QRectF box = to_qt(geometry.room_box(room, scene.origin));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    // The border lies inside the box, so the box covers exactly its rectangle.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(colour_from_packed(scene.settings.font_colour));
    // Markup is stripped so the box shows only the plain short description.
    QString name = QString::fromStdString(strip_markup(scene.adv.room(room).short_desc));
    painter.drawText(box.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, name);
}

}  // namespace

void paint_exit_icon(QPainter& painter, int dir, const QRectF& rect) {
    // Saved and restored so the white and black brushes do not carry over to later painting.
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setBrush(Qt::black);
    const double l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
    QPainterPath arrow;
    switch (dir) {
    case kUp:
        arrow.moveTo(l + w / 2, t + h * 0.2);
        arrow.lineTo(l + w * 0.8, t + h * 0.75);
        arrow.lineTo(l + w * 0.2, t + h * 0.75);
        break;
    case kDown:
        arrow.moveTo(l + w / 2, t + h * 0.8);
        arrow.lineTo(l + w * 0.8, t + h * 0.25);
        arrow.lineTo(l + w * 0.2, t + h * 0.25);
        break;
    case kIn:  // an arrow into a doorway on the right
        arrow.moveTo(l + w * 0.65, t + h / 2);
        arrow.lineTo(l + w * 0.2, t + h * 0.2);
        arrow.lineTo(l + w * 0.2, t + h * 0.8);
        painter.drawLine(QPointF(l + w * 0.8, t + h * 0.15), QPointF(l + w * 0.8, t + h * 0.85));
        break;
    // Any direction other than Up, Down or In takes this branch.
    default:  // Out: an arrow leaving a doorway on the left
        arrow.moveTo(l + w * 0.8, t + h / 2);
        arrow.lineTo(l + w * 0.35, t + h * 0.2);
        arrow.lineTo(l + w * 0.35, t + h * 0.8);
        painter.drawLine(QPointF(l + w * 0.2, t + h * 0.15), QPointF(l + w * 0.2, t + h * 0.85));
        break;
    }
    // Closing the path makes each arrow a triangle filled with the black brush.
    arrow.closeSubpath();
    painter.drawPath(arrow);
    painter.restore();
}

void paint_map(QPainter& painter, const MapScene& scene, QSizeF area) {
    painter.save();
    // Antialiasing is off so one-pixel borders and lines stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(QPointF(0, 0), area), colour_from_packed(scene.settings.background));
    // An empty layout still shows the background colour; the early return restores the painter,
    // matching the save above.
    if (scene.layout.empty()) {
        painter.restore();
        return;
    }
    MapGeometry geometry(scene.layout, scene.settings);
    const QRectF visible(QPointF(0, 0), area);
    // Lines first: the boxes stand in front of them.
    paint_links(painter, scene, geometry, visible);
    // Set once for every box, since paint_box sets only pen and brush.
    painter.setFont(map_font(scene.settings));
    const QColor room_colour = colour_from_packed(scene.settings.room_colour);
    const QColor current_colour = colour_from_packed(scene.settings.current_colour);
    for (int r = 1; r <= scene.adv.room_count(); ++r) {
        if (!scene.layout.drawn(scene.adv, r)) continue;
        if (!to_qt(geometry.room_box(r, scene.origin)).intersects(visible)) continue;
        // The current room takes the highlighted colour, all others the normal one.
        paint_box(painter, scene, geometry, r, r == scene.current_room ? current_colour : room_colour);
    }
    // Icons come last, so they sit above any box or line they overlap.
    for (const MapIcon& icon : scene.layout.icons) {
        QRectF rect = to_qt(geometry.icon_rect(icon, scene.origin));
        if (!rect.intersects(visible) || !icon_shown(scene.adv, scene.layout, icon)) continue;
        paint_exit_icon(painter, icon.dir, rect);
    }
    painter.restore();
}

}  // namespace vortan
