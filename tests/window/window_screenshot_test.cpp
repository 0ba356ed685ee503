// Screenshots: the window plays given commands and saves a PNG of itself;
// the picture must show the typed command and its reply in the pane's colours.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>

#include "model/taf_file.h"
#include "runner/window/output_pane.h"
#include "runner/window/window_program.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// True when some pixel of `image` inside `area` is within a small distance of `colour`.
bool shows_colour(const QImage& image, const QRect& area, QColor colour) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 24 && std::abs(pixel.green() - colour.green()) < 24 &&
                std::abs(pixel.blue() - colour.blue()) < 24)
                return true;
        }
    return false;
}

// A place in the window as a point of its picture, which holds as many
// pixels per logical pixel as the screen's scale asks.
QPoint in_picture(runner::RunnerWindow& window, QPoint at) { return at * window.devicePixelRatio(); }

// Where `word` (its last appearance) is drawn, in the window's picture.
QRect word_area(runner::RunnerWindow& window, const QString& word) {
    QTextCursor found = window.pane()->document()->find(word, window.pane()->document()->characterCount(),
                                                         QTextDocument::FindBackward);
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    QTextCursor start(window.pane()->document()), end(window.pane()->document());
    start.setPosition(found.selectionStart());
    end.setPosition(found.selectionEnd());
    QRect first = window.pane()->cursorRect(start), last = window.pane()->cursorRect(end);
    QRect area(first.topLeft(), QPoint(last.right(), first.bottom()));
    const QPoint top_left = window.pane()->viewport()->mapTo(&window, area.topLeft());
    return QRect(in_picture(window, top_left), in_picture(window, top_left + QPoint(area.width(), area.height())));
}

TEST_F(WindowTest, TheScreenshotShowsTheTypedCommandAndItsReplyInThePanesColours) {
    QTemporaryDir folder;
    const std::string png = folder.filePath(QStringLiteral("shot.png")).toStdString();
    runner::WindowSettings settings;
    settings.background = 0x000000;
    settings.runner.text1 = 0xFF3232;
    settings.runner.text2 = 0x00FF00;
    runner::WindowOptions options;
    options.scripted = true;
    runner::RunnerWindow window(settings, options);
    window.engine().loader = serve(styled_cellar());
    window.resize(640, 420);
    std::string error;
    ASSERT_TRUE(runner::save_screenshot(window, "game.taf", {"xyzzy", "look"}, png, error)) << error;

    QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window.size() * window.devicePixelRatio());
    const QColor command(0xFF, 0x32, 0x32), text(0x00, 0xFF, 0x00), gold(0xFF, 0xFF, 0x00);
    const QRect echo = word_area(window, QStringLiteral("look"));
    const QRect dark = word_area(window, QStringLiteral("dark"));
    const QRect golden = word_area(window, QStringLiteral("golden"));
    EXPECT_TRUE(shows_colour(image, echo, command));
    EXPECT_FALSE(shows_colour(image, echo, text));
    EXPECT_TRUE(shows_colour(image, dark, text));
    EXPECT_TRUE(shows_colour(image, golden, gold));
    EXPECT_FALSE(shows_colour(image, golden, command));
    // The reply is drawn below the command on the pane's black background.
    EXPECT_GT(dark.top(), echo.top());
    const QWidget* viewport = window.pane()->viewport();
    EXPECT_EQ(image.pixelColor(in_picture(
                  window, viewport->mapTo(&window, QPoint(viewport->width() - 3, viewport->height() - 3)))),
              QColor(Qt::black));
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    runner::WindowOptions options;
    options.scripted = true;
    runner::RunnerWindow window(runner::WindowSettings{}, options);
    window.engine().loader = serve(styled_cellar());
    std::string error;
    EXPECT_FALSE(runner::save_screenshot(window, "game.taf", {"look"}, "/no/such/folder/shot.png", error));
    EXPECT_EQ(error, "could not write /no/such/folder/shot.png");
    EXPECT_FALSE(std::filesystem::exists("/no/such/folder/shot.png"));
}

// taleplay itself, with --screenshot and no display.
TEST_F(WindowTest, TaleplayTakesAScreenshotWithoutADisplay) {
    QTemporaryDir folder;
    Adventure stored;
    stored.title = "Picture Test";
    stored.intro_text = "Smile.";
    stored.not_understood = "Eh?";
    stored.show_first_room = 1;
    stored.rooms.emplace_back().short_desc = "Studio";
    stored.rooms[0].long_desc = "A <b>bright</b> studio.";
    const QString taf = folder.filePath(QStringLiteral("Picture Test.taf"));
    ASSERT_TRUE(save_adventure(taf.toStdString(), stored, "").ok);
    const QString png = folder.filePath(QStringLiteral("studio.png"));

    QProcess taleplay;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    taleplay.setProcessEnvironment(env);
    const QString program = QString::fromStdString(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "runner" / "taleplay").string());
    taleplay.start(program, {QStringLiteral("--screenshot"), png, QStringLiteral("--command"), QStringLiteral("look"), taf});
    ASSERT_TRUE(taleplay.waitForFinished(60000));
    EXPECT_EQ(taleplay.exitCode(), 0) << taleplay.readAllStandardError().toStdString();
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 300);
    // The default colours: commands in RGB(255, 50, 50), text in green, on black.
    EXPECT_TRUE(shows_colour(image, image.rect(), QColor(0xFF, 0x32, 0x32)));
    EXPECT_TRUE(shows_colour(image, image.rect(), QColor(0x00, 0xFF, 0x00)));
    // Scripted play leaves the player's settings alone.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("VORTAN/VORTAN.conf"))));
}

}  // namespace
}  // namespace vortan::testing
