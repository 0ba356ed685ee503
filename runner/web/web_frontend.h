// The Runner's front end in a web browser. The engine runs compiled to
// WebAssembly; every call of the front-end interface goes to the page's
// script (runner/web/page/runner.js), which shows the text, asks the
// questions and waits for the player without blocking the browser: the
// engine is suspended while the page waits (Asyncify) and resumed with the
// answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runner/state/frontend.h"
#include "runner/state/random_source.h"

namespace vortan::runner {

class WebFrontEnd : public FrontEnd {
public:
    // A fixed seed makes every game repeat (as taleplay --seed); without one
    // the clock seeds.
    explicit WebFrontEnd(std::optional<std::uint64_t> seed);

    // The next typed command; nothing when the page ends the game.
    std::optional<std::string> read_command();

    void append_run(const StyledRun& run) override;
    void clear_pane() override;
    void set_caption(const std::string& text) override;
    void set_status(int panel, const std::string& text) override;
    void mark_pause_point() override;

    Answer message_box(const Notice& notice, Buttons buttons) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& initial) override;
    std::optional<int> choose(const std::string& caption, const std::vector<std::string>& options,
                              int preset) override;
    std::optional<std::string> open_file(const FileDialog& dialog) override;
    std::optional<std::string> save_file(const FileDialog& dialog) override;

    bool wait_key() override;
    void timed_wait(int tenths) override;

    void play_sound(const std::string& name) override;
    void stop_sounds() override;
    void show_picture(const std::string& name) override;
    void font_changed(int size) override;
    void adventure_loaded() override;
    void command_done() override;

    ClockReading clock() override;
    double random() override { return random_.next(); }
    void reseed() override { random_.reseed(); }

private:
    // A file name asked for the open or save dialog, in the folder of the
    // saved games.
    std::optional<std::string> file_question(const FileDialog& dialog, bool saving);

    RandomSource random_;
};

// Where the page keeps the player's saved games and the high-score table
// (kept in the browser's storage between visits).
inline constexpr char kWebStorageFolder[] = "/storage";

}  // namespace vortan::runner
