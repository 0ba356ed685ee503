// The Runner window's stored settings: the "Runner" and "Shared" sections
// of the settings store, read at start-up and written when the window closes
// (the display toggles are saved at once when they change).
#pragma once

#include <cstdint>
#include <string>

#include "platform/settings_names.h"
#include "runner/game/engine.h"

namespace vortan::runner {

struct WindowSettings {
    RunnerSettings runner;            // colours 1 and 2, font, display toggles, game path
    std::uint32_t background = 0x000000;
    bool font_bold = false;
    bool font_italic = false;
    bool auto_complete = true;
    bool sound = true;
    bool graphics = true;
    bool autopause = true;
    bool plain_text = false;  // "Plain text": the adventure's faces and colours left out
    bool hiscore = true;
    bool check_associations = true;
    bool show_map = false;       // "Showmap": the map opens at start-up
    bool control_panel = false;  // "Control Panel": so does the control panel
    // Window geometry in twips; below -999 means not stored.
    long long top = -1000, left = -1000;
    long long height = 7500, width = 8700;
    std::string tutorial = platform::kDefaultTutorial;  // "Shared"/"Tutorial"
};

// Reads both sections; missing or unreadable values take their defaults.
WindowSettings read_window_settings();
// Writes what the window keeps at exit; false when the store could not be written.
bool write_window_settings(const WindowSettings& settings, const std::string& program_folder);
// The player's font, saved as soon as it is chosen.
bool write_font_settings(const WindowSettings& settings);
// The single toggles saved when the player changes them.
void save_runner_flag(const char* key, bool value);
void save_shared_text(const char* key, const std::string& value);

// Twips of the stored geometry at 15 twips a pixel.
inline int twips_to_pixels(long long twips) { return static_cast<int>(twips / 15); }
inline long long pixels_to_twips(int pixels) { return static_cast<long long>(pixels) * 15; }

}  // namespace vortan::runner
