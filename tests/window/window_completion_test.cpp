// Completion in the input line: the offered letters are selected, typing on
// replaces them, Space accepts them.
#include <QAction>
#include <QTest>

#include "runner/window/input_line.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// Builds a one-room adventure whose lamp is marked as seen; the first test expects "take l" to be
// completed to "take lamp", and the flag sets no_autocomplete so the second test can load an
// adventure that turns completion off.
Adventure lamp_room(bool no_autocomplete = false) {
    AdventureBuilder b;
    b.title("Lamp");
    int room = b.room("Room", "A room.");
    int lamp = b.object("a", "lamp", room);
    b.object_at(lamp).seen = 1;
    Adventure adv = b.build();
    adv.no_autocomplete = no_autocomplete ? 1 : 0;
    return adv;
}

// Finds the menu action by its object name; a null result would crash the setChecked and isEnabled
// calls on it.
QAction* auto_complete(runner::RunnerWindow& window) {
    return window.findChild<QAction*>(QStringLiteral("auto_complete"));
}

TEST_F(WindowTest, TypingOffersTheRestOfTheWord) {
    runner::RunnerWindow& window = open(lamp_room());
    runner::InputLine* line = window.input_line();
    // The typed letters stay unselected and only the offered rest is selected: "nor" becomes
    // "north" with "th" selected.
    QTest::keyClicks(line, QStringLiteral("nor"));
    EXPECT_EQ(line->text(), QStringLiteral("north"));
    EXPECT_EQ(line->selectedText(), QStringLiteral("th"));
    // Typing on replaces the offer and may bring another.
    QTest::keyClicks(line, QStringLiteral("the"));
    EXPECT_EQ(line->text(), QStringLiteral("northeast"));
    EXPECT_EQ(line->selectedText(), QStringLiteral("ast"));
    line->clear();

    QTest::keyClicks(line, QStringLiteral("take l"));
    EXPECT_EQ(line->text(), QStringLiteral("take lamp"));
    // Space accepts the offer.
    QTest::keyClick(line, Qt::Key_Space);
    EXPECT_EQ(line->text(), QStringLiteral("take lamp "));
    EXPECT_FALSE(line->hasSelectedText());
    line->clear();

    // Backspace takes back a letter without a new offer.
    QTest::keyClicks(line, QStringLiteral("lo"));
    EXPECT_EQ(line->text(), QStringLiteral("look"));
    // The line holds "look" with "ok" selected, so Backspace removes the selection and leaves "lo"
    // rather than offering again.
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), QStringLiteral("lo"));
}

TEST_F(WindowTest, CompletionFollowsTheMenuAndTheAdventure) {
    runner::RunnerWindow& window = open(lamp_room());
    // With the menu command unchecked, "nor" is left exactly as typed.
    auto_complete(window)->setChecked(false);
    QTest::keyClicks(window.input_line(), QStringLiteral("nor"));
    EXPECT_EQ(window.input_line()->text(), QStringLiteral("nor"));
    window.input_line()->clear();

    // The loader now serves the same room with no_autocomplete set, and the command is checked
    // first, so the adventure's flag has to win over the menu choice.
    window.engine().loader = serve(lamp_room(true));
    auto_complete(window)->setChecked(true);
    ASSERT_TRUE(window.start("other.taf"));
    // The adventure's flag also disables the menu command.
    EXPECT_FALSE(auto_complete(window)->isEnabled());
    QTest::keyClicks(window.input_line(), QStringLiteral("nor"));
    EXPECT_EQ(window.input_line()->text(), QStringLiteral("nor"));
}

}  // namespace
}  // namespace vortan::testing
