// An author writes a locked-door puzzle through the real task, restriction
// and action dialogs, saves it, and the Runner plays the file: the door
// opens only with the key in hand, the score shows 5, the task's reverse
// command locks the way again.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialog_driver.h"
#include "engine_play.h"
#include "generator_window_fixture.h"

namespace vortan::test {
namespace {

constexpr int kPorch = 1, kHallway = 2;

// Two rooms, the porch north of which lies the hallway; a brass key on the
// porch and an oak door between them.
Adventure locked_door_start() {
    Adventure adv;
    adv.title = "The Locked Door";
    adv.author = "Test";
    adv.show_first_room = 1;
    Room porch, hallway;
    porch.short_desc = "Porch";
    porch.long_desc = "A narrow porch before an oak door.";
    porch.exits[kNorth].dest = kHallway;
    hallway.short_desc = "Hallway";
    hallway.long_desc = "A dusty hallway.";
    hallway.exits[kSouth].dest = kPorch;
    adv.rooms = {porch, hallway};

    Object key;
    key.prefix = "a";
    key.name = "brass key";
    key.alias = "key";
    key.description = "A small brass key.";
    key.location = 3 + kPorch;
    key.parent = 0;
    key.size = 1;
    key.weight = 1;
    Object door;
    door.prefix = "an";
    door.name = "oak door";
    door.alias = "door";
    door.description = "A heavy oak door.";
    door.is_static = 1;
    door.open_state = 5;
    door.present_in = {0, 1, 1};
    adv.objects = {key, door};
    return adv;
}

class TaskAuthoringTest : public GeneratorWindowTest {};

TEST_F(TaskAuthoringTest, ALockedDoorPuzzleWrittenThroughTheDialogsPlays) {
    // The starting adventure, opened in the Generator.
    {
        FileSession writer;
        writer.adventure() = locked_door_start();
        ScriptedUi ui;
        ui.save_choices.push_back(chosen(path("door.taf")));
        ASSERT_TRUE(writer.save_as(ui));
    }
    ui_.open_choices.push_back(chosen(path("door.taf")));
    window_->open_adventure();
    ASSERT_EQ(window_->session().current_file(), path("door.taf"));

    when_modal("Add a task", [](QDialog* task) {
        auto* commands = named_child<QComboBox>(task, "What the user must type");
        commands->setFocus();
        QTest::keyClicks(commands->lineEdit(), "unlock door with key");
        QTest::keyClick(commands->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(commands->lineEdit(), "unlock door");
        QTest::keyClick(commands->lineEdit(), Qt::Key_Return);
        auto* message = named_child<QPlainTextEdit>(task, "Message upon completion");
        message->setFocus();
        QTest::keyClicks(message, "The key turns and the door swings open.");
        click_line(named_child<QListWidget>(task, "Task can be completed in"), "Porch");

        QWidget* restrictions = open_tab(task, "&Restrictions");
        when_modal("Add a restriction", [](QDialog* r) {
            choose(named_child<QComboBox>(r, "Type of restriction"), "Object location");
            choose(named_child<QComboBox>(r, "Object"), "a brass key");
            choose(named_child<QComboBox>(r, "Must be"), "must be");
            choose(named_child<QComboBox>(r, "Where"), "held by");
            choose(named_child<QComboBox>(r, "Location"), "Player");
            auto* otherwise = named_child<QPlainTextEdit>(r, "else display");
            otherwise->setFocus();
            QTest::keyClicks(otherwise, "You have nothing to unlock it with.");
            press(r, "Add");
        });
        press(restrictions, "Add");

        QWidget* actions = open_tab(task, "&Actions");
        when_modal("Add a resultant action", [](QDialog* a) {
            choose(named_child<QComboBox>(a, "Type of action"), "Change object status");
            choose(named_child<QComboBox>(a, "Openable object"), "an oak door");
            choose(named_child<QComboBox>(a, "Open or closed"), "Open");
            press(a, "Add");
        });
        press(actions, "Add");
        when_modal("Add a resultant action", [](QDialog* a) {
            choose(named_child<QComboBox>(a, "Type of action"), "Change score");
            auto* score = named_child<QLineEdit>(a, "Change score by");
            score->setFocus();
            QTest::keyClicks(score, "5");
            press(a, "Add");
        });
        press(actions, "Add");
        EXPECT_EQ(lines_of(named_child<QListWidget>(actions, "Actions")).join("|").toStdString(),
                  "Set status of an oak door to Open|Change score by 5");

        QWidget* reversible = open_tab(task, "&Reversible");
        auto* box = named_child<QCheckBox>(reversible, "Reversible task");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        auto* reverse = named_child<QComboBox>(reversible, "What to type to reverse");
        reverse->setFocus();
        QTest::keyClicks(reverse->lineEdit(), "lock door with key");
        QTest::keyClick(reverse->lineEdit(), Qt::Key_Return);
        auto* reversed = named_child<QPlainTextEdit>(reversible, "Message once reversed");
        reversed->setFocus();
        QTest::keyClicks(reversed, "You lock the door again.");
        press(task, "Add task");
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

    // The way north waits for the door to be unlocked (the room editor's
    // exit condition: task 1 completed).
    Document& doc = window_->session().document();
    Room porch = doc.adventure.room(kPorch);
    porch.exits[kNorth].task = 1;
    porch.exits[kNorth].task_state = kTaskCompleted;
    ASSERT_TRUE(edit_room(doc, kPorch, porch, nullptr));

    window_->save_adventure();
    ASSERT_FALSE(window_->session().modified());

    const struct {
        const char* typed;
        const char* reply;
    } transcript[] = {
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
    const FilePlay play = play_file(path("door.taf"), commands);
    ASSERT_TRUE(play.loaded) << play.load_problem;
    ASSERT_EQ(play.replies.size(), commands.size());
    for (size_t i = 0; i < commands.size(); ++i)
        EXPECT_EQ(play.replies[i], transcript[i].reply) << "> " << commands[i];
    EXPECT_EQ(play.score_panel, "Score: 5");
}

}  // namespace
}  // namespace vortan::test
