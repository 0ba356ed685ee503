/*
 * Runs the --check-spelling batch command: it reads the adventure, loads the dictionary and the
 * user's word file into a spell checker, then prints each unknown word once per text with the
 * record and text it is in. The word lists come from set_batch_spelling_sources when the caller
 * sets them first, otherwise from the default dictionary and word file. Returns 0 with no unknown
 * words, 1 with any, and 2 when the adventure or the dictionary cannot be read.
 */
#include "generator/app/spelling_command.h"

#include <optional>
#include <ostream>
#include <set>
#include <utility>

#include "generator/app/batch_exports.h"
#include "generator/record_texts.h"
#include "generator/spell_checker.h"

namespace vortan::generator {

namespace {

// A function-local static, empty until set_batch_spelling_sources fills it; run_check_spelling
// falls back to the defaults while it is empty.
std::optional<SpellingSources>& chosen_sources() {
    static std::optional<SpellingSources> sources;
    return sources;
}

}  // namespace

void set_batch_spelling_sources(SpellingSources sources) { chosen_sources() = std::move(sources); }

int run_check_spelling(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
    const SpellingSources sources =
        chosen_sources().value_or(SpellingSources{spelling::kDefaultDictionary, spelling::user_words_path()});
    std::optional<Adventure> adv = read_adventure_for_batch(operands.at(0), err);
    // An unreadable adventure gives status 2, the same as an unreadable dictionary.
    if (!adv) return 2;
    spelling::SpellChecker checker;
    if (std::string problem = checker.load(sources.dictionary, sources.user_words); !problem.empty()) {
        err << "taleforge: cannot check spelling: the dictionary " << sources.dictionary
            << " could not be read: " << problem << "\n";
        return 2;
    }
    // An unreadable word file is only a warning; the check goes on with the dictionary alone.
    if (!checker.user_words_problem().empty())
        err << "taleforge: your word file " << sources.user_words
            << " could not be read (" << checker.user_words_problem() << "); checking without it\n";
    std::size_t unknown = 0;
    for (const AdventureText& text : adventure_texts(*adv)) {
        // A misspelling repeated in one description is listed once, but it is listed again for
        // each other text it appears in.
        std::set<std::string> listed;  // each word once per text
        for (const spelling::WordSpan& span : checker.unknown_words(*text.text)) {
            std::string word = text.text->substr(span.start, span.length);
            if (!listed.insert(word).second) continue;
            out << text.record << ", " << text.name << ": " << word << "\n";
            ++unknown;
        }
    }
    if (unknown == 0) return 0;
    err << "taleforge: " << unknown << (unknown == 1 ? " unknown word" : " unknown words") << " in "
        << operands.at(0) << "\n";
    return 1;
}

}  // namespace vortan::generator
