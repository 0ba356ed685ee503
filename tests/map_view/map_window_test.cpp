// The map window's behaviour: clicks, keys, the options dialog, staying on
// top, closing.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTimer>
#include <QScreen>

#include "map/view/map_options_dialog.h"
#include "map_view_fixture.h"

namespace vortan::test {
namespace {

// Hall with the <b>Great Kitchen</b> east of it and a cellar below; the
// cellar leads on east to a vault.
Rooms cellar_house() {
    // Rooms are numbered from 1 in the order named, so 1 is the Hall, 2 the Kitchen, 3 the Cellar
    // and 4 the Vault. The bold tags in the Kitchen's name let the click test check that markup is
    // dropped from the typed command.
    Rooms h({"Hall", "The <b>Great</b> Kitchen", "Cellar", "Vault"});
    // link returns the Rooms, so calls chain. The Hall's down link puts the Cellar and the Vault
    // on a lower level, and the tests below expect that level to appear on the Hall's map as a
    // single icon.
    h.link(1, kEast, 2).link(1, kDown, 3).link(3, kEast, 4);
    return h;
}

QPointF centre_of(const MapWindow& window, int room) {
    // The box comes from the same layout, settings and origin the window draws with, so the point
    // follows any zoom or box-size change.
    MapRect box = MapGeometry(window.layout(), window.settings()).room_box(room, window.origin());
    // Horizontally centred and 4 pixels below the box's top edge, so the point lands inside the
    // box rather than on its border.
    return {box.left + box.width / 2, box.top + 4};
}

// Adds nothing to MapViewTest. The tests rely on its open, click, store, messages, grab and pixel
// helpers.
class MapWindowBehaviour : public MapViewTest {};

TEST_F(MapWindowBehaviour, ClickingARoomTypesGoto) {
    Rooms h = cellar_house();
    // kVisitedRooms is the Runner's map. The last argument is the player's room, here the Hall.
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    std::vector<QString> typed;
    // Collects every command the window emits, so the test can check that exactly one is typed per
    // click.
    QObject::connect(window.get(), &MapWindow::command_typed, [&](const QString& c) { typed.push_back(c); });
    click(window->canvas(), centre_of(*window, 2), Qt::LeftButton);
    ASSERT_EQ(typed.size(), 1u);
    // The command is built from the room's name in lower case, with the <b> tags removed.
    EXPECT_EQ(typed[0], "Goto the great kitchen");
    EXPECT_EQ(window->settings().zoom, 100);  // a room click is not a zoom
}

TEST_F(MapWindowBehaviour, MouseZoomAndFontSize) {
    Rooms h = cellar_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    // A point near the top-left corner, away from every room box, so clicks there act on the map
    // as a whole.
    const QPointF background(3, 3);
    struct Step {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        // The expected values are cumulative. Each left click multiplies the zoom by 1.1 (100 to
        // 110 to 121), and a right click divides it back (121 to 110). Shift changes the font size
        // by one instead of the zoom. A middle click changes neither.
        int zoom, font_size;
    } steps[] = {
        {Qt::LeftButton, {}, 110, 8},
        {Qt::LeftButton, {}, 121, 8},
        {Qt::RightButton, {}, 110, 8},
        {Qt::LeftButton, Qt::ShiftModifier, 110, 9},
        {Qt::RightButton, Qt::ShiftModifier, 110, 8},
        {Qt::MiddleButton, {}, 110, 8},
    };
    for (const Step& step : steps) {
        click(window->canvas(), background, step.button, step.modifiers);
        EXPECT_EQ(window->settings().zoom, step.zoom);
        EXPECT_EQ(window->settings().font_size, step.font_size);
    }
    // In the Generator a click on a box zooms.
    auto generator = open(h.adv, MapScope::kAllRooms, 1);
    // On the Generator's map a left click on a room box zooms, one step from the shared stored
    // zoom, where the Runner's map would have typed a command.
    click(generator->canvas(), centre_of(*generator, 2), Qt::LeftButton);
    EXPECT_EQ(generator->settings().zoom, 121);  // the store held 110 from the Runner's map
    // None of these steps reached a zoom limit, so no notice was raised.
    EXPECT_TRUE(messages.empty());
}

TEST_F(MapWindowBehaviour, ZoomLimitsAreRefusedWithAMessage) {
    Rooms h = cellar_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    MapSettings s = window->settings();
    // With the zoom already at 500, zoom_in returns false and leaves the value untouched. The same
    // holds for zoom_out at 10.
    s.zoom = 500;
    window->apply_settings(s);
    EXPECT_FALSE(window->zoom_in());
    EXPECT_EQ(window->settings().zoom, 500);
    s.zoom = 10;
    window->apply_settings(s);
    EXPECT_FALSE(window->zoom_out());
    EXPECT_EQ(window->settings().zoom, 10);
    // Each refused step adds exactly one notice, in the order the refusals happened.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Map at maximum map zoom.");
    EXPECT_EQ(messages[1], "Map at minimum map zoom.");
}

TEST_F(MapWindowBehaviour, IconToAVisitedRoomShowsThatLevel) {
    Rooms h = cellar_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    // The Hall's down exit is the only icon. The Vault, reachable only from the Cellar's level, is
    // not placed yet.
    ASSERT_EQ(window->layout().icons.size(), 1u);
    EXPECT_FALSE(window->layout().placed(4));
    MapGeometry geometry(window->layout(), window->settings());
    MapRect down = geometry.icon_rect(window->layout().icons[0], window->origin());
    // Clicks 2 pixels inside the icon's corner, so the point falls within its rect at any zoom.
    click(window->canvas(), {down.left + 2, down.top + 2}, Qt::LeftButton);
    // The layout restarts from the icon's destination, the Cellar, which is why the Vault east of
    // it is now placed.
    EXPECT_EQ(window->layout().start_room, 3);
    EXPECT_TRUE(window->layout().placed(4));
    EXPECT_EQ(window->current_room(), 1);  // the player is still in the Hall
    // Changing level is not a zoom.
    EXPECT_EQ(window->settings().zoom, 100);

    // An icon leading somewhere not yet visited only zooms.
    h.adv.room(3).visited = 0;
    // turn_done lays the map out again from room 1, back on the Hall's level.
    window->turn_done(1);
    // The geometry is rebuilt because the new layout and origin can move the icon.
    MapGeometry again(window->layout(), window->settings());
    down = again.icon_rect(window->layout().icons[0], window->origin());
    click(window->canvas(), {down.left + 2, down.top + 2}, Qt::LeftButton);
    // With the Cellar unvisited, the click leaves the level as it was. It falls back to a zoom
    // step, 100 to 110.
    EXPECT_EQ(window->layout().start_room, 1);
    EXPECT_EQ(window->settings().zoom, 110);
}

// In the Runner the pointer over an icon becomes a hand when the icon leads
// somewhere the player has been; the Generator's icons leave it alone.
TEST_F(MapWindowBehaviour, HandPointerOverIconsToVisitedRooms) {
    Rooms h = cellar_house();
    // Adds a one-way up exit from the Kitchen to the Cellar and marks the Vault unvisited, so
    // icons now lead both to a visited room and to an unvisited one.
    h.one_way(2, kUp, 3).unvisited(4);
    // A second one-way exit, inside from the Kitchen to the unvisited Vault.
    h.one_way(2, kIn, 4);
    for (MapScope scope : {MapScope::kVisitedRooms, MapScope::kAllRooms}) {
        auto window = open(h.adv, scope, 1);
        MapGeometry geometry(window->layout(), window->settings());
        for (const MapIcon& icon : window->layout().icons) {
            MapRect r = geometry.icon_rect(icon, window->origin());
            QPointF at(r.left + 2, r.top + 2);
            // A move with no buttons held, delivered straight to the canvas, sets the cursor for
            // whatever lies under the point.
            QMouseEvent move(QEvent::MouseMove, at, window->canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(window->canvas(), &move);
            // The hand is expected only on the Runner's map, and only for icons that do not lead
            // to the unvisited Vault.
            bool hand = scope == MapScope::kVisitedRooms && icon.dest != 4;
            EXPECT_EQ(window->canvas()->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor)
                << "room " << icon.room << " dir " << icon.dir;
        }
    }
}

TEST_F(MapWindowBehaviour, OpensMaximisedWhenStoredAsWideAsTheScreen) {
    Rooms h = cellar_house();
    const int screen_width = QGuiApplication::primaryScreen()->availableGeometry().width();
    MapSettings wide;
    // Widths are stored at fifteen times their pixel size (see the close test), so this is exactly
    // the screen's available width.
    wide.width = screen_width * 15;
    {
        QSettings s = store();
        write_map_settings(s, wide, MapScope::kVisitedRooms);
    }
    MapWindow window(h.adv, MapScope::kVisitedRooms);
    // The window is built directly rather than through open, so the notices are sent to a sink
    // that discards them.
    window.set_message_sink([](const QString&, QMessageBox::Icon) {});
    window.show_map(1);
    // Lets the show and the maximising take effect before the state is read.
    QApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    window.close();
    // Stored as wide as the screen again, so it opens maximised next time too.
    EXPECT_EQ(store().value("Shared/Map Width").toInt(), screen_width * 15);
}

TEST_F(MapWindowBehaviour, TurnDoneLaysOutAgainOnlyWhileShown) {
    Rooms h = cellar_house();
    // The Kitchen starts unvisited, so the first layout leaves it undrawn.
    h.unvisited(2);
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    EXPECT_FALSE(window->layout().drawn(h.adv, 2));
    h.adv.room(2).visited = 1;
    // While the map is shown, turn_done lays the map out again and moves the player's room to the
    // Kitchen.
    window->turn_done(2);
    EXPECT_TRUE(window->layout().drawn(h.adv, 2));
    EXPECT_EQ(window->current_room(), 2);
    window->hide();
    // Once hidden, turn_done is ignored, so the player's room stays at 2.
    window->turn_done(1);
    EXPECT_EQ(window->current_room(), 2);
}

TEST_F(MapWindowBehaviour, KeysGoToTheInputLineAndEscapeCloses) {
    Rooms h = cellar_house();
    QWidget main;
    auto* input = new QLineEdit(&main);
    main.show();
    // Opens with size 600 by 450, with the main widget as parent.
    auto window = open(h.adv, MapScope::kVisitedRooms, 1, {600, 450}, &main);
    // Gives the window the line that typed keys are forwarded to.
    window->set_input_line(input);
    int closed = 0;
    QObject::connect(window.get(), &MapWindow::closed, [&] { ++closed; });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    // The key is sent to the map window, yet its text ends up in the input line, and the map stays
    // open.
    QCoreApplication::sendEvent(window.get(), &key);
    EXPECT_EQ(input->text(), "n");
    EXPECT_TRUE(window->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape hides the window and emits closed exactly once.
    QCoreApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closed, 1);
    window.reset();  // the map goes before the main window it stays above
}

TEST_F(MapWindowBehaviour, StaysAboveTheMainWindowAsTheSettingSays) {
    Rooms h = cellar_house();
    QWidget main;
    main.show();
    auto runner = open(h.adv, MapScope::kVisitedRooms, 1, {600, 450}, &main);
    // With on_top set, the map is a child of the main widget but still its own top-level window.
    EXPECT_EQ(runner->parentWidget(), &main);
    EXPECT_TRUE(runner->isWindow());
    MapSettings s = runner->settings();
    s.on_top = false;
    // Turning on_top off re-parents the window to nothing. It stays visible, and the setting is
    // written to the store at once.
    runner->apply_settings(s);
    EXPECT_EQ(runner->parentWidget(), nullptr);
    EXPECT_TRUE(runner->isVisible());
    EXPECT_EQ(store().value("Runner/MaponTop").toInt(), 0);
    s.on_top = true;
    // Turning on_top back on re-parents the window under the main widget.
    runner->apply_settings(s);
    EXPECT_EQ(runner->parentWidget(), &main);
    // The Generator's map always stays with its main window.
    auto generator = open(h.adv, MapScope::kAllRooms, 1, {600, 450}, &main);
    EXPECT_EQ(generator->parentWidget(), &main);
    // main was declared first, so it is destroyed last and would delete any child it still held.
    // The maps are released before that happens.
    runner.reset();
    generator.reset();
}

TEST_F(MapWindowBehaviour, ClosingStoresSizeAndPosition) {
    Rooms h = cellar_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1, {450, 330});
    window->move(120, 80);
    // Lets the move and the initial resize settle before size and pos are read.
    QApplication::processEvents();
    const QSize size = window->size();
    const QPoint place = window->pos();
    int closed = 0;
    QObject::connect(window.get(), &MapWindow::closed, [&] { ++closed; });
    // Saved while open (the Runner's exit), the window stays as it is.
    window->save_settings();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(closed, 0);
    // The stored width is the pixel width times fifteen, e.g. 450 pixels stored as 6750.
    EXPECT_EQ(store().value("Shared/Map Width").toInt(), size.width() * 15);
    window->resize(size + QSize(10, 0));
    window->resize(size);
    // close returns true and emits closed once, writing the size under Shared and the place under
    // Runner.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(closed, 1);
    QSettings s = store();
    EXPECT_EQ(s.value("Shared/Map Width").toInt(), size.width() * 15);
    EXPECT_EQ(s.value("Shared/Map Height").toInt(), size.height() * 15);
    EXPECT_EQ(s.value("Runner/map.left").toInt(), place.x() * 15);
    EXPECT_EQ(s.value("Runner/map.top").toInt(), place.y() * 15);
    // Opened again, it takes the stored size and place.
    auto again = std::make_unique<MapWindow>(h.adv, MapScope::kVisitedRooms);
    again->show_map(1);
    QApplication::processEvents();
    EXPECT_EQ(again->size(), size);
    EXPECT_EQ(again->pos(), place);
    // The Generator's map keeps only the size.
    auto generator = open(h.adv, MapScope::kAllRooms, 1, {300, 250});
    generator->move(10, 10);
    generator->close();
    // The Generator's map moved to 10,10 and closed, yet the Runner's stored left edge is
    // unchanged.
    EXPECT_EQ(store().value("Runner/map.left").toInt(), place.x() * 15);
}

TEST_F(MapWindowBehaviour, OptionsDialogReshapesAtOnceAndCancelPutsItBack) {
    Rooms h = cellar_house();
    auto window = open(h.adv, MapScope::kVisitedRooms, 1);
    int seen_w = 0, seen_h = 0;
    // The zero-delay timer fires only after open_options has entered the dialog's modal loop, so
    // the lambda finds the dialog as the active modal widget. open_options returns once the lambda
    // rejects or accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<MapOptionsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Map Options");
        // Five clicks on wider, checked below against the limit where widening stops.
        for (int i = 0; i < 5; ++i) dialog->wider_button()->click();
        // Read while the dialog is still open: the window already uses the reshaped boxes before
        // any button ends the dialog.
        seen_w = window->settings().box_w;
        seen_h = window->settings().box_h;
        dialog->focus_button()->setChecked(true);
        dialog->set_room_colour(pack_rgb(1, 2, 3));
        // Rejecting is Cancel. Every change made above, including the focus and the room colour,
        // must be undone.
        dialog->reject();
    });
    window->open_options();
    EXPECT_EQ(seen_w, 13);  // stops at 13 x 4
    EXPECT_EQ(seen_h, 4);
    EXPECT_EQ(window->settings(), MapSettings{});  // Cancel changed nothing

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<MapOptionsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->on_top_box(), nullptr);
        // A single narrower step from the default settings, since Cancel restored them.
        dialog->narrower_button()->click();
        dialog->focus_button()->setChecked(true);
        dialog->on_top_box()->setChecked(false);
        dialog->set_current_colour(pack_rgb(0, 128, 0));
        dialog->set_font("Courier", 11, pack_rgb(0, 0, 255));
        // Accepting keeps every change and ends open_options.
        dialog->accept();
    });
    window->open_options();
    const MapSettings& s = window->settings();
    EXPECT_EQ(s.box_w, 9);
    // One narrower step from the defaults gives boxes 9 by 8.
    EXPECT_EQ(s.box_h, 8);
    EXPECT_EQ(s.focus, MapFocus::kCurrentRoom);
    EXPECT_FALSE(s.on_top);
    EXPECT_EQ(s.current_colour, pack_rgb(0, 128, 0));
    EXPECT_EQ(s.font_name, "Courier");
    EXPECT_EQ(s.font_size, 11);
    EXPECT_EQ(s.font_colour, pack_rgb(0, 0, 255));
    // A fresh QSettings on the application's store reads back exactly what the window now holds
    // for the Runner's scope.
    EXPECT_EQ(read_map_settings(*std::make_unique<QSettings>(platform::kSettingsOrganisation,
                                                             platform::kSettingsApplication),
                                MapScope::kVisitedRooms),
              s);
    // The new colour is what the player's room is drawn in now.
    QImage image = grab(*window);
    QPointF at = centre_of(*window, 1);
    // A point 20 pixels left of the Hall's centre lies inside its box. With red and blue both 0,
    // 0x008000 reads the same in either byte order.
    EXPECT_EQ(pixel(image, at.x() - 20, at.y()), 0x008000u);

    // The Generator's dialog has no on-top box.
    MapOptionsDialog generator_dialog(MapSettings{}, false, nullptr);
    EXPECT_EQ(generator_dialog.on_top_box(), nullptr);
}

}  // namespace
}  // namespace vortan::test
