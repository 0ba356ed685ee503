// The Generator as a screen reader meets it: every control that can take the
// keyboard focus, in the main window and in every window and dialog it opens
// (each opened once, the record editors both to add and to edit), has an
// accessible name.
#include "generator_window_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSet>

#include "accessibility/unnamed_controls.h"
#include "generator/window/action_dialog.h"
#include "generator/window/editor_context.h"
#include "generator/window/password_dialog.h"
#include "generator/window/restriction_dialog.h"
#include "generator/window/settings_dialog.h"
#include "generator/window/spell_check_window.h"
#include "generator/window/topic_dialog.h"
#include "generator/window/walk_dialog.h"

namespace vortan::test {
namespace {

using vortan::testing::unnamed_focusable_controls;

// Fails with the context, the window title and the names of every focusable control that
// unnamed_focusable_controls reports for window.
void expect_all_named(QWidget* window, const QString& what) {
    const QStringList unnamed = unnamed_focusable_controls(window);
    EXPECT_TRUE(unnamed.isEmpty()) << what.toStdString() << " (" << window->windowTitle().toStdString()
                                   << "): " << unnamed.join(QStringLiteral(", ")).toStdString();
}

// The visible top-level widgets at this moment. Taking one snapshot before a command and one after
// tells new windows from those already shown.
QSet<QWidget*> shown_windows() {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    return shown;
}

// A fixture that runs a command and checks every dialog, window and sub-window the command leaves
// behind.
class AccessibleNamesTest : public GeneratorWindowTest {
protected:
    // Runs `open`. Each modal dialog it opens is checked inside its loop and
    // closed; a window it shows beside the main one is checked afterwards,
    // and so is the main window (for windows inside it).
    void check_what_opens(const QString& what, const std::function<void()>& open) {
        const QSet<QWidget*> before = shown_windows();
        int dialogs = 0;
        // A modal dialog runs its own event loop inside open(), so the timer keeps firing there.
        // Every 10 ms it looks for the active modal widget, checks it and ends it. Without this,
        // open() would never return.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            // This count feeds the final check that the command produced something.
            ++dialogs;
            expect_all_named(modal, what);
            // reject() ends a QDialog's exec loop; any other modal widget is closed.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        watch.start();
        open();
        watch.stop();
        int windows = 0;
        // A window visible now but not before was opened by the command. It is checked and then
        // hidden.
        for (QWidget* w : shown_windows()) {
            if (before.contains(w)) continue;
            ++windows;
            expect_all_named(w, what);
            w->hide();
        }
        // Checked again because the command may have added child windows inside the main window.
        expect_all_named(window_.get(), what + QStringLiteral(", then the main window"));
        // The sub-window count includes every QMdiSubWindow the main window holds, not only new
        // ones. The sum is positive once any dialog, new window or sub-window exists.
        EXPECT_GT(dialogs + windows + window_->findChildren<QMdiSubWindow*>().size(), 0) << what.toStdString();
    }
};

// The main window is checked once with the adventure loaded, then after each menu command in turn.
TEST_F(AccessibleNamesTest, TheMainWindowAndEveryDialogOfItsMenusNameEveryControl) {
    open_rich("names.taf");
    expect_all_named(window_.get(), QStringLiteral("the main window"));
    const std::vector<std::pair<QString, std::function<void()>>> commands = {
        {QStringLiteral("Introduction"), [this] { window_->introduction_dialog(); }},
        {QStringLiteral("Options"), [this] { window_->options_dialog(); }},
        {QStringLiteral("Winning"), [this] { window_->winning_dialog(); }},
        {QStringLiteral("Player"), [this] { window_->player_dialog(); }},
        {QStringLiteral("Advanced"), [this] { window_->advanced_dialog(); }},
        {QStringLiteral("Settings"), [this] { window_->settings_dialog(); }},
        {QStringLiteral("Search"), [this] { window_->find(); }},
        {QStringLiteral("Check Adventure"), [this] { window_->show_check(); }},
        {QStringLiteral("Show Dependencies"), [this] { window_->show_dependencies(); }},
        {QStringLiteral("Show Map"), [this] { window_->show_map(); }},
    };
    for (const auto& [what, open] : commands) check_what_opens(what, open);
}

TEST_F(AccessibleNamesTest, EveryRecordEditorNamesEveryControlWhenAddingAndWhenEditing) {
    open_rich("names.taf");
    for (RecordKind kind : {RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask, RecordKind::kEvent,
                            RecordKind::kCharacter}) {
        const QString noun = generator::ListWindow::noun(kind);
        check_what_opens(QStringLiteral("adding a ") + noun, [this, kind] { window_->add_record(kind); });
        // Editing row 0 needs at least one record of this kind to exist after adding.
        ASSERT_GT(list(kind)->list()->count(), 0) << noun.toStdString();
        check_what_opens(QStringLiteral("editing a ") + noun, [this, kind] { window_->edit_record(kind, 0); });
    }
}

// Dialogs that are normally opened from other dialogs are built here directly, with no parent, and
// checked without being shown.
TEST_F(AccessibleNamesTest, TheDialogsOpenedFromOtherDialogsNameEveryControl) {
    open_rich("names.taf");
    const Adventure& adv = window_->session().adventure();
    const generator::EditorContext context{adv, ui_};
    generator::ActionDialog action(adv, nullptr);
    expect_all_named(&action, QStringLiteral("an action"));
    generator::RestrictionDialog restriction(adv, nullptr);
    expect_all_named(&restriction, QStringLiteral("a restriction"));
    generator::TopicDialog topic(context, "the guard", nullptr);
    expect_all_named(&topic, QStringLiteral("a topic"));
    generator::WalkDialog walk(context, nullptr);
    expect_all_named(&walk, QStringLiteral("a walk"));
    generator::StepDialog step(context, nullptr);
    expect_all_named(&step, QStringLiteral("a step of a walk"));
    generator::SettingsDialog settings(window_.get(), true, QStringLiteral("words.dic"), true);
    expect_all_named(&settings, QStringLiteral("the settings"));
    generator::PasswordDialog password(window_.get(), QStringLiteral("Please enter a password:"));
    expect_all_named(&password, QStringLiteral("the password"));
    generator::SpellCheckWindow spelling(window_.get(), [](const Notice&) {});
    expect_all_named(&spelling, QStringLiteral("the spell check"));
}

// panel3 takes no focus until a score is shown. After that, Space or Return asks for a number,
// answered from ui_.inputs, and shows it as the maximum score.
TEST_F(AccessibleNamesTest, TheMaximumScorePanelIsReachedAndOverriddenFromTheKeyboard) {
    auto* panel = window_->findChild<QLabel*>(QStringLiteral("panel3"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus) << "no score shown, nothing to reach";
    open_rich("score.taf");
    ASSERT_EQ(panel->focusPolicy(), Qt::TabFocus);
    // The queued answer to the prompt that the key press opens.
    ui_.inputs = {"9"};
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Space);
    EXPECT_EQ(window_->panel_text(3), "Maximum score: 9");
    ui_.inputs = {"11"};
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_EQ(window_->panel_text(3), "Maximum score: 11");
}

}  // namespace
}  // namespace vortan::test
