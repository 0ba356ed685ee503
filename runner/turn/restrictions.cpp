/*
 * Evaluates one task restriction by dispatching on its kind to a checker for object location,
 * openable state, task completion, player or character position, or a variable comparison. Each
 * checker returns pass, fail or fail silently and reads the turn's referenced object, character
 * and number. check_restriction reports that result without side effects. restriction_passes first
 * bounds-checks the task and restriction indices, and on a plain fail writes the restriction's
 * message into the reply unless the match is a probe.
 */
#include "runner/turn/restrictions.h"

#include <string>

#include "runner/state/engine_state.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

using Result = RestrictionResult;

Result pass_if(bool condition) { return condition ? Result::kPass : Result::kFail; }

// Location relations of kind 0, counted modulo 6.
enum LocationRelation { kInRoom = 0, kHeldBy, kWornBy, kVisibleTo, kInObject, kOnObject };
// For example, relation 8 is 8 % 6 = 2 (worn by) with must_not set, so it means "not worn by".
inline constexpr int kMustNotBe = 6;  // relations 6..11 negate 0..5

const Object& object_at(const Adventure& adv, int ob) { return adv.objects[static_cast<size_t>(ob)]; }

// "Player" (0), "Referenced character" (1) or character k - 2: the character
// index, -1 for the player, or -2 when nothing is referenced or the
// reference points outside the table.
inline constexpr int kThePlayer = -1;
inline constexpr int kNobody = -2;
// Code 1 resolves through the turn's referenced character and code 5 names character 3. Anything
// valid_character rejects, such as an unset reference, becomes kNobody.
int party(const EngineState& engine, int code) {
    if (code == 0) return kThePlayer;
    int ch = code == 1 ? engine.turn.referenced_character : code - 2;
    return valid_character(engine.adv, ch) ? ch : kNobody;
}

// Whether object `ob` stands in `relation` (0..5) to `target`.
bool object_in_relation(const EngineState& engine, int ob, int relation, int target) {
    const Adventure& adv = engine.adv;
    const Object& object = object_at(adv, ob);
    const int l = object.location;
    const int p = object.parent;
    switch (relation) {
    case kInRoom:
        // Target 0 here asks whether the object is hidden.
        return target == 0 ? l == loc::kHidden : l == target;
    case kHeldBy: {
        if (target == 0) {
            if (l == loc::kHeld || l == loc::kWorn) return true;
            // One level of containers only: a bag in the player's hands.
            if (l != loc::kInside || !valid_object(adv, p)) return false;
            int bag = object_at(adv, p).location;
            return bag == loc::kHeld || bag == loc::kWorn;
        }
        // Target 1 uses the referenced character and target k from 2 upward uses character k - 2.
        // ch >= 0 stops a negative reference from matching a parent of -1.
        int ch = target == 1 ? engine.turn.referenced_character : target - 2;
        return l == loc::kCharHeld && p == ch && ch >= 0;
    }
    case kWornBy: {
        if (target == 0) return l == loc::kWorn;
        int ch = target == 1 ? engine.turn.referenced_character : target - 2;
        return l == loc::kCharWorn && p == ch && ch >= 0;
    }
    case kVisibleTo:
        if (target == 0) return object_in_sight(adv, ob);
        return object_in_sight_of(adv, ob, target == 1 ? engine.turn.referenced_character : target - 2);
    case kInObject:
        // Target 0 inverts the test: the object must be in no container.
        if (target == 0) return l != loc::kInside;
        // Target k picks entry k - 1 of the containers sublist. p >= 0 keeps a negative lookup
        // result from matching.
        return l == loc::kInside && p == sublist_object(adv, target - 1, SubList::kContainers) && p >= 0;
    case kOnObject:
        if (target == 0) return l != loc::kOn;
        return l == loc::kOn && p == sublist_object(adv, target - 1, SubList::kSurfaces) && p >= 0;
    default:
        return false;
    }
}

Result object_location(const EngineState& engine, const Restriction& r) {
    const Adventure& adv = engine.adv;
    // An out-of-range relation is an ordinary fail, so its message is still shown.
    if (r.relation < 0 || r.relation >= 2 * kMustNotBe) return Result::kFail;
    const bool must_not = r.relation >= kMustNotBe;
    const int relation = r.relation % kMustNotBe;

    if (r.subject == 0 || r.subject == 1) {  // NO object / ANY object
        // A negated relation is never tested: "NO object must not be ..."
        // holds and "ANY object must not be ..." does not.
        if (must_not) return pass_if(r.subject == 0);
        // Static objects are skipped, and the loop stops at the first object found in the
        // relation.
        bool any = false;
        for (int ob = 0; ob < static_cast<int>(adv.objects.size()) && !any; ++ob)
            if (!object_at(adv, ob).is_static && object_in_relation(engine, ob, relation, r.target))
                any = true;
        // Subject 0 (NO object) passes only when none was found.
        return pass_if(r.subject == 1 ? any : !any);
    }

    // Subject 2 is the referenced object and subject k from 3 upward is entry k - 3 of the dynamic
    // sublist, so subject 4 is the second dynamic object.
    int ob = r.subject == 2 ? engine.turn.referenced_object : sublist_object(adv, r.subject - 3, SubList::kDynamic);
    if (!valid_object(adv, ob)) return Result::kFailSilently;
    // Comparing with must_not flips the test. For example, relation 7 (not held) passes exactly
    // when the object is not held.
    return pass_if(object_in_relation(engine, ob, relation, r.target) != must_not);
}

Result object_state(const EngineState& engine, const Restriction& r) {
    const Adventure& adv = engine.adv;
    // Subject 0 is the referenced object, otherwise entry subject - 1 of the openable sublist.
    int ob = r.subject == 0 ? engine.turn.referenced_object : sublist_object(adv, r.subject - 1, SubList::kOpenable);
    if (!valid_object(adv, ob)) return Result::kFailSilently;
    // Relation 0 asks for the object open, 1 for it closed.
    return pass_if(object_at(adv, ob).open_state == kOpen - r.relation);
}

Result task_state(const EngineState& engine, const Restriction& r) {
    const auto& tasks = engine.adv.tasks;
    if (r.subject == 0) {  // "NO tasks" are completed, whatever the relation
        for (const Task& t : tasks)
            if (t.done) return Result::kFail;
        return Result::kPass;
    }
    // A task number outside 1..size fails with the message.
    if (r.subject < 1 || r.subject > static_cast<int>(tasks.size())) return Result::kFail;
    // Relation 0 needs done == 1 and relation 1 needs done == 0.
    return pass_if(tasks[static_cast<size_t>(r.subject - 1)].done == 1 - r.relation);
}

// Characters are tested by their location. except skips one index, and -1 skips none.
bool anyone_in(const Adventure& adv, int room, int except) {
    for (int ch = 0; ch < static_cast<int>(adv.characters.size()); ++ch)
        if (ch != except && adv.characters[static_cast<size_t>(ch)].location == room) return true;
    return false;
}

// who must be kThePlayer or a valid character index, so callers reject kNobody first.
int room_of(const Adventure& adv, int who) {
    return who == kThePlayer ? adv.player.room : adv.characters[static_cast<size_t>(who)].location;
}

Result player_relation(const EngineState& engine, const Restriction& r) {
    const Adventure& adv = engine.adv;
    const Player& player = adv.player;
    switch (r.relation) {
    case 0:
    case 1: {
        if (r.target == 0) return Result::kFailSilently;  // the player with the player
        // Here the target must be a character, because kThePlayer is negative and also fails
        // silently.
        int ch = party(engine, r.target);
        if (ch < 0) return Result::kFailSilently;
        bool together = player.room == room_of(adv, ch);
        return pass_if(r.relation == 0 ? together : !together);
    }
    case 2:
    case 3: {
        // Company means any character in the player's room.
        bool company = anyone_in(adv, player.room, -1);
        return pass_if(r.relation == 2 ? !company : company);
    }
    case 4:
    case 5:
    case 6: {
        // Relations 4, 5 and 6 compare posture with 0, 1 and 2. Relation 6 looks up objects to lie
        // on, the others objects to sit or stand on, and target 0 requires on_object to be -1.
        SubList list = r.relation == 6 ? SubList::kLieOn : SubList::kSitStand;
        int on = r.target == 0 ? -1 : sublist_object(adv, r.target - 1, list);
        // A target missing from its sublist is an ordinary fail.
        if (r.target != 0 && on < 0) return Result::kFail;
        return pass_if(player.posture == r.relation - 4 && player.on_object == on);
    }
    case 7:
        // The target is compared with the gender value directly.
        return pass_if(player.gender == r.target);
    default:
        return Result::kFail;
    }
}

Result character_relation(const EngineState& engine, const Restriction& r) {
    const Adventure& adv = engine.adv;
    int subject = party(engine, r.subject);
    if (subject < 0) return Result::kFailSilently;
    const int where = room_of(adv, subject);
    switch (r.relation) {
    case 0:
    case 1: {
        // Unlike player_relation, the other party may be the player here: only kNobody is
        // rejected.
        int other = party(engine, r.target);
        if (other == kNobody) return Result::kFailSilently;
        bool together = where == room_of(adv, other);
        return pass_if(r.relation == 0 ? together : !together);
    }
    case 2:
    case 3: {
        // The player in the same room also counts as company.
        bool company = anyone_in(adv, where, subject) || adv.player.room == where;
        return pass_if(r.relation == 2 ? !company : company);
    }
    default:
        return Result::kFail;
    }
}

Result variables(const EngineState& engine, const Restriction& r) {
    const auto& vars = engine.adv.variables;
    auto value_of = [&vars](int k, i32& out) {
        // Variable numbers are 1-based, and a number out of range makes the caller fail with the
        // message.
        if (k < 1 || k > static_cast<int>(vars.size())) return false;
        out = vars[static_cast<size_t>(k - 1)].value;
        return true;
    };
    // Subject 0 compares the number referenced in the command.
    i32 v = engine.turn.referenced_number;
    if (r.subject != 0 && !value_of(r.subject, v)) return Result::kFail;
    i32 w = r.target;
    int relation = r.relation;
    // Relations 10..15 compare against another variable. For example, relation 12 with target 3
    // tests v == variable 3.
    if (relation >= 10) {
        if (!value_of(r.target, w)) return Result::kFail;
        relation -= 10;
    }
    switch (relation) {
    case 0: return pass_if(v < w);
    case 1: return pass_if(v <= w);
    case 2: return pass_if(v == w);
    case 3: return pass_if(v >= w);
    case 4: return pass_if(v > w);
    case 5: return pass_if(v != w);
    default: return Result::kFail;
    }
}

}  // namespace

RestrictionResult check_restriction(const EngineState& engine, const Restriction& restriction) {
    switch (restriction.kind) {
    case 0: return object_location(engine, restriction);
    case 1: return object_state(engine, restriction);
    case 2: return task_state(engine, restriction);
    case 3:
        // Kind 3 with subject 0 concerns the player; other subjects go through party as
        // characters.
        return restriction.subject == 0 ? player_relation(engine, restriction)
                                        : character_relation(engine, restriction);
    case 4: return variables(engine, restriction);
    default: return Result::kFail;
    }
}

bool restriction_passes(EngineState& engine, int taskno, int restno, TaskMatch match) {
    const auto& tasks = engine.adv.tasks;
    // Bad indices return false without touching the reply.
    if (taskno < 0 || taskno >= static_cast<int>(tasks.size())) return false;
    const auto& list = tasks[static_cast<size_t>(taskno)].restrictions;
    if (restno < 0 || restno >= static_cast<int>(list.size())) return false;
    const Restriction& restriction = list[static_cast<size_t>(restno)];

    Result result = check_restriction(engine, restriction);
    if (result == Result::kPass) return true;
    // A probe, or a task started by an event or a character, never leaves
    // a restriction's message behind.
    if (result == Result::kFail && match != TaskMatch::kProbe && !restriction.message.empty())
        engine.turn.reply_text = restriction.message;
    return false;
}

}  // namespace vortan::runner
