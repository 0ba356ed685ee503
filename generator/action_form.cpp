/*
 * Builds the action dialog's drop-down lists from the adventure, turns a stored Action into list
 * choices and back, and writes an action as one line of text. Some lists depend on another choice:
 * the move target on the destination, the person's destinations and targets on the person, and
 * whose and the battle choice on the attribute. lines() rebuilds each of these from chosen() of
 * the list it depends on, and followers() names the dependent lists. The constructor that takes an
 * Action sets the kind first, then each list in dependency order. stored() and describe_action
 * read the same helper lists, so a position means the same in both.
 */
#include "generator/action_form.h"

#include "generator/expression_check.h"
#include "generator/editor_texts.h"

namespace vortan {

namespace {

using L = ActionList;

// The position in this list is the stored Action kind; the last line, "Battle options" at index 6,
// is offered only while battles are offered.
const Lines kKinds = {"Move object",   "Move Player or Characters", "Change object status", "Change variable",
                      "Change score", "End game",                   "Battle options"};
// Also the number of kinds shown without battles: lines() cuts kKinds to its first six lines.
constexpr int kBattleKind = 6;
// In MoveDestination order, so the chosen index is the stored relation of kind 0.
const Lines kMoveDestinations = {"to room",       "to one of group", "inside object", "onto object",
                                 "to carried by", "to worn by",      "to same room as"};
// In PersonDestination order; the stored relation of kind 1 is the index.
const Lines kPersonDestinations = {"to room",        "to one of group", "to same room as",
                                   "to standing on", "to sitting on",   "to lying on"};
constexpr int kCharacterDestinations = 3;  // a character has only the first three
const Lines kOpenClosed = {"Open", "Closed"};
// Indexed by VariableMethod, from kToValue 0 to kToExpression 5.
const Lines kMethods = {"TO exact value",          "BY exact value",        "TO random value between",
                        "BY random value between", "to Referenced number", "to expression"};
const Lines kEndings = {"Wins the game", "Doesn't win", "Kills the player"};
// Index 0 (attitude) and index 7 (speed) are chosen from lists; indexes 1 to 6 take a typed
// amount.
const Lines kAttributes = {"Character attitude", "Stamina",      "Max Stamina", "Strength",
                           "Max Strength",       "Defense",      "Max Defense", "Speed"};
const Lines kAttitudes = {"Ally", "Neutral", "Enemy"};
const Lines kSpeeds = {"Every turn", "Most turns", "Every second", "Every third", "Every fourth"};

enum MoveDestination { kToRoom = 0, kToGroup, kInside, kOnto, kCarriedBy, kWornBy, kSameRoomAs };
enum PersonDestination { kPersonToRoom = 0, kPersonToGroup, kPersonSameRoom, kStandingOn, kSittingOn, kLyingOn };
enum Attribute { kAttitude = 0, kSpeed = 7 };

// True for "Stamina" (1) through "Max Defense" (6); false for attitude 0, speed 7 and anything out
// of range.
bool amount_attribute(int attribute) { return attribute >= 1 && attribute <= 6; }

// The three fixed lines come first, so dynamic object k sits at position k + 3, which is the
// subject encoding the header gives for kind 0.
Lines move_objects(const Adventure& adv) {
    return lines_after({"All held objects", "All worn objects", "Referenced object"},
                       object_lines(adv, ObjectClass::kDynamic));
}

// An unknown destination gives an empty list, and an empty target list disables confirmation for
// kind 0 in can_confirm.
Lines move_targets(const Adventure& adv, int destination) {
    switch (destination) {
    case kToRoom: return lines_after({"Hidden"}, room_lines(adv));
    case kToGroup: return room_group_lines(adv);
    case kInside: return object_lines(adv, ObjectClass::kContainer);
    case kOnto: return object_lines(adv, ObjectClass::kSurface);
    case kCarriedBy:
    case kWornBy:
    case kSameRoomAs: return person_lines(adv);
    }
    return {};
}

// Person 0 is the player and gets all six destinations; any other position, the referenced
// character included, gets only the first three.
Lines person_destinations(int person) {
    if (person == 0) return kPersonDestinations;
    return Lines(kPersonDestinations.begin(), kPersonDestinations.begin() + kCharacterDestinations);
}

// For "to room" the player's list has no leading "Hidden", so room positions differ by one between
// the player and characters. The standing, sitting and lying lists put "- the floor -" at position
// 0, and standing and sitting share the kSitStand objects.
Lines person_targets(const Adventure& adv, int person, int destination) {
    switch (destination) {
    // The player cannot be hidden: the list holds the rooms only.
    case kPersonToRoom: return person == 0 ? room_lines(adv) : lines_after({"Hidden"}, room_lines(adv));
    case kPersonToGroup: return room_group_lines(adv);
    case kPersonSameRoom: return character_lines(adv);
    case kStandingOn:
    case kSittingOn: return lines_after({"- the floor -"}, object_lines(adv, ObjectClass::kSitStand));
    case kLyingOn: return lines_after({"- the floor -"}, object_lines(adv, ObjectClass::kLieOn));
    }
    return {};
}

// Amount attributes choose from person_lines, the same list kind 1 uses for its subject. Attitude
// and speed choose from the characters, after a leading "Referenced character" line.
Lines whose_lines(const Adventure& adv, int attribute) {
    if (amount_attribute(attribute)) return person_lines(adv);
    return lines_after({"Referenced character"}, character_lines(adv));
}

// Empty for the amount attributes 1 to 6, whose value is typed into a box instead.
Lines battle_choices(int attribute) {
    if (attribute == kAttitude) return kAttitudes;
    if (attribute == kSpeed) return kSpeeds;
    return {};
}

}  // namespace

// Battles are offered from the adventure's flag; choose_first_lines then puts every list on its
// first line.
ActionForm::ActionForm(const Adventure& adv) : adv_(&adv), offer_battles_(adv.battles_enabled != 0) {
    choose_first_lines();
}

// Delegates first so that every list and box has its default before the stored values are laid
// over it. A stored battle action turns battles on; otherwise kind 6 would lie outside the
// six-line kind list.
ActionForm::ActionForm(const Adventure& adv, const Action& a) : ActionForm(adv) {
    if (a.kind == kBattleKind) offer_battles_ = true;
    auto set = [this](L list, long long value) { show_stored(list, value); };
    set(L::kKind, a.kind);
    switch (a.kind) {
    // Destination before target: the target list is built from the chosen destination.
    case 0:
        set(L::kMoveObject, a.subject);
        set(L::kMoveDestination, a.relation);
        set(L::kMoveTarget, a.target);
        break;
    // Person, then destination, then target, because each list is built from the choices before
    // it.
    case 1:
        set(L::kPerson, a.subject);
        set(L::kPersonDestination, a.relation);
        set(L::kPersonTarget, a.target);
        break;
    case 2:
        set(L::kStatusObject, a.subject);
        set(L::kStatusState, a.relation);
        break;
    case 3:
        set(L::kVariable, a.subject);
        set(L::kVariableMethod, a.relation);
        // Both boxes are filled whatever the method, so switching methods in the dialog shows the
        // stored numbers.
        first_value_ = std::to_string(a.target);
        second_value_ = std::to_string(a.target2);
        expression_ = a.expression;
        break;
    case 4: score_ = std::to_string(a.subject); break;
    case 5: set(L::kEndStatus, a.subject); break;
    case kBattleKind:
        set(L::kAttribute, a.subject);
        set(L::kWhose, a.relation);
        // The attribute is set first so that chosen() already reflects it. An amount attribute
        // puts the target into the amount box; attitude or speed selects it from the list.
        if (amount_attribute(chosen(L::kAttribute))) battle_amount_ = std::to_string(a.target);
        else set(L::kBattleChoice, a.target);
        break;
    }
}

Lines ActionForm::lines(L list) const {
    const Adventure& adv = *adv_;
    switch (list) {
    // With battles off, the list keeps only the first six kinds, so kind 6 cannot be picked.
    case L::kKind: return offer_battles_ ? kKinds : Lines(kKinds.begin(), kKinds.begin() + kBattleKind);
    case L::kMoveObject: return move_objects(adv);
    case L::kMoveDestination: return kMoveDestinations;
    case L::kMoveTarget: return move_targets(adv, chosen(L::kMoveDestination));
    case L::kPerson: return person_lines(adv);
    case L::kPersonDestination: return person_destinations(chosen(L::kPerson));
    case L::kPersonTarget: return person_targets(adv, chosen(L::kPerson), chosen(L::kPersonDestination));
    case L::kStatusObject: return object_lines(adv, ObjectClass::kOpenable);
    case L::kStatusState: return kOpenClosed;
    case L::kVariable: return variable_lines(adv);
    case L::kVariableMethod: return kMethods;
    case L::kEndStatus: return kEndings;
    case L::kAttribute: return kAttributes;
    case L::kWhose: return whose_lines(adv, chosen(L::kAttribute));
    case L::kBattleChoice: return battle_choices(chosen(L::kAttribute));
    }
    return {};
}

// Each entry names the lists whose lines() read this list's choice. kPerson names the target too,
// because person_targets reads the person as well as the destination.
std::vector<L> ActionForm::followers(L list) const {
    switch (list) {
    case L::kMoveDestination: return {L::kMoveTarget};
    case L::kPerson: return {L::kPersonDestination, L::kPersonTarget};
    case L::kPersonDestination: return {L::kPersonTarget};
    case L::kAttribute: return {L::kWhose, L::kBattleChoice};
    default: return {};
    }
}

// Methods 0 to 3 use the first box; "to Referenced number" (4) and "to expression" (5) use neither
// box.
bool ActionForm::first_value_enabled() const {
    const int method = chosen(L::kVariableMethod);
    return method >= kToValue && method <= kByRandom;
}

bool ActionForm::second_value_enabled() const {
    const int method = chosen(L::kVariableMethod);
    return method == kToRandom || method == kByRandom;
}

bool ActionForm::expression_shown() const { return chosen(L::kVariableMethod) == kToExpression; }

bool ActionForm::battle_amount_shown() const { return amount_attribute(chosen(L::kAttribute)); }

void ActionForm::type_first_value(const std::string& text) { first_value_ = box_number_text(text); }
void ActionForm::type_second_value(const std::string& text) { second_value_ = box_number_text(text); }
void ActionForm::type_score(const std::string& text) { score_ = box_number_text(text); }
void ActionForm::type_battle_amount(const std::string& text) { battle_amount_ = box_number_text(text); }
void ActionForm::set_expression(const std::string& text) { expression_ = one_paragraph(text); }

// Kinds 0 to 3 need a line to pick in the list they store. For kind 0 this is the target list,
// which is empty, for example, when "inside object" is chosen and there are no containers. Other
// kinds only need a kind that is not negative.
bool ActionForm::can_confirm() const {
    switch (kind()) {
    case 0: return !lines(L::kMoveTarget).empty();
    case 1: return !lines(L::kPersonTarget).empty();
    case 2: return !lines(L::kStatusObject).empty();
    case 3: return !lines(L::kVariable).empty();
    }
    return kind() >= 0;
}

// Only "Change variable" with "to expression" is checked; any other choice has no problem to
// report.
std::optional<Notice> ActionForm::confirmation_problem() const {
    if (kind() != 3 || !expression_shown()) return std::nullopt;
    return expression_problem(*adv_, expression_);
}

// Fields a kind does not set keep Action's defaults. Kind 3 stores both boxes whatever the method,
// and stores the expression only for "to expression".
Action ActionForm::stored() const {
    Action a;
    a.kind = static_cast<u8>(kind());
    switch (kind()) {
    case 0:
        a.subject = chosen(L::kMoveObject);
        a.relation = chosen(L::kMoveDestination);
        a.target = chosen(L::kMoveTarget);
        break;
    case 1:
        a.subject = chosen(L::kPerson);
        a.relation = chosen(L::kPersonDestination);
        a.target = chosen(L::kPersonTarget);
        break;
    case 2:
        a.subject = chosen(L::kStatusObject);
        a.relation = chosen(L::kStatusState);
        break;
    case 3:
        a.subject = chosen(L::kVariable);
        a.relation = chosen(L::kVariableMethod);
        a.target = box_number_value(first_value_);
        a.target2 = box_number_value(second_value_);
        if (expression_shown()) a.expression = expression_;
        break;
    case 4: a.subject = box_number_value(score_); break;
    case 5: a.subject = chosen(L::kEndStatus); break;
    case kBattleKind:
        a.subject = chosen(L::kAttribute);
        a.relation = chosen(L::kWhose);
        // Either the typed amount or the index chosen in the attitude or speed list.
        a.target = battle_amount_shown() ? box_number_value(battle_amount_) : chosen(L::kBattleChoice);
        break;
    }
    return a;
}

// Works from the stored values alone, without a form, using the same lists the form offers.
std::string describe_action(const Adventure& adv, const Action& a) {
    switch (a.kind) {
    case 0: {
        static const char* const kPhrases[] = {" to room ",       " to one of group ", " inside object ",
                                               " onto object ",   " to carried by ",   " to worn by ",
                                               " to same room as "};
        // The relation is range-checked before it indexes the seven phrases; for example, relation
        // 2 gives " inside object " and 9 gives " ? ".
        const std::string where = a.relation >= 0 && a.relation < 7 ? kPhrases[a.relation] : " ? ";
        return "Move " + line_at(move_objects(adv), a.subject) + where +
               line_at(move_targets(adv, a.relation), a.target);
    }
    case 1: {
        static const char* const kPhrases[] = {"room ",        "one of group ", "same room as ",
                                               "standing on ", "sitting on ",   "lying on "};
        const std::string where = a.relation >= 0 && a.relation < 6 ? kPhrases[a.relation] : "? ";
        // Passes the stored subject as the person, so a player's "to room" target is read from the
        // list without "Hidden", just as it was stored.
        return "Move " + line_at(person_lines(adv), a.subject) + " to " + where +
               line_at(person_targets(adv, a.subject, a.relation), a.target);
    }
    case 2:
        return "Set status of " + line_at(object_lines(adv, ObjectClass::kOpenable), a.subject) + " to " +
               line_at(kOpenClosed, a.relation);
    case 3: {
        std::string line = "Change " + line_at(variable_lines(adv), a.subject) + " " + line_at(kMethods, a.relation);
        // The numbers are appended only for the methods that use them. For example, kByRandom with
        // 3 and 8 reads "... BY random value between 3 and 8".
        if (a.relation >= kToValue && a.relation <= kByRandom) line += " " + std::to_string(a.target);
        if (a.relation == kToRandom || a.relation == kByRandom) line += " and " + std::to_string(a.target2);
        // Any non-empty stored expression is shown, whatever the method.
        if (!a.expression.empty()) line += " \"" + a.expression + "\"";
        return line;
    }
    case 4: return "Change score by " + std::to_string(a.subject);
    case 5: return "End game with status " + line_at(kEndings, a.subject);
    case kBattleKind: {
        std::string line = "Change " + line_at(kAttributes, a.subject) + " of " +
                           line_at(whose_lines(adv, a.subject), a.relation);
        // Amount attributes print the stored amount; attitude and speed look the target up in
        // their list.
        if (amount_attribute(a.subject)) return line + " by " + std::to_string(a.target);
        return line + " to " + line_at(battle_choices(a.subject), a.target);
    }
    }
    return "?";
}

}  // namespace vortan
