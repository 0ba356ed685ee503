// The task dialog with its restriction and action dialogs, driven as an
// author drives them: every entry that opens it, the command lists, the
// rooms list, the messages, the working lists of restrictions and actions,
// the enabling rules, and what is stored on confirmation.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "dialog_driver.h"
#include "generator_window_fixture.h"

namespace vortan::test {
namespace {

// These captions are what answer_dialog waits for. A new task opens under the first and an
// existing one under the second.
const QString kAddTask = QStringLiteral("Add a task");
const QString kEditTask = QStringLiteral("Edit a task");

class TaskDialogTest : public GeneratorWindowTest {
protected:
    // The adventure is read back from the session after each dialog closes.
    const Adventure& adventure() const { return window_->session().adventure(); }

    // Types a command into a command drop-down and presses Enter.
    static void enter_command(QComboBox* box, const QString& command) {
        // Inside a void helper, ASSERT returns only from the helper, so a missing box skips the
        // typing but the test goes on.
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), command);
        // Return stores the typed text in the current slot and moves to the next empty one, as
        // ANewTaskAsTyped shows.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
};

TEST_F(TaskDialogTest, EveryEntryOpensTheRealDialog) {
    open_rich("tale.taf");
    // This copy is compared after the loop to prove that cancelling from every entry changes
    // nothing.
    const Adventure before = adventure();
    generator::ListWindow* tasks = list(RecordKind::kTask);
    struct Entry {
        const char* name;
        QString title, confirm;
        std::function<void()> open;
    };
    QAction* add_task_button = nullptr;
    for (QAction* a : window_->toolbar()->actions())
        if (a->text() == "Add Task") add_task_button = a;
    ASSERT_NE(add_task_button, nullptr);
    // The static_cast gives both returns the type QAction*, which the lambda's deduced return type
    // needs; a missing item comes back as null.
    auto context_item = [tasks](const QString& text) {
        for (QAction* a : tasks->context_menu()->actions())
            if (a->text() == text) return a;
        return static_cast<QAction*>(nullptr);
    };
    // Each entry pairs an opener with the caption and confirm button it should bring up. The edit
    // entries first select row 2, the task whose first command is "dig hole".
    const Entry entries[] = {
        {"Create menu", kAddTask, "Add task", [this] { action("&Task...")->trigger(); }},
        {"toolbar", kAddTask, "Add task", [add_task_button] { add_task_button->trigger(); }},
        {"Tasks window's add item", kAddTask, "Add task", [&] { context_item("&Add task")->trigger(); }},
        {"Tasks window's edit item", kEditTask, "Update task",
         [&] {
             tasks->select(2);
             context_item("&Edit task")->trigger();
         }},
        {"Enter", kEditTask, "Update task",
         [&] {
             tasks->select(2);
             // The Return key event is sent straight to the list widget, as a key press on the
             // focused list would be.
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(tasks->list(), &enter);
         }},
        {"double-click", kEditTask, "Update task", [&] { double_click_line(tasks->list(), 2); }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        bool opened = false;
        // The handler is set before entry.open() runs; the flag then proves it actually ran for
        // this entry.
        answer_dialog(entry.title, [&](QDialog* dialog) {
            opened = true;
            EXPECT_NE(control<QPushButton>(dialog, entry.confirm), nullptr);
            auto* commands = control<QComboBox>(dialog, "What the user must type:");
            ASSERT_NE(commands, nullptr);
            // The command drop-down always holds kMaxPatterns slots, whether the dialog adds or
            // edits.
            EXPECT_EQ(commands->count(), kMaxPatterns);
            if (entry.title == kEditTask) {
                EXPECT_EQ(commands->currentText().toStdString(), "dig hole");
            }
            press(control<QAbstractButton>(dialog, "Cancel"));
        });
        entry.open();
        EXPECT_TRUE(opened);
    }
    // No message may have been shown to the user on any of the six routes.
    EXPECT_TRUE(ui_.told.empty());
    EXPECT_EQ(adventure(), before);
    EXPECT_FALSE(window_->session().modified());
}

TEST_F(TaskDialogTest, ANewTaskAsTyped) {
    open_rich("tale.taf");
    const size_t before = adventure().tasks.size();
    answer_dialog(kAddTask, [&](QDialog* dialog) {
        auto* commands = control<QComboBox>(dialog, "What the user must type:");
        // Every printable character counts, the references among them.
        enter_command(commands, "open %object% with %character%");
        enter_command(commands, "pay %number% apples to %apples%!");
        EXPECT_EQ(commands->itemText(0).toStdString(), "open %object% with %character%");
        EXPECT_EQ(commands->itemText(1).toStdString(), "pay %number% apples to %apples%!");
        // Unused slots show "-blank-" in the drop-down; after two commands the current slot is the
        // empty third one.
        EXPECT_EQ(commands->itemText(2).toStdString(), "-blank-");
        EXPECT_EQ(commands->currentText().toStdString(), "");
        // Back to the first slot: typing there rewrites it.
        choose(commands, "open %object% with %character%");
        // End then Backspace removes the trailing "%", so the first slot "open %object% with
        // %character%" becomes "open %object% with %character now".
        QTest::keyClick(commands->lineEdit(), Qt::Key_End);
        QTest::keyClick(commands->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(commands->lineEdit(), " now");
        EXPECT_EQ(commands->itemText(0).toStdString(), "open %object% with %character now");

        auto* message = control<QPlainTextEdit>(dialog, "Message upon completion:");
        message->setFocus();
        QTest::keyClicks(message, "It opens.");
        // Return adds nothing to the completion message: "It opens." followed by " Well done."
        // gives "It opens. Well done.".
        QTest::keyClick(message, Qt::Key_Return);
        QTest::keyClicks(message, " Well done.");
        EXPECT_EQ(message->toPlainText().toStdString(), "It opens. Well done.");

        choose(control<QComboBox>(dialog, "Then show description for room:"), "Garden");

        auto* rooms = control<QListWidget>(dialog, "Task can be completed in:");
        // The two fixed lines come first, then the five rooms in order.
        EXPECT_EQ(lines_of(rooms).join(",").toStdString(), "All rooms,No rooms,Hall,Kitchen,Cellar,Garden,Attic");
        // Clicking "All rooms" selects every room. Clicking Cellar then deselects it and "All
        // rooms", while Hall at row 2 stays selected.
        click_line(rooms, "All rooms");
        click_line(rooms, "Cellar");  // deselects it and "All rooms"
        EXPECT_FALSE(rooms->item(0)->isSelected());
        EXPECT_TRUE(rooms->item(2)->isSelected());
        EXPECT_FALSE(rooms->item(4)->isSelected());
        press(control<QAbstractButton>(dialog, "Add task"));
    });
    action("&Task...")->trigger();
    ASSERT_EQ(adventure().tasks.size(), before + 1);
    const Task& task = adventure().tasks.back();
    EXPECT_EQ(task.commands[0], "open %object% with %character now");
    EXPECT_EQ(task.commands[1], "pay %number% apples to %apples%!");
    // The unused slots are stored as empty strings, not as "-blank-".
    for (size_t i = 2; i < task.commands.size(); ++i) EXPECT_EQ(task.commands[i], "") << i;
    EXPECT_EQ(task.completion_msg, "It opens. Well done.");
    EXPECT_EQ(task.show_room, kGarden);
    // One flag per room, in the order Hall, Kitchen, Cellar, Garden, Attic. Only Cellar is 0, and
    // neither fixed line is stored.
    EXPECT_EQ(task.rooms, (std::vector<u8>{1, 1, 0, 1, 1}));
    EXPECT_TRUE(window_->session().modified());
    generator::ListWindow* tasks = list(RecordKind::kTask);
    // The new task is appended at index `before`, listed by its first command and selected.
    EXPECT_EQ(tasks->list()->item(static_cast<int>(before))->text().toStdString(),
              "open %object% with %character now");
    EXPECT_EQ(tasks->selected(), static_cast<int>(before));
}

TEST_F(TaskDialogTest, TheHelpBox) {
    open_rich("tale.taf");
    QString help_text;
    answer_dialog(kAddTask, [&](QDialog* dialog) {
        // The reply is set up before Help is pressed, so the message box gets Ok and its text
        // lands in help_text.
        press_when_asked(QMessageBox::Ok, &help_text);
        press(control<QAbstractButton>(dialog, "Help"));
        press(control<QAbstractButton>(dialog, "Cancel"));
    });
    action("&Task...")->trigger();
    EXPECT_TRUE(help_text.startsWith("You can add up to 25 different commands.")) << help_text.toStdString();
}

TEST_F(TaskDialogTest, EditingShowsTheTaskAndCancelLeavesIt) {
    open_rich("tale.taf");
    const Adventure before = adventure();
    generator::ListWindow* tasks = list(RecordKind::kTask);
    tasks->select(4);  // "open blue box" with two restrictions and two actions
    answer_dialog(kEditTask, [&](QDialog* dialog) {
        QWidget* page = open_tab(dialog, "&Restrictions");
        EXPECT_EQ(lines_of(control<QListWidget>(page, "Restrictions")).join("|").toStdString(),
                  "a blue box must be in room Garden|open door must be Completed");
        page = open_tab(dialog, "&Actions");
        EXPECT_EQ(lines_of(control<QListWidget>(page, "Actions")).join("|").toStdString(),
                  "Set status of a blue box to Open|Move a coin to carried by Alice");
        // Changes, then Cancel: nothing is kept.
        press(control<QAbstractButton>(page, "Add"));  // opens the action dialog ...
        press(control<QAbstractButton>(dialog, "Cancel"));
    });
    // This handler is in place before the task dialog opens, so it can answer the action dialog
    // that the inner Add press brings up. Cancel on the task dialog then discards everything.
    answer_dialog("Add a resultant action", [](QDialog* dialog) { press(control<QAbstractButton>(dialog, "Cancel")); });
    window_->edit_record(RecordKind::kTask, 4);
    EXPECT_EQ(adventure(), before);
    EXPECT_FALSE(window_->session().modified());
}

TEST_F(TaskDialogTest, RestrictionsAreAddedEditedMovedAndDeleted) {
    open_rich("tale.taf");
    answer_dialog(kEditTask, [&](QDialog* dialog) {
        QWidget* page = open_tab(dialog, "&Restrictions");
        auto* list = control<QListWidget>(page, "Restrictions");
        // With no row selected, Edit, Delete and Promote start disabled.
        EXPECT_FALSE(control<QPushButton>(page, "Edit")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(page, "Delete")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(page, "Promote")->isEnabled());

        // A third restriction: Alice must be alone.
        answer_dialog("Add a restriction", [](QDialog* r) {
            choose(control<QComboBox>(r, "Type of restriction:"), "Player & Characters");
            choose(control<QComboBox>(r, "Person"), "Alice");
            choose(control<QComboBox>(r, "Relation"), "alone");
            // The relation "alone" needs no second person, so the With box is disabled.
            EXPECT_FALSE(control<QComboBox>(r, "With")->isEnabled());
            auto* message = control<QPlainTextEdit>(r, "else display:");
            message->setFocus();
            QTest::keyClicks(message, "Alice is watching.");
            press(control<QAbstractButton>(r, "Add"));
        });
        press(control<QAbstractButton>(page, "Add"));
        EXPECT_EQ(lines_of(list).join("|").toStdString(),
                  "a blue box must be in room Garden|open door must be Completed|Alice must be alone");
        // The new restriction goes to the end and becomes the current row. The bottom row can be
        // promoted but not relegated.
        EXPECT_EQ(list->currentRow(), 2);
        EXPECT_TRUE(control<QPushButton>(page, "Promote")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(page, "Relegate")->isEnabled());

        // Two promotes move the row from index 2 to the top, where Promote turns off; Relegate
        // then moves it to row 1 and the current row follows.
        press(control<QAbstractButton>(page, "Promote"));
        press(control<QAbstractButton>(page, "Promote"));
        EXPECT_EQ(lines_of(list).join("|").toStdString(),
                  "Alice must be alone|a blue box must be in room Garden|open door must be Completed");
        EXPECT_FALSE(control<QPushButton>(page, "Promote")->isEnabled());
        press(control<QAbstractButton>(page, "Relegate"));
        EXPECT_EQ(list->currentRow(), 1);

        // Editing and cancelling leaves the restriction as it was.
        answer_dialog("Edit a restriction", [](QDialog* r) {
            EXPECT_EQ(control<QComboBox>(r, "Relation")->currentText().toStdString(), "alone");
            choose(control<QComboBox>(r, "Relation"), "not alone");
            press(control<QAbstractButton>(r, "Cancel"));
        });
        // After Cancel in the edit dialog, the list line keeps "alone".
        press(control<QAbstractButton>(page, "Edit"));
        EXPECT_EQ(list->item(1)->text().toStdString(), "Alice must be alone");
        // Editing and updating rewrites it.
        answer_dialog("Edit a restriction", [](QDialog* r) {
            choose(control<QComboBox>(r, "Relation"), "not in same room as");
            choose(control<QComboBox>(r, "With"), "Bob");
            press(control<QAbstractButton>(r, "Update"));
        });
        // Double-clicking a line opens the same edit dialog as the Edit button.
        double_click_line(list, 1);
        // The list spells the relation "not in the same room as", while the drop-down says "not in
        // same room as".
        EXPECT_EQ(list->item(1)->text().toStdString(), "Alice must be not in the same room as Bob");

        // Row 2 is now "open door must be Completed", which is the one removed.
        list->setCurrentRow(2);
        press(control<QAbstractButton>(page, "Delete"));
        EXPECT_EQ(lines_of(list).join("|").toStdString(), "a blue box must be in room Garden|Alice must be not in the same room as Bob");
        press(control<QAbstractButton>(dialog, "Update task"));
    });
    window_->edit_record(RecordKind::kTask, 4);
    const Task& task = adventure().tasks[4];
    ASSERT_EQ(task.restrictions.size(), 2u);
    // The first restriction keeps the "else" message it already had, and the Alice restriction
    // keeps the message typed when it was added, even after being updated.
    EXPECT_EQ(task.restrictions[0], (Restriction{0, 3 + 3, 0, kGarden, "The box is not here."}));
    EXPECT_EQ(task.restrictions[1], (Restriction{3, 2, 1, 3, "Alice is watching."}));
    EXPECT_TRUE(window_->session().modified());
}

TEST_F(TaskDialogTest, AVariableRestrictionWithTheCaretButton) {
    open_rich("tale.taf");
    answer_dialog(kAddTask, [&](QDialog* dialog) {
        QWidget* page = open_tab(dialog, "&Restrictions");
        answer_dialog("Add a restriction", [](QDialog* r) {
            choose(control<QComboBox>(r, "Type of restriction:"), "Variables");
            choose(control<QComboBox>(r, "Variable"), "bananas");
            choose(control<QComboBox>(r, "Comparison"), "greater than or equal to");
            auto* number = control<QLineEdit>(r, "Number");
            auto* other = control<QComboBox>(r, "Other variable");
            // The Number field starts at "0" and the other-variable box starts hidden.
            EXPECT_EQ(number->text().toStdString(), "0");
            EXPECT_FALSE(other->isVisible());
            number->selectAll();
            QTest::keyClicks(number, "12abc");
            // The field rejects the letters, so only "12" remains.
            EXPECT_EQ(number->text().toStdString(), "12");
            // The caret button shows the other-variable box and disables both the number and
            // itself.
            press(control<QAbstractButton>(r, "Compare with a variable"));
            EXPECT_TRUE(other->isVisible());
            EXPECT_FALSE(number->isEnabled());
            EXPECT_FALSE(control<QPushButton>(r, "Compare with a variable")->isEnabled());
            choose(other, "cherries");
            press(control<QAbstractButton>(r, "Add"));
        });
        press(control<QAbstractButton>(page, "Add"));
        answer_dialog("Add a restriction", [](QDialog* r) {
            choose(control<QComboBox>(r, "Type of restriction:"), "Variables");
            auto* number = control<QLineEdit>(r, "Number");
            number->selectAll();
            QTest::keyClicks(number, "-");
            // A lone minus sign is accepted while a negative number is being typed.
            EXPECT_EQ(number->text().toStdString(), "-");
            QTest::keyClicks(number, "4");
            press(control<QAbstractButton>(r, "Compare with a variable"));
            auto* other = control<QComboBox>(r, "Other variable");
            choose(other, "apples");
            // Choosing "- number -" hides the box again and re-enables the number, so -4 is
            // stored.
            choose(other, "- number -");  // back to the number
            EXPECT_FALSE(other->isVisible());
            EXPECT_TRUE(number->isEnabled());
            press(control<QAbstractButton>(r, "Add"));
        });
        press(control<QAbstractButton>(page, "Add"));
        // The second restriction's variable and comparison were never chosen, so its line shows
        // the defaults "Referenced number" and "less than".
        EXPECT_EQ(lines_of(control<QListWidget>(page, "Restrictions")).join("|").toStdString(),
                  "bananas must be greater than or equal to cherries|Referenced number must be less than -4");
        press(control<QAbstractButton>(dialog, "Add task"));
    });
    action("&Task...")->trigger();
    const Task& task = adventure().tasks.back();
    ASSERT_EQ(task.restrictions.size(), 2u);
    EXPECT_EQ(task.restrictions[0], (Restriction{4, 2, 13, 3, ""}));
    EXPECT_EQ(task.restrictions[1], (Restriction{4, 0, 0, -4, ""}));
}

TEST_F(TaskDialogTest, ActionsWithABadExpressionAndAnEmptyList) {
    open_rich("tale.taf");
    // With battles switched off, the action types are exactly the six listed below.
    window_->session().adventure().battles_enabled = 0;
    answer_dialog(kAddTask, [&](QDialog* dialog) {
        QWidget* page = open_tab(dialog, "&Actions");
        answer_dialog("Add a resultant action", [](QDialog* a) {
            auto* kind = control<QComboBox>(a, "Type of action:");
            EXPECT_EQ(lines_of(kind).join(",").toStdString(),
                      "Move object,Move Player or Characters,Change object status,Change variable,Change score,"
                      "End game");
            choose(kind, "Change variable");
            choose(control<QComboBox>(a, "Variable"), "cherries");
            auto* method = control<QComboBox>(a, "Method");
            auto* first = control<QLineEdit>(a, "First value");
            auto* second = control<QLineEdit>(a, "Second value");
            auto* expression = control<QLineEdit>(a, "Expression");
            // With the default method only the first value is enabled; "TO random value between"
            // enables the second, and "to expression" shows the expression field and disables the
            // first value.
            EXPECT_TRUE(first->isEnabled());
            EXPECT_FALSE(second->isEnabled());
            EXPECT_FALSE(expression->isVisible());
            choose(method, "TO random value between");
            EXPECT_TRUE(second->isEnabled());
            choose(method, "to expression");
            EXPECT_TRUE(expression->isVisible());
            EXPECT_FALSE(first->isEnabled());
            // "((%apples%)" has an unmatched bracket. Add shows the warning and keeps the dialog
            // open, and "*2)" then balances it to "((%apples%)*2)".
            QTest::keyClicks(expression, "((%apples%)");
            QString warning;
            press_when_asked(QMessageBox::Ok, &warning);
            press(control<QAbstractButton>(a, "Add"));
            EXPECT_TRUE(a->isVisible());  // a bad expression keeps the dialog open
            EXPECT_EQ(warning.toStdString(), "\"(Expr \"");
            QTest::keyClicks(expression, "*2)");
            press(control<QAbstractButton>(a, "Add"));
        });
        press(control<QAbstractButton>(page, "Add"));
        answer_dialog("Add a resultant action", [](QDialog* a) {
            choose(control<QComboBox>(a, "Type of action:"), "Change score");
            QTest::keyClicks(control<QLineEdit>(a, "Change score by"), "5");
            press(control<QAbstractButton>(a, "Add"));
        });
        press(control<QAbstractButton>(page, "Add"));
        auto* list = control<QListWidget>(page, "Actions");
        EXPECT_EQ(lines_of(list).join("|").toStdString(),
                  "Change cherries to expression \"((%apples%)*2)\"|Change score by 5");
        // Deleting row 0 removes the variable action, so only the score change is stored.
        list->setCurrentRow(0);
        press(control<QAbstractButton>(page, "Delete"));
        EXPECT_EQ(lines_of(list).join("|").toStdString(), "Change score by 5");
        press(control<QAbstractButton>(dialog, "Add task"));
    });
    action("&Task...")->trigger();
    const Task& task = adventure().tasks.back();
    ASSERT_EQ(task.actions.size(), 1u);
    EXPECT_EQ(task.actions[0], (Action{4, 5, 0, 0, 0, ""}));
    // The status panel's score line follows the adventure's max_score after the task is added.
    EXPECT_EQ(window_->panel_text(3).toStdString(), "Maximum score: " + std::to_string(adventure().max_score));
}

TEST_F(TaskDialogTest, TheConfirmButtonNeedsSomethingToChoose) {
    // An adventure with one room and nothing else.
    Adventure adv;
    // One room with no objects or variables leaves some action types with nothing to choose from.
    adv.rooms.resize(1);
    adv.rooms[0].short_desc = "Hall";
    window_->session().adventure() = adv;
    // The adventure was replaced directly, so refresh is needed before the dialogs use it.
    window_->refresh();
    answer_dialog(kAddTask, [&](QDialog* dialog) {
        QWidget* page = open_tab(dialog, "&Actions");
        answer_dialog("Add a resultant action", [](QDialog* a) {
            auto* confirm = control<QPushButton>(a, "Add");
            EXPECT_TRUE(confirm->isEnabled());
            choose(control<QComboBox>(a, "Type of action:"), "Change object status");
            // No openable objects leaves the drop-down empty, which disables Add; "Change
            // variable" with no variables does the same, while "End game" needs no choice.
            EXPECT_EQ(control<QComboBox>(a, "Openable object")->count(), 0);
            EXPECT_FALSE(confirm->isEnabled());
            choose(control<QComboBox>(a, "Type of action:"), "Change variable");
            EXPECT_FALSE(confirm->isEnabled());
            choose(control<QComboBox>(a, "Type of action:"), "End game");
            EXPECT_TRUE(confirm->isEnabled());
            press(control<QAbstractButton>(a, "Cancel"));
        });
        press(control<QAbstractButton>(page, "Add"));
        press(control<QAbstractButton>(dialog, "Cancel"));
    });
    action("&Task...")->trigger();
}

TEST_F(TaskDialogTest, TheReversibleTabFollowsItsCheckBoxes) {
    open_rich("tale.taf");
    answer_dialog(kAddTask, [&](QDialog* dialog) {
        QWidget* page = open_tab(dialog, "&Reversible");
        auto* repeatable = control<QCheckBox>(
            page, "Repeatable task (any positive score will only count the first time)");
        auto* reversible = control<QCheckBox>(page, "Reversible task");
        auto* reverse = control<QComboBox>(page, "What to type to reverse:");
        auto* reversed = control<QPlainTextEdit>(page, "Message once reversed:");
        auto* again = control<QPlainTextEdit>(page, "Message if task tried again:");
        // At first the reverse command and reversed message are disabled and the retry message is
        // enabled.
        EXPECT_FALSE(reverse->isEnabled());
        EXPECT_FALSE(reversed->isEnabled());
        EXPECT_TRUE(again->isEnabled());
        // The click lands 5 pixels in, at mid-height, on the check box itself. Ticking Repeatable
        // disables the retry message, and ticking Reversible enables the reverse controls.
        QTest::mouseClick(repeatable, Qt::LeftButton, {}, QPoint(5, repeatable->height() / 2));
        EXPECT_TRUE(repeatable->isChecked());
        EXPECT_FALSE(again->isEnabled());
        QTest::mouseClick(reversible, Qt::LeftButton, {}, QPoint(5, reversible->height() / 2));
        EXPECT_TRUE(reverse->isEnabled());
        EXPECT_TRUE(reversed->isEnabled());
        enter_command(reverse, "close it");
        enter_command(reverse, "shut it");
        reversed->setFocus();
        QTest::keyClicks(reversed, "Shut.");
        QWidget* hints = open_tab(dialog, "&Hints");
        QTest::keyClicks(control<QLineEdit>(hints, "Question for this task:"), "How do I get in?");
        auto* subtle = control<QPlainTextEdit>(hints, "Subtle hint:");
        subtle->setFocus();
        QTest::keyClicks(subtle, "Look");
        // As in the completion message, Return adds nothing, so the hint is stored as "Look
        // around.".
        QTest::keyClick(subtle, Qt::Key_Return);
        QTest::keyClicks(subtle, " around.");
        QTest::keyClicks(control<QPlainTextEdit>(hints, "Sledgehammer hint:"), "Open it.");
        press(control<QAbstractButton>(dialog, "Add task"));
    });
    action("&Task...")->trigger();
    const Task& task = adventure().tasks.back();
    EXPECT_EQ(task.repeatable, 1);
    EXPECT_EQ(task.reversible, 1);
    EXPECT_EQ(task.reverse_commands[0], "close it");
    EXPECT_EQ(task.reverse_commands[1], "shut it");
    EXPECT_EQ(task.reverse_msg, "Shut.");
    EXPECT_EQ(task.hint_question, "How do I get in?");
    EXPECT_EQ(task.hint_subtle, "Look around.");
    EXPECT_EQ(task.hint_sledgehammer, "Open it.");
}

TEST_F(TaskDialogTest, TheSoundAndPictureButtonsFollowTheOptionsAndAreStored) {
    open_rich("tale.taf");
    // Without sounds and graphics the buttons are not shown.
    answer_dialog(kAddTask, [](QDialog* dialog) {
        // Without sound and graphics switched on, both tool buttons are hidden.
        EXPECT_FALSE(control<QToolButton>(dialog, "Task sound")->isVisible());
        EXPECT_FALSE(control<QToolButton>(dialog, "Task picture")->isVisible());
        press(control<QAbstractButton>(dialog, "Cancel"));
    });
    action("&Task...")->trigger();

    window_->session().adventure().sound_enabled = 1;
    window_->session().adventure().graphics_enabled = 1;
    // The chosen files are used in the order of the clicks: the first sound click takes the wav
    // and the picture click takes the jpg.
    ui_.open_choices = {chosen(path("creak.wav")), chosen(path("door.jpg"))};
    answer_dialog(kAddTask, [](QDialog* dialog) {
        auto* sound = control<QToolButton>(dialog, "Task sound");
        auto* picture = control<QToolButton>(dialog, "Task picture");
        ASSERT_TRUE(sound->isVisible());
        ASSERT_TRUE(picture->isVisible());
        // The first click picks and plays the file; the second switches it to looping, which is
        // stored as the "##" suffix.
        sound->click();  // a file: play it
        sound->click();  // loop it
        EXPECT_EQ(sound->toolTip().toStdString(), "Loop Sound");
        picture->click();
        press(control<QAbstractButton>(dialog, "Add task"));
    });
    action("&Task...")->trigger();
    const Task& task = adventure().tasks.back();
    EXPECT_EQ(task.sound, path("creak.wav") + "##");
    EXPECT_EQ(task.picture, path("door.jpg"));

    // Opened again, the task shows them and keeps them.
    answer_dialog(kEditTask, [](QDialog* dialog) {
        // Reopening the task shows the loop state again, and Update leaves both paths unchanged.
        EXPECT_EQ(control<QToolButton>(dialog, "Task sound")->toolTip().toStdString(), "Loop Sound");
        press(control<QAbstractButton>(dialog, "Update task"));
    });
    window_->edit_record(RecordKind::kTask, static_cast<int>(adventure().tasks.size()) - 1);
    EXPECT_EQ(adventure().tasks.back().sound, path("creak.wav") + "##");
    EXPECT_EQ(adventure().tasks.back().picture, path("door.jpg"));
}

TEST_F(TaskDialogTest, InsertAndDuplicateGiveAnEmptyListItsFirstTask) {
    generator::ListWindow* tasks = list(RecordKind::kTask);
    window_->show_list(RecordKind::kTask);
    for (const char* item : {"&Insert Task", "D&uplicate Task"}) {
        SCOPED_TRACE(item);
        // Each item starts from an empty adventure, and refresh clears the list before the item is
        // looked up.
        window_->session().start_empty();
        window_->refresh();
        QAction* command = nullptr;
        for (QAction* a : tasks->context_menu()->actions())
            if (a->text() == item) command = a;
        ASSERT_NE(command, nullptr);
        // On an empty list both items are enabled without a selection, and each creates one
        // "-Inserted task-".
        EXPECT_TRUE(command->isEnabled());
        command->trigger();
        ASSERT_EQ(adventure().tasks.size(), 1u);
        EXPECT_EQ(adventure().tasks[0].commands[0], "-Inserted task-");
        EXPECT_EQ(tasks->list()->item(0)->text().toStdString(), "-Inserted task-");
        EXPECT_TRUE(window_->session().modified());
    }
    // With tasks in the list, both need a selected line again.
    tasks->list()->clearSelection();
    for (QAction* a : tasks->context_menu()->actions())
        if (a->text() == "&Insert Task" || a->text() == "D&uplicate Task") {
            EXPECT_FALSE(a->isEnabled());
        }
}

}  // namespace
}  // namespace vortan::test
