/*
 * Finds the next record whose list text contains the search text, trying the kinds in a fixed
 * order from the kind and index kept after the previous hit, so repeated calls step through every
 * match. Once the last kind is exhausted a warning notice is returned and the position goes back
 * to the first room. Each searched text is also kept for history().
 */
#include "generator/record_search.h"

#include <algorithm>

#include "model/text_case.h"

namespace vortan {

namespace {

constexpr RecordKind kSearchOrder[] = {RecordKind::kRoom, RecordKind::kObject, RecordKind::kTask,
                                       RecordKind::kEvent, RecordKind::kCharacter};

int record_count(const Adventure& adv, RecordKind kind) {
    switch (kind) {
    case RecordKind::kRoom: return adv.room_count();
    case RecordKind::kObject: return static_cast<int>(adv.objects.size());
    case RecordKind::kTask: return static_cast<int>(adv.tasks.size());
    case RecordKind::kEvent: return static_cast<int>(adv.events.size());
    case RecordKind::kCharacter: return static_cast<int>(adv.characters.size());
    }
    return 0;
}

}  // namespace

std::string searched_text(const Adventure& adv, RecordKind kind, int index) {
    // An index outside the kind's table yields an empty string instead of reading past the table.
    if (index < 0 || index >= record_count(adv, kind)) return {};
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case RecordKind::kRoom: return adv.rooms[i].short_desc;
    case RecordKind::kObject: return adv.objects[i].prefix + adv.objects[i].name;
    case RecordKind::kTask: return adv.tasks[i].commands[0];
    case RecordKind::kEvent: return adv.events[i].name;
    case RecordKind::kCharacter: return adv.characters[i].name;
    }
    return {};
}

SearchOutcome RecordSearch::find_next(const Adventure& adv, const std::string& text, bool match_case) {
    // Each text enters the history only once, in the order it was first searched.
    if (std::find(history_.begin(), history_.end(), text) == history_.end()) history_.push_back(text);
    const std::string wanted = match_case ? text : lower_case(text);
    const auto first_kind = std::find(std::begin(kSearchOrder), std::end(kSearchOrder), kind_);
    for (auto kind = first_kind; kind != std::end(kSearchOrder); ++kind) {
        kind_ = *kind;
        const int count = record_count(adv, kind_);
        for (int index = std::max(next_index_, 0); index < count; ++index) {
            const std::string tested = match_case ? searched_text(adv, kind_, index)
                                                  : lower_case(searched_text(adv, kind_, index));
            if (tested.find(wanted) == std::string::npos) continue;
            next_index_ = index + 1;
            found_ = true;
            return SearchOutcome{FoundRecord{kind_, index}, std::nullopt};
        }
        next_index_ = 0;
    }
    SearchOutcome outcome;
    // found_ separates a search that ran out after at least one hit from one that never matched
    // since the last wrap.
    outcome.message = Notice{Icon::kWarning, "", found_ ? "No more references found" : "Search text is not found"};
    found_ = false;
    kind_ = RecordKind::kRoom;
    next_index_ = 0;
    return outcome;
}

std::vector<std::string> RecordSearch::history() const {
    std::vector<std::string> sorted = history_;
    // stable_sort keeps texts that differ only in case in the order they were first searched.
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return lower_case(a) < lower_case(b);
    });
    return sorted;
}

}  // namespace vortan
