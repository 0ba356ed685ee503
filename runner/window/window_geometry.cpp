#include "runner/window/window_geometry.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vortan::runner {

namespace {

// The smallest window that still shows a line of text and the input line.
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

QSize screen_size(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->geometry().size() : QSize();
}

}  // namespace

int input_offset_for_font(int size) { return std::max(180 - 18 * size, -180); }

PaneSplitter::PaneSplitter(QWidget* pane, QWidget* input_area, QWidget* parent) : QSplitter(Qt::Vertical, parent) {
    setObjectName(QStringLiteral("pane_splitter"));
    setAccessibleName(QStringLiteral("Output and input"));
    setChildrenCollapsible(false);
    setHandleWidth(4);
    addWidget(pane);
    addWidget(input_area);
    // A bigger window gives the pane the room; the input line keeps its height.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    handle(1)->setAccessibleName(QStringLiteral("Input line height"));
}

void PaneSplitter::fit_input_area(int size) {
    QWidget* area = input_area();
    // The line's new font has just been set: its layout measures it afresh.
    if (area->layout()) area->layout()->invalidate();
    const int needed = area->sizeHint().height();
    area->setMaximumHeight(std::max(twips_to_pixels(kInputTallestTwips), needed));
    input_height_ = std::max(twips_to_pixels(kInputBaseTwips - input_offset_for_font(size)), needed);
    fitted_ = false;
    const QList<int> now = sizes();
    const int total = now.size() == 2 ? now[0] + now[1] : 0;
    if (!isVisible() || total <= input_height_) return;  // not laid out yet: done on the first resize
    setSizes({total - input_height_, input_height_});
    fitted_ = true;
}

void PaneSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (fitted_ || input_height_ <= 0) return;
    const QList<int> now = sizes();
    const int total = now.size() == 2 ? now[0] + now[1] : 0;
    if (total <= input_height_) return;
    setSizes({total - input_height_, input_height_});
    fitted_ = true;
}

void apply_stored_geometry(QWidget& window, const WindowSettings& settings) {
    const QSize screen = screen_size(window);
    const bool maximised = screen.isValid() && settings.width >= pixels_to_twips(screen.width());
    // Restored from maximised, the window takes the ordinary size.
    const WindowSettings ordinary;
    const long long width = maximised ? ordinary.width : settings.width;
    const long long height = maximised ? ordinary.height : settings.height;
    window.resize(std::max(twips_to_pixels(width), kSmallestWidth), std::max(twips_to_pixels(height), kSmallestHeight));
    if (settings.top > -1000 && settings.left > -1000)
        window.move(twips_to_pixels(settings.left), twips_to_pixels(settings.top));
    if (maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void store_geometry(const QWidget& window, WindowSettings& settings) {
    // A minimised window has no client area to measure.
    if (window.isMinimized()) return;
    if (window.isMaximized()) {
        // The screen's size: at least the screen's width opens maximised again.
        const QSize screen = screen_size(window);
        if (screen.isValid()) {
            settings.width = pixels_to_twips(screen.width());
            settings.height = pixels_to_twips(screen.height());
        }
        const QRect normal = window.normalGeometry();
        if (normal.isValid()) {
            settings.top = pixels_to_twips(normal.y());
            settings.left = pixels_to_twips(normal.x());
        }
        return;
    }
    settings.width = pixels_to_twips(window.width());
    settings.height = pixels_to_twips(window.height());
    settings.top = pixels_to_twips(window.y());
    settings.left = pixels_to_twips(window.x());
}

}  // namespace vortan::runner
