// The transcript: a copy of every run shown, appended to a text file as it
// is shown (Windows-1252, CR LF line ends, like the system's other files).
#pragma once

#include <string>

namespace vortan::runner {

class Transcript {
public:
    // Creates (empties) the file; false when it cannot be written.
    bool start(const std::string& path);
    // Appends text (UTF-8); false when the write failed, which stops the transcript.
    bool append(const std::string& utf8_text);
    void stop() { path_.clear(); }

    bool active() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vortan::runner
