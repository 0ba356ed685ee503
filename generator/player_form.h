// The rules of the player dialog ("Amend Player"): the lists its drop-downs
// offer, the value each choice stores in the adventure's `Player`, and how
// the carrying limits are encoded.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editing.h"
#include "model/adventure.h"

namespace vortan {

inline constexpr std::array<const char*, 3> kPostureChoices = {"Standing", "Sitting", "Lying"};
inline constexpr std::array<const char*, 3> kPlayerGenderChoices = {"Male", "Female", "Prompt"};
inline constexpr std::array<const char*, 5> kCarrySizeChoices = {"Tiny", "Small", "Normal Sized", "Large",
                                                                 "Huge"};
inline constexpr std::array<const char*, 5> kCarryWeightChoices = {"Very light", "Light", "Normal Weight",
                                                                   "Heavy", "Very Heavy"};
inline constexpr char kNoTaskLine[] = "- not selected -";
inline constexpr char kFloorLine[] = "- the floor -";
inline constexpr int kMostCarried = 99;

// A carrying limit: up to `number` objects of a size (or weight) class.
// Stored as the number followed by the class's position, read as a
// number: 10 "Normal Sized" is 102, 12 "Large" 123, 5 "Heavy" 53.
struct CarryLimit {
    int number = 10;
    int cls = 2;

    bool operator==(const CarryLimit&) const = default;
};
i16 carry_limit_code(const CarryLimit& limit);
// The stored value shown as three digits: the first two are the number,
// the last the class (a value beyond the lists shows the nearest choice).
CarryLimit carry_limit(int code);
// The number box as it is typed: a number above 99 becomes 99.
std::string carry_number_text(std::string_view typed);

// The task list is task_choice_lines(adv, kNoTaskLine) (generator/choice_lists.h):
// line k is task k.
// "- the floor -" followed by the objects the player can stand or sit on
// (standing, sitting) or lie on (lying), as prefix, blank and name; line k
// is the k-th object of that list, as `on_object` stores it.
std::vector<std::string> on_object_lines(const Adventure& adv, int posture);

// The battle boxes: whole numbers that fit the record's 16 bits.
std::string battle_value_text(std::string_view typed);

struct PlayerForm {
    std::string name;
    bool prompt_name = false;
    std::string description;
    int alt_task = 0;  // task number: 0 none, k task k
    std::string alt_desc;
    int posture = 0;    // position in kPostureChoices
    int on_object = 0;  // line of on_object_lines(posture)
    int gender = 0;     // position in kPlayerGenderChoices
    CarryLimit max_size, max_weight;
    int stamina = 0, attack = 0, defense = 0;
};
PlayerForm player_form(const Adventure& adv);
// Stores the form in the adventure's player; the battle values only while
// the battle system is enabled. Sets `modified`.
void store_player(Document& doc, const PlayerForm& form);

}  // namespace vortan
