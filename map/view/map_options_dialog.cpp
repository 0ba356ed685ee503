/*
 * Builds the Map Options dialog around its own copy of the settings and a live preview. The
 * preview holds a reference to that copy, so each change made through the colour, font and shape
 * buttons shows as soon as the preview repaints. Shape changes are also passed straight to the
 * caller's callback, while colours and font reach the caller only through chosen(). Focus and
 * on-top are read from their widgets only when chosen() is called.
 */
#include "map/view/map_options_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "map/map_geometry.h"
#include "map/view/map_painter.h"

namespace vortan {

namespace {

// The sample background with two boxes of the chosen shape, colours and
// font, drawn at the standard zoom of 100: the highlighted room and another
// joined by a two-way line.
class MapPreview : public QWidget {
public:
    // Binds to the dialog's settings_, not the caller's; the preview is the dialog's child, so it
    // is destroyed with the dialog.
    MapPreview(const MapSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
        // Room for the widest and the tallest boxes the shape buttons allow.
        setMinimumSize(static_cast<int>(2 * 1.5 * 14 * 100 / kTwipsPerPixel),
                       static_cast<int>(1.5 * 13 * 100 / kTwipsPerPixel));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colour_from_packed(settings_.background));
        // A box is zoom times its factor in twips, here zoom 100: box_w 10 gives 1000 twips,
        // divided by kTwipsPerPixel for pixels.
        const double w = 100.0 * settings_.box_w / kTwipsPerPixel;
        const double h = 100.0 * settings_.box_h / kTwipsPerPixel;
        // Two boxes with a half-box gap between them span 2.5 box widths, centred both ways.
        const double left = (width() - 2.5 * w) / 2, top = (height() - h) / 2;
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
        // Drawn before the boxes so they cover its ends; width 3 is that of a two-way compass
        // link.
        painter.drawLine(QPointF(left + w, top + h / 2), QPointF(left + 1.5 * w, top + h / 2));
        paint_box(painter, QRectF(left, top, w, h), settings_.current_colour, QStringLiteral("Here"));
        paint_box(painter, QRectF(left + 1.5 * w, top, w, h), settings_.room_colour, QStringLiteral("There"));
    }

private:
    void paint_box(QPainter& painter, const QRectF& box, int colour, const QString& name) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(colour_from_packed(colour));
        // Inset by half a pixel so the one-pixel border falls inside the rectangle.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setFont(map_font(settings_));
        painter.setPen(colour_from_packed(settings_.font_colour));
        painter.drawText(box.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, name);
    }

    // Read afresh on every paint, so update() alone shows a change.
    const MapSettings& settings_;
};

}  // namespace

MapOptionsDialog::MapOptionsDialog(const MapSettings& settings, bool offer_on_top,
                                   std::function<void(const MapSettings&)> shape_changed, QWidget* parent)
    : QDialog(parent), settings_(settings), shape_changed_(std::move(shape_changed)) {
    setWindowTitle(QStringLiteral("Map Options"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* sample = new QVBoxLayout;
    sample->addWidget(new QLabel(QStringLiteral("This is what the map will look like"), this));
    // Created after settings_ is initialised, since the preview binds to it.
    preview_ = new MapPreview(settings_, this);
    sample->addWidget(preview_, 1);
    top->addLayout(sample, 1);
    auto* colours = new QVBoxLayout;
    auto* highlighted = new QPushButton(QStringLiteral("Set highlighted colour"), this);
    auto* normal = new QPushButton(QStringLiteral("Set normal colour"), this);
    auto* background = new QPushButton(QStringLiteral("Set background colour"), this);
    auto* font = new QPushButton(QStringLiteral("Set font"), this);
    colours->addWidget(highlighted);
    colours->addWidget(normal);
    colours->addWidget(background);
    colours->addWidget(font);
    auto* shape = new QHBoxLayout;
    narrower_ = new QPushButton(QStringLiteral("<"), this);
    wider_ = new QPushButton(QStringLiteral(">"), this);
    narrower_->setToolTip(QStringLiteral("Narrower and taller boxes"));
    wider_->setToolTip(QStringLiteral("Wider and flatter boxes"));
    narrower_->setAccessibleName(narrower_->toolTip());
    wider_->setAccessibleName(wider_->toolTip());
    shape->addWidget(narrower_);
    shape->addWidget(wider_);
    colours->addLayout(shape);
    colours->addStretch(1);
    top->addLayout(colours);
    layout->addLayout(top);

    centre_map_ = new QRadioButton(QStringLiteral("Centre map in display"), this);
    focus_room_ = new QRadioButton(QStringLiteral("Focus on room"), this);
    (settings_.focus == MapFocus::kCurrentRoom ? focus_room_ : centre_map_)->setChecked(true);
    layout->addWidget(centre_map_);
    layout->addWidget(focus_room_);
    // Without this box on_top_ stays null and chosen() keeps the stored on_top.
    if (offer_on_top) {
        on_top_ = new QCheckBox(QStringLiteral("Keep map on top of main window"), this);
        on_top_->setChecked(settings_.on_top);
        layout->addWidget(on_top_);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // All three colour buttons share pick_colour, told through a member pointer which field to
    // change.
    connect(highlighted, &QPushButton::clicked, this,
            [this] { pick_colour(&MapSettings::current_colour, QStringLiteral("Highlighted colour")); });
    connect(normal, &QPushButton::clicked, this,
            [this] { pick_colour(&MapSettings::room_colour, QStringLiteral("Normal colour")); });
    connect(background, &QPushButton::clicked, this,
            [this] { pick_colour(&MapSettings::background, QStringLiteral("Background colour")); });
    connect(font, &QPushButton::clicked, this, &MapOptionsDialog::pick_font);
    // A refused step, at the limit, neither repaints nor calls back.
    connect(narrower_, &QPushButton::clicked, this, [this] {
        if (make_box_narrower(settings_)) shape_updated();
    });
    connect(wider_, &QPushButton::clicked, this, [this] {
        if (make_box_wider(settings_)) shape_updated();
    });
}

MapSettings MapOptionsDialog::chosen() const {
    MapSettings s = settings_;
    // Focus and on-top come from the widgets now; every other value from the copy the buttons have
    // edited.
    s.focus = focus_room_->isChecked() ? MapFocus::kCurrentRoom : MapFocus::kCentreMap;
    if (on_top_) s.on_top = on_top_->isChecked();
    return s;
}

void MapOptionsDialog::set_current_colour(int packed) {
    settings_.current_colour = packed;
    preview_->update();
}

void MapOptionsDialog::set_room_colour(int packed) {
    settings_.room_colour = packed;
    preview_->update();
}

void MapOptionsDialog::set_background(int packed) {
    settings_.background = packed;
    preview_->update();
}

void MapOptionsDialog::set_font(const std::string& name, int size, int packed_colour) {
    settings_.font_name = name;
    settings_.font_size = size;
    settings_.font_colour = packed_colour;
    // Brings an out-of-range size or an empty font name back to its default, so size 100 becomes
    // 8.
    sanitise(settings_);
    preview_->update();
}

void MapOptionsDialog::pick_colour(int MapSettings::*field, const QString& title) {
    QColor chosen = QColorDialog::getColor(colour_from_packed(settings_.*field), this, title);
    // Nothing changes then and the preview is not repainted.
    if (!chosen.isValid()) return;  // cancelled
    settings_.*field = packed_from_colour(chosen);
    preview_->update();
}

void MapOptionsDialog::pick_font() {
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, map_font(settings_), this, QStringLiteral("Map font"));
    // Cancelling the font dialog drops the whole change; cancelling the colour dialog that follows
    // only keeps the old colour.
    if (!ok) return;
    QColor colour = QColorDialog::getColor(colour_from_packed(settings_.font_colour), this,
                                           QStringLiteral("Font colour"));
    int packed = colour.isValid() ? packed_from_colour(colour) : settings_.font_colour;
    // pointSize is -1 for a font sized in pixels; the old size stays then.
    int size = font.pointSize() > 0 ? font.pointSize() : settings_.font_size;
    set_font(font.family().toStdString(), size, packed);
}

void MapOptionsDialog::shape_updated() {
    preview_->update();
    // Only shape changes reach the callback, so the map can follow them while the dialog is open;
    // the callback may be empty.
    if (shape_changed_) shape_changed_(settings_);
}

}  // namespace vortan
