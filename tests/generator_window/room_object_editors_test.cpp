// The room and object editors as an author uses them: every way of opening
// them, the real dialogs filled in and confirmed, the records they store,
// and the adventure played in the Runner's engine afterwards.
#include "editor_dialog_helpers.h"
#include "generator_window_fixture.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>

#include "generator/room_form.h"
#include "generator/window/object_dialog.h"
#include "generator/window/room_dialog.h"
#include "model/taf_reader.h"
#include "generator/runner_transcript.h"

namespace vortan::test {
namespace {

// Fixture for the room and object editors. Most tests open the dialog through one of the window's
// entries; a few build a dialog class directly on a local Adventure.
class EditorTest : public GeneratorWindowTest {
protected:
    Adventure& adventure() { return window_->session().adventure(); }

    // Opens a dialog with `open`, lets `fill` work it (it must close it),
    // and reports the dialog's caption.
    QString run_dialog(const std::function<void()>& open, const std::function<void(QDialog*)>& fill) {
        // run_modal returns the dialog's caption, which is how the tests tell "Add a room" from
        // "Edit a room".
        return run_modal(open, fill);
    }

    static void confirm(QDialog* dialog, const QString& caption) { press(dialog, caption); }

    // A room named `name` added through the Create menu.
    void add_room_named(const QString& name, const std::function<void(QDialog*)>& more = {}) {
        // more runs before the confirm press, so whatever it types or ticks is part of the stored
        // room.
        run_dialog([this] { action("&Room...")->trigger(); },
                   [&](QDialog* d) {
                       type(d, "Short room description:", name);
                       if (more) more(d);
                       confirm(d, "Add room");
                   });
    }
};

// Three entries open the add dialog (Create menu, toolbar, list context menu) and three open the
// edit dialog (Enter, double-click, context menu). Each one is checked by its caption.
TEST_F(EditorTest, EveryEntryOpensTheRoomEditor) {
    EXPECT_EQ(run_dialog([this] { action("&Room...")->trigger(); },
                         [](QDialog* d) {
                             EXPECT_EQ(tabs_of(d)->currentIndex(), 0);
                             EXPECT_EQ(tabs_of(d)->tabText(0), "Description");
                             EXPECT_EQ(tabs_of(d)->tabText(1), "Directions");
                             d->reject();
                         }),
              "Add a room");
    // Cancelling leaves the adventure unchanged and unmodified. The modified flag is tested again
    // once a room has been added.
    EXPECT_EQ(adventure().room_count(), 0) << "Cancel adds nothing";
    EXPECT_FALSE(window_->session().modified());

    QAction* toolbar_add = nullptr;
    // The toolbar action is found by its text. If the caption changes, the assertion below fails.
    for (QAction* a : window_->toolbar()->actions())
        if (a->text() == "Add Room") toolbar_add = a;
    ASSERT_NE(toolbar_add, nullptr);
    EXPECT_EQ(run_dialog([&] { toolbar_add->trigger(); }, [](QDialog* d) { d->reject(); }), "Add a room");

    generator::ListWindow* rooms = list(RecordKind::kRoom);
    // Context-menu action 0 adds and action 1 edits, in both the room list and the object list.
    EXPECT_EQ(run_dialog([&] { rooms->context_menu()->actions()[0]->trigger(); }, [](QDialog* d) { d->reject(); }),
              "Add a room");

    add_room_named("hall");
    ASSERT_EQ(adventure().room_count(), 1);
    // Typed as "hall", listed as "Hall": the editor capitalises the short description.
    EXPECT_EQ(rooms->list()->item(0)->text(), "Hall");
    EXPECT_EQ(rooms->count_text(), "Number of rooms: 1");
    EXPECT_TRUE(rooms->isVisible());
    EXPECT_TRUE(window_->session().modified());

    // Edit: Enter, double-click and the context menu, on the selected line.
    rooms->select(0);
    // The key event goes straight to the list widget, as a key press would when the list has
    // focus.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    auto check_edit = [](QDialog* d) {
        EXPECT_EQ(control<QLineEdit>(d, "Short room description:")->text(), "Hall");
        d->reject();
    };
    EXPECT_EQ(run_dialog([&] { QApplication::sendEvent(rooms->list(), &enter); }, check_edit), "Edit a room");
    EXPECT_EQ(run_dialog([&] { emit rooms->list()->itemDoubleClicked(rooms->list()->item(0)); }, check_edit),
              "Edit a room");
    EXPECT_EQ(run_dialog([&] { rooms->context_menu()->actions()[1]->trigger(); }, check_edit), "Edit a room");
    // gtest streams the message only on failure, so front() is called only when told is non-empty.
    EXPECT_TRUE(ui_.told.empty()) << ui_.told_texts().front();
}

TEST_F(EditorTest, TheRoomEditorStoresWhatIsTypedAndChosen) {
    add_room_named("hall", [](QDialog* d) {
        // Enter adds no line break; the description stays one paragraph.
        type(d, "Long room description:  (This is always displayed, except when [3] is true)", "A wide");
        QTest::keyClick(control<QPlainTextEdit>(d, "Long room description:  (This is always displayed, except when "
                                                   "[3] is true)"),
                        Qt::Key_Return);
        type(d, "Long room description:  (This is always displayed, except when [3] is true)", " hall.");
        EXPECT_EQ(control<QLineEdit>(d, "Short room description:")->text(), "Hall") << "shown with its capital";
    });
    ASSERT_EQ(adventure().room_count(), 1);
    EXPECT_EQ(adventure().room(1).short_desc, "Hall");
    EXPECT_EQ(adventure().room(1).long_desc, "A wide hall.");

    // The second room leads south to the hall; the return exit is offered.
    ui_.answers = {Answer::kYes};
    add_room_named("kitchen", [](QDialog* d) {
        tabs_of(d)->setCurrentIndex(1);
        // Each exit's task and state combos are enabled in sequence: the task only after a
        // destination is chosen, and the state only after a task.
        QComboBox* task = control<QComboBox>(d, "Move South to only if");
        EXPECT_FALSE(task->isEnabled()) << "no task without a destination";
        choose(d, "Move South to", "Hall");
        EXPECT_TRUE(task->isEnabled());
        EXPECT_FALSE(control<QComboBox>(d, "Move South to is")->isEnabled()) << "no state without a task";
        // A new adventure offers only four compass points; the rich file below has all eight
        // enabled.
        EXPECT_FALSE(control<QComboBox>(d, "Move NorthEast to")->isEnabled()) << "four compass points only";
    });
    ASSERT_EQ(adventure().room_count(), 2);
    ASSERT_EQ(ui_.asked.size(), 1u);
    EXPECT_EQ(ui_.asked[0].text, "Would you like to also move North from Hall to Kitchen?");
    // Exit is {destination, task, state}. Room 2 leads south to room 1 with no task.
    EXPECT_EQ(adventure().room(2).exits[kSouth], (Exit{1, 0, 0}));
    // Answering Yes added the matching North exit from the Hall to room 2.
    EXPECT_EQ(adventure().room(1).exits[kNorth], (Exit{2, 0, 0}));

    // A dark room: "NOT holding" nothing, objects hidden.
    add_room_named("cellar", [](QDialog* d) {
        tick(d, "and hide objects:");
        type(d, "[3] text", "It is pitch dark.");
    });
    const Room& cellar = adventure().room(3);
    // Ticking "hide objects" with text stores condition 1 and keeps the text as cond_desc.
    EXPECT_EQ(stored_condition(cellar), 1);
    EXPECT_EQ(cellar.cond_desc, "It is pitch dark.");
}

TEST_F(EditorTest, AnEmptyShortDescriptionKeepsTheDialogOpen) {
    run_dialog([this] { action("&Room...")->trigger(); },
               [this](QDialog* d) {
                   confirm(d, "Add room");
                   EXPECT_TRUE(d->isVisible());
                   ASSERT_EQ(ui_.told.size(), 1u);
                   EXPECT_EQ(ui_.told[0], (Notice{Icon::kWarning, "", "You must give the room a short description!"}));
                   type(d, "Short room description:", "Porch");
                   confirm(d, "Add room");
                   EXPECT_FALSE(d->isVisible());
               });
    ASSERT_EQ(adventure().room_count(), 1);
    EXPECT_EQ(adventure().room(1).short_desc, "Porch");
}

TEST_F(EditorTest, ExitsListRoomGroupsAfterTheRoomsAndTasksWithTheirState) {
    open_rich("tale.taf");
    generator::ListWindow* rooms = list(RecordKind::kRoom);
    // Row kAttic - 1 is the Attic, as with the Hall earlier.
    rooms->select(kAttic - 1);
    run_dialog([&] { rooms->context_menu()->actions()[1]->trigger(); },
               [](QDialog* d) {
                   QComboBox* west = control<QComboBox>(d, "Move West to");
                   // Room groups come after the five rooms, and "Anywhere" comes last. Their
                   // destination numbers go on from the rooms, so Downstairs is 6 and Cellars is
                   // 7.
                   EXPECT_EQ(lines_of(west).join(",").toStdString(),
                             "-not selected-,Hall,Kitchen,Cellar,Garden,Attic,Downstairs,Cellars,Outside,Anywhere");
                   choose(d, "Move West to", "Cellars");
                   choose(d, "Move West to only if", "dig hole");
                   choose(d, "Move West to is", "Not completed");
                   EXPECT_TRUE(control<QComboBox>(d, "Move NorthWest to")->isEnabled()) << "eight points in use";
                   choose(d, "[3] Or show below, if player is", "wearing");
                   // Entry 0 is a placeholder, so the hat, the fourth object, is stored as 4
                   // below.
                   EXPECT_EQ(lines_of(control<QComboBox>(d, "[3] object")).join(",").toStdString(),
                             "- not selected -,a red box,a green box,a blue box,a hat");
                   choose(d, "[3] object", "a hat");
                   choose(d, "[1] If task", "light lamp");
                   confirm(d, "Update room");
               });
    const Room& attic = adventure().room(kAttic);
    EXPECT_EQ(attic.exits[kWest], (Exit{7, 3, 1})) << "the second group of five rooms is 7";
    EXPECT_EQ(attic.cond_type, 3);
    EXPECT_EQ(attic.cond_object, 4);
    EXPECT_EQ(attic.alt_task[0], 2);
    // Choosing a room group as the destination raises no return-exit question, so no answer needs
    // to be queued.
    EXPECT_TRUE(ui_.asked.empty()) << "no return exit is asked for a room group";
}

TEST_F(EditorTest, EveryEntryOpensTheObjectEditorAndEditingCanBeCancelled) {
    open_rich("tale.taf");
    // A full copy taken beforehand lets the cancels below be checked against the whole adventure,
    // not one field.
    const Adventure before = adventure();
    generator::ListWindow* objects = list(RecordKind::kObject);
    // Object constants index the zero-based object vector directly (objects[kHat] below), so no -
    // 1 is needed, unlike for rooms.
    objects->select(kCoin);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(run_dialog([&] { QApplication::sendEvent(objects->list(), &enter); },
                         [](QDialog* d) {
                             EXPECT_EQ(control<QLineEdit>(d, "Object Name:")->text(), "coin");
                             EXPECT_EQ(tabs_of(d)->tabText(0), "Definition");
                             EXPECT_EQ(tabs_of(d)->tabText(1), "Attributes");
                             d->reject();
                         }),
              "Edit object");
    // The dialog was only opened and rejected, so nothing may change and the session stays
    // unmodified.
    EXPECT_EQ(adventure(), before);
    EXPECT_FALSE(window_->session().modified());
    EXPECT_EQ(run_dialog([this] { action("&Object...")->trigger(); }, [](QDialog* d) { d->reject(); }),
              "Add an object");
    QAction* toolbar_add = nullptr;
    for (QAction* a : window_->toolbar()->actions())
        if (a->text() == "Add Object") toolbar_add = a;
    ASSERT_NE(toolbar_add, nullptr);
    EXPECT_EQ(run_dialog([&] { toolbar_add->trigger(); }, [](QDialog* d) { d->reject(); }), "Add an object");
    EXPECT_EQ(adventure(), before);
}

TEST_F(EditorTest, TheObjectEditorStoresItsEncodings) {
    open_rich("tale.taf");
    run_dialog([this] { action("&Object...")->trigger(); },
               [this](QDialog* d) {
                   // A new object is static, with no room flagged.
                   EXPECT_TRUE(control<QAbstractButton>(d, "Static")->isChecked());
                   EXPECT_FALSE(control<QComboBox>(d, "Initial position:")->isEnabled());
                   // An empty name raises a warning and the dialog stays open, so the same dialog
                   // is filled in and confirmed again below.
                   confirm(d, "Add object");
                   ASSERT_EQ(ui_.told.size(), 1u);
                   EXPECT_EQ(ui_.told[0].text, "You must give the object a name!");
                   // The trailing spaces in the prefix are trimmed on store, as the prefix check
                   // after the dialog shows.
                   type(d, "Object Prefix:", "a  ");
                   type(d, "Object Name:", "sack");
                   tick(d, "Dynamic");
                   choose(d, "Initial position:", "Kitchen");
                   // With a room chosen as the initial position there is no parent to pick.
                   EXPECT_FALSE(control<QComboBox>(d, "Parent:")->isEnabled());
                   tabs_of(d)->setCurrentIndex(1);
                   tick(d, "Object is a container,");
                   auto* digit = control<QLineEdit>(d, "which can hold");
                   digit->setFocus();
                   // The field holds one digit and each key replaces it, so "73" leaves 3.
                   QTest::keyClicks(digit, "73");  // each key replaces the digit
                   choose(d, "Size of the objects held", "Large");
                   choose(d, "Object is (size)", "Small ");
                   choose(d, "and (weight)", "Heavy");
                   tick(d, "Object can be opened and closed, and starts off");
                   choose(d, "starts off", "Open");
                   confirm(d, "Add object");
               });
    ASSERT_EQ(adventure().objects.size(), 9u);
    const Object& sack = adventure().objects.back();
    EXPECT_EQ(sack.prefix, "a");
    EXPECT_EQ(sack.is_static, 0);
    // Room positions follow four other position codes, so the Kitchen is stored as 4 plus its
    // zero-based room index.
    EXPECT_EQ(sack.location, 4 + kKitchen - 1);
    // Count in the tens, held size in the units: 3 objects of Large size give 33.
    EXPECT_EQ(sack.capacity, 33) << "three large objects";
    // Size and weight are indexes into their combos: "Small " is index 1 and "Heavy" is index 3,
    // giving 1 * 10 + 3 = 13.
    EXPECT_EQ(sack.size * 10 + sack.weight, 13) << "the second size and the fourth weight";
    EXPECT_EQ(sack.open_state, 6);
    // The new object is appended ninth, and its list line joins prefix and name.
    EXPECT_EQ(list(RecordKind::kObject)->list()->item(8)->text(), "a sack");
}

TEST_F(EditorTest, TheObjectTicksFollowTheirRules) {
    open_rich("tale.taf");  // battles enabled
    list(RecordKind::kObject)->select(kHat);
    run_dialog([this] { list(RecordKind::kObject)->context_menu()->actions()[1]->trigger(); },
               [](QDialog* d) {
                   QComboBox* position = control<QComboBox>(d, "Initial position:");
                   // In the rich file the hat starts worn by the Player, so the wearable controls
                   // are in use.
                   EXPECT_EQ(position->currentText(), "Worn by someone");
                   EXPECT_EQ(control<QComboBox>(d, "Worn by who:")->currentText(), "Player");
                   tabs_of(d)->setCurrentIndex(1);
                   tick(d, "and is armour with protection value:");
                   EXPECT_TRUE(control<QSpinBox>(d, "Protection value")->isEnabled());
                   // Unticking wearable: no more "Worn by someone", the hat is hidden, no armour.
                   tick(d, "Object is wearable", false);
                   // Removing the "Worn by someone" option moves the position to Hidden, and the
                   // armour tick and its spin box go with it.
                   EXPECT_EQ(position->currentText(), "Hidden");
                   EXPECT_EQ(position->findText("Worn by someone"), -1);
                   EXPECT_FALSE(control<QAbstractButton>(d, "and is armour with protection value:")->isChecked());
                   EXPECT_FALSE(control<QSpinBox>(d, "Protection value")->isEnabled());
                   // Held by Bob.
                   choose(d, "Initial position:", "Held by someone");
                   EXPECT_EQ(lines_of(control<QComboBox>(d, "Held by who:")).join(",").toStdString(),
                             "Player,Alice,Bob,Carol");
                   choose(d, "Held by who:", "Bob");
                   // Static: the dynamic controls are disabled, the room list enabled.
                   tick(d, "Static");
                   EXPECT_FALSE(position->isEnabled());
                   EXPECT_FALSE(control<QAbstractButton>(d, "Object is wearable")->isEnabled());
                   EXPECT_FALSE(control<QComboBox>(d, "Object is (size)")->isEnabled());
                   EXPECT_FALSE(control<QAbstractButton>(d, "Object is edible")->isEnabled());
                   EXPECT_TRUE(control<QListWidget>(d, "Object exists in:")->isEnabled());
                   tick(d, "Dynamic");
                   EXPECT_TRUE(position->isEnabled());
                   // Switching to Static and back keeps the chosen holder, so the stored parent is
                   // Bob.
                   EXPECT_EQ(control<QComboBox>(d, "Held by who:")->currentText(), "Bob");
                   confirm(d, "Update object");
               });
    const Object& hat = adventure().objects[kHat];
    EXPECT_EQ(hat.wearable, 0);
    EXPECT_EQ(hat.location, 1);
    EXPECT_EQ(hat.parent, 2);
    // With the armour tick cleared, the protection value is stored as -1.
    EXPECT_EQ(hat.armour_value, -1);
}

TEST_F(EditorTest, BattleControlsAreHiddenWhileBattlesAreOff) {
    Adventure adv = rich_adventure();
    adv.battles_enabled = 0;
    // The dialog is built on a local copy of the adventure, so the window's session is never
    // touched.
    generator::ObjectDialog dialog(generator::EditorContext{adv, ui_}, &adv.objects[kHat], window_.get());
    dialog.show();
    // On the shown second tab, a widget is invisible to the dialog only if it has been hidden on
    // purpose, which is what isVisibleTo tests.
    dialog.tabs()->setCurrentIndex(1);
    for (const char* name : {"Protection value", "with hit value:", "Method:"})
        EXPECT_FALSE(control<QWidget>(&dialog, name)->isVisibleTo(&dialog)) << name;
    EXPECT_FALSE(control<QWidget>(&dialog, "and is armour with protection value:")->isVisibleTo(&dialog));
    // The weapon tick stays visible, so only its battle details depend on the battles option.
    EXPECT_TRUE(control<QWidget>(&dialog, "Object can be used as a weapon")->isVisibleTo(&dialog));
    dialog.reject();
}

TEST_F(EditorTest, MakingAnObjectStaticRenumbersTheReferencesToDynamicObjects) {
    open_rich("tale.taf");
    // Task 5's first restriction names the blue box, the fourth dynamic object (3 + 3).
    ASSERT_EQ(adventure().tasks[4].restrictions[0].subject, 6);
    list(RecordKind::kObject)->select(kCoin);
    run_dialog([this] { list(RecordKind::kObject)->context_menu()->actions()[1]->trigger(); },
               [](QDialog* d) {
                   tick(d, "Static");
                   confirm(d, "Update object");
               });
    // A static object has no dynamic location, so it is reset to 0.
    EXPECT_EQ(adventure().objects[kCoin].is_static, 1);
    EXPECT_EQ(adventure().objects[kCoin].location, 0);
    // The coin came before the blue box among the dynamic objects, so removing it lowers every
    // later dynamic reference by one: 6 becomes 5.
    EXPECT_EQ(adventure().tasks[4].restrictions[0].subject, 5) << "the blue box is now the third dynamic object";
    // The task's action giving the coin to Alice named the coin: it is gone.
    ASSERT_EQ(adventure().tasks[4].actions.size(), 1u);
    EXPECT_EQ(adventure().tasks[4].actions[0].kind, 2);
}

TEST_F(EditorTest, MediaButtonsCycleAndShowOnlyWithTheirOptions) {
    Adventure adv;
    // Sound on and graphics off, so only the sound button of each media pair is shown.
    adv.sound_enabled = 1;
    adv.graphics_enabled = 0;
    // Only one click of the cycle asks for a file. rain.wav answers that request, and the nullopt
    // makes the fifth click a cancelled choice.
    ui_.open_choices = {chosen(path("rain.wav")), std::nullopt};
    generator::RoomDialog dialog(generator::EditorContext{adv, ui_}, nullptr, window_.get());
    dialog.show();
    QToolButton* sound = control<QToolButton>(&dialog, "Long room description sound");
    QToolButton* picture = control<QToolButton>(&dialog, "Long room description picture");
    EXPECT_TRUE(sound->isVisibleTo(&dialog));
    EXPECT_FALSE(picture->isVisibleTo(&dialog));
    EXPECT_EQ(sound->toolTip(), "No Sound");
    const std::vector<std::string> tips = {"Play Sound", "Loop Sound", "Stop All Sounds", "No Sound"};
    std::vector<std::string> seen;
    // The cycle runs No Sound, Play, Loop, Stop All, No Sound. Only the step to Play asks for a
    // file, so one request is recorded.
    for (int click = 0; click < 4; ++click) {
        sound->click();
        seen.push_back(sound->toolTip().toStdString());
    }
    EXPECT_EQ(seen, tips);
    ASSERT_EQ(ui_.open_requests.size(), 1u);
    EXPECT_EQ(ui_.open_requests[0].title, "Locate a Sound file");
    sound->click();  // cancelled: still no sound
    EXPECT_EQ(sound->toolTip(), "No Sound");
    // Play, then store.
    ui_.open_choices = {chosen(path("drip.wav"))};
    // The [3] text's own button takes drip.wav and is left on Play, so it is stored.
    control<QToolButton>(&dialog, "[3] sound")->click();
    type(&dialog, "Short room description:", "Well");
    dialog.accept();
    EXPECT_EQ(dialog.room().sounds[kDarkDescMedia], path("drip.wav"));
    // The long description's button went all the way round back to No Sound, so it stores an empty
    // path.
    EXPECT_EQ(dialog.room().sounds[kLongDescMedia], "");
}

TEST_F(EditorTest, ThePreviewPlaysOnlyAFileThatIsThere) {
    Adventure adv;
    adv.sound_enabled = 1;
    ui_.open_choices = {chosen(path("missing.wav"))};
    // The buttons are built without a dialog, and their file chooser comes from a context on a
    // fresh adventure with sound on.
    generator::MediaButtons buttons(QStringLiteral("Test"), generator::EditorContext{adv, ui_}.file_chooser());
    EXPECT_FALSE(buttons.preview_sound()) << "no sound chosen";
    buttons.sound_button()->click();
    // missing.wav was chosen but does not exist on disk, so the preview declines to play it.
    EXPECT_FALSE(buttons.preview_sound()) << "the file is not there";
    buttons.set_values("##", "");
    EXPECT_FALSE(buttons.preview_sound()) << "stop all sounds plays nothing";
}

}  // namespace
}  // namespace vortan::test
