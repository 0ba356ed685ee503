// An author's whole session with the Generator, through its menus, toolbar
// and real dialogs, with key presses and clicks on the actual widgets: a new
// adventure with a title, two rooms joined by exits, a lamp and a chest, an
// introduction and the player, saved and then played in the Runner's
// engine. The same test runs offscreen with the other window tests and once
// more on a real X server (xvfb-run).
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_driver.h"
#include "generator/adventure_forms.h"
#include "generator/runner_transcript.h"
#include "generator_window_fixture.h"

namespace vortan::test {
namespace {

using AuthoringSession = GeneratorWindowTest;

// Full caption of the long-description box, used to find that box in both room dialogs.
const QString kLongDescription = QStringLiteral("Long room description:  (This is always displayed, except when [3] is true)");

TEST_F(AuthoringSession, AnAdventureMadeThroughTheDialogsPlaysInTheRunner) {
    // Confirms the test runs on the platform the build was configured for, so the offscreen run
    // and the X server run each check their own platform.
    EXPECT_EQ(QGuiApplication::platformName(), VORTAN_GENERATOR_TEST_PLATFORM);
    QMainWindow* main = window_.get();
    // One Yes is queued for the single confirmation that New Adventure asks.
    ui_.answers = {Answer::kYes};  // "Start a new adventure?"
    click_tool(main, "New Adventure");
    EXPECT_EQ(ui_.asked_texts(), std::vector<std::string>{"Start a new adventure?"});

    answer_dialog("Options", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Adventure title:"), "The Cellar Key");
        type_into(control<QLineEdit>(dialog, "Author:"), "Ann Author");
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(main, "&Adventure", "&Options...");
    EXPECT_EQ(window_->windowTitle(), "VORTAN Generator - The Cellar Key");

    // Two rooms; the second leads south to the first, and the author lets
    // the first lead north to it.
    answer_dialog("Add a room", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Short room description:"), "hall");
        type_into(control<QPlainTextEdit>(dialog, kLongDescription), "A wide hall.");
        press(control<QPushButton>(dialog, "Add room"));
    });
    click_tool(main, "Add Room");
    // Yes is queued for the question about the reverse exit, asked after the kitchen is added with
    // an exit south to Hall.
    ui_.answers = {Answer::kYes};
    answer_dialog("Add a room", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Short room description:"), "kitchen");
        type_into(control<QPlainTextEdit>(dialog, kLongDescription), "A warm kitchen.");
        click_tab(tabs_of(dialog), "Directions");
        choose(control<QComboBox>(dialog, "Move South to"), "Hall");
        press(control<QPushButton>(dialog, "Add room"));
    });
    click_menu(main, "&Create", "&Room...");
    // The question names both rooms with a capital letter, although "hall" and "kitchen" were
    // typed in lower case.
    EXPECT_EQ(ui_.asked_texts().back(), "Would you like to also move North from Hall to Kitchen?");

    // A lamp to carry, and a chest that stays in the kitchen.
    answer_dialog("Add an object", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Object Prefix:"), "a");
        type_into(control<QLineEdit>(dialog, "Object Name:"), "brass lamp");
        type_into(control<QLineEdit>(dialog, "Alias:"), "lamp");
        type_into(control<QPlainTextEdit>(dialog, "Description:"), "It shines.");
        set_ticked(control<QRadioButton>(dialog, "Dynamic"), true);
        choose(control<QComboBox>(dialog, "Initial position:"), "Hall");
        press(control<QPushButton>(dialog, "Add object"));
    });
    click_tool(main, "Add Object");
    answer_dialog("Add an object", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Object Prefix:"), "an");
        type_into(control<QLineEdit>(dialog, "Object Name:"), "oak chest");
        type_into(control<QLineEdit>(dialog, "Alias:"), "chest");
        auto* rooms = control<QListWidget>(dialog, "Object exists in:");
        ASSERT_NE(rooms, nullptr);
        // The fifth line of the list is asserted to be Kitchen before it is clicked, so a change
        // in the list's order fails here and not later in play.
        ASSERT_EQ(rooms->item(4)->text(), "Kitchen");
        click_line(rooms, 4);
        click_tab(tabs_of(dialog), "Attributes");
        set_ticked(control<QCheckBox>(dialog, "Object is a container,"), true);
        auto* holds = control<QLineEdit>(dialog, "which can hold");
        ASSERT_NE(holds, nullptr);
        // The digit goes in by a real key press with the focus on the box, not through type_into.
        holds->setFocus();
        QTest::keyClick(holds, Qt::Key_5);
        press(control<QPushButton>(dialog, "Add object"));
    });
    click_menu(main, "&Create", "&Object...");

    answer_dialog("Introduction", [](QDialog* dialog) {
        type_into(control<QPlainTextEdit>(dialog, "Text to show on startup:"), "The house is quiet.\nToo quiet.");
        choose(control<QComboBox>(dialog, "Start the adventure in room:"), "Hall");
        set_ticked(control<QCheckBox>(dialog, "Display first room"), true);
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(main, "&Adventure", "&Introduction...");

    answer_dialog("Amend Player", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Name:"), "Sam");
        type_into(control<QPlainTextEdit>(dialog, "Description:"), "A curious visitor.");
        type_into(control<QLineEdit>(dialog, "Maximum number of objects the player can hold:"), "3");
        choose(control<QComboBox>(dialog, "Size of objects"), "Large");
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(main, "&Adventure", "&Player...");

    answer_dialog("Advanced", [](QDialog* dialog) {
        QTabWidget* tabs = tabs_of(dialog);
        click_tab(tabs, "Synonyms");
        answer_dialog("Add new Synonym", [](QDialog* entry) {
            type_into(control<QLineEdit>(entry, "System command:"), "take");
            type_into(control<QLineEdit>(entry, "Alternative command:"), "grab");
            press(control<QPushButton>(entry, "OK"));
        });
        // Pressing Add on the Synonyms page opens the "Add new Synonym" dialog answered just
        // above, inside the still-open Advanced dialog.
        press(control<QPushButton>(page(tabs, "Synonyms"), "Add"));
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(main, "&Adventure", "&Advanced...");

    answer_dialog("Winning the adventure", [](QDialog* dialog) {
        type_into(control<QPlainTextEdit>(dialog, QString::fromLatin1(kWinningExplanation)), "The key is yours.");
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(main, "&Adventure", "&Winning...");

    const Adventure& adv = window_->session().adventure();
    // room() counts from 1 here: room(1) is the hall and room(2) the kitchen.
    ASSERT_EQ(adv.room_count(), 2);
    // The hall's north exit exists only because the author answered Yes to the reverse-exit
    // question.
    EXPECT_EQ(adv.room(1).exits[kNorth].dest, 2);
    EXPECT_EQ(adv.room(2).exits[kSouth].dest, 1);
    ASSERT_EQ(adv.objects.size(), 2u);
    // objects[1] is the chest, the second object added; the stored capacity and the player's size
    // are checked as the file keeps them, not as typed.
    EXPECT_EQ(adv.objects[1].capacity, 52);
    EXPECT_EQ(adv.player.max_size, 33);
    // The room and object list windows update their counts as records are added.
    EXPECT_EQ(list(RecordKind::kRoom)->count_text(), "Number of rooms: 2");
    EXPECT_EQ(list(RecordKind::kObject)->count_text(), "Number of objects: 2");

    // The untitled session asks for a file on Save, and the queued choice answers it.
    ui_.save_choices.push_back(chosen(path("Cellar Key.taf")));
    click_tool(main, "Save Adventure");
    ASSERT_EQ(window_->session().current_file(), path("Cellar Key.taf"));
    EXPECT_FALSE(window_->session().modified());
    // A save that works tells the author nothing; the message after << is built only if this check
    // fails.
    EXPECT_TRUE(ui_.told.empty()) << ui_.told_texts().front();

    // "grab lamp" works only through the synonym added in the Advanced dialog; "examine me" shows
    // the player's description.
    const RunnerTranscript played = play_in_runner(
        path("Cellar Key.taf"), {"look", "grab lamp", "north", "put lamp in chest", "inventory", "examine chest",
                                 "south", "examine me"});
    ASSERT_TRUE(played.loaded) << played.start;
    // The Runner shows the title, both introduction lines and then the hall, with the lamp listed
    // there because "Display first room" is ticked.
    EXPECT_EQ(played.start,
              "{cls}Loading...done.\n{cls}The Cellar Key\nThe house is quiet.\nToo quiet.\n"
              "A wide hall.  Also here is a brass lamp.\n");
    // Once the lamp is in the chest, the inventory is empty, and on returning to the hall the
    // reply names it only as "Hall.".
    const std::vector<std::string> expected = {
        "A wide hall.  Also here is a brass lamp.\n",
        "You pick up the brass lamp.\n",
        "You move north.\nA warm kitchen.\n",
        "You put the brass lamp inside the oak chest.\n",
        "You are carrying nothing.\n",
        "A brass lamp is inside the oak chest.\n",
        "You move south.\nHall.\n",
        "A curious visitor.\n",
    };
    EXPECT_EQ(played.replies, expected);
}

}  // namespace
}  // namespace vortan::test
