/*
 * Plays an adventure file in the Runner's engine, which is wired to a recording front end.
 * Construction opens the file and keeps its opening output, and each typed line returns only the
 * text runs it added.
 */
#include "played_file.h"

#include "model/taf_reader.h"
#include "runner/engine_harness.h"

namespace vortan::test {

struct PlayedFile::Game {
    // Declared before engine, which is built with a reference to it and so needs it constructed
    // first.
    testing::RecordingFrontEnd front;
    runner::Engine engine{front, {}, load_for_play};
};

PlayedFile::PlayedFile(const std::string& path) : game_(std::make_unique<Game>()) {
    loaded_ = game_->engine.open_adventure(path);
    start_ = game_->front.log;
    testing::replace_all(start_, "\r\n", "\n");
}

PlayedFile::~PlayedFile() = default;

std::string PlayedFile::play(const std::string& line) {
    const size_t mark = game_->front.runs.size();
    game_->engine.enter(line);
    std::string shown;
    for (size_t i = mark; i < game_->front.runs.size(); ++i)
        if (!game_->front.runs[i].echo) shown += game_->front.runs[i].text;
    testing::replace_all(shown, "\r\n", "\n");
    return shown;
}

}  // namespace vortan::test
