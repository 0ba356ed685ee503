// Time to draw a laid-out 2,000-room map: the window size the settings give
// by default (the usual case: most of the map lies outside and is clipped)
// and the whole map on one picture (printing a zoomed-out map).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "map/map_geometry.h"
#include "map/map_layout.h"
#include "map/view/map_painter.h"
#include "tests/map/generated_map.h"

namespace {

QApplication& application() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "map_draw_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

void draw(benchmark::State& state, bool whole_map) {
    application();
    vortan::Adventure adv = vortan::test::generated_maze(vortan::test::MazeShape{});
    vortan::MapLayout layout = vortan::layout_map(adv, 1, vortan::MapScope::kAllRooms);
    vortan::MapSettings settings;
    if (whole_map) settings.zoom = 10;
    vortan::MapGeometry geometry(layout, settings);
    QSize area = whole_map ? QSize(static_cast<int>(geometry.total_width()) + 2, static_cast<int>(geometry.total_height()) + 2)
                           : QSize(settings.width / 15, settings.height / 15);
    vortan::MapPoint origin = geometry.origin(area.width(), area.height(), vortan::MapFocus::kCentreMap, adv, 1);
    QImage image(area, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        vortan::paint_map(painter, vortan::MapScene{adv, layout, settings, origin, 1}, area);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * adv.room_count());
    state.counters["pixels"] = area.width() * area.height();
}

void BM_MapDraw2000Window(benchmark::State& state) { draw(state, false); }
void BM_MapDraw2000Whole(benchmark::State& state) { draw(state, true); }
BENCHMARK(BM_MapDraw2000Window)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapDraw2000Whole)->Unit(benchmark::kMillisecond);

}  // namespace
