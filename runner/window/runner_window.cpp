/*
 * Main window of the runner and the engine's front end: engine_ is built with this window, and the
 * engine calls back into it for output, status panels, questions, waits, sounds and pictures.
 * Commands from the input line, the OK button, the status panels, the menus and scripts go through
 * run_engine, which refuses to start a second turn and then announces the reply, tells the
 * companions, refreshes the menus and closes the window when asked to. Waits run a nested
 * QEventLoop kept in wait_loop_, which key_arrived and closeEvent quit, and update_menus disables
 * the Adventure menu while one runs. In scripted mode questions take their answers from script_,
 * waits return at once, and the settings writes shown here are skipped.
 */
#include "runner/window/runner_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>

#include "model/taf_reader.h"
#include "platform/clock.h"
#include "platform/desktop/program_icons.h"
#include "platform/file_filters.h"
#include "platform/message_icons.h"
#include "platform/sound_players.h"
#include "runner/game/lifecycle.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/tools/media_lookup.h"
#include "runner/window/about_box.h"
#include "runner/turn/help_boxes.h"
#include "runner/window/companions.h"
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "runner/window/picture_viewer.h"
#include "runner/window/window_geometry.h"

namespace vortan::runner {

namespace {

const char kTitle[] = "VORTAN Runner";

QString q(const std::string& text) { return QString::fromStdString(text); }

// Splits a 0xRRGGBB value, so 0x336699 gives red 51, green 102, blue 153.
QColor to_qcolor(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// The inverse of to_qcolor; alpha is dropped.
std::uint32_t to_rgb(const QColor& colour) {
    return (static_cast<std::uint32_t>(colour.red()) << 16) |
           (static_cast<std::uint32_t>(colour.green()) << 8) | static_cast<std::uint32_t>(colour.blue());
}

// Message texts use CR LF line breaks.
QString dialog_text(const std::string& text) { return q(text).remove(QLatin1Char('\r')); }

// Lowercases byte by byte and trims spaces only, so "  Yes " becomes "yes" while tabs stay.
std::string lower_trimmed(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

}  // namespace

RunnerWindow::RunnerWindow(WindowSettings settings, WindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      settings_(std::move(settings)),
      options_(std::move(options)),
      random_(options_.seed),
      engine_(*this, settings_.runner) {
    setWindowTitle(QLatin1String(kTitle));
    setWindowIcon(platform::desktop_icon(QLatin1String(platform::kRunnerIconName)));
    engine_.paths.program_folder = options_.program_folder;

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    pane_ = new OutputPane(central);
    pane_->setObjectName(QStringLiteral("output_pane"));
    pane_->setAccessibleName(QStringLiteral("Adventure text"));
    auto* input_area = new QWidget(central);
    input_area->setObjectName(QStringLiteral("input_area"));
    auto* input_row = new QHBoxLayout(input_area);
    input_row->setContentsMargins(0, 0, 0, 0);
    input_ = new InputLine(input_area);
    input_->setObjectName(QStringLiteral("input_line"));
    // The input line takes whatever height the player gives its area.
    input_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ok_button_ = new QPushButton(QStringLiteral("OK"), input_area);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    // Clicking OK leaves the keyboard focus in the input line.
    ok_button_->setFocusPolicy(Qt::NoFocus);
    input_row->addWidget(input_, 1);
    input_row->addWidget(ok_button_);
    splitter_ = new PaneSplitter(pane_, input_area, central);
    layout->addWidget(splitter_);
    setCentralWidget(central);

    // Three status labels, with the first taking three shares of the width; the event filter turns
    // a release on a label into status_clicked.
    for (int i = 0; i < 3; ++i) {
        status_[i] = new QLabel(this);
        status_[i]->setObjectName(QStringLiteral("status_panel_%1").arg(i + 1));
        status_[i]->installEventFilter(this);
        statusBar()->addWidget(status_[i], i == 0 ? 3 : 1);
    }
    status_[1]->setText(QStringLiteral("Score: 0"));
    // Gives each panel its spoken name before any status text arrives.
    for (int panel = 1; panel <= 3; ++panel) name_status_panel(panel);

    connect(input_, &QLineEdit::returnPressed, this, &RunnerWindow::enter_pressed);
    connect(ok_button_, &QPushButton::clicked, this, &RunnerWindow::enter_pressed);
    connect(input_, &InputLine::key_during_wait, this, &RunnerWindow::key_arrived);
    connect(pane_, &OutputPane::typed_key, this, [this](QKeyEvent* event) {
        // Keys typed in the pane go to the input line, except during a timed wait.
        if (!input_->isEnabled()) return;
        input_->setFocus();
        // The key event is sent again to the input line once it has focus, so the key typed in the
        // pane is not lost.
        QApplication::sendEvent(input_, event);
    });

    // Built before build_menus, which asks the companions to add their actions.
    companions_ = std::make_unique<Companions>(*this, options_.scripted);
    build_menus();
    connect_pane_mouse();
    input_->completer = [this](const std::string& line) -> std::optional<Completion> {
        // Looks the option up by its object name, so the completer works only after build_menus
        // has created "auto_complete".
        const QAction* option = findChild<QAction*>(QStringLiteral("auto_complete"));
        if (!engine_.game.playing || !option->isChecked() || !option->isEnabled()) return std::nullopt;
        return complete_word(engine_.adv, line);
    };
    apply_colours();
    apply_input_font();

    // The input area is fitted to the font size before the stored geometry is applied.
    splitter_->fit_input_area(engine_.output.output_size);
    apply_stored_geometry(*this, settings_);
    update_menus();
    input_->setFocus();
}

RunnerWindow::~RunnerWindow() = default;

// ---- menus ---------------------------------------------------------------

QAction* RunnerWindow::add_action(QMenu* menu, const char* id, const QString& caption,
                                  const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    // The object name is the id that update_menus and current_settings look up with findChild.
    action->setObjectName(QLatin1String(id));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QAction* RunnerWindow::add_toggle(QMenu* menu, const char* id, const QString& caption, bool checked,
                                  const char* settings_key) {
    QAction* action = add_action(menu, id, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    // Each toggle is saved at once under its key, except in scripted mode or when no key is given.
    if (settings_key && !options_.scripted)
        connect(action, &QAction::toggled, this,
                [settings_key](bool on) { save_runner_flag(settings_key, on); });
    return action;
}

void RunnerWindow::build_menus() {
    adventure_menu_ = menuBar()->addMenu(QStringLiteral("&Adventure"));
    adventure_menu_->setObjectName(QStringLiteral("adventure_menu"));
    connect(add_action(adventure_menu_, "open_adventure", QStringLiteral("Open &Adventure..."),
                       QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, &RunnerWindow::open_adventure_command);
    connect(add_action(adventure_menu_, "restart_game", QStringLiteral("&Restart game"),
                       QKeySequence(Qt::CTRL | Qt::Key_R)),
            &QAction::triggered, this, &RunnerWindow::restart_command);
    // update_menus dereferences "open_game", "save_game" and "save_game_as" without a null check,
    // so this menu must hold them.
    add_game_commands(adventure_menu_);
    adventure_menu_->addSeparator();
    connect(add_action(adventure_menu_, "transcript", QStringLiteral("Start &Transcript")),
            &QAction::triggered, this, &RunnerWindow::transcript_command);
    adventure_menu_->addSeparator();
    connect(add_action(adventure_menu_, "quit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    add_toggle(options, "auto_complete", QStringLiteral("&Auto complete"), settings_.auto_complete, "Auto complete");
    companions_->add_control_panel_action(options, settings_.control_panel);
    connect(add_toggle(options, "verbose", QStringLiteral("&Verbose"), engine_.settings.verbose, "Verbose"),
            &QAction::toggled, this, [this](bool on) { engine_.settings.verbose = on; });
    // The shortcut is set through a lookup because the action itself is returned to connect.
    findChild<QAction*>(QStringLiteral("verbose"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    companions_->add_show_map_action(options, settings_.show_map);
    add_hiscore_commands(options);
    options->addSeparator();
    connect(add_action(options, "clear_screen", QStringLiteral("&Clear Screen")), &QAction::triggered, this,
            [this] { clear_screen(engine_); });
    QMenu* appearance = options->addMenu(QStringLiteral("A&ppearance"));
    // Index 0 is the shared background, 1 the input line's text colour and 2 the pane's text
    // colour, as apply_colours uses them.
    connect(add_action(appearance, "background_colour", QStringLiteral("&Background colour...")),
            &QAction::triggered, this, [this] { choose_colour(0); });
    connect(add_action(appearance, "text_colour_1", QStringLiteral("Text colour &1...")), &QAction::triggered,
            this, [this] { choose_colour(1); });
    connect(add_action(appearance, "text_colour_2", QStringLiteral("Text colour &2...")), &QAction::triggered,
            this, [this] { choose_colour(2); });
    connect(add_action(appearance, "change_font", QStringLiteral("Change &Font...")), &QAction::triggered, this,
            &RunnerWindow::change_font);
    connect(add_toggle(appearance, "always_my_font", QStringLiteral("&Always use my font"),
                       engine_.settings.always_my_font, "Myfont"),
            &QAction::toggled, this, &RunnerWindow::always_my_font_toggled);
    connect(add_toggle(appearance, "plain_text", QStringLiteral("&Plain text for screen readers"),
                       settings_.plain_text, "Plain text"),
            &QAction::toggled, this, [this](bool on) {
                settings_.plain_text = on;
                // Reapplying the font also passes the new plain-text flag to the pane.
                apply_input_font();
            });
    QMenu* display_menu = appearance->addMenu(QStringLiteral("&Display"));
    connect(add_toggle(display_menu, "show_brackets", QStringLiteral("Show references in &brackets"),
                       engine_.settings.show_brackets, "showbrackets"),
            &QAction::toggled, this, [this](bool on) { engine_.settings.show_brackets = on; });
    connect(add_toggle(display_menu, "show_short_roomnames", QStringLiteral("Show short &Roomnames"),
                       engine_.settings.show_short_roomnames, "showshortroom"),
            &QAction::toggled, this, [this](bool on) { engine_.settings.show_short_roomnames = on; });
    connect(add_toggle(display_menu, "show_gt", QStringLiteral("Show > for typed commands"),
                       engine_.settings.show_gt, "showgt"),
            &QAction::toggled, this, [this](bool on) { engine_.settings.show_gt = on; });
    connect(add_toggle(display_menu, "autopause", QStringLiteral("&Auto pause if text too long"),
                       settings_.autopause, "autopause"),
            &QAction::toggled, this, [this](bool on) { settings_.autopause = on; });
    QMenu* media = options->addMenu(QStringLiteral("&Media"));
    connect(add_toggle(media, "enable_sound", QStringLiteral("Enable &Sound"), settings_.sound, "Sound"),
            &QAction::toggled, this, [this](bool on) {
                settings_.sound = on;
                // Turning sound off also stops what is playing now.
                if (!on) stop_sounds();
            });
    connect(add_toggle(media, "enable_graphics", QStringLiteral("Enable &Graphics"), settings_.graphics,
                       "Graphics"),
            &QAction::toggled, this, [this](bool on) {
                settings_.graphics = on;
                // Turning graphics off hides a viewer that is already open.
                if (!on && picture_) picture_->hide();
            });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(add_action(help, "online_tutorial", QStringLiteral("Online &Tutorial")), &QAction::triggered, this,
            &RunnerWindow::online_tutorial);
    connect(add_action(help, "tutorial_location", QStringLiteral("Tutorial &location...")), &QAction::triggered,
            this, &RunnerWindow::tutorial_location);
    help->addSeparator();
    connect(add_action(help, "commands_help", QStringLiteral("&Commands...")), &QAction::triggered, this,
            &RunnerWindow::commands_help);
    connect(add_action(help, "adventure_information", QStringLiteral("Ad&venture...")), &QAction::triggered,
            this, &RunnerWindow::adventure_information);
    companions_->add_debugger_action(help);
    help->addSeparator();
    connect(add_action(help, "about", QStringLiteral("&About Runner...")), &QAction::triggered, this,
            &RunnerWindow::about_box);
}

void RunnerWindow::update_menus() {
    auto action = [this](const char* id) { return findChild<QAction*>(QLatin1String(id)); };
    // An adventure counts as loaded while it plays or while a file name is kept.
    const bool loaded = engine_.game.playing || !engine_.game.adventure_file.empty();
    // No second turn may start while the engine waits for a key or a time,
    // nor between the closing text of a game and the end of what follows it.
    const bool game_over = concluding_game_ || (engine_.game.playing && engine_.game.ended != kPlaying);
    const bool waiting_now = wait_loop_ != nullptr || game_over;
    // Outside a wait, the input line waits for a key after a game has ended and before the closing
    // turn has started.
    if (!wait_loop_) input_->set_waiting_for_key(game_over && !concluding_game_);
    adventure_menu_->setEnabled(!waiting_now);
    adventure_menu_->menuAction()->setEnabled(!waiting_now);
    // Each item is disabled as well; the lines below then work out the ones that also need a
    // loaded adventure.
    for (QAction* a : adventure_menu_->actions()) a->setEnabled(!waiting_now);
    action("restart_game")->setEnabled(!waiting_now && loaded);
    action("open_game")->setEnabled(!waiting_now && loaded);
    // An adventure can block saving.
    action("save_game")->setEnabled(!waiting_now && loaded && !engine_.game.save_blocked);
    action("save_game_as")->setEnabled(!waiting_now && loaded && !engine_.game.save_blocked);
    action("transcript")->setText(engine_.output.transcript.active() ? QStringLiteral("Stop &Transcript")
                                                                     : QStringLiteral("Start &Transcript"));
    // An adventure can forbid auto complete, and only while it is played.
    const bool no_autocomplete = engine_.game.playing && engine_.adv.no_autocomplete != 0;
    action("auto_complete")->setEnabled(!no_autocomplete);
    action("adventure_information")->setEnabled(engine_.game.playing);
}

// ---- appearance ------------------------------------------------------------

void RunnerWindow::apply_colours() {
    QPalette palette = pane_->palette();
    // The background is shared; the pane's text uses text2 and the input line's text uses text1.
    palette.setColor(QPalette::Base, to_qcolor(settings_.background));
    palette.setColor(QPalette::Text, to_qcolor(engine_.settings.text2));
    pane_->setPalette(palette);
    QPalette input_palette = input_->palette();
    input_palette.setColor(QPalette::Base, to_qcolor(settings_.background));
    input_palette.setColor(QPalette::Text, to_qcolor(engine_.settings.text1));
    input_->setPalette(input_palette);
}

void RunnerWindow::apply_input_font() {
    QFont font(q(engine_.settings.font_name));
    // Sizes outside 4 to 72 points are pulled in, so 100 becomes 72.
    font.setPointSize(std::clamp(engine_.output.output_size, 4, 72));
    font.setBold(settings_.font_bold);
    font.setItalic(settings_.font_italic);
    input_->setFont(font);
    pane_->setCurrentFont(font);
    // The pane keeps this font for plain-text mode.
    pane_->set_plain_text(settings_.plain_text, font);
}

void RunnerWindow::font_changed(int size) {
    // Only the top is capped here; apply_input_font also raises sizes below 4 when it sets the
    // font.
    engine_.output.output_size = std::min(size, 72);
    apply_input_font();
    splitter_->fit_input_area(engine_.output.output_size);
}

void RunnerWindow::choose_colour(int which) {
    // Any value other than 0 or 1 picks text2.
    std::uint32_t* target = which == 0 ? &settings_.background
                            : which == 1 ? &engine_.settings.text1
                                         : &engine_.settings.text2;
    QColor chosen = QColorDialog::getColor(to_qcolor(*target), this);
    // A cancelled dialog gives an invalid colour and changes nothing.
    if (!chosen.isValid()) return;
    *target = to_rgb(chosen);
    apply_colours();
}

void RunnerWindow::change_font() {
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, input_->font(), this);
    if (!ok) return;
    engine_.settings.font_name = font.family().toStdString();
    // A font set in pixels reports a point size of -1 and is taken as 12; the size is then clamped
    // to 4 to 72.
    engine_.settings.font_size = std::clamp(font.pointSize() > 0 ? font.pointSize() : 12, 4, 72);
    settings_.font_bold = font.bold();
    settings_.font_italic = font.italic();
    settings_.runner.font_name = engine_.settings.font_name;
    settings_.runner.font_size = engine_.settings.font_size;
    // The chosen font is the player's from now on, whatever becomes of this run.
    if (!options_.scripted) write_font_settings(settings_);
    engine_.output.output_face = engine_.settings.font_name;
    font_changed(engine_.settings.font_size);
}

void RunnerWindow::always_my_font_toggled(bool on) {
    engine_.settings.always_my_font = on;
    // Starts from the player's font; the adventure's own font replaces it only when the option is
    // off, a game is playing and the adventure names one.
    engine_.output.output_face = engine_.settings.font_name;
    int size = engine_.settings.font_size;
    if (!on && engine_.game.playing) {
        if (std::optional<AdventureFont> font = adventure_font(engine_.adv)) {
            engine_.output.output_face = font->name;
            size = font->size;
        }
    }
    font_changed(size);
}

// ---- engine calls ------------------------------------------------------------

void RunnerWindow::run_engine(const std::function<void()>& work) {
    if (in_engine_) return;  // a menu reached during a wait must not start a second turn
    in_engine_ = true;
    // in_engine_ stays set while the work runs, so menu commands and typed lines reached from a
    // nested wait are dropped.
    work();
    in_engine_ = false;
    announce_reply();
    companions_->engine_done();
    update_menus();
    // Setting closing_ first makes closeEvent accept without asking the player.
    if (engine_.finished()) {
        closing_ = true;
        close();
    } else if (close_requested_) {
        close_requested_ = false;
        close();
    }
}

bool RunnerWindow::start(const std::string& adventure) {
    bool ok = true;
    run_engine([&] {
        // The engine always starts first; ok stays true when no adventure is named.
        engine_.start("");
        if (!adventure.empty()) ok = engine_.open_adventure(adventure);
    });
    // The companions open after the first turn has run.
    companions_->open_at_startup();
    return ok;
}

void RunnerWindow::type_command(const std::string& line) {
    if (in_engine_ || !engine_.game.playing) return;
    // The line goes into the input history before the turn runs.
    input_->remember(q(line));
    run_engine([&] { engine_.enter(line); });
}

void RunnerWindow::enter_pressed() {
    // Enter during a wait ends the wait instead of sending a command.
    if (wait_loop_) {
        key_arrived();
        return;
    }
    // Without an adventure the line stays as it is.
    if (!engine_.game.playing || in_engine_) return;
    std::string line = input_->text().toStdString();
    // The line is cleared before the turn, so a wait inside the turn starts with an empty line.
    input_->clear();
    type_command(line);
}

void RunnerWindow::play_script(const std::vector<std::string>& lines) {
    // Questions asked during a turn take lines from this queue too, so if typing "save" makes the
    // turn ask for a file name, the next line answers it and is not typed as a command.
    script_.assign(lines.begin(), lines.end());
    while (!script_.empty() && !engine_.finished()) {
        std::string line = script_.front();
        script_.pop_front();
        input_->setText(q(line));
        enter_pressed();
        // Lets queued events run between commands.
        QApplication::processEvents();
    }
}

std::optional<std::string> RunnerWindow::next_script_line() {
    if (script_.empty()) return std::nullopt;
    std::string line = script_.front();
    script_.pop_front();
    return line;
}

void RunnerWindow::open_adventure_command() {
    run_engine([this] {
        engine_.turn.reply_text.clear();
        open_adventure_dialog(engine_);
    });
}

void RunnerWindow::restart_command() {
    run_engine([this] { restart_adventure(engine_); });
}

void RunnerWindow::transcript_command() {
    if (engine_.output.transcript.active()) {
        stop_transcript(engine_);
        update_menus();
        return;
    }
    std::string folder = options_.program_folder.empty() ? std::filesystem::current_path().string()
                                                         : options_.program_folder;
    std::string name;
    // Takes the first unused name, so with Vortan_1.txt and Vortan_2.txt present it offers
    // Vortan_3.txt; an error from exists ends the search at that name.
    for (int n = 1;; ++n) {
        name = join_path(folder, "Vortan_" + std::to_string(n) + ".txt");
        std::error_code ec;
        if (!std::filesystem::exists(name, ec)) break;
    }
    FileDialog dialog{"Select Transcript File", "Text Files (*.txt)|*.txt|All files (*.*)|*.*", "txt", name};
    // A cancelled dialog leaves the transcript off.
    if (std::optional<std::string> chosen = save_file(dialog)) start_transcript(engine_, *chosen);
    update_menus();
}

void RunnerWindow::status_clicked(int panel) {
    if (!engine_.game.playing) return;
    if (panel == 1) type_command("Look");
    if (panel == 2) type_command("Score");
    // The third panel saves only when it shows something and saving is allowed; type_command drops
    // each of these during a turn.
    if (panel == 3 && !status_[2]->text().isEmpty() && !engine_.game.save_blocked) type_command("Save");
}

// ---- help ------------------------------------------------------------------

// The same boxes as the typed "help" and "about".
void RunnerWindow::commands_help() { message_box(commands_help_notice(), Buttons::kOk); }

void RunnerWindow::adventure_information() { message_box(adventure_information_notice(engine_.adv), Buttons::kOk); }

void RunnerWindow::about_box() {
    AboutBox box(engine_.paths, this);
    box.exec();
}

void RunnerWindow::online_tutorial() {
    const QString location = q(settings_.tutorial);
    // Any location beginning with "http" is opened as an address; anything else must be an
    // existing file.
    const bool web = location.startsWith(QLatin1String("http"));
    if (!web && !QFileInfo::exists(location)) {
        message_box({Icon::kWarning, "", "Tutorial file not found.  Please ammend the location."}, Buttons::kOk);
        return;
    }
    QDesktopServices::openUrl(web ? QUrl(location) : QUrl::fromLocalFile(location));
}

void RunnerWindow::tutorial_location() {
    std::optional<std::string> answer = input_box(
        "Enter the location for the tutorial.  This can be a location on your computer, or an internet address:",
        "VORTAN Tutorial location", settings_.tutorial);
    // Cancelling, or clearing the text, keeps the old location.
    if (!answer || answer->empty()) return;
    settings_.tutorial = *answer;
    if (!options_.scripted) save_shared_text("Tutorial", settings_.tutorial);
}

// ---- FrontEnd: output ----------------------------------------------------------

void RunnerWindow::append_run(const StyledRun& run) {
    // The callback runs after each piece of text, so a run can pause in its middle.
    pane_->append_run(run, [this] { pause_while_page_overflows(); });
}

// The automatic pause: only when more text waits than the page holds, never
// after text that ends at the bottom of the page.
void RunnerWindow::pause_while_page_overflows() {
    // No pause while autopause is off, in scripted mode, inside a pause already running, during
    // another wait, or while the window is hidden.
    if (!settings_.autopause || options_.scripted || pausing_ || wait_loop_ || !isVisible()) return;
    pausing_ = true;
    // One page at a time: the text that does not fit is held back below a "[More]" marker in text
    // colour 1, a key shows the next page, and the loop stops when nothing overflows, the wait
    // ends without a key or the window is closing.
    while (pane_->hold_back_overflow(engine_.settings.text1)) {
        const bool key_came = wait_key();
        pane_->resume_after_more();
        if (!key_came || closing_) break;
    }
    pausing_ = false;
}

void RunnerWindow::clear_pane() { pane_->clear_all(); }

void RunnerWindow::set_caption(const std::string& text) { setWindowTitle(q(text)); }

void RunnerWindow::set_status(int panel, const std::string& text) {
    // Only panels 1 to 3 exist; other numbers are ignored.
    if (panel < 1 || panel > 3) return;
    status_[panel - 1]->setText(q(text));
    name_status_panel(panel);
    // The score panel is hidden while the adventure being played says it has no score.
    if (panel == 2) status_[1]->setVisible(!(engine_.game.playing && engine_.adv.no_score != 0));
}

// A screen reader hears what a panel is before what it says.
void RunnerWindow::name_status_panel(int panel) {
    // Indexed by panel minus one, so panel must be 1 to 3.
    static const char* const kPanelNames[] = {"Room", "Score", "Saved game"};
    const QString name = QLatin1String(kPanelNames[panel - 1]);
    const QString text = status_[panel - 1]->text().trimmed();
    QString spoken = name;
    // Panel 2 showing "Score: 5" is spoken as it is, panel 1 showing "Kitchen" as "Room: Kitchen",
    // and an empty panel 1 as "Room".
    if (text.startsWith(name))
        spoken = text;  // "Score: 1" says it already
    else if (!text.isEmpty())
        spoken += QStringLiteral(": ") + text;
    status_[panel - 1]->setAccessibleName(spoken);
}

void RunnerWindow::announce_reply(const QString& then) {
    QString reply = pane_->take_unannounced_text();
    // Extra text, such as the key-wait prompt, follows the reply on a line of its own.
    if (!then.isEmpty()) reply += (reply.isEmpty() ? QString() : QStringLiteral("\n")) + then;
    input_->announce(reply);
}

void RunnerWindow::mark_pause_point() { pane_->mark_pause_point(); }

// ---- FrontEnd: questions ------------------------------------------------------

Answer RunnerWindow::message_box(const Notice& notice, Buttons buttons) {
    if (options_.scripted) {
        // An OK box needs no answer; otherwise one line is used: "y" or "yes" is Yes, a blank, "c"
        // or "cancel" is Cancel when Cancel is offered, and anything else is No, so a used-up
        // script cancels a three-button box and says No to a two-button one.
        if (buttons == Buttons::kOk) return Answer::kOk;
        std::string word = lower_trimmed(next_script_line().value_or(""));
        if (word == "y" || word == "yes") return Answer::kYes;
        if (buttons == Buttons::kYesNoCancel && (word.empty() || word == "c" || word == "cancel"))
            return Answer::kCancel;
        return Answer::kNo;
    }
    // The reply so far is announced before the modal box appears.
    announce_reply();
    QMessageBox box(platform::message_box_icon(notice.icon),
                    notice.title.empty() ? QLatin1String(kTitle) : q(notice.title),
                    dialog_text(notice.text), QMessageBox::NoButton, this);
    switch (buttons) {
        case Buttons::kOk: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::kYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::kYesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    const int result = box.exec();
    if (result == QMessageBox::Yes) return Answer::kYes;
    if (result == QMessageBox::No) return Answer::kNo;
    if (result == QMessageBox::Cancel) return Answer::kCancel;
    // A box closed without a button counts as No for Yes/No and as Cancel for Yes/No/Cancel.
    if (buttons == Buttons::kYesNo) return Answer::kNo;
    return buttons == Buttons::kOk ? Answer::kOk : Answer::kCancel;
}

std::optional<std::string> RunnerWindow::input_box(const std::string& prompt, const std::string& title,
                                                   const std::string& initial) {
    // A used-up script gives no answer.
    if (options_.scripted) return next_script_line();
    announce_reply();
    bool ok = false;
    QString answer = QInputDialog::getText(this, title.empty() ? QLatin1String(kTitle) : q(title), q(prompt),
                                           QLineEdit::Normal, q(initial), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

std::optional<int> RunnerWindow::choose(const std::string& caption, const std::vector<std::string>& options,
                                        int preset) {
    // With nothing to choose from, the player is not asked.
    if (options.empty()) return std::nullopt;
    if (options_.scripted) {
        std::optional<std::string> line = next_script_line();
        if (!line) return std::nullopt;
        std::string word = lower_trimmed(*line);
        // A blank line keeps the preset; otherwise the first option beginning with the line wins,
        // so "north" picks "North" before "Northeast", and no match keeps the preset.
        if (word.empty()) return preset;
        for (size_t i = 0; i < options.size(); ++i)
            if (lower_trimmed(options[i]).rfind(word, 0) == 0) return static_cast<int>(i);
        return preset;
    }
    announce_reply();
    // Asks for a title bar only, without the usual title-bar buttons; Escape still rejects the
    // dialog and gives no answer.
    QDialog dialog(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setObjectName(QStringLiteral("choice_dialog"));
    dialog.setWindowTitle(q(caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QButtonGroup(&dialog);
    for (size_t i = 0; i < options.size(); ++i) {
        auto* button = new QRadioButton(q(options[i]), &dialog);
        button->setChecked(static_cast<int>(i) == preset);
        group->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // When no button is checked, the preset is returned.
    return group->checkedId() < 0 ? preset : group->checkedId();
}

std::optional<std::string> RunnerWindow::open_file(const FileDialog& dialog) {
    if (options_.scripted) return next_script_line();
    QString chosen = QFileDialog::getOpenFileName(this, q(dialog.title), q(dialog.initial_name),
                                                  q(platform::dialog_name_filters(dialog.filter)));
    // A cancelled dialog gives an empty name.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::optional<std::string> RunnerWindow::save_file(const FileDialog& dialog) {
    std::optional<std::string> name;
    if (options_.scripted) {
        name = next_script_line();
    } else {
        QFileDialog box(this, q(dialog.title), q(dialog.initial_name),
                        q(platform::dialog_name_filters(dialog.filter)));
        box.setAcceptMode(QFileDialog::AcceptSave);
        // The extension is added when the player types a name without one.
        box.setDefaultSuffix(q(dialog.default_extension));
        if (box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty())
            name = box.selectedFiles().front().toStdString();
    }
    // A blank script line, a cancelled dialog or an empty name all give no answer.
    if (!name || name->empty()) return std::nullopt;
    return name;
}

// ---- FrontEnd: waits -------------------------------------------------------------

bool RunnerWindow::wait_key() {
    // Scripted waits end at once as if a key came.
    if (options_.scripted) return true;
    // A nested wait opens no second loop; it reports false only while the window is closing.
    if (wait_loop_ || closing_) return !closing_;
    QEventLoop loop;
    wait_loop_ = &loop;
    input_->set_waiting_for_key(true);
    update_menus();
    input_->setFocus();
    announce_reply(QLatin1String(InputLine::kKeyWaitPrompt));
    // Runs until key_arrived or closeEvent quits the loop.
    loop.exec();
    wait_loop_ = nullptr;
    input_->set_waiting_for_key(false);
    input_->clear();
    update_menus();
    // False when a close was asked for, so the caller stops, as the pause loop does.
    return !close_requested_;
}

void RunnerWindow::key_arrived() {
    if (wait_loop_) {
        // The input line is disabled only during a timed wait, so keys cannot end one.
        if (input_->isEnabled()) wait_loop_->quit();
        return;
    }
    if (engine_.game.playing && engine_.game.ended != kPlaying) key_after_end();
}

// "[Press any key to end]": any key, not only Enter.
void RunnerWindow::key_after_end() {
    if (in_engine_) return;
    // concluding_game_ keeps the menus disabled during the closing turn and is cleared inside the
    // work, so the update_menus call in run_engine already sees it false.
    concluding_game_ = true;
    update_menus();
    run_engine([this] {
        engine_.key_after_end();
        concluding_game_ = false;
    });
}

void RunnerWindow::timed_wait(int tenths) {
    // No wait in scripted mode, for zero or negative times, inside another wait or while closing.
    if (options_.scripted || tenths <= 0 || wait_loop_ || closing_) return;
    QEventLoop loop;
    wait_loop_ = &loop;
    // With the input line disabled, only the timer or closeEvent ends the loop.
    input_->setEnabled(false);
    update_menus();
    // Waits are capped at 100 tenths: 25 waits 2500 ms, 300 waits 10000 ms.
    QTimer::singleShot(std::min(tenths, 100) * 100, &loop, &QEventLoop::quit);
    loop.exec();
    wait_loop_ = nullptr;
    input_->setEnabled(true);
    input_->setFocus();
    update_menus();
}

// ---- FrontEnd: media ----------------------------------------------------------

platform::SoundPlayers& RunnerWindow::sounds() {
    if (!sounds_) {
        // Created on first use and owned by the window.
        sounds_ = new platform::SoundPlayers(this);
        // The player hears nothing; the author finds the reason on standard error.
        sounds_->on_unplayable = [](const std::string& file) {
            std::fprintf(stderr, "taleplay: this sound cannot be played: %s\n", file.c_str());
        };
    }
    return *sounds_;
}

void RunnerWindow::play_sound(const std::string& name) {
    if (!settings_.sound || name.empty()) return;
    bool looping = false;
    std::string file_name = sound_file_part(name, looping);
    std::optional<std::string> file;
    // The name "##" gets no file lookup and is played with an empty file.
    if (name != "##") file = find_media_file(file_name, engine_.game.adventure_file, MediaKind::kSound);
    sounds().play(name, file.value_or(""));
}

void RunnerWindow::stop_sounds() {
    if (sounds_) sounds_->stop_all();
}

// A picture is looked for where the sounds are (its own subfolder being
// "graphics"); one that cannot be found or read shows nothing to the player
// and is noted once on standard error for the author.
void RunnerWindow::show_picture(const std::string& name) {
    if (!settings_.graphics || name.empty()) return;
    std::optional<std::string> file = find_media_file(name, engine_.game.adventure_file, MediaKind::kPicture);
    if (!picture_) {
        // Built on first use; in scripted mode the viewer writes no settings.
        picture_ = std::make_unique<PictureViewer>(!options_.scripted);
        connect(picture_.get(), &PictureViewer::key_typed, this, [this](const QString& text) {
            activateWindow();
            input_->setFocus();
            // A key typed in the viewer returns the focus to the input line and either ends a
            // finished game or is typed into the line.
            if (engine_.game.playing && engine_.game.ended != kPlaying)
                key_after_end();
            else
                input_->insert(text);
        });
    }
    if (!file || !picture_->load(QString::fromStdString(*file))) {
        // insert reports true only the first time, so each name is reported once for the window's
        // lifetime.
        if (pictures_reported_.insert(name).second)
            std::fprintf(stderr, "taleplay: this picture cannot be shown: %s\n", name.c_str());
        return;
    }
    // After showing the picture, the focus goes back to the main window's input line.
    picture_->present();
    activateWindow();
    input_->setFocus();
}

// ---- FrontEnd: machine -----------------------------------------------------------

ClockReading RunnerWindow::clock() {
    const platform::ClockReading now = platform::local_clock();
    return {now.seconds_since_midnight, now.year, now.month, now.day};
}

// ---- window events ---------------------------------------------------------------

WindowSettings RunnerWindow::current_settings() const {
    WindowSettings s = settings_;
    // Starts from the window settings and takes the engine's current ones, with the font size
    // clamped to 4 to 72 and the auto complete flag read from its menu action.
    s.runner = engine_.settings;
    s.runner.font_size = std::clamp(engine_.output.output_size, 4, 72);
    auto checked = [this](const char* id) { return findChild<QAction*>(QLatin1String(id))->isChecked(); };
    s.auto_complete = checked("auto_complete");
    companions_->store_settings(s);
    store_geometry(*this, s);
    return s;
}

void RunnerWindow::closeEvent(QCloseEvent* event) {
    // A close after the engine finished, or one already agreed to, goes through without asking.
    if (closing_ || engine_.finished()) {
        event->accept();
    } else if (in_engine_) {
        // The engine is in the middle of a turn: end the wait, then ask.
        close_requested_ = true;
        // Quitting the wait makes wait_key return false; run_engine then calls close again once
        // the turn ends.
        if (wait_loop_) wait_loop_->quit();
        event->ignore();
        return;
    } else if (engine_.request_quit()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
        return;
    }
    // Cleanup runs only for an accepted close.
    stop_sounds();
    if (picture_ && picture_->isVisible()) picture_->close();
    companions_->main_window_closing();
    // The settings are written unless in scripted mode.
    if (!options_.scripted) write_window_settings(current_settings(), options_.program_folder);
}

// ---- FrontEnd: the companion windows ----------------------------------------------

FrontEnd::PanelAnswer RunnerWindow::show_control_panel() { return companions_->show_control_panel(); }

void RunnerWindow::adventure_loaded() { companions_->adventure_loaded(); }

void RunnerWindow::command_done() { companions_->command_done(); }

bool RunnerWindow::eventFilter(QObject* watched, QEvent* event) {
    // A mouse release on a status label acts as a click on that panel and is consumed.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 3; ++i)
            if (watched == status_[i]) {
                status_clicked(i + 1);
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace vortan::runner
