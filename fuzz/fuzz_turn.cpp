// Plays arbitrary input lines on the showcase adventure: every line is a
// whole turn, with the characters, events and battles that follow it. The
// engine must answer every line and never fail.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_common.h"
#include "runner/game/engine.h"
#include "runner/scripted/scripted_frontend.h"

namespace {

// At most this many lines per input, each cut to this length: long games
// are reached by the corpus, not by one huge input.
constexpr int kMaxLines = 40;
constexpr std::size_t kMaxLine = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vortan::runner;
    const vortan::Adventure& showcase = vortan::fuzz::showcase_in_play();
    ScriptedFrontEnd front(1);
    // Questions (a restart, a name) are answered from the input too: a line
    // starting with "?" queues an answer.
    Engine engine(front, {}, [&showcase](const std::string&, vortan::Adventure& adv,
                                         const std::function<double()>&) {
        adv = showcase;
        vortan::PlayLoad load;
        load.status = vortan::PlayLoadStatus::kLoaded;
        load.pane_text = "done.\n";
        return load;
    });
    if (!engine.open_adventure("showcase.taf")) vortan::fuzz::broken("the showcase did not start");
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int line_count = 0; line_count < kMaxLines && start <= input.size() && !engine.finished(); ++line_count) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        std::string line = input.substr(start, std::min(end - start, kMaxLine));
        start = end + 1;
        if (!line.empty() && line[0] == '?') {
            front.answers.push_back(line.substr(1));
            continue;
        }
        engine.enter(line);
        // The turn routine reports unexpected failures as an error box.
        if (front.take_shown().find("Oops!  We've just had an error.") != std::string::npos)
            vortan::fuzz::broken("a turn failed");
    }
    return 0;
}
