// The Runner as a screen reader meets it: every focusable control of the
// window and of each window and dialog it opens has a name; the pane, the
// command line and the status panels say what they are; each reply, and
// each key wait, is announced on the command line; the plain-text setting
// leaves the adventure's faces and colours out. (That the pane tells only
// the text it gains is checked through AT-SPI, in tests/atspi.)
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "accessibility/unnamed_controls.h"
#include "map/view/map_options_dialog.h"
#include "map/view/map_window.h"
#include "runner/window/companions.h"
#include "runner/window/control_panel.h"
#include "runner/window/debugger_window.h"
#include "runner/window/hints_dialog.h"
#include "runner/window/hiscore_dialog.h"
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "runner/window/picture_viewer.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// A hall with a lamp and the kitchen east of it; the debugger is allowed.
Adventure hall_and_kitchen() {
    // The two rooms are linked east and west, so "east" changes the room panel. "Eh?" gives a
    // known reply for unrecognised commands, and no_debugger 0 enables the debugger action.
    AdventureBuilder b;
    b.title("Named").intro("You arrive.").show_first_room();
    int hall = b.room("Hall", "A bare hall.");
    int kitchen = b.room("Kitchen", "A cold kitchen.");
    b.exit(hall, Direction::kEast, kitchen);
    b.exit(kitchen, Direction::kWest, hall);
    int lamp = b.object("a brass", "lamp", hall);
    b.object_at(lamp).seen = 1;
    Adventure adv = b.build();
    adv.not_understood = "Eh?";
    adv.no_debugger = 0;
    return adv;
}

// The do/while(false) lets the macro stand as a single statement. On failure it lists the unnamed
// controls it found.
#define EXPECT_ALL_NAMED(widget, what)                                                 \
    do {                                                                               \
        const QStringList unnamed = unnamed_focusable_controls(widget);                \
        EXPECT_TRUE(unnamed.isEmpty()) << (what) << ": " << unnamed.join(", ").toStdString(); \
    } while (false)

// With no accessible interface the result is empty, so a name comparison fails instead of
// crashing.
QString spoken_name(QWidget* widget) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

TEST_F(WindowTest, EveryFocusableControlOfEveryRunnerWindowAndDialogHasAName) {
    runner::RunnerWindow& window = open(hall_and_kitchen());
    EXPECT_ALL_NAMED(&window, "the main window");

    // Each companion window is opened through its menu action, as a player would open it.
    window.companions().control_panel_action()->trigger();
    ASSERT_NE(window.companions().control_panel(), nullptr);
    EXPECT_ALL_NAMED(window.companions().control_panel(), "the control panel");

    window.companions().show_map_action()->trigger();
    ASSERT_NE(window.companions().map(), nullptr);
    EXPECT_ALL_NAMED(window.companions().map(), "the map");
    // The map options dialog is built directly, with default settings and a callback that ignores
    // changes.
    MapOptionsDialog map_options(MapSettings{}, true, [](const MapSettings&) {});
    EXPECT_ALL_NAMED(&map_options, "the map's options");

    ASSERT_TRUE(window.companions().debugger_action()->isEnabled());
    window.companions().debugger_action()->trigger();
    ASSERT_NE(window.companions().debugger(), nullptr);
    EXPECT_ALL_NAMED(window.companions().debugger(), "the debugger");

    // These dialogs are only constructed, never shown.
    runner::HintsDialog hints({"How do I get in?", "Where is the key?"}, &window);
    EXPECT_ALL_NAMED(&hints, "the hints");
    runner::HiscoreView table;
    table.caption = "Hiscore Table - Named";
    table.name_row = 1;
    runner::HiscoreDialog hiscores(table, &window);
    EXPECT_ALL_NAMED(&hiscores, "the high scores");
    runner::PictureViewer pictures(false);
    EXPECT_ALL_NAMED(&pictures, "the picture viewer");

    // The engine's questions, each checked inside its own loop.
    int asked = 0;
    // The check runs while the dialog is open inside the engine's own call. Closing it with No or
    // reject lets that call return to the test.
    auto check_and_cancel = [&asked](const char* what) {
        when_dialog_opens([&asked, what](QWidget* dialog) {
            ++asked;
            EXPECT_ALL_NAMED(dialog, what);
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->button(QMessageBox::No)->click();
            else
                static_cast<QDialog*>(dialog)->reject();
        });
    };
    check_and_cancel("the choice of the player's gender");
    window.choose("Please choose the gender of the player", {"Male", "Female"}, 0);
    check_and_cancel("a question asked with words");
    window.input_box("What is your name?", "", "");
    check_and_cancel("a yes-or-no question");
    window.message_box({Icon::kQuestion, "", "Really?"}, runner::Buttons::kYesNo);
    // Each of the three calls opened exactly one dialog.
    EXPECT_EQ(asked, 3);
}

TEST_F(WindowTest, ThePaneTheCommandLineAndTheStatusPanelsSayWhatTheyAre) {
    runner::RunnerWindow& window = open(hall_and_kitchen());
    EXPECT_EQ(spoken_name(window.pane()), QStringLiteral("Adventure text"));
    EXPECT_EQ(spoken_name(window.input_line()), QStringLiteral("Command"));
    EXPECT_EQ(spoken_name(window.findChild<QPushButton*>(QStringLiteral("ok_button"))), QStringLiteral("OK"));
    // Each panel's name joins its label and current value, and the room panel's name changes after
    // moving east.
    EXPECT_EQ(spoken_name(window.status_panel(1)), QStringLiteral("Room: Hall"));
    EXPECT_EQ(spoken_name(window.status_panel(2)), QStringLiteral("Score: 0"));
    EXPECT_EQ(spoken_name(window.status_panel(3)), QStringLiteral("Saved game"));
    window.type_command("east");
    EXPECT_EQ(spoken_name(window.status_panel(1)), QStringLiteral("Room: Kitchen"));
}

// (The events Qt sends for the text the pane gains reach an assistive
// technology only through a real accessibility bridge: the screen-reader
// tests under tests/atspi check them.)
TEST_F(WindowTest, EachReplyIsAnnouncedOnTheCommandLineWithoutTheEchoOrWhatCameBefore) {
    runner::RunnerWindow& window = open(hall_and_kitchen());
    // The opening reply, including the first room's description, is announced before any command
    // is typed.
    EXPECT_TRUE(window.input_line()->accessibleDescription().contains(QStringLiteral("A bare hall.")))
        << window.input_line()->accessibleDescription().toStdString();

    window.type_command("east");
    const QString announced = window.input_line()->accessibleDescription();
    EXPECT_TRUE(announced.contains(QStringLiteral("A cold kitchen."))) << announced.toStdString();
    // After a command the description holds only the new reply: neither earlier text nor the
    // echoed command.
    EXPECT_FALSE(announced.contains(QStringLiteral("A bare hall."))) << announced.toStdString();
    EXPECT_FALSE(announced.startsWith(QStringLiteral("east"))) << announced.toStdString();

    window.type_command("frobnicate");
    EXPECT_EQ(window.input_line()->accessibleDescription(), QStringLiteral("Eh?"))
        << window.input_line()->accessibleDescription().toStdString();
    // An identical reply is still announced the second time.
    window.type_command("frobnicate");
    EXPECT_EQ(window.input_line()->accessibleDescription(), QStringLiteral("Eh?"));
}

TEST_F(WindowTest, AKeyWaitIsAnnouncedAndShownOnTheCommandLineAndAnsweredByAnyKey) {
    Adventure adv = hall_and_kitchen();
    // The <waitkey> splits the intro. The first room is not shown, so only the intro's text
    // surrounds the wait.
    adv.intro_text = "The curtain rises.<waitkey>Thank you";
    adv.show_first_room = 0;
    int checks = 0;
    // The key wait happens while the adventure opens, so the handler is registered first. It
    // checks the prompt and description during the wait, then answers it with Return.
    WhenWaiting during(window_, [&] {
        ++checks;
        runner::InputLine* line = window_->input_line();
        EXPECT_EQ(line->placeholderText(), QLatin1String(runner::InputLine::kKeyWaitPrompt));
        EXPECT_TRUE(line->accessibleDescription().endsWith(QStringLiteral("The curtain rises.\n") +
                                                           QLatin1String(runner::InputLine::kKeyWaitPrompt)))
            << line->accessibleDescription().toStdString();
        QTest::keyClick(line, Qt::Key_Return);
    });
    runner::RunnerWindow& window = open(adv);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(window.waiting());
    // Once the key is pressed, the key-wait prompt is cleared from the command line.
    EXPECT_TRUE(window.input_line()->placeholderText().isEmpty());
    EXPECT_TRUE(window.input_line()->accessibleDescription().contains(QStringLiteral("Thank you")));
}

TEST_F(WindowTest, PlainTextLeavesOutTheAdventuresFacesAndColoursAndIsRemembered) {
    runner::WindowSettings settings;
    // The settings give a green text colour and a font. Before plain text the adventure's own
    // colour wins: "golden" shows yellow.
    settings.runner.text2 = 0x00FF00;
    settings.runner.font_name = "DejaVu Sans";
    runner::RunnerWindow& window = open(styled_cellar(), settings);
    QAction* plain = window.findChild<QAction*>(QStringLiteral("plain_text"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->text(), QStringLiteral("&Plain text for screen readers"));
    EXPECT_FALSE(plain->isChecked());

    auto colour_of = [&window](const QString& word, int from) {
        QTextCursor found = window.pane()->document()->find(word, from);
        EXPECT_FALSE(found.isNull()) << word.toStdString();
        QTextCursor at(window.pane()->document());
        // charFormat at a position describes the character before it, so one past the match start
        // gives the format of the word's first letter.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat();
    };
    window.type_command("look");
    EXPECT_EQ(colour_of(QStringLiteral("golden"), 0).foreground().color(), QColor(0xFF, 0xFF, 0x00));

    plain->trigger();
    // The search starts at the old end of the text, so only the reply to the second "look" is
    // checked. characterCount counts the final paragraph separator, hence the minus one.
    const int from = window.pane()->document()->characterCount() - 1;
    window.type_command("look");
    const QTextCharFormat golden = colour_of(QStringLiteral("golden"), from);
    // In plain text the colour comes from the pane's palette and the family from the settings, not
    // from the adventure.
    EXPECT_EQ(golden.foreground().color(), window.pane()->palette().color(QPalette::Text));
    EXPECT_EQ(golden.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(colour_of(QStringLiteral("dark"), from).font().bold());  // emphasis stays
    // The choice is stored as the string "True" under Runner/Plain text.
    EXPECT_EQ(QSettings(QStringLiteral("VORTAN"), QStringLiteral("VORTAN")).value(QStringLiteral("Runner/Plain text")).toString(),
              QStringLiteral("True"));
    EXPECT_TRUE(runner::read_window_settings().plain_text);
    // Triggering again switches it off, and the stored setting follows.
    plain->trigger();
    EXPECT_FALSE(runner::read_window_settings().plain_text);
}

}  // namespace
}  // namespace vortan::testing
