// The rules of the "Advanced" dialog: the adventure's room groups, synonyms
// and variables. Its edits take effect at once, each one setting `modified`;
// deleting a room group or a variable maintains the references to it
// (generator/editing.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editing.h"
#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// ---- Variables ---------------------------------------------------------------------
// Names the Runner keeps for its own values; no variable may take one
// (compared exactly, so "Score" is free).
inline constexpr std::array<const char*, 15> kReservedVariableNames = {
    "time", "author", "title", "modified", "number", "t_number", "heshe", "himher",
    "character", "theobject", "object", "score", "maxscore", "turns", "player"};
inline constexpr long long kLargestVariableValue = 999999999;

bool is_reserved_variable_name(std::string_view name);
Notice reserved_name_warning();

// The variable's line in the dialog's list: name, " = ", value.
std::string variable_line(const Variable& variable);
// The "Initial value:" box as it is typed: held within ±999999999.
std::string variable_value_text(std::string_view typed);
// "OK" is enabled only while both boxes hold something.
bool variable_entry_complete(std::string_view name, std::string_view value_text);

// "OK" in the variable entry: a reserved name is refused with the warning
// (the entry stays open); otherwise the variable as typed.
struct VariableEntry {
    std::optional<Variable> variable;
    std::optional<Notice> refusal;
};
VariableEntry confirm_variable_entry(std::string_view name, std::string_view value_text);

// ---- Room groups -------------------------------------------------------------------
// "Room group " followed by the group count + 1: the name a new group is offered.
std::string new_room_group_name(const Adventure& adv);
// Which rooms of the "Select Rooms" list are selected when it opens: the
// group's members (none for a new group), one entry per room of today.
std::vector<bool> room_group_selection(const Adventure& adv, const RoomGroup* group);
// The group as the "Select Rooms" dialog leaves it: its flag list sized to
// the room count, 1 for every selected room.
RoomGroup room_group_from(const Adventure& adv, std::string name, const std::vector<bool>& selected);
// Adds the group; nothing is added to an adventure without rooms.
// Returns its index, -1 when nothing was added.
int add_room_group_from(Document& doc, std::string name, const std::vector<bool>& selected);

// ---- Synonyms ------------------------------------------------------------------------
// "OK" is enabled only while both texts are there.
bool synonym_entry_complete(std::string_view command, std::string_view alternative);
Notice delete_synonym_question(const Adventure& adv, int index);
// Nothing refers to a synonym: they are appended, replaced and removed as
// they are; later synonyms move down. Each returns false (or -1) for a bad
// index or a full table.
int add_synonym(Document& doc, Synonym synonym);
bool edit_synonym(Document& doc, int index, Synonym edited);
bool delete_synonym(Document& doc, int index);

}  // namespace vortan
