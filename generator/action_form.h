// The action dialog's rules without the windows: the drop-down lists of
// every kind's panel as built from the adventure, how one choice rebuilds
// the lists that depend on it, which controls are enabled, the value each
// choice stores in the `Action`, the expression check for "to expression",
// and the one-line description of an action in the task dialog's list.
//
// The stored values are what the Runner carries out:
//   kind 0 Move object: subject 0 "All held objects", 1 "All worn objects",
//     2 "Referenced object", 3 + dynamic position; relation the
//     destination kind; target the position in the destination's list.
//   kind 1 Move Player or Characters: subject "Player", "Referenced
//     character", c + 2; relation the destination kind; target the
//     position in its list (for the player's "to room" the list has no
//     "Hidden", so room k is stored k - 1).
//   kind 2 Change object status: subject the openable position; relation
//     0 "Open", 1 "Closed".
//   kind 3 Change variable: subject the variable; relation the method;
//     target and target2 the two value boxes; expression for "to expression".
//   kind 4 Change score: subject the amount.
//   kind 5 End game: subject the ending.
//   kind 6 Battle options: subject the attribute; relation whose; target
//     the amount, or the attitude or speed chosen.
#pragma once

#include <optional>
#include <string>

#include "generator/choice_form.h"
#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// The action dialog's drop-downs, by panel.
enum class ActionList : int {
    kKind,
    kMoveObject, kMoveDestination, kMoveTarget,        // kind 0
    kPerson, kPersonDestination, kPersonTarget,        // kind 1
    kStatusObject, kStatusState,                       // kind 2
    kVariable, kVariableMethod,                        // kind 3
    kEndStatus,                                        // kind 5
    kAttribute, kWhose, kBattleChoice,                 // kind 6
};
inline constexpr int kActionListCount = 15;

// The methods of "Change variable".
enum VariableMethod : int {
    kToValue = 0, kByValue, kToRandom, kByRandom, kToReferencedNumber, kToExpression
};

class ActionForm : public ChoiceForm<ActionList, kActionListCount> {
public:
    // For a new action: every list on its first line, both value boxes "0",
    // the score box and the expression empty.
    explicit ActionForm(const Adventure& adv);
    // Filled from an action of the task being edited.
    ActionForm(const Adventure& adv, const Action& action);

    int kind() const { return chosen(ActionList::kKind); }

    // "Battle options" is offered only while the battle system is on (and
    // for a battle action that is being edited, so that it can be kept).
    Lines lines(ActionList list) const override;

    // Change variable: the first value box serves "TO"/"BY exact value" and
    // the random methods, the second (and the word "and") the random methods
    // only; the expression box shows for "to expression".
    bool first_value_enabled() const;
    bool second_value_enabled() const;
    bool expression_shown() const;
    // Battle options: an amount is typed for attributes 1..6; attitude and
    // speed are chosen from a list.
    bool battle_amount_shown() const;

    // The number boxes, kept canonical as they are typed.
    const std::string& first_value() const { return first_value_; }
    const std::string& second_value() const { return second_value_; }
    const std::string& score() const { return score_; }
    const std::string& battle_amount() const { return battle_amount_; }
    void type_first_value(const std::string& text);
    void type_second_value(const std::string& text);
    void type_score(const std::string& text);
    void type_battle_amount(const std::string& text);

    const std::string& expression() const { return expression_; }
    void set_expression(const std::string& text);

    // The confirm button is enabled only when the kind's target list has a line.
    bool can_confirm() const;
    // On confirmation: the "Bad Expression" warning when "to expression" is
    // chosen and the expression is bad (the dialog then stays open).
    std::optional<Notice> confirmation_problem() const;

    Action stored() const;

protected:
    std::vector<ActionList> followers(ActionList list) const override;

private:
    const Adventure* adv_;
    bool offer_battles_;
    std::string first_value_ = "0", second_value_ = "0", score_, battle_amount_ = "0";
    std::string expression_;
};

// The action's line in the task dialog, built from its stored values, for
// example "Move Player to room Cellar" or "Change score by 5".
std::string describe_action(const Adventure& adv, const Action& action);

}  // namespace vortan
