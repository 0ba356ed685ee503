/*
 * Carries out a task's effects on the running game. execute_task marks the task done, starts the
 * character walks that wait for it and builds the reply from the task's texts. It then runs each
 * action through execute_action, which dispatches on the action's kind to helpers for objects, the
 * player, characters, open state, variables, score, game end and battle values. The helpers
 * resolve coded references through whose and the sublists, and they do nothing when a reference
 * names no valid item. Changes are recorded in engine.changes as they happen, and the end state
 * captured before the actions decides whether closing text is added.
 */
#include "runner/turn/actions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/turn/expression.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/state/play_clock.h"
#include "runner/world/room_view.h"
#include "runner/world/blows.h"
#include "runner/world/score.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"

namespace vortan::runner {

namespace {

Object& object_at(Adventure& adv, int ob) { return adv.objects[static_cast<size_t>(ob)]; }
Character& character_at(Adventure& adv, int ch) { return adv.characters[static_cast<size_t>(ch)]; }

// Run-time counters are 16-bit; absurd amounts stop at the ends of the range
// instead of wrapping round.
i16 clamp16(long long value) {
    // The sum is clamped in long long, so 32000 + 1000 gives 32767 instead of wrapping to a
    // negative value.
    return static_cast<i16>(std::clamp<long long>(value, std::numeric_limits<i16>::min(),
                                                  std::numeric_limits<i16>::max()));
}
// field + amount is computed in long long because amount is long long, so the clamp sees the true
// sum.
void add16(i16& field, long long amount) { field = clamp16(field + amount); }

// "Player" 0, "Referenced character" 1, character k - 2: the character, -1
// for the player, nullopt when the reference resolves to nobody.
inline constexpr int kThePlayer = -1;
// For example, code 0 gives -1 (the player), code 1 gives the turn's referenced character, and
// code 5 gives character 3. An index that is not a valid character gives nullopt.
std::optional<int> whose(const EngineState& engine, int code) {
    if (code == 0) return kThePlayer;
    int ch = code == 1 ? engine.turn.referenced_character : code - 2;
    if (!valid_character(engine.adv, ch)) return std::nullopt;
    return ch;
}

// ---- Move object ------------------------------------------------------------

enum MoveRelation { kToRoom = 0, kToGroup, kInside, kOnto, kCarriedBy, kWornBy, kSameRoomAs };

// Where an object is to go.
struct Destination {
    // The defaults describe a hidden object with no parent.
    i16 location = loc::kHidden;
    i16 parent = -1;
    std::optional<int> seen_if; // becomes seen when this object is seen
    bool seen = false;          // becomes seen at once
};

// The destination of a move action, or nullopt when it names nothing (the
// action then does nothing at all).
std::optional<Destination> move_destination(EngineState& engine, const Action& a) {
    Adventure& adv = engine.adv;
    Destination d;
    switch (a.relation) {
    case kToRoom:
        // Target 0 returns the default destination: hidden and not seen.
        if (a.target == 0) return d;  // hidden
        if (!adv.valid_room(a.target)) return std::nullopt;
        d.location = static_cast<i16>(a.target);
        // An object moved into the player's current room becomes seen.
        d.seen = a.target == adv.player.room;
        return d;
    case kToGroup:
        // An empty group hides the object.
        d.location = static_cast<i16>(random_room_of_group(engine, a.target));
        // The > 0 test stops a hidden result from ever counting as the player's room.
        d.seen = d.location > 0 && d.location == adv.player.room;
        return d;
    case kInside:
    case kOnto: {
        const bool inside = a.relation == kInside;
        // a.target indexes the containers or surfaces sublist, not the object list. The holder's
        // seen flag is consulted later through seen_if, at the time of the move.
        int holder = sublist_object(adv, a.target, inside ? SubList::kContainers : SubList::kSurfaces);
        if (!valid_object(adv, holder)) return std::nullopt;
        d.location = inside ? loc::kInside : loc::kOn;
        d.parent = static_cast<i16>(holder);
        d.seen_if = holder;
        return d;
    }
    case kCarriedBy:
    case kWornBy: {
        const bool worn = a.relation == kWornBy;
        auto who = whose(engine, a.target);
        if (!who) return std::nullopt;
        if (*who == kThePlayer) {
            d.location = worn ? loc::kWorn : loc::kHeld;
            d.seen = true;
        } else {
            // Things given to a character are not marked seen here; only the player's are.
            d.location = worn ? loc::kCharWorn : loc::kCharHeld;
            d.parent = static_cast<i16>(*who);
        }
        return d;
    }
    case kSameRoomAs: {
        auto who = whose(engine, a.target);
        if (!who) return std::nullopt;
        int room = *who == kThePlayer ? adv.player.room : character_at(adv, *who).location;
        // A character that is nowhere (or dead) takes the object out of play.
        d.location = adv.valid_room(room) ? static_cast<i16>(room) : loc::kHidden;
        d.seen = d.location > 0 && d.location == adv.player.room;
        return d;
    }
    // Unknown relation codes name nothing, so the whole action is dropped.
    default:
        return std::nullopt;
    }
}

void move_one_object(EngineState& engine, int ob, const Destination& d) {
    Adventure& adv = engine.adv;
    // When place_object refuses, neither the seen flag nor the "it" referent changes.
    if (!place_object(adv, engine.changes, ob, d.location, d.parent)) return;
    Object& o = object_at(adv, ob);
    // An object put in or on a holder that is already seen becomes seen with it.
    if (d.seen || (d.seen_if && object_at(adv, *d.seen_if).seen)) {
        o.seen = 1;
        engine.changes.object(ob);
    }

    // A seen object that is now in sight becomes what "it" refers to, using its stored name.
    if (o.seen && object_in_sight(adv, ob)) {
        engine.referents.it_shown = object_name(adv, ob, NameMode::kAsStored);
        engine.referents.it_text = engine.referents.it_shown;
    }
}

void move_objects(EngineState& engine, const Action& a) {
    Adventure& adv = engine.adv;
    std::vector<int> objects;
    switch (a.subject) {
    case 0:
    case 1: {
        // Subject 0 moves everything the player holds, and subject 1 everything the player wears.
        // The list is collected before any object moves.
        const i16 where = a.subject == 0 ? loc::kHeld : loc::kWorn;
        for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob)
            if (object_at(adv, ob).location == where) objects.push_back(ob);
        break;
    }
    case 2:
        objects.push_back(engine.turn.referenced_object);
        break;
    default:
        // Subject k of 3 or more names entry k - 3 of the dynamic-object sublist.
        objects.push_back(sublist_object(adv, a.subject - 3, SubList::kDynamic));
        break;
    }
    // Entries that are not valid objects are dropped, such as the referenced object when none is
    // set.
    std::erase_if(objects, [&adv](int ob) { return !valid_object(adv, ob); });
    if (objects.empty()) return;
    // The destination is worked out once for all the objects, so a group move puts them all in the
    // same random room. It is worked out only after something was found to move.
    auto destination = move_destination(engine, a);
    if (!destination) return;
    for (int ob : objects) move_one_object(engine, ob, *destination);
}

// ---- Move player or characters ------------------------------------------------

void player_arrives(EngineState& engine, int room) {
    Adventure& adv = engine.adv;
    // An invalid room, such as one from an empty group, leaves the player where they are.
    if (!adv.valid_room(room)) return;
    adv.player.room = static_cast<i16>(room);
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob)
        if (object_at(adv, ob).is_static && static_present_in(adv, ob, room)) {
            object_at(adv, ob).seen = 1;
            engine.changes.object(ob);
        }
    adv.room(room).visited = 1;
    // The change record takes room - 1, while adv.room takes the room number itself.
    engine.changes.room(room - 1);
    // Arriving resets the posture to 0 and leaves the player on no object.
    adv.player.posture = 0;
    adv.player.on_object = -1;
}

void move_player(EngineState& engine, const Action& a) {
    Adventure& adv = engine.adv;
    switch (a.relation) {
    case 0:
        // List position 0 is room 1.
        player_arrives(engine, a.target + 1);  // the list holds the rooms only
        break;
    case 1:
        player_arrives(engine, random_room_of_group(engine, a.target));
        break;
    case 2:
        if (valid_character(adv, a.target)) player_arrives(engine, character_at(adv, a.target).location);
        break;
    case 3:
    case 4:
    case 5: {
        SubList list = a.relation == 5 ? SubList::kLieOn : SubList::kSitStand;
        // Target 0 means no object. Otherwise target - 1 indexes the sit/stand sublist (relations
        // 3 and 4) or the lie sublist (relation 5).
        int on = a.target == 0 ? -1 : sublist_object(adv, a.target - 1, list);
        // An entry that resolves to no object leaves the posture unchanged.
        if (a.target != 0 && on < 0) return;
        // Relations 3, 4 and 5 give postures 0, 1 and 2.
        adv.player.posture = a.relation - 3;
        adv.player.on_object = static_cast<i16>(on);
        break;
    }
    default:
        break;
    }
}

void move_character(EngineState& engine, const Action& a) {
    Adventure& adv = engine.adv;
    auto who = whose(engine, a.subject);
    // Subject 0 was already sent to move_player, so a player result from whose is ignored here.
    if (!who || *who == kThePlayer) return;
    Character& c = character_at(adv, *who);
    switch (a.relation) {
    case 0:  // 0 takes the character out of play
        // Any other value outside the valid rooms leaves the character where it is.
        if (a.target == 0 || adv.valid_room(a.target)) c.location = static_cast<i16>(a.target);
        break;
    case 1: {
        int room = random_room_of_group(engine, a.target);
        // A group that yields no room leaves the character in place, whereas an object is hidden
        // in that case.
        if (room > 0) c.location = static_cast<i16>(room);
        break;
    }
    case 2:
        // The other character's location is copied as it is, whatever it holds.
        if (valid_character(adv, a.target)) c.location = character_at(adv, a.target).location;
        break;
    default:
        break;  // postures are the player's only
    }
}

// ---- Variables ----------------------------------------------------------------

void variable_limit_error(EngineState& engine) {
    display(engine, std::string(kNl) + kVariableLimitError + kNl, kCommandStyle);
}

void change_variable(EngineState& engine, const Action& a) {
    Adventure& adv = engine.adv;
    // A variable index out of range makes the action do nothing.
    if (a.subject < 0 || a.subject >= static_cast<int>(adv.variables.size())) return;
    Variable& variable = adv.variables[static_cast<size_t>(a.subject)];
    const long long v = variable.value;
    // The random draw is narrowed to float, then scaled over the inclusive range. For example, r =
    // 0.5 with low 1 and high 6 gives 1 + floor(0.5 * 6) = 4.
    auto random_between = [&engine](long long low, long long high) {
        const float r = static_cast<float>(engine.random());
        return low + static_cast<long long>(std::floor(r * static_cast<double>(high - low + 1)));
    };
    long long result = v;
    switch (a.relation) {
    // Relations: 0 sets the value, 1 adds, 2 sets a random value, 3 adds a random value, 4 takes
    // the referenced number, 5 evaluates an expression.
    case 0: result = a.target; break;
    case 1: result = v + a.target; break;
    case 2: result = random_between(a.target, a.target2); break;
    case 3: result = v + random_between(a.target, a.target2); break;
    case 4: result = engine.turn.referenced_number; break;
    case 5: {
        ExpressionValues values;
        values.max_score = adv.max_score;
        values.number = engine.turn.referenced_number;
        values.score = adv.score;
        values.time = seconds_played(engine);
        values.turns = adv.turns;
        values.version = expression_version_number(3, 9, 0, 20);
        ExpressionResult value = evaluate_expression(a.expression, adv.variables, values,
                                                     [&engine] { return engine.random(); });
        // A warning is shown, but its value is still stored unless the arithmetic failed.
        if (!value.warning.empty())
            engine.front.message_box({Icon::kWarning, "", value.warning}, Buttons::kOk);
        if (value.status == ExpressionStatus::kArithmeticFailed) {
            variable_limit_error(engine);
            return;
        }
        result = value.value;  // a bad expression gives 0
        break;
    }
    default:
        return;
    }
    // A result outside the 32-bit range leaves the variable unchanged. For example, 2147483647 + 1
    // shows the limit error instead.
    if (result < std::numeric_limits<i32>::min() || result > std::numeric_limits<i32>::max()) {
        variable_limit_error(engine);
        return;
    }
    variable.value = static_cast<i32>(result);
}

// ---- Score, end of game, battle options ---------------------------------------

void change_score(EngineState& engine, Task& task, i32 amount) {
    // A reward counts once per task; a penalty every time.
    if (task.scored && amount >= 0) return;
    // The sum is taken in long long and clamped, so the score never wraps.
    const long long score = static_cast<long long>(engine.adv.score) + amount;
    engine.adv.score = static_cast<i32>(std::clamp<long long>(score, std::numeric_limits<i32>::min(),
                                                              std::numeric_limits<i32>::max()));
    // The flag is set on penalties too, so any later reward from this task is refused.
    task.scored = 1;
}

void end_game(EngineState& engine, int how) {
    switch (how) {
    // 0 won, 1 ended without a win, 2 killed; any other value leaves the game running.
    case 0: engine.game.ended = kWon; break;
    case 1: engine.game.ended = kEndedWithoutWin; break;
    case 2: engine.game.ended = kKilled; break;
    default: break;
    }
}

// The action lists "Ally", "Neutral", "Enemy"; a character's attitude codes
// are 0 neutral, 1 ally, 2 enemy.
std::optional<u8> attitude_code(int list_position) {
    switch (list_position) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 2;
    default: return std::nullopt;
    }
}

enum BattleOption { kAttitude = 0, kStamina, kMaxStamina, kStrength, kMaxStrength, kDefense,
                    kMaxDefense, kSpeed };

void battle_options(EngineState& engine, const Action& a) {
    Adventure& adv = engine.adv;
    // Attitude and speed use their own code for whose, and it has no entry for the player.
    if (a.subject == kAttitude || a.subject == kSpeed) {
        // Whose: 0 the referenced character, k character k - 1.
        int ch = a.relation == 0 ? engine.turn.referenced_character : a.relation - 1;
        if (!valid_character(adv, ch)) return;
        Character& c = character_at(adv, ch);
        if (a.subject == kAttitude) {
            if (auto code = attitude_code(a.target)) c.attitude = *code;
        } else if (a.target >= 0 && a.target <= 4) {
            c.speed = static_cast<u8>(a.target);
        }
        return;
    }
    // Subjects outside stamina to maximum defense are ignored.
    if (a.subject < kStamina || a.subject > kMaxDefense) return;
    auto who = whose(engine, a.relation);
    if (!who) return;
    Player& p = adv.player;
    const bool player = *who == kThePlayer;
    Character* c = player ? nullptr : &character_at(adv, *who);
    // These references point either at the player's fields or at the character's, so one switch
    // serves both.
    i16& stamina = player ? p.stamina : c->stamina;
    i16& attack = player ? p.attack : c->attack;
    i16& defense = player ? p.defense : c->defense;
    i16& max_stamina = player ? p.max_stamina : c->max_stamina;
    i16& max_attack = player ? p.max_attack : c->max_attack;
    i16& max_defense = player ? p.max_defense : c->max_defense;
    switch (a.subject) {
    // Current values are capped by their maximum but not raised from below. For example, stamina 8
    // with maximum 10 and +5 gives 10.
    case kStamina: stamina = std::min(clamp16(stamina + a.target), max_stamina); break;
    case kStrength: attack = std::min(clamp16(attack + a.target), max_attack); break;
    case kDefense: defense = std::min(clamp16(defense + a.target), max_defense); break;
    // Lowering a maximum leaves a current value above it untouched.
    case kMaxStamina: add16(max_stamina, a.target); break;
    case kMaxStrength: add16(max_attack, a.target); break;
    case kMaxDefense: add16(max_defense, a.target); break;
    default: break;
    }
    // Only characters are killed here: one whose stamina falls below 1 and who is not already
    // dead. The player's stamina is not checked.
    if (!player && c->stamina < 1 && c->location != kCharDead) kill_character(engine, *who);
}

}  // namespace

void execute_action(EngineState& engine, int taskno, int actionno) {
    Adventure& adv = engine.adv;
    // Indices out of range for the task or its actions are ignored.
    if (taskno < 0 || taskno >= static_cast<int>(adv.tasks.size())) return;
    Task& task = adv.tasks[static_cast<size_t>(taskno)];
    if (actionno < 0 || actionno >= static_cast<int>(task.actions.size())) return;
    // The action is copied, so it stays whole even if carrying it out runs more of the adventure
    // through a character's death.
    const Action action = task.actions[static_cast<size_t>(actionno)];
    switch (action.kind) {
    case 0: move_objects(engine, action); break;
    case 1:
        // Subject 0 moves the player. Any other subject goes through whose, where 1 is the
        // referenced character and k is character k - 2.
        if (action.subject == 0) move_player(engine, action);
        else move_character(engine, action);
        break;
    case 2: {
        // The subject indexes the openable sublist. Relation 0 opens, 1 closes, and any other
        // value is ignored.
        int ob = sublist_object(adv, action.subject, SubList::kOpenable);
        if (valid_object(adv, ob) && (action.relation == 0 || action.relation == 1)) {
            object_at(adv, ob).open_state = action.relation == 0 ? kOpen : kClosed;
            engine.changes.object(ob);
        }
        break;
    }
    case 3: change_variable(engine, action); break;
    case 4:
        // The subject carries the score amount. The task change is recorded even when a reward is
        // refused.
        change_score(engine, task, action.subject);
        engine.changes.task(taskno);
        break;
    case 5: end_game(engine, action.subject); break;
    case 6: battle_options(engine, action); break;
    default: break;
    }
}

void execute_task(EngineState& engine, int taskno, TaskRun how) {
    Adventure& adv = engine.adv;
    if (taskno < 0 || taskno >= static_cast<int>(adv.tasks.size())) return;
    // Captured first, so only an ending caused by this task's own actions adds the closing text.
    const int end_state_before = engine.game.ended;
    {
        Task& task = adv.tasks[static_cast<size_t>(taskno)];
        task.done = 1;
        engine.changes.task(taskno);
        if (!task.sound.empty()) engine.front.play_sound(task.sound);
        if (!task.picture.empty()) engine.front.show_picture(task.picture);
    }
    engine.turn.task_executed = true;

    // The walks that wait for this task set off.
    for (Character& c : adv.characters)
        for (Walk& walk : c.walks)
            if (walk.start_task == taskno + 1) {
                long long turns = 1;
                // The countdown is 1 plus every step's turns. For example, steps of 2 and 3 turns
                // give 6.
                for (const WalkStep& step : walk.steps) turns += step.turns;
                walk.countdown = static_cast<i32>(
                    std::clamp<long long>(turns, 0, std::numeric_limits<i32>::max()));
            }

    // Copies: the actions may run a character's death and with it more of
    // the adventure, but the task's own texts are what this task shows.
    const Task& task = adv.tasks[static_cast<size_t>(taskno)];
    const std::string message = task.completion_msg;
    const std::string extra = task.extra_msg;
    const int show_room = task.show_room;
    std::string& reply = engine.turn.reply_text;
    // A triggered task appends its message after a sentence gap. If the game had already ended,
    // the message goes before the existing reply. Otherwise it replaces the reply.
    if (how == TaskRun::kTriggered) {
        add_sentence_gap(engine.turn.reply_text);
        reply += message;
    } else if (end_state_before != kPlaying) {
        reply = message + reply;
    } else {
        reply = message;
    }
    // The room is shown only for a valid room number, and its view follows the completion message.
    if (show_room > 0 && adv.valid_room(show_room)) {
        add_sentence_gap(engine.turn.reply_text);
        view_room(engine, show_room, false);
    }
    if (!extra.empty()) {
        add_sentence_gap(engine.turn.reply_text);
        reply += extra;
    }

    // The count is read afresh, and execute_action checks each index again as it runs.
    const int actions = static_cast<int>(adv.tasks[static_cast<size_t>(taskno)].actions.size());
    for (int a = 0; a < actions; ++a) execute_action(engine, taskno, a);

    // On a win, a gap precedes the win sound and picture, and the closing text follows directly
    // for every kind of ending.
    if (end_state_before == kPlaying && engine.game.ended != kPlaying) {
        if (engine.game.ended == kWon) {
            add_sentence_gap(engine.turn.reply_text);
            if (!adv.win_sound.empty()) engine.front.play_sound(adv.win_sound);
            if (!adv.win_picture.empty()) engine.front.show_picture(adv.win_picture);
        }
        reply += closing_text(adv, engine.game.ended);
    }
}

}  // namespace vortan::runner
