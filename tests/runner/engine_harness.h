// A front end that records what the engine shows and answers its questions
// from a script, and a harness that plays commands through the engine.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner/game/engine.h"
#include "runner/state/frontend.h"
#include "runner/text/sentences.h"
#include "runner/state/random_source.h"

namespace vortan::testing {

using namespace vortan::runner;

class RecordingFrontEnd : public FrontEnd {
public:
    // Everything shown: run texts with CR LF as "\n", and the control effects
    // as markers: {cls}, {waitkey}, {wait N}, {box Title|text}.
    std::string log;
    std::vector<StyledRun> runs;
    std::vector<Notice> notices;
    std::vector<std::string> questions;  // the texts of input boxes and choices
    std::vector<std::string> sounds, pictures;
    std::string caption;
    std::string status[4];
    int waits_for_key = 0;
    std::vector<int> timed_waits;

    std::deque<Answer> answers;                      // default: kYes
    std::deque<std::optional<std::string>> inputs;   // default: the window was closed
    std::deque<std::optional<int>> choices;          // default: the window was closed
    std::deque<std::optional<std::string>> files;    // default: cancelled
    int seconds_since_midnight = 36000;

    void append_run(const StyledRun& run) override {
        runs.push_back(run);
        std::string text = run.text;
        replace_all(text, "\r\n", "\n");
        log += text;
    }
    void clear_pane() override { log += "{cls}"; }
    void set_caption(const std::string& text) override { caption = text; }
    void set_status(int panel, const std::string& text) override {
        if (panel >= 1 && panel <= 3) status[panel] = text;
    }
    Answer message_box(const Notice& notice, Buttons buttons) override {
        notices.push_back(notice);
        log += "{box " + notice.title + "|" + notice.text + "}";
        if (buttons == Buttons::kOk) return Answer::kOk;
        Answer answer = answers.empty() ? Answer::kYes : answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
    std::optional<std::string> input_box(const std::string& prompt, const std::string&,
                                         const std::string&) override {
        questions.push_back(prompt);
        if (inputs.empty()) return std::nullopt;
        auto answer = inputs.front();
        inputs.pop_front();
        return answer;
    }
    std::optional<int> choose(const std::string& caption_text, const std::vector<std::string>&,
                              int) override {
        questions.push_back(caption_text);
        if (choices.empty()) return std::nullopt;
        auto answer = choices.front();
        choices.pop_front();
        return answer;
    }
    std::optional<std::string> open_file(const FileDialog&) override {
        if (files.empty()) return std::nullopt;
        auto answer = files.front();
        files.pop_front();
        return answer;
    }
    std::optional<std::string> save_file(const FileDialog& dialog) override { return open_file(dialog); }
    bool wait_key() override {
        ++waits_for_key;
        log += "{waitkey}";
        return true;
    }
    void timed_wait(int tenths) override {
        timed_waits.push_back(tenths);
        log += "{wait " + std::to_string(tenths) + "}";
    }
    void play_sound(const std::string& name) override { sounds.push_back(name); }
    void show_picture(const std::string& name) override { pictures.push_back(name); }
    ClockReading clock() override { return {seconds_since_midnight, 2026, 12, 12}; }
    int days = 0;  // days gone by since the clock started, for the play time
    std::int64_t monotonic_seconds() override { return std::int64_t{days} * 86400 + seconds_since_midnight; }
    std::deque<double> randoms;  // served first, then the seeded source
    double random() override {
        if (randoms.empty()) return random_.next();
        double r = randoms.front();
        randoms.pop_front();
        return r;
    }
    void reseed() override { random_.reseed(); }

private:
    RandomSource random_{12345};
};

// Serves one adventure under the name "test.taf"; any other name is not found.
inline AdventureLoader serve(Adventure adventure, std::string name = "test.taf") {
    return [adventure = std::move(adventure), name](const std::string& path, Adventure& adv,
                                                    const std::function<double()>&) {
        PlayLoad load;
        if (path != name) {
            load.status = PlayLoadStatus::kNotFound;
            load.notice = Notice{Icon::kWarning, "File not found", "Adventure " + path + " not found"};
            return load;
        }
        adv = adventure;
        load.status = PlayLoadStatus::kLoaded;
        load.pane_text = "done.\n";
        return load;
    };
}

// Plays commands through an engine with a recording front end.
struct Game {
    explicit Game(const Adventure& adventure, RunnerSettings settings = {})
        : engine(front, std::move(settings), serve(adventure)) {}

    // Loads "test.taf"; returns what the start of play showed.
    std::string open() {
        size_t mark = front.log.size();
        engine.open_adventure("test.taf");
        return since(mark);
    }
    // Types one line; returns what it showed, without the echo of the command.
    std::string play(const std::string& line) {
        size_t mark_runs = front.runs.size();
        engine.enter(line);
        std::string shown;
        for (size_t i = mark_runs; i < front.runs.size(); ++i)
            if (!front.runs[i].echo) shown += front.runs[i].text;
        replace_all(shown, "\r\n", "\n");
        return shown;
    }
    // The runs that `action` produced.
    std::vector<StyledRun> runs_of(const std::function<void()>& action) {
        size_t mark = front.runs.size();
        action();
        return {front.runs.begin() + static_cast<std::ptrdiff_t>(mark), front.runs.end()};
    }
    std::string since(size_t mark) const { return front.log.substr(mark); }

    RecordingFrontEnd front;
    Engine engine;
};

// A compact picture of styled runs: plain runs as their text; others as
// "[flags]text[/]" with b, i, u, c1 (command colour), #rrggbb (a font tag's
// colour), sN (size when not 12), fFace (face when not Arial), C or R (alignment).
inline std::string styled(const std::vector<StyledRun>& runs) {
    std::string out;
    for (const StyledRun& run : runs) {
        std::string flags;
        auto add = [&flags](const std::string& flag) { flags += (flags.empty() ? "" : " ") + flag; };
        const TextStyle& s = run.style;
        if (s.bold) add("b");
        if (s.italic) add("i");
        if (s.underline) add("u");
        if (s.colour_source == ColourSource::kCommand) add("c1");
        if (s.colour_source == ColourSource::kFont) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%06x", s.colour);
            add(hex);
        }
        if (s.size != 12) add("s" + std::to_string(s.size));
        if (s.face != "Arial") add("f" + s.face);
        if (s.align == Align::kCentre) add("C");
        if (s.align == Align::kRight) add("R");
        std::string text = run.text;
        replace_all(text, "\r\n", "\n");
        out += flags.empty() ? text : "[" + flags + "]" + text + "[/]";
    }
    return out;
}

// One typed line of a transcript and the exact reply it must get.
struct Line {
    const char* typed;
    const char* shown;
};

inline void play_transcript(Game& game, std::initializer_list<Line> lines) {
    int turn = 0;
    for (const Line& line : lines)
        EXPECT_EQ(game.play(line.typed), line.shown) << "line " << ++turn << ": " << line.typed;
}

}  // namespace vortan::testing
