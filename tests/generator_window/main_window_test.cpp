// The main window: its start-up state, captions, list windows, menus and
// status panels, and how they follow the commands.
#include "generator_window_fixture.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QToolBar>

#include "map/view/map_window.h"
#include "platform/desktop/program_icons.h"

namespace vortan::test {
namespace {

// A fresh window shows the untitled caption, empty version and score panels, and Save disabled.
TEST_F(GeneratorWindowTest, StartsWithAnEmptyUntitledAdventure) {
    EXPECT_EQ(window_->windowTitle(), "VORTAN Generator - Untitled");
    EXPECT_EQ(window_->panel_text(1), "");
    EXPECT_EQ(window_->panel_text(2), "File size: O Kb");
    EXPECT_EQ(window_->panel_text(3), "");
    EXPECT_FALSE(action("&Save")->isEnabled());
    // The action exists. action() returns nullptr and adds a failure when no action has that
    // caption.
    EXPECT_FALSE(action("&Language Resource") == nullptr);
    // The pointer converts to bool, so this only checks that an action with this caption exists.
    EXPECT_TRUE(action("Add &Password..."));
    // Only the Characters window is shown, empty.
    for (RecordKind kind : {RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask, RecordKind::kEvent})
        EXPECT_FALSE(list(kind)->isVisible()) << list(kind)->windowTitle().toStdString();
    EXPECT_TRUE(list(RecordKind::kCharacter)->isVisible());
    EXPECT_EQ(list(RecordKind::kCharacter)->count_text(), "Number of characters: 0");
}

// A null 32×32 image means no icon was set. The icon must match the Generator's own and differ
// from the Runner's.
TEST_F(GeneratorWindowTest, TheWindowShowsTheGeneratorsIcon) {
    const QImage shown = window_->windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(shown.isNull()) << "the toolkit's default icon";
    EXPECT_EQ(shown, platform::desktop_icon(QLatin1String(platform::kGeneratorIconName)).pixmap(32, 32).toImage());
    EXPECT_NE(shown, platform::desktop_icon(QLatin1String(platform::kRunnerIconName)).pixmap(32, 32).toImage());
}

// Separators are written as "|", so this string checks both the buttons' order and where the
// groups split.
TEST_F(GeneratorWindowTest, TheToolbarHasItsButtonsInOrder) {
    QStringList names;
    for (QAction* a : window_->toolbar()->actions()) names << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(names.join(QLatin1Char(',')).toStdString(),
              "New Adventure,Open Adventure,Save Adventure,|,Add Room,Add Object,Add Task,Add Event,"
              "Add Character,|,Show Map,Show Dependencies,|,Run Adventure,|,Search");
}

// Opening a file with records of every kind shows all five lists and fills them.
TEST_F(GeneratorWindowTest, OpeningShowsTheListsThatHaveRecords) {
    open_rich("rich tale.taf");
    const Adventure& adv = window_->session().adventure();
    EXPECT_EQ(window_->windowTitle().toStdString(), "VORTAN Generator - " + adv.title);
    EXPECT_EQ(window_->panel_text(1), "File version 3.90");
    EXPECT_EQ(window_->panel_text(3).toStdString(), "Maximum score: " + std::to_string(adv.max_score));
    EXPECT_TRUE(action("&Save")->isEnabled());
    for (RecordKind kind : {RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask, RecordKind::kEvent,
                            RecordKind::kCharacter})
        EXPECT_TRUE(list(kind)->isVisible()) << list(kind)->windowTitle().toStdString();
    QListWidget* rooms = list(RecordKind::kRoom)->list();
    ASSERT_EQ(rooms->count(), adv.room_count());
    EXPECT_EQ(rooms->item(0)->text(), "Hall");
    EXPECT_EQ(list(RecordKind::kRoom)->count_text().toStdString(),
              "Number of rooms: " + std::to_string(adv.room_count()));
    // Object lines read as the prefix, a space and the name.
    EXPECT_EQ(list(RecordKind::kObject)->list()->item(kCoin)->text().toStdString(),
              adv.objects[kCoin].prefix + " " + adv.objects[kCoin].name);

    // New empties every list.
    ui_.answers.push_back(Answer::kYes);  // "Start a new adventure?"
    // The scripted Yes answers the question New asks.
    window_->new_adventure();
    EXPECT_EQ(list(RecordKind::kRoom)->count_text(), "Number of rooms: 0");
    EXPECT_EQ(window_->panel_text(2), "File size: O Kb");
    EXPECT_FALSE(action("&Save")->isEnabled());
}

// List rows are zero-based while room numbers start at 1, so row kCellar - 1 holds the cellar.
TEST_F(GeneratorWindowTest, DeletingFromAListAsksThenRenumbers) {
    open_rich("tale.taf");
    generator::ListWindow* rooms = list(RecordKind::kRoom);
    rooms->select(kCellar - 1);
    // The first Delete key is refused (No), leaving 5 rooms. The second is accepted, leaving 4,
    // and the next room moves up into the cellar's row.
    ui_.answers = {Answer::kNo, Answer::kYes};
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(rooms->list(), &del);
    EXPECT_EQ(window_->session().adventure().room_count(), 5);
    QApplication::sendEvent(rooms->list(), &del);
    EXPECT_EQ(ui_.asked.size(), 2u);
    EXPECT_EQ(ui_.asked[0].text.find("Are you sure you want to delete"), 0u) << ui_.asked[0].text;
    EXPECT_EQ(window_->session().adventure().room_count(), 4);
    EXPECT_EQ(rooms->count_text(), "Number of rooms: 4");
    EXPECT_EQ(rooms->list()->item(kCellar - 1)->text(), "Garden");
    EXPECT_TRUE(window_->session().modified());
}

// With nothing selected, only "&Add task" is enabled; selecting task 0 enables every entry.
TEST_F(GeneratorWindowTest, TheContextMenuNamesTheKindAndNeedsASelection) {
    open_rich("tale.taf");
    generator::ListWindow* tasks = list(RecordKind::kTask);
    tasks->list()->clearSelection();
    QStringList captions;
    for (QAction* a : tasks->context_menu()->actions()) {
        captions << a->text();
        EXPECT_EQ(a->isEnabled(), a->text() == "&Add task") << a->text().toStdString();
    }
    EXPECT_EQ(captions.join(QLatin1Char(',')).toStdString(),
              "&Add task,&Edit task,&Delete task,&Insert Task,D&uplicate Task,&Show Dependencies");
    tasks->select(0);
    for (QAction* a : tasks->context_menu()->actions()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // Duplicate puts a copy right after the task and the maximum score follows.
    const std::string first = window_->session().adventure().tasks[0].commands[0];
    const int before = static_cast<int>(window_->session().adventure().tasks.size());
    // Entry 4 is "D&uplicate Task" in the caption order checked above. Its copy lands at row 1 and
    // shows the same first command.
    tasks->context_menu()->actions()[4]->trigger();
    EXPECT_EQ(static_cast<int>(window_->session().adventure().tasks.size()), before + 1);
    EXPECT_EQ(tasks->list()->item(1)->text().toStdString(), first);
    EXPECT_EQ(window_->panel_text(3).toStdString(),
              "Maximum score: " + std::to_string(window_->session().adventure().max_score));
}

// The password is typed twice, both times the same. Afterwards the menu entry reads "Change
// &Password...".
TEST_F(GeneratorWindowTest, PasswordCaptionFollowsThePassword) {
    ui_.passwords = {"secret", "secret"};
    action("Add &Password...")->trigger();
    EXPECT_TRUE(action("Change &Password..."));
    EXPECT_EQ(ui_.told_texts(), std::vector<std::string>{"Adventure Password added."});
}

// The press is sent straight to the label named "panel3". The scripted input "7" becomes the new
// maximum score and marks the adventure modified.
TEST_F(GeneratorWindowTest, ClickingTheScorePanelOverridesTheMaximum) {
    open_rich("tale.taf");
    ui_.inputs = {"7"};
    auto* panel = window_->findChild<QLabel*>(QStringLiteral("panel3"));
    ASSERT_NE(panel, nullptr);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), panel->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &click);
    EXPECT_EQ(window_->panel_text(3), "Maximum score: 7");
    EXPECT_TRUE(window_->session().modified());
}

// The map starts from the selected room: row kGarden - 1 gives current_room kGarden.
TEST_F(GeneratorWindowTest, ShowMapDrawsFromTheSelectedRoom) {
    open_rich("tale.taf");
    list(RecordKind::kRoom)->select(kGarden - 1);
    action("Show &Map")->trigger();
    ASSERT_NE(window_->map_window(), nullptr);
    EXPECT_TRUE(window_->map_window()->isVisible());
    EXPECT_EQ(window_->map_window()->current_room(), kGarden);

    // Deleting a room lays the map out afresh; a new adventure closes it.
    list(RecordKind::kRoom)->select(kCellar - 1);
    ui_.answers.push_back(Answer::kYes);
    window_->delete_record(RecordKind::kRoom, kCellar - 1);
    // After the cellar is deleted, the fresh layout has one cell for each of the 5 rooms left.
    EXPECT_EQ(window_->map_window()->layout().cells.size(), 5u);
    EXPECT_FALSE(window_->map_window()->map_image().isNull());
    // No to saving. New then hides the map window.
    ui_.answers.push_back(Answer::kNo);  // do not save
    window_->new_adventure();
    EXPECT_FALSE(window_->map_window()->isVisible());
}

// Only Rooms and Tasks stay visible, so each gets half the viewport: with a width of 800, Rooms
// runs from 0 and is 400 wide, and Tasks starts at 400.
TEST_F(GeneratorWindowTest, TileVerticallySplitsTheWidthAmongVisibleLists) {
    open_rich("tale.taf");
    for (RecordKind kind : {RecordKind::kObject, RecordKind::kEvent, RecordKind::kCharacter}) list(kind)->hide();
    window_->tile_vertically();
    const int width = window_->frame()->viewport()->width();
    EXPECT_EQ(list(RecordKind::kRoom)->geometry().left(), 0);
    EXPECT_EQ(list(RecordKind::kTask)->geometry().left(), width / 2);
    EXPECT_EQ(list(RecordKind::kRoom)->geometry().width(), width / 2);
}

// Closing a list hides it but keeps it, so list() still finds it and the Window menu action can
// show it again.
TEST_F(GeneratorWindowTest, AClosedListIsHiddenAndComesBackFromTheWindowMenu) {
    list(RecordKind::kCharacter)->close();
    EXPECT_FALSE(list(RecordKind::kCharacter)->isVisible());
    action("&Characters")->trigger();
    EXPECT_TRUE(list(RecordKind::kCharacter)->isVisible());
}

// A quoted path to a missing file opens nothing and says nothing. An unquoted path to a real file
// opens it.
TEST_F(GeneratorWindowTest, ACommandLineThatNamesNoFileStartsEmptyAndQuiet) {
    window_->open_command_line("\"" + path("missing.taf") + "\"");
    EXPECT_TRUE(ui_.told.empty());
    EXPECT_TRUE(window_->session().adventure().rooms.empty());
    open_rich("tale.taf");
    window_->open_command_line(path("tale.taf"));
    EXPECT_EQ(window_->session().current_file(), path("tale.taf"));
}

// Closing writes the settings: the width times 15 (640 pixels is stored as 9600), the toolbar flag
// as the text "False", and the backup count.
TEST_F(GeneratorWindowTest, QuitWritesTheSettings) {
    window_->resize(640, 480);
    action("Show &Toolbar")->setChecked(false);
    EXPECT_FALSE(window_->toolbar()->isVisible());
    ASSERT_TRUE(window_->close());
    QSettings store(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
    EXPECT_EQ(store.value("Generator/Window Width").toString(), QString::number(window_->width() * 15));
    EXPECT_EQ(store.value("Generator/Toolbar").toString(), "False");
    EXPECT_EQ(store.value("Generator/Backups").toString(), "1");
    EXPECT_TRUE(store.contains("Generator/Subw3"));

    // And the next start reads them.
    generator::GeneratorWindow again(path("programs"));
    EXPECT_FALSE(again.settings().toolbar);
    EXPECT_EQ(again.settings().window_width, window_->width() * 15);
}

}  // namespace
}  // namespace vortan::test
