/*
 * Opens the adventure in a Runner engine wired to a recording front end and keeps what loading
 * showed. It then enters each command and gathers the text runs that command added, leaving out
 * echoes and turning CR LF into LF.
 */
#include "runner_transcript.h"

#include "model/taf_reader.h"
#include "runner/engine_harness.h"

namespace vortan::test {

RunnerTranscript play_in_runner(const std::string& path, const std::vector<std::string>& commands) {
    RunnerTranscript transcript;
    testing::RecordingFrontEnd front;
    runner::Engine engine(front, {}, load_for_play);
    transcript.loaded = engine.open_adventure(path);
    transcript.start = front.log;
    if (!transcript.loaded) return transcript;
    for (const std::string& command : commands) {
        // Runs before this mark belong to loading or to earlier commands, so only this command's
        // own output is collected.
        const size_t mark = front.runs.size();
        engine.enter(command);
        std::string shown;
        for (size_t i = mark; i < front.runs.size(); ++i)
            if (!front.runs[i].echo) shown += front.runs[i].text;
        testing::replace_all(shown, "\r\n", "\n");
        transcript.replies.push_back(shown);
    }
    return transcript;
}

}  // namespace vortan::test
