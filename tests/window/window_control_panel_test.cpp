// The control panel window: opened by its menu command or by typing
// "control panel", buttons that type commands, and the lists.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "runner/window/companions.h"
#include "runner/window/control_panel.h"
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// A hall with a lamp; the kitchen east of it.
Adventure hall_and_kitchen() {
    AdventureBuilder b;
    b.title("Panel");
    int hall = b.room("Hall", "A hall.");
    int kitchen = b.room("Kitchen", "A kitchen.");
    b.exit(hall, Direction::kEast, kitchen);
    b.exit(kitchen, Direction::kWest, hall);
    // The lamp is marked as seen, and the Examine list shows it with its article as "a brass
    // lamp".
    int lamp = b.object("a brass", "lamp", hall);
    b.object_at(lamp).seen = 1;
    Adventure adv = b.build();
    // AnAdventureMayForbidThePanel expects this reply when "control panel" is typed while the
    // panel is forbidden.
    adv.not_understood = "Eh?";
    return adv;
}

// Helpers reach the panel and its action through the window's companions; panel() is null until
// the panel has been created.
class WindowControlPanelTest : public WindowTest {
protected:
    QAction* menu_command() { return window_->companions().control_panel_action(); }
    runner::ControlPanel* panel() { return window_->companions().control_panel(); }
    // characterCount() counts one more than the plain text, because QTextDocument adds a trailing
    // paragraph separator, so mid(before - 1) starts where the text ended at mark(). For example,
    // a pane holding "ab" gives mark() 3, and mid(2) returns only what was written after it.
    QString shown_since(int before) { return window_->pane()->toPlainText().mid(before - 1); }
    // Takes a position in the pane that shown_since() later compares with, so a test reads only
    // the output of the steps in between.
    int mark() { return window_->pane()->document()->characterCount(); }
};

TEST_F(WindowControlPanelTest, TheMenuCommandTogglesThePanel) {
    open(hall_and_kitchen());
    ASSERT_NE(menu_command(), nullptr);
    EXPECT_EQ(menu_command()->text(), QStringLiteral("Control &Panel"));
    EXPECT_EQ(menu_command()->shortcut(), QKeySequence(Qt::Key_F1));
    menu_command()->trigger();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->windowTitle(), QStringLiteral("Control Panel"));
    // The action is checkable, so a second trigger hides the panel it opened.
    menu_command()->trigger();
    EXPECT_FALSE(panel()->isVisible());
    // Closing the window unchecks the command.
    menu_command()->trigger();
    // Closing the panel itself, not through the action, must also clear the action's check.
    panel()->close();
    EXPECT_FALSE(menu_command()->isChecked());
}

TEST_F(WindowControlPanelTest, TypingControlPanelOpensIt) {
    runner::RunnerWindow& window = open(hall_and_kitchen());
    int before = mark();
    window.type_command("control panel");
    EXPECT_TRUE(shown_since(before).contains(QStringLiteral("Control Panel on")));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(menu_command()->isChecked());
    before = mark();
    // "panel" alone is also recognised, and while the panel is open it gets a different reply.
    window.type_command("panel");
    EXPECT_TRUE(shown_since(before).contains(QStringLiteral("Control Panel already on.")));
}

TEST_F(WindowControlPanelTest, DirectionButtonsFollowTheExitsAndTypeTheirCommand) {
    runner::RunnerWindow& window = open(hall_and_kitchen());
    menu_command()->trigger();
    EXPECT_TRUE(panel()->button(QStringLiteral("East"))->isEnabled());
    EXPECT_FALSE(panel()->button(QStringLiteral("West"))->isEnabled());
    EXPECT_FALSE(panel()->button(QStringLiteral("North"))->isEnabled());
    EXPECT_TRUE(panel()->button(QStringLiteral("Look"))->isEnabled());

    // After a turn in the kitchen the buttons are those of the kitchen.
    window.engine().adv.player.room = 2;
    window.type_command("look");
    EXPECT_FALSE(panel()->button(QStringLiteral("East"))->isEnabled());
    EXPECT_TRUE(panel()->button(QStringLiteral("West"))->isEnabled());

    const int before = mark();
    QTest::mouseClick(panel()->button(QStringLiteral("Look")), Qt::LeftButton);
    // The clicked button writes its command into the pane as its own line, so the new text begins
    // "\nLook\n".
    EXPECT_TRUE(shown_since(before).startsWith(QStringLiteral("\nLook\n"))) << shown_since(before).toStdString();
}

TEST_F(WindowControlPanelTest, AListButtonOffersAndTypesTheChoice) {
    open(hall_and_kitchen());
    menu_command()->trigger();
    QPushButton* inventory = panel()->button(QStringLiteral("Inventory"));
    // While the list is open, the Inventory button is relabelled "Cancel".
    QTest::mouseClick(panel()->button(QStringLiteral("Examine")), Qt::LeftButton);
    ASSERT_TRUE(panel()->list_open());
    EXPECT_EQ(inventory->text(), QStringLiteral("Cancel"));
    ASSERT_EQ(panel()->list()->count(), 1);
    EXPECT_EQ(panel()->list()->item(0)->text(), QStringLiteral("a brass lamp"));

    const int before = mark();
    QListWidget* list = panel()->list();
    // List items are not widgets, so the click goes to the viewport at the centre of the first
    // item's rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_FALSE(panel()->list_open());
    EXPECT_EQ(inventory->text(), QStringLiteral("Inventory"));
    // A count of exactly one checks that choosing the item types the command once.
    EXPECT_EQ(shown_since(before).count(QStringLiteral("Examine a brass lamp")), 1) << shown_since(before).toStdString();

    // "Cancel" closes the list without typing anything.
    QTest::mouseClick(panel()->button(QStringLiteral("Pick Up")), Qt::LeftButton);
    ASSERT_TRUE(panel()->list_open());
    const int again = mark();
    QTest::mouseClick(inventory, Qt::LeftButton);
    EXPECT_FALSE(panel()->list_open());
    // An unchanged mark shows that Cancel wrote nothing to the pane.
    EXPECT_EQ(mark(), again);
}

TEST_F(WindowControlPanelTest, KeysOnTheButtonsGoToTheInputLine) {
    runner::RunnerWindow& window = open(hall_and_kitchen());
    menu_command()->trigger();
    // Keys typed on a panel button reach the input line in lower case: "GeT" arrives as "get".
    QTest::keyClicks(panel()->button(QStringLiteral("Look")), QStringLiteral("GeT"));
    EXPECT_EQ(window.input_line()->text(), QStringLiteral("get"));
}

TEST_F(WindowControlPanelTest, AnAdventureMayForbidThePanel) {
    runner::WindowSettings settings;
    // The stored setting asks for the panel, but the adventure's no_control_panel must override
    // it.
    settings.control_panel = true;
    Adventure adv = hall_and_kitchen();
    adv.no_control_panel = 1;
    runner::RunnerWindow& window = open(adv, settings);
    EXPECT_FALSE(menu_command()->isEnabled());
    EXPECT_FALSE(menu_command()->isChecked());
    // The panel may never have been created, so a null panel also counts as closed.
    EXPECT_TRUE(panel() == nullptr || !panel()->isVisible());
    const int before = mark();
    window.type_command("control panel");
    // With the panel forbidden, "control panel" is treated like any input that is not understood.
    EXPECT_TRUE(shown_since(before).contains(QStringLiteral("Eh?")));
}

TEST_F(WindowControlPanelTest, TheStoredChoiceOpensThePanelAtStart) {
    runner::WindowSettings settings;
    settings.control_panel = true;
    runner::RunnerWindow& window = open(hall_and_kitchen(), settings);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    // The window's current settings still report the stored choice.
    EXPECT_TRUE(window.current_settings().control_panel);
}

}  // namespace
}  // namespace vortan::testing
