/*
 * Maps the WindowSettings fields to keys in the Runner and Shared sections of the settings store.
 * Reading starts from a default-built WindowSettings and passes each field's current value, or a
 * fixed default, as the fallback, and clamps the numbers that have a range. Some keys, such as
 * hiscore, autopause and undohistory, are read here but not written by write_window_settings. Each
 * write function syncs its section before it returns.
 */
#include "runner/window/window_settings.h"

#include <algorithm>

#include "platform/settings_store.h"

namespace vortan::runner {

using platform::SettingsSection;

WindowSettings read_window_settings() {
    WindowSettings s;
    SettingsSection runner(platform::kRunnerSection);
    s.background = runner.read_colour("Background", s.background);
    s.runner.text1 = runner.read_colour("Text1", s.runner.text1);
    s.runner.text2 = runner.read_colour("Text2", s.runner.text2);
    // Font size falls back to 12 and is held to 4–72 points: a stored 100 becomes 72 and a stored
    // 0 becomes 4. The clamp is done on long long before the cast to int.
    s.runner.font_size = static_cast<int>(std::clamp<long long>(runner.read_number("Font size", 12), 4, 72));
    s.runner.font_name = runner.read_text("FontName", s.runner.font_name);
    // An empty stored name falls back to Arial, so the font name is never empty after reading.
    if (s.runner.font_name.empty()) s.runner.font_name = "Arial";
    s.font_bold = runner.read_bool("FontBold", false);
    s.font_italic = runner.read_bool("FontItalic", false);
    // The geometry keeps the struct's own values as fallbacks; -1000 for top and left means no
    // place was stored.
    s.top = runner.read_number("main.top", s.top);
    s.left = runner.read_number("main.left", s.left);
    s.height = runner.read_number("Window Height", s.height);
    s.width = runner.read_number("Window Width", s.width);
    s.auto_complete = runner.read_bool("Auto complete", true);
    s.runner.verbose = runner.read_bool("Verbose", false);
    s.runner.always_my_font = runner.read_bool("Myfont", false);
    s.sound = runner.read_bool("Sound", true);
    s.graphics = runner.read_bool("Graphics", true);
    s.runner.show_brackets = runner.read_bool("showbrackets", true);
    s.runner.show_gt = runner.read_bool("showgt", false);
    s.runner.show_short_roomnames = runner.read_bool("showshortroom", false);
    s.autopause = runner.read_bool("autopause", true);
    s.plain_text = runner.read_bool("Plain text", false);
    s.hiscore = runner.read_bool("hiscore", true);
    // Undo depth falls back to the struct's own depth and is clamped to 0..UndoHistory::kMaxDepth.
    s.runner.undo_depth = static_cast<int>(
        std::clamp<long long>(runner.read_number("undohistory", s.runner.undo_depth), 0, UndoHistory::kMaxDepth));
    s.check_associations = runner.read_bool("Check", true);
    s.show_map = runner.read_bool("Showmap", false);
    s.control_panel = runner.read_bool("Control Panel", false);

    SettingsSection shared(platform::kSharedSection);
    s.runner.game_path = shared.read_text(platform::kGamePathKey, "");
    s.tutorial = shared.read_text(platform::kTutorialKey, platform::kDefaultTutorial);
    // An empty stored tutorial is replaced by the default, just as an empty font name is.
    if (s.tutorial.empty()) s.tutorial = platform::kDefaultTutorial;
    return s;
}

bool write_window_settings(const WindowSettings& s, const std::string& program_folder) {
    SettingsSection runner(platform::kRunnerSection);
    runner.write_colour("Background", s.background);
    runner.write_colour("Text1", s.runner.text1);
    runner.write_colour("Text2", s.runner.text2);
    runner.write_number("Font size", s.runner.font_size);
    runner.write_text("FontName", s.runner.font_name);
    runner.write_bool("FontBold", s.font_bold);
    runner.write_bool("FontItalic", s.font_italic);
    runner.write_number("Window Height", s.height);
    runner.write_number("Window Width", s.width);
    runner.write_number("main.top", s.top);
    runner.write_number("main.left", s.left);
    runner.write_bool("Auto complete", s.auto_complete);
    runner.write_bool("Verbose", s.runner.verbose);
    runner.write_bool("Myfont", s.runner.always_my_font);
    runner.write_bool("Sound", s.sound);
    runner.write_bool("Graphics", s.graphics);
    runner.write_bool("Showmap", s.show_map);
    runner.write_bool("Control Panel", s.control_panel);
    // The Runner section's sync result is kept, so a failure there still makes the function return
    // false after the Shared section has been written.
    bool ok = runner.sync();

    SettingsSection shared(platform::kSharedSection);
    shared.write_text(platform::kGamePathKey, s.runner.game_path);
    // "Tutorial" is written when the player names a new place, never here:
    // an untouched default stays the programs' own.
    if (!program_folder.empty()) shared.write_text(platform::kLocationKey, program_folder);
    return shared.sync() && ok;
}

bool write_font_settings(const WindowSettings& s) {
    SettingsSection runner(platform::kRunnerSection);
    runner.write_text("FontName", s.runner.font_name);
    runner.write_bool("FontBold", s.font_bold);
    runner.write_bool("FontItalic", s.font_italic);
    runner.write_number("Font size", s.runner.font_size);
    return runner.sync();
}

// Writes and syncs one Runner key at once, apart from the full write made at close.
void save_runner_flag(const char* key, bool value) {
    SettingsSection runner(platform::kRunnerSection);
    runner.write_bool(key, value);
    runner.sync();
}

void save_shared_text(const char* key, const std::string& value) {
    SettingsSection shared(platform::kSharedSection);
    shared.write_text(key, value);
    shared.sync();
}

}  // namespace vortan::runner
