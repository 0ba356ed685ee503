// Exports the adventure as source in the TADS language (for its standard
// library adv.t): rooms with their descriptions and exits, objects with
// their classes and locations, characters, the tasks' completion state and
// the few verbs that tasks implement. A rough, one-way translation; nothing
// reads it back. Save As offers it as "TADS source file (*.t)"; the
// adventure keeps its own file name.
//
// Every author's text goes into the source escaped, so that no quotation
// mark, backslash, "<<" or "%" in it can end a string or run code; every
// identifier is a valid and distinct TADS name.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/adventure.h"

namespace vortan {

// A reference in the adventure that names no record.
struct TadsExportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The source as bytes: Windows-1252, every line ended by CR LF. Throws
// TadsExportError when a reference names no record.
std::string tads_source(const Adventure& adv);

// Writes the source whole or not at all; the error's description on failure.
std::optional<std::string> write_tads_source(const std::string& path, const Adventure& adv);

// The identifier of a record: the kind's letter ('r' room, 'o' object,
// 'c' character, 't' task), the 0-based index, "_" and the first seven
// letters, digits and underscores of `name`.
std::string tads_identifier(char kind, int index, std::string_view name);

// `text` for the inside of a double-quoted TADS string.
std::string tads_string_text(std::string_view text);
// `text` for the inside of a single-quoted TADS string (a vocabulary word).
std::string tads_word_text(std::string_view text);

}  // namespace vortan
