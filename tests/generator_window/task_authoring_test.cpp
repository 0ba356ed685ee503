// An author writes a locked-door puzzle through the real dialogs (two rooms,
// a key and a door in the room and object editors; the task with its
// restriction, actions and reverse command in the task editor; the exit
// that waits for the task back in the room editor), saves it, and the
// Runner plays the file: the door opens only with the key in hand, the
// score shows 5, the task's reverse command locks the way again.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialog_driver.h"
#include "editor_dialog_helpers.h"
#include "generator/runner_transcript.h"
#include "generator_window_fixture.h"

namespace vortan::test {
namespace {

class TaskAuthoringTest : public GeneratorWindowTest {
protected:
    // Opens a room or object dialog captioned `title` through `open`, lets
    // `fill` work it and presses the button `confirm`.
    static void fill_dialog(const QString& title, const std::function<void()>& open,
                            const std::function<void(QDialog*)>& fill, const QString& confirm) {
        EXPECT_EQ(run_modal(open,
                            [&](QDialog* dialog) {
                                fill(dialog);
                                press(dialog, confirm);
                            })
                      .toStdString(),
                  title.toStdString());
    }
};

TEST_F(TaskAuthoringTest, ALockedDoorPuzzleWrittenThroughTheDialogsPlays) {
    // The porch and the hallway north of it, a brass key on the porch and an
    // oak door between them, written in the room and object editors.
    const QString long_desc = QStringLiteral("Long room description:  (This is always displayed, except when [3] is true)");
    fill_dialog("Add a room", [this] { action("&Room...")->trigger(); },
                [&](QDialog* d) {
                    type(d, "Short room description:", "porch");
                    type(d, long_desc, "A narrow porch before an oak door.");
                },
                "Add room");
    ui_.answers = {Answer::kYes};  // "Would you like to also move North from Porch to Hallway?"
    fill_dialog("Add a room", [this] { action("&Room...")->trigger(); },
                [&](QDialog* d) {
                    type(d, "Short room description:", "hallway");
                    type(d, long_desc, "A dusty hallway.");
                    tabs_of(d)->setCurrentIndex(1);
                    choose(d, "Move South to", "Porch");
                },
                "Add room");
    fill_dialog("Add an object", [this] { action("&Object...")->trigger(); },
                [](QDialog* d) {
                    type(d, "Object Prefix:", "a");
                    type(d, "Object Name:", "brass key");
                    type(d, "Alias:", "key");
                    type(d, "Description:", "A small brass key.");
                    tick(d, "Dynamic");
                    choose(d, "Initial position:", "Porch");
                },
                "Add object");
    fill_dialog("Add an object", [this] { action("&Object...")->trigger(); },
                [](QDialog* d) {
                    type(d, "Object Prefix:", "an");
                    type(d, "Object Name:", "oak door");
                    type(d, "Alias:", "door");
                    type(d, "Description:", "A heavy oak door.");
                    click_line(control<QListWidget>(d, "Object exists in:"), "All rooms");
                    tabs_of(d)->setCurrentIndex(1);
                    tick(d, "Object can be opened and closed, and starts off");
                    choose(d, "starts off", "Closed");
                },
                "Add object");
    ASSERT_EQ(window_->session().adventure().room_count(), 2);
    ASSERT_EQ(window_->session().adventure().objects.size(), 2u);

    answer_dialog("Add a task", [](QDialog* task) {
        auto* commands = control<QComboBox>(task, "What the user must type:");
        commands->setFocus();
        QTest::keyClicks(commands->lineEdit(), "unlock door with key");
        QTest::keyClick(commands->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(commands->lineEdit(), "unlock door");
        QTest::keyClick(commands->lineEdit(), Qt::Key_Return);
        auto* message = control<QPlainTextEdit>(task, "Message upon completion:");
        message->setFocus();
        QTest::keyClicks(message, "The key turns and the door swings open.");
        click_line(control<QListWidget>(task, "Task can be completed in:"), "Porch");

        QWidget* restrictions = open_tab(task, "&Restrictions");
        answer_dialog("Add a restriction", [](QDialog* r) {
            choose(control<QComboBox>(r, "Type of restriction:"), "Object location");
            choose(control<QComboBox>(r, "Object"), "a brass key");
            choose(control<QComboBox>(r, "Must be"), "must be");
            choose(control<QComboBox>(r, "Where"), "held by");
            choose(control<QComboBox>(r, "Location"), "Player");
            auto* otherwise = control<QPlainTextEdit>(r, "else display:");
            otherwise->setFocus();
            QTest::keyClicks(otherwise, "You have nothing to unlock it with.");
            press(control<QAbstractButton>(r, "Add"));
        });
        press(control<QAbstractButton>(restrictions, "Add"));

        QWidget* actions = open_tab(task, "&Actions");
        answer_dialog("Add a resultant action", [](QDialog* a) {
            choose(control<QComboBox>(a, "Type of action:"), "Change object status");
            choose(control<QComboBox>(a, "Openable object"), "an oak door");
            choose(control<QComboBox>(a, "Open or closed"), "Open");
            press(control<QAbstractButton>(a, "Add"));
        });
        press(control<QAbstractButton>(actions, "Add"));
        answer_dialog("Add a resultant action", [](QDialog* a) {
            choose(control<QComboBox>(a, "Type of action:"), "Change score");
            auto* score = control<QLineEdit>(a, "Change score by");
            score->setFocus();
            QTest::keyClicks(score, "5");
            press(control<QAbstractButton>(a, "Add"));
        });
        press(control<QAbstractButton>(actions, "Add"));
        EXPECT_EQ(lines_of(control<QListWidget>(actions, "Actions")).join("|").toStdString(),
                  "Set status of an oak door to Open|Change score by 5");

        QWidget* reversible = open_tab(task, "&Reversible");
        auto* box = control<QCheckBox>(reversible, "Reversible task");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        auto* reverse = control<QComboBox>(reversible, "What to type to reverse:");
        reverse->setFocus();
        QTest::keyClicks(reverse->lineEdit(), "lock door with key");
        QTest::keyClick(reverse->lineEdit(), Qt::Key_Return);
        auto* reversed = control<QPlainTextEdit>(reversible, "Message once reversed:");
        reversed->setFocus();
        QTest::keyClicks(reversed, "You lock the door again.");
        press(control<QAbstractButton>(task, "Add task"));
    });
    action("&Task...")->trigger();
    ASSERT_EQ(window_->session().adventure().tasks.size(), 1u);
    EXPECT_EQ(window_->panel_text(3).toStdString(), "Maximum score: 5");
    const Task& written = window_->session().adventure().tasks[0];
    EXPECT_EQ(written.commands[0], "unlock door with key");
    EXPECT_EQ(written.commands[1], "unlock door");
    EXPECT_EQ(written.reverse_commands[0], "lock door with key");
    EXPECT_EQ(written.reversible, 1);
    EXPECT_EQ(written.rooms, (std::vector<u8>{1, 0}));
    // The key is the first dynamic object (3 + 0), held (1) by the player (0).
    EXPECT_EQ(written.restrictions,
              (std::vector<Restriction>{{0, 3, 1, 0, "You have nothing to unlock it with."}}));
    EXPECT_EQ(written.actions, (std::vector<Action>{{2, 0, 0, 0, 0, ""}, {4, 5, 0, 0, 0, ""}}));

    // The way north waits for the door to be unlocked: the porch's exit
    // passes only once the task is completed.
    list(RecordKind::kRoom)->select(0);
    fill_dialog("Edit a room", [this] { window_->edit_record(RecordKind::kRoom, 0); },
                [](QDialog* d) {
                    tabs_of(d)->setCurrentIndex(1);
                    choose(d, "Move North to only if", "unlock door with key");
                    choose(d, "Move North to is", "Completed");
                },
                "Update room");
    EXPECT_EQ(window_->session().adventure().room(1).exits[kNorth], (Exit{2, 1, kTaskCompleted}));

    ui_.save_choices.push_back(chosen(path("door.taf")));
    window_->save_adventure();
    ASSERT_EQ(window_->session().current_file(), path("door.taf"));
    ASSERT_FALSE(window_->session().modified());

    const struct {
        const char* typed;
        const char* reply;
    } transcript[] = {
        {"look", "A narrow porch before an oak door.  Also here is a brass key.\n"},
        {"north", "You can't go in any direction!\n"},
        {"unlock door with key", "You have nothing to unlock it with.\n"},
        {"take key", "You pick up the brass key.\n"},
        {"unlock door with key", "The key turns and the door swings open.\n"},
        {"score", "Your score is 5 out of a maximum of 5.  (100%)\n"},
        {"north", "You move north.\nA dusty hallway.\n"},
        {"south", "You move south.\nPorch.\n"},
        // The reverse command undoes the task: the way north is shut again.
        {"lock door with key", "You lock the door again.\n"},
        {"north", "You can't go in any direction!\n"},
        // Done again by its second command; the score counts once.
        {"unlock door", "The key turns and the door swings open.\n"},
        {"score", "Your score is 5 out of a maximum of 5.  (100%)\n"},
        {"north", "You move north.\nHallway.\n"},
    };
    std::vector<std::string> commands;
    for (const auto& line : transcript) commands.push_back(line.typed);
    const RunnerTranscript play = play_in_runner(path("door.taf"), commands);
    ASSERT_TRUE(play.loaded) << play.start;
    ASSERT_EQ(play.replies.size(), commands.size());
    for (size_t i = 0; i < commands.size(); ++i)
        EXPECT_EQ(play.replies[i], transcript[i].reply) << "> " << commands[i];
}

}  // namespace
}  // namespace vortan::test
