// What the restriction and action forms share: a set of drop-downs whose
// lines are built from the adventure, some of them rebuilt from the choice
// made in another (a relation's targets follow the relation). A form
// chooses a position in each; a rebuilt list keeps its choice when the same
// line still stands there, else its first line is chosen.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generator/adventure_forms.h"
#include "generator/form_lists.h"

namespace vortan {

// The number boxes of the restriction and action dialogs (the number a
// variable is compared with, a variable's values, the score, a battle
// amount) stay canonical as they are typed, within -999999999 .. 999999999;
// a lone "-" stays (the author is about to type a negative number).
inline constexpr long long kLargestBoxNumber = 999999999;
inline std::string box_number_text(std::string_view typed) {
    return held_number_text(typed, -kLargestBoxNumber, kLargestBoxNumber);
}
// The value a number box stores ("-" and anything without a number: 0).
inline i32 box_number_value(std::string_view box_text) {
    return static_cast<i32>(held_number_value(box_text, -kLargestBoxNumber, kLargestBoxNumber));
}

template <class List, int kCount>
class ChoiceForm {
public:
    virtual ~ChoiceForm() = default;

    virtual Lines lines(List list) const = 0;
    // The chosen position, -1 when the list is empty.
    int chosen(List list) const { return chosen_[index(list)]; }
    // Choosing a line rebuilds the lists that follow from it.
    void choose(List list, int position) {
        if (position < 0 || position >= static_cast<int>(lines(list).size())) return;
        const std::vector<List> after = followers(list);
        std::vector<Lines> before;
        for (List follower : after) before.push_back(lines(follower));
        chosen_[index(list)] = position;
        for (size_t i = 0; i < after.size(); ++i)
            chosen_[index(after[i])] = position_after_rebuild(before[i], lines(after[i]), chosen(after[i]));
    }

protected:
    // The lists built from `list`'s choice, each in turn from the one before.
    virtual std::vector<List> followers(List list) const = 0;
    // Every list on its first line (called by the forms once they are built).
    void choose_first_lines() {
        for (int i = 0; i < kCount; ++i) chosen_[static_cast<size_t>(i)] = lines(static_cast<List>(i)).empty() ? -1 : 0;
    }
    // A stored value shown in its list (lists are filled in order, so that a
    // following list is built from the choice before it).
    void show_stored(List list, long long value) { chosen_[index(list)] = position_within(lines(list), value); }

private:
    static size_t index(List list) { return static_cast<size_t>(list); }
    std::array<int, kCount> chosen_{};
};

}  // namespace vortan
