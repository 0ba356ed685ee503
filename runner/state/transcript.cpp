/*
 * Keeps only the transcript's path. Each append reopens the file, writes the text converted from
 * UTF-8, and flushes, so nothing stays buffered between appends.
 */
#include "runner/state/transcript.h"

#include <fstream>

#include "model/line_io.h"

namespace vortan::runner {

bool Transcript::start(const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    path_ = path;
    return true;
}

bool Transcript::append(const std::string& utf8_text) {
    // With no active transcript or no text there is nothing to write, and the call counts as a
    // success.
    if (path_.empty() || utf8_text.empty()) return true;
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    if (file) file << utf8_to_cp1252(utf8_text);
    if (file && file.flush()) return true;
    path_.clear();
    return false;
}

}  // namespace vortan::runner
