#include "runner/world/walks.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/output/output.h"
#include "runner/state/object_queries.h"
#include "runner/world/triggered_task.h"
#include "runner/world/movement.h"

namespace vortan::runner {

namespace {

// Step room codes: 0 hidden, 1 the player's room, k room k - 1.
inline constexpr int kStepHidden = 0;
inline constexpr int kStepFollowPlayer = 1;

// Media slots of a character's texts: its sound and picture for entering
// the player's room, and for leaving it.
inline constexpr size_t kEnteringMedia = 2;
inline constexpr size_t kLeavingMedia = 3;

bool task_done(const Adventure& adv, int task_number) {
    return task_number >= 1 && task_number <= static_cast<int>(adv.tasks.size()) &&
           adv.tasks[static_cast<size_t>(task_number - 1)].done == 1;
}

bool stopped(const Adventure& adv, const Walk& walk) {
    return walk.end_task != 0 && task_done(adv, walk.end_task);
}

i32 total_turns(const Walk& walk) {
    long long total = 0;
    for (const WalkStep& step : walk.steps) total += std::max<int>(step.turns, 0);
    return static_cast<i32>(std::min<long long>(total, std::numeric_limits<i32>::max()));
}

void play_media(EngineState& engine, const Character& c, size_t slot) {
    if (!c.sounds[slot].empty()) engine.front.play_sound(c.sounds[slot]);
    if (!c.pictures[slot].empty()) engine.front.show_picture(c.pictures[slot]);
}

// The room a step leads to now; 0 when the step leads to no room.
int step_room(const Adventure& adv, int code) {
    const int room = code == kStepFollowPlayer ? adv.player.room : code - 1;
    return adv.valid_room(room) ? room : 0;
}

// Character `ch` takes one step of walk `w`.
void take_step(EngineState& engine, int ch, int w, int code) {
    Adventure& adv = engine.adv;
    std::string& reply = engine.turn.reply_text;
    if (code < kStepHidden) return;
    if (code == kStepHidden) {
        adv.characters[static_cast<size_t>(ch)].location = kCharHiddenByWalk;
        return;
    }
    const int destination = step_room(adv, code);
    if (destination == 0) return;  // a room that does not exist: the step is skipped
    const int here = adv.player.room;
    {
        Character& c = adv.characters[static_cast<size_t>(ch)];
        if (c.show_moves && c.location == here) {
            // Following the player reads from "room 0", which is nowhere.
            const std::string side = side_coming_from(adv, code - 1, here);
            if (side != "not moved" && side != "nowhere") {
                add_sentence_gap(engine.turn.reply_text);
                reply += c.name + " " + c.leave_text + (side == "outside" ? " " : " to ") + side + ".";
                c.seen = 1;
                play_media(engine, c, kLeavingMedia);
            }
        }
        const int from = c.location;
        c.location = static_cast<i16>(destination);
        if (destination == here) {
            if (c.show_moves && from != here && from != 0) {
                const std::string side = side_coming_from(adv, from, here);
                add_sentence_gap(engine.turn.reply_text);
                reply += c.name + " " + c.enter_text + (side == "nowhere" ? "" : " from " + side) + ".";
                c.seen = 1;
                play_media(engine, c, kEnteringMedia);
            }
        }
    }
    // The tasks may change anything, the walks included: read them afresh.
    const Walk& walk = adv.characters[static_cast<size_t>(ch)].walks[static_cast<size_t>(w)];
    const int meet_player_task = walk.meet_player_task;
    const int meet_object = walk.meet_object;
    const int meet_object_task = walk.meet_object_task;
    if (destination == here && meet_player_task != 0) run_task_as_typed(engine, meet_player_task);
    if (meet_object > 0 && meet_object_task != 0) {
        const int ob = sublist_object(adv, meet_object - 1, SubList::kDynamic);
        const int room = adv.characters[static_cast<size_t>(ch)].location;
        if (valid_object(adv, ob) && adv.valid_room(room) && adv.objects[static_cast<size_t>(ob)].location == room)
            run_task_as_typed(engine, meet_object_task);
    }
}

}  // namespace

void advance_walks(EngineState& engine, int ch) {
    Adventure& adv = engine.adv;
    if (adv.characters[static_cast<size_t>(ch)].location == kCharDead) return;
    const size_t walk_count = adv.characters[static_cast<size_t>(ch)].walks.size();
    for (size_t w = 0; w < walk_count; ++w) {
        if (engine.game.ended != kPlaying) return;
        std::vector<Walk>& walks = adv.characters[static_cast<size_t>(ch)].walks;
        Walk& walk = walks[w];
        if (walk.countdown > 0) --walk.countdown;
        bool applies = (walk.start_task == 0 || task_done(adv, walk.start_task)) && !stopped(adv, walk);
        if (walk.loop && applies && walk.countdown == 0) walk.countdown = total_turns(walk);
        // A later walk in force takes over (its countdown not yet lowered this turn).
        for (size_t later = w + 1; later < walk_count && applies; ++later) {
            const Walk& other = walks[later];
            const bool in_force =
                other.start_task == 0 || (task_done(adv, other.start_task) && other.countdown > 0);
            if (in_force && !stopped(adv, other)) applies = false;
        }
        if (!applies || walk.countdown <= 0) continue;

        // The steps whose remaining turns, counted from the end, equal the
        // countdown: one step, or a step followed by steps of 0 turns, which
        // are passed through in walk order so the walk ends where it should.
        std::vector<int> due;
        long long remaining = 0;
        for (size_t s = walk.steps.size(); s-- > 0;) {
            remaining += std::max<int>(walk.steps[s].turns, 0);
            if (remaining > 0 && remaining == walk.countdown) due.insert(due.begin(), walk.steps[s].dest);
        }
        for (int code : due) {
            if (engine.game.ended != kPlaying) return;
            if (adv.characters[static_cast<size_t>(ch)].location == kCharDead) return;
            take_step(engine, ch, static_cast<int>(w), code);
        }
    }
}

}  // namespace vortan::runner
