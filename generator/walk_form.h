// The rules of a character's walks as the character editor edits them: the
// walk dialog ("Add character walk" / "Edit character walk"), its steps
// (the "Character movement" dialog), and the line each walk shows in the
// character dialog's walk list. A walk's drop-downs store the position of
// the chosen line, which is the stored value itself (0 for none), so the
// walk being edited is held as a Walk record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/choice_lists.h"
#include "model/adventure.h"

namespace vortan {

// A character has at most 255 walks and a walk at most 255 steps.
inline constexpr size_t kMostWalks = 255;
inline constexpr size_t kMostSteps = 255;
// How long a step lasts: 1 to 99 turns.
inline constexpr int kFewestStepTurns = 1;
inline constexpr int kMostStepTurns = 99;

// ---- The lists the walk dialog offers ----------------------------------------
// "&Start movement when completed task:": "- Immediately -" and the tasks.
ChoiceLines walk_start_task_lines(const Adventure& adv);
// The meeting tasks: "- No task -" and the tasks.
ChoiceLines walk_meet_task_lines(const Adventure& adv);
// "If character comes across object:": "- Not selected -" and the dynamic
// objects (line k is the k-th dynamic object).
ChoiceLines walk_meet_object_lines(const Adventure& adv);
// "Walk can be terminated if completed task:": "- Not selected -" and the tasks.
ChoiceLines walk_end_task_lines(const Adventure& adv);

// ---- Steps ----------------------------------------------------------------------
// "Where should character move to:": "Hidden", "Follow player", then the
// rooms; the line's position is the stored destination (room k is k + 1).
ChoiceLines step_destination_lines(const Adventure& adv);
// "How long should they stay here:" as typed: 0 becomes 1, 150 becomes 99.
std::string step_turns_text(std::string_view typed);
int step_turns_value(std::string_view text);
// A new step: "Hidden" for 1 turn.
WalkStep new_step();
// The step the dialog stores: the destination as chosen, the turns within 1 to 99.
WalkStep step_from_dialog(int destination_line, int turns);

// A step's place as the lists show it: "Hidden", "Follow Player" or the
// room's short description (a room that is not there shows its code).
std::string step_place(const Adventure& adv, const WalkStep& step);

// A walk's line in the character dialog: for each step its place + " [" +
// its turns + "] ", " -> " between steps, and " {L}" after a looping walk:
// "Kitchen [3]  -> Hall [2]  {L}".
std::string walk_line(const Adventure& adv, const Walk& walk);

// ---- The walk as the dialog shows and stores it -----------------------------------
// The walk filled into the dialog: a reference that names nothing in its
// list (a damaged file) shows as the list's first line, so that confirming
// mends it. Steps are shown as they are.
Walk walk_shown(const Adventure& adv, const Walk& walk);
// The walk confirmed: the look text loses its line breaks.
Walk walk_from_dialog(Walk walk);

// "OK" of the walk dialog on the character's working walk list: the walk
// replaces walk `edited` (or, with none, is appended). A walk without any
// step is removed (a new one is not added at all). Returns the walk's
// place in the list, or nothing when the list holds no such walk.
std::optional<size_t> confirm_walk(std::vector<Walk>& walks, std::optional<size_t> edited, Walk walk);

}  // namespace vortan
