/*
 * Builds lists of reference probes, one list per kind of record a reference can name: rooms,
 * tasks, characters, variables, room groups, the members of one object class, and the object
 * table. Each probe pairs encode, which turns a position in the numbering into the stored value,
 * with a plant that writes one reference, mostly into a fresh record labelled "probe", and a read
 * that finds that record again by its label. The read returns the reference followed by its
 * companion fields. restriction_probe, action_probe and walk_probe give many shapes one reading
 * layout, and field_probe wraps hand-written pairs. plant must run before read, and gone is the
 * reading expected once the named record is deleted.
 */
#include "probes.h"

#include "rich_adventure.h"

namespace vortan::test {

namespace {

// Every find_* helper picks the planted record out of the ones rich_adventure already holds by
// this label. The search stops at the first match, so a second labelled record would shadow the
// first.
constexpr const char* kLabel = "probe";

// A probe's position p in a numbering is stored as p + offset, so plus(1) writes position 0 as 1
// and plus(0) writes it unchanged. Offsets differ from probe to probe because each field stores
// its references in its own form.
std::function<i32(int)> plus(int offset) {
    return [offset](int pos) { return static_cast<i32>(pos + offset); };
}

// The appended task gets the label as its first command and one zero room flag per room, so its
// flag list fits the adventure. The returned reference points into adv.tasks and is used at once,
// before any later push_back could move the vector.
Task& new_task(Adventure& adv) {
    Task task;
    task.commands[0] = kLabel;
    task.rooms.assign(static_cast<size_t>(adv.room_count()), 0);
    adv.tasks.push_back(task);
    return adv.tasks.back();
}
// A linear scan returns the labelled task, or null once it has been deleted; each read turns that
// null into kCarrierLost.
const Task* find_task(const Adventure& adv) {
    for (const Task& task : adv.tasks)
        if (task.commands[0] == kLabel) return &task;
    return nullptr;
}

// The object gets a prefix, the label as its name, and size and weight 2; callers set its
// location, parent or class flags afterwards.
Object& new_object(Adventure& adv) {
    Object ob;
    ob.prefix = "a";
    ob.name = kLabel;
    ob.size = 2;
    ob.weight = 2;
    adv.objects.push_back(ob);
    return adv.objects.back();
}
const Object* find_object(const Adventure& adv) {
    for (const Object& ob : adv.objects)
        if (ob.name == kLabel) return &ob;
    return nullptr;
}

// This is the event counterpart of new_task, with its room flag list sized to the room count.
Event& new_event(Adventure& adv) {
    Event ev;
    ev.name = kLabel;
    ev.rooms.assign(static_cast<size_t>(adv.room_count()), 0);
    adv.events.push_back(ev);
    return adv.events.back();
}
const Event* find_event(const Adventure& adv) {
    for (const Event& ev : adv.events)
        if (ev.name == kLabel) return &ev;
    return nullptr;
}

// The character starts in the hall; probes that test a location overwrite it.
Character& new_character(Adventure& adv) {
    Character ch;
    ch.name = kLabel;
    ch.location = kHall;
    adv.characters.push_back(ch);
    return adv.characters.back();
}
const Character* find_character(const Adventure& adv) {
    for (const Character& ch : adv.characters)
        if (ch.name == kLabel) return &ch;
    return nullptr;
}

// A carrier lost altogether would be a fault of its own: read it as a
// reading no expectation can match.
const Reading kCarrierLost = std::vector<i32>{-12345};

// The carrier is one restriction on a new labelled task. field is a pointer to member choosing
// which i32 of the restriction holds the reference, and the rest of shape is fixed context such as
// kind and relation. gone is nullopt: once the named record goes, the restriction itself is
// expected to be removed.
Probe restriction_probe(std::string name, Restriction shape, i32 Restriction::*field,
                        std::function<i32(int)> encode) {
    shape.message = "probe message";
    return Probe{
        std::move(name), std::move(encode),
        [shape, field](Adventure& adv, i32 value) {
            // shape is captured by value and copied on each plant, so every plant starts from the
            // same restriction.
            Restriction r = shape;
            r.*field = value;
            new_task(adv).restrictions.push_back(r);
        },
        [field](const Adventure& adv) -> Reading {
            const Task* task = find_task(adv);
            if (!task) return kCarrierLost;
            // A task that is still there but has no restriction means the restriction was dropped,
            // which reads as empty and matches gone.
            if (task->restrictions.empty()) return std::nullopt;
            const Restriction& r = task->restrictions.front();
            // The probed value comes first, then kind, then whichever of subject, relation and
            // target was not probed, in that order. For example, restriction_task_state (kind 2,
            // relation 1, subject probed) planted with task position 4 under plus(1) stores 5 and
            // reads {5, 2, 1, 0}.
            std::vector<i32> out{r.*field, r.kind};
            for (i32 Restriction::*other : {&Restriction::subject, &Restriction::relation, &Restriction::target})
                if (other != field) out.push_back(r.*other);
            return out;
        },
        std::nullopt};
}

// This mirrors restriction_probe, with one action on the labelled task carrying the reference;
// gone is again nullopt, so the action is expected to vanish with its record.
Probe action_probe(std::string name, Action shape, i32 Action::*field,
                   std::function<i32(int)> encode) {
    return Probe{
        std::move(name), std::move(encode),
        [shape, field](Adventure& adv, i32 value) {
            Action a = shape;
            a.*field = value;
            new_task(adv).actions.push_back(a);
        },
        [field](const Adventure& adv) -> Reading {
            const Task* task = find_task(adv);
            if (!task) return kCarrierLost;
            if (task->actions.empty()) return std::nullopt;
            const Action& a = task->actions.front();
            // target2 joins the companion fields. action_move_player_to_room (kind 1, target
            // probed, plus(0)) with room position 3 reads {3, 1, 0, 0, 0}.
            std::vector<i32> out{a.*field, a.kind};
            for (i32 Action::*other : {&Action::subject, &Action::relation, &Action::target, &Action::target2})
                if (other != field) out.push_back(a.*other);
            return out;
        },
        std::nullopt};
}

// A plain field: `plant` stores the value, `read` returns the reading.
Probe field_probe(std::string name, std::function<i32(int)> encode,
                  std::function<void(Adventure&, i32)> plant,
                  std::function<Reading(const Adventure&)> read, Reading gone) {
    // Unlike the restriction and action builders, the caller supplies gone, because a cleared
    // field leaves a value behind instead of disappearing.
    return Probe{std::move(name), std::move(encode), std::move(plant), std::move(read), std::move(gone)};
}

// Both overloads name the same exit slot of the hall, so plant and read meet there; planting
// replaces whatever exit the slot held.
Exit& hall_spare_exit(Adventure& adv) { return adv.room(kHall).exits[kNorthWest]; }
const Exit& hall_spare_exit(const Adventure& adv) { return adv.room(kHall).exits[kNorthWest]; }

// dest comes first because it is the probed field; task and task_state follow as companions.
Reading exit_reading(const Adventure& adv) {
    const Exit& e = hall_spare_exit(adv);
    return std::vector<i32>{e.dest, e.task, e.task_state};
}

// A character with one walk in which `field` holds the probed value.
Probe walk_probe(std::string name, std::function<i32(int)> encode, i16 Walk::*field, Reading gone) {
    // The carrier is one walk of a new labelled character. A missing character or an empty walk
    // list reads as kCarrierLost, because only a field inside the walk is expected to change.
    return field_probe(
        std::move(name), std::move(encode),
        [field](Adventure& adv, i32 value) {
            Walk walk;
            // The single step keeps the walk from being empty; it takes no part in the reading.
            walk.steps = {{static_cast<i16>(kKitchen + 1), 2}};
            walk.meet_object = 2;  // the coin, the second dynamic object
            walk.meet_object_task = 2;
            // The probed field is written last, so when it is meet_object or meet_object_task it
            // replaces the value 2 set just above.
            walk.*field = static_cast<i16>(value);
            new_character(adv).walks.push_back(walk);
        },
        [field](const Adventure& adv) -> Reading {
            const Character* ch = find_character(adv);
            if (!ch || ch->walks.empty()) return kCarrierLost;
            const Walk& w = ch->walks.front();
            // After the probed field come start_task, meet_player_task, meet_object,
            // meet_object_task and end_task, minus the probed one; the i16 values widen to i32.
            std::vector<i32> out{w.*field};
            for (i16 Walk::*other : {&Walk::start_task, &Walk::meet_player_task, &Walk::meet_object,
                                     &Walk::meet_object_task, &Walk::end_task})
                if (other != field) out.push_back(w.*other);
            return out;
        },
        std::move(gone));
}

}  // namespace

std::vector<Probe> room_probes() {
    // exit_dest stores room p as p + 1, with task 1 and state 1 riding along; gone {0, 0, 0}
    // expects the whole exit cleared. object_in_room stores room p as p + 4, past the location
    // codes 0 to 3 that other probes and tests use for hidden, held, inside and on; gone {0}
    // expects the object hidden.
    return {
        field_probe(
            "exit_dest", plus(1),
            [](Adventure& adv, i32 v) { hall_spare_exit(adv) = Exit{static_cast<i16>(v), 1, 1}; },
            exit_reading, std::vector<i32>{0, 0, 0}),
        field_probe(
            "object_in_room", plus(4),
            [](Adventure& adv, i32 v) { new_object(adv).location = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading {
                const Object* ob = find_object(adv);
                if (!ob) return kCarrierLost;
                return std::vector<i32>{ob->location};
            },
            std::vector<i32>{0}),
        field_probe(
            "task_show_room", plus(1),
            [](Adventure& adv, i32 v) { new_task(adv).show_room = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading {
                const Task* t = find_task(adv);
                if (!t) return kCarrierLost;
                return std::vector<i32>{t->show_room};
            },
            std::vector<i32>{0}),
        restriction_probe("restriction_object_in_room", {0, 3, 0, 0, ""}, &Restriction::target, plus(1)),
        restriction_probe("restriction_object_not_in_room", {0, 1, 6, 0, ""}, &Restriction::target, plus(1)),
        action_probe("action_move_object_to_room", {0, 3, 0, 0, 0, ""}, &Action::target, plus(1)),
        action_probe("action_move_player_to_room", {1, 0, 0, 0, 0, ""}, &Action::target, plus(0)),
        action_probe("action_move_character_to_room", {1, 2, 0, 0, 0, ""}, &Action::target, plus(1)),
        field_probe(
            "event_move_dest", plus(3),
            [](Adventure& adv, i32 v) {
                // The second move slot is used. Its object is set to kCoin + 1, so gone {0, kCoin
                // + 1} expects only the destination cleared and the object kept.
                Event& ev = new_event(adv);
                ev.move_object[1] = kCoin + 1;
                ev.move_dest[1] = static_cast<i16>(v);
            },
            [](const Adventure& adv) -> Reading {
                const Event* ev = find_event(adv);
                if (!ev) return kCarrierLost;
                return std::vector<i32>{ev->move_dest[1], ev->move_object[1]};
            },
            std::vector<i32>{0, kCoin + 1}),
        field_probe(
            "character_location", plus(1),
            [](Adventure& adv, i32 v) { new_character(adv).location = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading {
                const Character* ch = find_character(adv);
                if (!ch) return kCarrierLost;
                return std::vector<i32>{ch->location};
            },
            std::vector<i32>{0}),
        field_probe(
            "walk_step", plus(2),
            [](Adventure& adv, i32 v) {
                // The probed step sits between two others. Its 7 turns mark it, and the
                // neighbours' 3 and 4 differ, so read can find it even after the list shifts.
                Walk walk;
                walk.steps = {{0, 3}, {static_cast<i16>(v), 7}, {1, 4}};
                new_character(adv).walks.push_back(walk);
            },
            [](const Adventure& adv) -> Reading {
                const Character* ch = find_character(adv);
                if (!ch || ch->walks.empty()) return kCarrierLost;
                // When no step has 7 turns the reading is empty, which is gone: deleting the room
                // drops the step, not the walk, so the carrier still exists.
                for (const WalkStep& s : ch->walks.front().steps)
                    if (s.turns == 7) return std::vector<i32>{s.dest};
                return std::nullopt;
            },
            std::nullopt),
        field_probe(
            "start_room", plus(0), [](Adventure& adv, i32 v) { adv.start_room = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading { return std::vector<i32>{adv.start_room}; },
            std::vector<i32>{0}),
    };
}

std::vector<Probe> task_probes() {
    // Most task references store task position t as t + 1, and a cleared reference reads 0.
    auto task_field = [](std::string name, auto plant, auto read) {
        return field_probe(std::move(name), plus(1), plant, read, std::vector<i32>{0});
    };
    std::vector<Probe> probes = {
        task_field(
            "player_alt_task", [](Adventure& adv, i32 v) { adv.player.alt_task = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading { return std::vector<i32>{adv.player.alt_task}; }),
        task_field(
            "room_alt_task_1", [](Adventure& adv, i32 v) { adv.room(kHall).alt_task[0] = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading { return std::vector<i32>{adv.room(kHall).alt_task[0]}; }),
        task_field(
            "room_alt_task_2", [](Adventure& adv, i32 v) { adv.room(kHall).alt_task[1] = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading { return std::vector<i32>{adv.room(kHall).alt_task[1]}; }),
        field_probe(
            "exit_task", plus(1),
            [](Adventure& adv, i32 v) { hall_spare_exit(adv) = Exit{kKitchen, static_cast<i16>(v), 1}; },
            [](const Adventure& adv) -> Reading {
                // The task comes first here. gone {0, 0, kKitchen} clears the task and its state
                // but keeps the kitchen destination.
                const Exit& e = hall_spare_exit(adv);
                return std::vector<i32>{e.task, e.task_state, e.dest};
            },
            std::vector<i32>{0, 0, kKitchen}),
        field_probe(
            "object_alt_task", plus(1),
            [](Adventure& adv, i32 v) {
                // State 1 is set beside the task, so gone {0, 0} shows that the state is cleared
                // along with it.
                Object& ob = new_object(adv);
                ob.alt_task = static_cast<i16>(v);
                ob.alt_task_state = 1;
            },
            [](const Adventure& adv) -> Reading {
                const Object* ob = find_object(adv);
                if (!ob) return kCarrierLost;
                return std::vector<i32>{ob->alt_task, ob->alt_task_state};
            },
            std::vector<i32>{0, 0}),
        restriction_probe("restriction_task_state", {2, 0, 1, 0, ""}, &Restriction::subject, plus(1)),
        task_field(
            "event_start_task",
            [](Adventure& adv, i32 v) {
                // start_type 3 goes with a start task; only start_task itself is read back.
                Event& ev = new_event(adv);
                ev.start_type = 3;
                ev.start_task = static_cast<i16>(v);
            },
            [](const Adventure& adv) -> Reading {
                const Event* ev = find_event(adv);
                if (!ev) return kCarrierLost;
                return std::vector<i32>{ev->start_task};
            }),
        task_field(
            "event_finish_task", [](Adventure& adv, i32 v) { new_event(adv).finish_task = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading {
                const Event* ev = find_event(adv);
                if (!ev) return kCarrierLost;
                return std::vector<i32>{ev->finish_task};
            }),
        field_probe(
            "event_pause_task", plus(2),
            [](Adventure& adv, i32 v) {
                // pause_task is a u8 holding p + 2, so position 253, stored as 255, is the highest
                // it can name. State 1 rides along, and gone {0, 0} expects both cleared.
                Event& ev = new_event(adv);
                ev.pause_task = static_cast<u8>(v);
                ev.pause_task_state = 1;
            },
            [](const Adventure& adv) -> Reading {
                const Event* ev = find_event(adv);
                if (!ev) return kCarrierLost;
                return std::vector<i32>{ev->pause_task, ev->pause_task_state};
            },
            std::vector<i32>{0, 0}),
        field_probe(
            "event_resume_task", plus(2),
            [](Adventure& adv, i32 v) {
                // This has the same byte-wide p + 2 form and state pairing as the pause probe.
                Event& ev = new_event(adv);
                ev.resume_task = static_cast<u8>(v);
                ev.resume_task_state = 1;
            },
            [](const Adventure& adv) -> Reading {
                const Event* ev = find_event(adv);
                if (!ev) return kCarrierLost;
                return std::vector<i32>{ev->resume_task, ev->resume_task_state};
            },
            std::vector<i32>{0, 0}),
        task_field(
            "character_alt_task", [](Adventure& adv, i32 v) { new_character(adv).alt_task = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading {
                const Character* ch = find_character(adv);
                if (!ch) return kCarrierLost;
                return std::vector<i32>{ch->alt_task};
            }),
        task_field(
            "character_kill_task", [](Adventure& adv, i32 v) { new_character(adv).kill_task = static_cast<i16>(v); },
            [](const Adventure& adv) -> Reading {
                const Character* ch = find_character(adv);
                if (!ch) return kCarrierLost;
                return std::vector<i32>{ch->kill_task};
            }),
        task_field(
            "topic_task",
            [](Adventure& adv, i32 v) {
                // The task is the topic's third member. Only the first topic is read, and a
                // missing topic reads as kCarrierLost.
                new_character(adv).topics.push_back(Topic{"weather", "Rainy.", static_cast<i16>(v), "Sunny."});
            },
            [](const Adventure& adv) -> Reading {
                const Character* ch = find_character(adv);
                if (!ch || ch->topics.empty()) return kCarrierLost;
                return std::vector<i32>{ch->topics.front().task};
            }),
    };
    // The walk's meet_object_task (task 2) is itself a task reference, one
    // that no case below renumbers; the field under test replaces it where probed.
    for (auto [name, field] : {std::pair{"walk_start_task", &Walk::start_task},
                               std::pair{"walk_meet_player_task", &Walk::meet_player_task},
                               std::pair{"walk_meet_object_task", &Walk::meet_object_task},
                               std::pair{"walk_end_task", &Walk::end_task}}) {
        // A cleared field reads 0; the others keep their values (meet_object 2, meet_object_task 2).
        std::vector<i32> gone{0};
        for (auto [other, value] : {std::pair{&Walk::start_task, 0}, std::pair{&Walk::meet_player_task, 0},
                                    std::pair{&Walk::meet_object, 2}, std::pair{&Walk::meet_object_task, 2},
                                    std::pair{&Walk::end_task, 0}})
            if (other != field) gone.push_back(value);
        // The walk probes are appended after the list because each one's gone is built in this
        // loop from the fields it does not probe.
        probes.push_back(walk_probe(name, plus(1), field, gone));
    }
    return probes;
}

std::vector<Probe> character_probes() {
    // A held object sits at location 1. A worn one sits at room_count + 4, one past the last room
    // under object_in_room's p + 4 form (rooms 0 to r - 1 map to 4 to r + 3). The holder is stored
    // as p + 1, and gone {0, 0} expects both parent and location cleared.
    auto holder_probe = [](std::string name, bool worn) {
        return field_probe(
            std::move(name), plus(1),
            [worn](Adventure& adv, i32 v) {
                Object& ob = new_object(adv);
                ob.wearable = worn ? 1 : 0;
                ob.location = static_cast<i16>(worn ? adv.room_count() + 4 : 1);
                ob.parent = static_cast<i16>(v);
            },
            [](const Adventure& adv) -> Reading {
                const Object* ob = find_object(adv);
                if (!ob) return kCarrierLost;
                return std::vector<i32>{ob->parent, ob->location};
            },
            std::vector<i32>{0, 0});
    };
    std::vector<Probe> probes = {holder_probe("object_held_by", false), holder_probe("object_worn_by", true)};
    // Each relation reuses one restriction shape whose object subject is fixed; only the character
    // in target moves, stored as p + 2.
    for (int relation : {1, 2, 3, 7, 8, 9}) {
        probes.push_back(restriction_probe("restriction_object_relation_" + std::to_string(relation),
                                           {0, 3, relation, 0, ""}, &Restriction::target, plus(2)));
    }
    probes.push_back(restriction_probe("restriction_character_alone", {3, 0, 2, 0, ""},
                                       &Restriction::subject, plus(2)));
    probes.push_back(restriction_probe("restriction_character_with_player", {3, 0, 0, 0, ""},
                                       &Restriction::subject, plus(2)));
    probes.push_back(restriction_probe("restriction_player_with_character", {3, 0, 0, 0, ""},
                                       &Restriction::target, plus(2)));
    probes.push_back(restriction_probe("restriction_player_apart_from_character", {3, 0, 1, 0, ""},
                                       &Restriction::target, plus(2)));
    // The move actions follow the same pattern as the restriction loop above, with the character
    // as target stored as p + 2.
    for (int relation : {4, 5, 6}) {
        probes.push_back(action_probe("action_move_object_relation_" + std::to_string(relation),
                                      {0, 3, relation, 0, 0, ""}, &Action::target, plus(2)));
    }
    // These action probes put the reference in different fields; the offset differs per action
    // kind, so each one carries its own plus.
    probes.push_back(action_probe("action_move_character", {1, 0, 0, 1, 0, ""}, &Action::subject, plus(2)));
    probes.push_back(action_probe("action_move_player_to_character", {1, 0, 2, 0, 0, ""}, &Action::target, plus(0)));
    probes.push_back(action_probe("action_battle_stamina", {6, 1, 0, 5, 0, ""}, &Action::relation, plus(2)));
    probes.push_back(action_probe("action_battle_max_defense", {6, 6, 0, 5, 0, ""}, &Action::relation, plus(2)));
    probes.push_back(action_probe("action_battle_attitude", {6, 0, 0, 2, 0, ""}, &Action::relation, plus(1)));
    probes.push_back(action_probe("action_battle_speed", {6, 7, 0, 1, 0, ""}, &Action::relation, plus(1)));
    return probes;
}

std::vector<Probe> variable_probes() {
    return {
        restriction_probe("restriction_variable", {4, 0, 2, 5, ""}, &Restriction::subject, plus(1)),
        restriction_probe("restriction_compared_variable", {4, 0, 12, 0, ""}, &Restriction::target, plus(1)),
        action_probe("action_change_variable", {3, 0, 0, 4, 0, ""}, &Action::subject, plus(0)),
    };
}

std::vector<Probe> room_group_probes() {
    // n stands for the room count in the exit form "room count + 1 + g", so plus(n + 1) stores
    // group 0 as 6.
    const int n = 5;
    return {
        action_probe("action_move_object_to_group", {0, 3, 1, 0, 0, ""}, &Action::target, plus(0)),
        action_probe("action_move_player_to_group", {1, 0, 1, 0, 0, ""}, &Action::target, plus(0)),
        action_probe("action_move_character_to_group", {1, 2, 1, 0, 0, ""}, &Action::target, plus(0)),
        field_probe(
            "exit_to_group", plus(n + 1),
            [](Adventure& adv, i32 v) { hall_spare_exit(adv) = Exit{static_cast<i16>(v), 1, 1}; },
            exit_reading, std::vector<i32>{0, 0, 0}),
    };
}

std::vector<Probe> class_probes(ObjectClass cls) {
    // cond_type chooses the meaning of the hall's condition object, which is stored as p + 1. gone
    // keeps the type and clears only the object.
    auto cond_probe = [](std::string name, u8 cond_type) {
        return field_probe(
            std::move(name), plus(1),
            [cond_type](Adventure& adv, i32 v) {
                adv.room(kHall).cond_type = cond_type;
                adv.room(kHall).cond_object = static_cast<i16>(v);
            },
            [](const Adventure& adv) -> Reading {
                return std::vector<i32>{adv.room(kHall).cond_object, adv.room(kHall).cond_type};
            },
            std::vector<i32>{0, cond_type});
    };
    // location chooses inside (2) or on (3). The parent is stored as its plain list position, and
    // gone {-1, 0} is the hidden state that DeleteObject tests also expect.
    auto parent_probe = [](std::string name, i16 location) {
        return field_probe(
            std::move(name), plus(0),
            [location](Adventure& adv, i32 v) {
                Object& ob = new_object(adv);
                ob.location = location;
                ob.parent = static_cast<i16>(v);
            },
            [](const Adventure& adv) -> Reading {
                const Object* ob = find_object(adv);
                if (!ob) return kCarrierLost;
                return std::vector<i32>{ob->parent, ob->location};
            },
            std::vector<i32>{-1, 0});
    };
    // The posture is set beside the seat object, which is stored as p + 1. gone {0, posture}
    // clears the object but leaves the posture as planted.
    auto seat_probe = [](std::string name, i32 posture) {
        return field_probe(
            std::move(name), plus(1),
            [posture](Adventure& adv, i32 v) {
                adv.player.posture = posture;
                adv.player.on_object = static_cast<i16>(v);
            },
            [](const Adventure& adv) -> Reading {
                return std::vector<i32>{adv.player.on_object, adv.player.posture};
            },
            std::vector<i32>{0, posture});
    };

    // Each class has its own probes, because each class numbers its members in a separate list.
    switch (cls) {
    case ObjectClass::kDynamic:
        // walk_meet_object's gone {0, 0, 0, 2, 0} clears meet_object and leaves meet_object_task
        // at 2.
        return {cond_probe("room_cond_not_holding", 0), cond_probe("room_cond_holding", 1),
                cond_probe("room_cond_same_room", 5),
                restriction_probe("restriction_object", {0, 0, 0, 1, ""}, &Restriction::subject, plus(3)),
                action_probe("action_move_object", {0, 0, 0, 1, 0, ""}, &Action::subject, plus(3)),
                walk_probe("walk_meet_object", plus(1), &Walk::meet_object, std::vector<i32>{0, 0, 0, 2, 0})};
    case ObjectClass::kWearable:
        return {cond_probe("room_cond_not_wearing", 2), cond_probe("room_cond_wearing", 3)};
    case ObjectClass::kContainer:
        return {parent_probe("object_inside", 2),
                restriction_probe("restriction_in_object", {0, 3, 4, 0, ""}, &Restriction::target, plus(1)),
                restriction_probe("restriction_not_in_object", {0, 3, 10, 0, ""}, &Restriction::target, plus(1)),
                action_probe("action_move_inside", {0, 3, 2, 0, 0, ""}, &Action::target, plus(0))};
    case ObjectClass::kSurface:
        return {parent_probe("object_on", 3),
                restriction_probe("restriction_on_object", {0, 3, 5, 0, ""}, &Restriction::target, plus(1)),
                restriction_probe("restriction_not_on_object", {0, 3, 11, 0, ""}, &Restriction::target, plus(1)),
                action_probe("action_move_onto", {0, 3, 3, 0, 0, ""}, &Action::target, plus(0))};
    case ObjectClass::kOpenable:
        return {restriction_probe("restriction_object_state", {1, 0, 0, 0, ""}, &Restriction::subject, plus(1)),
                action_probe("action_object_status", {2, 0, 1, 0, 0, ""}, &Action::subject, plus(0))};
    case ObjectClass::kSitStand:
        return {restriction_probe("restriction_standing_on", {3, 0, 4, 0, ""}, &Restriction::target, plus(1)),
                restriction_probe("restriction_sitting_on", {3, 0, 5, 0, ""}, &Restriction::target, plus(1)),
                action_probe("action_stand_on", {1, 0, 3, 0, 0, ""}, &Action::target, plus(1)),
                action_probe("action_sit_on", {1, 0, 4, 0, 0, ""}, &Action::target, plus(1)),
                seat_probe("player_standing_on", 0), seat_probe("player_sitting_on", 1)};
    case ObjectClass::kLieOn:
        return {restriction_probe("restriction_lying_on", {3, 0, 6, 0, ""}, &Restriction::target, plus(1)),
                action_probe("action_lie_on", {1, 0, 5, 0, 0, ""}, &Action::target, plus(1)),
                seat_probe("player_lying_on", 2)};
    }
    // A class value outside the listed cases yields no probes.
    return {};
}

// The first move slot is used, with destination 2. Unlike event_move_dest, gone {0, 0} expects
// both the object and its destination cleared.
std::vector<Probe> object_table_probes() {
    return {field_probe(
        "event_move_object", plus(1),
        [](Adventure& adv, i32 v) {
            Event& ev = new_event(adv);
            ev.move_object[0] = static_cast<i16>(v);
            ev.move_dest[0] = 2;
        },
        [](const Adventure& adv) -> Reading {
            const Event* ev = find_event(adv);
            if (!ev) return kCarrierLost;
            return std::vector<i32>{ev->move_object[0], ev->move_dest[0]};
        },
        std::vector<i32>{0, 0})};
}

}  // namespace vortan::test
