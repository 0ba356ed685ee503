/*
 * Finds the file a media name stands for by trying up to three paths in order: the whole name as a
 * relative path under the adventure's folder, then its last part beside the adventure, then that
 * part in the "sounds" or "graphics" subfolder. safe_parts refuses rooted, drive-lettered and
 * dot-containing names before any path is built. Each candidate is then resolved with
 * weakly_canonical, which catches links that lead out of the folder. The first candidate that
 * passes and is a regular file is returned.
 */
#include "runner/tools/media_lookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vortan::runner {

namespace fs = std::filesystem;

namespace {

// The name's parts, when it is a plain relative path: no root, no "..", no ".".
std::optional<std::vector<std::string>> safe_parts(std::string name) {
    // Backslashes become slashes, so "sounds\bell.wav" splits the same way as "sounds/bell.wav".
    for (char& ch : name)
        if (ch == '\\') ch = '/';
    // Any name whose second character is a colon, such as "C:x", is refused whatever its first
    // character is.
    if (name.empty() || name.front() == '/' || (name.size() > 1 && name[1] == ':')) return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    // The `<=` lets the loop take the part after the last slash. Empty parts from doubled or
    // trailing slashes are dropped, so "a//b/" gives {"a", "b"}.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == ".." || part == ".") return std::nullopt;
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// The error_code overload gives false for a missing or unreadable path instead of throwing.
bool is_file(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

std::string sound_file_part(const std::string& name, bool& looping) {
    looping = name.size() >= 2 && name.compare(name.size() - 2, 2, "##") == 0;
    return looping ? name.substr(0, name.size() - 2) : name;
}

std::optional<std::string> find_media_file(const std::string& name, const std::string& adventure_file,
                                           MediaKind kind) {
    const fs::path folder = fs::path(adventure_file).parent_path();
    const char* subfolder = kind == MediaKind::kSound ? "sounds" : "graphics";
    // This is the text after the last slash or backslash, so "art\map.png" gives "map.png", and a
    // name without either is kept whole.
    std::string file_part = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    std::vector<fs::path> candidates;
    if (std::optional<std::vector<std::string>> parts = safe_parts(name)) {
        fs::path relative;
        for (const std::string& part : *parts) relative /= part;
        candidates.push_back(folder / relative);
    }
    if (safe_parts(file_part)) {
        candidates.push_back(folder / file_part);
        candidates.push_back(folder / subfolder / file_part);
    }
    for (const fs::path& candidate : candidates) {
        // A link inside the folders may not lead out of them.
        std::error_code ec;
        fs::path real = fs::weakly_canonical(candidate, ec);
        // An empty folder, which comes from an adventure path with no folder in it, stands for the
        // working folder.
        fs::path root = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, ec);
        if (ec) continue;
        // The candidate counts only when every component of the canonical root is also a leading
        // component of the canonical target.
        auto [root_end, real_it] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (root_end != root.end()) continue;
        // The candidate is returned as it was built, not in its canonical form.
        if (is_file(real)) return candidate.string();
    }
    return std::nullopt;
}

}  // namespace vortan::runner
