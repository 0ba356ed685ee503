/*
 * Handles the hint command through the front end's dialogs. It checks that some task has a subtle
 * hint and warns once per game about the cost. It then lists the questions of open tasks that can
 * be done in the player's room and lets the player choose one. The chosen task's score actions are
 * halved on each subtle hint and zeroed if the sledgehammer hint is taken too, and the reply
 * repeats the question with the hint given.
 */
#include "runner/world/hints.h"

#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"

namespace vortan::runner {

namespace {

constexpr std::uint8_t kChangeScore = 4;

// Task rooms are flags with room 1 at position 0; a room past the list counts as not allowed.
bool can_be_done_here(const Adventure& adv, const Task& task) {
    const int room = adv.player.room;
    return room >= 1 && static_cast<size_t>(room) <= task.rooms.size() &&
           task.rooms[static_cast<size_t>(room - 1)] != 0;
}

// The floor of half: 10 gives 5, -3 gives -2.
i32 halved(i32 amount) { return amount >= 0 ? amount / 2 : -((-static_cast<std::int64_t>(amount) + 1) / 2); }

// Only actions of kind kChangeScore are touched, and their subject holds the points, so asking
// twice halves twice: 10 gives 5, then 2.
void halve_points(Task& task) {
    for (Action& action : task.actions)
        if (action.kind == kChangeScore) action.subject = halved(action.subject);
}

void forfeit_points(Task& task) {
    for (Action& action : task.actions)
        if (action.kind == kChangeScore) action.subject = 0;
}

}  // namespace

bool hints_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    FrontEnd& front = engine.front;

    bool any_hint = false;
    // Any task with a subtle hint makes hints available, even if none can be asked about here now.
    for (const Task& task : adv.tasks) any_hint = any_hint || !task.hint_subtle.empty();
    if (!any_hint) {
        front.message_box({Icon::kInformation, "", "There are no hints available for this adventure."},
                          Buttons::kOk);
        turn.reply_text = "You're just going to have to work it out for yourself...";
        return true;
    }
    // The warning flag lives in the game state, so the warning shows once per game rather than on
    // every command.
    if (!engine.game.hint_warning_shown) {
        front.message_box({Icon::kWarning, "",
                           std::string("Each subtle hint will halve the points you can get from completing that task.") +
                               kNl + "Additional hints will mean you won't score at all."},
                          Buttons::kOk);
        engine.game.hint_warning_shown = true;
    }

    std::vector<std::string> questions;
    // Maps each listed question back to its task index, since skipped tasks leave gaps.
    std::vector<size_t> task_of_entry;
    for (size_t t = 0; t < adv.tasks.size(); ++t) {
        const Task& task = adv.tasks[t];
        if (task.done || !can_be_done_here(adv, task) || task.hint_question.empty()) continue;
        questions.push_back(task.hint_question);
        task_of_entry.push_back(t);
    }
    if (questions.empty()) {
        turn.reply_text = "No hints currently available.";
        return true;
    }
    const std::optional<int> chosen = front.choose_hint(questions);
    // No choice, or an index outside the list, costs nothing.
    if (!chosen || *chosen < 0 || static_cast<size_t>(*chosen) >= task_of_entry.size()) {
        turn.reply_text = "Good decision.";
        return true;
    }

    Task& task = adv.tasks[task_of_entry[static_cast<size_t>(*chosen)]];
    // Points are halved as soon as a question is chosen, before the hint is shown.
    halve_points(task);
    std::string hint = task.hint_subtle;
    if (!task.hint_sledgehammer.empty()) {
        const Answer another = front.message_box(
            {Icon::kQuestion, task.hint_question,
             task.hint_subtle + kNl + kNl + "Would you like another hint?"},
            Buttons::kYesNo);
        if (another == Answer::kYes) {
            front.message_box({Icon::kInformation, task.hint_question, task.hint_sledgehammer}, Buttons::kOk);
            // The sledgehammer hint zeroes the points instead of halving them again.
            forfeit_points(task);
            hint = task.hint_sledgehammer;
        }
    } else {
        front.message_box({Icon::kInformation, task.hint_question, task.hint_subtle}, Buttons::kOk);
    }
    turn.reply_text = task.hint_question + " - " + hint;
    return true;
}

}  // namespace vortan::runner
