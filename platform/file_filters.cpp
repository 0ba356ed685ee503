#include "platform/file_filters.h"

#include <vector>

namespace vortan::platform {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string dialog_name_filters(const std::string& filter) {
    const std::vector<std::string> parts = split(filter, '|');
    std::string result;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the parentheses, separated by blanks:
        // they are rebuilt from the pattern part ("*.mid;*.rmi"), so that a
        // description without them ("All Sound Files") or with commas
        // between them still filters.
        std::string description = trimmed(parts[i]);
        const size_t open = description.rfind('(');
        if (open != std::string::npos && open > 0 && description.back() == ')')
            description = trimmed(description.substr(0, open));
        std::string patterns;
        for (const std::string& part : split(parts[i + 1], ';')) {
            std::string pattern = trimmed(part);
            if (pattern.empty()) continue;
            if (pattern == "*.*") pattern = "*";  // every file
            if (!patterns.empty()) patterns += ' ';
            patterns += pattern;
        }
        if (!result.empty()) result += ";;";
        result += description + " (" + patterns + ")";
    }
    return result;
}

}  // namespace vortan::platform
