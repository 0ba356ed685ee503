// The spell checker's files: the word list (by default the system's
// American English list; the British one or any other list of one word a
// line when the author picks it in Settings), read and never written, and
// the user's own file of the words added with "&Add", in the user's data
// folder, holding each word once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "generator/spelling_dictionary.h"

namespace vortan::spelling {

inline constexpr char kDefaultDictionary[] = "/usr/share/dict/american-english";
inline constexpr char kBritishDictionary[] = "/usr/share/dict/british-english";
inline constexpr char kWordListFolder[] = "/usr/share/dict";

using EnvironmentLookup = std::function<const char*(const char*)>;

// $XDG_DATA_HOME/vortan/added-words.txt, else
// $HOME/.local/share/vortan/added-words.txt; empty when neither is set.
std::string user_words_path(const EnvironmentLookup& environment);
std::string user_words_path();  // from the process's environment

// Reading a word list reports how far it got, 0 to 100, before each block
// of 64 KB and once more at the end.
using LoadProgress = std::function<void(int percent)>;

// Files every line of the word list at `path` in `index`: lines end with
// LF or CR LF, a last line without an end counts, blank lines and blanks
// around a word do not. UTF-8 files are read as such, any other as the
// 8-bit code page. Returns what went wrong ("No such file or directory"),
// empty when the list was read.
std::string read_word_list(const std::string& path, WordIndex& index, const LoadProgress& progress = {});

// Adds `word` as a line of the user's word file at `path` (creating its
// folder), unless the file holds it already. The file is replaced whole,
// never half-written. Returns what went wrong, empty on success.
std::string add_user_word(const std::string& path, std::string_view word);

}  // namespace vortan::spelling
