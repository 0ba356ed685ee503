// The restriction dialog's rules without the windows: the drop-down lists of
// every kind's panel as built from the adventure, how one choice rebuilds
// the lists that depend on it, the value each choice stores in the
// `Restriction`, and the one-line description of a restriction in the task
// dialog's list.
//
// The stored values are what the Runner tests:
//   kind 0 Object location: subject 0 "NO object", 1 "ANY object",
//     2 "Referenced object", 3 + dynamic position; relation + 6 for "must
//     NOT be"; target by relation (rooms, people, containers, surfaces).
//   kind 1 State of object: subject 0 "Referenced object", 1 + openable
//     position; relation 0 "Open", 1 "Closed".
//   kind 2 Task state: subject 0 "NO tasks", k task k; relation 0
//     "Completed", 1 "Not completed".
//   kind 3 Player & Characters: subject "Player", "Referenced character",
//     c + 2; relation as listed; target by relation (-1 for "alone" and
//     "not alone").
//   kind 4 Variables: subject 0 "Referenced number", v + 1; relation the
//     comparison, + 10 when compared with a variable (target v + 1), else
//     target the number typed.
#pragma once

#include <string>

#include "generator/choice_form.h"
#include "model/adventure.h"

namespace vortan {

// The restriction dialog's drop-downs, by panel.
enum class RestrictionList : int {
    kKind,
    kLocationObject, kLocationMust, kLocationRelation, kLocationTarget,  // kind 0
    kStateObject, kStateState,                                          // kind 1
    kTaskTask, kTaskState,                                              // kind 2
    kPerson, kPersonRelation, kPersonTarget,                            // kind 3
    kVariable, kComparison, kOtherVariable,                             // kind 4
};
inline constexpr int kRestrictionListCount = 15;

class RestrictionForm : public ChoiceForm<RestrictionList, kRestrictionListCount> {
public:
    // For a new restriction: every list on its first line, the number "0".
    explicit RestrictionForm(const Adventure& adv);
    // Filled from a restriction of the task being edited.
    RestrictionForm(const Adventure& adv, const Restriction& restriction);

    int kind() const { return chosen(RestrictionList::kKind); }

    Lines lines(RestrictionList list) const override;
    // Choosing a line rebuilds the lists that depend on it (a relation's
    // targets, a person's relations).
    void choose(RestrictionList list, int position);
    // False for the target of "alone" and "not alone" (there is no choice).
    bool enabled(RestrictionList list) const;

    // Kind 4: the number box, kept canonical as it is typed.
    const std::string& number() const { return number_; }
    void type_number(const std::string& text);
    // The "^" button: compare with a second variable. The second drop-down
    // shows (on "- number -") while the number box and "^" are disabled;
    // choosing "- number -" in it hides it again.
    void compare_with_variable();
    bool comparing_with_variable() const { return other_shown_; }

    // "else display:"
    const std::string& message() const { return message_; }
    void set_message(const std::string& text) { message_ = text; }

    Restriction stored() const;

protected:
    std::vector<RestrictionList> followers(RestrictionList list) const override;

private:
    const Adventure* adv_;
    std::string number_ = "0";
    bool other_shown_ = false;
    std::string message_;
};

// The restriction's line in the task dialog, built from its stored values,
// for example "Referenced object must be held by Player".
std::string describe_restriction(const Adventure& adv, const Restriction& restriction);

}  // namespace vortan
