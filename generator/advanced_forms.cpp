/*
 * Applies the Advanced dialog's rules for variables, room groups and synonyms. Variable entries
 * are checked and converted without touching the document. Room group selections are converted
 * between per-room bool flags and the group's 0/1 list, which is sized to the adventure's room
 * count. Synonym edits change doc.adventure.synonyms directly and set doc.modified. Texts stored
 * from these dialogs pass through one_paragraph.
 */
#include "generator/advanced_forms.h"

#include <algorithm>

#include "generator/adventure_forms.h"
#include "generator/editor_texts.h"

namespace vortan {

// ---- Variables ---------------------------------------------------------------------

bool is_reserved_variable_name(std::string_view name) {
    // The comparison is exact and case-sensitive, so "Score" does not match "score".
    return std::any_of(kReservedVariableNames.begin(), kReservedVariableNames.end(),
                       [name](const char* reserved) { return name == reserved; });
}

Notice reserved_name_warning() {
    return Notice{Icon::kWarning, "", "That variable name is reserved for the system."};
}

std::string variable_line(const Variable& variable) {
    return variable.name + " = " + std::to_string(variable.value);
}

std::string variable_value_text(std::string_view typed) {
    // Held to ±999999999, which fits the i32 the variable stores.
    return held_number_text(typed, -kLargestVariableValue, kLargestVariableValue);
}

bool variable_entry_complete(std::string_view name, std::string_view value_text) {
    return !name.empty() && !value_text.empty();
}

VariableEntry confirm_variable_entry(std::string_view name, std::string_view value_text) {
    VariableEntry entry;
    // Normalized before the reserved check, so the name that is checked is the one that would be
    // stored.
    const std::string stored_name = one_paragraph(std::string(name));
    // On refusal only `refusal` is set and `variable` stays empty; otherwise the reverse.
    if (is_reserved_variable_name(stored_name)) {
        entry.refusal = reserved_name_warning();
        return entry;
    }
    entry.variable = Variable{
        stored_name,
        static_cast<i32>(held_number_value(value_text, -kLargestVariableValue, kLargestVariableValue))};
    return entry;
}

// ---- Room groups -------------------------------------------------------------------

std::string new_room_group_name(const Adventure& adv) {
    // Based on the count alone; for example, two existing groups give "Room group 3". It is not
    // checked against existing names.
    return "Room group " + std::to_string(adv.room_groups.size() + 1);
}

// The result always has one entry per current room. A null group leaves all entries false, and
// flags beyond the room count are ignored.
std::vector<bool> room_group_selection(const Adventure& adv, const RoomGroup* group) {
    std::vector<bool> selected(static_cast<size_t>(adv.room_count()), false);
    if (!group) return selected;
    // Rooms added after the group was last edited have no flag yet: unselected.
    for (size_t r = 0; r < selected.size() && r < group->rooms.size(); ++r) selected[r] = group->rooms[r] != 0;
    return selected;
}

RoomGroup room_group_from(const Adventure& adv, std::string name, const std::vector<bool>& selected) {
    RoomGroup group;
    group.name = one_paragraph(std::string(name));
    group.rooms.assign(static_cast<size_t>(adv.room_count()), 0);
    // Rooms past the end of `selected` stay 0.
    for (size_t r = 0; r < group.rooms.size() && r < selected.size(); ++r) group.rooms[r] = selected[r] ? 1 : 0;
    return group;
}

int add_room_group_from(Document& doc, std::string name, const std::vector<bool>& selected) {
    // Refused without rooms, so an added group's flag list is never empty.
    if (doc.adventure.room_count() == 0) return -1;
    return add_room_group(doc, room_group_from(doc.adventure, std::move(name), selected));
}

// ---- Synonyms ------------------------------------------------------------------------

bool synonym_entry_complete(std::string_view command, std::string_view alternative) {
    return !command.empty() && !alternative.empty();
}

Notice delete_synonym_question(const Adventure& adv, int index) {
    // An out-of-range index leaves the quotes empty in the question.
    const std::string command = index >= 0 && static_cast<size_t>(index) < adv.synonyms.size()
                                    ? adv.synonyms[static_cast<size_t>(index)].command
                                    : std::string();
    return Notice{Icon::kQuestion, "", "Are you sure you wish to delete synonym for \"" + command + "\""};
}

namespace {

bool valid_synonym(const Adventure& adv, int index) {
    return index >= 0 && static_cast<size_t>(index) < adv.synonyms.size();
}

Synonym one_line_synonym(Synonym synonym) {
    return Synonym{one_paragraph(synonym.command), one_paragraph(synonym.alternative)};
}

}  // namespace

int add_synonym(Document& doc, Synonym synonym) {
    auto& synonyms = doc.adventure.synonyms;
    // The table is capped at kMaxRecords; the new synonym's index is its last position.
    if (synonyms.size() >= static_cast<size_t>(kMaxRecords)) return -1;
    synonyms.push_back(one_line_synonym(std::move(synonym)));
    doc.modified = true;
    return static_cast<int>(synonyms.size()) - 1;
}

bool edit_synonym(Document& doc, int index, Synonym edited) {
    if (!valid_synonym(doc.adventure, index)) return false;
    doc.adventure.synonyms[static_cast<size_t>(index)] = one_line_synonym(std::move(edited));
    doc.modified = true;
    return true;
}

bool delete_synonym(Document& doc, int index) {
    if (!valid_synonym(doc.adventure, index)) return false;
    // Every later synonym moves down by one index.
    doc.adventure.synonyms.erase(doc.adventure.synonyms.begin() + index);
    doc.modified = true;
    return true;
}

}  // namespace vortan
