// Checking an adventure before it is released: the faults a player would
// otherwise trip over, found by the rules the Runner plays by. Markup the
// output routine would mangle, references it would show as written, records
// that name records which do not exist, rooms no one can reach, objects no
// one can ever see, tasks no one can ever complete, events that never start,
// and a few things that are very probably not what the author meant.
//
// A finding is reported only when the rules make it certain (an error) or
// very likely (a warning). The adventure is read in stored form, as the
// Generator holds it; nothing is changed.
#pragma once

#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan {

enum class Severity { kError, kWarning };

// The record a finding is about. Numbers count from 1 in every table (room
// 1, task 1, variable 1); the adventure and the player have none.
enum class CheckedRecord { kAdventure, kPlayer, kRoom, kObject, kTask, kEvent, kCharacter, kVariable };

// Fields of the adventure and the player that findings name, so that a
// front end can open what edits them.
namespace checked_field {
inline constexpr char kMaxScore[] = "maximum score";
inline constexpr char kWinning[] = "winning";
inline constexpr char kIntroduction[] = "introduction";
inline constexpr char kWinningText[] = "winning text";
inline constexpr char kNotUnderstood[] = "reply when not understood";
inline constexpr char kStartRoom[] = "start room";
}  // namespace checked_field

struct Finding {
    Severity severity = Severity::kError;
    CheckedRecord record = CheckedRecord::kAdventure;
    int number = 0;       // from 1; 0 for the adventure and the player
    std::string name;     // the record's line in its list (a room's short description, ...)
    std::string field;    // where in the record; empty for the record as a whole
    std::string message;  // one plain sentence, without a full stop

    bool operator==(const Finding&) const = default;
};

// "error", "warning".
const char* severity_word(Severity severity);
// "adventure", "player", "room", "object", "task", "event", "character", "variable".
const char* checked_record_word(CheckedRecord record);

// The record as a reader finds it: room 5 "Dusty Attic", task 2, player.
std::string describe_record(const Finding& finding);

// One line: error: room 5 "Dusty Attic": no exit, task or event leads here
// (with the field in brackets after the record when there is one).
std::string describe(const Finding& finding);

// Every finding, ordered by record (the adventure and the player first,
// then rooms, objects, tasks, events, characters and variables, each in
// table order); a record's findings in the order they were found.
std::vector<Finding> check_adventure(const Adventure& adv);

bool has_errors(const std::vector<Finding>& findings);

}  // namespace vortan
