/*
 * Advances the author's timed events one turn at a time. events_turn calls event_turn for each
 * event in order. It then records, for each event with a start task, whether that task is now
 * completed, and event_turn compares against that record so a task-started event starts only in
 * the turn its task becomes completed. event_turn moves an event between waiting, running,
 * awaiting-task, paused and finished, counts its counter down, shows start, midway and finish
 * texts through show_text, and calls start_move or finish, which runs the finish moves and task
 * and may call event_turn again for earlier events. start_of_game_events starts waiting events
 * whose counter is already at or below zero.
 */
#include "runner/world/events.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/output/output.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"
#include "runner/world/triggered_task.h"

namespace vortan::runner {

namespace {

// Media slots of an event's texts.
enum EventMedia { kStartMedia = 0, kLookingMedia = 1, kMidwayMedia = 2, kFinishMedia = 4 };

// Move destinations.
inline constexpr int kToHidden = 0;
inline constexpr int kToPlayersHands = 1;
inline constexpr int kToPlayersRoom = 2;
// Destination codes from here up name rooms, as start_move and finish_move compute dest - 2: code
// 3 is room 1 and code 7 is room 5.
inline constexpr int kFirstRoomCode = 3;  // room code - 2

// Which moves happen when: the start move and the two finish moves.
inline constexpr size_t kStartMove = 2;

// Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768, so counters
// decremented through it stop at the i16 minimum.
i16 clamp16(long long value) {
    return static_cast<i16>(std::clamp<long long>(value, std::numeric_limits<i16>::min(),
                                                  std::numeric_limits<i16>::max()));
}

// min + Int(r × (max − min)) + extra, r single precision in [0,1).
i16 random_turns(EngineState& engine, i16 low, i16 high, int extra) {
    const float r = static_cast<float>(engine.random());
    const float span = static_cast<float>(high - low);
    // The float product is floored before the sum is clamped to i16: with low 2, high 5 and r 0.5
    // the span is 3 and floor(1.5) is 1, giving 3 plus extra.
    return clamp16(low + static_cast<long long>(std::floor(r * span)) + extra);
}
// The running length of an event; event_turn passes extra 1 when a start task starts the event and
// 0 otherwise.
i16 length_turns(EngineState& engine, const Event& e, int extra) {
    return random_turns(engine, e.length_min, e.length_max, extra);
}
// The start delay, drawn the same way between start_min and start_max, used when the event
// restarts after a delay.
i16 delay_turns(EngineState& engine, const Event& e) { return random_turns(engine, e.start_min, e.start_max, 0); }

// Task numbers are 1-based; 0 or anything past the task list counts as not done.
bool task_done(const Adventure& adv, int task_number) {
    return task_number >= 1 && task_number <= static_cast<int>(adv.tasks.size()) &&
           adv.tasks[static_cast<size_t>(task_number - 1)].done == 1;
}

// A pause or resume condition: selector 0 none, 1 any task, k task k - 2
// (0-based); state 0 the task must be completed, 1 it must not be.
bool condition_holds(const Adventure& adv, u8 selector, u8 state) {
    // Selector 0 means no condition, so an event without a pause task never pauses, and a paused
    // event without a resume task stays paused.
    if (selector == 0) return false;
    // State 0 wants done == 1 and state 1 wants done == 0; for example, selector 5 with state 0
    // holds when the task at index 3 is completed.
    const int wanted = 1 - state;
    if (selector == 1) {
        return std::any_of(adv.tasks.begin(), adv.tasks.end(),
                           [wanted](const Task& t) { return t.done == wanted; });
    }
    const size_t task = static_cast<size_t>(selector - 2);
    // Selectors past the task list never hold.
    return task < adv.tasks.size() && adv.tasks[task].done == wanted;
}

bool player_in_event_rooms(const Adventure& adv, const Event& e) {
    const int room = adv.player.room;
    // Event rooms are flags with room 1 at position 0; a player outside any valid room, or in a
    // room beyond the list, gets nothing.
    return adv.valid_room(room) && static_cast<size_t>(room - 1) < e.rooms.size() &&
           e.rooms[static_cast<size_t>(room - 1)] != 0;
}

// An event's text for a player in its rooms, with its sound and picture.
void show_text(EngineState& engine, const Event& e, const std::string& text, int media) {
    // An empty text or a player elsewhere gets neither the text nor its media.
    if (text.empty() || !player_in_event_rooms(engine.adv, e)) return;
    add_sentence_gap(engine.turn.reply_text);
    engine.turn.reply_text += text;
    // media picks the same slot in both lists: 0 for start, 2 or 3 for midway, 4 for finish.
    const std::string& sound = e.sounds[static_cast<size_t>(media)];
    const std::string& picture = e.pictures[static_cast<size_t>(media)];
    if (!sound.empty()) engine.front.play_sound(sound);
    if (!picture.empty()) engine.front.show_picture(picture);
}

// Clearing every flag leaves a static object in no room.
void clear_room_flags(Object& o) { std::fill(o.present_in.begin(), o.present_in.end(), u8{0}); }
void set_room_flag(Object& o, int room) {
    // present_in is indexed by the room number itself, so room must be at least 1 and below the
    // list size; other rooms are ignored.
    if (room >= 1 && static_cast<size_t>(room) < o.present_in.size()) o.present_in[static_cast<size_t>(room)] = 1;
}

// Moves object `ob` (0-based) to `location`; a dynamic object goes through
// the one routine that keeps weights and carried totals right.
void put(EngineState& engine, int ob, int location) { place_object(engine.adv, engine.changes, ob, location, -1); }

// The move made when the event starts.
void start_move(EngineState& engine, const Event& e) {
    Adventure& adv = engine.adv;
    // move_object is 1-based with 0 meaning no object; slot 2 is the start move, and slots 0 and 1
    // are the finish moves.
    const int ob = e.move_object[kStartMove] - 1;
    if (!valid_object(adv, ob)) return;
    engine.changes.object(ob);  // its place, or at least its seen flag
    Object& o = adv.objects[static_cast<size_t>(ob)];
    const int dest = e.move_dest[kStartMove];
    const int here = adv.player.room;
    // Hiding clears any static room flags as well as setting the location, so both kinds of object
    // vanish.
    if (dest == kToHidden) {
        clear_room_flags(o);
        put(engine, ob, loc::kHidden);
    } else if (dest == kToPlayersHands) {
        // A static object is never taken; a dynamic one becomes seen only if place_object
        // succeeds. Here static room flags are left as they are.
        if (!o.is_static && place_object(adv, engine.changes, ob, loc::kHeld, -1)) o.seen = 1;
    } else if (dest == kToPlayersRoom) {
        if (!adv.valid_room(here)) return;
        // A static object gains the player's room alongside any rooms it already has, a dynamic
        // one is moved there, and either way it becomes seen.
        if (o.is_static) set_room_flag(o, here);
        else put(engine, ob, here);
        o.seen = 1;
    } else if (dest >= kFirstRoomCode) {
        const int room = dest - 2;
        if (!adv.valid_room(room)) return;
        // At the start, a static object is moved to just that room, with its other room flags
        // cleared first.
        if (o.is_static) {
            clear_room_flags(o);
            set_room_flag(o, room);
        } else if (!place_object(adv, engine.changes, ob, room, -1)) {
            return;
        }
        // The object becomes seen only when it lands where the player is.
        if (room == here) o.seen = 1;
    }
}

// Finish move k (0 or 1).
void finish_move(EngineState& engine, const Event& e, size_t k) {
    Adventure& adv = engine.adv;
    // k selects finish slot 0 or 1; the moves differ from start_move only in how static objects
    // are handled.
    const int ob = e.move_object[k] - 1;
    if (!valid_object(adv, ob)) return;
    engine.changes.object(ob);  // its place, or at least its seen flag
    Object& o = adv.objects[static_cast<size_t>(ob)];
    const int dest = e.move_dest[k];
    const int here = adv.player.room;
    if (dest == kToHidden) {
        clear_room_flags(o);
        put(engine, ob, loc::kHidden);
    } else if (dest == kToPlayersHands) {
        // Taking to the hands clears static room flags first, even though only a dynamic object is
        // then placed.
        clear_room_flags(o);
        if (!o.is_static && place_object(adv, engine.changes, ob, loc::kHeld, -1)) o.seen = 1;
    } else if (dest == kToPlayersRoom) {
        if (!adv.valid_room(here)) return;
        if (o.is_static) set_room_flag(o, here);
        else put(engine, ob, here);
        o.seen = 1;
    } else if (dest >= kFirstRoomCode) {
        const int room = dest - 2;
        if (!adv.valid_room(room)) return;
        // Here a static object keeps its other rooms and gains this one.
        if (o.is_static) set_room_flag(o, room);
        else if (!place_object(adv, engine.changes, ob, room, -1)) return;
        if (room == here) o.seen = 1;
    }
}

// The finish text and both finish moves come before the finish task, so the task sees the objects
// already moved.
void finish(EngineState& engine, int n) {
    Adventure& adv = engine.adv;
    {
        // e is scoped to this block; after the finish task has run, the event is fetched again by
        // index.
        const Event& e = adv.events[static_cast<size_t>(n)];
        show_text(engine, e, e.finish_text, kFinishMedia);
        finish_move(engine, e, 0);
        finish_move(engine, e, 1);
    }
    const int finish_task = adv.events[static_cast<size_t>(n)].finish_task;
    // A finish_task of 0 or out of range goes straight to the restart choice.
    if (finish_task >= 1 && finish_task <= static_cast<int>(adv.tasks.size())) {
        // Undoing only marks the task not done and records the change; no task code runs.
        if (adv.events[static_cast<size_t>(n)].finish_task_undo == 1) {
            adv.tasks[static_cast<size_t>(finish_task - 1)].done = 0;
            engine.changes.task(finish_task - 1);
        } else {
            // When the finish task was still open, this event's last_task_done flag is cleared, so
            // that flag does not block this event's next awaiting-task check.
            if (!task_done(adv, finish_task)) adv.events[static_cast<size_t>(n)].last_task_done = 0;
            run_task_as_typed(engine, finish_task);
            // Earlier events waiting for that task would otherwise only see
            // it next turn; the later ones get their turn after this one.
            for (int earlier = 0; earlier < n && engine.game.ended == kPlaying; ++earlier)
                if (adv.events[static_cast<size_t>(earlier)].start_task == finish_task) event_turn(engine, earlier);
        }
    }
    Event& e = adv.events[static_cast<size_t>(n)];
    // The restart mode sets the next state. Restarting at once runs again for a fresh length
    // without start text or start move; restarting after a delay waits a new delay; any other mode
    // awaits the start task if there is one, or else finishes.
    switch (e.restart) {
    case kRestartAtOnce:
        e.counter = length_turns(engine, e, 0);
        e.state = kEventRunning;
        break;
    case kRestartAfterDelay:
        e.counter = delay_turns(engine, e);
        e.state = kEventWaiting;
        break;
    default:
        e.state = e.start_task != 0 ? kEventAwaitingTask : kEventFinished;
        break;
    }
}

}  // namespace

void event_turn(EngineState& engine, int n) {
    Adventure& adv = engine.adv;
    // Nothing runs once the game has ended, which also stops the nested calls made from finish.
    if (engine.game.ended != kPlaying) return;
    if (n < 0 || n >= static_cast<int>(adv.events.size())) return;
    Event& e = adv.events[static_cast<size_t>(n)];
    bool just_started = false;

    // A paused event resumes before anything else, so it can count down in the same turn.
    if (e.state == kEventPaused && condition_holds(adv, e.resume_task, e.resume_task_state))
        e.state = kEventRunning;

    if (e.state == kEventWaiting) {
        // A counter of 2 becomes 1 this turn and 0 the next, when the event starts.
        e.counter = clamp16(e.counter - 1);
        // A delay of 0 (or a counter set below 1) starts at once instead of never.
        if (e.counter <= 0) {
            // Started from a delay, the event gets no extra turn, and the decrement below happens
            // this same turn: length 3 becomes 2 now, then 1, then 0 when it finishes in its third
            // turn.
            e.counter = length_turns(engine, e, 0);
            e.state = kEventRunning;
            just_started = true;
        }
    } else if (e.state == kEventAwaitingTask) {
        // Only the turn in which the start task became completed starts it.
        if (e.start_task != 0 && task_done(adv, e.start_task) && e.last_task_done == 0) {
            // The extra turn offsets the decrement below: length 3 gives counter 4, which is 3 by
            // the end of this turn.
            e.counter = length_turns(engine, e, 1);
            e.state = kEventRunning;
            just_started = true;
        }
    }

    // A running event whose start task was done at the end of last turn but is done no longer goes
    // back to awaiting its task and skips the countdown.
    if (e.state == kEventRunning && e.start_task != 0 && !task_done(adv, e.start_task) && e.last_task_done != 0)
        e.state = kEventAwaitingTask;

    // The start text and start move happen once, in the turn the event leaves waiting or
    // awaiting-task.
    if (just_started) {
        show_text(engine, e, e.start_text, kStartMedia);
        start_move(engine, e);
    }

    if (e.state != kEventRunning) return;
    // If the pause condition holds but the resume condition also holds, nothing changes this turn;
    // otherwise the event stops here with its counter untouched.
    if (condition_holds(adv, e.pause_task, e.pause_task_state)) {
        e.state = kEventPaused;
        if (!condition_holds(adv, e.resume_task, e.resume_task_state)) return;
        e.state = kEventRunning;
    }
    // The decrement comes before the midway checks, so midway_turns counts the turns still left
    // after this one.
    e.counter = clamp16(e.counter - 1);
    // A length of 0 finishes in the turn the event starts.
    const int left = std::max<int>(e.counter, 0);
    for (size_t k = 0; k < 2; ++k)
        if (left == e.midway_turns[k]) show_text(engine, e, e.midway_text[k], kMidwayMedia + static_cast<int>(k));
    // finish may set a new counter and state for a restart.
    if (left == 0) finish(engine, n);
}

void events_turn(EngineState& engine) {
    Adventure& adv = engine.adv;
    if (engine.game.ended != kPlaying) return;
    const int count = static_cast<int>(adv.events.size());
    // Events run in list order, and the loop stops as soon as one ends the game.
    for (int n = 0; n < count && engine.game.ended == kPlaying; ++n) event_turn(engine, n);
    // Taken after every event has run, this snapshot is what event_turn compares against next
    // turn; events without a start task keep their last value.
    for (Event& e : adv.events)
        if (e.start_task != 0) e.last_task_done = task_done(adv, e.start_task) ? 1 : 0;
}

void start_of_game_events(EngineState& engine) {
    Adventure& adv = engine.adv;
    const int count = static_cast<int>(adv.events.size());
    for (int n = 0; n < count && engine.game.ended == kPlaying; ++n) {
        const Event& e = adv.events[static_cast<size_t>(n)];
        // Only events still waiting with a counter of 0 or less start here; event_turn's decrement
        // keeps the counter at or below zero, so its <= 0 test starts them.
        if (e.state == kEventWaiting && e.counter <= 0) event_turn(engine, n);
    }
}

}  // namespace vortan::runner
