// The object editor's rules: what each control of the object dialog
// offers, enables and stores. An ObjectForm holds the dialog's state (texts,
// ticks and the position of the chosen line in each drop-down); it is
// filled from a record, checked, and turned back into a record on
// confirmation. The dialog is thin Qt code over this
// (generator/window/object_dialog.h); class-change maintenance is
// edit_object's (generator/editing.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "generator/choice_lists.h"
#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// The media pairs of an object: its description and its alternative one.
inline constexpr int kObjectMediaPairs = 2;

struct ObjectForm {
    // "Definition"
    std::string prefix;
    std::string name;
    std::string alias;
    bool is_static = true;
    std::string description;
    int alt_task = 0;        // object_alt_task_lines: 0 none, k task k
    int alt_task_state = 0;  // task_state_lines
    std::string alt_desc;
    int position = 0;        // object_position_lines
    int parent = 0;          // object_parent_lines; -1 when that list is empty
    std::vector<u8> present_in;  // "Object exists in:": [0] "On person", [k] room k
    // "Attributes"
    bool wearable = false;
    bool armour = false;
    int armour_value = 0;
    bool container = false;
    int capacity_digit = 0;
    int capacity_size = 2;   // capacity_size_lines
    bool surface = false;
    bool openable = false;
    int open = 0;            // open_state_lines: 0 closed, 1 open
    bool sit_stand = false;
    bool lie_on = false;
    bool edible = false;
    bool readable = false;
    std::string read_text;
    bool weapon = false;
    int hit_value = 0;
    int hit_method = 0;      // hit_method_lines
    int size = 2;            // object_size_lines
    int weight = 2;          // object_weight_lines
    std::array<std::string, kObjectMediaPairs> sounds;
    std::array<std::string, kObjectMediaPairs> pictures;

    bool operator==(const ObjectForm&) const = default;
};

// Initial position lines, as the file codes them.
inline constexpr int kPositionHidden = 0, kPositionHeld = 1, kPositionInside = 2, kPositionOn = 3,
                     kPositionFirstRoom = 4;
// "Worn by someone" is the line after the rooms: room count + 4.
int worn_position(const Adventure& adv);

// ---- The lists the drop-downs offer -----------------------------------------
// "- not selected -" and the tasks.
ChoiceLines object_alt_task_lines(const Adventure& adv);
// "Hidden", "Held by someone", "Inside an object", "On an object", the
// rooms, and "Worn by someone" while the object is wearable.
ChoiceLines object_position_lines(const Adventure& adv, bool wearable);

// Who or what the "Parent:" drop-down offers for a position.
enum class ParentKind { kNone, kHolder, kWearer, kContainer, kSurface };
ParentKind parent_kind(const Adventure& adv, int position);
// "Held by who:", "Worn by who:", "Inside &object:", "On &object:", or "Parent:".
std::string parent_caption(ParentKind kind);
// "Player" and the characters; the containers; the surfaces; nothing.
ChoiceLines object_parent_lines(const Adventure& adv, ParentKind kind);

// "Tiny", "Small", "Normal", "Large", "Huge".
ChoiceLines capacity_size_lines();
// "Tiny", "Small ", "Normal Size", "Large", "Huge".
ChoiceLines object_size_lines();
// "Very light", "Light", "Normal Weight", "Heavy", "Very Heavy ".
ChoiceLines object_weight_lines();
// "Closed", "Open".
ChoiceLines open_state_lines();
// "Chop", "Cut", "Hit", "Shoot", "Stab", "Throw" (sorted).
ChoiceLines hit_method_lines();

// ---- Encodings ------------------------------------------------------------------
// The capacity: the digit followed by the size's position, read as a number.
int stored_capacity(int digit, int size);
// Size and weight as the file stores them: size position × 10 + weight position.
int stored_size_weight(const Object& object);
// The capacity box holds one digit: a key typed replaces it by that key's
// numeric value (0 for a key that is not a digit).
int capacity_digit_for_key(char key);

// ---- Enabling rules and the changes the ticks make ---------------------------
// Battles: the armour controls, the hit value and the method are shown only
// while the battle system is enabled.
bool battle_controls_shown(const Adventure& adv);
// "Object is &wearable" unticked: a chosen "Worn by someone" becomes
// "Hidden", and the armour is cleared.
void clear_wearable(const Adventure& adv, ObjectForm& form);
// "&Static": the object is not wearable any more (see clear_wearable).
void choose_static(const Adventure& adv, ObjectForm& form);
// A new position: the parent list is rebuilt and its first line chosen.
void choose_position(const Adventure& adv, ObjectForm& form, int position);

// ---- Form and record ----------------------------------------------------------
// The defaults of "Add an object".
ObjectForm new_object_form(const Adventure& adv);
// The dialog filled from `object`. A reference that names nothing in the
// lists (a damaged file) shows as the list's first line.
ObjectForm object_form_of(const Adventure& adv, const Object& object);
// "You must give the object a name!" when the name is empty.
std::optional<Notice> object_form_problem(const ObjectForm& form);
// The record the form stores; what the dialog does not show (the battle
// values while battles are disabled) comes from `base`. Static objects keep
// no position, and none of the dynamic objects' attributes.
Object object_from_form(const Adventure& adv, const ObjectForm& form, const Object& base = Object{});

}  // namespace vortan
