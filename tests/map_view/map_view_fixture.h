// The offscreen application, a settings store in a temporary folder, and
// helpers to look at what the map window drew.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "map/map_layout.h"
#include "map/view/map_painter.h"
#include "map/view/map_settings_store.h"
#include "map/view/map_window.h"
#include "model/adventure.h"

namespace vortan::test {

// One application per test program, drawing offscreen, with its settings
// in a folder of its own.
inline QApplication& application() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "map_view_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

inline QSettings store() { return QSettings(platform::kSettingsOrganisation, platform::kSettingsApplication); }

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        QSettings s(platform::kSettingsOrganisation, platform::kSettingsApplication);
        s.clear();
        s.sync();
    }

    // A shown map window with the canvas `size` pixels (or near it), messages collected.
    std::unique_ptr<MapWindow> open(const Adventure& adv, MapScope scope, int room, QSize size = {600, 450},
                                    QWidget* main_window = nullptr) {
        auto window = std::make_unique<MapWindow>(adv, scope, main_window);
        window->set_message_sink([this](const QString& text, QMessageBox::Icon) { messages.push_back(text); });
        window->show_map(room);
        window->resize(size + (window->size() - window->canvas()->size()));
        QApplication::processEvents();
        return window;
    }

    std::vector<QString> messages;
};

// Rooms joined by exits, every room visited unless marked otherwise.
class Rooms {
public:
    explicit Rooms(std::vector<std::string> names) {
        adv.eight_point = 1;
        for (const std::string& name : names) {
            Room room;
            room.short_desc = name;
            room.visited = 1;
            adv.rooms.push_back(room);
        }
    }
    Rooms& link(int a, int dir, int b) {
        one_way(a, dir, b);
        adv.room(b).exits[static_cast<size_t>(back(dir))].dest = static_cast<i16>(a);
        return *this;
    }
    Rooms& one_way(int a, int dir, int b) {
        adv.room(a).exits[static_cast<size_t>(dir)].dest = static_cast<i16>(b);
        return *this;
    }
    Rooms& unvisited(int r) {
        adv.room(r).visited = 0;
        return *this;
    }
    Adventure adv;

private:
    static int back(int dir) {
        switch (dir) {
        case kUp: return kDown;
        case kDown: return kUp;
        case kIn: return kOut;
        case kOut: return kIn;
        default: return opp(dir);
        }
    }
};

// The canvas as the widget itself paints it, one image pixel per logical
// pixel whatever the screen's scale, so that positions and widths read as
// the drawing rules give them.
inline QImage grab(const MapWindow& window) {
    QImage image(window.canvas()->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    window.canvas()->render(&image);
    return image;
}

inline QRgb rgb(int packed) { return colour_from_packed(packed).rgb() & 0xFFFFFF; }

inline QRgb pixel(const QImage& image, double x, double y) {
    return image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
}

// The expected box of a room, worked out from the layout's cells and the
// settings the way the map is specified, independently of the drawing code.
struct ExpectedBox {
    double left, top, width, height;
};

inline ExpectedBox expected_box(const MapLayout& layout, const MapSettings& s, int room, QSize area) {
    const double w = s.zoom * s.box_w / 15.0, h = s.zoom * s.box_h / 15.0;
    const double x0 = (area.width() - 1.5 * w * layout.columns()) / 2 + 0.25 * w;
    const double y0 = (area.height() - 1.5 * h * layout.rows()) / 2 + 0.25 * h;
    const MapCell& c = layout.cell(room);
    return {1.5 * w * (c.x - layout.min_x) + x0, 1.5 * h * (c.y - layout.min_y) + y0, w, h};
}

inline void click(QWidget* widget, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

}  // namespace vortan::test
