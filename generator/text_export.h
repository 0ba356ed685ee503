// "&File" → "&Export" → "&Text data file": the player-visible texts of the
// adventure in a plain text file, grouped by kind under headings and each
// headed by its record's list name, for the author to read, print or
// proof-read outside the Generator. Output only; nothing reads it back.
#pragma once

#include <optional>
#include <string>

#include "generator/file_commands.h"
#include "model/adventure.h"

namespace vortan {

// The file's bytes: Windows-1252, every line ended by CR LF. Texts are
// written as stored, markup and substitutions included; empty texts are
// left out (a topic's reply is always written).
std::string text_data_file(const Adventure& adv);

// Writes the file whole or not at all; the error's description on failure.
std::optional<std::string> write_text_data_file(const std::string& path, const Adventure& adv);

// The menu command: the save dialog, the overwrite question, the write.
// True when the file was written. The adventure is not changed.
bool export_text_data_file(FileCommandUi& ui, const Adventure& adv);

}  // namespace vortan
