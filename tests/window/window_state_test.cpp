// The Runner window's own state: its stored size (maximised when the stored
// width reaches the screen's), the bar between the pane and the input line
// and how the font sets it, the font written as soon as it is chosen, the
// tutorial's default place, the control panel's turn counter, the splash
// and the safe-mode marker, the About box with its system information and
// the box for a start-up that fails.
#include <QAction>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitterHandle>
#include <QSysInfo>
#include <QTest>
#include <stdexcept>

#include "platform/settings_store.h"
#include "platform/splash_window.h"
#include "runner/window/about_box.h"
#include "runner/window/companions.h"
#include "runner/window/control_panel.h"
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "runner/window/start_up.h"
#include "runner/window/window_geometry.h"
#include "runner/window/window_program.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// Clears the shared VORTAN/VORTAN store and syncs it, so the next reader finds no stored value.
void forget_settings() {
    QSettings store(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
    store.clear();
    store.sync();
}

// Reads one key as text from a fresh QSettings on the same store, so it sees what the window has
// written so far.
QString stored(const char* key) {
    return QSettings(QStringLiteral("VORTAN"), QStringLiteral("VORTAN")).value(QLatin1String(key)).toString();
}

// The primary screen's size in logical pixels, which the size tests compare against.
QSize screen_size() { return QGuiApplication::primaryScreen()->geometry().size(); }

// Runs `answer` on the next modal widget of type T (a box opened from
// another modal box waits until it is the one on top).
template <class T>
void when_opens(std::function<void(T*)> answer) {
    // The modal box's own event loop blocks the caller, so this must be set up before the action
    // that opens it. The timer then fires inside that loop every 10 ms until the top modal widget
    // casts to T.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // The timer is stopped before answer runs, so an answer that opens a nested modal box
            // cannot make this timer fire again inside it.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

// ---- size and place ------------------------------------------------------------

TEST_F(WindowTest, AStoredWidthAtLeastTheScreensOpensMaximisedAndStaysSo) {
    forget_settings();
    runner::WindowSettings settings;
    // A width equal to the screen's, in twips, is the boundary case that must open maximised.
    settings.width = runner::pixels_to_twips(screen_size().width());
    {
        runner::RunnerWindow window(settings, runner::WindowOptions{});
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(window.isMaximized());
        // The window is started with no adventure so that close() goes through and writes its
        // size.
        window.start("");
        ASSERT_TRUE(window.close());
    }
    // The maximised window stored the screen's size: it opens maximised again.
    const runner::WindowSettings back = runner::read_window_settings();
    // The maximised window wrote at least the screen's width and exactly its height, which makes
    // it open maximised again.
    EXPECT_GE(back.width, runner::pixels_to_twips(screen_size().width()));
    EXPECT_EQ(back.height, runner::pixels_to_twips(screen_size().height()));
    runner::RunnerWindow again(back, runner::WindowOptions{});
    again.show();
    QApplication::processEvents();
    EXPECT_TRUE(again.isMaximized());
    // Restored, it is an ordinary window narrower than the screen.
    again.showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(again.isMaximized());
    EXPECT_LT(again.width(), screen_size().width());
}

TEST_F(WindowTest, ANarrowerWindowKeepsItsStoredSize) {
    forget_settings();
    runner::WindowSettings settings;
    // Half the screen in each direction stays below the maximise threshold.
    settings.width = runner::pixels_to_twips(screen_size().width() / 2);
    settings.height = runner::pixels_to_twips(screen_size().height() / 2);
    {
        runner::RunnerWindow window(settings, runner::WindowOptions{});
        window.show();
        QApplication::processEvents();
        EXPECT_FALSE(window.isMaximized());
        window.start("");
        ASSERT_TRUE(window.close());
    }
    const runner::WindowSettings back = runner::read_window_settings();
    // Both stored values come back unchanged after a show and a close.
    EXPECT_EQ(back.width, settings.width);
    EXPECT_EQ(back.height, settings.height);
}

// ---- the bar between pane and input line ------------------------------------------

class WindowSplitterTest : public WindowTest {
protected:
    runner::PaneSplitter* splitter() { return window_->splitter(); }
    int input_height() { return splitter()->input_area()->height(); }
    // widget(0) is the output pane. The input line lives inside the splitter's input area, not as
    // widget(1) itself.
    int pane_height() { return splitter()->widget(0)->height(); }

    // Drags the bar by `dy` pixels with the left button.
    void drag_bar(int dy) {
        // handle(1) is the bar between the two widgets, because a QSplitter never shows handle(0).
        QSplitterHandle* bar = splitter()->handle(1);
        const QPoint from = bar->rect().center();
        // Press, move and release on the bar itself. A negative dy moves the bar up, which gives
        // height to the input area.
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, from + QPoint(0, dy));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(0, dy));
        QApplication::processEvents();
    }
};

TEST_F(WindowSplitterTest, ThePaneAndTheInputLineShareADraggableBar) {
    runner::RunnerWindow& window = open(styled_cellar());
    ASSERT_NE(splitter(), nullptr);
    ASSERT_EQ(splitter()->count(), 2);
    EXPECT_EQ(splitter()->widget(0), window.pane());
    EXPECT_TRUE(splitter()->input_area()->isAncestorOf(window.input_line()));
    EXPECT_EQ(splitter()->orientation(), Qt::Vertical);
    // The bar must have an accessible name so that screen readers can announce it.
    EXPECT_FALSE(splitter()->handle(1)->accessibleName().isEmpty());

    const int input_before = input_height();
    const int pane_before = pane_height();
    // Moving the bar up by 40 pixels grows the input area and shrinks the pane.
    drag_bar(-40);
    EXPECT_GT(input_height(), input_before);
    EXPECT_LT(pane_height(), pane_before);
    // The input line fills the height it was given.
    EXPECT_GT(window.input_line()->height(), window.input_line()->sizeHint().height());
}

TEST_F(WindowSplitterTest, AFontChangeSetsTheInputLinesHeightAgain) {
    runner::RunnerWindow& window = open(styled_cellar());
    const int at_12 = input_height();
    for (int i = 0; i < 4; ++i) window.type_command("inc font");
    QApplication::processEvents();
    ASSERT_EQ(window.input_line()->font().pointSize(), 20);
    const int at_20 = input_height();
    EXPECT_GT(at_20, at_12);
    // The larger line is never cut: its area holds what the line needs.
    EXPECT_GE(input_height(), window.input_line()->minimumSizeHint().height());

    // Dragged taller by the player, the next font change fits it again.
    drag_bar(-60);
    // The height the player dragged to is recorded, so the next font change can be shown to shrink
    // it.
    const int dragged = input_height();
    ASSERT_GT(dragged, at_20);
    // "dec font" takes 20 points to 18. The area is fitted again, so it ends no taller than it was
    // at 20 points, and the dragged height is discarded.
    window.type_command("dec font");
    QApplication::processEvents();
    EXPECT_LT(input_height(), dragged);
    EXPECT_LT(input_height(), at_20 + 1);
}

// ---- fonts ----------------------------------------------------------------------------

TEST_F(WindowTest, AChosenFontIsWrittenAtOnce) {
    forget_settings();
    runner::RunnerWindow& window = open(styled_cellar());
    // The height at the default font size, compared after the dialog sets 18 points.
    const int input_before = window.splitter()->input_area()->height();
    QFont chosen;
    // This must be registered before the trigger, because the font dialog's exec blocks until the
    // answer accepts it.
    when_opens<QFontDialog>([&chosen](QFontDialog* dialog) {
        QFont font = dialog->currentFont();
        font.setPointSize(18);
        font.setBold(true);
        dialog->setCurrentFont(font);
        // The dialog offers only the styles the family has.
        chosen = dialog->currentFont();
        dialog->accept();
    });
    window.findChild<QAction*>(QStringLiteral("change_font"))->trigger();
    QApplication::processEvents();

    // In the store before the window closes.
    auto as_stored = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    // The point size is asserted first, because the keys below are only worth checking if the
    // dialog took 18.
    ASSERT_EQ(chosen.pointSize(), 18);
    EXPECT_EQ(stored("Runner/Font size"), QStringLiteral("18"));
    EXPECT_EQ(stored("Runner/FontName"), chosen.family());
    EXPECT_EQ(stored("Runner/FontBold"), as_stored(chosen.bold()));
    EXPECT_EQ(stored("Runner/FontItalic"), as_stored(chosen.italic()));
    EXPECT_EQ(window.input_line()->font().pointSize(), 18);
    EXPECT_EQ(window.input_line()->font().family(), chosen.family());
    // The input area grows to fit the larger font straight away, without a restart.
    EXPECT_GT(window.splitter()->input_area()->height(), input_before);
    const runner::WindowSettings back = runner::read_window_settings();
    EXPECT_EQ(back.runner.font_size, 18);
    EXPECT_EQ(back.runner.font_name, chosen.family().toStdString());
    EXPECT_EQ(back.font_bold, chosen.bold());
}

// ---- the tutorial's place ---------------------------------------------------------------

TEST_F(WindowTest, TheTutorialsDefaultIsTheGeneratorsAndIsNotWrittenUntilChanged) {
    // The default tutorial place comes both from an empty store and from a default-built
    // WindowSettings.
    forget_settings();
    EXPECT_EQ(runner::read_window_settings().tutorial, platform::kDefaultTutorial);
    EXPECT_EQ(runner::WindowSettings{}.tutorial, platform::kDefaultTutorial);
    {
        runner::RunnerWindow& window = open(styled_cellar(), runner::read_window_settings());
        window.engine().game.saved = true;
        ASSERT_TRUE(window.close());
        // The fixture's window is destroyed here, so nothing writes the store after the check
        // below.
        window_.reset();
    }
    // A default value that was never changed must not be written by the close.
    EXPECT_FALSE(QSettings(QStringLiteral("VORTAN"), QStringLiteral("VORTAN")).contains(QStringLiteral("Shared/Tutorial")));
}

// ---- the control panel's counter ----------------------------------------------------------

TEST_F(WindowTest, TheControlPanelCountsTheTurns) {
    AdventureBuilder b;
    b.title("Counter");
    const int hall = b.room("Hall", "A hall.");
    const int kitchen = b.room("Kitchen", "A kitchen.");
    b.exit(hall, Direction::kEast, kitchen);
    Adventure adv = b.build();
    adv.not_understood = "Eh?";
    runner::RunnerWindow& window = open(adv);
    // The control panel is only created once its action runs, so the pointer is fetched after the
    // trigger.
    window.companions().control_panel_action()->trigger();
    runner::ControlPanel* panel = window.companions().control_panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->counter(), nullptr);
    // The counter reads 0 before any command is typed.
    EXPECT_EQ(panel->counter()->text(), QStringLiteral("0"));
    EXPECT_EQ(panel->counter()->accessibleName(), QStringLiteral("Turns"));
    window.type_command("look");
    window.type_command("east");
    // Both "look" and a move count as turns: two commands give 2.
    EXPECT_EQ(panel->counter()->text(), QStringLiteral("2"));
}

// ---- the splash ------------------------------------------------------------------------------

TEST_F(WindowTest, TheSplashIsShownUnlessTheSafeMarkerIsThere) {
    // A RunnerPaths with safe_marker set gets no splash, while a default RunnerPaths gets one.
    runner::RunnerPaths safe;
    safe.safe_marker = "/opt/vortan/safe.txt";
    EXPECT_TRUE(runner::show_runner_splash(safe).isNull());

    QPointer<platform::SplashWindow> splash = runner::show_runner_splash(runner::RunnerPaths{});
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    // The splash stays above other windows but is shown without taking focus from them.
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->testAttribute(Qt::WA_ShowWithoutActivating));
    // A click closes it at once.
    QTest::mouseClick(splash.data(), Qt::LeftButton);
    QApplication::processEvents();
    // The click may delete the splash or only hide it, and both pass.
    EXPECT_TRUE(splash.isNull() || !splash->isVisible());
}

TEST_F(WindowTest, TheSplashWaitsForTheMainWindowToShow) {
    QPointer<platform::SplashWindow> splash = runner::show_runner_splash(runner::RunnerPaths{});
    ASSERT_FALSE(splash.isNull());
    runner::RunnerWindow main(runner::WindowSettings{}, runner::WindowOptions{});
    // The splash closes only once this window is visible, and not before.
    splash->set_main_window(&main);
    EXPECT_FALSE(splash->close_if_main_window_shows());
    EXPECT_TRUE(splash->isVisible());
    main.show();
    QApplication::processEvents();
    EXPECT_TRUE(splash->close_if_main_window_shows());
    // Running the posted deferred deletes carries out the splash's deleteLater, which nulls the
    // QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

// ---- About and System Info -----------------------------------------------------------------

TEST_F(WindowTest, AboutShowsTheVersionAndSystemInfoWhatThePlatformTells) {
    runner::RunnerWindow& window = open(styled_cellar());
    // A folder name with a space in it, which must appear in the System Information text as it
    // stands.
    window.engine().paths.program_folder = "/opt/Vortan Games";
    QString title, version, info_title, info;
    bool modal = false;
    // The inner when_opens is set up before the click, because the system info box's exec blocks
    // inside the About box's answer. Only after that box is dismissed is About accepted.
    when_opens<runner::AboutBox>([&](runner::AboutBox* about) {
        title = about->windowTitle();
        version = about->findChild<QLabel*>(QStringLiteral("about_version"))->text();
        modal = about->isModal();
        when_opens<QMessageBox>([&](QMessageBox* box) {
            info_title = box->windowTitle();
            info = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(about->system_info_button(), Qt::LeftButton);
        about->accept();
    });
    window.findChild<QAction*>(QStringLiteral("about"))->trigger();

    EXPECT_EQ(title, QStringLiteral("About VORTAN Runner"));
    EXPECT_EQ(version, QStringLiteral("Version 3.90  Release 20"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(info_title, QStringLiteral("System Information"));
    // qVersion() is the Qt version in use at run time, and the box must report it.
    EXPECT_TRUE(info.contains(QLatin1String(qVersion()))) << info.toStdString();
    EXPECT_TRUE(info.contains(QSysInfo::prettyProductName())) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("/opt/Vortan Games"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QString::fromStdString(platform::settings_location()))) << info.toStdString();
    // The version check address must match this exact string.
    EXPECT_EQ(runner::version_check_address(), "https://vortan.example.org/version?R3900020");
}

// ---- a start-up that fails -------------------------------------------------------------------

TEST_F(WindowTest, AFailingStartUpStageShowsTheProblemBoxAndStops) {
    // A stage that returns normally lets start-up go on.
    EXPECT_TRUE(runner::run_start_up_stage(1, [] {}));

    QPointer<platform::SplashWindow> splash = runner::show_runner_splash(runner::RunnerPaths{});
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool splash_hidden = false;
    when_opens<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // This is read while the problem box is open, so it proves the splash was hidden before
        // the box appeared.
        splash_hidden = !splash || !splash->isVisible();
        box->button(QMessageBox::Ok)->click();
    });
    // The message carries the exception's text and the stage number in brackets, as "[no sound
    // device, 4]", and the stage returns false.
    const bool went_on =
        runner::run_start_up_stage(4, [] { throw std::runtime_error("no sound device"); }, splash);
    EXPECT_FALSE(went_on);
    EXPECT_TRUE(splash_hidden);
    EXPECT_EQ(title, QStringLiteral("VORTAN Runner"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(text, QStringLiteral("Problem initialising VORTAN Runner - Make sure you have installed all the "
                                   "necessary drivers.\nSpecific error - [no sound device, 4]"));
    // The splash may still exist if the failing stage only hid it, so it is closed here when it
    // does.
    if (splash) splash->close();
}

}  // namespace
}  // namespace vortan::testing
