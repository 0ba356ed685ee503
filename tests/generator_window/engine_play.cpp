/*
 * Loads the file as the Runner would and, only if that works, opens a testing::Game on it, plays
 * each command in order and keeps every reply and the third status panel.
 */
#include "engine_play.h"

#include "model/taf_reader.h"
#include "runner/engine_harness.h"

namespace vortan::test {

FilePlay play_file(const std::string& path, const std::vector<std::string>& commands) {
    FilePlay result;
    Adventure played;
    const PlayLoad load = load_for_play(path, played, [] { return 0.5; });
    result.loaded = load.ok();
    if (!result.loaded) {
        // A failed load with no notice still gets a text, so load_problem is never empty when
        // loaded is false.
        result.load_problem = load.notice ? load.notice->text : "not loaded";
        return result;
    }
    testing::Game game(played);
    game.open();
    for (const std::string& command : commands) result.replies.push_back(game.play(command));
    result.score_panel = game.front.status[2];
    return result;
}

}  // namespace vortan::test
