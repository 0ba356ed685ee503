// The debugger window: the password check, and changes that the next turn sees.
#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

#include "platform/settings_store.h"
#include "runner/window/companions.h"
#include "runner/window/debugger_window.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// A vault with a counting task that shows the variable "gold".
Adventure vault(const std::string& signature = kNoPasswordSignature) {
    AdventureBuilder b;
    b.title("Vault");
    b.room("Vault", "A vault.");
    b.room("Stairs", "Stairs.");
    // The task can be repeated, and its completion message takes the current value of "gold"
    // through %gold%.
    int count = b.task("count gold");
    b.task_at(count).completion_msg = "You have %gold% coins.";
    b.task_at(count).repeatable = 1;
    // "gold" is the first variable, which is what choose(0) and variables[0] below refer to.
    b.variable("gold", 7);
    b.variable("silver", 2);
    Adventure adv = b.build();
    // By default the signature is kNoPasswordSignature, and the tests that use it expect the
    // debugger to open with no prompt.
    adv.signature = signature;
    adv.not_understood = "Eh?";
    return adv;
}

// The folded form of "secret" is used as an adventure's signature, so typing "secret" at the
// prompt is accepted.
const std::string kSecret = fold_password("secret");

class WindowDebuggerTest : public WindowTest {
protected:
    // The settings store is shared by every test in the program, so the master password written in
    // one test is cleared before the next one runs.
    void TearDown() override { platform::SettingsSection("Shared").write_text("Master Password", ""); }
    QAction* debugger_action() { return window_->companions().debugger_action(); }
    runner::DebuggerWindow* debugger() { return window_->companions().debugger(); }
    // Before the debugger is first opened, debugger() is null, and that counts as closed.
    bool debugger_open() { return debugger() && debugger()->isVisible(); }

    // Opens the debugger, typing `password` into the prompt; the warning
    // that follows a refusal is collected.
    void open_with_password(const QString& password) {
        // trigger() blocks inside the modal prompt's event loop. This timer fires from inside that
        // loop every 10 ms, fills in the prompt and records any warning box that follows. Because
        // the timer is local, it stops answering once this function returns.
        QTimer answering;
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
                prompt_label = prompt->labelText();
                prompt_title = prompt->windowTitle();
                masked = prompt->textEchoMode() == QLineEdit::Password;
                // The typed password is set directly and the dialog is accepted, just as if OK had
                // been pressed.
                prompt->setTextValue(password);
                prompt->accept();
            } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                warnings.push_back(message->text());
                // Closing the warning lets trigger() return; its text stays in warnings so the
                // test can check it.
                message->close();
            }
        });
        answering.start();
        debugger_action()->trigger();
    }
    QString prompt_label, prompt_title;
    bool masked = false;
    std::vector<QString> warnings;
};

TEST_F(WindowDebuggerTest, WithoutAPasswordTheDebuggerOpensAtOnce) {
    open(vault());
    ASSERT_NE(debugger_action(), nullptr);
    EXPECT_EQ(debugger_action()->text(), QStringLiteral("&Debugger..."));
    ASSERT_TRUE(debugger_action()->isEnabled());
    debugger_action()->trigger();
    ASSERT_TRUE(debugger_open());
    EXPECT_EQ(debugger()->windowTitle(), QStringLiteral("VORTAN Debugger"));
    auto* tabs = debugger()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Seven pages, from "Rooms" at index 0 to "Player" at index 6.
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Rooms"));
    EXPECT_EQ(tabs->tabText(6), QStringLiteral("Player"));
}

TEST_F(WindowDebuggerTest, AWrongPasswordOpensNothing) {
    runner::RunnerWindow& window = open(vault(kSecret));
    // A copy of the whole adventure, so that equality afterwards shows the refused attempt changed
    // nothing.
    const Adventure before = window.engine().adv;
    open_with_password(QStringLiteral("guess"));
    EXPECT_EQ(prompt_label, QStringLiteral("Please enter your password:"));
    EXPECT_EQ(prompt_title, QStringLiteral("VORTAN Runner"));
    EXPECT_TRUE(masked);
    // Exactly one warning: the refusal does not prompt a second time.
    EXPECT_EQ(warnings, std::vector<QString>{QStringLiteral("Incorrect password.")});
    EXPECT_FALSE(debugger_open());
    EXPECT_EQ(window.engine().adv, before);
}

TEST_F(WindowDebuggerTest, TheAdventuresPasswordOrTheMasterPasswordOpensIt) {
    open(vault(kSecret));
    open_with_password(QStringLiteral("secret"));
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(debugger_open());

    debugger()->close();
    // The adventure still has the password "secret", yet the master password stored in the shared
    // section also opens the debugger.
    platform::SettingsSection("Shared").write_text("Master Password", "skeleton");
    open_with_password(QStringLiteral("skeleton"));
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(debugger_open());
}

TEST_F(WindowDebuggerTest, AnAdventureMayForbidTheDebugger) {
    Adventure adv = vault();
    adv.no_debugger = 1;
    open(adv);
    EXPECT_FALSE(debugger_action()->isEnabled());
    // Calling open_debugger directly is refused in the same way as the disabled action.
    window_->companions().open_debugger();
    EXPECT_FALSE(debugger_open());
}

TEST_F(WindowDebuggerTest, AChangedVariableIsWhatTheNextTurnSees) {
    runner::RunnerWindow& window = open(vault());
    debugger_action()->trigger();
    debugger()->show_page(runner::DebugPage::kVariables);
    // Selects variable 0, "gold", whose value field reads 7.
    debugger()->choose(0);
    auto* value = qobject_cast<QLineEdit*>(debugger()->field_widget(0));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(), QStringLiteral("7"));

    value->setFocus();
    // Selecting all first makes "250" replace the 7, and Return commits it to the engine.
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("250"));
    QTest::keyClick(value, Qt::Key_Return);
    EXPECT_EQ(window.engine().adv.variables[0].value, 250);

    const int before = window.pane()->document()->characterCount();
    window.type_command("count gold");
    // The next turn's completion message uses the value that was set in the debugger.
    EXPECT_TRUE(window.pane()->toPlainText().mid(before - 1).contains(QStringLiteral("You have 250 coins.")));
}

TEST_F(WindowDebuggerTest, TheFieldsFollowEveryTurn) {
    runner::RunnerWindow& window = open(vault());
    debugger_action()->trigger();
    debugger()->show_page(runner::DebugPage::kPlayer);
    // On the Player page, field 1 is the location list, which shows room names.
    auto* location = qobject_cast<QComboBox*>(debugger()->field_widget(1));
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->currentText(), QStringLiteral("Vault"));
    // The field is not updated by this assignment; it changes only after the turn that "look"
    // runs.
    window.engine().adv.player.room = 2;
    window.type_command("look");
    EXPECT_EQ(location->currentText(), QStringLiteral("Stairs"));

    // Choosing a room in the list moves the player.
    location->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the test emits it. Index 0 moves the player to
    // room 1, the Vault.
    emit location->activated(0);
    EXPECT_EQ(window.engine().adv.player.room, 1);
}

TEST_F(WindowDebuggerTest, ANewAdventureWithAPasswordClosesIt) {
    runner::RunnerWindow& window = open(vault());
    debugger_action()->trigger();
    ASSERT_TRUE(debugger_open());
    // Starting an adventure that has a password closes a debugger that was opened without one.
    window.engine().loader = serve(vault(kSecret));
    ASSERT_TRUE(window.start("locked.taf"));
    EXPECT_FALSE(debugger_open());
}

}  // namespace
}  // namespace vortan::testing
