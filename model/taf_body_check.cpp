// Reference and range checks of a stored-form adventure, so that no later
// step indexes past a table.
#include "model/taf_body.h"

namespace vortan {

namespace {

int count_in(const Adventure& adv, SubList mode) {
    int n = 0;
    for (const Object& o : adv.objects)
        if (in_sublist(o, mode)) ++n;
    return n;
}

class Checker {
public:
    explicit Checker(const Adventure& adv)
        : adv_(adv),
          rooms_(adv.room_count()),
          tasks_(static_cast<int>(adv.tasks.size())),
          objects_(static_cast<int>(adv.objects.size())),
          characters_(static_cast<int>(adv.characters.size())),
          groups_(static_cast<int>(adv.room_groups.size())),
          dynamic_(count_in(adv, SubList::kDynamic)),
          wearables_(count_in(adv, SubList::kWearables)),
          containers_(count_in(adv, SubList::kContainers)),
          surfaces_(count_in(adv, SubList::kSurfaces)),
          sit_stand_(count_in(adv, SubList::kSitStand)),
          lie_on_(count_in(adv, SubList::kLieOn)),
          openable_(count_in(adv, SubList::kOpenable)),
          variables_(static_cast<int>(adv.variables.size())) {}

    void run() {
        header();
        for (size_t i = 0; i < adv_.rooms.size(); ++i) room(adv_.rooms[i], "room " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.objects.size(); ++i) object(adv_.objects[i], "object " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.tasks.size(); ++i) task(adv_.tasks[i], "task " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.events.size(); ++i) event(adv_.events[i], "event " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.characters.size(); ++i)
            character(adv_.characters[i], "character " + std::to_string(i + 1));
        for (size_t i = 0; i < adv_.room_groups.size(); ++i)
            per_room(adv_.room_groups[i].rooms, rooms_, "room group " + std::to_string(i + 1));
    }

private:
    static void in_range(std::int64_t value, std::int64_t lo, std::int64_t hi,
                         const std::string& where, const char* field) {
        if (value < lo || value > hi)
            throw FormatError(where + ": " + field + " " + std::to_string(value) +
                              " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    void task_ref(std::int64_t value, const std::string& where, const char* field) const {
        in_range(value, 0, tasks_, where, field);
    }
    static void per_room(const std::vector<u8>& list, int size, const std::string& where) {
        if (static_cast<int>(list.size()) != size)
            throw FormatError(where + ": its room list has " + std::to_string(list.size()) +
                              " entries instead of " + std::to_string(size));
    }
    // NNc or Nc: N objects of class c (0..4).
    static void class_code(std::int64_t value, std::int64_t hi, const std::string& where,
                           const char* field) {
        in_range(value, 0, hi, where, field);
        in_range(value % 10, 0, 4, where, field);
    }

    void header() {
        const std::string where = "adventure";
        in_range(adv_.start_room, rooms_ > 0 ? 0 : -1, rooms_ > 0 ? rooms_ - 1 : 0, where,
                 "start room");
        const Player& p = adv_.player;
        task_ref(p.alt_task, "player", "alternative task");
        in_range(p.posture, 0, 2, "player", "posture");
        in_range(p.on_object, 0, p.posture == 2 ? lie_on_ : sit_stand_, "player", "object sat or lain on");
        in_range(p.gender, 0, 2, "player", "gender");
        class_code(p.max_size, 999, "player", "maximum size");
        class_code(p.max_weight, 999, "player", "maximum weight");
    }

    void room(const Room& r, const std::string& where) const {
        const int directions = adv_.eight_point == 1 ? kDirections : kCompassPoints;
        for (int d = 0; d < kDirections; ++d) {
            const Exit& e = r.exits[static_cast<size_t>(d)];
            if (d >= directions) {
                if (e.dest != 0) throw FormatError(where + ": exit " + direction_name(d) + " is not in use");
                continue;
            }
            in_range(e.dest, 0, rooms_ + groups_, where, "exit destination");
            if (e.dest != 0) {
                task_ref(e.task, where, "exit task");
                in_range(e.task_state, 0, 1, where, "exit task state");
            }
        }
        task_ref(r.alt_task[0], where, "alternative task");
        task_ref(r.alt_task[1], where, "alternative task");
        in_range(r.cond_type, 0, 5, where, "darkness condition");
        in_range(r.hide_objects, 0, 1, where, "darkness flag");
        const bool wearable = r.cond_type == 2 || r.cond_type == 3;
        in_range(r.cond_object, 0, wearable ? wearables_ : dynamic_, where, "darkness object");
    }

    void object(const Object& o, const std::string& where) const {
        task_ref(o.alt_task, where, "alternative task");
        in_range(o.alt_task_state, 0, 1, where, "alternative task state");
        class_code(o.capacity, 99, where, "capacity");
        in_range(o.sit_lie, 0, 3, where, "sit or lie");
        in_range(o.hit_method, 0, 5, where, "hit method");
        if (o.is_static == 1) {
            per_room(o.present_in, rooms_ + 1, where);
            return;
        }
        in_range(o.size, 0, 4, where, "size class");
        in_range(o.weight, 0, 4, where, "weight class");
        in_range(o.location, 0, rooms_ + 4, where, "location");
        if (o.location == 1) in_range(o.parent, 0, characters_, where, "holder");
        else if (o.location == 2) in_range(o.parent, -1, containers_ - 1, where, "container");
        else if (o.location == 3) in_range(o.parent, -1, surfaces_ - 1, where, "surface");
        else if (o.location == rooms_ + 4) in_range(o.parent, INT16_MIN, characters_, where, "wearer");
    }

    void task(const Task& t, const std::string& where) const {
        in_range(t.show_room, 0, rooms_, where, "room shown");
        per_room(t.rooms, rooms_, where);
        for (size_t i = 0; i < t.restrictions.size(); ++i)
            restriction(t.restrictions[i], where + ", restriction " + std::to_string(i + 1));
        for (size_t i = 0; i < t.actions.size(); ++i)
            action(t.actions[i], where + ", action " + std::to_string(i + 1));
    }

    // Player or character: 0 the player, 1 the referenced character, k the
    // character k - 2.
    void someone(std::int64_t value, const std::string& where, const char* field) const {
        in_range(value, 0, characters_ + 1, where, field);
    }

    void restriction(const Restriction& r, const std::string& where) const {
        switch (r.kind) {
        case 0:
            in_range(r.subject, 0, dynamic_ + 2, where, "object");
            in_range(r.relation, 0, 11, where, "relation");
            switch (r.relation % 6) {
            case 0: in_range(r.target, 0, rooms_, where, "room"); break;
            case 4: in_range(r.target, 0, containers_, where, "container"); break;
            case 5: in_range(r.target, 0, surfaces_, where, "surface"); break;
            default: someone(r.target, where, "character"); break;
            }
            break;
        case 1:
            in_range(r.subject, 0, openable_, where, "object");
            in_range(r.relation, 0, 1, where, "state");
            break;
        case 2:
            task_ref(r.subject, where, "task");
            in_range(r.relation, 0, 1, where, "task state");
            break;
        case 3:
            someone(r.subject, where, "character");
            in_range(r.relation, 0, r.subject == 0 ? 7 : 3, where, "relation");
            if (r.relation <= 1) someone(r.target, where, "character");
            else if (r.relation == 4 || r.relation == 5) in_range(r.target, 0, sit_stand_, where, "object");
            else if (r.relation == 6) in_range(r.target, 0, lie_on_, where, "object");
            else if (r.relation == 7) in_range(r.target, 0, 1, where, "gender");
            break;
        case 4:
            in_range(r.subject, 0, variables_, where, "variable");
            if (r.relation >= 10) {
                in_range(r.relation, 10, 15, where, "comparison");
                in_range(r.target, 0, variables_, where, "variable");
            } else {
                in_range(r.relation, 0, 5, where, "comparison");
            }
            break;
        }
    }

    void action(const Action& a, const std::string& where) const {
        switch (a.kind) {
        case 0:
            in_range(a.subject, 0, dynamic_ + 2, where, "object");
            in_range(a.relation, 0, 6, where, "destination kind");
            switch (a.relation) {
            case 0: in_range(a.target, 0, rooms_, where, "room"); break;
            case 1: in_range(a.target, 0, groups_ - 1, where, "room group"); break;
            case 2: in_range(a.target, 0, containers_ - 1, where, "container"); break;
            case 3: in_range(a.target, 0, surfaces_ - 1, where, "surface"); break;
            default: someone(a.target, where, "character"); break;
            }
            break;
        case 1:
            someone(a.subject, where, "character");
            in_range(a.relation, 0, a.subject == 0 ? 5 : 2, where, "destination kind");
            switch (a.relation) {
            case 0: in_range(a.target, 0, a.subject == 0 ? rooms_ - 1 : rooms_, where, "room"); break;
            case 1: in_range(a.target, 0, groups_ - 1, where, "room group"); break;
            case 2: in_range(a.target, 0, characters_ - 1, where, "character"); break;
            case 3:
            case 4: in_range(a.target, 0, sit_stand_, where, "object"); break;
            default: in_range(a.target, 0, lie_on_, where, "object"); break;
            }
            break;
        case 2:
            in_range(a.subject, 0, openable_ - 1, where, "object");
            in_range(a.relation, 0, 1, where, "state");
            break;
        case 3:
            in_range(a.subject, 0, variables_ - 1, where, "variable");
            in_range(a.relation, 0, 5, where, "change");
            break;
        case 5:
            in_range(a.subject, 0, 2, where, "ending");
            break;
        case 6:
            in_range(a.subject, 0, 7, where, "battle value");
            in_range(a.relation, 0, (a.subject == 0 || a.subject == 7) ? characters_ : characters_ + 1,
                     where, "character");
            if (a.subject == 0) in_range(a.target, 0, 2, where, "attitude");
            if (a.subject == 7) in_range(a.target, 0, 4, where, "speed");
            break;
        }
    }

    void event(const Event& e, const std::string& where) const {
        in_range(e.start_type, 1, 3, where, "start type");
        task_ref(e.start_task, where, "start task");
        in_range(e.restart, 0, 2, where, "restart");
        in_range(e.finish_task_undo, 0, 1, where, "finish task undo");
        in_range(e.pause_task, 0, tasks_ + 1, where, "pause task");
        in_range(e.resume_task, 0, tasks_ + 1, where, "resume task");
        in_range(e.pause_task_state, 0, 1, where, "pause task state");
        in_range(e.resume_task_state, 0, 1, where, "resume task state");
        for (size_t k = 0; k < 3; ++k) {
            in_range(e.move_object[k], 0, objects_, where, "object moved");
            in_range(e.move_dest[k], 0, rooms_ + 2, where, "destination of a moved object");
        }
        task_ref(e.finish_task, where, "finish task");
        per_room(e.rooms, rooms_, where);
    }

    void character(const Character& c, const std::string& where) const {
        in_range(c.location, 0, rooms_, where, "location");
        task_ref(c.alt_task, where, "alternative task");
        for (const Topic& t : c.topics) task_ref(t.task, where, "topic task");
        for (const Walk& w : c.walks) {
            task_ref(w.start_task, where, "walk start task");
            task_ref(w.meet_player_task, where, "walk task on meeting the player");
            in_range(w.meet_object, 0, dynamic_, where, "walk object");
            task_ref(w.meet_object_task, where, "walk task on meeting the object");
            task_ref(w.end_task, where, "walk end task");
            for (const WalkStep& s : w.steps) in_range(s.dest, 0, rooms_ + 1, where, "walk step");
        }
        in_range(c.gender, 0, 2, where, "gender");
        in_range(c.attitude, 0, 2, where, "attitude");
        in_range(c.speed, 0, 4, where, "speed");
        task_ref(c.kill_task, where, "kill task");
    }

    const Adventure& adv_;
    const int rooms_, tasks_, objects_, characters_, groups_;
    const int dynamic_, wearables_, containers_, surfaces_, sit_stand_, lie_on_, openable_;
    const int variables_;
};

}  // namespace

void check_stored_references(const Adventure& adv) { Checker(adv).run(); }

}  // namespace vortan
