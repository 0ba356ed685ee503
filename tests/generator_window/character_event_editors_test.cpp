// The character and event editors as an author uses them: every way of
// opening them, the real dialogs (and the walk, step and topic dialogs
// inside the character dialog) filled in and confirmed, and the records
// they store.
#include "editor_dialog_helpers.h"
#include "generator_window_fixture.h"

#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidget>

namespace vortan::test {
namespace {

// Fixture for the character and event editor tests. Each test either starts from the window's
// empty adventure or loads tale.taf through open_rich, drives the real dialogs with run_modal, and
// then reads the stored records back.
class CharacterEventEditors : public GeneratorWindowTest {
protected:
    // Returns the live adventure held by the window's session. Tests use it to read what a dialog
    // stored and to plant data (walks, battles_enabled) before a dialog opens.
    Adventure& adventure() { return window_->session().adventure(); }

    // Finds a toolbar action by its exact text. When none matches, it records a non-fatal gtest
    // failure and returns nullptr, so the missing button is reported by name.
    QAction* toolbar_button(const QString& text) const {
        for (QAction* a : window_->toolbar()->actions())
            if (a->text() == text) return a;
        ADD_FAILURE() << "no toolbar button " << text.toStdString();
        return nullptr;
    }

    // Every way of opening the editor of `kind` on line `row` (which is selected).
    void expect_every_edit_entry(RecordKind kind, int row, const QString& caption,
                                 const std::function<void(QDialog*)>& check) {
        // The row is selected before any entry is tried, because the context menu's edit action
        // works on the current selection rather than on a row it is given.
        generator::ListWindow* window = list(kind);
        window->select(row);
        // One Return key press is built once and sent synchronously to the list, where it opens
        // the editor on the selected row.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        EXPECT_EQ(run_modal([&] { QApplication::sendEvent(window->list(), &enter); }, check), caption);
        // The double-click is simulated by emitting the list's itemDoubleClicked signal for the
        // item at row, not by a mouse event, so the item does not need to be laid out or visible.
        EXPECT_EQ(run_modal([&] { emit window->list()->itemDoubleClicked(window->list()->item(row)); }, check),
                  caption);
        // Index 1 of the list's context menu is the edit entry; the tests use index 0 to add.
        // `check` runs on each dialog and closes it, as the callers do with Cancel.
        EXPECT_EQ(run_modal([&] { window->context_menu()->actions()[1]->trigger(); }, check), caption);
    }

    // A step added in the walk dialog `walk`.
    static void add_step(QDialog* walk, const QString& place, const QString& turns) {
        // Before filling a new step, asserts the step dialog's defaults (place "Hidden", stay
        // "1"). Every call therefore also checks that a fresh step does not carry over the
        // previous one.
        run_modal([walk] { press(walk, "&Add"); },
                  [&](QDialog* step) {
                      EXPECT_EQ(control<QComboBox>(step, "Where should character move to:")->currentText(), "Hidden");
                      EXPECT_EQ(control<QLineEdit>(step, "How long should they stay here:")->text(), "1");
                      choose(step, "Where should character move to:", place);
                      // Uses retype rather than type, because the stay box already holds the
                      // default "1".
                      retype(step, "How long should they stay here:", turns);
                      press(step, "OK");
                  });
    }

    // A topic added through "New subject" in the character dialog `d`.
    static void add_topic(QDialog* d, const QString& subjects, const QString& reply) {
        // Adds a topic with no task condition; the "but if task" choice is left as the dialog
        // opened it.
        run_modal([d] { press(d, "New subject"); },
                  [&](QDialog* topic) {
                      type(topic, "Subject(s):", subjects);
                      type(topic, "Reply to the above:", reply);
                      press(topic, "OK");
                  });
    }
};

// Three ways to add and three ways to edit must all open the character dialog. Every dialog is
// cancelled, and afterwards the adventure must equal the copy taken before, the session must not
// be marked modified, and no message may have been shown.
TEST_F(CharacterEventEditors, EveryEntryOpensTheCharacterEditor) {
    open_rich("tale.taf");
    // A copy, not a reference, so the later comparison catches any change the dialogs made.
    const Adventure before = adventure();
    // reject() closes the dialog as a cancel without going through any of its buttons.
    auto cancel = [](QDialog* d) { d->reject(); };
    EXPECT_EQ(run_modal([this] { action("&Character...")->trigger(); }, cancel), "Add a character");
    EXPECT_EQ(run_modal([this] { toolbar_button("Add Character")->trigger(); }, cancel), "Add a character");
    EXPECT_EQ(run_modal([this] { list(RecordKind::kCharacter)->context_menu()->actions()[0]->trigger(); }, cancel),
              "Add a character");
    // Row 1 of tale.taf's characters is Bob. Each edit entry must open on the Details tab (index
    // 0), with Battles present as tab 3.
    expect_every_edit_entry(RecordKind::kCharacter, 1, "Edit character Bob", [](QDialog* d) {
        EXPECT_EQ(control<QLineEdit>(d, "Name of character:")->text(), "Bob");
        EXPECT_EQ(tabs_of(d)->currentIndex(), 0);
        EXPECT_EQ(tabs_of(d)->tabText(0), "Details");
        EXPECT_EQ(tabs_of(d)->tabText(3), "Battles");
        press(d, "Cancel");
    });
    EXPECT_EQ(adventure(), before) << "Cancel changes nothing";
    EXPECT_FALSE(window_->session().modified());
    // The streamed text is built only when the expectation fails, that is when told is not empty,
    // so front() always has an element to read.
    EXPECT_TRUE(ui_.told.empty()) << ui_.told_texts().front();
}

// The same six entries for the event editor; row 2 of tale.taf's events is the one named "sunset".
TEST_F(CharacterEventEditors, EveryEntryOpensTheEventEditor) {
    open_rich("tale.taf");
    const Adventure before = adventure();
    auto cancel = [](QDialog* d) { d->reject(); };
    EXPECT_EQ(run_modal([this] { action("&Event...")->trigger(); }, cancel), "Add an Event");
    EXPECT_EQ(run_modal([this] { toolbar_button("Add Event")->trigger(); }, cancel), "Add an Event");
    EXPECT_EQ(run_modal([this] { list(RecordKind::kEvent)->context_menu()->actions()[0]->trigger(); }, cancel),
              "Add an Event");
    expect_every_edit_entry(RecordKind::kEvent, 2, "Edit an Event", [](QDialog* d) {
        EXPECT_EQ(control<QLineEdit>(d, "Short name for this event:")->text(), "sunset");
        EXPECT_EQ(tabs_of(d)->tabText(0), "Timings");
        EXPECT_EQ(tabs_of(d)->tabText(1), "Description");
        EXPECT_EQ(tabs_of(d)->tabText(2), "Advanced");
        press(d, "Cancel");
    });
    EXPECT_EQ(adventure(), before);
    EXPECT_FALSE(window_->session().modified());
    EXPECT_TRUE(ui_.told.empty()) << ui_.told_texts().front();
}

// With an empty adventure, the in-room text starts as "Someone is here." and is rebuilt from the
// name as it is typed, with the first letter capitalised: "hamish" gives "Hamish is here.". This
// continues until the author edits that text directly.
TEST_F(CharacterEventEditors, TheInTheRoomTextFollowsTheNameUntilTheAuthorChangesIt) {
    run_modal([this] { action("&Character...")->trigger(); },
              [this](QDialog* d) {
                  auto* here = control<QLineEdit>(d, "What to show when character is in the room:");
                  EXPECT_EQ(here->text(), "Someone is here.");
                  EXPECT_EQ(control<QAbstractButton>(d, "Male")->isChecked(), true);
                  type(d, "Name of character:", "hamish");
                  EXPECT_EQ(control<QLineEdit>(d, "Name of character:")->text(), "Hamish");
                  EXPECT_EQ(here->text(), "Hamish is here.");
                  tabs_of(d)->setCurrentIndex(1);
                  // After this edit the in-room text belongs to the author, so the name change
                  // below must leave it alone.
                  retype(d, "What to show when character is in the room:", "Hamish whistles.");
                  tabs_of(d)->setCurrentIndex(0);
                  // type appends, so the name box now holds more than "Hamish"; only the in-room
                  // text is checked here.
                  type(d, "Name of character:", " mac");
                  EXPECT_EQ(here->text(), "Hamish whistles.");
                  // An empty name is refused and the dialog stays open.
                  control<QLineEdit>(d, "Name of character:")->clear();
                  press(d, "Add character");
                  ASSERT_EQ(ui_.told.size(), 1u);
                  EXPECT_EQ(ui_.told[0].icon, Icon::kWarning);
                  EXPECT_EQ(ui_.told[0].text, "You must give the character a name!");
                  EXPECT_TRUE(d->isVisible());
                  type(d, "Name of character:", "Hamish Mac");
                  press(d, "Add character");
              });
    ASSERT_EQ(adventure().characters.size(), 1u);
    const Character& hamish = adventure().characters[0];
    EXPECT_EQ(hamish.name, "Hamish Mac");
    EXPECT_EQ(hamish.here_text, "Hamish whistles.");
    // Gender 0 is how the default Male choice is stored.
    EXPECT_EQ(hamish.gender, 0);
    EXPECT_EQ(list(RecordKind::kCharacter)->list()->item(0)->text(), "Hamish Mac");
    // The list window's count line updates with the new record.
    EXPECT_EQ(list(RecordKind::kCharacter)->count_text(), "Number of characters: 1");
    EXPECT_TRUE(window_->session().modified());
}

// tale.taf already has three characters, so the new one lands at index 3. Its walk list is filled
// through the nested walk and step dialogs.
TEST_F(CharacterEventEditors, WalksAreBuiltStepByStepAndACancelledWalkLeavesNothing) {
    open_rich("tale.taf");
    run_modal([this] { action("&Character...")->trigger(); },
              [](QDialog* d) {
                  type(d, "Name of character:", "Hamish");
                  tabs_of(d)->setCurrentIndex(1);
                  auto* walks = control<QListWidget>(d, "Walks");
                  // Edit walk and Delete walk start disabled while there is no walk to act on.
                  EXPECT_FALSE(control<QPushButton>(d, "Edit walk")->isEnabled());
                  EXPECT_FALSE(control<QPushButton>(d, "Delete walk")->isEnabled());

                  // A walk added and cancelled is not added at all.
                  EXPECT_EQ(run_modal([d] { press(d, "&Add walk"); },
                                      [](QDialog* walk) {
                                          add_step(walk, "Cellar", "4");
                                          press(walk, "Cancel");
                                      }),
                            "Add character walk");
                  EXPECT_EQ(walks->count(), 0);
                  // A walk confirmed without steps adds nothing either.
                  run_modal([d] { press(d, "&Add walk"); }, [](QDialog* walk) { press(walk, "OK"); });
                  EXPECT_EQ(walks->count(), 0);

                  run_modal([d] { press(d, "&Add walk"); },
                            [](QDialog* walk) {
                                // A new walk starts immediately unless a task is chosen. The
                                // object box lists "- Not selected -" followed by tale.taf's
                                // objects in this order.
                                EXPECT_EQ(control<QComboBox>(walk, "Start movement when completed task:")->currentText(),
                                          "- Immediately -");
                                EXPECT_EQ(lines_of(control<QComboBox>(walk, "If character comes across object:")),
                                          (QStringList{"- Not selected -", "a red box", "a coin", "a green box",
                                                       "a blue box", "a hat"}));
                                // Stay lengths are clamped into 1..99: "0" is shown as 1 and "150"
                                // as 99.
                                add_step(walk, "Kitchen", "0");    // 0 becomes 1
                                add_step(walk, "Hall", "150");     // 150 becomes 99
                                auto* steps = control<QTreeWidget>(walk, "Steps");
                                ASSERT_EQ(steps->topLevelItemCount(), 2);
                                EXPECT_EQ(steps->topLevelItem(0)->text(0), "Kitchen");
                                EXPECT_EQ(steps->topLevelItem(0)->text(1), "1");
                                EXPECT_EQ(steps->topLevelItem(1)->text(1), "99");
                                // The first step edited: the dialog starts from it.
                                steps->setCurrentItem(steps->topLevelItem(0));
                                run_modal([walk] { press(walk, "&Edit"); },
                                          [](QDialog* step) {
                                              EXPECT_EQ(step->windowTitle(), "Character movement");
                                              EXPECT_EQ(control<QComboBox>(step, "Where should character move to:")
                                                            ->currentText(),
                                                        "Kitchen");
                                              retype(step, "How long should they stay here:", "3");
                                              press(step, "OK");
                                          });
                                EXPECT_EQ(steps->topLevelItem(0)->text(1), "3");
                                EXPECT_EQ(steps->topLevelItem(1)->text(1), "99");
                                // A third step, deleted without a question.
                                add_step(walk, "Follow player", "5");
                                ASSERT_EQ(steps->topLevelItemCount(), 3);
                                EXPECT_EQ(steps->topLevelItem(2)->text(0), "Follow Player");
                                // &Delete removes the current step, here the third one just added,
                                // without asking. The stored walk below has only the first two
                                // steps.
                                press(walk, "&Delete");
                                steps->setCurrentItem(steps->topLevelItem(1));
                                run_modal([walk] { press(walk, "&Edit"); },
                                          [](QDialog* step) {
                                              retype(step, "How long should they stay here:", "2");
                                              press(step, "OK");
                                          });
                                tick(walk, "Loop walk when finished");
                                choose(walk, "If character comes across object:", "a coin");
                                choose(walk, "then run task:", "dig hole");
                                type(walk, "Description of character in room (look) changes to:", "Hamish paces.");
                                choose(walk, "Walk can be terminated if completed task:", "climb tree");
                                press(walk, "OK");
                            });
                  ASSERT_EQ(walks->count(), 1);
                  // The list line writes each step as "Place [turns] ", joins the steps with " ->
                  // ", and adds "{L}" when the walk loops. Kitchen 3 and Hall 2 give "Kitchen [3]
                  // -> Hall [2]  {L}".
                  EXPECT_EQ(walks->item(0)->text(), "Kitchen [3]  -> Hall [2]  {L}");

                  // A second walk, then deleted from the list without a question.
                  run_modal([d] { press(d, "&Add walk"); },
                            [](QDialog* walk) {
                                add_step(walk, "Garden", "2");
                                press(walk, "OK");
                            });
                  ASSERT_EQ(walks->count(), 2);
                  // A newly added walk is selected in the list, so &Delete walk removes it
                  // straight away without asking.
                  EXPECT_TRUE(walks->item(1)->isSelected());
                  press(d, "&Delete walk");
                  EXPECT_EQ(walks->count(), 1);
                  press(d, "Add character");
              });
    ASSERT_EQ(adventure().characters.size(), 4u);
    const Character& hamish = adventure().characters[3];
    ASSERT_EQ(hamish.walks.size(), 1u) << "exactly the confirmed walk";
    const Walk& walk = hamish.walks[0];
    // Kitchen and Hall are stored as place codes 3 and 2; start_task 0 is the "- Immediately -"
    // default.
    EXPECT_EQ(walk.steps, (std::vector<WalkStep>{{3, 3}, {2, 2}})) << "room k is stored as k + 1";
    EXPECT_EQ(walk.loop, 1);
    EXPECT_EQ(walk.start_task, 0);
    EXPECT_EQ(walk.meet_object, 2) << "the coin is the second dynamic object";
    EXPECT_EQ(walk.meet_object_task, 3);
    EXPECT_EQ(walk.meet_desc, "Hamish paces.");
    EXPECT_EQ(walk.end_task, 4);
}

// Walks planted directly on the first character before the dialog opens appear in its list. A walk
// whose steps are all deleted is removed when its dialog is confirmed, and the other walk is kept.
TEST_F(CharacterEventEditors, EditingAWalkAndRemovingItsStepsRemovesIt) {
    open_rich("tale.taf");
    Walk walk;
    walk.steps = {{2, 1}, {4, 2}};
    adventure().characters[0].walks = {walk, walk};
    // The copy at index 1 gets a single step with place code 0, which is shown as "Hidden".
    adventure().characters[0].walks[1].steps = {{0, 5}};
    list(RecordKind::kCharacter)->select(0);
    run_modal([this] { list(RecordKind::kCharacter)->context_menu()->actions()[1]->trigger(); },
              [](QDialog* d) {
                  tabs_of(d)->setCurrentIndex(1);
                  auto* walks = control<QListWidget>(d, "Walks");
                  ASSERT_EQ(walks->count(), 2);
                  // Without looping, the summary ends in a bare space after the last step and has
                  // no "{L}".
                  EXPECT_EQ(walks->item(0)->text(), "Hall [1]  -> Cellar [2] ");
                  EXPECT_EQ(walks->item(1)->text(), "Hidden [5] ");
                  walks->setCurrentRow(0);
                  // A double-click on a walk opens it for editing, captioned "Edit character
                  // walk".
                  EXPECT_EQ(run_modal([walks] { emit walks->itemDoubleClicked(walks->item(0)); },
                                      [](QDialog* w) {
                                          auto* steps = control<QTreeWidget>(w, "Steps");
                                          // Each pass selects the first remaining step and deletes
                                          // it, so the loop ends once the tree is empty.
                                          while (steps->topLevelItemCount() > 0) {
                                              steps->setCurrentItem(steps->topLevelItem(0));
                                              press(w, "&Delete");
                                          }
                                          press(w, "OK");
                                      }),
                            "Edit character walk");
                  ASSERT_EQ(walks->count(), 1);
                  EXPECT_EQ(walks->item(0)->text(), "Hidden [5] ");
                  press(d, "Update character");
              });
    ASSERT_EQ(adventure().characters[0].walks.size(), 1u);
    EXPECT_EQ(adventure().characters[0].walks[0].steps, (std::vector<WalkStep>{{0, 5}}));
}

// Alice (row 0) starts with one topic about "boxes". The test checks that a new topic's subjects
// are lower-cased, that the Subjects and Replies lists stay row-aligned and select together, and
// that deletion asks first.
TEST_F(CharacterEventEditors, TopicsAreStoredInLowerCaseAndDeletedAfterAQuestion) {
    open_rich("tale.taf");
    list(RecordKind::kCharacter)->select(0);  // Alice, who has one topic
    run_modal([this] { list(RecordKind::kCharacter)->context_menu()->actions()[1]->trigger(); },
              [this](QDialog* d) {
                  tabs_of(d)->setCurrentIndex(2);
                  auto* subjects = control<QListWidget>(d, "Subjects");
                  auto* replies = control<QListWidget>(d, "Replies");
                  ASSERT_EQ(subjects->count(), 1);
                  EXPECT_FALSE(control<QPushButton>(d, "Edit subject")->isEnabled());
                  // The topic dialog's title names the character: "Add Conversation with Alice".
                  EXPECT_EQ(run_modal([d] { press(d, "New subject"); },
                                      [](QDialog* topic) {
                                          type(topic, "Subject(s):", "KEY, Lock");
                                          type(topic, "Reply to the above:", "It is rusty.");
                                          // Choosing a task gives the topic a second reply for
                                          // when that task is complete; "open door" is stored as
                                          // task 1 below.
                                          choose(topic, "but if task", "open door");
                                          type(topic, "is complete, then show:", "The door is open now.");
                                          press(topic, "OK");
                                      }),
                            "Add Conversation with Alice");
                  ASSERT_EQ(subjects->count(), 2);
                  // "KEY, Lock" is stored and shown as "key, lock".
                  EXPECT_EQ(subjects->item(1)->text(), "key, lock");
                  EXPECT_EQ(replies->item(1)->text(), "It is rusty.");
                  // The lists select together.
                  EXPECT_TRUE(subjects->item(1)->isSelected());
                  EXPECT_TRUE(replies->item(1)->isSelected());
                  // Selecting a row in Replies moves the Subjects selection to the same row and
                  // clears the old one.
                  replies->setCurrentRow(0);
                  EXPECT_TRUE(subjects->item(0)->isSelected());
                  EXPECT_FALSE(subjects->item(1)->isSelected());

                  // Editing through a double-click on the replies.
                  EXPECT_EQ(run_modal([replies] { emit replies->itemDoubleClicked(replies->item(0)); },
                                      [](QDialog* topic) {
                                          auto* subjects_box = control<QLineEdit>(topic, "Subject(s):");
                                          EXPECT_EQ(subjects_box->text(), "boxes");
                                          // Moves the cursor to the end without selecting, so the
                                          // typed keys are appended to "boxes". The upper-case
                                          // "CRATES" is lowered on OK.
                                          subjects_box->end(false);
                                          QTest::keyClicks(subjects_box, ", CRATES");
                                          press(topic, "OK");
                                      }),
                            "Edit Conversation with Alice");
                  EXPECT_EQ(subjects->item(0)->text(), "boxes, crates");

                  // Delete asks; No keeps the topic, Yes removes it.
                  ui_.answers = {Answer::kNo, Answer::kYes};
                  press(d, "Delete subject");
                  EXPECT_EQ(subjects->count(), 2);
                  press(d, "Delete subject");
                  EXPECT_EQ(subjects->count(), 1);
                  // The question quotes the subjects of the selected topic, row 0, which is the
                  // edited "boxes, crates".
                  ASSERT_EQ(ui_.asked.size(), 2u);
                  EXPECT_EQ(ui_.asked[0].title, "Delete subject");
                  EXPECT_EQ(ui_.asked[0].icon, Icon::kQuestion);
                  EXPECT_EQ(ui_.asked[0].text, "Are you sure you want to delete subject \"boxes, crates\"");
                  press(d, "Update character");
              });
    // Only the added topic remains, with its task and its second reply.
    EXPECT_EQ(adventure().characters[0].topics,
              (std::vector<Topic>{Topic{"key, lock", "It is rusty.", 1, "The door is open now."}}));
}

// tale.taf has battles enabled, so Bob's Battles tab is visible and its number boxes filter what
// is typed. When battles are later turned off, the tab is hidden and the stored battle values are
// left untouched.
TEST_F(CharacterEventEditors, BattleValuesAreShownOnlyWithBattlesAndOtherwiseKept) {
    open_rich("tale.taf");  // battles enabled
    list(RecordKind::kCharacter)->select(1);
    run_modal([this] { list(RecordKind::kCharacter)->context_menu()->actions()[1]->trigger(); },
              [](QDialog* d) {
                  ASSERT_TRUE(tabs_of(d)->isTabVisible(3));
                  tabs_of(d)->setCurrentIndex(3);
                  EXPECT_TRUE(control<QAbstractButton>(d, "Neutral")->isChecked());
                  tick(d, "Enemy");
                  // A non-digit is dropped: "25x" leaves "25".
                  retype(d, "Stamina:", "25x");
                  EXPECT_EQ(control<QLineEdit>(d, "Stamina:")->text(), "25");
                  // A lone "-" is accepted in the box but stored as 0.
                  retype(d, "Attack strength:", "-");
                  EXPECT_EQ(control<QLineEdit>(d, "Attack strength:")->text(), "-");
                  // At most four digits are kept: "123456" becomes "1234".
                  retype(d, "Defense value:", "123456");
                  EXPECT_EQ(control<QLineEdit>(d, "Defense value:")->text(), "1234");
                  choose(d, "Speed:", "Attack one in three");
                  choose(d, "Task to run if killed:", "dig hole");
                  press(d, "Update character");
              });
    // A copy of Bob after the first edit, to compare with the record after the second dialog.
    Character bob = adventure().characters[1];
    EXPECT_EQ(bob.attitude, 2);
    EXPECT_EQ(bob.stamina, 25);
    EXPECT_EQ(bob.attack, 0) << "a lone \"-\" is stored as 0";
    EXPECT_EQ(bob.defense, 1234);
    EXPECT_EQ(bob.speed, 3);
    EXPECT_EQ(bob.kill_task, 3);

    // Battles are turned off directly on the adventure. The selection stays on row 1, so the edit
    // entry reopens Bob.
    adventure().battles_enabled = 0;
    run_modal([this] { list(RecordKind::kCharacter)->context_menu()->actions()[1]->trigger(); },
              [](QDialog* d) {
                  EXPECT_FALSE(tabs_of(d)->isTabVisible(3)) << "the Battles tab cannot be chosen";
                  // The hidden tab cannot become current, so the widget lands on tab 2 instead.
                  tabs_of(d)->setCurrentIndex(3);
                  EXPECT_EQ(tabs_of(d)->currentIndex(), 2) << "choosing it shows the Conversation tab";
                  press(d, "Update character");
              });
    EXPECT_EQ(adventure().characters[1], bob) << "hidden values stay as stored";
}

// The enter and leave texts start with their defaults and stay disabled until "Show characters
// entering/exiting room" is ticked. A default left untouched is stored as shown.
TEST_F(CharacterEventEditors, TheMovementTextsFollowTheShowMovesBox) {
    run_modal([this] { action("&Character...")->trigger(); },
              [](QDialog* d) {
                  type(d, "Name of character:", "Hamish");
                  tabs_of(d)->setCurrentIndex(1);
                  auto* enters = control<QLineEdit>(d, "Description when enters the room:");
                  auto* leaves = control<QLineEdit>(d, "Description when leaves the room:");
                  EXPECT_EQ(enters->text(), "walks towards you");
                  EXPECT_EQ(leaves->text(), "walks off");
                  EXPECT_FALSE(enters->isEnabled());
                  EXPECT_FALSE(leaves->isEnabled());
                  tick(d, "Show characters entering/exiting room");
                  EXPECT_TRUE(enters->isEnabled());
                  EXPECT_TRUE(leaves->isEnabled());
                  retype(d, "Description when enters the room:", "strides in");
                  press(d, "Add character");
              });
    const Character& hamish = adventure().characters[0];
    EXPECT_EQ(hamish.show_moves, 1);
    EXPECT_EQ(hamish.enter_text, "strides in");
    EXPECT_EQ(hamish.leave_text, "walks off");
}

// The suggested name is "Event " followed by one more than the event count, so three events in
// tale.taf give "Event 4". The new event defaults to starting immediately and restarting at once,
// with all four number boxes at "1".
TEST_F(CharacterEventEditors, ANewEventIsNamedAfterTheEventsBeforeIt) {
    open_rich("tale.taf");  // three events
    run_modal([this] { action("&Event...")->trigger(); },
              [](QDialog* d) {
                  EXPECT_EQ(control<QLineEdit>(d, "Short name for this event:")->text(), "Event 4");
                  EXPECT_TRUE(control<QAbstractButton>(d, "Immediately")->isChecked());
                  EXPECT_TRUE(control<QAbstractButton>(d, "Restart this event as soon as it finishes.")->isChecked());
                  EXPECT_FALSE(control<QLineEdit>(d, "Start between")->isEnabled());
                  EXPECT_FALSE(control<QComboBox>(d, "Start after task")->isEnabled());
                  for (const char* box : {"Start between", "Start between, and", "Event should last between",
                                          "Event should last between, and"})
                      EXPECT_EQ(control<QLineEdit>(d, box)->text(), "1") << box;
                  press(d, "Add event");
              });
    ASSERT_EQ(adventure().events.size(), 4u);
    EXPECT_EQ(list(RecordKind::kEvent)->list()->item(3)->text(), "Event 4");
    EXPECT_EQ(adventure().events[3].restart, 1);
    // start_type 1 is how "Immediately" is stored; restart 1 is the at-once restart box.
    EXPECT_EQ(adventure().events[3].start_type, 1);
}

// Choosing "Between" enables the start numbers. Raising a first number above its second lifts the
// second at once, but a second number typed below its first is only raised when editing finishes.
// Boxes hold at most three digits. The two restart boxes exclude each other, and "Immediately"
// disables the delayed one.
TEST_F(CharacterEventEditors, TheBetweenNumbersAndTheRestartBoxesFollowEachOther) {
    open_rich("tale.taf");
    run_modal([this] { action("&Event...")->trigger(); },
              [](QDialog* d) {
                  tick(d, "Between");
                  EXPECT_TRUE(control<QLineEdit>(d, "Start between")->isEnabled());
                  auto* at_once = control<QCheckBox>(d, "Restart this event as soon as it finishes.");
                  auto* delayed = control<QCheckBox>(d, "Delay by above (event start) before restarting");
                  EXPECT_FALSE(delayed->isEnabled()) << "disabled while the other box is ticked";
                  retype(d, "Start between, and", "2");
                  // Setting the first start number to 5 lifts "Start between, and" from 2 to 5.
                  retype(d, "Start between", "5");
                  EXPECT_EQ(control<QLineEdit>(d, "Start between, and")->text(), "5");
                  // A second number left below its first is raised to it.
                  retype(d, "Event should last between", "4");
                  EXPECT_EQ(control<QLineEdit>(d, "Event should last between, and")->text(), "4");
                  // While the second box is being edited, a 2 below the first number 4 is left as
                  // typed.
                  retype(d, "Event should last between, and", "2");
                  EXPECT_EQ(control<QLineEdit>(d, "Event should last between, and")->text(), "2");
                  // The editingFinished signal is what applies the rule, raising 2 back to 4.
                  emit control<QLineEdit>(d, "Event should last between, and")->editingFinished();
                  EXPECT_EQ(control<QLineEdit>(d, "Event should last between, and")->text(), "4");
                  // "1234" is cut to three digits, giving "123"; "9999" likewise becomes "999".
                  retype(d, "Event should last between, and", "1234");
                  EXPECT_EQ(control<QLineEdit>(d, "Event should last between, and")->text(), "123")
                      << "three digits at most";
                  retype(d, "Event should last between, and", "9999");
                  EXPECT_EQ(control<QLineEdit>(d, "Event should last between, and")->text(), "999");

                  // at_once starts ticked, so this click clears it, which enables the delayed box.
                  at_once->click();
                  EXPECT_TRUE(delayed->isEnabled());
                  // Ticking the delayed box clears and disables the at-once box.
                  delayed->click();
                  EXPECT_FALSE(at_once->isChecked());
                  EXPECT_FALSE(at_once->isEnabled());
                  // "Immediately" clears and disables the delay box.
                  tick(d, "Immediately");
                  EXPECT_FALSE(delayed->isChecked());
                  EXPECT_FALSE(delayed->isEnabled());
                  EXPECT_TRUE(at_once->isEnabled());
                  // Back on Between, the delayed box can be ticked again; the stored restart is
                  // then 2 and start_type is 2.
                  tick(d, "Between");
                  delayed->click();
                  EXPECT_TRUE(delayed->isChecked());
                  press(d, "Add event");
              });
    const Event& ev = adventure().events.back();
    // Start and length keep the values left in the boxes: 5..5 and 4..999.
    EXPECT_EQ(ev.start_type, 2);
    EXPECT_EQ(ev.start_min, 5);
    EXPECT_EQ(ev.start_max, 5);
    EXPECT_EQ(ev.length_min, 4);
    EXPECT_EQ(ev.length_max, 999);
    EXPECT_EQ(ev.restart, 2);
}

// The destination list puts three special places before the rooms, so room k is stored as k + 2.
// New and edited events both shift it, and an edited event keeps any field the dialog did not
// touch.
TEST_F(CharacterEventEditors, ARoomDestinationIsStoredShiftedInNewAndEditedEvents) {
    open_rich("tale.taf");
    const QStringList destinations{"Hidden", "Players hands", "Same room as player", "Hall", "Kitchen",
                                   "Cellar", "Garden", "Attic"};
    // Switches to the Advanced tab, checks the destination list, then picks the object and Hall
    // for the move whose labels start with `when`.
    auto move_to_hall = [&](QDialog* d, const QString& when, const QString& object) {
        tabs_of(d)->setCurrentIndex(2);
        EXPECT_EQ(lines_of(control<QComboBox>(d, when + " to")), destinations);
        choose(d, when + " Move object", object);
        choose(d, when + " to", "Hall");
    };
    run_modal([this] { action("&Event...")->trigger(); },
              [&](QDialog* d) {
                  move_to_hall(d, "When the event starts then:", "a coin");
                  press(d, "Add event");
              });
    // The "event starts" move uses the third slot, index 2.
    EXPECT_EQ(adventure().events[3].move_object[2], 3) << "the coin is object 3";
    EXPECT_EQ(adventure().events[3].move_dest[2], 3) << "room 1 is stored as 3";

    // Row 0 of tale.taf's events is the one read back below as rain; its second finish move uses
    // slot index 1.
    list(RecordKind::kEvent)->select(0);
    run_modal([this] { list(RecordKind::kEvent)->context_menu()->actions()[1]->trigger(); },
              [&](QDialog* d) {
                  move_to_hall(d, "When the event finishes then (second):", "a statue");
                  // "Any task" as the pause condition is stored as 1.
                  choose(d, "Event can be paused if", "Any task");
                  choose(d, "Event can be resumed if", "light lamp");
                  choose(d, "Event can be resumed if, is", "Not Completed");
                  // Ticking "Undo task" is stored as finish_task_undo 1, which marks the chosen
                  // task for undoing rather than running.
                  tick(d, "Undo task");
                  choose(d, "Task to execute or undo", "dig hole");
                  tabs_of(d)->setCurrentIndex(1);
                  // The first midway text is set to show the given number of turns before the
                  // event finishes, here 1.
                  retype(d, "Display this (first text)", "1");
                  type(d, "turns from event finish (first text)", "Nearly over.");
                  press(d, "Update event");
              });
    const Event& rain = adventure().events[0];
    EXPECT_EQ(rain.move_object[1], 1);
    EXPECT_EQ(rain.move_dest[1], 3) << "the same in an edited event";
    EXPECT_EQ(rain.pause_task, 1);
    EXPECT_EQ(rain.resume_task, 3) << "task 2 is stored as 2 + 1";
    EXPECT_EQ(rain.resume_task_state, 1);
    EXPECT_EQ(rain.finish_task_undo, 1);
    EXPECT_EQ(rain.finish_task, 3);
    EXPECT_EQ(rain.midway_turns[0], 1);
    EXPECT_EQ(rain.midway_text[0], "Nearly over.");
    EXPECT_EQ(rain.start_text, "The rain begins.") << "what was not touched stays";
}

}  // namespace
}  // namespace vortan::test
