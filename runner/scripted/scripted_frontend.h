// A front end without a screen or a keyboard: it gathers what the engine
// shows as plain text and answers the engine's questions from a queue. The
// walkthrough checker and the fuzzing of whole turns drive the engine
// through it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "runner/state/frontend.h"
#include "runner/state/random_source.h"

namespace vortan::runner {

class ScriptedFrontEnd : public FrontEnd {
public:
    // A fixed seed makes every game repeat; without one the clock seeds.
    explicit ScriptedFrontEnd(std::optional<std::uint64_t> seed = std::nullopt);

    // Everything shown since the last take_shown(), without the echo of typed
    // commands; line breaks as "\n". A message box adds its text as a line.
    std::string take_shown();

    // Answers for the questions to come, in order: message boxes with Yes/No
    // take "yes", "no" or "cancel"; input boxes take the text; choices take
    // the option's text (or its number from 1). When no answer waits, Yes/No
    // boxes are answered Yes and every other question is left unanswered.
    std::deque<std::string> answers;
    // The questions asked so far (prompts of input boxes and choices, texts of
    // Yes/No boxes), for a report.
    std::vector<std::string> questions;

    void append_run(const StyledRun& run) override;
    void clear_pane() override {}
    Answer message_box(const Notice& notice, Buttons buttons) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& initial) override;
    std::optional<int> choose(const std::string& caption, const std::vector<std::string>& options,
                              int preset) override;
    std::optional<std::string> open_file(const FileDialog& dialog) override;
    std::optional<std::string> save_file(const FileDialog& dialog) override;
    bool wait_key() override { return true; }
    void timed_wait(int) override {}
    // A fixed time of day, so that a replayed game shows the same clock.
    ClockReading clock() override { return {12 * 3600, 2026, 1, 1}; }
    double random() override { return random_.next(); }
    void reseed() override { random_.reseed(); }

private:
    std::optional<std::string> next_answer();

    RandomSource random_;
    std::string shown_;
};

}  // namespace vortan::runner
