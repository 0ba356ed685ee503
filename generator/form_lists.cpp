/*
 * Helpers for the choice lists of forms: they join line lists, read a line by position with "?"
 * outside the list, and pick the selection to show after a list is rebuilt or set from a stored
 * value.
 */
#include "generator/form_lists.h"

namespace vortan {

// The two fixed lines come first, so the first character is at position 2.
Lines person_lines(const Adventure& adv) { return lines_after({"Player", "Referenced character"}, character_lines(adv)); }

Lines lines_after(Lines first, const Lines& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

std::string line_at(const Lines& lines, long long position) {
    // Any position outside the list, negative ones included, reads as "?".
    if (position < 0 || position >= static_cast<long long>(lines.size())) return "?";
    return lines[static_cast<size_t>(position)];
}

int position_after_rebuild(const Lines& before, const Lines& after, int chosen) {
    if (after.empty()) return -1;
    const bool same_line = chosen >= 0 && static_cast<size_t>(chosen) < before.size() &&
                           static_cast<size_t>(chosen) < after.size() &&
                           before[static_cast<size_t>(chosen)] == after[static_cast<size_t>(chosen)];
    // The chosen position is kept only when the same text sits there in both lists; otherwise the
    // first line is chosen. An empty new list gives -1.
    return same_line ? chosen : 0;
}

int position_within(const Lines& lines, long long value) {
    if (lines.empty()) return -1;
    // A value outside the list selects the first line, and an empty list gives -1.
    return value >= 0 && value < static_cast<long long>(lines.size()) ? static_cast<int>(value) : 0;
}

}  // namespace vortan
