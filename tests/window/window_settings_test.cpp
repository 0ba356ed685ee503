// The stored settings, the menus' captions and enabling rules, and the
// small text conversions of the window.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "platform/file_filters.h"
#include "platform/settings_store.h"
#include "runner/window/output_pane.h"
#include "runner/window/window_settings.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// Empties the VORTAN/VORTAN store, which is the same one read_window_settings and
// write_window_settings use, as the raw checks below show. The sync pushes the clearing out so
// that a QSettings opened later sees nothing stored and every default is read.
void forget_settings() {
    QSettings store(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
    store.clear();
    store.sync();
}

// With an empty store, each field comes back as its default. width and height are in the same
// units that pixels_to_twips produces in the window state tests.
TEST_F(WindowTest, SettingsAreReadWithTheirDefaultsWhenNothingIsStored) {
    forget_settings();
    runner::WindowSettings s = runner::read_window_settings();
    EXPECT_EQ(s.background, 0x000000u);
    EXPECT_EQ(s.runner.text1, 0xFF3232u);
    EXPECT_EQ(s.runner.text2, 0x00FF00u);
    EXPECT_EQ(s.runner.font_name, "Arial");
    EXPECT_EQ(s.runner.font_size, 12);
    EXPECT_TRUE(s.auto_complete);
    EXPECT_TRUE(s.autopause);
    EXPECT_TRUE(s.runner.show_brackets);
    EXPECT_FALSE(s.runner.show_gt);
    EXPECT_EQ(s.width, 8700);
    EXPECT_EQ(s.height, 7500);
    EXPECT_EQ(s.top, -1000);
}

// Round trip through the store, then a check of the raw text that is written under each key.
TEST_F(WindowTest, SettingsWrittenAreReadBackAndStoredAsTheProgramsText) {
    forget_settings();
    runner::WindowSettings s;
    s.background = 0x102030;
    s.runner.text1 = 0xFF0000;
    s.runner.text2 = 0x00FF80;
    s.runner.font_name = "DejaVu Sans";
    s.runner.font_size = 16;
    s.runner.verbose = true;
    s.auto_complete = false;
    s.runner.game_path = "/home/Player/Games/Cave.taf";
    s.width = 9000;
    // The second argument is written as Shared/Location, as the last raw check shows.
    ASSERT_TRUE(runner::write_window_settings(s, "/opt/Vortan"));

    runner::WindowSettings back = runner::read_window_settings();
    EXPECT_EQ(back.background, 0x102030u);
    EXPECT_EQ(back.runner.text1, 0xFF0000u);
    EXPECT_EQ(back.runner.text2, 0x00FF80u);
    EXPECT_EQ(back.runner.font_name, "DejaVu Sans");
    EXPECT_EQ(back.runner.font_size, 16);
    EXPECT_TRUE(back.runner.verbose);
    EXPECT_FALSE(back.auto_complete);
    EXPECT_EQ(back.runner.game_path, "/home/Player/Games/Cave.taf");
    EXPECT_EQ(back.width, 9000);

    // Red is 255 in the stored form, blue 65536 × blue; booleans are words.
    QSettings raw(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
    // text1 0xFF0000 has red 0xFF, which is stored in the lowest byte, so the stored number is 255
    // and not 16711680.
    EXPECT_EQ(raw.value(QStringLiteral("Runner/Text1")).toString(), QStringLiteral("255"));
    // For background 0x102030 the stored number is 0x30 × 65536 + 0x20 × 256 + 0x10 = 3145728 +
    // 8192 + 16 = 3153936. The bytes are reversed from the RGB form.
    EXPECT_EQ(raw.value(QStringLiteral("Runner/Background")).toString(), QString::number(0x30 * 65536 + 0x20 * 256 + 0x10));
    EXPECT_EQ(raw.value(QStringLiteral("Runner/Verbose")).toString(), QStringLiteral("True"));
    EXPECT_EQ(raw.value(QStringLiteral("Runner/Auto complete")).toString(), QStringLiteral("False"));
    EXPECT_EQ(raw.value(QStringLiteral("Shared/Location")).toString(), QStringLiteral("/opt/Vortan"));
}

// Values that cannot be parsed fall back one by one. One bad key never spoils the others.
TEST_F(WindowTest, UnreadableStoredValuesFallBackToTheirDefaults) {
    forget_settings();
    {
        QSettings raw(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
        raw.setValue(QStringLiteral("Runner/Text1"), QStringLiteral("pink"));
        // 99999999 is above 0xFFFFFF (16777215), so it is no colour and text2 keeps its default
        // green.
        raw.setValue(QStringLiteral("Runner/Text2"), QStringLiteral("99999999"));
        raw.setValue(QStringLiteral("Runner/Font size"), QStringLiteral("5000"));
        // "perhaps" is neither True nor False, and verbose reads as false.
        raw.setValue(QStringLiteral("Runner/Verbose"), QStringLiteral("perhaps"));
        // show_gt is stored under the key "showgt". This one is valid and must survive next to the
        // broken ones.
        raw.setValue(QStringLiteral("Runner/showgt"), QStringLiteral("True"));
    }
    runner::WindowSettings s = runner::read_window_settings();
    EXPECT_EQ(s.runner.text1, 0xFF3232u);
    EXPECT_EQ(s.runner.text2, 0x00FF00u);
    EXPECT_EQ(s.runner.font_size, 72);
    EXPECT_FALSE(s.runner.verbose);
    EXPECT_TRUE(s.runner.show_gt);
}

// Two write paths are covered: a display toggle is written the moment it changes, and the rest is
// written when the window closes.
TEST_F(WindowTest, ClosingTheWindowWritesTheSettingsAndADisplayToggleIsSavedAtOnce) {
    forget_settings();
    runner::WindowSettings settings;
    settings.runner.text1 = 0x0000FF;
    runner::RunnerWindow& window = open(styled_cellar(), settings);
    // show_gt is read back from the store before close(), which proves it was written at once.
    window.findChild<QAction*>(QStringLiteral("show_gt"))->toggle();
    EXPECT_TRUE(runner::read_window_settings().runner.show_gt);
    // verbose only changes the engine's settings here. The store is checked for it after the
    // close.
    window.findChild<QAction*>(QStringLiteral("verbose"))->toggle();
    EXPECT_TRUE(window.engine().settings.verbose);
    // The game is marked saved before closing, and close() must then return true, since the
    // settings checked below are written on that close.
    window.engine().game.saved = true;
    EXPECT_TRUE(window.close());
    runner::WindowSettings back = runner::read_window_settings();
    EXPECT_EQ(back.runner.text1, 0x0000FFu);
    EXPECT_TRUE(back.runner.verbose);
}

// Each action is found by object name and compared by caption and shortcut text. An empty shortcut
// string means no key is bound, because an empty QKeySequence prints as "".
TEST_F(WindowTest, MenuCaptionsAndShortcuts) {
    runner::RunnerWindow& window = open(styled_cellar());
    const struct {
        const char* id;
        const char* caption;
        const char* shortcut;
    } rows[] = {
        {"open_adventure", "Open &Adventure...", "Ctrl+A"}, {"restart_game", "&Restart game", "Ctrl+R"},
        {"open_game", "&Open Game...", "Ctrl+O"},           {"save_game_as", "Save Game &As...", ""},
        {"save_game", "&Save Game", "Ctrl+S"},              {"transcript", "Start &Transcript", ""},
        {"quit", "&Quit", "Ctrl+Q"},                        {"auto_complete", "&Auto complete", ""},
        {"verbose", "&Verbose", "Ctrl+V"},                  {"clear_screen", "&Clear Screen", ""},
        {"background_colour", "&Background colour...", ""}, {"text_colour_1", "Text colour &1...", ""},
        {"text_colour_2", "Text colour &2...", ""},         {"change_font", "Change &Font...", ""},
        {"always_my_font", "&Always use my font", ""},
        {"show_brackets", "Show references in &brackets", ""},
        {"show_short_roomnames", "Show short &Roomnames", ""},
        {"show_gt", "Show > for typed commands", ""},
        {"autopause", "&Auto pause if text too long", ""},  {"enable_sound", "Enable &Sound", ""},
        {"enable_graphics", "Enable &Graphics", ""},        {"online_tutorial", "Online &Tutorial", ""},
        {"tutorial_location", "Tutorial &location...", ""}, {"commands_help", "&Commands...", ""},
        {"adventure_information", "Ad&venture...", ""},     {"about", "&About Runner...", ""},
    };
    // ASSERT_NE ends the test at the first missing action, so no null pointer is dereferenced
    // after it.
    for (const auto& row : rows) {
        QAction* a = window.findChild<QAction*>(QLatin1String(row.id));
        ASSERT_NE(a, nullptr) << row.id;
        EXPECT_EQ(a->text().toStdString(), row.caption);
        EXPECT_EQ(a->shortcut().toString().toStdString(), row.shortcut) << row.id;
    }
    QStringList menus;
    // The top-level menus must appear in this order on the menu bar.
    for (QAction* a : window.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Adventure"), QStringLiteral("&Options"), QStringLiteral("&Help")}));
}

// The idle window is built directly and started with an empty path, so no adventure is loaded. The
// game commands must be disabled while Open Adventure stays enabled.
TEST_F(WindowTest, GameCommandsAreEnabledOnceAnAdventureIsLoaded) {
    test_app();
    runner::RunnerWindow idle(runner::WindowSettings{}, runner::WindowOptions{});
    idle.start("");
    for (const char* id : {"restart_game", "open_game", "save_game", "save_game_as", "adventure_information"})
        EXPECT_FALSE(idle.findChild<QAction*>(QLatin1String(id))->isEnabled()) << id;
    EXPECT_TRUE(idle.findChild<QAction*>(QStringLiteral("open_adventure"))->isEnabled());

    // Opening an adventure through the fixture enables all five game commands.
    runner::RunnerWindow& window = open(styled_cellar());
    for (const char* id : {"restart_game", "open_game", "save_game", "save_game_as", "adventure_information"})
        EXPECT_TRUE(window.findChild<QAction*>(QLatin1String(id))->isEnabled()) << id;
}

// A task named "save game" in the adventure turns off both save menus. Opening a saved game still
// works.
TEST_F(WindowTest, AnAdventureWithItsOwnSaveCommandDisablesTheSaveMenus) {
    AdventureBuilder b;
    b.room("Cellar", "A cellar.");
    b.task("save game");
    Adventure adv = b.build();
    runner::RunnerWindow& window = open(adv);
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("save_game"))->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("save_game_as"))->isEnabled());
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("open_game"))->isEnabled());
}

// Filters are written as name|pattern pairs and converted to Qt's ";;" form. "*.*" becomes "*",
// patterns separated by ";" become a space-separated list in parentheses after the name, and an
// empty filter stays empty.
TEST(WindowText, FileDialogFilters) {
    const struct {
        const char* ours;
        const char* qt;
    } rows[] = {
        {"Text Adventure Files (*.taf)|*.taf|All files (*.*)|*.*", "Text Adventure Files (*.taf);;All files (*)"},
        {"Text Files (*.txt)|*.txt", "Text Files (*.txt)"},
        {"Saved Games|*.tas;*.sav", "Saved Games (*.tas *.sav)"},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(platform::dialog_name_filters(row.ours), row.qt) << row.ours;
}

TEST(WindowText, OnlyWebAndMailAddressesAreOpened) {
    const struct {
        const char* word;
        const char* opened;  // nullptr: not an address
    } rows[] = {
        {"http://example.org/page", "http://example.org/page"},
        {"https://example.org/a?b=c.", "https://example.org/a?b=c"},
        {"www.example.org", "http://www.example.org"},
        {"(author@example.org),", "mailto:author@example.org"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org", nullptr},
        {"http://", nullptr},
        {"@home.", nullptr},
        {"hello", nullptr},
        {"a@b", nullptr},
    };
    for (const auto& row : rows) {
        std::optional<std::string> url = runner::link_for_word(row.word);
        if (row.opened) {
            EXPECT_EQ(url.value_or("(none)"), row.opened) << row.word;
        } else {
            EXPECT_FALSE(url.has_value()) << row.word << " -> " << *url;
        }
    }
}

// The stored form puts red in the lowest byte. 0xFF3232 becomes 255 + 50 × 256 + 50 × 65536 = 255
// + 12800 + 3276800 = 3289855, and the conversion back restores 0xFF3232.
TEST(WindowText, StoredColoursAreRedFirst) {
    EXPECT_EQ(platform::rgb_to_stored(0xFF3232), 255 + 50 * 256 + 50 * 65536);
    EXPECT_EQ(platform::stored_to_rgb(255 + 50 * 256 + 50 * 65536), 0xFF3232u);
    EXPECT_EQ(platform::stored_to_rgb(platform::rgb_to_stored(0x123456)), 0x123456u);
}

}  // namespace
}  // namespace vortan::testing
