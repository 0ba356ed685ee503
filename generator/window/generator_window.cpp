/*
 * The Generator's main window: it builds the menus, the toolbar, five MDI list windows and three
 * status-bar panels, and each command hands the work to session_ with the current ui_ and then
 * calls refresh, which redraws the title, panels, action states, list lines, an open map and an
 * open check from the session's adventure. Settings are read once in the constructor and copied
 * into the session's file settings. The map, dependency and find windows are created on first use
 * and kept afterwards. Closing runs the session's quit query and then quit_sequence, which
 * converts window and list geometry back to twips and writes it.
 */
#include "generator/window/generator_window.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "generator/tads_export.h"
#include "generator/text_export.h"
#include "generator/window/adventure_text_dialogs.h"
#include "generator/window/advanced_dialog.h"
#include "generator/window/check_window.h"
#include "generator/window/dependency_window.h"
#include "generator/window/find_dialog.h"
#include "generator/window/list_window.h"
#include "generator/window/options_dialog.h"
#include "generator/window/player_dialog.h"
#include "generator/window/settings_dialog.h"
#include "generator/window/spell_checking.h"
#include "generator/window_arrangement.h"
#include "map/view/map_window.h"
#include "platform/busy_pointer.h"
#include "platform/desktop/program_icons.h"
#include "runner/web/web_release.h"

namespace vortan::generator {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// List windows by settings number: 0 Characters, 1 Rooms, 2 Objects, 3 Tasks, 4 Events.
constexpr std::array<RecordKind, kListWindowCount> kListKinds = {
    RecordKind::kCharacter, RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask, RecordKind::kEvent};

// Maps a record kind to its settings number by searching kListKinds, e.g. kTask gives 3; a kind
// not in the table falls back to 0, the Characters window.
int list_number(RecordKind kind) {
    for (int n = 0; n < kListWindowCount; ++n)
        if (kListKinds[static_cast<size_t>(n)] == kind) return n;
    return 0;
}

// The final return 0 covers a kind value that matches none of the switch cases.
std::size_t record_count(const Adventure& adv, RecordKind kind) {
    switch (kind) {
    case RecordKind::kRoom: return adv.rooms.size();
    case RecordKind::kObject: return adv.objects.size();
    case RecordKind::kTask: return adv.tasks.size();
    case RecordKind::kEvent: return adv.events.size();
    case RecordKind::kCharacter: return adv.characters.size();
    }
    return 0;
}

// A status panel that reports clicks (the maximum-score panel).
class ClickablePanel : public QLabel {
public:
    using QLabel::QLabel;
    // Left empty until the owner assigns it; while it is empty, clicks and keys get only the
    // default QLabel handling.
    std::function<void()> on_click;

protected:
    // The callback runs first, and the event is still passed on to QLabel, so default label
    // handling is kept.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && on_click) on_click();
        QLabel::mousePressEvent(event);
    }
    // From the keyboard: Tab to the panel, then Space or Return.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        // These keys are consumed only when a callback is set; otherwise, and for every other key,
        // QLabel handles the event.
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && on_click) {
            on_click();
            return;
        }
        QLabel::keyPressEvent(event);
    }
};

}  // namespace

// settings_ is filled from the program folder here, before any widget is built, because the
// constructor body sizes windows and lists from it.
GeneratorWindow::GeneratorWindow(std::string program_folder, QWidget* parent)
    : QMainWindow(parent),
      program_folder_(std::move(program_folder)),
      settings_(read_generator_settings(program_folder_)),
      qt_ui_(this),
      ui_(&qt_ui_) {
    setObjectName(QStringLiteral("GeneratorWindow"));
    setWindowIcon(platform::desktop_icon(QLatin1String(platform::kGeneratorIconName)));
    // The session saves, backs up and runs adventures with its own FileSettings, so the values
    // read from the store are copied across once here.
    FileSettings& fs = session_.settings();
    fs.backups = settings_.backups;
    fs.game_path = settings_.game_path;
    fs.runner_location = settings_.location;
    fs.program_folder = program_folder_;
    fs.master_password = settings_.master_password;
    session_.set_tads_exporter(write_tads_source);
    // The lambda dereferences ui_ each time it is called, so a later set_ui also changes where
    // spelling messages go.
    spelling_ = std::make_unique<SpellChecking>(this, settings_, [this]() -> FileCommandUi& { return *ui_; });
    // The game path is stored in settings_ and also written at once, rather than only at quit.
    session_.on_game_path_changed([this](const std::string& path) {
        settings_.game_path = path;
        write_game_path_setting(path);
    });
    // The busy pointer while an adventure or language resource is read or written.
    session_.on_busy_changed([pointer = std::make_shared<std::optional<platform::BusyPointer>>()](bool busy) {
        if (busy) pointer->emplace();
        else pointer->reset();
    });

    // mdi_ must exist before build_menus, whose Window menu connects to it, and before
    // build_lists, which adds the sub-windows.
    mdi_ = new QMdiArea(this);
    setCentralWidget(mdi_);
    build_menus();
    build_lists();

    // Only the third panel is a ClickablePanel, which is what makes the static_cast on panels_[2]
    // below valid.
    for (int i = 0; i < 3; ++i) {
        QLabel* panel = i == 2 ? new ClickablePanel : new QLabel;
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        panel->setMinimumWidth(120);
        statusBar()->addWidget(panel, 1);
        panels_[static_cast<size_t>(i)] = panel;
    }
    static_cast<ClickablePanel*>(panels_[2])->on_click = [this] { override_maximum_score(); };

    // A null screen gives 0, but the maximise test below also checks screen, so the height is then
    // never compared.
    const QScreen* screen = this->screen();
    const int screen_height_twips = screen ? screen->geometry().height() * kTwipsPerPixel : 0;
    // Twips become pixels by dividing by 15, e.g. 8700 x 7500 gives 580 x 500, with a floor of 200
    // x 150 pixels.
    resize(std::max(200, settings_.window_width / kTwipsPerPixel),
           std::max(150, settings_.window_height / kTwipsPerPixel));
    // A stored height that reaches the screen height restores a maximised window; quit_sequence
    // stores exactly the screen height when maximised, e.g. 1080 px gives 16200 twips.
    if (screen && settings_.window_height >= screen_height_twips) setWindowState(Qt::WindowMaximized);
    // toolbar_ and toolbar_action_ are created in build_menus; setting the check fires toggled
    // when it changes, which sets the same visibility again.
    toolbar_->setVisible(settings_.toolbar);
    toolbar_action_->setChecked(settings_.toolbar);

    // refresh runs after start_empty so the title, panels and lists match the empty adventure
    // before the window is shown.
    session_.start_empty();
    refresh();
}

GeneratorWindow::~GeneratorWindow() = default;

// A null argument restores the built-in Qt dialogs.
void GeneratorWindow::set_ui(FileCommandUi* ui) { ui_ = ui ? ui : &qt_ui_; }

// Adds a menu item with an optional shortcut and, when slot is not null, calls that member
// function on trigger; the action is returned so callers can enable, retitle or forward to it.
QAction* GeneratorWindow::command(QMenu* menu, const QString& text, void (GeneratorWindow::*slot)(),
                                  const QKeySequence& key) {
    QAction* action = menu->addAction(text);
    if (!key.isEmpty()) action->setShortcut(key);
    if (slot) connect(action, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    return action;
}

// Builds the five menus and then the toolbar; toolbar buttons forward to the menu actions made
// here, so the menus must come first.
void GeneratorWindow::build_menus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* new_action = command(file, QStringLiteral("&New"), &GeneratorWindow::new_adventure, QKeySequence(QStringLiteral("Ctrl+N")));
    QAction* open_action = command(file, QStringLiteral("&Open..."), &GeneratorWindow::open_adventure, QKeySequence(QStringLiteral("Ctrl+O")));
    save_action_ = command(file, QStringLiteral("&Save"), &GeneratorWindow::save_adventure, QKeySequence(QStringLiteral("Ctrl+S")));
    command(file, QStringLiteral("Save &As..."), &GeneratorWindow::save_adventure_as);
    QMenu* import_menu = file->addMenu(QStringLiteral("&Import"));
    // The Module items are added disabled and nothing is connected to them.
    import_menu->addAction(QStringLiteral("&Module"))->setEnabled(false);
    command(import_menu, QStringLiteral("&Language Resource"), &GeneratorWindow::import_language_resource);
    QMenu* export_menu = file->addMenu(QStringLiteral("&Export"));
    export_menu->addAction(QStringLiteral("&Module"))->setEnabled(false);
    export_vlr_action_ = command(export_menu, QStringLiteral("&Language Resource"), &GeneratorWindow::export_language_resource);
    command(export_menu, QStringLiteral("&Text data file"), &GeneratorWindow::export_text_data_file);
    command(file, QStringLiteral("Release for the &web..."), &GeneratorWindow::release_for_web);
    file->addSeparator();
    password_action_ = command(file, QStringLiteral("Add &Password..."), &GeneratorWindow::password_command);
    command(file, QStringLiteral("Se&ttings..."), &GeneratorWindow::settings_dialog);
    file->addSeparator();
    // Exit goes through close, so closeEvent runs the quit query exactly as the window's close
    // button does.
    connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &QWidget::close);

    QMenu* create = menuBar()->addMenu(QStringLiteral("&Create"));
    // add_kinds, add_captions and the toolbar's add_tips are matched by index, so all three must
    // keep the order Room, Object, Task, Event, Character.
    std::array<QAction*, 5> add_actions{};
    const std::array<RecordKind, 5> add_kinds = {RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask,
                                                 RecordKind::kEvent, RecordKind::kCharacter};
    const std::array<QString, 5> add_captions = {QStringLiteral("&Room..."), QStringLiteral("&Object..."),
                                                 QStringLiteral("&Task..."), QStringLiteral("&Event..."),
                                                 QStringLiteral("&Character...")};
    for (size_t i = 0; i < add_kinds.size(); ++i) {
        add_actions[i] = create->addAction(add_captions[i]);
        const RecordKind kind = add_kinds[i];
        connect(add_actions[i], &QAction::triggered, this, [this, kind] { add_record(kind); });
    }

    QMenu* adventure = menuBar()->addMenu(QStringLiteral("&Adventure"));
    command(adventure, QStringLiteral("&Introduction..."), &GeneratorWindow::introduction_dialog);
    command(adventure, QStringLiteral("&Options..."), &GeneratorWindow::options_dialog);
    command(adventure, QStringLiteral("&Winning..."), &GeneratorWindow::winning_dialog);
    command(adventure, QStringLiteral("&Player..."), &GeneratorWindow::player_dialog);
    command(adventure, QStringLiteral("&Advanced..."), &GeneratorWindow::advanced_dialog);
    adventure->addSeparator();
    QAction* map_action = command(adventure, QStringLiteral("Show &Map"), &GeneratorWindow::show_map, QKeySequence(Qt::Key_F2));
    QAction* deps_action = command(adventure, QStringLiteral("Show &Dependencies"), &GeneratorWindow::show_dependencies,
                                   QKeySequence(Qt::Key_F3));
    command(adventure, QStringLiteral("&Check Adventure"), &GeneratorWindow::show_check);
    QAction* run_action = command(adventure, QStringLiteral("&Run Adventure"), &GeneratorWindow::run_adventure, QKeySequence(Qt::Key_F5));

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    connect(window->addAction(QStringLiteral("Tile &Horizontally")), &QAction::triggered, mdi_, &QMdiArea::tileSubWindows);
    command(window, QStringLiteral("Tile &Vertically"), &GeneratorWindow::tile_vertically);
    connect(window->addAction(QStringLiteral("&Cascade")), &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    // Places each minimised, visible sub-window along the bottom of the viewport from x = 0, e.g.
    // two 160-pixel icons land at 0 and 160.
    connect(window->addAction(QStringLiteral("&Arrange Icons")), &QAction::triggered, this, [this] {
        // Minimised windows in a row along the bottom of the frame.
        int left = 0;
        for (QMdiSubWindow* sub : mdi_->subWindowList()) {
            if (!sub->isMinimized() || !sub->isVisible()) continue;
            sub->move(left, mdi_->viewport()->height() - sub->height());
            left += sub->width();
        }
    });
    window->addSeparator();
    toolbar_action_ = window->addAction(QStringLiteral("Show &Toolbar"));
    toolbar_action_->setCheckable(true);
    // The flag is kept in settings_ so that quit_sequence writes the toolbar state the user left.
    connect(toolbar_action_, &QAction::toggled, this, [this](bool on) {
        settings_.toolbar = on;
        toolbar_->setVisible(on);
    });
    window->addSeparator();
    for (RecordKind kind : {RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask, RecordKind::kEvent,
                            RecordKind::kCharacter}) {
        connect(window->addAction(QLatin1Char('&') + ListWindow::caption(kind)), &QAction::triggered, this,
                [this, kind] { show_list(kind); });
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    command(help, QStringLiteral("Online &Tutorial"), &GeneratorWindow::online_tutorial);
    command(help, QStringLiteral("Tutorial &location..."), &GeneratorWindow::tutorial_location);
    QAction* search_action = command(help, QStringLiteral("&Search..."), &GeneratorWindow::find);
    command(help, QStringLiteral("&About Generator..."), &GeneratorWindow::about);

    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Makes a text-only toolbar button whose trigger fires the given menu action, so both share
    // one handler.
    auto button = [this](const QString& tip, QAction* like) {
        QAction* b = toolbar_->addAction(tip);
        b->setToolTip(tip);
        b->setObjectName(tip);
        connect(b, &QAction::triggered, like, &QAction::trigger);
        return b;
    };
    button(QStringLiteral("New Adventure"), new_action);
    button(QStringLiteral("Open Adventure"), open_action);
    // The toolbar's Save works even while the menu item is disabled.
    QAction* save_button = toolbar_->addAction(QStringLiteral("Save Adventure"));
    save_button->setObjectName(QStringLiteral("Save Adventure"));
    // Connected straight to save_adventure instead of forwarding to save_action_, which refresh
    // disables whenever the session says saving is not enabled.
    connect(save_button, &QAction::triggered, this, [this] { save_adventure(); });
    toolbar_->addSeparator();
    const std::array<QString, 5> add_tips = {QStringLiteral("Add Room"), QStringLiteral("Add Object"),
                                             QStringLiteral("Add Task"), QStringLiteral("Add Event"),
                                             QStringLiteral("Add Character")};
    for (size_t i = 0; i < add_tips.size(); ++i) button(add_tips[i], add_actions[i]);
    toolbar_->addSeparator();
    button(QStringLiteral("Show Map"), map_action);
    button(QStringLiteral("Show Dependencies"), deps_action);
    toolbar_->addSeparator();
    button(QStringLiteral("Run Adventure"), run_action);
    toolbar_->addSeparator();
    button(QStringLiteral("Search"), search_action);
}

// Creates one ListWindow per settings number and places it from the stored twips; with defaults,
// Characters (k = 5) sits at left 5000 / 15 = 333 px, top 1500 / 15 = 100 px, 166 x 266 px, with a
// 60-pixel floor on each side.
void GeneratorWindow::build_lists() {
    for (int n = 0; n < kListWindowCount; ++n) {
        const RecordKind kind = kListKinds[static_cast<size_t>(n)];
        auto* list = new ListWindow(kind);
        lists_[static_cast<size_t>(n)] = list;
        mdi_->addSubWindow(list);
        const ListGeometry& g = settings_.lists[static_cast<size_t>(n)];
        list->setGeometry(g.left / kTwipsPerPixel, g.top / kTwipsPerPixel, std::max(60, g.width / kTwipsPerPixel),
                          std::max(60, g.height / kTwipsPerPixel));
        connect(list, &ListWindow::add_requested, this, [this, kind] { add_record(kind); });
        connect(list, &ListWindow::edit_requested, this, [this, kind](int row) { edit_record(kind, row); });
        connect(list, &ListWindow::delete_requested, this, [this, kind](int row) { delete_record(kind, row); });
        connect(list, &ListWindow::insert_task_requested, this, [this](int row) { insert_task(row); });
        connect(list, &ListWindow::duplicate_task_requested, this, [this](int row) { duplicate_task(row); });
        connect(list, &ListWindow::dependencies_requested, this, [this](int row) { show_task_dependencies(row); });
        if (kind == RecordKind::kRoom) {
            // List rows count from 0 but map rooms from 1, so row 0 shows room 1; clicks only move
            // a map that is already showing.
            connect(list, &ListWindow::row_clicked, this, [this](int row) {
                if (map_ && map_->isVisible() && row >= 0) map_->show_map(row + 1);
            });
        }
        // At start-up only the (empty) Characters window is shown.
        list->setVisible(kind == RecordKind::kCharacter);
    }
}

// Indexes lists_ through list_number, so a kind outside kListKinds gets the Characters window.
ListWindow* GeneratorWindow::list_window(RecordKind kind) const {
    return lists_[static_cast<size_t>(list_number(kind))];
}

// Panels are numbered 1 to 3; any other number gives an empty string.
QString GeneratorWindow::panel_text(int panel) const {
    if (panel < 1 || panel > 3) return {};
    return panels_[static_cast<size_t>(panel - 1)]->text();
}

// Every command ends here, so this is where the window is made to match the session again.
void GeneratorWindow::refresh() {
    const Adventure& adv = session_.adventure();
    setWindowTitle(qs(session_.window_title()));
    panels_[0]->setText(qs(session_.version_panel()));
    panels_[1]->setText(qs(session_.size_panel()));
    panels_[2]->setText(qs(session_.score_panel()));
    // The maximum score is changed from its panel, which the keyboard reaches while it shows.
    panels_[2]->setFocusPolicy(panels_[2]->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    save_action_->setEnabled(session_.save_enabled());
    password_action_->setText(qs(session_.password_caption()));
    export_vlr_action_->setEnabled(session_.export_enabled());
    for (ListWindow* list : lists_) {
        QStringList lines;
        const int count = static_cast<int>(record_count(adv, list->kind()));
        for (int i = 0; i < count; ++i) {
            // Room lines are asked for by 1-based room number, every other kind by 0-based index,
            // the same convention delete_record uses.
            const int number = list->kind() == RecordKind::kRoom ? i + 1 : i;
            lines << qs(list_line(adv, list->kind(), number));
        }
        list->set_lines(lines);
    }
    // The map follows the rooms: a new layout when rooms came or went.
    if (map_ && map_->isVisible()) {
        // A layout holds one more cell than there are rooms, e.g. 4 rooms expect 5 cells; on a
        // mismatch the map is redrawn at the current room clamped to 1..rooms, so room 6 after a
        // drop to 4 rooms becomes 4.
        const int rooms = adv.room_count();
        if (rooms == 0) map_->close();
        else if (map_->layout().cells.size() != static_cast<std::size_t>(rooms) + 1)
            map_->turn_done(std::clamp(map_->current_room(), 1, rooms));
    }
    // An open check follows every change, so that its rows name the records they are about.
    if (check_ && check_->isVisible()) recheck();
}

// After an open, only list windows that have records are shown; then a visible map moves to the
// adventure's start room, stored 0-based, hence the + 1.
void GeneratorWindow::after_open() {
    for (ListWindow* list : lists_) {
        const bool any = record_count(session_.adventure(), list->kind()) > 0;
        list->setVisible(any);
    }
    refresh();
    if (map_ && map_->isVisible() && session_.adventure().room_count() > 0)
        map_->show_map(session_.adventure().start_room + 1);
}

void GeneratorWindow::new_adventure() {
    session_.new_adventure(*ui_);
    refresh();
}

// A failed or cancelled open leaves the list windows as they were and only refreshes.
void GeneratorWindow::open_adventure() {
    const bool opened = session_.open(*ui_);
    if (opened) after_open();
    else refresh();
}

// When open_path fails, the empty adventure from start-up stays and nothing is refreshed here.
void GeneratorWindow::open_command_line(const std::string& path) {
    // A command line that names no existing file starts an empty adventure quietly.
    if (path.empty() || !QFileInfo(qs(path)).isFile()) return;
    if (session_.open_path(path, *ui_)) after_open();
}

void GeneratorWindow::save_adventure() {
    session_.save(*ui_);
    refresh();
}

void GeneratorWindow::save_adventure_as() {
    session_.save_as(*ui_);
    refresh();
}

// The Runner folder is copied from settings_ again before each run.
void GeneratorWindow::run_adventure() {
    session_.settings().runner_location = settings_.location;
    session_.run_adventure(*ui_);
    refresh();
}

void GeneratorWindow::password_command() {
    session_.password_command(*ui_);
    refresh();
}

void GeneratorWindow::override_maximum_score() {
    session_.override_maximum_score(*ui_);
    refresh();
}

void GeneratorWindow::import_language_resource() {
    session_.import_language_resource(*ui_);
    refresh();
}

// Does nothing while exporting is disabled; no refresh follows because the adventure is not
// changed here.
void GeneratorWindow::export_language_resource() {
    if (!session_.export_enabled()) return;
    session_.export_language_resource(*ui_);
}

void GeneratorWindow::export_text_data_file() {
    vortan::export_text_data_file(*ui_, session_.adventure());
}

// Runs in order: make sure the file on disk is current (Save As when there is no file yet), find
// the web Runner, choose a folder, release, then report.
void GeneratorWindow::release_for_web() {
    const std::string title = "Release for the web";
    // The release copies the adventure's file, so it must hold what the author sees.
    if (session_.current_file().empty() || session_.modified()) {
        const Notice question{Icon::kQuestion, title, "The adventure must be saved before it is released. Save it now?"};
        if (ui_->ask(question, Buttons::kYesNo) != Answer::kYes) return;
        const bool saved = session_.current_file().empty() ? session_.save_as(*ui_) : session_.save(*ui_);
        refresh();
        if (!saved) return;
    }
    const std::string runner = runner::find_web_runner();
    if (runner.empty()) {
        ui_->tell(Notice{Icon::kError, title,
                         "The web Runner is not installed, so the adventure cannot be released for the web."});
        return;
    }
    const QFileInfo adventure(QString::fromStdString(session_.current_file()));
    // For a file /games/cave.vad the suggestion is /games/cave-web; only an assigned chooser
    // receives it, the plain folder dialog opens at the adventure's folder instead.
    const QString suggested = adventure.absolutePath() + QLatin1Char('/') + adventure.completeBaseName() +
                              QStringLiteral("-web");
    const QString folder = web_release_folder_chooser_
                               ? web_release_folder_chooser_(suggested)
                               : QFileDialog::getExistingDirectory(this, QString::fromStdString(title),
                                                                   adventure.absolutePath());
    if (folder.isEmpty()) return;
    const runner::WebRelease release =
        runner::release_for_web(session_.current_file(), runner, folder.toStdString());
    if (!release.ok) {
        ui_->tell(Notice{Icon::kError, title, "The adventure could not be released: " + release.error});
        return;
    }
    std::string text = "The adventure is released in " + folder.toStdString() +
                       ". Put that folder on a web server and open its index.html to play.";
    // Files the release could not find are listed one per line, and the notice then becomes a
    // warning instead of information.
    if (!release.missing_media.empty()) {
        text += "\r\rNo file was found for:";
        for (const std::string& name : release.missing_media) text += "\r" + name;
    }
    ui_->tell(Notice{release.missing_media.empty() ? Icon::kInformation : Icon::kWarning, title, text});
}

// Creates the map window on first use; an already visible map is only brought forward.
void GeneratorWindow::show_map() {
    const Adventure& adv = session_.adventure();
    if (adv.room_count() == 0) {
        ui_->tell(Notice{Icon::kInformation, "VORTAN Generator", "There are no rooms to show on a map."});
        return;
    }
    const bool was_shown = map_ && map_->isVisible();
    if (!map_) map_ = std::make_unique<MapWindow>(adv, MapScope::kAllRooms, this);
    if (was_shown) {
        map_->activateWindow();
        map_->raise();
        return;
    }
    const int selected = list_window(RecordKind::kRoom)->selected();
    // A selected room row wins, e.g. row 2 gives room 3; otherwise the start room is used, and
    // room 1 when that number is not valid.
    int start = selected >= 0 ? selected + 1 : adv.start_room + 1;
    if (!adv.valid_room(start)) start = 1;
    map_->show_map(start);
    const QScreen* screen = this->screen();
    // A map as wide as the screen is maximised instead.
    if (screen && map_->width() >= screen->geometry().width()) map_->setWindowState(Qt::WindowMaximized);
}

// With no tasks the notice is shown and the window still opens, drawing whatever winning_task
// yields.
void GeneratorWindow::show_dependencies() {
    if (dependencies_ && dependencies_->isVisible()) {
        // An open window is only focused, not drawn again.
        dependencies_->raise();
        dependencies_->activateWindow();
        return;
    }
    const Adventure& adv = session_.adventure();
    if (adv.tasks.empty()) ui_->tell(Notice{Icon::kInformation, "", "There are no tasks defined."});
    open_dependencies(winning_task(adv));
}

// Rows outside the task list are ignored; an open window is closed first so it is drawn again for
// this task.
void GeneratorWindow::show_task_dependencies(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= session_.adventure().tasks.size()) return;
    if (dependencies_ && dependencies_->isVisible()) dependencies_->close();
    open_dependencies(row);
}

// The window is created once; each opening restores its size, clears the tree and draws only when
// a task is given.
void GeneratorWindow::open_dependencies(std::optional<int> task) {
    if (!dependencies_) {
        dependencies_ = new DependencyWindow(this);
        dependencies_->on_open_record = [this](RecordKind kind, int index) { edit_record(kind, index); };
        dependencies_->on_no_tag = [this] { ui_->tell(Notice{Icon::kInformation, "", "No Tag"}); };
    }
    dependencies_->restore_size();
    dependencies_->clear_tree();
    if (task) dependencies_->draw(session_.adventure(), *task);
    dependencies_->show();
    dependencies_->raise();
    dependencies_->activateWindow();
}

// The dialog is made once and reads the adventure through a getter, so each search sees the
// current adventure; a hit shows its list, selects the row and opens its editor.
void GeneratorWindow::find() {
    if (!find_) {
        find_ = new FindDialog(this, [this]() -> const Adventure& { return session_.adventure(); });
        find_->on_message = [this](const Notice& message) { ui_->tell(message); };
        find_->on_found = [this](const FoundRecord& found) {
            show_list(found.kind);
            list_window(found.kind)->select(found.index);
            edit_record(found.kind, found.index);
        };
    }
    find_->open_search();
}

// Changes apply only on Accept; the previous spellcheck flag and dictionary are passed on so the
// spelling checker can tell what changed.
void GeneratorWindow::settings_dialog() {
    SettingsDialog dialog(this, settings_.spellcheck, qs(settings_.dictionary), settings_.backups);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool was_checking = settings_.spellcheck;
    const std::string old_dictionary = settings_.dictionary;
    settings_.spellcheck = dialog.spellcheck();
    settings_.dictionary = dialog.dictionary().toStdString();
    settings_.backups = dialog.backups();
    session_.settings().backups = settings_.backups;
    spelling_->settings_changed(was_checking, old_dictionary);
}

// These dialogs edit the session's document in place, so the window refreshes whether or not they
// were accepted.
void GeneratorWindow::introduction_dialog() {
    // The text is checked once the dialog has gone, and corrected where it is stored.
    if (IntroductionDialog(this, session_.document(), *ui_).exec() == QDialog::Accepted)
        spelling_->check_introduction(session_.adventure());
    refresh();
}

void GeneratorWindow::options_dialog() {
    OptionsDialog(this, session_.document(), *ui_).exec();
    refresh();
}

void GeneratorWindow::winning_dialog() {
    if (WinningDialog(this, session_.document(), *ui_).exec() == QDialog::Accepted)
        spelling_->check_winning(session_.adventure());
    refresh();
}

void GeneratorWindow::player_dialog() {
    if (PlayerDialog(this, session_.document()).exec() == QDialog::Accepted)
        spelling_->check_player(session_.adventure());
    refresh();
}

void GeneratorWindow::advanced_dialog() {
    AdvancedDialog(this, session_.document(), *ui_).exec();
    refresh();
}

// Any location starting with "http" is opened as a web address; otherwise it must name an existing
// file.
void GeneratorWindow::online_tutorial() {
    const QString location = qs(settings_.tutorial);
    if (location.startsWith(QStringLiteral("http"))) {
        QDesktopServices::openUrl(QUrl(location));
    } else if (QFileInfo(location).isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(location));
    } else {
        ui_->tell(Notice{Icon::kWarning, "", "Tutorial file not found.  Please amend the location."});
    }
}

// A cancelled or empty answer keeps the old location; a new one is written to the store at once.
void GeneratorWindow::tutorial_location() {
    auto answer = ui_->input_text(
        "Enter the location for the tutorial.  This can be a location on your computer, or an internet address:",
        "VORTAN Tutorial location", settings_.tutorial);
    if (!answer || answer->empty()) return;
    settings_.tutorial = *answer;
    write_tutorial_setting(*answer);
}

void GeneratorWindow::about() {
    ui_->tell(Notice{Icon::kInformation, "About VORTAN Generator",
                     "VORTAN Generator\nVersion 3.90  Release 19\n"
                     "Text Adventure creation application for Linux."});
}

// Tiles only the visible list windows, taken in the order Room, Object, Task, Event, Character,
// and restores each to normal size before placing it.
void GeneratorWindow::tile_vertically() {
    std::vector<ListWindow*> visible;
    for (RecordKind kind : {RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask, RecordKind::kEvent,
                            RecordKind::kCharacter}) {
        ListWindow* list = list_window(kind);
        if (list->isVisible()) visible.push_back(list);
    }
    const QSize client = mdi_->viewport()->size();
    const auto rects = vortan::tile_vertically(static_cast<int>(visible.size()), client.width(), client.height());
    for (size_t i = 0; i < rects.size(); ++i) {
        visible[i]->showNormal();
        visible[i]->setGeometry(rects[i].left, rects[i].top, rects[i].width, rects[i].height);
    }
}

// Shows the window, makes it the active sub-window and gives the list widget focus, so keys go
// straight to the list.
void GeneratorWindow::show_list(RecordKind kind) {
    ListWindow* list = list_window(kind);
    list->show();
    mdi_->setActiveSubWindow(list);
    list->list()->setFocus();
}

// Shows the kind's list, then opens its editor for a new record: rooms are numbered from 1, so
// they get 0, and the others get -1, neither an existing row.
void GeneratorWindow::add_record(RecordKind kind) {
    show_list(kind);
    switch (kind) {
    case RecordKind::kRoom: return open_room_editor(0);
    case RecordKind::kObject: return open_object_editor(-1);
    case RecordKind::kTask: return open_task_editor(-1);
    case RecordKind::kEvent: return open_event_editor(-1);
    case RecordKind::kCharacter: return open_character_editor(-1);
    }
}

// Rows outside the kind's records are ignored; rooms open by 1-based number, e.g. row 0 opens room
// 1.
void GeneratorWindow::edit_record(RecordKind kind, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= record_count(session_.adventure(), kind)) return;
    switch (kind) {
    case RecordKind::kRoom: return open_room_editor(row + 1);
    case RecordKind::kObject: return open_object_editor(row);
    case RecordKind::kTask: return open_task_editor(row);
    case RecordKind::kEvent: return open_event_editor(row);
    case RecordKind::kCharacter: return open_character_editor(row);
    }
}

// Deletes only after a Yes; deleting a task also tells the session that the tasks changed.
void GeneratorWindow::delete_record(RecordKind kind, int row) {
    Document& doc = session_.document();
    if (row < 0 || static_cast<std::size_t>(row) >= record_count(doc.adventure, kind)) return;
    const int number = kind == RecordKind::kRoom ? row + 1 : row;
    if (ui_->ask(delete_question(doc.adventure, kind, number), Buttons::kYesNo) != Answer::kYes) return;
    switch (kind) {
    case RecordKind::kRoom: delete_room(doc, number); break;
    case RecordKind::kObject: delete_object(doc, number); break;
    case RecordKind::kTask: delete_task(doc, number); session_.tasks_changed(); break;
    case RecordKind::kEvent: delete_event(doc, number); break;
    case RecordKind::kCharacter: delete_character(doc, number); break;
    }
    refresh();
}

// Row -1 is accepted only when there are no tasks yet; any other negative row, or a failed insert,
// changes nothing.
void GeneratorWindow::insert_task(int row) {
    // An empty Tasks list gains its first task.
    if (row < 0 && session_.adventure().tasks.empty()) row = 0;
    if (row < 0 || !vortan::insert_task(session_.document(), row)) return;
    session_.tasks_changed();
    refresh();
}

// With tasks present, a negative row or a failed copy changes nothing.
void GeneratorWindow::duplicate_task(int row) {
    // With no task to copy, an empty Tasks list gains an empty first task.
    if (session_.adventure().tasks.empty()) return insert_task(0);
    if (row < 0 || !vortan::duplicate_task(session_.document(), row)) return;
    session_.tasks_changed();
    refresh();
}

// A refused quit keeps the window open and refreshes, since the quit query may have saved or
// changed the adventure.
void GeneratorWindow::closeEvent(QCloseEvent* event) {
    if (!session_.quit_query(*ui_)) {
        refresh();
        event->ignore();
        return;
    }
    quit_sequence();
    event->accept();
}

// A minimised window keeps the size read at start-up; each list is stored in twips from whole
// pixels, so a default 2500-twip width returns as 166 x 15 = 2490.
void GeneratorWindow::quit_sequence() {
    if (map_ && map_->isVisible()) map_->save_settings();
    if (map_) map_->close();
    if (dependencies_ && dependencies_->isVisible()) dependencies_->close();  // keeps its size
    const QScreen* screen = this->screen();
    if (!isMinimized()) {
        settings_.window_height = isMaximized() && screen ? screen->geometry().height() * kTwipsPerPixel
                                                          : height() * kTwipsPerPixel;
        settings_.window_width = width() * kTwipsPerPixel;
    }
    for (int n = 0; n < kListWindowCount; ++n) {
        const QRect g = lists_[static_cast<size_t>(n)]->geometry();
        settings_.lists[static_cast<size_t>(n)] =
            ListGeometry{g.top() * kTwipsPerPixel, g.left() * kTwipsPerPixel, g.height() * kTwipsPerPixel,
                         g.width() * kTwipsPerPixel};
    }
    // The only notice of a failed write comes here, at quit.
    if (!write_generator_settings(settings_))
        ui_->tell(Notice{Icon::kWarning, "", "The settings could not be written."});
}

}  // namespace vortan::generator
