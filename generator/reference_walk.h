// Small helpers shared by the reference-maintenance routines.
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "generator/references.h"

namespace vortan::detail {

// Calls `keep` on each element (it may change the element) and removes the
// elements for which it returns false, later ones moving down.
template <class T, class Fn>
void filter_in_place(std::vector<T>& items, Fn keep) {
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!keep(items[i])) continue;
        if (out != i) items[out] = std::move(items[i]);
        ++out;
    }
    items.resize(out);
}

// A reference stored as `base` + position. Values below `base` are fixed
// choices ("none", "the player", ...) that never change. Returns false, and
// leaves the value alone, when it names the removed entry, or when the
// moved record's number no longer fits the field (a byte-wide task number
// past task 254): such a reference is cleared rather than wrapped round to
// name another record.
template <class Int>
bool remap(Int& value, int base, const Renumbering& rn) {
    if (value < base) return true;
    const int pos = rn.map(static_cast<int>(value) - base);
    if (pos < 0) return false;
    const long long moved = static_cast<long long>(pos) + base;
    if (moved > static_cast<long long>(std::numeric_limits<Int>::max())) return false;
    value = static_cast<Int>(moved);
    return true;
}

// Applies `visit(restriction)` / `visit(action)` to every task's lists; a
// visit that returns false removes the entry from its task.
template <class Fn>
void for_each_restriction(Adventure& adv, Fn visit) {
    for (Task& task : adv.tasks) filter_in_place(task.restrictions, visit);
}
template <class Fn>
void for_each_action(Adventure& adv, Fn visit) {
    for (Task& task : adv.tasks) filter_in_place(task.actions, visit);
}

}  // namespace vortan::detail
