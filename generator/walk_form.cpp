/*
 * Builds the walk dialog's drop-down lines, each list led by fixed lines so that a line's position
 * is the stored value. It also maps between stored walks and what the dialogs show. walk_shown
 * mends references before the dialog opens, and walk_from_dialog and confirm_walk apply the result
 * to the character's working walk list.
 */
#include "generator/walk_form.h"

#include <algorithm>

#include "generator/editor_texts.h"
#include "generator/adventure_forms.h"

namespace vortan {

namespace {

// Codes 0 and 1 are the first two lines of step_destination_lines; from code 2 on, a code names a
// room, looked up as code - 1.
constexpr int kStepHidden = 0;
constexpr int kStepFollowPlayer = 1;

// Any value outside 0 to count - 1, negative included, becomes 0, the list's first line.
int position_within(int value, size_t count) {
    return value >= 0 && static_cast<size_t>(value) < count ? value : 0;
}

}  // namespace

ChoiceLines walk_start_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- Immediately -"); }
ChoiceLines walk_meet_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- No task -"); }
ChoiceLines walk_end_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- Not selected -"); }

ChoiceLines walk_meet_object_lines(const Adventure& adv) {
    ChoiceLines lines{"- Not selected -"};
    for (std::string& object : object_lines(adv, ObjectClass::kDynamic)) lines.push_back(std::move(object));
    return lines;
}

ChoiceLines step_destination_lines(const Adventure& adv) {
    ChoiceLines lines{"Hidden", "Follow player"};
    for (std::string& room : room_lines(adv)) lines.push_back(std::move(room));
    return lines;
}

std::string step_turns_text(std::string_view typed) {
    return held_number_text(typed, kFewestStepTurns, kMostStepTurns);
}

int step_turns_value(std::string_view text) {
    return static_cast<int>(held_number_value(text, kFewestStepTurns, kMostStepTurns));
}

WalkStep new_step() { return WalkStep{kStepHidden, kFewestStepTurns}; }

// A negative line stores 0, "Hidden"; the turns are clamped, so 0 becomes 1 and 150 becomes 99.
WalkStep step_from_dialog(int destination_line, int turns) {
    return WalkStep{static_cast<i16>(std::max(destination_line, 0)),
                    static_cast<i16>(std::clamp(turns, kFewestStepTurns, kMostStepTurns))};
}

std::string step_place(const Adventure& adv, const WalkStep& step) {
    if (step.dest == kStepHidden) return "Hidden";
    if (step.dest == kStepFollowPlayer) return "Follow Player";
    // Code 2 looks up room 1; a code whose room is not valid falls through to its code text, e.g.
    // "(room code 40)".
    const int room = step.dest - 1;
    if (adv.valid_room(room)) return adv.room(room).short_desc;
    return "(room code " + std::to_string(step.dest) + ")";
}

std::string walk_line(const Adventure& adv, const Walk& walk) {
    std::string line;
    for (size_t s = 0; s < walk.steps.size(); ++s) {
        if (s > 0) line += " -> ";
        line += step_place(adv, walk.steps[s]) + " [" + std::to_string(walk.steps[s].turns) + "] ";
    }
    if (walk.loop) line += " {L}";
    return line;
}

Walk walk_shown(const Adventure& adv, const Walk& walk) {
    Walk shown = walk;
    // One more than the task count, for the leading none line: with 3 tasks, positions 0 to 3 are
    // kept.
    const size_t tasks = adv.tasks.size() + 1;
    shown.start_task = static_cast<i16>(position_within(walk.start_task, tasks));
    shown.meet_player_task = static_cast<i16>(position_within(walk.meet_player_task, tasks));
    // The meet object is checked against the built list: the none line plus the dynamic objects.
    shown.meet_object = static_cast<i16>(position_within(walk.meet_object, walk_meet_object_lines(adv).size()));
    shown.meet_object_task = static_cast<i16>(position_within(walk.meet_object_task, tasks));
    shown.end_task = static_cast<i16>(position_within(walk.end_task, tasks));
    // Any nonzero loop flag is shown as 1.
    shown.loop = walk.loop != 0 ? 1 : 0;
    return shown;
}

Walk walk_from_dialog(Walk walk) {
    walk.meet_desc = one_paragraph(walk.meet_desc);
    return walk;
}

std::optional<size_t> confirm_walk(std::vector<Walk>& walks, std::optional<size_t> edited, Walk walk) {
    // An index past the end counts as no index, so the walk is added rather than replacing one.
    const bool editing = edited && *edited < walks.size();
    // A walk without steps is removed when edited and never added; either way nothing is returned.
    if (walk.steps.empty()) {
        if (editing) walks.erase(walks.begin() + static_cast<std::ptrdiff_t>(*edited));
        return std::nullopt;
    }
    if (editing) {
        walks[*edited] = std::move(walk);
        return *edited;
    }
    // Once the list holds kMostWalks walks, a new walk is dropped and nothing is returned.
    if (walks.size() >= kMostWalks) return std::nullopt;
    walks.push_back(std::move(walk));
    return walks.size() - 1;
}

}  // namespace vortan
