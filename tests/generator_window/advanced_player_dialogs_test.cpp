// The "Advanced" dialog (room groups, synonyms, variables) and the player
// dialog, used as an author does; the player's limits played in the Runner.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_driver.h"
#include "generator_window_fixture.h"
#include "generator/runner_transcript.h"

namespace vortan::test {
namespace {

using AdvancedDialogTest = GeneratorWindowTest;
using PlayerDialogTest = GeneratorWindowTest;

TEST_F(AdvancedDialogTest, VariablesAreAddedEditedAndDeletedAtOnce) {
    open_rich("variables.taf");
    Adventure& adv = window_->session().adventure();
    // Its subject starts as cherries' index, 2. Deleting bananas must lower it to 1.
    adv.tasks[0].actions.push_back(Action{3, 2, 0, 1, 0, ""});  // changes cherries
    // The handler is set up before the action that opens the dialog, and it is what presses OK.
    answer_dialog("Advanced", [&](QDialog* dialog) {
        QTabWidget* tabs = tabs_of(dialog);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Room Groups");
        // The dialog opens on Room Groups, and index 2 is the Variables tab.
        tabs->setCurrentIndex(2);
        QWidget* tab = page(tabs, "Variables");
        auto* list = control<QListWidget>(tab, "Variables");
        auto* edit = control<QPushButton>(tab, "Edit");
        auto* remove = control<QPushButton>(tab, "Delete");
        ASSERT_TRUE(list && edit && remove);
        EXPECT_EQ(lines_of(list), (QStringList{"apples = 1", "bananas = 2", "cherries = 3"}));
        EXPECT_FALSE(edit->isEnabled());
        // Nothing is selected yet, so neither button applies.
        EXPECT_FALSE(remove->isEnabled());

        // A reserved name is refused and the entry stays open; digits followed
        // by letters keep the digits alone.
        answer_dialog("Add new Variable", [&](QDialog* entry) {
            auto* name = control<QLineEdit>(entry, "Variable name:");
            auto* value = control<QLineEdit>(entry, "Initial value:");
            auto* ok = control<QPushButton>(entry, "OK");
            ASSERT_TRUE(name && value && ok);
            EXPECT_EQ(value->text(), "0");
            // OK stays disabled while the name box is empty.
            EXPECT_FALSE(ok->isEnabled());
            type_into(name, "score");
            type_into(value, "12abc");
            EXPECT_EQ(value->text(), "12");
            press(ok);
            // Pressing OK with a reserved name keeps the entry open and reports the message
            // through ui_.
            EXPECT_TRUE(entry->isVisible());
            EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"That variable name is reserved for the system."});
            type_into(name, "dates");
            type_into(value, "-");
            // A lone "-" is accepted so a negative number can be typed. Adding "7" then gives
            // "-7".
            EXPECT_EQ(value->text(), "-");
            QTest::keyClicks(value, "7");
            press(ok);
        });
        // The Add press blocks until the handler above has pressed OK.
        press(control<QPushButton>(tab, "Add"));
        EXPECT_EQ(lines_of(list).last(), "dates = -7");

        // A double-click edits the line.
        answer_dialog("Edit Variable", [&](QDialog* entry) {
            EXPECT_EQ(control<QLineEdit>(entry, "Variable name:")->text(), "bananas");
            type_into(control<QLineEdit>(entry, "Initial value:"), "99999999999");
            // Eleven nines are cut to nine digits, 999999999.
            EXPECT_EQ(control<QLineEdit>(entry, "Initial value:")->text(), "999999999");
            press(control<QPushButton>(entry, "OK"));
        });
        double_click_line(list, 1);
        EXPECT_EQ(list->item(1)->text(), "bananas = 999999999");

        // Deleting asks, then renumbers the references.
        click_line(list, 1);
        // The answers are consumed in order. The first press is declined and all four lines stay;
        // the second press deletes bananas.
        ui_.answers = {Answer::kNo, Answer::kYes};
        press(remove);
        EXPECT_EQ(list->count(), 4);
        press(remove);
        EXPECT_EQ(lines_of(list), (QStringList{"apples = 1", "cherries = 3", "dates = -7"}));
        // The selection is gone after a deletion, so Edit and Delete are disabled again.
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_FALSE(remove->isEnabled());
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Advanced...")->trigger();
    // The same question is asked once for each press, whatever the answer.
    EXPECT_EQ(ui_.asked_texts(), (std::vector<std::string>{"Are you sure you want to delete variable 'bananas'?",
                                                          "Are you sure you want to delete variable 'bananas'?"}));
    ASSERT_EQ(adv.variables.size(), 3u);
    EXPECT_EQ(adv.variables[2], (Variable{"dates", -7}));
    // The subject moved from 2 to 1 as the variables below bananas shifted up.
    EXPECT_EQ(adv.tasks[0].actions.back().subject, 1);  // cherries moved down
    EXPECT_TRUE(window_->session().modified());
}

// The command list and the alternative list are parallel: a row in one belongs to the same row in
// the other.
TEST_F(AdvancedDialogTest, SynonymsKeepTheirTwoListsInStep) {
    answer_dialog("Advanced", [&](QDialog* dialog) {
        QTabWidget* tabs = tabs_of(dialog);
        tabs->setCurrentIndex(1);
        QWidget* tab = page(tabs, "Synonyms");
        auto* commands = control<QListWidget>(tab, "System command");
        auto* alternatives = control<QListWidget>(tab, "Alternative command");
        ASSERT_TRUE(commands && alternatives);
        for (const auto& [command, alternative] : {std::pair{"take", "grab"}, std::pair{"inventory", "stuff"}}) {
            // The structured bindings are copied into init-captures because a lambda cannot
            // capture them directly before C++20.
            answer_dialog("Add new Synonym", [&, command = command, alternative = alternative](QDialog* entry) {
                auto* ok = control<QPushButton>(entry, "OK");
                EXPECT_FALSE(ok->isEnabled());
                type_into(control<QLineEdit>(entry, "System command:"), command);
                EXPECT_FALSE(ok->isEnabled());  // both boxes are needed
                type_into(control<QLineEdit>(entry, "Alternative command:"), alternative);
                press(ok);
            });
            press(control<QPushButton>(tab, "Add"));
        }
        EXPECT_EQ(lines_of(commands), (QStringList{"take", "inventory"}));
        EXPECT_EQ(lines_of(alternatives), (QStringList{"grab", "stuff"}));

        click_line(alternatives, 1);
        // Clicking row 1 of the alternatives also selects row 1 of the commands.
        EXPECT_EQ(commands->selectedItems().value(0), commands->item(1));
        answer_dialog("Edit synonym", [&](QDialog* entry) {
            EXPECT_EQ(control<QLineEdit>(entry, "System command:")->text(), "inventory");
            type_into(control<QLineEdit>(entry, "Alternative command:"), "belongings");
            press(control<QPushButton>(entry, "OK"));
        });
        press(control<QPushButton>(tab, "Edit"));
        EXPECT_EQ(alternatives->item(1)->text(), "belongings");

        click_line(commands, 0);
        ui_.answers = {Answer::kYes};
        // Deleting row 0 removes the pair from both lists. The question quotes the command,
        // "take".
        press(control<QPushButton>(tab, "Delete"));
        EXPECT_EQ(lines_of(commands), QStringList{"inventory"});
        EXPECT_EQ(lines_of(alternatives), QStringList{"belongings"});
        EXPECT_FALSE(control<QPushButton>(tab, "Edit")->isEnabled());
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Advanced...")->trigger();
    EXPECT_EQ(ui_.asked_texts(), std::vector<std::string>{"Are you sure you wish to delete synonym for \"take\""});
    EXPECT_EQ(window_->session().adventure().synonyms, (std::vector<Synonym>{{"inventory", "belongings"}}));
    EXPECT_TRUE(window_->session().modified());
}

TEST_F(AdvancedDialogTest, RoomGroupsAreChosenFromTheRooms) {
    open_rich("groups.taf");
    Adventure& adv = window_->session().adventure();
    answer_dialog("Advanced", [&](QDialog* dialog) {
        QWidget* tab = page(tabs_of(dialog), "Room Groups");
        auto* groups = control<QListWidget>(tab, "Room Groups");
        ASSERT_NE(groups, nullptr);
        EXPECT_EQ(lines_of(groups), (QStringList{"Downstairs", "Cellars", "Outside", "Anywhere"}));

        answer_dialog("Select Rooms", [&](QDialog* select) {
            // The default name counts on from the four existing groups.
            EXPECT_EQ(control<QLineEdit>(select, "Name:")->text(), "Room group 5");
            auto* rooms = control<QListWidget>(select, "Rooms");
            EXPECT_EQ(lines_of(rooms), (QStringList{"Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
            EXPECT_TRUE(rooms->selectedItems().isEmpty());
            type_into(control<QLineEdit>(select, "Name:"), "Up and out");
            // Rows 3 and 4 are Garden and Attic, which gives membership {0, 0, 0, 1, 1}.
            click_line(rooms, 3);
            click_line(rooms, 4);
            press(control<QPushButton>(select, "OK"));
        });
        press(control<QPushButton>(tab, "Add"));
        EXPECT_EQ(groups->item(4)->text(), "Up and out");

        // Editing shows the members selected.
        answer_dialog("Select Rooms", [&](QDialog* select) {
            auto* rooms = control<QListWidget>(select, "Rooms");
            QStringList chosen;
            for (QListWidgetItem* item : rooms->selectedItems()) chosen << item->text();
            // Sorted so the check does not depend on the order selectedItems returns.
            chosen.sort();
            EXPECT_EQ(chosen, (QStringList{"Cellar", "Hall", "Kitchen"}));
            // Deselecting Kitchen leaves Downstairs with Hall and Cellar, {1, 0, 1, 0, 0}.
            click_line(rooms, 1);  // Kitchen leaves
            press(control<QPushButton>(select, "OK"));
        });
        double_click_line(groups, 0);

        // Deleting asks nothing; the exit to "Outside" follows it down.
        click_line(groups, 1);
        press(control<QPushButton>(tab, "Delete"));
        // With Cellars gone, the new group moves from index 4 to index 3.
        EXPECT_EQ(lines_of(groups), (QStringList{"Downstairs", "Outside", "Anywhere", "Up and out"}));
        EXPECT_FALSE(control<QPushButton>(tab, "Delete")->isEnabled());
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Advanced...")->trigger();
    EXPECT_TRUE(ui_.asked.empty());
    // Each membership vector has one entry per room, in table order.
    EXPECT_EQ(adv.room_groups[0], (RoomGroup{"Downstairs", {1, 0, 1, 0, 0}}));
    EXPECT_EQ(adv.room_groups[3], (RoomGroup{"Up and out", {0, 0, 0, 1, 1}}));
    // Outside moves from group 2 to group 1, so the exit's destination drops by one to 5 + 1 + 1.
    EXPECT_EQ(adv.room(kGarden).exits[kNorth].dest, 5 + 1 + 1);
}

TEST_F(AdvancedDialogTest, NoGroupIsAddedWithoutRooms) {
    answer_dialog("Advanced", [&](QDialog* dialog) {
        QWidget* tab = page(tabs_of(dialog), "Room Groups");
        answer_dialog("Select Rooms", [&](QDialog* select) {
            // With no rooms there is nothing to select, so OK adds no group.
            EXPECT_EQ(control<QListWidget>(select, "Rooms")->count(), 0);
            press(control<QPushButton>(select, "OK"));
        });
        press(control<QPushButton>(tab, "Add"));
        EXPECT_EQ(control<QListWidget>(tab, "Room Groups")->count(), 0);
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Advanced...")->trigger();
    EXPECT_TRUE(window_->session().adventure().room_groups.empty());
}

TEST_F(PlayerDialogTest, StoresEveryChoice) {
    open_rich("player.taf");
    Adventure& adv = window_->session().adventure();
    answer_dialog("Amend Player", [&](QDialog* dialog) {
        auto* name = control<QLineEdit>(dialog, "Name:");
        ASSERT_NE(name, nullptr);
        type_into(name, "Robin");
        set_ticked(control<QCheckBox>(dialog, "Prompt for name"), true);
        // Ticking "Prompt for name" disables the name box.
        EXPECT_FALSE(name->isEnabled());
        type_into(control<QPlainTextEdit>(dialog, "Description:"), "Tall\nand thin.");
        // The typed newline is dropped and the words are joined.
        EXPECT_EQ(control<QPlainTextEdit>(dialog, "Description:")->toPlainText(), "Talland thin.");
        choose(control<QComboBox>(dialog, "But if task"), "dig hole");
        type_into(control<QPlainTextEdit>(dialog, "is complete then show:"), "Muddy.");

        auto* posture = control<QComboBox>(dialog, "Initial position:");
        auto* on = control<QComboBox>(dialog, "on");
        ASSERT_TRUE(posture && on);
        EXPECT_EQ(on->count(), 5);  // the floor and four things to sit or stand on
        choose(on, "a bench");
        choose(posture, "Lying");
        // Changing the posture rebuilds the list and goes back to the floor, so the object has to
        // be chosen again.
        EXPECT_EQ(on->currentText(), "- the floor -");  // the list follows the posture
        choose(on, "a blue box");
        set_ticked(control<QRadioButton>(dialog, "Female"), true);

        auto* size_number = control<QLineEdit>(dialog, "Maximum number of objects the player can hold:");
        ASSERT_NE(size_number, nullptr);
        EXPECT_EQ(size_number->text(), "10");
        EXPECT_EQ(control<QComboBox>(dialog, "Size of objects")->currentText(), "Normal Sized");
        type_into(size_number, "150");
        // The count clamps to 99 as it is typed.
        EXPECT_EQ(size_number->text(), "99");
        type_into(size_number, "12");
        choose(control<QComboBox>(dialog, "Size of objects"), "Large");
        type_into(control<QLineEdit>(dialog, "or number of objects"), "5");
        choose(control<QComboBox>(dialog, "Weight of objects"), "Heavy");

        QTabWidget* tabs = dialog->findChild<QTabWidget*>();
        ASSERT_TRUE(tabs->isTabEnabled(1));
        EXPECT_TRUE(tabs->isTabVisible(1));
        click_tab(tabs, "Battles");
        type_into(control<QLineEdit>(dialog, "Stamina:"), "30");
        type_into(control<QLineEdit>(dialog, "Attack strength:"), "6x");
        type_into(control<QLineEdit>(dialog, "Defense value:"), "4");
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Player...")->trigger();
    const Player& p = adv.player;
    EXPECT_EQ(p.name, "Robin");
    EXPECT_EQ(p.prompt_name, 1);
    EXPECT_EQ(p.description, "Talland thin.");
    // "dig hole" is the third task.
    EXPECT_EQ(p.alt_task, 3);
    EXPECT_EQ(p.alt_desc, "Muddy.");
    EXPECT_EQ(p.posture, 2);
    EXPECT_EQ(p.on_object, 4);  // the fourth object to lie on
    EXPECT_EQ(p.gender, 1);
    // The count and the size are stored in one number, count times ten plus the size code: 12
    // Large gives 12 * 10 + 3 = 123. In the same way, 5 Heavy gives 53.
    EXPECT_EQ(p.max_size, 123);
    EXPECT_EQ(p.max_weight, 53);
    EXPECT_EQ(p.stamina, 30);
    // "6x" keeps only the leading digit.
    EXPECT_EQ(p.attack, 6);
    EXPECT_EQ(p.defense, 4);
    EXPECT_TRUE(window_->session().modified());
}

// With the battle system off, the Battles tab is disabled and hidden, and text put in its boxes is
// not stored.
TEST_F(PlayerDialogTest, BattleValuesStayWithoutTheBattleSystem) {
    Adventure& adv = window_->session().adventure();
    adv.player.stamina = 8;
    answer_dialog("Amend Player", [&](QDialog* dialog) {
        QTabWidget* tabs = dialog->findChild<QTabWidget*>();
        EXPECT_FALSE(tabs->isTabEnabled(1));
        EXPECT_FALSE(tabs->isTabVisible(1));
        // The box is set directly because the tab cannot be clicked.
        control<QLineEdit>(dialog, "Stamina:")->setText("50");
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Player...")->trigger();
    EXPECT_EQ(adv.player.stamina, 8);
}

// The limits the author set are the ones the Runner enforces.
TEST_F(PlayerDialogTest, TheCarryingLimitsHoldInPlay) {
    Adventure& adv = window_->session().adventure();
    Room hall;
    hall.short_desc = "Hall";
    hall.long_desc = "A bare hall.";
    adv.rooms.push_back(hall);
    for (const char* name : {"lamp", "key"}) {
        Object ob;
        ob.prefix = "a";
        ob.name = name;
        ob.size = 2;  // normal size, normal weight
        ob.weight = 2;
        ob.location = 4;  // in the hall
        adv.objects.push_back(ob);
    }
    answer_dialog("Amend Player", [&](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Maximum number of objects the player can hold:"), "1");
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Player...")->trigger();
    // One object of normal size gives 1 * 10 + 2 = 12.
    EXPECT_EQ(adv.player.max_size, 12);

    // The queued choice answers the save dialog. The Runner then plays the saved file, which is
    // why the session must be unmodified.
    ui_.save_choices.push_back(chosen(path("limits.taf")));
    window_->save_adventure_as();
    ASSERT_FALSE(window_->session().modified());
    const RunnerTranscript played =
        play_in_runner(path("limits.taf"), {"look", "take lamp", "take key", "drop lamp", "take key"});
    ASSERT_TRUE(played.loaded) << played.start;
    // With room for one object, the key is refused until the lamp is dropped.
    EXPECT_EQ(played.replies, (std::vector<std::string>{"A bare hall.  Also here is a lamp and a key.\n",
                                                        "You pick up the lamp.\n", "Your hands are full.\n",
                                                        "You drop the lamp.\n", "You pick up the key.\n"}));
}

}  // namespace
}  // namespace vortan::test
