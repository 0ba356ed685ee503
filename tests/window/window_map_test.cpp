// "Show &Map" in the Runner's window: the map window follows the game after
// every command, types "Goto" into the game, and starts afresh with every
// newly loaded adventure (which may forbid the map).
#include <QAction>
#include <QTest>

#include "map/view/map_window.h"
#include "runner/window/companions.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// Hall, with the kitchen east of it and the garden north; only the hall visited.
Adventure house() {
    AdventureBuilder b;
    b.title("House").show_first_room();
    int hall = b.room("Hall", "A hall.");
    int kitchen = b.room("Kitchen", "A kitchen.");
    int garden = b.room("Garden", "A garden.");
    b.exit(hall, Direction::kEast, kitchen);
    b.exit(kitchen, Direction::kWest, hall);
    b.exit(hall, Direction::kNorth, garden);
    b.exit(garden, Direction::kSouth, hall);
    Adventure adv = b.build();
    adv.not_understood = "Eh?";
    return adv;
}

class WindowMapTest : public WindowTest {
protected:
    QAction* show_map() { return window_->companions().show_map_action(); }
    MapWindow* map() { return window_->companions().map(); }
};

TEST_F(WindowMapTest, ShowMapOpensTheMapAroundThePlayersRoom) {
    runner::RunnerWindow& window = open(house());
    ASSERT_NE(show_map(), nullptr);
    EXPECT_EQ(show_map()->text(), QStringLiteral("Show &Map"));
    EXPECT_EQ(show_map()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(show_map()->isChecked());
    EXPECT_EQ(map(), nullptr);

    show_map()->trigger();
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(map()->current_room(), 1);
    EXPECT_TRUE(map()->layout().placed(1));
    EXPECT_TRUE(map()->layout().drawn(window.engine().adv, 1));
    EXPECT_FALSE(map()->layout().drawn(window.engine().adv, 2));

    show_map()->trigger();
    EXPECT_FALSE(show_map()->isChecked());
    EXPECT_FALSE(map()->isVisible());
}

TEST_F(WindowMapTest, TheMapFollowsEveryCommand) {
    runner::RunnerWindow& window = open(house());
    show_map()->trigger();
    // The player walks to the kitchen (as the movement rules would).
    Adventure& adv = window.engine().adv;
    adv.player.room = 2;
    adv.room(2).visited = 1;
    window.type_command("look");
    EXPECT_EQ(map()->current_room(), 2);
    EXPECT_TRUE(map()->layout().drawn(adv, 2));
    // Each command of a line, not only the last.
    adv.player.room = 1;
    window.type_command("look, look");
    EXPECT_EQ(map()->current_room(), 1);
}

TEST_F(WindowMapTest, AHiddenMapIsLeftAlone) {
    runner::RunnerWindow& window = open(house());
    show_map()->trigger();
    show_map()->trigger();
    window.engine().adv.player.room = 3;
    window.type_command("look");
    EXPECT_EQ(map()->current_room(), 1);
}

TEST_F(WindowMapTest, ClosingTheMapUnchecksTheCommand) {
    open(house());
    show_map()->trigger();
    map()->close();
    EXPECT_FALSE(show_map()->isChecked());
    show_map()->trigger();
    EXPECT_TRUE(map()->isVisible());
}

TEST_F(WindowMapTest, AClickedRoomIsTypedAsGoto) {
    runner::RunnerWindow& window = open(house());
    show_map()->trigger();
    const int before = window.pane()->document()->characterCount();
    emit map()->command_typed(QStringLiteral("Goto hall"));
    EXPECT_TRUE(window.pane()->toPlainText().mid(before - 1).contains(QStringLiteral("Goto hall")));
}

TEST_F(WindowMapTest, ANewAdventureStartsTheMapAfreshOrForbidsIt) {
    runner::RunnerWindow& window = open(house());
    show_map()->trigger();
    window.engine().adv.player.room = 2;
    window.engine().adv.room(2).visited = 1;
    window.type_command("look");
    ASSERT_EQ(map()->current_room(), 2);

    // The same house loaded again starts in the hall with only the hall seen.
    ASSERT_TRUE(window.start("game.taf"));
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(map()->current_room(), 1);
    EXPECT_FALSE(map()->layout().drawn(window.engine().adv, 2));

    // An adventure without a map: the command is unchecked and disabled.
    Adventure secret = house();
    secret.no_map = 1;
    window.engine().loader = serve(secret);
    ASSERT_TRUE(window.start("secret.taf"));
    EXPECT_FALSE(show_map()->isChecked());
    EXPECT_FALSE(show_map()->isEnabled());
    EXPECT_FALSE(map()->isVisible());

    window.engine().loader = serve(house());
    ASSERT_TRUE(window.start("game.taf"));
    EXPECT_TRUE(show_map()->isEnabled());
}

TEST_F(WindowMapTest, TheStoredChoiceOpensTheMapWithTheAdventure) {
    runner::WindowSettings settings;
    settings.show_map = true;
    runner::RunnerWindow& window = open(house(), settings);
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->isVisible());
    EXPECT_TRUE(window.current_settings().show_map);
}

}  // namespace
}  // namespace vortan::testing
