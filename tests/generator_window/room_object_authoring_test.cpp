// Authoring through the real room and object dialogs, then playing the
// saved file in the Runner's engine; and mending a file whose references
// name missing records.
#include "editor_dialog_helpers.h"
#include "generator_window_fixture.h"

#include <QPushButton>

#include "generator/runner_transcript.h"

namespace vortan::test {
namespace {

// Fixture that adds rooms and objects through the Create menu's real dialogs, driving each modal
// dialog from a handler rather than by calling the dialog classes directly.
class Authoring : public GeneratorWindowTest {
protected:
    Adventure& adventure() { return window_->session().adventure(); }

    // Opens the dialog through `open`, lets `fill` work it and presses the
    // button `confirm_caption`.
    void fill_dialog(const std::function<void()>& open, const std::function<void(QDialog*)>& fill,
                     const QString& confirm_caption) {
        bool opened = false;
        // The handler must be in place before open() shows the modal dialog. opened records that
        // it really ran, so an action that shows nothing fails the test instead of passing
        // silently.
        when_dialog_opens([&](QWidget* modal) {
            opened = true;
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            fill(dialog);
            // Every button whose caption matches is clicked. If none matches, or the dialog
            // refuses the input, it stays visible and is reported below.
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == confirm_caption) b->click();
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                // Rejecting closes the dialog so that open() can return and the test goes on to
                // its other checks.
                dialog->reject();
            }
        });
        open();
        EXPECT_TRUE(opened);
    }
    void add_room(const std::function<void(QDialog*)>& fill) {
        fill_dialog([this] { action("&Room...")->trigger(); }, fill, "Add room");
    }
    void add_object(const std::function<void(QDialog*)>& fill) {
        fill_dialog([this] { action("&Object...")->trigger(); }, fill, "Add object");
    }
};

TEST_F(Authoring, TwoRoomsALampAndAChestPlayInTheRunner) {
    add_room([](QDialog* d) {
        type(d, "Short room description:", "hall");
        type(d, "Long room description:  (This is always displayed, except when [3] is true)", "A wide hall.");
    });
    // The queued Yes answers the return-exit question, which is asked once the kitchen's South
    // exit is set to Hall.
    ui_.answers = {Answer::kYes};  // "Would you like to also move North from Hall to Kitchen?"
    add_room([](QDialog* d) {
        type(d, "Short room description:", "kitchen");
        type(d, "Long room description:  (This is always displayed, except when [3] is true)", "A warm kitchen.");
        tabs_of(d)->setCurrentIndex(1);
        choose(d, "Move South to", "Hall");
    });
    ASSERT_EQ(ui_.asked_texts(), std::vector<std::string>{"Would you like to also move North from Hall to Kitchen?"});
    add_object([](QDialog* d) {
        type(d, "Object Prefix:", "a");
        type(d, "Object Name:", "brass lamp");
        type(d, "Alias:", "lamp");
        type(d, "Description:", "It shines.");
        tick(d, "Dynamic");
        choose(d, "Initial position:", "Hall");
    });
    add_object([](QDialog* d) {
        type(d, "Object Prefix:", "an");
        type(d, "Object Name:", "oak chest");
        type(d, "Alias:", "chest");
        auto* rooms = control<QListWidget>(d, "Object exists in:");
        // Row 4 is Kitchen, because three fixed entries come before the rooms, as listed in this
        // comment.
        rooms->item(4)->setSelected(true);  // "All rooms", "No rooms", "On person", "Hall", "Kitchen"
        tabs_of(d)->setCurrentIndex(1);
        tick(d, "Object is a container,");
        QTest::keyClicks(control<QLineEdit>(d, "which can hold"), "5");
    });
    ASSERT_EQ(adventure().objects.size(), 2u);
    EXPECT_EQ(adventure().objects[1].present_in, (std::vector<u8>{0, 0, 1}));
    // The typed count goes in the tens and the held-object size, left at its default, in the
    // units: 5 objects give 52.
    EXPECT_EQ(adventure().objects[1].capacity, 52);

    ui_.save_choices.push_back(chosen(path("Two Rooms.taf")));
    window_->save_adventure();
    ASSERT_EQ(window_->session().current_file(), path("Two Rooms.taf"));
    EXPECT_FALSE(window_->session().modified());

    // One reply is recorded per command, in order, and is compared line for line with expected
    // below.
    const RunnerTranscript played =
        play_in_runner(path("Two Rooms.taf"), {"look", "take lamp", "north", "put lamp in chest", "inventory",
                                               "examine chest", "south", "look"});
    ASSERT_TRUE(played.loaded) << played.start;
    // Inventory is empty because the lamp stays in the chest. On the way back south the room shows
    // only its short name, and the last look lists no lamp.
    const std::vector<std::string> expected = {
        "A wide hall.  Also here is a brass lamp.\n",
        "You pick up the brass lamp.\n",
        "You move north.\nA warm kitchen.\n",
        "You put the brass lamp inside the oak chest.\n",
        "You are carrying nothing.\n",
        "A brass lamp is inside the oak chest.\n",
        "You move south.\nHall.\n",
        "A wide hall.\n",
    };
    EXPECT_EQ(played.replies, expected);
}

TEST_F(Authoring, ABrokenFileIsMendedInTheEditorAndClearedOnSave) {
    Adventure broken = rich_adventure();
    // Exit destination 12 and location 9 name records the adventure lacks, so the file has two
    // problems to report.
    broken.room(kHall).exits[kWest] = Exit{12, 0, 0};
    broken.characters[1].location = 9;  // Bob
    ASSERT_TRUE(save_adventure(path("broken.taf"), broken, kNoPassword).ok);
    // Checks that the damage is real before the editor mends it.
    EXPECT_FALSE(play_in_runner(path("broken.taf"), {}).loaded) << "the Runner refuses it";

    ui_.open_choices.push_back(chosen(path("broken.taf")));
    window_->open_adventure();
    ASSERT_EQ(window_->session().current_file(), path("broken.taf"));
    // Opening lists every problem in a single notice.
    ASSERT_EQ(ui_.told.size(), 1u) << "the problems are listed once";
    EXPECT_NE(ui_.told[0].text.find("Room 1 \"Hall\", West exit destination: 12"), std::string::npos);
    EXPECT_NE(ui_.told[0].text.find("Character 2 \"Bob\", location: 9"), std::string::npos);

    // The Hall's West exit shows as not selected; confirming mends it.
    list(RecordKind::kRoom)->select(kHall - 1);
    // Context-menu action 1 is the edit entry, so this opens the Hall in the room editor.
    fill_dialog([this] { list(RecordKind::kRoom)->context_menu()->actions()[1]->trigger(); },
                [](QDialog* d) {
                    EXPECT_EQ(control<QComboBox>(d, "Move West to")->currentText(), "-not selected-");
                },
                "Update room");
    // Confirming without a change stores the empty exit, because the dangling destination was
    // never selected in the combo.
    EXPECT_EQ(adventure().room(kHall).exits[kWest], Exit{});
    ASSERT_EQ(ui_.told.size(), 1u) << "nothing more is told while editing";

    // Saving reports the problem that is left over and clears Bob's location, so the saved file
    // then loads in the Runner.
    window_->save_adventure();
    ASSERT_EQ(ui_.told.size(), 2u);
    EXPECT_NE(ui_.told[1].text.find("Character 2 \"Bob\", location: 9"), std::string::npos) << ui_.told[1].text;
    EXPECT_EQ(ui_.told[1].text.find("Hall"), std::string::npos) << "the mended exit is not listed";
    EXPECT_EQ(adventure().characters[1].location, 0);
    EXPECT_TRUE(play_in_runner(path("broken.taf"), {"look"}).loaded);
}

}  // namespace
}  // namespace vortan::test
