/*
 * Turns the stored numbers of a Restriction into drop-down choices and back. Each list's lines are
 * built on demand from constant tables and the adventure's lists, with fixed choices put in front
 * through lines_after, so a stored value is the line's position in its list. Target and relation
 * lists depend on earlier choices, and followers names the lists to rebuild after a change. The
 * restriction-filled constructor shows stored values, stored() packs the current choices, and
 * describe_restriction renders stored values through the same list builders, so its wording
 * follows the dialog's lines.
 */
#include "generator/restriction_form.h"

#include "generator/editor_texts.h"

namespace vortan {

namespace {

using L = RestrictionList;

const Lines kKinds = {"Object location", "State of object", "Task state", "Player & Characters", "Variables"};
const Lines kMust = {"must be", "must NOT be"};
const Lines kLocationRelations = {"in room", "held by", "worn by", "visible to", "in object", "on object"};
const Lines kOpenClosed = {"Open", "Closed"};
const Lines kTaskStates = {"Completed", "Not completed"};
const Lines kPersonRelations = {"in same room as", "not in same room as", "alone", "not alone",
                                "standing on", "sitting on", "lying on", "of gender"};
// Characters other than the player get only same room, not same room, alone and not alone.
constexpr int kCharacterRelations = 4;  // a character has only the first four
const Lines kGenders = {"Male", "Female"};
const Lines kComparisons = {"less than", "less than or equal to", "equal to",
                            "greater than or equal to", "greater than", "not equal to"};

enum LocationRelation { kInRoom = 0, kHeldBy, kWornBy, kVisibleTo, kInObject, kOnObject };
enum PersonRelation { kSameRoom = 0, kNotSameRoom, kAlone, kNotAlone, kStandingOn, kSittingOn, kLyingOn, kOfGender };
// Example: "must NOT be" with "held by" is stored as 1 + 6 = 7; relation % 6 gives back 1, and
// relation >= 6 gives the negation.
constexpr int kNegated = 6;               // "must NOT be" adds 6 to the relation
// Example: "equal to" (2) compared with a second variable is stored as 12.
constexpr int kComparedWithVariable = 10;  // a variable on the right adds 10

Lines location_objects(const Adventure& adv) {
    return lines_after({"NO object", "ANY object", "Referenced object"}, object_lines(adv, ObjectClass::kDynamic));
}

// The target list follows the relation; a relation outside the six yields no lines.
Lines location_targets(const Adventure& adv, int relation) {
    switch (relation) {
    case kInRoom: return lines_after({"Hidden"}, room_lines(adv));
    case kHeldBy:
    case kWornBy:
    case kVisibleTo: return person_lines(adv);
    case kInObject: return lines_after({"Nothing"}, object_lines(adv, ObjectClass::kContainer));
    case kOnObject: return lines_after({"Nothing"}, object_lines(adv, ObjectClass::kSurface));
    }
    return {};
}

// Person 0, the player, gets all eight relations; anyone else gets the first kCharacterRelations.
Lines person_relations(int person) {
    if (person == 0) return kPersonRelations;
    return Lines(kPersonRelations.begin(), kPersonRelations.begin() + kCharacterRelations);
}

Lines person_targets(const Adventure& adv, int relation) {
    switch (relation) {
    case kSameRoom:
    case kNotSameRoom: return person_lines(adv);
    case kStandingOn:
    case kSittingOn: return lines_after({"- the floor -"}, object_lines(adv, ObjectClass::kSitStand));
    case kLyingOn: return lines_after({"- the floor -"}, object_lines(adv, ObjectClass::kLieOn));
    case kOfGender: return kGenders;
    }
    return {};  // alone, not alone: nothing to choose
}

Lines openable_objects(const Adventure& adv) {
    return lines_after({"Referenced object"}, object_lines(adv, ObjectClass::kOpenable));
}

}  // namespace

RestrictionForm::RestrictionForm(const Adventure& adv) : adv_(&adv) { choose_first_lines(); }

// Starts from the new-restriction state, then shows each stored value. Each list whose lines are
// built from another choice is set after the choice it reads: the target after the relation, the
// relation and target after the person.
RestrictionForm::RestrictionForm(const Adventure& adv, const Restriction& r) : RestrictionForm(adv) {
    message_ = r.message;
    auto set = [this](L list, long long value) { show_stored(list, value); };
    set(L::kKind, r.kind);
    switch (r.kind) {
    case 0:
        set(L::kLocationObject, r.subject);
        set(L::kLocationMust, r.relation >= kNegated ? 1 : 0);
        set(L::kLocationRelation, r.relation % kNegated);
        set(L::kLocationTarget, r.target);
        break;
    case 1:
        set(L::kStateObject, r.subject);
        set(L::kStateState, r.relation);
        break;
    case 2:
        set(L::kTaskTask, r.subject);
        set(L::kTaskState, r.relation);
        break;
    case 3:
        set(L::kPerson, r.subject);
        set(L::kPersonRelation, r.relation);
        set(L::kPersonTarget, r.target);
        break;
    case 4:
        set(L::kVariable, r.subject);
        // A second variable is shown only when the relation carries the +10 and the target is
        // above 0, since 0 is "- number -". Relation 12 with target 0 therefore shows "equal to"
        // and the number 0.
        if (r.relation >= kComparedWithVariable && r.target > 0) {
            set(L::kComparison, r.relation - kComparedWithVariable);
            other_shown_ = true;
            set(L::kOtherVariable, r.target);
        } else {
            set(L::kComparison, r.relation % kComparedWithVariable);
            number_ = std::to_string(r.target);
        }
        break;
    }
}

// Lines are rebuilt on each call, so they reflect the adventure and the choices as they are now.
Lines RestrictionForm::lines(L list) const {
    const Adventure& adv = *adv_;
    switch (list) {
    case L::kKind: return kKinds;
    case L::kLocationObject: return location_objects(adv);
    case L::kLocationMust: return kMust;
    case L::kLocationRelation: return kLocationRelations;
    case L::kLocationTarget: return location_targets(adv, chosen(L::kLocationRelation));
    case L::kStateObject: return openable_objects(adv);
    case L::kStateState: return kOpenClosed;
    case L::kTaskTask: return lines_after({"NO tasks"}, task_lines(adv));
    case L::kTaskState: return kTaskStates;
    case L::kPerson: return person_lines(adv);
    case L::kPersonRelation: return person_relations(chosen(L::kPerson));
    case L::kPersonTarget: return person_targets(adv, chosen(L::kPersonRelation));
    case L::kVariable: return lines_after({"Referenced number"}, variable_lines(adv));
    case L::kComparison: return kComparisons;
    case L::kOtherVariable: return lines_after({"- number -"}, variable_lines(adv));
    }
    return {};
}

// Person lists both relation and target: the target list is built from the relation, whose own
// list is cut down when the person changes.
std::vector<L> RestrictionForm::followers(L list) const {
    switch (list) {
    case L::kLocationRelation: return {L::kLocationTarget};
    case L::kPerson: return {L::kPersonRelation, L::kPersonTarget};
    case L::kPersonRelation: return {L::kPersonTarget};
    default: return {};
    }
}

// Picking the first line of the second-variable list hides it, and stored() then falls back to the
// typed number.
void RestrictionForm::choose(L list, int position) {
    ChoiceForm::choose(list, position);
    if (list == L::kOtherVariable && chosen(list) == 0) other_shown_ = false;  // "- number -"
}

bool RestrictionForm::enabled(L list) const {
    // The person target is disabled whenever its list is empty, as for alone, not alone or a
    // relation outside the table.
    if (list == L::kPersonTarget) return !lines(list).empty();
    return true;
}

void RestrictionForm::type_number(const std::string& text) { number_ = box_number_text(text); }

void RestrictionForm::compare_with_variable() {
    other_shown_ = true;
    // Shows the second list on "- number -"; until a variable is picked there, stored() still
    // stores the typed number.
    show_stored(L::kOtherVariable, 0);
}

Restriction RestrictionForm::stored() const {
    Restriction r;
    r.kind = static_cast<u8>(kind());
    r.message = one_paragraph(message_);
    switch (kind()) {
    case 0:
        r.subject = chosen(L::kLocationObject);
        // Reverses the constructor's split: the relation plus 6 times the must position.
        r.relation = chosen(L::kLocationRelation) + kNegated * chosen(L::kLocationMust);
        r.target = chosen(L::kLocationTarget);
        break;
    case 1:
        r.subject = chosen(L::kStateObject);
        r.relation = chosen(L::kStateState);
        break;
    case 2:
        r.subject = chosen(L::kTaskTask);
        r.relation = chosen(L::kTaskState);
        break;
    case 3:
        r.subject = chosen(L::kPerson);
        r.relation = chosen(L::kPersonRelation);
        r.target = chosen(L::kPersonTarget);  // -1: "alone" and "not alone" have no choice
        break;
    case 4:
        r.subject = chosen(L::kVariable);
        // Both checks are needed, because a shown list still on "- number -" (0) stores the number
        // box instead.
        if (other_shown_ && chosen(L::kOtherVariable) > 0) {
            r.relation = chosen(L::kComparison) + kComparedWithVariable;
            r.target = chosen(L::kOtherVariable);
        } else {
            r.relation = chosen(L::kComparison);
            r.target = box_number_value(number_);
        }
        break;
    }
    return r;
}

// Works from stored values alone, without a form, so every restriction in a task's list can be
// described.
std::string describe_restriction(const Adventure& adv, const Restriction& r) {
    switch (r.kind) {
    case 0: {
        const int relation = r.relation % kNegated;
        std::string where;
        const Lines targets = location_targets(adv, relation);
        switch (relation) {
        // Target 0 of "in room" is the "Hidden" line and is written without "in room".
        case kInRoom: where = r.target == 0 ? "Hidden" : "in room " + line_at(targets, r.target); break;
        case kHeldBy: where = "held by " + line_at(targets, r.target); break;
        case kWornBy: where = "worn by " + line_at(targets, r.target); break;
        case kVisibleTo: where = "visible to " + line_at(targets, r.target); break;
        case kInObject: where = "inside object " + line_at(targets, r.target); break;
        case kOnObject: where = "on object " + line_at(targets, r.target); break;
        default: where = "?";
        }
        return line_at(location_objects(adv), r.subject) + (r.relation >= kNegated ? " must NOT be " : " must be ") +
               where;
    }
    case 1:
        return line_at(openable_objects(adv), r.subject) + " must be " + line_at(kOpenClosed, r.relation);
    case 2:
        return line_at(lines_after({"NO tasks"}, task_lines(adv)), r.subject) + " must be " +
               line_at(kTaskStates, r.relation);
    case 3: {
        // Runs parallel to kPersonRelations; each phrase ending in a blank is followed by its
        // target.
        static const char* const kPhrases[] = {"in the same room as ", "not in the same room as ", "alone",
                                               "not alone", "standing on ", "sitting on ", "lying on ",
                                               "of gender "};
        std::string what = "?";
        // A relation outside the table leaves "?" as the relation part.
        if (r.relation >= 0 && r.relation < static_cast<int>(kPersonRelations.size())) {
            what = kPhrases[r.relation];
            if (r.relation != kAlone && r.relation != kNotAlone)
                what += line_at(person_targets(adv, r.relation), r.target);
        }
        return line_at(person_lines(adv), r.subject) + " must be " + what;
    }
    case 4: {
        const bool with_variable = r.relation >= kComparedWithVariable;
        const std::string right = with_variable ? line_at(lines_after({"- number -"}, variable_lines(adv)), r.target)
                                                : std::to_string(r.target);
        return line_at(lines_after({"Referenced number"}, variable_lines(adv)), r.subject) + " must be " +
               line_at(kComparisons, r.relation % kComparedWithVariable) + " " + right;
    }
    }
    // A kind outside 0 to 4 is described as "?".
    return "?";
}

}  // namespace vortan
