// Saves the Generator's adventure through its own Save As and plays the file
// in the Runner's engine, as a player would after the author's session.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "generator/scripted_ui.h"
#include "generator/window/generator_window.h"
#include "model/taf_reader.h"
#include "runner/engine_harness.h"

namespace vortan::test {

// A game of the saved file: what its start showed and a reply per line.
struct SavedGame {
    testing::RecordingFrontEnd front;
    runner::Engine engine{front, {}, load_for_play};
    std::string start;

    std::string play(const std::string& line) {
        const size_t mark = front.runs.size();
        engine.enter(line);
        std::string shown;
        for (size_t i = mark; i < front.runs.size(); ++i)
            if (!front.runs[i].echo) shown += front.runs[i].text;
        testing::replace_all(shown, "\r\n", "\n");
        return shown;
    }
};

// "Save As" to `path` through the window, then the file loaded for play.
inline std::unique_ptr<SavedGame> save_and_load(generator::GeneratorWindow& window, ScriptedUi& ui,
                                                const std::string& path) {
    ui.save_choices.push_back(chosen(path));
    window.save_adventure_as();
    EXPECT_EQ(window.session().current_file(), path);
    EXPECT_FALSE(window.session().modified());
    auto game = std::make_unique<SavedGame>();
    EXPECT_TRUE(game->engine.open_adventure(path)) << game->front.log;
    game->start = game->front.log;
    testing::replace_all(game->start, "\r\n", "\n");
    return game;
}

}  // namespace vortan::test
