// Find: a search over the lines of the five list windows. The search goes
// through rooms, objects, tasks, events and characters in this order and
// remembers where it stopped, so that "Find Next" goes on from the last
// match; when the characters are exhausted it says so and starts over with
// the rooms. Kept for the whole run of the program (a new or opened
// adventure does not reset it).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/editing.h"
#include "model/notice.h"

namespace vortan {

// The text a record is found by: the room's short description, the object's
// prefix immediately followed by its name (no blank between them), the
// task's first command, the event's name or the character's name.
// `index` is 0-based for every kind, rooms too.
std::string searched_text(const Adventure& adv, RecordKind kind, int index);

struct FoundRecord {
    RecordKind kind = RecordKind::kRoom;
    int index = 0;  // 0-based, rooms too: the line in the kind's list window

    bool operator==(const FoundRecord&) const = default;
};

struct SearchOutcome {
    std::optional<FoundRecord> found;
    std::optional<Notice> message;  // "No more references found", "Search text is not found"
};

class RecordSearch {
public:
    // Every change of the search text starts the current kind over from its
    // first record; the kind and the found flag stay.
    void text_changed() { next_index_ = 0; }
    // "Find Next".
    SearchOutcome find_next(const Adventure& adv, const std::string& text, bool match_case);

    // The texts searched so far, sorted as the drop-down shows them.
    std::vector<std::string> history() const;
    RecordKind kind() const { return kind_; }
    int next_index() const { return next_index_; }
    bool found_since_start() const { return found_; }

private:
    std::vector<std::string> history_;
    RecordKind kind_ = RecordKind::kRoom;
    int next_index_ = 0;
    bool found_ = false;
};

}  // namespace vortan
