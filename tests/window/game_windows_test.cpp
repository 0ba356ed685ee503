// The hints window and the high-score window, on their own and as the
// engine asks for them while playing; the Adventure menu's Undo and the
// High Scores menu.
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <filesystem>

#include "model/hiscore.h"
#include "runner/window/hints_dialog.h"
#include "runner/window/hiscore_dialog.h"
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

using runner::HintsDialog;
using runner::HiscoreDialog;
using runner::HiscoreView;

// Answers the modal dialogs that open, one handler per dialog, in order.
class DialogScript {
public:
    // On each 5 ms tick the active modal widget is handed to the next handler. Because ticks only
    // run inside event loops, the script must exist before the call that opens the dialogs. It
    // stays alive while those dialogs run.
    explicit DialogScript(std::deque<std::function<void(QWidget*)>> handlers) : handlers_(std::move(handlers)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Skipping the widget already handled keeps one dialog from being passed to two
            // handlers. While it closes it may still be the active modal for a tick or two.
            if (!modal || modal == handled_.data() || handlers_.empty()) return;
            handled_ = modal;
            // The handler is moved out and popped before it runs. Its click may return control to
            // the engine, which can open the next dialog at once. That dialog's loop then
            // re-enters this lambda, and it must find the next handler at the front.
            auto handler = std::move(handlers_.front());
            handlers_.pop_front();
            handler(modal);
        });
        timer_.start();
    }
    // Tests compare this with 0 to confirm that every expected dialog actually opened.
    size_t left() const { return handlers_.size(); }

private:
    std::deque<std::function<void(QWidget*)>> handlers_;
    // QPointer clears itself when the dialog is destroyed. A later dialog at the same address is
    // therefore not mistaken for the handled one.
    QPointer<QWidget> handled_;
    QTimer timer_;
};

// The returned handler fails, naming the actual class, when the dialog is not a message box. It
// can copy the box's text before clicking the chosen button.
std::function<void(QWidget*)> press(QMessageBox::StandardButton button, QString* text = nullptr) {
    return [button, text](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
        if (text) *text = box->text();
        box->button(button)->click();
    };
}

// The text is typed and then Return is pressed, so the command is entered the way a player would.
void type(runner::RunnerWindow& window, const QString& line) {
    QTest::keyClicks(window.input_line(), line);
    QTest::keyClick(window.input_line(), Qt::Key_Return);
}

class GameWindowsTest : public WindowTest {};

// ---- the hints window ---------------------------------------------------------

TEST_F(GameWindowsTest, HintsOkWaitsForAnEntryAndGivesIt) {
    // The list shows one row per question, and its index is what `chosen()` returns.
    HintsDialog dialog({"How do I open the door?", "What about the garden?"});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hints"));
    EXPECT_EQ(dialog.list()->count(), 2);
    EXPECT_EQ(dialog.list()->font().pointSize(), 12);
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    EXPECT_TRUE(dialog.ok_button()->isDefault());
    dialog.show();
    // OK stays disabled until a row is selected, so this click neither accepts nor hides the
    // dialog.
    dialog.ok_button()->click();  // disabled: nothing happens
    EXPECT_TRUE(dialog.isVisible());
    dialog.list()->setCurrentRow(1);
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    dialog.ok_button()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosen(), 1);
}

TEST_F(GameWindowsTest, HintsCancelGivesNone) {
    HintsDialog dialog({"How do I open the door?"});
    dialog.show();
    dialog.list()->setCurrentRow(0);
    dialog.cancel_button()->click();
    // Cancel gives no choice even when a row is selected.
    EXPECT_EQ(dialog.chosen(), std::nullopt);
}

// ---- the high-score window ------------------------------------------------------

HiscoreView sample_view(int name_row) {
    // Rows are filled with "Player 1", "Player 2" and so on, with scores falling by 5 from 95. For
    // example, i = 0 gives 95 and i = 1 gives 90. A name_row of 0 shows no name entry, as
    // HiscoreRowsShowNamesAndScores checks. Row numbers from 1 put the entry over that row.
    HiscoreView view;
    view.caption = "Hiscore Table - Round Trip";
    for (int i = 0; i < kHiscoreEntries; ++i)
        view.table[static_cast<size_t>(i)] = {"Player " + std::to_string(i + 1), static_cast<i16>(95 - 5 * i)};
    view.name_row = name_row;
    return view;
}

TEST_F(GameWindowsTest, HiscoreRowsShowNamesAndScores) {
    HiscoreDialog dialog(sample_view(0));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hiscore Table - Round Trip"));
    // Rows are counted from 1, so row r shows score 95 - 5(r - 1). Row 3 shows 85.
    for (int row = 1; row <= kHiscoreEntries; ++row) {
        EXPECT_EQ(dialog.name_box(row)->text(), QStringLiteral("Player %1").arg(row));
        EXPECT_EQ(dialog.score_box(row)->text(), QString::number(95 - 5 * (row - 1)));
        EXPECT_TRUE(dialog.name_box(row)->isReadOnly());
    }
    EXPECT_TRUE(dialog.name_entry()->isHidden());
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    dialog.ok_button()->click();
    EXPECT_EQ(dialog.entered_name(), std::nullopt);
}

TEST_F(GameWindowsTest, HiscoreNameIsTypedOverTheNewRowAndEnterDoesNotClose) {
    HiscoreDialog dialog(sample_view(3));
    dialog.show();
    // Pending show events are processed before the entry's visibility is checked.
    QApplication::processEvents();
    QLineEdit* entry = dialog.name_entry();
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("Name"));
    EXPECT_EQ(entry->selectedText(), QStringLiteral("Name"));
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    // The new row reads "Anonymous" until a name is committed. The entry shows "Name" preselected,
    // so typing replaces it.
    EXPECT_EQ(dialog.name_box(3)->text(), QStringLiteral("Anonymous"));

    QTest::keyClicks(entry, QStringLiteral("Zoe"));
    QTest::keyClick(entry, Qt::Key_Return);
    // Return puts "Zoe" in row 3, hides the entry and enables OK without closing the dialog. Only
    // OK then closes it and reports the name.
    EXPECT_TRUE(dialog.isVisible());  // Enter only puts the name in its row
    EXPECT_TRUE(entry->isHidden());
    EXPECT_EQ(dialog.name_box(3)->text(), QStringLiteral("Zoe"));
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    dialog.ok_button()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.entered_name(), "Zoe");
}

// ---- while playing ----------------------------------------------------------------

Adventure hinted_adventure() {
    AdventureBuilder b;
    b.title("Hinted").intro("You wake up.").show_first_room();
    b.room("Hall", "A stone hall.");
    const int door = b.task("open door");
    Task& t = b.task_at(door);
    t.hint_question = "How do I open the door?";
    t.hint_subtle = "Look for a key.";
    t.hint_sledgehammer = "Pull the lever.";
    t.completion_msg = "The door opens.";
    t.actions = {Action{4, 10, 0, 0, 0, {}}};
    const int win = b.task("win");
    b.task_at(win).completion_msg = "You won.";
    b.task_at(win).actions = {Action{4, 10, 0, 0, 0, {}}, Action{5, 0, 0, 0, 0, {}}};
    // The first task carries all three hint texts, so "hint" has a question to list.
    Adventure adv = b.build();
    adv.max_score = 20;
    return adv;
}

TEST_F(GameWindowsTest, HintCommandOpensTheHintsWindow) {
    runner::RunnerWindow& window = open(hinted_adventure());
    QString subtle;
    // Three dialogs are answered in order: a message box with OK, the hints window with its first
    // question chosen, then the subtle hint's "another hint?" question with No, its text captured.
    DialogScript script({press(QMessageBox::Ok),
                         [](QWidget* dialog) {
                             auto* hints = qobject_cast<HintsDialog*>(dialog);
                             ASSERT_NE(hints, nullptr) << dialog->metaObject()->className();
                             hints->list()->setCurrentRow(0);
                             hints->ok_button()->click();
                         },
                         press(QMessageBox::No, &subtle)});
    type(window, QStringLiteral("hint"));
    EXPECT_EQ(script.left(), 0u);
    EXPECT_EQ(subtle, QStringLiteral("Look for a key.\n\nWould you like another hint?"));
    // The question and the subtle hint are also written to the pane, joined by " - ".
    EXPECT_TRUE(window.pane()->toPlainText().endsWith(QStringLiteral("How do I open the door? - Look for a key.\n")));
    EXPECT_EQ(window.engine().adv.tasks[0].actions[0].subject, 5);
}

TEST_F(GameWindowsTest, TheEndOfAGameAsksTheNameInTheHighScoreWindow) {
    runner::WindowSettings settings;
    settings.hiscore = true;
    runner::RunnerWindow& window = open(hinted_adventure(), settings);
    QTemporaryDir data;
    // The "vortan" subfolder does not exist yet. The later check reads the table back from this
    // path, so the save has to create the folder itself.
    const std::string hiscores = (data.path() + QStringLiteral("/vortan/hiscore.dat")).toStdString();
    window.engine().paths.hiscore_path = hiscores;
    type(window, QStringLiteral("win"));
    // "win" ends the game, but the script is made only afterwards. The high-score window opens on
    // the next line typed, not at the moment the game ends.
    ASSERT_EQ(window.engine().game.ended, 1);

    QString caption;
    DialogScript script({[&caption](QWidget* dialog) {
                             auto* table = qobject_cast<HiscoreDialog*>(dialog);
                             ASSERT_NE(table, nullptr) << dialog->metaObject()->className();
                             caption = table->windowTitle();
                             QTest::keyClicks(table->name_entry(), QStringLiteral("Zoe"));
                             QTest::keyClick(table->name_entry(), Qt::Key_Return);
                             table->ok_button()->click();
                         },
                         press(QMessageBox::No),   // play again?
                         press(QMessageBox::No),   // quit?
                         [](QWidget* dialog) {     // the open dialog
                             auto* files = qobject_cast<QFileDialog*>(dialog);
                             ASSERT_NE(files, nullptr) << dialog->metaObject()->className();
                             files->reject();
                         }});
    // Any line after the end starts the sequence: the table with the name typed and committed,
    // "play again?" answered No, "quit?" answered No, then the open dialog rejected. The pane then
    // asks for a new adventure.
    type(window, QStringLiteral("x"));
    EXPECT_EQ(script.left(), 0u);
    EXPECT_EQ(caption, QStringLiteral("Hiscore Table - Hinted"));
    EXPECT_EQ(hiscore_table(read_hiscore_file(hiscores), "Hinted")[0], (HiscoreEntry{"Zoe", 50}));
    EXPECT_TRUE(window.pane()->toPlainText().contains(QStringLiteral("Please open a new adventure.")));
}

TEST_F(GameWindowsTest, MenuUndoTakesBackTheLastMove) {
    runner::RunnerWindow& window = open(hinted_adventure());
    type(window, QStringLiteral("open door"));
    ASSERT_EQ(window.engine().adv.score, 10);
    // Menu actions are found by their object names, so renaming one breaks these lookups.
    QAction* undo = window.findChild<QAction*>(QStringLiteral("undo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->trigger();
    EXPECT_EQ(window.engine().adv.score, 0);
    EXPECT_TRUE(window.pane()->toPlainText().contains(QStringLiteral("Undone.")));
}

TEST_F(GameWindowsTest, HighScoresMenuFollowsTheSetting) {
    runner::WindowSettings settings;
    settings.hiscore = false;
    runner::RunnerWindow& window = open(hinted_adventure(), settings);
    QAction* enable = window.findChild<QAction*>(QStringLiteral("enable_high_scores"));
    ASSERT_NE(enable, nullptr);
    EXPECT_FALSE(enable->isChecked());
    EXPECT_FALSE(window.engine().settings.hiscores);
    // Only the checked state is changed and nothing is triggered, yet the engine's setting follows
    // it.
    enable->setChecked(true);
    EXPECT_TRUE(window.engine().settings.hiscores);
    QAction* view = window.findChild<QAction*>(QStringLiteral("view_high_scores"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shortcut(), QKeySequence(Qt::Key_F12));

    QTemporaryDir data;
    // A path with no file yet gives an empty table, whose first row the window shows as
    // "Anonymous".
    window.engine().paths.hiscore_path = (data.path() + QStringLiteral("/hiscore.dat")).toStdString();
    QString caption, first_row;
    DialogScript script({[&](QWidget* dialog) {
        auto* table = qobject_cast<HiscoreDialog*>(dialog);
        ASSERT_NE(table, nullptr) << dialog->metaObject()->className();
        caption = table->windowTitle();
        first_row = table->name_box(1)->text();
        table->ok_button()->click();
    }});
    view->trigger();
    EXPECT_EQ(script.left(), 0u);
    EXPECT_EQ(caption, QStringLiteral("Hiscore Table - Hinted"));
    EXPECT_EQ(first_row, QStringLiteral("Anonymous"));
}

}  // namespace
}  // namespace vortan::testing
