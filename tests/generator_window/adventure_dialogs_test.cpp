// The "&Adventure" menu's Options, Introduction and Winning dialogs, filled
// in and confirmed as an author does, and the saved file played in the
// Runner's engine.
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include "dialog_driver.h"
#include "generator/adventure_forms.h"
#include "generator_window_fixture.h"
#include "generator/runner_transcript.h"

namespace vortan::test {
namespace {

// Fixture for the Options, Introduction and Winning dialog tests; its helper lets a test set up
// rooms without driving the room editor.
class AdventureDialogsTest : public GeneratorWindowTest {
protected:
    // Adds a room the way a file would hold it (the room editor is tested elsewhere).
    void add_room(const std::string& name, const std::string& description) {
        // The room gets only its two descriptions, so every other field keeps the value a
        // default-constructed Room has.
        Room room;
        room.short_desc = name;
        room.long_desc = description;
        // Pushed straight onto the session's adventure, so the session is not marked modified;
        // IntroductionCancelStoresNothing relies on this when it expects modified() to stay false.
        window_->session().adventure().rooms.push_back(room);
    }
};

TEST_F(AdventureDialogsTest, OptionsStoreWhatTheAuthorChose) {
    bool answered = false;
    // The answer is registered before the menu is clicked because the dialog is modal; the flag
    // proves the handler actually ran.
    answer_dialog("Options", [&](QDialog* dialog) {
        answered = true;
        auto* title = control<QLineEdit>(dialog, "Adventure title:");
        auto* author = control<QLineEdit>(dialog, "Author:");
        auto* turns = control<QLineEdit>(dialog, "How many turns should go by when the player \"waits\":");
        auto* not_understood = control<QLineEdit>(dialog, "Message when command not understood:");
        ASSERT_TRUE(title && author && turns && not_understood);
        // These are the values a fresh adventure shows, and Second Person is the preselected
        // perspective.
        EXPECT_EQ(title->text(), "Untitled");
        EXPECT_EQ(author->text(), "Anonymous");
        EXPECT_EQ(turns->text(), "3");
        EXPECT_EQ(not_understood->text(), "I don't understand what you mean!");
        EXPECT_TRUE(control<QRadioButton>(dialog, "Second Person (ie. You...)")->isChecked());

        type_into(title, "The Lost Key");
        type_into(author, "Ann Author");
        type_into(turns, "150");
        EXPECT_EQ(turns->text(), "99");  // held within 1..99 as it is typed
        // The same clamp works at the low end: a typed 0 becomes 1, before the final value 5 is
        // typed.
        type_into(turns, "0");
        EXPECT_EQ(turns->text(), "1");
        type_into(turns, "5");
        type_into(not_understood, "Pardon?");
        set_ticked(control<QRadioButton>(dialog, "First Person (ie. I ...)"), true);

        // The font box and its "..." follow "Set font as:".
        auto* font = control<QLineEdit>(dialog, "Font");
        auto* choose_font = control<QPushButton>(dialog, "Choose font");
        ASSERT_TRUE(font && choose_font);
        // Even with no custom font in use, the box shows the default "family, size" text, and both
        // the box and its button stay disabled until "Set font as:" is ticked.
        EXPECT_EQ(font->text(), "Arial, 12");
        EXPECT_FALSE(font->isEnabled());
        EXPECT_FALSE(choose_font->isEnabled());
        // Ticking the box enables only the button; the font text itself is never typed, only
        // chosen.
        set_ticked(control<QCheckBox>(dialog, "Set font as:"), true);
        EXPECT_TRUE(choose_font->isEnabled());

        for (const char* caption : {"Show exits from rooms along with room descriptions", "Enable 8-Point compass",
                                    "Enable Sound in games", "Disable map", "Disable mouse clicks in Runner"})
            set_ticked(control<QCheckBox>(dialog, caption), true);
        // Each of the five listed boxes is ticked; the boxes left alone are checked below to stay
        // 0.
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(window_.get(), "&Adventure", "&Options...");
    ASSERT_TRUE(answered);

    const Adventure& adv = window_->session().adventure();
    EXPECT_EQ(adv.title, "The Lost Key");
    EXPECT_EQ(adv.author, "Ann Author");
    EXPECT_EQ(adv.wait_turns, 5);
    EXPECT_EQ(adv.not_understood, "Pardon?");
    // First Person is stored as 0, so choosing it replaces the Second Person default.
    EXPECT_EQ(adv.perspective, 0);
    EXPECT_EQ(adv.use_font, 1);
    // No font was chosen, so the stored font is the default text shown in the box.
    EXPECT_EQ(adv.font, "Arial, 12");
    EXPECT_EQ(adv.show_exits, 1);
    EXPECT_EQ(adv.eight_point, 1);
    EXPECT_EQ(adv.sound_enabled, 1);
    EXPECT_EQ(adv.no_map, 1);
    EXPECT_EQ(adv.no_mouse, 1);
    // Boxes the dialog never touched stay 0, which shows OK stores only what was changed.
    EXPECT_EQ(adv.battles_enabled, 0);
    EXPECT_EQ(adv.graphics_enabled, 0);
    EXPECT_EQ(adv.no_debugger, 0);
    EXPECT_TRUE(window_->session().modified());
    // The window title is "VORTAN Generator - " followed by the stored title, so it is updated as
    // soon as OK stores the options.
    EXPECT_EQ(window_->windowTitle(), "VORTAN Generator - The Lost Key");
}

TEST_F(AdventureDialogsTest, TheFontButtonTakesTheChosenFont) {
    // With use_font already on, the dialog opens with "Choose font" enabled, so the test can press
    // it without ticking "Set font as:".
    window_->session().adventure().use_font = 1;
    answer_dialog("Options", [&](QDialog* dialog) {
        // The font dialog's answer is nested inside the Options answer because pressing "Choose
        // font" opens the font dialog modally on top of Options.
        answer_dialog("Select Font", [](QDialog* fonts) {
            auto* font_dialog = qobject_cast<QFontDialog*>(fonts);
            ASSERT_NE(font_dialog, nullptr);
            QFont chosen = font_dialog->currentFont();
            // Only the point size is changed, so the check below depends on the size alone and not
            // on the installed font family.
            chosen.setPointSize(17);
            font_dialog->setCurrentFont(chosen);
            font_dialog->accept();
        });
        press(control<QPushButton>(dialog, "Choose font"));
        const QString shown = control<QLineEdit>(dialog, "Font")->text();
        // The box shows "family, size", so a size of 17 ends the text with ", 17"; the streamed
        // text appears only on failure.
        EXPECT_TRUE(shown.endsWith(", 17")) << shown.toStdString();
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Options...")->trigger();
    // After OK, the stored font string carries the chosen size in the same form the box showed.
    EXPECT_TRUE(window_->session().adventure().font.ends_with(", 17")) << window_->session().adventure().font;
}

TEST_F(AdventureDialogsTest, OptionsRefuseAnEmptyTitleAndCancelStoresNothing) {
    answer_dialog("Options", [&](QDialog* dialog) {
        // An empty title together with a changed author shows that a refused OK keeps none of the
        // edits.
        type_into(control<QLineEdit>(dialog, "Adventure title:"), "");
        type_into(control<QLineEdit>(dialog, "Author:"), "Someone");
        press(control<QPushButton>(dialog, "OK"));
        // With the title empty, OK leaves the dialog open and tells the author the one message
        // below.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"You must give your adventure a title!"});
        press(control<QPushButton>(dialog, "Cancel"));
    });
    action("&Options...")->trigger();
    // Cancel after a refused OK discards the author as well, and the session stays unmodified.
    EXPECT_EQ(window_->session().adventure().author, "Anonymous");
    EXPECT_EQ(window_->session().adventure().title, "Untitled");
    EXPECT_FALSE(window_->session().modified());
}

TEST_F(AdventureDialogsTest, TurningBattlesOffAsksAndNoKeepsThemOn) {
    open_rich("battles.taf");
    Adventure& adv = window_->session().adventure();
    // Adds an action to the second task that the battle clean-up is expected to remove; it is
    // checked only by the count of actions.
    adv.tasks[1].actions.push_back(Action{6, 1, 0, 5, 0, ""});
    // The answers are used in order: No to the first OK, then Yes to the second.
    ui_.answers = {Answer::kNo, Answer::kYes};
    answer_dialog("Options", [&](QDialog* dialog) {
        auto* battles = control<QCheckBox>(dialog, "Enable Battle System");
        ASSERT_NE(battles, nullptr);
        EXPECT_TRUE(battles->isChecked());
        type_into(control<QLineEdit>(dialog, "Author:"), "Kept");
        set_ticked(battles, false);
        press(control<QPushButton>(dialog, "OK"));
        // No: the box is ticked again and the dialog stays, with the other choices.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(battles->isChecked());
        EXPECT_EQ(control<QLineEdit>(dialog, "Author:")->text(), "Kept");
        // Answering No leaves the task's actions untouched, so nothing is removed until a later
        // Yes.
        EXPECT_EQ(adv.tasks[1].actions.size(), 1u);
        set_ticked(battles, false);
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Options...")->trigger();
    // Each OK with battles unticked asks once, so two presses give two questions.
    ASSERT_EQ(ui_.asked.size(), 2u);
    EXPECT_EQ(ui_.asked[0].text, "This will remove all references to Battles from your adventure.  Okay to continue?");
    EXPECT_EQ(ui_.asked[0].icon, Icon::kWarning);
    EXPECT_EQ(adv.battles_enabled, 0);
    // After Yes, the added action is gone, battles are off and the other edit ("Kept") is stored
    // in the same confirmation.
    EXPECT_TRUE(adv.tasks[1].actions.empty());
    EXPECT_EQ(adv.author, "Kept");
}

TEST_F(AdventureDialogsTest, IntroductionWithNoRoomsStoresMinusOne) {
    answer_dialog("Introduction", [&](QDialog* dialog) {
        auto* rooms = control<QComboBox>(dialog, "Start the adventure in room:");
        ASSERT_NE(rooms, nullptr);
        // With no rooms the start-room box is empty, and OK stores -1 as the start room.
        EXPECT_EQ(rooms->count(), 0);
        type_into(control<QPlainTextEdit>(dialog, "Text to show on startup:"), "Once upon a time.");
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Introduction...")->trigger();
    EXPECT_EQ(window_->session().adventure().start_room, -1);
    EXPECT_EQ(window_->session().adventure().intro_text, "Once upon a time.");
    EXPECT_TRUE(window_->session().modified());
}

// The introduction's paragraphs, the start room and "Display first room"
// reach the player; the first-person perspective speaks in every reply.
TEST_F(AdventureDialogsTest, IntroductionStartRoomAndPerspectivePlayInTheRunner) {
    add_room("Hall", "A bare hall.");
    add_room("Garden", "Roses everywhere.");
    answer_dialog("Introduction", [&](QDialog* dialog) {
        auto* rooms = control<QComboBox>(dialog, "Start the adventure in room:");
        ASSERT_NE(rooms, nullptr);
        // With rooms present, the box preselects the first room, Hall.
        EXPECT_EQ(rooms->currentText(), "Hall");
        // Garden is the second room, so start_room becomes its zero-based index 1.
        choose(rooms, "Garden");
        type_into(control<QPlainTextEdit>(dialog, "Text to show on startup:"), "You wake up.\n\nIt is morning.");
        set_ticked(control<QCheckBox>(dialog, "Display first room"), true);
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Introduction...")->trigger();
    const Adventure& adv = window_->session().adventure();
    EXPECT_EQ(adv.start_room, 1);
    // Line breaks typed into the text are stored as "\r\n", so "\n\n" becomes "\r\n\r\n".
    EXPECT_EQ(adv.intro_text, "You wake up.\r\n\r\nIt is morning.");
    EXPECT_EQ(adv.show_first_room, 1);

    answer_dialog("Options", [&](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Adventure title:"), "Morning");
        set_ticked(control<QRadioButton>(dialog, "First Person (ie. I ...)"), true);
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Options...")->trigger();

    // The queued choice answers the save dialog that save_adventure_as asks for.
    ui_.save_choices.push_back(chosen(path("morning.taf")));
    window_->save_adventure_as();
    ASSERT_FALSE(window_->session().modified());
    const RunnerTranscript played = play_in_runner(path("morning.taf"), {"inventory", "look"});
    ASSERT_TRUE(played.loaded) << played.start;
    // The Runner shows the title, then the introduction with the stored "\r\n" shown as "\n", then
    // Garden's long description because "Display first room" is ticked.
    EXPECT_EQ(played.start, "{cls}Loading...done.\n{cls}Morning\nYou wake up.\n\nIt is morning.\nRoses everywhere.\n");
    EXPECT_EQ(played.replies, (std::vector<std::string>{"I am carrying nothing.\n", "Roses everywhere.\n"}));
}

TEST_F(AdventureDialogsTest, IntroductionCancelStoresNothing) {
    add_room("Hall", "A bare hall.");
    add_room("Garden", "Roses everywhere.");
    answer_dialog("Introduction", [&](QDialog* dialog) {
        choose(control<QComboBox>(dialog, "Start the adventure in room:"), "Garden");
        type_into(control<QPlainTextEdit>(dialog, "Text to show on startup:"), "Not kept.");
        press(control<QPushButton>(dialog, "Cancel"));
    });
    action("&Introduction...")->trigger();
    // After Cancel, the start room keeps its default 0 and the introduction text stays empty, even
    // though Garden and new text were chosen.
    EXPECT_EQ(window_->session().adventure().start_room, 0);
    EXPECT_EQ(window_->session().adventure().intro_text, "");
    EXPECT_FALSE(window_->session().modified());
}

// The texts' sound and picture buttons show while the adventure enables
// sounds and graphics; hidden, they keep what the texts had.
TEST_F(AdventureDialogsTest, IntroductionAndWinningCarryASoundAndAPicture) {
    Adventure& adv = window_->session().adventure();
    adv.sound_enabled = 1;
    adv.graphics_enabled = 1;
    // Both file choices are queued in order: the first answers the sound button's file request and
    // the second answers the picture button's.
    ui_.open_choices = {chosen(path("creak.wav")), chosen(path("house.png"))};
    answer_dialog("Introduction", [&](QDialog* dialog) {
        auto* sound = control<QToolButton>(dialog, "Introduction sound");
        auto* picture = control<QToolButton>(dialog, "Introduction picture");
        ASSERT_TRUE(sound && picture);
        EXPECT_TRUE(sound->isVisible());
        press(sound);  // a file to play once
        // The second press asks for no file; it only switches the chosen sound to play in a loop,
        // stored as a "##" suffix.
        press(sound);  // then in a loop
        press(picture);
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Introduction...")->trigger();
    EXPECT_EQ(adv.intro_sound, path("creak.wav") + "##");
    EXPECT_EQ(adv.intro_picture, path("house.png"));

    // Sounds are switched off while graphics stay on, so only the Winning sound button should be
    // hidden.
    adv.sound_enabled = 0;
    adv.win_sound = "fanfare.wav";
    answer_dialog("Winning the adventure", [&](QDialog* dialog) {
        EXPECT_FALSE(control<QToolButton>(dialog, "Winning sound")->isVisible());
        EXPECT_TRUE(control<QToolButton>(dialog, "Winning picture")->isVisible());
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Winning...")->trigger();
    // The hidden sound button leaves the stored winning sound as it was after OK.
    EXPECT_EQ(adv.win_sound, "fanfare.wav");
    // Two file requests in all, both from the Introduction dialog, show that the Winning dialog
    // asked for no file.
    EXPECT_EQ(ui_.open_requests.size(), 2u);
}

TEST_F(AdventureDialogsTest, WinningStoresItsParagraphs) {
    answer_dialog("Winning the adventure", [&](QDialog* dialog) {
        // The text box is found by the explanation text that labels it, and the loop below checks
        // that a label showing that text exists.
        auto* text = control<QPlainTextEdit>(dialog, QString::fromLatin1(kWinningExplanation));
        ASSERT_NE(text, nullptr);
        bool explained = false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            explained = explained || label->text() == QString::fromLatin1(kWinningExplanation);
        EXPECT_TRUE(explained);
        type_into(text, "You found the key!\nThe end.");
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Winning...")->trigger();
    // As with the introduction, the typed "\n" is stored as "\r\n".
    EXPECT_EQ(window_->session().adventure().win_text, "You found the key!\r\nThe end.");
    EXPECT_TRUE(window_->session().modified());

    // Opened again, it shows the same text; confirming unchanged still counts.
    window_->session().document().modified = false;
    answer_dialog("Winning the adventure", [&](QDialog* dialog) {
        // On reopening, the stored "\r\n" is shown as "\n" again.
        EXPECT_EQ(control<QPlainTextEdit>(dialog, QString::fromLatin1(kWinningExplanation))->toPlainText(),
                  "You found the key!\nThe end.");
        press(control<QPushButton>(dialog, "OK"));
    });
    action("&Winning...")->trigger();
    EXPECT_TRUE(window_->session().modified());
}

// Opens each Adventure menu dialog in turn; every one must be a real dialog with named controls,
// and nothing may be told to the author.
TEST_F(AdventureDialogsTest, TheMenuOpensTheRealDialogsWithoutAPlaceholderNote) {
    const struct {
        const char* item;
        const char* caption;
    } entries[] = {{"&Introduction...", "Introduction"},
                   {"&Options...", "Options"},
                   {"&Winning...", "Winning the adventure"},
                   {"&Player...", "Amend Player"},
                   {"&Advanced...", "Advanced"}};
    for (const auto& entry : entries) {
        bool opened = false;
        answer_dialog(entry.caption, [&](QDialog* dialog) {
            opened = true;
            // Every control a screen reader or a test reaches has a name.
            for (QWidget* w : dialog->findChildren<QWidget*>()) {
                // Only these input types are checked; labels and plain containers need no name.
                const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                   qobject_cast<QAbstractButton*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                   qobject_cast<QListWidget*>(w);
                // (the parts that a combo box or a tab strip are made of aside)
                const bool part = qobject_cast<QComboBox*>(w->parentWidget()) ||
                                  qobject_cast<QTabBar*>(w->parentWidget());
                // Widgets a combo box or tab bar builds inside itself are skipped, since their
                // names are not set by the dialog.
                if (!input || part) continue;
                auto* button = qobject_cast<QAbstractButton*>(w);
                // On failure, the message names the dialog, the widget's class and, for buttons,
                // their text.
                EXPECT_FALSE(w->accessibleName().isEmpty())
                    << entry.caption << ": " << w->metaObject()->className() << " "
                    << (button ? button->text().toStdString() : std::string());
            }
            // Rejecting each dialog leaves the adventure unchanged before the next menu item is
            // triggered.
            dialog->reject();
        });
        action(entry.item)->trigger();
        EXPECT_TRUE(opened) << entry.item;
    }
    // A menu item that only showed a note would have told the author something, so the list of
    // told messages must stay empty.
    EXPECT_TRUE(ui_.told.empty()) << ui_.told_texts().front();
}

}  // namespace
}  // namespace vortan::test
