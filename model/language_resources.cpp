#include "model/language_resources.h"

#include <algorithm>
#include <numeric>

namespace vortan {

std::size_t find_length(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;  // count all but continuation bytes
    return n;
}

void sort_language_resources(std::vector<LanguageResource>& resources) {
    std::stable_sort(resources.begin(), resources.end(),
                     [](const LanguageResource& a, const LanguageResource& b) {
                         return find_length(a.find) > find_length(b.find);
                     });
}

namespace {

// Every occurrence of `find` in `text`, left to right, without overlaps.
std::string replace_all(const std::string& text, std::string_view find, std::string_view replace) {
    std::size_t at = text.find(find);
    if (at == std::string::npos) return text;
    std::string out;
    std::size_t from = 0;
    while (at != std::string::npos) {
        // Size of the result if this were the last occurrence replaced.
        std::size_t rest = text.size() - at - find.size();
        if (out.size() + (at - from) + replace.size() + rest > kMaxReworded) break;
        out.append(text, from, at - from);
        out.append(replace);
        from = at + find.size();
        at = text.find(find, from);
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

std::string apply_language_resources(std::string_view text,
                                     const std::vector<LanguageResource>& resources) {
    std::string result(text);
    if (resources.empty()) return result;

    // The order by decreasing find length; the loaded list already has it.
    std::vector<std::size_t> order(resources.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto longer = [&](std::size_t a, std::size_t b) {
        return find_length(resources[a].find) > find_length(resources[b].find);
    };
    if (!std::is_sorted(order.begin(), order.end(), longer))
        std::stable_sort(order.begin(), order.end(), longer);

    for (std::size_t i : order) {
        const LanguageResource& r = resources[i];
        if (r.find.empty()) continue;
        result = replace_all(result, r.find, r.replace);
    }
    return result;
}

}  // namespace vortan
