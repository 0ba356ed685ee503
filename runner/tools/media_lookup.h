// Where the sound and picture files an adventure names are found: beside
// the adventure file and in its "sounds" (or "graphics") subfolder, and
// nowhere else. Names written on another system may use backslashes; a name
// that would climb out of those folders is not followed.
#pragma once

#include <optional>
#include <string>

namespace vortan::runner {

enum class MediaKind { kSound, kPicture };

// The existing file `name` stands for, or nothing. `adventure_file` is the
// path of the adventure being played.
std::optional<std::string> find_media_file(const std::string& name, const std::string& adventure_file,
                                           MediaKind kind);

// A sound name without its looping marker "##"; `looping` tells whether it had one.
std::string sound_file_part(const std::string& name, bool& looping);

}  // namespace vortan::runner
