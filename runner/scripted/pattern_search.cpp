// GCC 12 reports members of its own regex automaton as maybe uninitialised
// when optimising with the sanitizers: a false alarm inside the library.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "runner/scripted/pattern_search.h"

#include <regex>

namespace vortan::runner {

PatternSearch search_pattern(const std::string& text, const std::string& pattern) {
    PatternSearch result;
    try {
        result.found = std::regex_search(text, std::regex(pattern, std::regex::ECMAScript | std::regex::multiline));
    } catch (const std::regex_error& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace vortan::runner
