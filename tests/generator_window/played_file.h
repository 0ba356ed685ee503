// An adventure file played in the Runner's engine, as a player would after
// the author's session. (The engine lives in played_file.cpp, apart from the
// Generator's headers, with which it shares some names.)
#pragma once

#include <memory>
#include <string>

namespace vortan::test {

class PlayedFile {
public:
    // Loads `path` in the Runner's engine and starts play.
    explicit PlayedFile(const std::string& path);
    ~PlayedFile();

    bool loaded() const { return loaded_; }
    // What the start of play showed, line ends as "\n".
    const std::string& start() const { return start_; }
    // Types one line; what it showed, without the echo of the command.
    std::string play(const std::string& line);

private:
    struct Game;
    std::unique_ptr<Game> game_;
    bool loaded_ = false;
    std::string start_;
};

}  // namespace vortan::test
