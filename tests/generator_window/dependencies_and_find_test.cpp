// The "Task Dependencies" window, the Find dialog and the text data file
// export as the author reaches them from the main window.
#include "generator_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "generator/tads_export.h"
#include "generator/text_export.h"
#include "generator/window/dependency_window.h"
#include "generator/window/find_dialog.h"
#include "platform/settings_store.h"
#include "runner/web/web_release.h"

namespace vortan::test {
namespace {

// Runs `action`; a modal dialog it opens on the way (a record's editor) is
// closed at once.
void dismissing_dialogs(const std::function<void()>& action) {
    // A timer fires every 10 ms while `action` runs. Its ticks are handled inside the event loop
    // of any modal dialog the action opens, so rejecting the active modal QDialog returns control
    // to `action` instead of leaving the test blocked. Modal widgets that are not QDialogs are
    // left open.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    timer.start();
    action();
    timer.stop();
}

// Lists the column-0 text of `item` and then of each descendant, depth first. For example, a root
// "open blue box" with children "open door" and "Something" gives those three captions in that
// order.
QStringList captions(const QTreeWidgetItem* item) {
    QStringList out{item->text(0)};
    for (int i = 0; i < item->childCount(); ++i) out << captions(item->child(i));
    return out;
}

class DependencyWindowTest : public GeneratorWindowTest {
protected:
    // The rich adventure with "open blue box" (task 4) winning the game: it
    // requires "open door" and something worn.
    void use_winning_adventure() {
        // Starts from the rich adventure and adds to task 4 the action and the restriction
        // described above. Assigning the adventure alone does not update the window, so refresh()
        // follows.
        Adventure adv = rich_adventure();
        adv.tasks[4].actions.push_back(Action{5, 0, 0, 0, 0, ""});
        adv.tasks[4].restrictions.push_back(Restriction{0, 1, 2, 0, ""});
        window_->session().adventure() = adv;
        window_->refresh();
    }
    generator::DependencyWindow* deps() const { return window_->dependency_window(); }
    // Null when the tree is empty, so it is only used after a test has drawn a tree.
    QTreeWidgetItem* root() const { return deps()->tree()->topLevelItem(0); }
};

TEST_F(DependencyWindowTest, F3DrawsTheWinningTaskAndAnOpenWindowIsOnlyFocused) {
    use_winning_adventure();
    QAction* show = action("Show &Dependencies");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->shortcut(), QKeySequence(Qt::Key_F3));
    show->trigger();
    ASSERT_NE(deps(), nullptr);
    EXPECT_TRUE(deps()->isVisible());
    EXPECT_EQ(deps()->windowTitle(), "Task Dependencies");
    ASSERT_EQ(deps()->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(captions(root()).join(QLatin1Char('|')), "open blue box|open door|Something");
    // The tag role carries the root's task index, 4 here, matching tasks[4] in
    // use_winning_adventure.
    EXPECT_EQ(root()->data(0, generator::DependencyWindow::kIconRole).toInt(), 1);
    EXPECT_EQ(root()->data(0, generator::DependencyWindow::kTagRole).toInt(), 4);
    EXPECT_TRUE(ui_.told.empty());

    // Open: the toolbar button focuses it without drawing afresh.
    window_->session().adventure().tasks[4].commands[0] = "renamed";
    // The toolbar action's text has no '&', unlike the menu item "Show &Dependencies", so it is
    // matched separately.
    QAction* button = nullptr;
    for (QAction* a : window_->toolbar()->actions())
        if (a->text() == "Show Dependencies") button = a;
    ASSERT_NE(button, nullptr);
    button->trigger();
    // The task was renamed, but the root still shows the old name, which proves the open window
    // was only focused and not rebuilt.
    EXPECT_EQ(root()->text(0), "open blue box");
    // Closed and opened again: drawn afresh.
    deps()->close();
    // Closing the window empties its tree, so the next trigger must draw it again from the current
    // adventure.
    EXPECT_EQ(deps()->tree()->topLevelItemCount(), 0);
    show->trigger();
    EXPECT_EQ(root()->text(0), "renamed");
}

TEST_F(DependencyWindowTest, WithoutTasksOrAWinnerTheWindowIsEmpty) {
    action("Show &Dependencies")->trigger();
    // The fixture's adventure has no tasks, so the author is told so, but the window still opens,
    // empty.
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"There are no tasks defined."});
    EXPECT_TRUE(deps()->isVisible());
    EXPECT_EQ(deps()->tree()->topLevelItemCount(), 0);
    deps()->close();

    window_->session().adventure() = rich_adventure();  // no task wins the game
    window_->refresh();
    action("Show &Dependencies")->trigger();
    // The "no tasks" message is still the only one, so an adventure with tasks but no winning task
    // opens an empty window without another message.
    EXPECT_EQ(ui_.told.size(), 1u);
    EXPECT_TRUE(deps()->isVisible());
    EXPECT_EQ(deps()->tree()->topLevelItemCount(), 0);
}

TEST_F(DependencyWindowTest, TheTasksWindowShowsTheSelectedTasksTreeEvenWhenOpen) {
    use_winning_adventure();
    action("Show &Dependencies")->trigger();
    generator::ListWindow* tasks = list(RecordKind::kTask);
    tasks->select(0);
    // The last entry of the tasks list's context menu is the one that shows dependencies.
    QAction* show = tasks->context_menu()->actions().last();
    ASSERT_EQ(show->text(), "&Show Dependencies");
    show->trigger();
    EXPECT_TRUE(deps()->isVisible());
    // Unlike the toolbar button, this redraws the open window, rooted at the selected task 0
    // ("open door") rather than at the winner.
    EXPECT_EQ(captions(root()).join(QLatin1Char('|')), "open door");
}

TEST_F(DependencyWindowTest, ClickingANodeAsksForItsRecordOrSaysNoTag) {
    use_winning_adventure();
    action("Show &Dependencies")->trigger();
    QTreeWidget* tree = deps()->tree();
    std::vector<std::pair<RecordKind, int>> opened;
    // The callback is replaced so a click records what would be opened instead of opening an
    // editor.
    deps()->on_open_record = [&opened](RecordKind kind, int index) { opened.emplace_back(kind, index); };
    auto click = [tree](QTreeWidgetItem* item) {
        tree->scrollToItem(item);
        // The item is scrolled into view first so that its visual rectangle, and therefore the
        // click point, lies inside the viewport.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    };
    click(root()->child(0));  // "open door"
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(RecordKind::kTask, 0));
    click(root()->child(1));  // "Something"
    // The "Something" node carries no tag, so the callback is not called again and the author is
    // told "No Tag" instead.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"No Tag"});
    // Node texts cannot be edited.
    EXPECT_FALSE(root()->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(DependencyWindowTest, TheMenuExpandsCollapsesAndClosesAndTheSizeIsKept) {
    use_winning_adventure();
    {
        platform::SettingsSection settings("Generator");
        // The stored size is in units of 15 per pixel: 6000/15 gives a height of 400 and 7500/15 a
        // width of 500, which is why the window opens at 500×400.
        settings.write_number("dep_height", 6000);
        settings.write_number("dep_width", 7500);
        settings.sync();
    }
    action("Show &Dependencies")->trigger();
    EXPECT_EQ(deps()->size(), QSize(500, 400));
    QStringList items;
    for (QAction* a : deps()->context_menu()->actions()) {
        items << a->text();
        // Every menu entry is enabled except "&Print".
        EXPECT_EQ(a->isEnabled(), a->text() != "&Print") << a->text().toStdString();
    }
    EXPECT_EQ(items.join(QLatin1Char(',')), "&Expand All,&Collapse All,&Print,&Exit");
    // Menu index 1 is "&Collapse All", 0 is "&Expand All" and 3 is "&Exit", as the joined list
    // above shows.
    deps()->context_menu()->actions()[1]->trigger();
    EXPECT_FALSE(root()->isExpanded());
    deps()->context_menu()->actions()[0]->trigger();
    EXPECT_TRUE(root()->isExpanded());

    deps()->resize(420, 300);
    // Exit hides the window and stores its current size in the same units: 420 becomes 6300 and
    // 300 becomes 4500.
    deps()->context_menu()->actions()[3]->trigger();
    EXPECT_FALSE(deps()->isVisible());
    platform::SettingsSection settings("Generator");
    EXPECT_EQ(settings.read_number("dep_width", 0), 420 * 15);
    EXPECT_EQ(settings.read_number("dep_height", 0), 300 * 15);
}

// ---- Find ---------------------------------------------------------------------

class FindDialogTest : public GeneratorWindowTest {
protected:
    generator::FindDialog* open_find() {
        action("&Search...")->trigger();
        generator::FindDialog* find = window_->find_dialog();
        // EXPECT rather than ASSERT is used because a gtest ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_NE(find, nullptr);
        return find;
    }
    void type(generator::FindDialog* find, const QString& text) {
        // Selecting everything first makes the typed text replace the previous search instead of
        // being appended to it.
        find->search_box()->lineEdit()->selectAll();
        QTest::keyClicks(find->search_box()->lineEdit(), text);
    }
    void press_find_next(generator::FindDialog* find) {
        // A match can open a record's editor modally, so that editor is dismissed for the click to
        // return.
        dismissing_dialogs([find] { find->find_next_button()->click(); });
    }
};

TEST_F(FindDialogTest, TheDialogHasItsControls) {
    generator::FindDialog* find = open_find();
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());
    EXPECT_EQ(find->windowTitle(), "Find");
    EXPECT_EQ(find->match_case()->text(), "&Match Case");
    EXPECT_FALSE(find->find_next_button()->isEnabled());
    EXPECT_TRUE(find->find_next_button()->isDefault());
    auto* list_entries = find->findChild<QRadioButton*>();
    ASSERT_NE(list_entries, nullptr);
    QStringList radios;
    for (QRadioButton* r : find->findChildren<QRadioButton*>())
        radios << r->text() + (r->isChecked() ? "*" : "") + (r->isEnabled() ? "" : "-");
    // Each radio button is written as its text, then "*" if checked and "-" if disabled.
    EXPECT_EQ(radios.join(QLatin1Char(',')), "&List entries*,&Descriptions-");
    type(find, QStringLiteral("box"));
    EXPECT_TRUE(find->find_next_button()->isEnabled());
}

TEST_F(FindDialogTest, FindNextSelectsEachMatchInItsListThenSaysNoMore) {
    open_rich("tale.taf");
    generator::FindDialog* find = open_find();
    // Capitals are used on purpose: with Match Case off they still match "blue box".
    type(find, QStringLiteral("BLUE BOX"));
    press_find_next(find);
    generator::ListWindow* objects = list(RecordKind::kObject);
    EXPECT_TRUE(objects->isVisible());
    EXPECT_EQ(objects->selected(), kBlueBox);
    press_find_next(find);
    generator::ListWindow* tasks = list(RecordKind::kTask);
    EXPECT_EQ(tasks->selected(), 4);  // "open blue box"
    // The list of messages is cleared so that only the end-of-search message is compared.
    ui_.told.clear();
    press_find_next(find);
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"No more references found"});
    EXPECT_EQ(ui_.told[0].icon, Icon::kWarning);

    // With Match Case the capitals find nothing.
    find->match_case()->setChecked(true);
    ui_.told.clear();
    press_find_next(find);
    // When nothing matches at all, the message differs from the "no more" message given after
    // earlier matches.
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"Search text is not found"});
}

TEST_F(FindDialogTest, CancelHidesAndTheHistoryStaysSorted) {
    open_rich("tale.taf");
    generator::FindDialog* find = open_find();
    // "kitchen" is searched twice; the history below holds it once and is sorted, giving
    // "Attic,kitchen".
    for (const char* text : {"kitchen", "Attic", "kitchen"}) {
        type(find, QString::fromLatin1(text));
        press_find_next(find);
    }
    auto* cancel = [find] {
        for (QPushButton* b : find->findChildren<QPushButton*>())
            if (b->text() == "Cancel") return b;
        return static_cast<QPushButton*>(nullptr);
    }();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_FALSE(find->isVisible());
    // Reopening shows the same dialog object, hidden rather than destroyed, with the last search
    // selected.
    open_find();
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->search_box()->currentText(), "kitchen");
    EXPECT_EQ(find->search_box()->lineEdit()->selectedText(), "kitchen");
    QStringList history;
    for (int i = 0; i < find->search_box()->count(); ++i) history << find->search_box()->itemText(i);
    EXPECT_EQ(history.join(QLatin1Char(',')), "Attic,kitchen");
}

// ---- The exports from the menus -------------------------------------------------

TEST_F(GeneratorWindowTest, TheTextDataFileIsExportedFromTheFileMenu) {
    open_rich("tale.taf");
    // The queued choice answers the save dialog that the export opens.
    ui_.save_choices.push_back(chosen(path("texts.txt")));
    action("&Text data file")->trigger();
    ASSERT_EQ(ui_.save_requests.size(), 1u);
    EXPECT_EQ(ui_.save_requests[0].title, "Export Text data file");
    EXPECT_EQ(read_bytes(path("texts.txt")), text_data_file(window_->session().adventure()));
    // Exporting writes a separate file and leaves the session unmodified.
    EXPECT_FALSE(window_->session().modified());
}

TEST_F(GeneratorWindowTest, SaveAsOffersTadsSourceAndWritesIt) {
    open_rich("tale.taf");
    // Choice 2 is the second entry in the filter string checked below, the TADS source, so "tale"
    // is written as tale.t.
    ui_.save_choices.push_back(chosen(path("tale"), 2));
    window_->save_adventure_as();
    ASSERT_EQ(ui_.save_requests.size(), 1u);
    EXPECT_EQ(ui_.save_requests[0].filter,
              "VORTAN Text Adventure (*.taf)|*.taf|TADS source file (*.t)|*.t|All files (*.*)|*.*");
    EXPECT_EQ(read_bytes(path("tale.t")), tads_source(window_->session().adventure()));
    // The TADS export leaves the session's current file as tale.taf, and the title below still
    // uses the adventure's title.
    EXPECT_EQ(window_->session().current_file(), path("tale.taf"));
    EXPECT_EQ(window_->windowTitle().toStdString(), "VORTAN Generator - " + window_->session().adventure().title);
}

TEST_F(GeneratorWindowTest, ReleaseForTheWebSavesFirstAndWritesTheChosenFolder) {
    open_rich("tale.taf");
    // Marking the session modified forces the "must be saved" question before release.
    window_->session().set_modified();
    QString suggested;
    window_->set_web_release_folder_chooser([&](const QString& folder) {
        suggested = folder;
        return QString::fromStdString(path("site"));
    });
    ui_.answers.push_back(Answer::kYes);  // save it now
    action("Release for the &web...")->trigger();

    ASSERT_EQ(ui_.asked.size(), 1u);
    EXPECT_EQ(ui_.asked[0].text, "The adventure must be saved before it is released. Save it now?");
    EXPECT_FALSE(window_->session().modified());
    ASSERT_EQ(ui_.told.size(), 1u);
    // When no web runner is found, the release stops after saving and telling the author why.
    if (runner::find_web_runner().empty()) {
        // Built without Emscripten: the author is told why nothing happens.
        EXPECT_EQ(ui_.told[0].text, "The web Runner is not installed, so the adventure cannot be released for the web.");
        EXPECT_FALSE(fs::exists(path("site")));
        return;
    }
    // The suggested folder is the adventure's file stem followed by "-web".
    EXPECT_EQ(suggested.toStdString(), path("tale-web"));
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // the release folder.
    EXPECT_EQ(ui_.told[0].text.rfind("The adventure is released in " + path("site"), 0), 0u) << ui_.told[0].text;
    EXPECT_EQ(read_bytes(path("site/tale.taf")), read_bytes(path("tale.taf")));
    // Each runner file must have been copied into the chosen folder, next to the adventure and
    // game.json.
    for (const char* name : runner::kWebRunnerFiles) EXPECT_TRUE(fs::exists(path("site") + "/" + name)) << name;
    EXPECT_NE(read_bytes(path("site/game.json")).find("\"adventure\": \"tale.taf\""), std::string::npos);
}

TEST_F(GeneratorWindowTest, ReleaseForTheWebDoesNothingWhenTheAuthorDoesNotSave) {
    open_rich("tale.taf");
    window_->session().set_modified();
    bool chooser_shown = false;
    window_->set_web_release_folder_chooser([&](const QString&) {
        chooser_shown = true;
        return QString::fromStdString(path("site"));
    });
    // Refusing to save ends the release: no folder is asked for, nothing is written and the
    // session stays modified.
    ui_.answers.push_back(Answer::kNo);
    action("Release for the &web...")->trigger();
    EXPECT_FALSE(chooser_shown);
    EXPECT_TRUE(window_->session().modified());
    EXPECT_TRUE(ui_.told.empty());
    EXPECT_FALSE(fs::exists(path("site")));
}

}  // namespace
}  // namespace vortan::test
