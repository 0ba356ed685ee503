/*
 * Converts between an Object record and the object dialog's ObjectForm. object_form_of starts from
 * new_object_form, copies the texts, and clamps every stored drop-down index into its list.
 * object_from_form writes the form over a base record: it encodes capacity, open state and the
 * sit/lie bits, and stores no dynamic-only attributes for static objects. While ticks change,
 * choose_position, clear_wearable and choose_static keep the position and the parent consistent.
 */
#include "generator/object_form.h"

#include <algorithm>

#include "generator/editor_texts.h"

namespace vortan {

namespace {

// A negative or too-large index becomes 0, and a count of 0 also gives 0.
int position_within(int value, size_t count) {
    return value >= 0 && static_cast<size_t>(value) < count ? value : 0;
}

// Only spaces are trimmed, and only at the end, so " the  " becomes " the".
std::string without_trailing_blanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// With room_count() 3, this is 7.
int worn_position(const Adventure& adv) { return adv.room_count() + kPositionFirstRoom; }

ChoiceLines object_alt_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- not selected -"); }

ChoiceLines object_position_lines(const Adventure& adv, bool wearable) {
    ChoiceLines lines{"Hidden", "Held by someone", "Inside an object", "On an object"};
    for (const std::string& room : room_lines(adv)) lines.push_back(room);
    if (wearable) lines.push_back("Worn by someone");
    return lines;
}

// The worn position is recognised by its value alone, whether or not the form is wearable. Hidden
// and the rooms give kNone.
ParentKind parent_kind(const Adventure& adv, int position) {
    if (position == kPositionHeld) return ParentKind::kHolder;
    if (position == kPositionInside) return ParentKind::kContainer;
    if (position == kPositionOn) return ParentKind::kSurface;
    if (position == worn_position(adv)) return ParentKind::kWearer;
    return ParentKind::kNone;
}

std::string parent_caption(ParentKind kind) {
    switch (kind) {
    case ParentKind::kHolder: return "Held by who:";
    case ParentKind::kWearer: return "Worn by who:";
    case ParentKind::kContainer: return "Inside &object:";
    case ParentKind::kSurface: return "On &object:";
    case ParentKind::kNone: break;
    }
    return "Parent:";
}

ChoiceLines object_parent_lines(const Adventure& adv, ParentKind kind) {
    switch (kind) {
    case ParentKind::kHolder:
    case ParentKind::kWearer: {
        // 0 the player, c + 1 character c.
        ChoiceLines lines{"Player"};
        for (const std::string& name : character_lines(adv)) lines.push_back(name);
        return lines;
    }
    case ParentKind::kContainer: return object_lines(adv, ObjectClass::kContainer);
    case ParentKind::kSurface: return object_lines(adv, ObjectClass::kSurface);
    case ParentKind::kNone: break;
    }
    return {};
}

// The size and weight lines differ in text from the capacity lines, and some carry trailing
// blanks. Only the positions are stored, never the text.
ChoiceLines capacity_size_lines() { return {"Tiny", "Small", "Normal", "Large", "Huge"}; }
ChoiceLines object_size_lines() { return {"Tiny", "Small ", "Normal Size", "Large", "Huge"}; }
ChoiceLines object_weight_lines() { return {"Very light", "Light", "Normal Weight", "Heavy", "Very Heavy "}; }
ChoiceLines open_state_lines() { return {"Closed", "Open"}; }
ChoiceLines hit_method_lines() { return {"Chop", "Cut", "Hit", "Shoot", "Stab", "Throw"}; }

// Digit 3 with size 2 ("Normal") stores 32.
int stored_capacity(int digit, int size) { return digit * 10 + size; }
// Size 4 with weight 1 gives 41.
int stored_size_weight(const Object& object) { return object.size * 10 + object.weight; }

// Keys other than '0'..'9' give 0.
int capacity_digit_for_key(char key) { return key >= '0' && key <= '9' ? key - '0' : 0; }

// Only the value 1 counts as enabled.
bool battle_controls_shown(const Adventure& adv) { return adv.battles_enabled == 1; }

// The parent is reset, not kept. An index into the old list (a character) would name an unrelated
// line in the new one (a container).
void choose_position(const Adventure& adv, ObjectForm& form, int position) {
    form.position = position;
    form.parent = object_parent_lines(adv, parent_kind(adv, position)).empty() ? -1 : 0;
}

// The position is checked after the tick is cleared. A form left on the worn line falls back to
// Hidden, whose parent list is empty, so the parent becomes -1.
void clear_wearable(const Adventure& adv, ObjectForm& form) {
    form.wearable = false;
    form.armour = false;
    if (form.position == worn_position(adv)) choose_position(adv, form, kPositionHidden);
}

void choose_static(const Adventure& adv, ObjectForm& form) {
    form.is_static = true;
    clear_wearable(adv, form);
}

ObjectForm new_object_form(const Adventure& adv) {
    ObjectForm form;
    // The form holds room_count()+1 flags, all of them clear.
    form.present_in.assign(static_cast<size_t>(adv.room_count()) + 1, 0);
    form.parent = -1;  // "Hidden" has no parent
    return form;
}

ObjectForm object_form_of(const Adventure& adv, const Object& object) {
    ObjectForm form = new_object_form(adv);
    form.prefix = object.prefix;
    form.name = object.name;
    form.alias = object.alias;
    form.is_static = object.is_static == 1;
    form.description = object.description;
    // The task lines are "- not selected -" plus one line per task, so the count is
    // tasks.size()+1.
    form.alt_task = position_within(object.alt_task, adv.tasks.size() + 1);
    form.alt_task_state = position_within(object.alt_task_state, 2);
    form.alt_desc = object.alt_desc;
    // A static record's wearable flag is ignored.
    form.wearable = !form.is_static && object.wearable == 1;
    if (form.is_static) {
        // Only as many entries as both lists hold are copied. Extra stored entries are dropped,
        // missing ones stay 0, and any non-zero entry becomes 1.
        for (size_t k = 0; k < form.present_in.size() && k < object.present_in.size(); ++k)
            form.present_in[k] = object.present_in[k] != 0 ? 1 : 0;
    } else {
        // The position list depends on wearable. For a record that is not wearable, a stored worn
        // position falls outside the list and shows as Hidden.
        const int position =
            position_within(object.location, object_position_lines(adv, form.wearable).size());
        choose_position(adv, form, position);
        const size_t parents = object_parent_lines(adv, parent_kind(adv, position)).size();
        // choose_position has already set 0 or -1. The stored parent replaces that only when the
        // list has lines, and it is clamped into the list.
        if (parents > 0) form.parent = position_within(object.parent, parents);
    }
    // A negative armour value means no armour, and the box then shows 0.
    form.armour = object.armour_value >= 0;
    form.armour_value = std::max<int>(object.armour_value, 0);
    form.container = object.container == 1;
    // Only the tens digit is kept: 53 gives digit 5 and size 3, and 153 also gives digit 5.
    form.capacity_digit = object.capacity / 10 % 10;
    form.capacity_size = position_within(object.capacity % 10, capacity_size_lines().size());
    form.surface = object.surface == 1;
    form.openable = object.open_state != 0;
    // Open state 6 reads as open. Any other non-zero value reads as openable but closed.
    form.open = object.open_state == 6 ? 1 : 0;
    // Bit 1 is sit/stand and bit 2 is lie on, so 3 sets both.
    form.sit_stand = (object.sit_lie & 1) != 0;
    form.lie_on = (object.sit_lie & 2) != 0;
    form.edible = object.edible == 1;
    form.readable = object.readable == 1;
    form.read_text = object.read_text;
    form.weapon = object.weapon == 1;
    form.hit_value = object.hit_value;
    form.hit_method = position_within(object.hit_method, hit_method_lines().size());
    form.size = position_within(object.size, object_size_lines().size());
    form.weight = position_within(object.weight, object_weight_lines().size());
    form.sounds = object.sounds;
    form.pictures = object.pictures;
    return form;
}

std::optional<Notice> object_form_problem(const ObjectForm& form) {
    if (form.name.empty()) return Notice{Icon::kWarning, "", "You must give the object a name!"};
    return std::nullopt;
}

Object object_from_form(const Adventure& adv, const ObjectForm& form, const Object& base) {
    Object ob = base;
    const bool dynamic = !form.is_static;
    ob.prefix = without_trailing_blanks(form.prefix);
    ob.name = form.name;
    ob.alias = form.alias;
    ob.is_static = dynamic ? 0 : 1;
    ob.description = one_paragraph(form.description);
    ob.alt_task = static_cast<i16>(form.alt_task);
    ob.alt_task_state = static_cast<u8>(form.alt_task_state);
    ob.alt_desc = one_paragraph(form.alt_desc);
    // The file keeps a position for dynamic objects and a room list for
    // static ones; the record holds what the file will give back.
    if (dynamic) {
        ob.location = static_cast<i16>(form.position);
        // A parent is stored only for positions that have a parent list; every other position
        // stores -1.
        ob.parent = parent_kind(adv, form.position) == ParentKind::kNone ? -1 : static_cast<i16>(form.parent);
        ob.present_in.clear();
    } else {
        ob.location = 0;
        ob.parent = -1;
        ob.present_in = form.present_in;
        // The list is padded or cut to room_count()+1 flags, whatever size the form's list had.
        ob.present_in.resize(static_cast<size_t>(adv.room_count()) + 1, 0);
    }
    ob.wearable = dynamic && form.wearable ? 1 : 0;
    ob.container = form.container ? 1 : 0;
    ob.capacity = static_cast<i16>(stored_capacity(form.capacity_digit, form.capacity_size));
    ob.surface = form.surface ? 1 : 0;
    // Open stores 6 and closed stores 5, the reverse of the reading in object_form_of; an object
    // that cannot be opened stores 0.
    ob.open_state = form.openable ? (form.open == 1 ? 6 : 5) : 0;
    ob.sit_lie = static_cast<u8>((form.sit_stand ? 1 : 0) | (form.lie_on ? 2 : 0));
    ob.edible = dynamic && form.edible ? 1 : 0;
    ob.readable = form.readable ? 1 : 0;
    // Objects that cannot be read keep no read text.
    ob.read_text = form.readable ? one_paragraph(form.read_text) : std::string();
    ob.weapon = dynamic && form.weapon ? 1 : 0;
    // Static objects store 0 for both, the first line of each list.
    ob.size = static_cast<i16>(dynamic ? form.size : 0);
    ob.weight = static_cast<i16>(dynamic ? form.weight : 0);
    if (battle_controls_shown(adv)) {
        // This tests the stored wearable flag, so a static object, or one that is not wearable,
        // stores -1 even while the armour tick is set.
        ob.armour_value = static_cast<i16>(ob.wearable && form.armour ? form.armour_value : -1);
        ob.hit_value = static_cast<i16>(form.hit_value);
        ob.hit_method = static_cast<u8>(form.hit_method);
    }
    ob.sounds = form.sounds;
    ob.pictures = form.pictures;
    return ob;
}

}  // namespace vortan
