// What the engine needs from the user and the machine. A front end (the
// terminal program, the window, a test harness) implements this interface;
// the engine never talks to a screen, a keyboard, a clock or a sound device
// in any other way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/hiscore.h"
#include "model/notice.h"

namespace vortan::runner {

enum class Align { kLeft = 0, kRight = 1, kCentre = 2 };

// Where a run's colour came from, so that a front end with its own idea of
// the normal text colour (a terminal) can keep it.
enum class ColourSource {
    kText,     // the normal text colour (colour 2)
    kCommand,  // the colour of typed commands (colour 1)
    kFont,     // chosen by the text itself with a font tag
};

struct TextStyle {
    std::string face;
    int size = 12;                // points
    std::uint32_t colour = 0;     // 0xRRGGBB
    ColourSource colour_source = ColourSource::kText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::kLeft;   // of the paragraph the run belongs to

    bool operator==(const TextStyle&) const = default;
};

// One piece of output text of equal style. Line breaks inside a run are CR LF.
struct StyledRun {
    std::string text;
    TextStyle style;
    bool echo = false;  // the echo of the player's typed command

    bool operator==(const StyledRun&) const = default;
};

enum class Buttons { kOk, kYesNo, kYesNoCancel };
enum class Answer { kOk, kYes, kNo, kCancel };

struct FileDialog {
    std::string title;
    std::string filter;             // "Text Adventure Files (*.taf)|*.taf|All files (*.*)|*.*"
    std::string default_extension;  // without the dot
    std::string initial_name;
};

// The high-score table as the end of a game or the View command shows it.
struct HiscoreView {
    std::string caption;  // "Hiscore Table - " + the adventure's title
    HiscoreTable table;
    int name_row = 0;     // 1..10: the player's new result, whose name is asked; 0: none
};

struct ClockReading {
    int seconds_since_midnight = 0;  // whole seconds
    int year = 2000, month = 1, day = 1;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // ---- output pane ----------------------------------------------------
    virtual void append_run(const StyledRun& run) = 0;
    virtual void clear_pane() = 0;
    // Window caption and the three status panels (1 room, 2 score, 3 saved game).
    virtual void set_caption(const std::string& /*text*/) {}
    virtual void set_status(int /*panel*/, const std::string& /*text*/) {}

    // The automatic "[More]" pause counts the lines shown after this point
    // (called after the start of play and after every typed line).
    virtual void mark_pause_point() {}

    // ---- questions ------------------------------------------------------
    virtual Answer message_box(const Notice& notice, Buttons buttons) = 0;
    // nullopt when the player closed the window or the input ended.
    virtual std::optional<std::string> input_box(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& initial) = 0;
    // One of `options` (index), preset `preset`; nullopt as for input_box.
    virtual std::optional<int> choose(const std::string& caption,
                                      const std::vector<std::string>& options,
                                      int preset) = 0;
    virtual std::optional<std::string> open_file(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> save_file(const FileDialog& dialog) = 0;
    // The hints list: the index of the question chosen, nullopt for Cancel.
    // By default the questions are numbered in an input box.
    virtual std::optional<int> choose_hint(const std::vector<std::string>& questions);
    // Shows the high-score table; when a row's name is asked, returns what
    // the player typed (nullopt: no name was given). By default the name is
    // asked in an input box and the table shown in a message box.
    virtual std::optional<std::string> show_hiscores(const HiscoreView& view);

    // ---- waits ----------------------------------------------------------
    // Waits for a key; false when no key can come any more (end of input).
    virtual bool wait_key() = 0;
    virtual void timed_wait(int tenths) = 0;

    // ---- media (names as the adventure gives them) ----------------------
    virtual void play_sound(const std::string& /*name*/) {}
    virtual void stop_sounds() {}
    virtual void show_picture(const std::string& /*name*/) {}

    // ---- the window's companions ------------------------------------------
    // The output font size changed ("inc font", "dec font").
    virtual void font_changed(int /*size*/) {}
    // "control panel": shows the control panel window.
    enum class PanelAnswer { kUnavailable, kShown, kAlreadyShown };
    virtual PanelAnswer show_control_panel() { return PanelAnswer::kUnavailable; }
    // A new game began (a load or a restart): the map, the debugger and the
    // control panel take the new adventure and its options.
    virtual void adventure_loaded() {}
    // The end of each command of a line: the control panel, the map and the
    // debugger are brought up to date.
    virtual void command_done() {}

    // ---- machine ----------------------------------------------------------
    virtual ClockReading clock() = 0;
    // Seconds on a clock that only goes forward (no midnight, no clock
    // changes): the play time is measured with it.
    virtual std::int64_t monotonic_seconds();
    virtual double random() = 0;     // uniform in [0,1)
    // Called after every load: a front end seeds from the clock, or restarts
    // its fixed seed so that a game is repeatable.
    virtual void reseed() = 0;
};

}  // namespace vortan::runner
