// Playing in the window: typing, the styled pane, the history, the waits
// and the "[More]" pause, and the engine's questions as real dialogs.
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

QString pane_text(runner::RunnerWindow& window) { return window.pane()->toPlainText(); }

// The character format at the first place `word` appears after `from`.
QTextCharFormat format_of(runner::RunnerWindow& window, const QString& word, int from = 0) {
    QTextCursor found = window.pane()->document()->find(word, from);
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    QTextCursor at(window.pane()->document());
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

void type(runner::RunnerWindow& window, const QString& line) {
    QTest::keyClicks(window.input_line(), line);
    QTest::keyClick(window.input_line(), Qt::Key_Return);
}

QAction* action(runner::RunnerWindow& window, const char* id) {
    QAction* found = window.findChild<QAction*>(QLatin1String(id));
    EXPECT_NE(found, nullptr) << id;
    return found;
}

TEST_F(WindowTest, ATypedCommandAndItsStyledReplyAppearInThePane) {
    runner::WindowSettings settings;
    settings.runner.text1 = 0xFF3232;
    settings.runner.text2 = 0x00FF00;
    runner::RunnerWindow& window = open(styled_cellar(), settings);
    const int before = window.pane()->document()->characterCount();
    type(window, QStringLiteral("look"));

    EXPECT_TRUE(window.input_line()->text().isEmpty());
    const QString shown = pane_text(window).mid(before - 1);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\nlook\nIt is dark and golden here."))) << shown.toStdString();

    QTextCharFormat echo = format_of(window, QStringLiteral("look"), before - 1);
    EXPECT_EQ(echo.foreground().color(), QColor(0xFF, 0x32, 0x32));
    QTextCharFormat dark = format_of(window, QStringLiteral("dark"), before - 1);
    EXPECT_EQ(dark.fontWeight(), QFont::Bold);
    EXPECT_EQ(dark.foreground().color(), QColor(0x00, 0xFF, 0x00));
    QTextCharFormat golden = format_of(window, QStringLiteral("golden"), before - 1);
    EXPECT_NE(golden.fontWeight(), QFont::Bold);
    EXPECT_EQ(golden.foreground().color(), QColor(0xFF, 0xFF, 0x00));
    QTextCharFormat plain = format_of(window, QStringLiteral("here"), before - 1);
    EXPECT_NE(plain.fontWeight(), QFont::Bold);
    EXPECT_EQ(plain.foreground().color(), QColor(0x00, 0xFF, 0x00));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("VORTAN Runner - Styled"));
    EXPECT_EQ(window.status_panel(1)->text(), QStringLiteral(" Cellar"));
    EXPECT_EQ(window.status_panel(2)->text(), QStringLiteral("Score: 0"));
}

TEST_F(WindowTest, TheOkButtonEntersTheLineAndTheHistoryBrowsesBack) {
    runner::RunnerWindow& window = open(styled_cellar());
    type(window, QStringLiteral("frobnicate"));
    QTest::keyClicks(window.input_line(), QStringLiteral("Look"));
    window.findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
    EXPECT_TRUE(pane_text(window).endsWith(QStringLiteral("\nfrobnicate\nEh?\n\nLook\nIt is dark and golden here.\n")))
        << pane_text(window).toStdString();

    QTest::keyClicks(window.input_line(), QStringLiteral("half"));
    const struct {
        Qt::Key key;
        const char* shown;
    } steps[] = {{Qt::Key_Up, "Look"}, {Qt::Key_Up, "frobnicate"}, {Qt::Key_Up, "frobnicate"},
                 {Qt::Key_Down, "Look"}, {Qt::Key_Down, "half"}, {Qt::Key_Down, "half"}};
    for (const auto& step : steps) {
        QTest::keyClick(window.input_line(), step.key);
        EXPECT_EQ(window.input_line()->text().toStdString(), step.shown);
    }
}

TEST_F(WindowTest, LinesTypedWithoutAnAdventureStayInTheInputLine) {
    test_app();
    runner::RunnerWindow window(runner::WindowSettings{}, runner::WindowOptions{});
    window.show();
    window.start("");
    type(window, QStringLiteral("look"));
    EXPECT_EQ(window.input_line()->text(), QStringLiteral("look"));
    EXPECT_FALSE(pane_text(window).contains(QStringLiteral("\nlook\n")));
}

TEST_F(WindowTest, ATimedWaitDisablesTheAdventureMenuAndTheInputLineButKeepsTheWindowAlive) {
    Adventure adv = styled_cellar();
    adv.intro_text = "Before<wait 0.3>After";
    adv.show_first_room = 0;
    bool checked = false;
    WhenWaiting during(window_, [&] {
        checked = true;
        EXPECT_TRUE(window_->waiting());
        EXPECT_FALSE(window_->findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
        EXPECT_FALSE(action(*window_, "restart_game")->isEnabled());
        EXPECT_FALSE(window_->input_line()->isEnabled());
        EXPECT_TRUE(pane_text(*window_).contains(QStringLiteral("Before")));
        EXPECT_FALSE(pane_text(*window_).contains(QStringLiteral("After")));
        // A key during the timed wait does not end it.
        QTest::keyClick(window_->input_line(), Qt::Key_Return);
    });
    runner::RunnerWindow& window = open(adv);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(window.waiting());
    EXPECT_TRUE(pane_text(window).contains(QStringLiteral("BeforeAfter")));
    EXPECT_TRUE(window.input_line()->isEnabled());
    EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
    EXPECT_TRUE(action(window, "restart_game")->isEnabled());
}

TEST_F(WindowTest, AKeyWaitDisablesTheAdventureMenuUntilAKeyArrives) {
    Adventure adv = styled_cellar();
    adv.intro_text = "Press a key<waitkey>Thank you";
    adv.show_first_room = 0;
    int checks = 0;
    WhenWaiting during(window_, [&] {
        ++checks;
        EXPECT_TRUE(window_->waiting());
        EXPECT_FALSE(window_->findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
        EXPECT_TRUE(window_->input_line()->isEnabled());
        // Shift alone is not a key that ends the wait.
        QTest::keyClick(window_->input_line(), Qt::Key_Shift);
        QTimer::singleShot(30, [&] {
            ++checks;
            EXPECT_TRUE(window_->waiting());
            EXPECT_FALSE(pane_text(*window_).contains(QStringLiteral("Thank you")));
            QTest::keyClick(window_->input_line(), Qt::Key_X);
        });
    });
    runner::RunnerWindow& window = open(adv);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(window.waiting());
    EXPECT_TRUE(pane_text(window).contains(QStringLiteral("Press a keyThank you")));
    EXPECT_TRUE(window.input_line()->text().isEmpty());
    EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
}

TEST_F(WindowTest, TextLongerThanThePanePausesWithMore) {
    Adventure adv = styled_cellar();
    std::string many;
    for (int i = 1; i <= 80; ++i) many += "Line " + std::to_string(i) + "<br>";
    adv.rooms[0].long_desc = many + "The end.";
    int pauses = 0;
    // Answers every pause with a key, as a player would.
    QTimer player;
    player.setInterval(20);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!window_ || !window_->waiting()) return;
        ++pauses;
        EXPECT_TRUE(pane_text(*window_).endsWith(QStringLiteral("[More]\n")));
        EXPECT_FALSE(pane_text(*window_).contains(QStringLiteral("The end.")));
        QTest::keyClick(window_->input_line(), Qt::Key_Space);
    });
    player.start();
    runner::RunnerWindow& window = open(adv);
    player.stop();
    EXPECT_GE(pauses, 2);
    EXPECT_TRUE(pane_text(window).contains(QStringLiteral("The end.")));
    EXPECT_EQ(pane_text(window).count(QStringLiteral("[More]")), pauses);
}

TEST_F(WindowTest, TheRestartQuestionIsARealMessageBox) {
    runner::RunnerWindow& window = open(styled_cellar());
    QString asked;
    when_dialog_opens([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    type(window, QStringLiteral("restart"));
    EXPECT_EQ(asked, QStringLiteral("Are you sure you want to restart this adventure?"));
    EXPECT_TRUE(pane_text(window).endsWith(QStringLiteral("Quite right - you're doing too well.\n")));
}

TEST_F(WindowTest, TheNameQuestionIsARealInputBox) {
    Adventure adv = styled_cellar();
    adv.player.prompt_name = 1;
    when_dialog_opens([](QWidget* dialog) {
        auto* box = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->labelText(), QStringLiteral("Please enter your name:"));
        box->setTextValue(QStringLiteral("Ann"));
        box->accept();
    });
    runner::RunnerWindow& window = open(adv);
    EXPECT_EQ(window.engine().adv.player.name, "Ann");
    EXPECT_TRUE(pane_text(window).contains(QStringLiteral("You wake up.")));
}

}  // namespace
}  // namespace vortan::testing
