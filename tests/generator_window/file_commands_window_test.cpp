// The file commands through the window with the real message boxes and
// file dialogs answered by the test, the update question of an older file,
// language resources through the menu, and Run Adventure starting a real
// process.
#include "generator_window_fixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <sys/stat.h>

#include "model/legacy_mini.h"
#include "model/scrambler.h"

namespace vortan::test {
namespace {

// Fixture whose window asks through the real message boxes and file dialogs; each test arms a
// timer before the call that opens one, because the dialog's loop blocks the test until something
// answers from inside it.
class RealDialogs : public GeneratorWindowTest {
protected:
    void SetUp() override {
        GeneratorWindowTest::SetUp();
        window_->set_ui(nullptr);  // the real dialogs
    }
    // Changes the title and marks the session modified, so any following New, Quit or Open has
    // unsaved work to ask about.
    void edit() {
        window_->session().adventure().title = "Edited";
        window_->session().set_modified();
    }
    // Chooses `file` in the next file dialog.
    void choose_when_asked(const std::string& file) {
        // The handler is armed now but only runs once a modal widget is on top. Anything other
        // than a file dialog fails the test.
        when_dialog_opens([file](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << "a file dialog was expected";
            dialog->selectFile(QString::fromStdString(file));
            // accept is called through QDialog* because it is public there. Being virtual, the
            // file dialog's own accept still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
    }
};

// A never-saved adventure has no current file, so Save must go through the save dialog that the
// timer answers.
TEST_F(RealDialogs, SaveOfANewAdventureGoesThroughTheSaveDialog) {
    window_->session().adventure() = rich_adventure();
    window_->session().set_modified();
    choose_when_asked(path("from dialog.taf"));
    window_->save_adventure();
    EXPECT_EQ(window_->session().current_file(), path("from dialog.taf"));
    EXPECT_TRUE(fs::exists(path("from dialog.taf")));
    EXPECT_TRUE(action("&Save")->isEnabled());
    EXPECT_EQ(window_->panel_text(1), "File version 3.90");

    // A second save keeps the first as the backup.
    const std::string first = read_bytes(path("from dialog.taf"));
    // With a current file now set, this second save opens no dialog and leaves the earlier bytes
    // in "from dialog.bak".
    edit();
    window_->save_adventure();
    EXPECT_EQ(read_bytes(path("from dialog.bak")), first);
    EXPECT_EQ(window_->windowTitle(), "VORTAN Generator - Edited");
}

// After a first save fixes "tale.taf", a rejected Save As must keep that file and leave the
// session modified.
TEST_F(RealDialogs, SaveAsCancelledChangesNothing) {
    window_->session().adventure() = rich_adventure();
    window_->session().set_modified();
    choose_when_asked(path("tale.taf"));
    window_->save_adventure();
    edit();
    when_dialog_opens([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    window_->save_adventure_as();
    EXPECT_EQ(window_->session().current_file(), path("tale.taf"));
    EXPECT_TRUE(window_->session().modified());
}

// The message box button the timer presses, and whether the old adventure is gone (New) or the
// window closed (Quit) afterwards.
struct PromptCase {
    std::string name;
    QMessageBox::StandardButton button;
    bool cleared;
};

class NewPrompt : public RealDialogs, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(NewPrompt, EveryAnswer) {
    const PromptCase& c = GetParam();
    open_rich("tale.taf");
    // open_rich leaves the scripted ui_ attached, so the real dialogs are put back before the edit
    // and the question.
    window_->set_ui(nullptr);
    edit();
    const std::string on_disk = read_bytes(path("tale.taf"));
    QString asked;
    // Armed before new_adventure, because the question's loop would otherwise block with nothing
    // to answer it.
    press_when_asked(c.button, &asked);
    window_->new_adventure();
    EXPECT_EQ(asked, "Would you like to save the current adventure?");
    EXPECT_EQ(window_->session().adventure().rooms.empty(), c.cleared);
    // Only Yes writes the file; No and Cancel leave the bytes on disk as they were.
    EXPECT_EQ(read_bytes(path("tale.taf")) != on_disk, c.button == QMessageBox::Yes);
    // Cancel keeps the edited adventure, so its caption stays "Edited"; Yes and No both start an
    // untitled one.
    EXPECT_EQ(window_->windowTitle(), c.cleared ? "VORTAN Generator - Untitled" : "VORTAN Generator - Edited");
}

// Each case's name becomes the test's suffix, so a failure reads as EveryAnswer/yes, /no or
// /cancel.
INSTANTIATE_TEST_SUITE_P(Answers, NewPrompt,
                         ::testing::Values(PromptCase{"yes", QMessageBox::Yes, true},
                                           PromptCase{"no", QMessageBox::No, true},
                                           PromptCase{"cancel", QMessageBox::Cancel, false}),
                         [](const auto& info) { return info.param.name; });

class QuitPrompt : public RealDialogs, public ::testing::WithParamInterface<PromptCase> {};

// The same three answers to the quit question: close() returns false and the window stays shown
// only for Cancel, which also keeps the session modified.
TEST_P(QuitPrompt, EveryAnswer) {
    const PromptCase& c = GetParam();
    open_rich("tale.taf");
    window_->set_ui(nullptr);
    edit();
    const std::string on_disk = read_bytes(path("tale.taf"));
    QString asked;
    press_when_asked(c.button, &asked);
    const bool closed = window_->close();
    EXPECT_EQ(asked, "Would you like to save your changes?");
    EXPECT_EQ(closed, c.cleared);
    EXPECT_EQ(window_->isVisible(), !c.cleared);
    EXPECT_EQ(read_bytes(path("tale.taf")) != on_disk, c.button == QMessageBox::Yes);
    if (!c.cleared) {
        EXPECT_TRUE(window_->session().modified());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitPrompt,
                         ::testing::Values(PromptCase{"yes_saves_and_quits", QMessageBox::Yes, true},
                                           PromptCase{"no_quits", QMessageBox::No, true},
                                           PromptCase{"cancel_stays", QMessageBox::Cancel, false}),
                         [](const auto& info) { return info.param.name; });

// The adventure has never been saved, so Yes to the quit question leads to the save dialog, and
// cancelling that must keep the window open with the edit.
TEST_F(RealDialogs, QuitWithYesButTheSaveCancelledStays) {
    window_->session().adventure() = rich_adventure();
    edit();
    // Yes to the question, then the save dialog of the never-saved adventure is cancelled.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The timer clicks Yes on each message box it finds. It stops only when the file dialog
    // appears, which it rejects.
    QObject::connect(timer, &QTimer::timeout, [timer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Yes)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            timer->stop();
            timer->deleteLater();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    timer->start();
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->session().modified());
    EXPECT_EQ(window_->session().adventure().title, "Edited");
}

// A second adventure is written through a separate FileSession with a scripted save choice, so the
// window has a file to switch to.
TEST_F(RealDialogs, OpenAfterNoKeepsNothingOfTheOldAdventure) {
    open_rich("tale.taf");
    FileSession writer;
    writer.adventure().title = "Second tale";
    ScriptedUi ui;
    ui.save_choices.push_back(chosen(path("second.taf")));
    ASSERT_TRUE(writer.save_as(ui));
    window_->set_ui(nullptr);
    edit();
    QString asked;
    // This handler takes the first modal, the question. The timer below ignores that message box
    // and acts only on the later open dialog.
    press_when_asked(QMessageBox::No, &asked);
    auto* timer = new QTimer;
    timer->setInterval(10);
    const std::string second = path("second.taf");
    QObject::connect(timer, &QTimer::timeout, [timer, second] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            dialog->selectFile(QString::fromStdString(second));
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    timer->start();
    window_->open_adventure();
    EXPECT_EQ(asked, "Would you like to save your changes first?");
    EXPECT_EQ(window_->windowTitle(), "VORTAN Generator - Second tale");
    EXPECT_EQ(window_->session().current_file(), second);
    EXPECT_FALSE(window_->session().modified());
    // Opening also records the file in the shared settings under "Shared/Game Path".
    QSettings store(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
    EXPECT_EQ(store.value("Shared/Game Path").toString().toStdString(), second);
}

// A version 3.50 file, scrambled as the reader expects, opens through the scripted choice. Each
// Save then asks to update it, and only Yes rewrites it as 3.90.
TEST_F(GeneratorWindowTest, AnOlderFileAsksBeforeItIsUpdated) {
    MiniAdventure mini;
    mini.version = 350;
    const std::string old = scrambled("Version 3.50\r\n" + mini.body());
    write_bytes(path("old tale.taf"), old);
    ui_.open_choices.push_back(chosen(path("old tale.taf")));
    window_->open_adventure();
    EXPECT_EQ(window_->panel_text(1), "File version 3.50");
    EXPECT_TRUE(list(RecordKind::kRoom)->isVisible());

    // No to the update question makes the window report the file as not saved and leaves the bytes
    // untouched.
    ui_.answers.push_back(Answer::kNo);
    action("&Save")->trigger();
    EXPECT_EQ(ui_.asked_texts(), std::vector<std::string>{"Okay to update this Adventure to version 3.90?"});
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"File NOT saved."});
    EXPECT_EQ(read_bytes(path("old tale.taf")), old);

    ui_.answers.push_back(Answer::kYes);
    action("&Save")->trigger();
    EXPECT_EQ(window_->panel_text(1), "File version 3.90");
    EXPECT_NE(read_bytes(path("old tale.taf")), old);
}

// Imports a resource file through the menu, then exports it again and expects the same bytes back.
TEST_F(GeneratorWindowTest, LanguageResourcesThroughTheMenu) {
    write_bytes(path("words.vlr"), "You can't go in that direction|There is a wall there.\r\n");
    // Export starts disabled: the result is false when the action is missing or export_enabled()
    // is false.
    EXPECT_FALSE(action("&Language Resource") && window_->session().export_enabled());
    QAction* import_action = nullptr;
    QAction* export_action = nullptr;
    // Two actions share the caption. The first one found is taken as Import and the second as
    // Export, so this rests on findChildren order.
    for (QAction* a : window_->findChildren<QAction*>()) {
        if (a->text() != "&Language Resource") continue;
        (import_action ? export_action : import_action) = a;
    }
    ASSERT_TRUE(import_action && export_action);
    EXPECT_FALSE(export_action->isEnabled());
    ui_.open_choices.push_back(chosen(path("words.vlr")));
    import_action->trigger();
    EXPECT_TRUE(export_action->isEnabled());
    EXPECT_TRUE(window_->session().modified());
    ui_.save_choices.push_back(chosen(path("again.vlr")));
    export_action->trigger();
    EXPECT_EQ(read_bytes(path("again.vlr")), read_bytes(path("words.vlr")));
}

// The runner is a shell script that writes its argument count and first argument, so the path with
// spaces must arrive as a single argument.
TEST_F(GeneratorWindowTest, RunAdventureStartsTaleplayWithThePathAsOneArgument) {
    fs::create_directories(dir_ / "runner folder");
    const std::string runner = path("runner folder/taleplay");
    // The script writes ran.tmp and then renames it, so ran.txt only appears once complete and
    // wait_until never reads it half written.
    write_bytes(runner, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/ran.tmp\"\n"
                        "mv \"$(dirname \"$0\")/ran.tmp\" \"$(dirname \"$0\")/ran.txt\"\n");
    ::chmod(runner.c_str(), 0755);
    // The settings location is where the window looks for taleplay.
    window_->settings().location = path("runner folder");
    open_rich("my adventure.taf");
    window_->set_ui(nullptr);  // the real process starter
    action("&Run Adventure")->trigger();
    const fs::path ran = dir_ / "runner folder/ran.txt";
    ASSERT_TRUE(wait_until([&] { return fs::exists(ran); })) << "taleplay was not started";
    // "1" shows that exactly one argument was passed, and the second line is that argument, the
    // whole path.
    EXPECT_EQ(read_bytes(ran), "1\n" + path("my adventure.taf") + "\n");
}

// No runner exists at the location. If the window then asks for one with a file choice, the script
// answers with none, and the only message must say the runner cannot be found.
TEST_F(GeneratorWindowTest, RunAdventureWithoutARunnerSaysSo) {
    window_->settings().location = path("nowhere");
    open_rich("tale.taf");
    ui_.open_choices.push_back(std::nullopt);
    action("&Run Adventure")->trigger();
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"Cannot find VORTAN Runner."});
}

}  // namespace
}  // namespace vortan::test
