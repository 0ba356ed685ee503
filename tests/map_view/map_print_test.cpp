// Printing the map: a PDF needs no printer.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "map_view_fixture.h"

namespace vortan::test {
namespace {

class MapPrinting : public MapViewTest {};

// Two canvas shapes, one wider than tall and one taller than wide, are each printed to their own
// PDF in a temporary folder, and the page orientation is expected to follow the shape.
TEST_F(MapPrinting, PrintsToAPdfFileInTheMapsOrientation) {
    Rooms h({"Hall", "Kitchen", "Garden"});
    h.link(1, kEast, 2).link(2, kEast, 3);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QSize canvas;
        QPageLayout::Orientation orientation;
    } cases[] = {
        {{640, 360}, QPageLayout::Landscape},
        {{300, 520}, QPageLayout::Portrait},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto window = open(h.adv, MapScope::kVisitedRooms, 1, c.canvas);
        // What is printed is the map as the window shows it.
        EXPECT_EQ(window->map_image(), grab(*window));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // ++n gives each case its own file name, map1.pdf and then map2.pdf.
        const QString path = dir.filePath(QStringLiteral("map%1.pdf").arg(++n));
        printer.setOutputFileName(path);
        // An empty string means success; the file is then checked for the PDF header, some size
        // and an image object.
        EXPECT_EQ(window->print_to(printer), QString());
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation);
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << path.toStdString();
        EXPECT_GT(bytes.size(), 2000);
        EXPECT_TRUE(bytes.contains("/Image")) << "the map picture is in the file";
    }
}

TEST_F(MapPrinting, FailureIsReportedNotHidden) {
    Rooms h({"Hall"});
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A folder that does not exist makes the PDF unwritable, so print_to must return a message
    // beginning with Error - instead of an empty string.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/for/the/map.pdf"));
    QString error = window->print_to(printer);
    EXPECT_TRUE(error.startsWith("Error - ")) << error.toStdString();
}

}  // namespace
}  // namespace vortan::test
