/*
 * Case-insensitive ASCII matching of typed text against star patterns. The part before the first
 * star must begin the text and the part after the last star must end it. Each part between stars
 * must occur somewhere in the text.
 */
#include "model/command_patterns.h"

#include <string>

namespace vortan {

bool same_ignoring_case(std::string_view text, std::size_t at, std::string_view part) {
    // Fails rather than reading past the end when the part would run beyond the text.
    if (at + part.size() > text.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (lower_ascii(text[at + i]) != lower_ascii(part[i])) return false;
    return true;
}

namespace {

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    // An empty part is found everywhere, so two adjacent stars add no condition.
    if (part.empty()) return true;
    for (size_t at = 0; at + part.size() <= text.size(); ++at)
        if (same_ignoring_case(text, at, part)) return true;
    return false;
}

}  // namespace

bool star_pattern_matches(std::string_view text, std::string_view pattern) {
    // A star at either end may match nothing: "take *" matches "take".
    static thread_local std::string padded;
    // The buffer belongs to the thread and is kept between calls, so it is emptied first.
    padded.clear();
    if (pattern.size() >= 2 && pattern[0] == '*' && pattern[1] == ' ') padded += ' ';
    padded += text;
    if (pattern.size() >= 2 && pattern[pattern.size() - 1] == '*' && pattern[pattern.size() - 2] == ' ')
        padded += ' ';
    const std::string_view t = padded;

    size_t star = pattern.find('*');
    if (star == std::string_view::npos) return t.size() == pattern.size() && same_ignoring_case(t, 0, pattern);
    if (!same_ignoring_case(t, 0, pattern.substr(0, star))) return false;
    for (;;) {
        const size_t next = pattern.find('*', star + 1);
        const std::string_view segment =
            pattern.substr(star + 1, next == std::string_view::npos ? std::string_view::npos : next - star - 1);
        if (next == std::string_view::npos)
            return segment.size() <= t.size() && same_ignoring_case(t, t.size() - segment.size(), segment);
        if (!contains_ignoring_case(t, segment)) return false;
        star = next;
    }
}

}  // namespace vortan
