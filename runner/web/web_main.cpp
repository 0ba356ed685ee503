// The Runner in a web browser: the page (runner/web/page/runner.js) puts the
// adventure file into the module's file system and starts this program with
// its path, and a seed when the page's address gives one ("?seed=N"), which
// makes a game repeat as taleplay --seed N does.
#include <emscripten.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "runner/game/engine.h"
#include "runner/tools/completion.h"
#include "runner/state/paths.h"
#include "runner/web/web_frontend.h"

namespace {

vortan::runner::Engine* running_engine = nullptr;

std::optional<std::uint64_t> parse_seed(const char* text) {
    std::uint64_t value = 0;
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end || text == end) return std::nullopt;
    return value;
}

EM_JS(void, page_game_over, (int played), { Module.page.gameOver(played != 0); });

}  // namespace

// The input line's Tab: the line with its last word completed, or null when
// nothing fits. The page frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* vortan_complete(const char* typed) {
    using namespace vortan::runner;
    if (!running_engine || !running_engine->game.playing || running_engine->adv.no_autocomplete != 0)
        return nullptr;
    std::optional<Completion> completion = complete_word(running_engine->adv, typed);
    if (!completion) return nullptr;
    return strdup(completion->line.c_str());
}

int main(int argc, char** argv) {
    using namespace vortan::runner;
    if (argc < 2) return 2;
    std::optional<std::uint64_t> seed;
    if (argc > 2) seed = parse_seed(argv[2]);

    WebFrontEnd front(seed);
    Engine engine(front);
    engine.paths.hiscore_path = join_path(kWebStorageFolder, "hiscore.dat");
    running_engine = &engine;
    engine.start("");
    const bool played = engine.open_adventure(argv[1]);
    if (played) {
        while (!engine.finished()) {
            std::optional<std::string> line = front.read_command();
            if (!line) break;
            engine.enter(*line);
        }
    }
    running_engine = nullptr;
    page_game_over(played);
    return played ? 0 : 1;
}
