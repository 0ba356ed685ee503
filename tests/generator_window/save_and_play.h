// Saves the Generator's adventure through its own Save As and plays the file
// in the Runner's engine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator/scripted_ui.h"
#include "generator/window/generator_window.h"
#include "played_file.h"

namespace vortan::test {

// "Save As" to `path` through the window, then the file loaded for play.
inline std::unique_ptr<PlayedFile> save_and_load(generator::GeneratorWindow& window, ScriptedUi& ui,
                                                 const std::string& path) {
    ui.save_choices.push_back(chosen(path));
    window.save_adventure_as();
    EXPECT_EQ(window.session().current_file(), path);
    EXPECT_FALSE(window.session().modified());
    auto game = std::make_unique<PlayedFile>(path);
    EXPECT_TRUE(game->loaded()) << game->start();
    return game;
}

}  // namespace vortan::test
