/*
 * Rewrites every task number held in the adventure after the task list is renumbered, using remap
 * with the value at which each field's task numbers start. A field that named the removed task is
 * set to none. Where a field has a paired state, that state is zeroed as well. Kind-2 restrictions
 * naming the removed task are filtered out of their task.
 */
#include "generator/reference_walk.h"

namespace vortan {

using detail::remap;

namespace {

// Task numbers are 1-based with 0 = none. Returns false when the field named
// the removed task; the field is then cleared.
template <class Int>
bool remap_task(Int& number, const Renumbering& rn) {
    if (remap(number, 1, rn)) return true;
    // 0 is the "none" value for these fields.
    number = 0;
    return false;
}

}  // namespace

void renumber_task_references(Adventure& adv, const Renumbering& rn) {
    remap_task(adv.player.alt_task, rn);

    for (Room& room : adv.rooms) {
        for (i16& alt : room.alt_task) remap_task(alt, rn);
        for (Exit& exit : room.exits) {
            // The exit's task_state is zeroed too, so no state stays paired with task 0.
            if (!remap_task(exit.task, rn)) exit.task_state = 0;
        }
    }

    for (Object& ob : adv.objects) {
        if (!remap_task(ob.alt_task, rn)) ob.alt_task_state = 0;
    }

    for (Task& task : adv.tasks) {
        // Only kind-2 restrictions hold a task number in subject. The lambda returns false only
        // for one whose subject named the removed task; other kinds pass untouched.
        detail::filter_in_place(task.restrictions, [&](Restriction& r) {
            return r.kind != 2 || remap(r.subject, 1, rn);
        });
    }

    for (Event& ev : adv.events) {
        remap_task(ev.start_task, rn);
        remap_task(ev.finish_task, rn);
        // 0 none, 1 any task, k + 1 for task k.
        if (!remap(ev.pause_task, 2, rn)) ev.pause_task = ev.pause_task_state = 0;
        if (!remap(ev.resume_task, 2, rn)) ev.resume_task = ev.resume_task_state = 0;
    }

    for (Character& ch : adv.characters) {
        remap_task(ch.alt_task, rn);
        remap_task(ch.kill_task, rn);
        for (Topic& topic : ch.topics) remap_task(topic.task, rn);
        for (Walk& walk : ch.walks) {
            remap_task(walk.start_task, rn);
            remap_task(walk.meet_player_task, rn);
            remap_task(walk.meet_object_task, rn);
            remap_task(walk.end_task, rn);
        }
    }
}

}  // namespace vortan
