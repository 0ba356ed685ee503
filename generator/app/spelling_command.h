// taleforge --check-spelling FILE.taf: every unknown word of the adventure,
// one line each with the record and the text it is in, for authors'
// scripts. Exits 0 when every word is known, 1 when any is not, and 2 when
// the adventure or the word list cannot be read.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vortan::generator {

// The word lists the check reads: the Generator's "Dictionary" setting and
// the user's own word file. taleforge sets them from its settings before
// running the command; without that, the system's American English list
// and the word file in the user's data folder.
struct SpellingSources {
    std::string dictionary;
    std::string user_words;
};
void set_batch_spelling_sources(SpellingSources sources);

int run_check_spelling(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace vortan::generator
