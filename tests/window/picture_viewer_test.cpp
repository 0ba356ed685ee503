// The picture viewer: pictures found beside the adventure are shown at
// their own size, the two sizing options exclude each other, and the
// options and the window's place are kept in the settings store.
#include <QAction>
#include <algorithm>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/settings_store.h"
#include "runner/window/input_line.h"
#include "runner/window/picture_viewer.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

void write_png(const QString& path, int width, int height) {
    // A solid RGB32 image written as PNG loads back at exactly width by height, which is what
    // image_size is compared against.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path, "PNG"));
}

// The viewer reads and writes these keys in the shared "Runner" section. Clearing them before and
// after each test keeps one test's options and place from reaching the next.
void forget_viewer_settings() {
    platform::SettingsSection runner("Runner");
    runner.write_bool("pic_stretch", false);
    runner.write_bool("pic_size", false);
    runner.write_bool("pic_stay", false);
    for (const char* key : {"pic.top", "pic.left", "pic.width", "pic.height"}) runner.write_number(key, 0);
    runner.sync();
}

class PictureViewerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        forget_viewer_settings();
        // The folder holds hall.png in a "graphics" subfolder (37×23), door.png beside the
        // adventure (50×40), and broken.png containing bytes that are not an image.
        QDir(folder_.path()).mkdir(QStringLiteral("graphics"));
        write_png(folder_.filePath(QStringLiteral("graphics/hall.png")), 37, 23);
        write_png(folder_.filePath(QStringLiteral("door.png")), 50, 40);
        QFile junk(folder_.filePath(QStringLiteral("broken.png")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
    }
    void TearDown() override { forget_viewer_settings(); }

    runner::RunnerWindow& open_in_folder() {
        runner::RunnerWindow& window = open(styled_cellar());
        // Pictures are looked up beside this adventure file, which need not exist itself.
        window.engine().game.adventure_file = folder_.filePath(QStringLiteral("Cave.taf")).toStdString();
        return window;
    }

    QTemporaryDir folder_;
};

TEST_F(PictureViewerTest, APictureIsShownAtItsOwnSize) {
    runner::RunnerWindow& window = open_in_folder();
    // No viewer exists until the first picture is asked for.
    EXPECT_EQ(window.picture_viewer(), nullptr);
    // The name uses a backslash and a folder other than "graphics", yet the 37×23 hall.png is
    // still expected to be found.
    window.show_picture("pictures\\hall.png");
    runner::PictureViewer* viewer = window.picture_viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("VORTAN Picture viewer"));
    EXPECT_EQ(viewer->image_size(), QSize(37, 23));

    window.show_picture("door.png");
    EXPECT_EQ(viewer->image_size(), QSize(50, 40));

    // Size to picture: the client area becomes the picture.
    viewer->size_action()->setChecked(true);
    QApplication::processEvents();
    // With size-to-picture on, the client area becomes 50×40.
    EXPECT_EQ(viewer->client_size(), QSize(50, 40));

    // Switching graphics off hides the viewer, and no picture shows then.
    auto* graphics = window.findChild<QAction*>(QStringLiteral("enable_graphics"));
    graphics->setChecked(false);
    EXPECT_FALSE(viewer->isVisible());
    window.show_picture("hall.png");
    EXPECT_FALSE(viewer->isVisible());
    // While graphics are off the request is ignored, and the last picture stays loaded.
    EXPECT_EQ(viewer->image_size(), QSize(50, 40));
    graphics->setChecked(true);
    window.show_picture("hall.png");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->image_size(), QSize(37, 23));
    // Size-to-picture is still on, so the client area follows the new picture's size.
    EXPECT_EQ(viewer->client_size(), QSize(37, 23));
}

TEST_F(PictureViewerTest, AMissingOrUnreadablePictureIsSilentForThePlayer) {
    runner::RunnerWindow& window = open_in_folder();
    // No dialog may open for a missing or broken picture.
    ModalCounter dialogs;
    ::testing::internal::CaptureStderr();
    window.show_picture("missing.png");
    // The second request for the same missing name adds no line. The expected two lines are
    // therefore one for missing.png and one for broken.png.
    window.show_picture("missing.png");  // noted already
    window.show_picture("broken.png");
    QTest::qWait(50);
    const std::string noted = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialogs.opened, 0);
    // The viewer is created even though no picture could be shown, but it stays hidden.
    ASSERT_NE(window.picture_viewer(), nullptr);
    EXPECT_FALSE(window.picture_viewer()->isVisible());
    // For the author: one line on standard error a picture.
    EXPECT_EQ(std::count(noted.begin(), noted.end(), '\n'), 2) << noted;
    EXPECT_NE(noted.find("missing.png"), std::string::npos) << noted;
    EXPECT_NE(noted.find("broken.png"), std::string::npos) << noted;

    // A picture that exists is still shown afterwards.
    window.show_picture("door.png");
    EXPECT_TRUE(window.picture_viewer()->isVisible());
}

TEST_F(PictureViewerTest, ANewViewerStaysOnTopAtItsDefaultSize) {
    {
        // The keys are removed rather than zeroed, so the viewer sees them absent and falls back
        // to its defaults: staying on top, at the default size in twips.
        QSettings store(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
        store.beginGroup(QStringLiteral("Runner"));
        for (const char* key : {"pic_stay", "pic.top", "pic.left", "pic.width", "pic.height"})
            store.remove(QLatin1String(key));
    }
    // A viewer made with false keeps no settings, as the end of
    // OptionsAndPlaceAreKeptBetweenOpenings checks.
    runner::PictureViewer viewer(false);
    EXPECT_TRUE(viewer.stay_on_top());
    EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(viewer.size(), QSize(runner::twips_to_pixels(runner::PictureViewer::kDefaultWidthTwips),
                                   runner::twips_to_pixels(runner::PictureViewer::kDefaultHeightTwips)));
    EXPECT_EQ(runner::PictureViewer::kDefaultWidthTwips, 4920);
    EXPECT_EQ(runner::PictureViewer::kDefaultHeightTwips, 4530);
}

// Turning on one sizing option turns the other off, while staying on top is independent of both.
TEST_F(PictureViewerTest, StretchAndSizeSwitchEachOtherOff) {
    runner::PictureViewer viewer(true);
    EXPECT_FALSE(viewer.stretch());
    EXPECT_FALSE(viewer.size_to_picture());
    viewer.stretch_action()->setChecked(true);
    EXPECT_TRUE(viewer.stretch());
    viewer.size_action()->setChecked(true);
    EXPECT_TRUE(viewer.size_to_picture());
    EXPECT_FALSE(viewer.stretch());
    viewer.stretch_action()->setChecked(true);
    EXPECT_FALSE(viewer.size_to_picture());
    viewer.stay_action()->setChecked(true);
    EXPECT_TRUE(viewer.stay_on_top());
    EXPECT_TRUE(viewer.stretch());

    // Each option change is written to the store straight away.
    platform::SettingsSection runner("Runner");
    EXPECT_TRUE(runner.read_bool("pic_stretch", false));
    EXPECT_FALSE(runner.read_bool("pic_size", true));
    EXPECT_TRUE(runner.read_bool("pic_stay", false));
}

TEST_F(PictureViewerTest, OptionsAndPlaceAreKeptBetweenOpenings) {
    {
        runner::PictureViewer viewer(true);
        viewer.size_action()->setChecked(true);
        viewer.stay_action()->setChecked(true);
        // The place is stored in twips, at 15 per pixel here, so a width of 300 is stored as 4500.
        viewer.setGeometry(60, 90, 300, 200);
        viewer.show();
        QApplication::processEvents();
        viewer.close();
    }
    platform::SettingsSection runner("Runner");
    EXPECT_EQ(runner.read_number("pic.width", 0), 300 * 15);
    EXPECT_EQ(runner.read_number("pic.height", 0), 200 * 15);
    // Only a positive left is required, since the window manager may move the frame from the asked
    // position.
    EXPECT_GT(runner.read_number("pic.left", 0), 0);

    runner::PictureViewer again(true);
    EXPECT_TRUE(again.size_to_picture());
    EXPECT_FALSE(again.stretch());
    EXPECT_TRUE(again.stay_on_top());
    // The stored 4500 × 3000 twips come back as 300 × 200 pixels.
    EXPECT_EQ(again.size(), QSize(300, 200));
    EXPECT_EQ(again.pos().x() * 15, runner.read_number("pic.left", 0));

    // A viewer that keeps no settings writes nothing.
    {
        // These changes stay out of the store, so pic_stay remains true and the width remains
        // 4500.
        runner::PictureViewer quiet(false);
        quiet.stay_action()->setChecked(false);
        quiet.resize(100, 100);
        quiet.show();
        quiet.close();
    }
    platform::SettingsSection reread("Runner");
    EXPECT_TRUE(reread.read_bool("pic_stay", false));
    EXPECT_EQ(reread.read_number("pic.width", 0), 300 * 15);
}

TEST_F(PictureViewerTest, KeysTypedInTheViewerGoToTheInputLine) {
    runner::RunnerWindow& window = open_in_folder();
    window.show_picture("door.png");
    ASSERT_NE(window.picture_viewer(), nullptr);
    window.input_line()->clear();
    // Keys typed into the viewer are passed on to the command line.
    QTest::keyClicks(window.picture_viewer(), QStringLiteral("look"));
    EXPECT_EQ(window.input_line()->text(), QStringLiteral("look"));
}

}  // namespace
}  // namespace vortan::testing
