// Regular-expression search for the walkthrough checks, kept in its own file
// because the library's <regex> needs a warning switched off under GCC.
#pragma once

#include <string>

namespace vortan::runner {

struct PatternSearch {
    bool found = false;
    std::string error;  // the pattern is not a valid regular expression
};

// Searches `text` for ECMAScript `pattern`; ^ and $ also match at line breaks.
PatternSearch search_pattern(const std::string& text, const std::string& pattern);

}  // namespace vortan::runner
