// The window driven as a user would: options, check boxes, buttons, the
// questions answered, the messages read.
#include "install_fixture.h"

#include "uninstall/uninstall_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <deque>

namespace vortan::uninstall::testing {
namespace {

// The text of the note that closing the window shows after an uninstall.
// ClosingAfterAnUninstallGivesTheNote expects it as the third logged message, after the question
// and the result.
const char kNote[] = "Please note - you will need to delete this EXE when you are finished.";

// Every test starts with everything installed and an Uninstaller built from the fixture's paths
// and recording tools. The window is built lazily by window(), so a test can replace uninstaller_
// before its first call, and the window then works on the replacement.
class WindowTest : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        install_everything();
        uninstaller_ = std::make_unique<Uninstaller>(paths_, recording_tools());
    }

    // Questions are answered from `answers_`; every question and message is
    // logged as "ask: text" or "<icon> title: text".
    Prompts scripted() {
        Prompts prompts;
        // Answers questions from the front of answers_, one per question. An unplanned question
        // fails the test and is answered no, so a script that is too short can never remove
        // anything. For example, {true, true} covers exactly two confirmed Uninstall clicks.
        prompts.ask = [this](QWidget*, const QString& text) {
            log_.push_back("ask: " + text.toStdString());
            EXPECT_FALSE(answers_.empty()) << "unexpected question";
            if (answers_.empty()) return false;
            const bool yes = answers_.front();
            answers_.pop_front();
            return yes;
        };
        // Logs each message as its kind, title and text, and keeps the detail text apart in
        // details_. Icons other than Warning and Information are logged as "?", so a message shown
        // with the wrong icon breaks the expected log.
        prompts.tell = [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text,
                              const QString& details) {
            const char* kind = icon == QMessageBox::Warning ? "warning" : icon == QMessageBox::Information ? "info" : "?";
            log_.push_back(std::string(kind) + " " + title.toStdString() + ": " + text.toStdString());
            details_.push_back(details);
        };
        return prompts;
    }

    UninstallWindow& window() {
        // The window is created on the first call and reused afterwards. It is handed
        // *uninstaller_, and the tests then read removed() and partial() from uninstaller_, so
        // uninstaller_ must not be replaced after this call.
        if (!window_) window_ = std::make_unique<UninstallWindow>(*uninstaller_, scripted());
        return *window_;
    }

    std::unique_ptr<Uninstaller> uninstaller_;
    std::unique_ptr<UninstallWindow> window_;
    // Scripted yes/no replies, used in order by the ask prompt.
    std::deque<bool> answers_;
    // Every question and message in the order it appeared.
    std::vector<std::string> log_;
    // One entry per message, so details_[i] belongs to the i-th message, not the i-th log line. A
    // question adds a log line but no details.
    QStringList details_;
};

// Checks the starting state: one group box, Both selected with the two single options clear, all
// three check boxes ticked, and Uninstall as the default button. Being the default button is what
// lets Return trigger it in EnterUninstallsAndEscapeCancels.
TEST_F(WindowTest, StartsWithBothChosenAndEverythingTicked) {
    UninstallWindow& w = window();
    EXPECT_EQ(w.windowTitle(), "VORTAN Uninstaller v3.90 A");
    const auto frames = w.findChildren<QGroupBox*>();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0]->title(), "Choose what to uninstall");
    EXPECT_EQ(w.generator_option()->text(), "VORTAN Generator");
    EXPECT_EQ(w.runner_option()->text(), "VORTAN Runner");
    EXPECT_EQ(w.both_option()->text(), "Both");
    EXPECT_FALSE(w.generator_option()->isChecked());
    EXPECT_FALSE(w.runner_option()->isChecked());
    EXPECT_TRUE(w.both_option()->isChecked());
    EXPECT_EQ(w.associations_box()->text(), "File associations");
    EXPECT_EQ(w.settings_box()->text(), "Program settings");
    EXPECT_EQ(w.files_box()->text(), "Program files");
    for (QCheckBox* box : {w.associations_box(), w.settings_box(), w.files_box()}) EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.uninstall_button()->text(), "Uninstall");
    EXPECT_TRUE(w.uninstall_button()->isDefault());
    EXPECT_EQ(w.cancel_button()->text(), "Cancel");
}

// One row per radio option. removed_file must be gone after a yes. kept_file must survive, and it
// is left empty for Both, where nothing of the pair should remain.
struct ChoiceCase {
    const char* name;
    QRadioButton* (UninstallWindow::*option)() const;
    std::string question;
    std::string result;
    std::string removed_file;
    std::string kept_file;
};

class WindowChoice : public WindowTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WindowChoice, YesUninstallsAndReports) {
    const ChoiceCase& c = GetParam();
    UninstallWindow& w = window();
    (w.*c.option)()->click();
    // The answer must be set before the click, because the question is asked inside the click
    // handler.
    answers_ = {true};
    w.uninstall_button()->click();
    // Exactly two entries are expected: the question, then the success text under the window
    // title. Any warning or partial result would change the list.
    EXPECT_EQ(log_, (std::vector<std::string>{"ask: " + c.question, "info VORTAN Uninstaller v3.90 A: " + c.result}));
    EXPECT_FALSE(entry_exists_in(snapshot(), c.removed_file));
    if (!c.kept_file.empty()) {
        EXPECT_TRUE(entry_exists_in(snapshot(), c.kept_file));
    }
    EXPECT_TRUE(uninstaller_->removed());
}

TEST_P(WindowChoice, NoChangesNothing) {
    const ChoiceCase& c = GetParam();
    UninstallWindow& w = window();
    (w.*c.option)()->click();
    // The snapshot is taken after choosing the option, so the comparison covers only the declined
    // uninstall.
    const Snapshot before = snapshot();
    answers_ = {false};
    w.uninstall_button()->click();
    EXPECT_EQ(log_, (std::vector<std::string>{"ask: " + c.question}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(uninstaller_->removed());
    w.close();  // nothing was removed: no note
    EXPECT_EQ(log_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Options, WindowChoice,
    ::testing::Values(
        ChoiceCase{"Generator", &UninstallWindow::generator_option,
                   "Are you sure you want to uninstall VORTAN Generator?",
                   "VORTAN Generator successfully uninstalled.", "opt/vortan/taleforge", "opt/vortan/taleplay"},
        ChoiceCase{"Runner", &UninstallWindow::runner_option, "Are you sure you want to uninstall VORTAN Runner?",
                   "VORTAN Runner successfully uninstalled.", "opt/vortan/taleplay", "opt/vortan/taleforge"},
        ChoiceCase{"Both", &UninstallWindow::both_option,
                   "Are you sure you want to uninstall both VORTAN Generator and VORTAN Runner?",
                   "VORTAN Generator and VORTAN Runner successfully uninstalled.", "opt/vortan/vortan.txt", ""}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The clicks clear associations and program files, leaving only Program settings ticked. The
// settings file goes, while a registration package, a desktop entry and program files all stay.
TEST_F(WindowTest, CheckBoxesDecideWhatGoes) {
    UninstallWindow& w = window();
    w.associations_box()->click();
    w.files_box()->click();
    answers_ = {true};
    w.uninstall_button()->click();
    const Snapshot after = snapshot();
    EXPECT_FALSE(entry_exists_in(after, kSettingsFile));
    EXPECT_TRUE(entry_exists_in(after, kAdventurePackage));
    EXPECT_TRUE(entry_exists_in(after, kRunnerDesktop));
    EXPECT_TRUE(entry_exists_in(after, "opt/vortan/taleplay"));
    EXPECT_TRUE(entry_exists_in(after, "opt/vortan/uninstall"));
}

// With the module package read-only, the Generator run warns at once, before its result. The later
// Runner run succeeds on its own but still reports "as much as possible", because partial() stays
// set on the same Uninstaller.
TEST_F(WindowTest, RefusedRegistrationWarnsAtOnceAndEveryLaterResultIsPartial) {
    make_read_only(QString::fromStdString(kModulePackage));
    UninstallWindow& w = window();
    w.generator_option()->click();
    // Two yes answers, one for each Uninstall click.
    answers_ = {true, true};
    w.uninstall_button()->click();
    w.runner_option()->click();
    w.uninstall_button()->click();
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "ask: Are you sure you want to uninstall VORTAN Generator?",
                        "warning Access Denied: Access denied to delete file type registration.",
                        "info VORTAN Uninstaller v3.90 A: VORTAN Generator uninstalled as much as possible.",
                        "ask: Are you sure you want to uninstall VORTAN Runner?",
                        "info VORTAN Uninstaller v3.90 A: VORTAN Runner uninstalled as much as possible.",
                    }));
    // details_[0] belongs to the Access Denied warning. details_[1] belongs to the Generator
    // result, whose details also list the refused path.
    EXPECT_EQ(details_[0], path(QString::fromStdString(kModulePackage)));
    EXPECT_TRUE(details_[1].contains(path(QString::fromStdString(kModulePackage)))) << details_[1].toStdString();
}

TEST_F(WindowTest, ClosingAfterAnUninstallGivesTheNote) {
    // Creates own/uninstall, which the uninstall does not touch. With that file still present,
    // closing the window is expected to add the note.
    write_file("own/uninstall");
    UninstallWindow& w = window();
    w.show();
    answers_ = {true};
    w.uninstall_button()->click();
    EXPECT_TRUE(w.isVisible());  // the window stays open after an uninstall
    w.close();
    // The log holds the question, the result and then the note.
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[2], std::string("info VORTAN Uninstaller v3.90 A: ") + kNote);
    EXPECT_FALSE(w.isVisible());
}

// Cancel after a confirmed uninstall hides the window with no note. removed() then reads false,
// even though the uninstall ran.
TEST_F(WindowTest, CancelAfterAnUninstallEndsWithoutTheNote) {
    UninstallWindow& w = window();
    w.show();
    answers_ = {true};
    w.uninstall_button()->click();
    w.cancel_button()->click();
    EXPECT_EQ(log_.size(), 2u);
    EXPECT_FALSE(uninstaller_->removed());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowTest, NoNoteWhenTheUninstallerRemovedItsOwnFile) {
    // Places the uninstaller's own program inside the install folder, which a Both uninstall
    // empties. The Uninstaller is rebuilt before window() is first called, so the window uses
    // these paths.
    paths_.own_program = path("opt/vortan/uninstall");  // run from the install folder
    uninstaller_ = std::make_unique<Uninstaller>(paths_, recording_tools());
    UninstallWindow& w = window();
    w.show();
    answers_ = {true};
    w.uninstall_button()->click();
    w.close();
    // Only the question and the result are logged; no note.
    EXPECT_EQ(log_.size(), 2u);
}

// Return reaches the default Uninstall button. Escape acts as Cancel: the window hides and no note
// is logged.
TEST_F(WindowTest, EnterUninstallsAndEscapeCancels) {
    UninstallWindow& w = window();
    w.show();
    w.runner_option()->click();
    answers_ = {true};
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the question, the removal and the result have
    // all happened by the next line.
    QApplication::sendEvent(&w, &enter);
    EXPECT_EQ(log_.size(), 2u);
    EXPECT_FALSE(entry_exists_in(snapshot(), "opt/vortan/taleplay"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(log_.size(), 2u);  // Cancel: no note
}

// The real message boxes: each one is read and answered as it appears.
TEST_F(WindowTest, RealMessageBoxesAskAndTell) {
    // A read-only help file makes the run partial. The result box should then say "as much as
    // possible" and list that path in its details.
    make_read_only("opt/vortan/taleforge.hlp");
    // No prompts are passed, so real QMessageBox dialogs appear, and the timer below has to answer
    // them.
    UninstallWindow w(*uninstaller_);  // the default prompts
    w.show();
    std::vector<std::string> seen;
    QString details;
    // Polls every 10 ms. The message box runs its own event loop while the click below is blocked
    // inside it, so the timer can fire then. Each time a QMessageBox is the active modal widget,
    // the timer records its text and details and clicks Yes, or Ok when there is no Yes. Ticks
    // with no box do nothing.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.push_back(box->text().toStdString());
        if (!box->detailedText().isEmpty()) details = box->detailedText();
        QAbstractButton* button = box->button(QMessageBox::Yes);
        if (!button) button = box->button(QMessageBox::Ok);
        ASSERT_NE(button, nullptr);
        button->click();
    });
    answerer.start(10);
    w.uninstall_button()->click();
    // Stopped once the click returns, so no later dialog is answered.
    answerer.stop();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Are you sure you want to uninstall both VORTAN Generator and VORTAN Runner?",
                        "VORTAN Generator and VORTAN Runner uninstalled as much as possible."}));
    EXPECT_TRUE(details.contains(path("opt/vortan/taleforge.hlp"))) << details.toStdString();
    EXPECT_FALSE(entry_exists_in(snapshot(), "opt/vortan/taleplay"));
}

}  // namespace
}  // namespace vortan::uninstall::testing
