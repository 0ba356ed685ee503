// The end of a game in the window (any key ends it, the Adventure menu
// waits for it, the status bar says how the game ended) and the help boxes
// that typed commands and the Help menu share.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// Builds the action the tasks below use to end the game, with `how` as its second field. The rows
// of the first test pair 0 with "Congratulations!", 2 with "You are dead!" and 1 with "Game
// ended".
Action end_the_game(int how) { return {5, how, 0, 0, 0, {}}; }

Adventure ending_adventure() {
    AdventureBuilder b;
    b.title("Finale").show_first_room();
    b.room("Hall", "A stone hall.");
    const int win = b.task("win");
    b.task_at(win).actions = {end_the_game(0)};
    b.task_at(win).completion_msg = "You won.";
    const int give_up = b.task("surrender");
    b.task_at(give_up).actions = {end_the_game(1)};
    b.task_at(give_up).completion_msg = "You stop.";
    const int die = b.task("jump");
    b.task_at(die).actions = {end_the_game(2)};
    b.task_at(die).completion_msg = "You fall.";
    Adventure adv = b.build();
    adv.max_score = 10;
    return adv;
}

// True only when the Adventure menu and both of its actions are enabled; if findChild returns null
// for any of them, this crashes.
bool menu_enabled(runner::RunnerWindow& window) {
    return window.findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled() &&
           window.findChild<QAction*>(QStringLiteral("restart_game"))->isEnabled() &&
           window.findChild<QAction*>(QStringLiteral("open_adventure"))->isEnabled();
}

TEST_F(WindowTest, AnyKeyEndsAGameAndTheAdventureMenuWaitsForIt) {
    // Each row: a command that ends the game, the status text expected afterwards, and the key
    // that then ends it. "endgame" has no task of its own here, yet is expected to end the game
    // with the same status as "surrender".
    const struct {
        const char* command;
        const char* status;
        Qt::Key key;
    } rows[] = {
        {"win", "Congratulations!", Qt::Key_X},
        {"jump", "You are dead!", Qt::Key_Space},
        {"surrender", "Game ended", Qt::Key_Return},
        {"endgame", "Game ended", Qt::Key_Escape},
    };
    for (const auto& row : rows) {
        runner::WindowSettings settings;
        // With hiscore off, the test expects the first dialog after the key to be the replay
        // question.
        settings.hiscore = false;
        runner::RunnerWindow& window = open(ending_adventure(), settings);
        EXPECT_TRUE(menu_enabled(window)) << row.command;

        QTest::keyClicks(window.input_line(), QLatin1String(row.command));
        QTest::keyClick(window.input_line(), Qt::Key_Return);
        EXPECT_TRUE(window.pane()->toPlainText().endsWith(QStringLiteral("[Press any key to end]\n")))
            << window.pane()->toPlainText().toStdString();
        EXPECT_EQ(window.status_panel(1)->text(), QLatin1String(row.status)) << row.command;
        EXPECT_FALSE(menu_enabled(window)) << row.command;
        // Ctrl+R is no way round it.
        EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("restart_game"))->isEnabled());

        QString asked;
        bool menu_during = true;
        // The key press below blocks in the dialog's event loop, so the handler has to be
        // registered first. It checks the menu while the question is still open.
        when_dialog_opens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            menu_during = menu_enabled(*window_);
            box->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(window.input_line(), row.key);
        EXPECT_EQ(asked, QStringLiteral("Would you like to play this adventure again?")) << row.command;
        EXPECT_FALSE(menu_during) << row.command;
        // Played again: the menu is back, the key typed nothing.
        EXPECT_TRUE(menu_enabled(window)) << row.command;
        EXPECT_EQ(window.engine().game.ended, runner::kPlaying);
        EXPECT_TRUE(window.engine().game.playing);
        // After the restart, the status panel shows the first room's name with a leading space.
        EXPECT_EQ(window.status_panel(1)->text(), QStringLiteral(" Hall")) << row.command;
        EXPECT_TRUE(window.input_line()->text().isEmpty()) << row.command;
        // Destroys the window so that the next row opens a fresh one.
        window_.reset();
    }
}

TEST_F(WindowTest, AKeyTypedInThePaneEndsAGameToo) {
    runner::WindowSettings settings;
    settings.hiscore = false;
    runner::RunnerWindow& window = open(ending_adventure(), settings);
    window.type_command("win");
    int asked = 0;
    when_dialog_opens([&](QWidget* dialog) {
        ++asked;
        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
    });
    // A key sent to the output pane, not to the input line, also ends the game.
    QTest::keyClick(window.pane(), Qt::Key_A);
    // Exactly one question is asked for a single key.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window.engine().game.ended, runner::kPlaying);
}

// The title and text of the next message box, which is then closed.
struct BoxSeen {
    QString title;
    QString text;
};

// Registers the handler before open_it, which blocks while the box is open. If no box appears,
// both fields stay empty.
BoxSeen box_from(const std::function<void()>& open_it) {
    BoxSeen seen;
    when_dialog_opens([&seen](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text()};
        box->accept();
    });
    open_it();
    return seen;
}

TEST_F(WindowTest, TypedHelpAndAboutShowTheHelpMenusBoxes) {
    runner::RunnerWindow& window = open(styled_cellar());
    // The boxes from the Help menu are recorded first, as the reference for the typed commands.
    const BoxSeen commands = box_from([&] { window.findChild<QAction*>(QStringLiteral("commands_help"))->trigger(); });
    EXPECT_EQ(commands.title, QStringLiteral("Adventure Commands"));
    EXPECT_TRUE(commands.text.startsWith(QStringLiteral("Typical commands used in this adventure:\n\n[N]orth")))
        << commands.text.toStdString();
    EXPECT_TRUE(commands.text.endsWith(QStringLiteral("\n\n[Inc font]    [Dec font]    [Open game]    [Save game]")));
    const BoxSeen information =
        box_from([&] { window.findChild<QAction*>(QStringLiteral("adventure_information"))->trigger(); });
    EXPECT_EQ(information.title, QStringLiteral("VORTAN Runner"));
    EXPECT_EQ(information.text, QStringLiteral("Title: Styled\nAuthor: Tester\nLast updated: 01 Jan 2026"));

    // same_as refers to one of the boxes recorded above, so each typed command must show the same
    // title and text as its menu command.
    const struct {
        const char* typed;
        const BoxSeen& same_as;
        const char* reply;
    } rows[] = {
        {"help", commands, "Failing that, try asking someone!"},
        {"commands", commands, "Failing that, try asking someone!"},
        {"about", information, "So there you go!"},
        {"info", information, "So there you go!"},
        {"author", information, "So there you go!"},
        {"information", information, "So there you go!"},
    };
    for (const auto& row : rows) {
        const BoxSeen typed = box_from([&] { window.type_command(row.typed); });
        EXPECT_EQ(typed.title, row.same_as.title) << row.typed;
        EXPECT_EQ(typed.text, row.same_as.text) << row.typed;
        // After its box closes, each typed command also writes a reply line at the end of the
        // pane.
        EXPECT_TRUE(window.pane()->toPlainText().endsWith(QLatin1String(row.reply) + QStringLiteral("\n")))
            << row.typed;
    }
}

}  // namespace
}  // namespace vortan::testing
