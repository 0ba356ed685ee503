/*
 * Evaluates one restriction of a task. passrest picks an evaluator by the restriction's kind, and
 * each evaluator returns pass, fail or silent fail. passrest then makes a plain failure the reply,
 * unless the call is a probe. The evaluators only read the adventure and the turn; passrest writes
 * nothing but the reply text.
 */
#include "runner/interpreter/restrictions.h"

#include <cstdint>
#include <string>

#include "runner/engine.h"

namespace vortan::runner {

namespace {

using i64 = std::int64_t;

// kFailSilently fails without the restriction's message ever becoming the reply.
enum class Result { kPass, kFail, kFailSilently };

Result object_state(const Engine& engine, const Restriction& r) {
    const Adventure& adv = engine.adv;
    // Subject 0 takes the object the command referred to; any other subject is 1-based and goes
    // through xns with the openable sub-list. An index outside the object list fails silently.
    int ob = r.subject == 0 ? engine.turn.referenced_object : xns(adv, r.subject - 1, SubList::kOpenable);
    if (ob < 0 || ob >= static_cast<int>(adv.objects.size())) return Result::kFailSilently;
    // Passes when open_state equals 6 minus the relation: relation 1 needs state 5, relation 2
    // needs state 4.
    return adv.objects[static_cast<size_t>(ob)].open_state == 6 - r.relation ? Result::kPass : Result::kFail;
}

Result task_state(const Adventure& adv, const Restriction& r) {
    // Subject 0 passes only while no task at all is done.
    if (r.subject == 0) {
        for (const Task& t : adv.tasks)
            if (t.done) return Result::kFail;
        return Result::kPass;
    }
    const size_t task = static_cast<size_t>(r.subject - 1);
    if (task >= adv.tasks.size()) return Result::kFail;
    // Subject n is task n-1: relation 0 passes when done is 1, relation 1 when done is 0.
    return adv.tasks[task].done == 1 - r.relation ? Result::kPass : Result::kFail;
}

// Index 0 yields `number` itself, and 1 to size yields that variable's value; anything else
// returns false and leaves `value` untouched.
bool variable_value(const Adventure& adv, i32 number, i64 index_plus_one, i64& value) {
    if (index_plus_one == 0) {
        value = number;
        return true;
    }
    if (index_plus_one < 1 || index_plus_one > static_cast<i64>(adv.variables.size())) return false;
    value = adv.variables[static_cast<size_t>(index_plus_one - 1)].value;
    return true;
}

Result variables(const Engine& engine, const Restriction& r) {
    const Adventure& adv = engine.adv;
    i64 v = 0, w = r.target;
    if (!variable_value(adv, engine.turn.referenced_number, r.subject, v)) return Result::kFail;
    int relation = r.relation;
    // Relations 10 to 15 compare against the variable whose 1-based index is target, not the
    // literal target: relation 12 with target 3 tests v == variables[2].value.
    if (relation >= 10 && relation <= 15) {
        if (r.target < 1 || !variable_value(adv, 0, r.target, w)) return Result::kFail;
        relation -= 10;
    }
    bool holds = false;
    switch (relation) {
    case 0: holds = v < w; break;
    case 1: holds = v <= w; break;
    case 2: holds = v == w; break;
    case 3: holds = v >= w; break;
    case 4: holds = v > w; break;
    case 5: holds = v != w; break;
    default: return Result::kFail;
    }
    return holds ? Result::kPass : Result::kFail;
}

}  // namespace

bool passrest(Engine& engine, int taskno, int restno, int running) {
    const Task& task = engine.adv.tasks.at(static_cast<size_t>(taskno));
    const Restriction& r = task.restrictions.at(static_cast<size_t>(restno));
    Result result = Result::kFail;
    switch (r.kind) {
    case 1: result = object_state(engine, r); break;
    case 2: result = task_state(engine.adv, r); break;
    case 4: result = variables(engine, r); break;
    default: result = Result::kFail; break;  // locations, player and characters: not evaluated yet
    }
    if (result == Result::kPass) return true;
    // Only a plain failure, with running non-zero and a non-empty message, replaces the reply.
    if (result == Result::kFail && running != 0 && !r.message.empty()) engine.turn.reply_text = r.message;
    return false;
}

}  // namespace vortan::runner
