// The sound and picture buttons that the record editors show beside every
// text that can carry media: the value each click stores and what the
// buttons show. Sound values: empty (no sound), a path (play it once), a
// path followed by "##" (loop it) or "##" alone (stop all sounds). Picture
// values: a path or empty.
#pragma once

#include <optional>
#include <string>

#include "generator/file_commands.h"

namespace vortan {

enum class SoundState { kNone, kPlay, kLoop, kStopAll };

SoundState sound_state(const std::string& value);
// "No Sound", "Play Sound", "Loop Sound", "Stop All Sounds".
std::string sound_tool_tip(const std::string& value);
// "Picture" or "No Picture".
std::string picture_tool_tip(const std::string& value);

// A click on the sound button cycles no sound → (a file chosen) play →
// loop → stop all sounds → no sound. Only the first step asks for a file.
bool sound_click_asks_for_file(const std::string& value);
// The value after a click; `chosen` is the file dialog's answer when one
// was asked (nothing when cancelled, which keeps "No Sound").
std::string sound_after_click(const std::string& value, const std::optional<std::string>& chosen = std::nullopt);
// A click on the picture button always asks; cancelling clears the value.
std::string picture_after_click(const std::optional<std::string>& chosen);

FileDialogRequest sound_file_request(const std::string& value);
FileDialogRequest picture_file_request(const std::string& value);

// The file a right-click previews: the value without a trailing "##";
// empty for no sound and for "##".
std::string sound_preview_file(const std::string& value);

}  // namespace vortan
