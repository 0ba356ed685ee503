// The "Spell Check" window offscreen, driven as an author drives it: each
// unknown word is answered by clicking the window's own controls. Also the
// word list read at start-up on the splash, from the Settings dialog, and
// the one message when it cannot be read.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplashScreen>
#include <QTest>
#include <QTextEdit>
#include <deque>
#include <memory>

#include "dialog_driver.h"
#include "generator/runner_transcript.h"
#include "generator/spelling_files.h"
#include "generator/window/spell_check_window.h"
#include "generator/window/spell_checking.h"
#include "generator_window/generator_window_fixture.h"

namespace vortan::test {
namespace {

using generator::SpellCheckWindow;
using spelling::CheckEnd;
using spelling::SpellChoice;

// Every test here starts with checking on, no added words and its own copy of the test word list,
// so a word added in one test never reaches another. A window left waiting is closed by the
// watchdog.
class SpellCheckWindowTest : public GeneratorWindowTest {
protected:
    void SetUp() override {
        GeneratorWindowTest::SetUp();
        // The added-words file is removed before each test. The checks that read it back as
        // exactly "glorbnax\r\n" rely on it starting absent.
        user_words_ = spelling::user_words_path();
        fs::remove(user_words_);
        dictionary_ = path("words.txt");
        // The word list is copied into the test's folder rather than used in place. A test can
        // then compare it byte for byte with its source to show that adding a word never writes to
        // it.
        fs::copy_file(fs::path(VORTAN_TEST_DATA).parent_path() / "generator" / "data" / "spelling_words.txt",
                      dictionary_);
        // Both settings are set before any check. The word list is read lazily at the first check,
        // or at start-up, from `dictionary`.
        window_->settings().spellcheck = true;
        window_->settings().dictionary = dictionary_;
        // A step that fails to answer must not leave the test waiting for ever.
        watchdog_.setInterval(20000);
        // QTimer repeats unless set single-shot, so this runs every 20 seconds. It does nothing
        // while the window is hidden, so tests that never show it are unaffected. Otherwise it
        // records a failure and clicks Close so the blocked check returns.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (!spell_window()->isVisible()) return;
            ADD_FAILURE() << "the Spell Check window was left waiting";
            click(spell_window(), SpellChoice::kClose);
        });
        // The watchdog is restarted for each word shown, so a step gets its full 20 seconds
        // however long the test has run.
        watchdog_.start();
    }
    void TearDown() override {
        fs::remove(user_words_);
        GeneratorWindowTest::TearDown();
    }

    // The window belongs to the spelling part of the main window. Tests only drive it through its
    // controls and never own it.
    SpellCheckWindow* spell_window() { return window_->spelling().window(); }

    // Each unknown word shown runs the next step, which clicks as the author would.
    void on_each_word(std::deque<std::function<void(SpellCheckWindow*)>> steps) {
        // The new steps replace any left from an earlier call. A test that calls this twice starts
        // the second round with only the new steps.
        steps_ = std::move(steps);
        SpellCheckWindow* spell = spell_window();
        // Handlers from an earlier call are dropped first. Without this each word would run two
        // handlers and pop two steps.
        QObject::disconnect(spell, &SpellCheckWindow::word_shown, nullptr, nullptr);
        // The window is the connection's context object, so the step runs on its thread and the
        // connection ends with the window.
        QObject::connect(spell, &SpellCheckWindow::word_shown, spell, [this, spell] {
            // A gtest ASSERT here only returns from this lambda. If the window is not modal, the
            // step is not popped and stays in `steps_` for the later emptiness checks to catch.
            ASSERT_EQ(QApplication::activeModalWidget(), spell) << "the window is modal while it waits";
            // With no steps left, a word shown is unexpected. Close ends the check so the test
            // does not hang on it.
            if (steps_.empty()) {
                ADD_FAILURE() << "unexpected word " << spell->unknown_box()->text().toStdString();
                spell->button(SpellChoice::kClose)->click();
                return;
            }
            // The step is moved out and popped before it runs, so `steps_.size()` inside a dialog
            // tells how many words have been answered so far.
            auto step = std::move(steps_.front());
            steps_.pop_front();
            // start() on a running QTimer restarts its interval.
            watchdog_.start();
            // From inside the window's wait, as a click would come.
            QTimer::singleShot(0, spell, [spell, step] { step(spell); });
        });
    }
    // Clicking goes through the window's own button for `choice`, just as the mouse would.
    static void click(SpellCheckWindow* spell, SpellChoice choice) { spell->button(choice)->click(); }
    // A step that expects `word` in `place` and puts `replacement` there with `how`.
    static std::function<void(SpellCheckWindow*)> replace(const QString& place, const QString& word,
                                                          const QString& replacement,
                                                          SpellChoice how = SpellChoice::kReplace) {
        // Captures by value because the step outlives this call. EXPECT rather than ASSERT lets a
        // mismatch still click, so the check goes on instead of stalling.
        return [=](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->place_label()->text(), place);
            EXPECT_EQ(spell->unknown_box()->text(), word);
            spell->change_to_box()->setText(replacement);
            click(spell, how);
        };
    }
    // A splash shown as at start-up; its lines are collected in `lines`.
    static std::unique_ptr<QSplashScreen> shown_splash(QStringList& lines) {
        // Any picture will do; the splash only has to be shown so its messages are emitted as at
        // start-up.
        QPixmap picture(320, 256);
        picture.fill(Qt::darkBlue);
        auto splash = std::make_unique<QSplashScreen>(picture);
        splash->show();
        // `lines` is captured by reference with no context object, so the caller must keep the
        // list alive as long as the splash.
        QObject::connect(splash.get(), &QSplashScreen::messageChanged, [&lines](const QString& line) { lines << line; });
        return splash;
    }

    // `user_words_` is where added words are written. It is removed before and after each test.
    std::string user_words_;
    std::string dictionary_;
    // `steps_` holds the answers not yet given, in the order the words are expected. Tests check
    // it is empty to prove every word came up.
    std::deque<std::function<void(SpellCheckWindow*)>> steps_;
    // `watchdog_` is a member so the steps can restart it. It is connected once, in SetUp.
    QTimer watchdog_;
};

// The button of `dialog` captioned `caption`.
QAbstractButton* button_of(QDialog* dialog, const QString& caption) {
    // findChildren searches the whole dialog, nested children included. The first button whose
    // caption matches exactly, '&' and all, is taken.
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == caption) return b;
    // Returns null after recording a failure. press() then gets a null button and the test stops
    // there.
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// The caption is matched exactly, including the two spaces after the colon.
const QString kLongDescription = QStringLiteral("Long room description:  (This is always displayed, except when [3] is true)");

// Confirming the room checks its texts before the room is stored. "glorbnax" is added, and "teh"
// is replaced by the preselected "the".
TEST_F(SpellCheckWindowTest, TheRoomEditorChecksOnConfirmationAndStoresTheCorrection) {
    on_each_word({
        [](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->unknown_box()->text(), "glorbnax");
            EXPECT_EQ(spell->place_label()->text(), "Room \"Cellar\", long description");
            click(spell, SpellChoice::kAdd);
        },
        [](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->unknown_box()->text(), "teh");
            // For "teh", the Change To box already holds the preselected suggestion, so Replace
            // alone corrects it.
            EXPECT_EQ(spell->change_to_box()->text(), "the");
            click(spell, SpellChoice::kReplace);
        },
    });
    // The dialog is modal, so its answer is registered before the menu click that opens it.
    answer_dialog("Add a room", [](QDialog* d) {
        type(d, "Short room description:", "cellar");
        type(d, kLongDescription, "A glorbnax sat on teh mat.");
        press(button_of(d, "Add room"));
    });
    click_menu(window_.get(), "&Create", "&Room...");
    EXPECT_TRUE(steps_.empty());
    Adventure& adv = window_->session().adventure();
    ASSERT_EQ(adv.rooms.size(), 1u);
    EXPECT_EQ(adv.rooms[0].long_desc, "A glorbnax sat on the mat.");
    EXPECT_TRUE(window_->session().modified());
    // An added word is written as a line of its own, ending in CRLF.
    EXPECT_EQ(read_bytes(user_words_), "glorbnax\r\n");

    // Editing the room again asks nothing: the added word is known.
    answer_dialog("Edit a room", [](QDialog* d) { press(button_of(d, "Update room")); });
    // Nothing is checked on editing because the added word is known. The file staying unchanged
    // shows Add was not used again.
    window_->edit_record(RecordKind::kRoom, 0);
    EXPECT_EQ(read_bytes(user_words_), "glorbnax\r\n");

    // The corrected text is what the player reads.
    ui_.save_choices.push_back(chosen(path("cellar.taf")));
    window_->save_adventure();
    const RunnerTranscript played = play_in_runner(path("cellar.taf"), {"look"});
    ASSERT_TRUE(played.loaded) << played.start;
    // The runner shows the stored long description, with the correction in place, in answer to
    // "look".
    EXPECT_EQ(played.replies, std::vector<std::string>{"A glorbnax sat on the mat.\n"});
}

// Close on the first unknown word ends the whole check: the long description is never offered, yet
// the room is still stored and listed.
TEST_F(SpellCheckWindowTest, CloseDuringTheFirstDescriptionStillStoresTheRoom) {
    on_each_word({[](SpellCheckWindow* spell) {
        // "blak cellar" was typed but the word shown is "Blak". The short description is
        // capitalised before it is checked, and it is stored that way.
        EXPECT_EQ(spell->unknown_box()->text(), "Blak");
        click(spell, SpellChoice::kClose);
    }});
    answer_dialog("Add a room", [](QDialog* d) {
        type(d, "Short room description:", "blak cellar");
        type(d, kLongDescription, "Teh damp stepps.");
        press(button_of(d, "Add room"));
    });
    click_menu(window_.get(), "&Create", "&Room...");
    EXPECT_TRUE(steps_.empty()) << "the long description was not checked";
    ASSERT_EQ(window_->session().adventure().rooms.size(), 1u);
    EXPECT_EQ(window_->session().adventure().rooms[0].short_desc, "Blak cellar");
    EXPECT_EQ(window_->session().adventure().rooms[0].long_desc, "Teh damp stepps.");
    EXPECT_EQ(list(RecordKind::kRoom)->list()->count(), 1);
}

// The introduction is checked after its dialog closes. A replacement is checked again as a word of
// its own before the check moves on.
TEST_F(SpellCheckWindowTest, TheIntroductionIsCheckedAfterItsDialog) {
    on_each_word({[](SpellCheckWindow* spell) {
        EXPECT_EQ(spell->place_label()->text(), "Introduction, introduction");
        spell->change_to_box()->setText(QStringLiteral("Welcome"));
        click(spell, SpellChoice::kReplace);
    },
                  [](SpellCheckWindow* spell) {
                      EXPECT_EQ(spell->unknown_box()->text(), "Welcome") << "the replacement is checked too";
                      click(spell, SpellChoice::kIgnore);
                  }});
    answer_dialog("Introduction", [](QDialog* d) {
        type(d, "Text to show on startup:", "Welcom to the house.");
        press(button_of(d, "OK"));
    });
    click_menu(window_.get(), "&Adventure", "&Introduction...");
    EXPECT_TRUE(steps_.empty());
    // Ignore leaves "Welcome" as it is, so the stored text holds the replacement.
    EXPECT_EQ(window_->session().adventure().intro_text, "Welcome to the house.");
}

// The topic and the walk are checked when their own dialogs are confirmed, not again with the
// character. Steps are popped as each dialog closes.
TEST_F(SpellCheckWindowTest, TheTopicAndWalkDialogsCheckOnTheirOwnOKAndTheCharacterOnItsOwn) {
    on_each_word({
        // The topic's OK: the subjects as typed ("Paris" is right), then the reply.
        replace("Character \"Dog\", topic, reply", "teh", "the"),
        // The walk's OK: its meeting text.
        replace("Character \"Dog\", walk, meeting text", "sta", "sat"),
        // The character's OK: its own texts only. Its moves are not shown, so
        // the entering and leaving texts ("walks towards you") are not checked.
        [](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->place_label()->text(), "Character \"Dog\", description");
            EXPECT_EQ(spell->unknown_box()->text(), "blak");
            click(spell, SpellChoice::kAdd);
        },
    });
    run_modal([this] { click_menu(window_.get(), "&Create", "&Character..."); },
              [this](QDialog* d) {
                  type(d, "Name of character:", "Dog");
                  type(d, "Description:", "A blak dog.");
                  click_tab(tabs_of(d), "Conversation");
                  run_modal([d] { press(d, "New subject"); },
                            [](QDialog* topic) {
                                // "Paris" is not offered while "ghost" is also known, so the first
                                // word offered for the topic is "teh" in the reply.
                                type(topic, "Subject(s):", "Paris, ghost");
                                type(topic, "Reply to the above:", "It is teh ghost.");
                                press(topic, "OK");
                            });
                  // The topic's one word has been answered, leaving the walk's and the character's
                  // steps.
                  EXPECT_EQ(steps_.size(), 2u) << "the topic is checked when its dialog is confirmed";
                  // Subjects are stored in lower case, as the stored Topic shows.
                  EXPECT_EQ(lines_of(control<QListWidget>(d, "Subjects")), QStringList{"paris, ghost"});
                  EXPECT_EQ(lines_of(control<QListWidget>(d, "Replies")), QStringList{"It is the ghost."});
                  click_tab(tabs_of(d), "Movement");
                  run_modal([d] { press(d, "&Add walk"); },
                            [](QDialog* walk) {
                                // A walk needs at least one step, added through its own nested
                                // dialog, before its OK is pressed.
                                run_modal([walk] { press(walk, "&Add"); }, [](QDialog* step) { press(step, "OK"); });
                                type(walk, "Description of character in room (look) changes to:",
                                     "The dog sta on the mat.");
                                press(walk, "OK");
                            });
                  EXPECT_EQ(steps_.size(), 1u) << "the walk is checked when its dialog is confirmed";
                  press(d, "Add character");
              });
    EXPECT_TRUE(steps_.empty());
    Adventure& adv = window_->session().adventure();
    ASSERT_EQ(adv.characters.size(), 1u);
    const Character& dog = adv.characters[0];
    EXPECT_EQ(dog.description, "A blak dog.");
    // The topic's remaining fields keep their defaults, 0 and empty.
    EXPECT_EQ(dog.topics, (std::vector<Topic>{Topic{"paris, ghost", "It is the ghost.", 0, ""}}));
    ASSERT_EQ(dog.walks.size(), 1u);
    EXPECT_EQ(dog.walks[0].meet_desc, "The dog sat on the mat.");
    EXPECT_EQ(read_bytes(user_words_), "blak\r\n");

    // Its moves shown now: the entering text is checked; "&Close" there
    // leaves the leaving text unchecked, and the character is stored.
    on_each_word({[](SpellCheckWindow* spell) {
        EXPECT_EQ(spell->place_label()->text(), "Character \"Dog\", entering text");
        EXPECT_EQ(spell->unknown_box()->text(), "walks");
        click(spell, SpellChoice::kClose);
    }});
    run_modal([this] { window_->edit_record(RecordKind::kCharacter, 0); },
              [](QDialog* d) {
                  click_tab(tabs_of(d), "Movement");
                  // Ticking this makes the entering and leaving texts part of the check.
                  tick(d, "Show characters entering/exiting room");
                  press(d, "Update character");
              });
    // Only texts not checked before are offered again: the entering text, then nothing after
    // Close.
    EXPECT_TRUE(steps_.empty()) << "the unchanged topic and walk were not checked again";
    EXPECT_EQ(adv.characters[0].show_moves, 1);
    // Close changes nothing, so the entering text stays as it was.
    EXPECT_EQ(adv.characters[0].enter_text, "walks towards you");
}

// Replace All on "Teh" also fixes the lower-case "teh" in the finish text, keeping each
// occurrence's case. That is why only one step is needed.
TEST_F(SpellCheckWindowTest, TheEventEditorChecksItsTextsInOrderAndReplaceAllReachesTheLast) {
    on_each_word({replace("Event \"Event 1\", start text", "Teh", "The", SpellChoice::kReplaceAll)});
    run_modal([this] { click_menu(window_.get(), "&Create", "&Event..."); },
              [](QDialog* d) {
                  click_tab(tabs_of(d), "Description");
                  type(d, "What to display on event start:", "Teh cat sat.");
                  type(d, "What to display on event finish:", "The dog sat on teh mat.");
                  press(d, "Add event");
              });
    EXPECT_TRUE(steps_.empty());
    Adventure& adv = window_->session().adventure();
    ASSERT_EQ(adv.events.size(), 1u);
    EXPECT_EQ(adv.events[0].start_text, "The cat sat.");
    EXPECT_EQ(adv.events[0].finish_text, "The dog sat on the mat.");
}

TEST_F(SpellCheckWindowTest, TheTaskEditorChecksItsMessagesInOrderBeforeTheTaskIsStored) {
    on_each_word({replace("Task \"see lamp\", completion message", "teh", "the"),
                  replace("Task \"see lamp\", additional message", "heer", "here")});
    run_modal([this] { click_menu(window_.get(), "&Create", "&Task..."); },
              [](QDialog* d) {
                  // The commands box is an editable combo. Typing and Return enter the command the
                  // task is named by in the place label.
                  auto* commands = control<QComboBox>(d, "What the user must type:");
                  commands->setFocus();
                  QTest::keyClicks(commands->lineEdit(), "see lamp");
                  QTest::keyClick(commands->lineEdit(), Qt::Key_Return);
                  // Completion then additional message is the order the steps expect. Both
                  // replacements must be in the task once it is stored.
                  type_into(control<QPlainTextEdit>(d, "Message upon completion:"), "You see teh lamp.");
                  type_into(control<QPlainTextEdit>(d, "Additional Message:"), "It is dark heer.");
                  press(d, "Add task");
              });
    EXPECT_TRUE(steps_.empty());
    const Adventure& adv = window_->session().adventure();
    ASSERT_FALSE(adv.tasks.empty());
    EXPECT_EQ(adv.tasks.back().commands[0], "see lamp");
    EXPECT_EQ(adv.tasks.back().completion_msg, "You see the lamp.");
    EXPECT_EQ(adv.tasks.back().extra_msg, "It is dark here.");
}

TEST_F(SpellCheckWindowTest, ThePlayerDialogIsCheckedAfterItsOK) {
    // The player has no name in its place label, unlike rooms and tasks.
    on_each_word({replace("Player, description", "blak", "dark")});
    run_modal([this] { click_menu(window_.get(), "&Adventure", "&Player..."); },
              [](QDialog* d) {
                  type_into(control<QPlainTextEdit>(d, "Description:"), "A blak room is here.");
                  press(d, "OK");
              });
    EXPECT_TRUE(steps_.empty());
    EXPECT_EQ(window_->session().adventure().player.description, "A dark room is here.");
}

// check_record is called directly on a Room. It changes the record in place and returns how the
// check ended.
TEST_F(SpellCheckWindowTest, ChangeOneAddTheOtherAndTheRecordHoldsTheChange) {
    Room room;
    room.short_desc = "Cellar";
    room.long_desc = "A glorbnax sat on teh mat.";
    QString place, context, marked;
    on_each_word({
        [&](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->unknown_box()->text(), "glorbnax");
            // The label, context and selection are copied out here because they are read after the
            // window has gone.
            place = spell->place_label()->text();
            context = spell->context_box()->toPlainText();
            marked = spell->context_box()->textCursor().selectedText();
            // With no suggestions the list holds one disabled "No Suggestions" line. Change To
            // holds the unknown word itself, so Replace would leave it as it was.
            EXPECT_EQ(spell->suggestion_list()->count(), 1);
            EXPECT_EQ(spell->suggestion_list()->item(0)->text(), "No Suggestions");
            EXPECT_FALSE(spell->suggestion_list()->isEnabled());
            EXPECT_EQ(spell->change_to_box()->text(), "glorbnax");
            click(spell, SpellChoice::kAdd);
        },
        [&](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->unknown_box()->text(), "teh");
            QListWidget* list = spell->suggestion_list();
            EXPECT_TRUE(list->isEnabled());
            ASSERT_GE(list->count(), 2);
            // For "teh" the entry preselected is "the", per this line's message.
            EXPECT_EQ(list->currentItem()->text(), "the") << "the longest common start is preselected";
            // The author clicks "to", then thinks better of it and types.
            const QList<QListWidgetItem*> to = list->findItems(QStringLiteral("to"), Qt::MatchExactly);
            ASSERT_EQ(to.size(), 1);
            // Clicking a suggestion copies it into Change To. The box is then cleared and retyped,
            // so what is replaced comes from the box, not the list.
            click_line(list, list->row(to[0]));
            EXPECT_EQ(spell->change_to_box()->text(), "to");
            spell->change_to_box()->clear();
            QTest::keyClicks(spell->change_to_box(), QStringLiteral("the"));
            QTest::keyClick(spell->change_to_box(), Qt::Key_Return);  // "&Replace" is the default button
        },
    });
    // kFinished means every unknown word was answered, as opposed to kClosed.
    EXPECT_EQ(window_->spelling().check_record(room), CheckEnd::kFinished);
    EXPECT_TRUE(steps_.empty());
    EXPECT_EQ(room.long_desc, "A glorbnax sat on the mat.");
    EXPECT_EQ(room.short_desc, "Cellar");
    EXPECT_EQ(place, "Room \"Cellar\", long description");
    // The context is the text as it stood when the first word was shown, with that word selected.
    EXPECT_EQ(context, "A glorbnax sat on teh mat.");
    EXPECT_EQ(marked, "glorbnax");
    EXPECT_FALSE(spell_window()->isVisible()) << "the window goes when the record is checked";
    EXPECT_EQ(read_bytes(user_words_), "glorbnax\r\n");
    // Add writes only to the added-words file. The word list read from `dictionary_` is left byte
    // for byte as copied.
    EXPECT_EQ(read_bytes(dictionary_), read_bytes(fs::path(VORTAN_TEST_DATA).parent_path() / "generator" / "data" /
                                                  "spelling_words.txt"));

    // The word is known from now on; checking the record again asks nothing.
    EXPECT_EQ(window_->spelling().check_record(room), CheckEnd::kFinished);
    // The second check adds nothing, because the word is known from the added-words file.
    EXPECT_EQ(read_bytes(user_words_), "glorbnax\r\n");
}

// The window's close box and Escape each end the check as kClosed, leaving the record untouched.
TEST_F(SpellCheckWindowTest, TheCloseBoxAndEscapeCloseTheCheck) {
    Room room;
    room.short_desc = "Dank cellar";
    room.long_desc = "Blak.";
    on_each_word({[](SpellCheckWindow* spell) { spell->close(); }});
    // The long description's "Blak." is the only word answered, so its text is unchanged
    // afterwards.
    EXPECT_EQ(window_->spelling().check_record(room), CheckEnd::kClosed);
    EXPECT_FALSE(spell_window()->isVisible());
    EXPECT_TRUE(steps_.empty());

    on_each_word({[](SpellCheckWindow* spell) { QTest::keyClick(spell, Qt::Key_Escape); }});
    EXPECT_EQ(window_->spelling().check_record(room), CheckEnd::kClosed);
    EXPECT_EQ(room.long_desc, "Blak.");
}

// One message covers three answers: a double-clicked suggestion replaces the word, Ignore All
// skips its later copies, and Replace All changes every copy in matching case.
TEST_F(SpellCheckWindowTest, DoubleClickReplacesIgnoreAllAndReplaceAll) {
    Task task;
    task.commands[0] = "open door";
    task.completion_msg = "Paris and paris, wombt and wombt, Stoen and stoen.";
    on_each_word({
        [](SpellCheckWindow* spell) {
            // "Paris" capitalised is known, so the first word shown is the lower-case "paris".
            EXPECT_EQ(spell->unknown_box()->text(), "paris");
            QListWidget* list = spell->suggestion_list();
            ASSERT_EQ(list->count(), 1);
            // Its one suggestion is double-clicked, which replaces at once without a button.
            double_click_line(list, 0);
        },
        [](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->unknown_box()->text(), "wombt");
            // Ignore All means the second "wombt" is never shown.
            click(spell, SpellChoice::kIgnoreAll);
        },
        [](SpellCheckWindow* spell) {
            EXPECT_EQ(spell->unknown_box()->text(), "Stoen");
            spell->change_to_box()->setText(QStringLiteral("Stone"));
            // Replace All also turns the lower-case "stoen" into "stone".
            click(spell, SpellChoice::kReplaceAll);
        },
    });
    window_->spelling().check_record(task);
    EXPECT_TRUE(steps_.empty());
    EXPECT_EQ(task.completion_msg, "Paris and Paris, wombt and wombt, Stone and stone.");
}

// Each field and button can be found by its caption through accessibleName, with '&' dropped from
// the name.
TEST_F(SpellCheckWindowTest, EveryControlIsNamedAsItsCaption) {
    SpellCheckWindow* spell = spell_window();
    EXPECT_EQ(spell->windowTitle(), "Spell Check");
    for (const char* name : {"Not In Dictionary:", "Change To:", "Suggested words", "In the text:"}) {
        bool found = false;
        for (QWidget* child : spell->findChildren<QWidget*>())
            if (child->accessibleName() == QLatin1String(name)) found = true;
        EXPECT_TRUE(found) << name;
    }
    const std::vector<std::pair<SpellChoice, QString>> buttons = {
        {SpellChoice::kReplace, "&Replace"}, {SpellChoice::kReplaceAll, "Re&place All"},
        {SpellChoice::kIgnore, "&Ignore"},   {SpellChoice::kIgnoreAll, "Ignore A&ll"},
        {SpellChoice::kAdd, "&Add"},         {SpellChoice::kClose, "&Close"}};
    for (const auto& [choice, caption] : buttons) {
        EXPECT_EQ(spell->button(choice)->text(), caption);
        // The mnemonic '&' stays in the button text but not in the accessible name, so "Re&place
        // All" is named "Replace All".
        EXPECT_EQ(spell->button(choice)->accessibleName(), QString(caption).remove(QLatin1Char('&')));
    }
    // Replace is the default button, which is why Return in Change To replaces.
    EXPECT_TRUE(spell->button(SpellChoice::kReplace)->isDefault());
    // A label with a mnemonic must have a buddy, or its shortcut would lead nowhere.
    for (QLabel* label : spell->findChildren<QLabel*>())
        if (label->text().contains(QLatin1Char('&'))) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
}

// A word list that cannot be read is reported once as a warning naming the file and the system's
// reason. Checking is then turned off and the check still ends as kFinished.
TEST_F(SpellCheckWindowTest, AnUnreadableDictionaryIsToldOnceAndTurnsCheckingOff) {
    window_->settings().dictionary = path("missing.txt");
    Room room;
    room.short_desc = "Blak cellar";
    EXPECT_EQ(window_->spelling().check_record(room), CheckEnd::kFinished);
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_EQ(ui_.told[0].icon, Icon::kWarning);
    EXPECT_NE(ui_.told[0].text.find(path("missing.txt")), std::string::npos) << ui_.told[0].text;
    EXPECT_NE(ui_.told[0].text.find("No such file or directory"), std::string::npos);
    EXPECT_FALSE(window_->settings().spellcheck);
    EXPECT_FALSE(spell_window()->isVisible());
    // Checking is off: the next confirmation says nothing more.
    window_->spelling().check_record(room);
    EXPECT_EQ(ui_.told.size(), 1u);
    EXPECT_EQ(room.short_desc, "Blak cellar");
}

TEST_F(SpellCheckWindowTest, CheckingOffChecksNothing) {
    // With checking off, check_record returns at once and never reads the word list.
    window_->settings().spellcheck = false;
    Room room;
    room.short_desc = "Blak cellar";
    EXPECT_EQ(window_->spelling().check_record(room), CheckEnd::kFinished);
    EXPECT_FALSE(window_->spelling().checker().loaded()) << "the word list is read at the first check";
}

// At start-up the word list is read with progress messages on the splash: a first line, at least
// one in between, and a last one at 100%.
TEST_F(SpellCheckWindowTest, StartUpReadsTheWordListOnTheSplash) {
    QStringList lines;
    const std::unique_ptr<QSplashScreen> splash = shown_splash(lines);
    window_->spelling().start_up(splash.get());
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.front(), "Loading dictionary.  Please wait...");
    EXPECT_EQ(lines.back(), "Loading Dictionary.  Please wait... 100%");
    EXPECT_TRUE(window_->spelling().checker().loaded());
    // "glorbnax" is not in the test word list, and no added words exist yet, so it is unknown
    // after start-up.
    EXPECT_TRUE(window_->spelling().checker().is_correct_word("glorbnax") == false);

    // With checking off, start-up reads nothing.
    window_->spelling().checker().forget();
    window_->settings().spellcheck = false;
    lines.clear();
    window_->spelling().start_up(splash.get());
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(window_->spelling().checker().loaded());
}

// Start-up still shows its first message. The splash is then hidden before the warning, and
// checking is turned off without stopping start-up.
TEST_F(SpellCheckWindowTest, AWordListMissingAtStartUpIsToldOnceAndStartUpGoesOn) {
    window_->settings().dictionary = path("missing.txt");
    QStringList lines;
    const std::unique_ptr<QSplashScreen> splash = shown_splash(lines);
    window_->spelling().start_up(splash.get());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), "Loading dictionary.  Please wait...");
    EXPECT_FALSE(splash->isVisible()) << "the message is not hidden behind the splash";
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_NE(ui_.told[0].text.find(path("missing.txt")), std::string::npos) << ui_.told[0].text;
    EXPECT_FALSE(window_->settings().spellcheck);
    // The editors go on without checking, and say nothing more.
    Room room;
    room.short_desc = "Blak cellar";
    EXPECT_EQ(window_->spelling().check_record(room), CheckEnd::kFinished);
    // The single warning from start-up is the only one; later checks stay silent.
    EXPECT_EQ(ui_.told.size(), 1u);
    EXPECT_FALSE(spell_window()->isVisible());
}

// Accepting Settings with checking on reads the chosen list at once. An unreadable one is reported
// immediately and turns checking back off.
TEST_F(SpellCheckWindowTest, TheSettingsDialogReadsAnotherWordList) {
    window_->settings().spellcheck = false;
    const std::string other = path("other words.txt");
    // The list is written with CRLF line ends, the same form as the added-words file.
    write_bytes(other, "glorbnax\r\nzork\r\n");
    when_dialog_opens([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Settings");
        // The dialog's first QCheckBox and QLineEdit are taken as the checking switch and the
        // location.
        dialog->findChild<QCheckBox*>()->setChecked(true);
        auto* location = dialog->findChild<QLineEdit*>();
        ASSERT_NE(location, nullptr);
        location->setText(QString::fromStdString(other));
        static_cast<QDialog*>(dialog)->accept();
    });
    action("Se&ttings...")->trigger();
    EXPECT_TRUE(window_->settings().spellcheck);
    EXPECT_EQ(window_->settings().dictionary, other);
    EXPECT_TRUE(window_->spelling().checker().loaded()) << "read at once";
    EXPECT_TRUE(window_->spelling().checker().is_correct_word("zork"));
    EXPECT_TRUE(ui_.told.empty());

    // A list that cannot be read: told at once, and checking goes off again.
    when_dialog_opens([&](QWidget* dialog) {
        // Only the location changes. The switch is still on from the first round, so the read is
        // attempted at once.
        dialog->findChild<QLineEdit*>()->setText(QString::fromStdString(path("gone.txt")));
        static_cast<QDialog*>(dialog)->accept();
    });
    action("Se&ttings...")->trigger();
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_NE(ui_.told[0].text.find(path("gone.txt")), std::string::npos);
    EXPECT_FALSE(window_->settings().spellcheck);
}

TEST_F(SpellCheckWindowTest, TheSettingsOfferTheSystemsBritishWordList) {
    // The test is skipped on systems without that word list.
    if (!fs::exists(spelling::kBritishDictionary)) GTEST_SKIP() << spelling::kBritishDictionary << " is not installed";
    // Starting from the default makes choosing the British list a real change in the Settings
    // dialog.
    window_->settings().dictionary = spelling::kDefaultDictionary;
    when_dialog_opens([&](QWidget* dialog) {
        choose(dialog, "Dictionary location:", QString::fromLatin1(spelling::kBritishDictionary));
        static_cast<QDialog*>(dialog)->accept();
    });
    action("Se&ttings...")->trigger();
    EXPECT_EQ(window_->settings().dictionary, spelling::kBritishDictionary);
    ASSERT_TRUE(window_->spelling().checker().loaded());
    // "colour" being correct shows the chosen list, not the default, was read.
    EXPECT_TRUE(window_->spelling().checker().is_correct_word("colour"));
    EXPECT_TRUE(ui_.told.empty());
}

}  // namespace
}  // namespace vortan::test
