// Finding and clearing references that name records which do not exist.
// One walk over every reference serves both: read-only it lists them, on a
// mutable adventure it also clears them.
#include "model/reference_check.h"

#include <string>
#include <type_traits>
#include <utility>

namespace vortan {

namespace {

const char* const kDirectionCaptions[kDirections] = {"North", "East", "South", "West", "Up", "Down",
                                                     "In", "Out", "NorthEast", "SouthEast",
                                                     "SouthWest", "NorthWest"};

int count_in(const Adventure& adv, SubList mode) {
    int n = 0;
    for (const Object& o : adv.objects)
        if (in_sublist(o, mode)) ++n;
    return n;
}

// Walks every reference of an Adventure (`A` = const Adventure: only lists
// them) or clears the dangling ones as well (`A` = Adventure).
template <class A>
class ReferenceWalk {
    static constexpr bool kClear = !std::is_const_v<A>;

public:
    ReferenceWalk(A& adv, std::vector<DanglingReference>& found)
        : adv_(adv),
          found_(found),
          rooms_(adv.room_count()),
          tasks_(static_cast<int>(adv.tasks.size())),
          objects_(static_cast<int>(adv.objects.size())),
          characters_(static_cast<int>(adv.characters.size())),
          groups_(static_cast<int>(adv.room_groups.size())),
          variables_(static_cast<int>(adv.variables.size())),
          dynamic_(count_in(adv, SubList::kDynamic)),
          wearables_(count_in(adv, SubList::kWearables)),
          containers_(count_in(adv, SubList::kContainers)),
          surfaces_(count_in(adv, SubList::kSurfaces)),
          sit_stand_(count_in(adv, SubList::kSitStand)),
          lie_on_(count_in(adv, SubList::kLieOn)),
          openable_(count_in(adv, SubList::kOpenable)) {}

    void run() {
        header();
        for (size_t i = 0; i < adv_.rooms.size(); ++i) room(adv_.rooms[i], static_cast<int>(i) + 1);
        for (size_t i = 0; i < adv_.objects.size(); ++i) object(adv_.objects[i], static_cast<int>(i) + 1);
        for (size_t i = 0; i < adv_.tasks.size(); ++i) task(adv_.tasks[i], static_cast<int>(i) + 1);
        for (size_t i = 0; i < adv_.events.size(); ++i) event(adv_.events[i], static_cast<int>(i) + 1);
        for (size_t i = 0; i < adv_.characters.size(); ++i)
            character(adv_.characters[i], static_cast<int>(i) + 1);
    }

private:
    // The record that holds the references being walked. Its name (one
    // text, or an object's prefix and name) is put together only when a
    // reference is broken: a sound adventure costs no texts.
    struct Holder {
        ReferringRecord record;
        int number;
        const std::string* name;
        const std::string* name_after_prefix = nullptr;

        std::string text() const { return name_after_prefix ? *name + " " + *name_after_prefix : *name; }
    };

    static std::string text_of(const char* field) { return field; }
    template <class Describe>
    static std::string text_of(const Describe& describe) {
        return describe();
    }

    // True when `value` lies in lo..hi; otherwise the reference is listed.
    // `field` is a text or a function that makes it.
    template <class Field>
    bool fits(std::int64_t value, std::int64_t lo, std::int64_t hi, const Holder& holder, const Field& field,
              const char* names) {
        if (value >= lo && value <= hi) return true;
        found_.push_back(DanglingReference{holder.record, holder.number, holder.text(), text_of(field), value, names});
        return false;
    }

    // Sets fields to their "none" value (only when clearing).
    template <class... Field>
    static void zero(Field&... fields) {
        if constexpr (kClear) ((fields = 0), ...);
    }
    template <class Field>
    static void set(Field& field, int value) {
        if constexpr (kClear) field = static_cast<std::remove_cvref_t<Field>>(value);
    }
    // Visits each entry with its 0-based position; when clearing, the
    // entries for which `keep` is false are removed, later ones moving down.
    template <class List, class Keep>
    static void keep_if(List& list, Keep keep) {
        if constexpr (kClear) {
            size_t out = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                if (!keep(list[i], i)) continue;
                if (out != i) list[out] = std::move(list[i]);
                ++out;
            }
            list.resize(out);
        } else {
            for (size_t i = 0; i < list.size(); ++i) keep(list[i], i);
        }
    }

    template <class Field>
    bool task_ref(std::int64_t value, const Holder& h, const Field& field) {
        return fits(value, 0, tasks_, h, field, "task");
    }
    // 0 the player, 1 the referenced character, c + 2 character c.
    template <class Field>
    bool someone(std::int64_t value, const Holder& h, const Field& field) {
        return fits(value, 0, characters_ + 1, h, field, "character");
    }
    // A field of the numbered part of a record: "restriction 2 task".
    struct Part {
        const char* kind;
        size_t number;
        auto operator()(const char* field) const {
            return [part = *this, field] {
                return std::string(part.kind) + " " + std::to_string(part.number) + " " + field;
            };
        }
    };

    void header() {
        const Holder adventure{ReferringRecord::kAdventure, 0, &adv_.title};
        // Shown as the room number; a new adventure without rooms stores -1 or 0.
        if (!fits(adv_.start_room + 1, rooms_ > 0 ? 1 : 0, rooms_ > 0 ? rooms_ : 1, adventure, "start room", "room"))
            zero(adv_.start_room);
        auto& p = adv_.player;
        const Holder player{ReferringRecord::kPlayer, 0, &p.name};
        if (!task_ref(p.alt_task, player, "alternative description task")) zero(p.alt_task);
        const bool lying = p.posture == 2;
        if (!fits(p.on_object, 0, lying ? lie_on_ : sit_stand_, player, lying ? "object lain on" : "object stood or sat on",
                  lying ? "object that can be lain on" : "object that can be stood or sat on"))
            zero(p.on_object);
    }

    template <class R>
    void room(R& r, int number) {
        const Holder h{ReferringRecord::kRoom, number, &r.short_desc};
        const int directions = adv_.eight_point == 1 ? kDirections : kCompassPoints;
        for (int d = 0; d < directions; ++d) {
            auto& e = r.exits[static_cast<size_t>(d)];
            const char* direction = kDirectionCaptions[d];
            const auto field = [direction](const char* what) {
                return [direction, what] { return std::string(direction) + " exit " + what; };
            };
            if (!fits(e.dest, 0, rooms_ + groups_, h, field("destination"), "room or room group")) {
                zero(e.dest, e.task, e.task_state);
                continue;
            }
            if (e.dest != 0 && !task_ref(e.task, h, field("task"))) zero(e.task, e.task_state);
        }
        if (!task_ref(r.alt_task[0], h, "alternative description [1] task")) zero(r.alt_task[0]);
        if (!task_ref(r.alt_task[1], h, "alternative description [2] task")) zero(r.alt_task[1]);
        const bool wearing = r.cond_type == 2 || r.cond_type == 3;
        if (!fits(r.cond_object, 0, wearing ? wearables_ : dynamic_, h, "darkness condition object",
                  wearing ? "wearable object" : "dynamic object"))
            zero(r.cond_object);
    }

    template <class O>
    void object(O& o, int number) {
        const Holder h{ReferringRecord::kObject, number, &o.prefix, &o.name};
        if (!task_ref(o.alt_task, h, "alternative description task")) zero(o.alt_task, o.alt_task_state);
        if (o.is_static == 1) return;
        // A dynamic object whose place is gone becomes hidden.
        auto hide = [&o] {
            set(o.location, 0);
            set(o.parent, -1);
        };
        if (!fits(o.location, 0, rooms_ + 4, h, "initial position", "room")) {
            hide();
            return;
        }
        if (o.location == 1) {
            if (!fits(o.parent, 0, characters_, h, "holder", "character")) hide();
        } else if (o.location == 2) {
            if (!fits(o.parent, -1, containers_ - 1, h, "container", "container")) hide();
        } else if (o.location == 3) {
            if (!fits(o.parent, -1, surfaces_ - 1, h, "surface", "surface")) hide();
        } else if (o.location == rooms_ + 4) {
            if (!fits(o.parent, INT16_MIN, characters_, h, "wearer", "character")) hide();
        }
    }

    template <class T>
    void task(T& t, int number) {
        const Holder h{ReferringRecord::kTask, number, &t.commands[0]};
        if (!fits(t.show_room, 0, rooms_, h, "room shown", "room")) zero(t.show_room);
        keep_if(t.restrictions, [&](auto& r, size_t i) { return restriction(r, h, Part{"restriction", i + 1}); });
        keep_if(t.actions, [&](auto& a, size_t i) { return action(a, h, Part{"action", i + 1}); });
    }

    template <class R>
    bool restriction(const R& r, const Holder& h, const Part& field) {
        switch (r.kind) {
        case 0: {
            if (!fits(r.subject, 0, dynamic_ + 2, h, field("object"), "dynamic object")) return false;
            switch (r.relation % 6) {
            case 0: return fits(r.target, 0, rooms_, h, field("room"), "room");
            case 4: return fits(r.target, 0, containers_, h, field("container"), "container");
            case 5: return fits(r.target, 0, surfaces_, h, field("surface"), "surface");
            default: return someone(r.target, h, field("character"));
            }
        }
        case 1: return fits(r.subject, 0, openable_, h, field("object"), "openable object");
        case 2: return task_ref(r.subject, h, field("task"));
        case 3:
            if (!someone(r.subject, h, field("character"))) return false;
            if (r.relation <= 1) return someone(r.target, h, field("second character"));
            if (r.relation == 4 || r.relation == 5)
                return fits(r.target, 0, sit_stand_, h, field("object"), "object that can be stood or sat on");
            if (r.relation == 6) return fits(r.target, 0, lie_on_, h, field("object"), "object that can be lain on");
            return true;
        case 4:
            if (!fits(r.subject, 0, variables_, h, field("variable"), "variable")) return false;
            return r.relation < 10 || fits(r.target, 0, variables_, h, field("second variable"), "variable");
        default: return true;
        }
    }

    template <class Act>
    bool action(const Act& a, const Holder& h, const Part& field) {
        switch (a.kind) {
        case 0:
            if (!fits(a.subject, 0, dynamic_ + 2, h, field("object"), "dynamic object")) return false;
            switch (a.relation) {
            case 0: return fits(a.target, 0, rooms_, h, field("room"), "room");
            case 1: return fits(a.target, 0, groups_ - 1, h, field("room group"), "room group");
            case 2: return fits(a.target, 0, containers_ - 1, h, field("container"), "container");
            case 3: return fits(a.target, 0, surfaces_ - 1, h, field("surface"), "surface");
            default: return someone(a.target, h, field("character"));
            }
        case 1:
            if (!someone(a.subject, h, field("character"))) return false;
            switch (a.relation) {
            // The player's room is stored as its number less 1.
            case 0: return fits(a.target, 0, a.subject == 0 ? rooms_ - 1 : rooms_, h, field("room"), "room");
            case 1: return fits(a.target, 0, groups_ - 1, h, field("room group"), "room group");
            case 2: return fits(a.target, 0, characters_ - 1, h, field("second character"), "character");
            case 3:
            case 4: return fits(a.target, 0, sit_stand_, h, field("object"), "object that can be stood or sat on");
            default: return fits(a.target, 0, lie_on_, h, field("object"), "object that can be lain on");
            }
        case 2: return fits(a.subject, 0, openable_ - 1, h, field("object"), "openable object");
        case 3: return fits(a.subject, 0, variables_ - 1, h, field("variable"), "variable");
        case 6: {
            const bool attitude_or_speed = a.subject == 0 || a.subject == 7;
            return fits(a.relation, 0, attitude_or_speed ? characters_ : characters_ + 1, h, field("character"),
                        "character");
        }
        default: return true;
        }
    }

    template <class E>
    void event(E& e, int number) {
        const Holder h{ReferringRecord::kEvent, number, &e.name};
        if (!task_ref(e.start_task, h, "start task")) zero(e.start_task);
        // 0 none, 1 any task, t + 2 task t (0-based).
        if (!fits(e.pause_task, 0, tasks_ + 1, h, "pausing task", "task")) zero(e.pause_task, e.pause_task_state);
        if (!fits(e.resume_task, 0, tasks_ + 1, h, "resuming task", "task")) zero(e.resume_task, e.resume_task_state);
        for (size_t k = 0; k < 3; ++k) {
            const Part move{"object move", k + 1};
            if (!fits(e.move_object[k], 0, objects_, h, move("object"), "object"))
                zero(e.move_object[k], e.move_dest[k]);
            else if (!fits(e.move_dest[k], 0, rooms_ + 2, h, move("destination"), "room"))
                zero(e.move_dest[k]);
        }
        if (!task_ref(e.finish_task, h, "finishing task")) zero(e.finish_task);
    }

    template <class C>
    void character(C& c, int number) {
        const Holder h{ReferringRecord::kCharacter, number, &c.name};
        if (!fits(c.location, 0, rooms_, h, "location", "room")) zero(c.location);
        if (!task_ref(c.alt_task, h, "alternative description task")) zero(c.alt_task);
        for (size_t t = 0; t < c.topics.size(); ++t)
            if (!task_ref(c.topics[t].task, h, Part{"topic", t + 1}("task"))) zero(c.topics[t].task);
        for (size_t w = 0; w < c.walks.size(); ++w) {
            auto& walk = c.walks[w];
            const Part which{"walk", w + 1};
            if (!task_ref(walk.start_task, h, which("start task"))) zero(walk.start_task);
            if (!task_ref(walk.meet_player_task, h, which("task on meeting the player"))) zero(walk.meet_player_task);
            if (!fits(walk.meet_object, 0, dynamic_, h, which("object met"), "dynamic object")) zero(walk.meet_object);
            if (!task_ref(walk.meet_object_task, h, which("task on meeting the object"))) zero(walk.meet_object_task);
            if (!task_ref(walk.end_task, h, which("end task"))) zero(walk.end_task);
            // 0 hidden, 1 follow the player, k + 1 room k.
            keep_if(walk.steps, [&](auto& step, size_t s) {
                const auto field = [&which, s] {
                    return which("step")() + " " + std::to_string(s + 1) + " destination";
                };
                return fits(step.dest, 0, rooms_ + 1, h, field, "room");
            });
        }
        if (!task_ref(c.kill_task, h, "task run when killed")) zero(c.kill_task);
    }

    A& adv_;
    std::vector<DanglingReference>& found_;
    const int rooms_, tasks_, objects_, characters_, groups_, variables_;
    const int dynamic_, wearables_, containers_, surfaces_, sit_stand_, lie_on_, openable_;
};

}  // namespace

const char* referring_record_name(ReferringRecord kind) {
    switch (kind) {
    case ReferringRecord::kAdventure: return "Adventure";
    case ReferringRecord::kPlayer: return "Player";
    case ReferringRecord::kRoom: return "Room";
    case ReferringRecord::kObject: return "Object";
    case ReferringRecord::kTask: return "Task";
    case ReferringRecord::kEvent: return "Event";
    case ReferringRecord::kCharacter: return "Character";
    }
    return "";
}

std::string DanglingReference::describe() const {
    std::string line = referring_record_name(record);
    if (number > 0) line += " " + std::to_string(number);
    if (!name.empty()) line += " \"" + name + "\"";
    return line + ", " + field + ": " + std::to_string(value) + " names no " + names;
}

std::vector<DanglingReference> find_dangling_references(const Adventure& adv) {
    std::vector<DanglingReference> found;
    ReferenceWalk<const Adventure>(adv, found).run();
    return found;
}

std::vector<DanglingReference> clear_dangling_references(Adventure& adv) {
    std::vector<DanglingReference> cleared;
    ReferenceWalk<Adventure>(adv, cleared).run();
    return cleared;
}

std::string describe_dangling_references(const std::vector<DanglingReference>& refs, size_t limit) {
    std::string text;
    for (size_t i = 0; i < refs.size() && i < limit; ++i) text += refs[i].describe() + "\n";
    if (refs.size() > limit) text += "... and " + std::to_string(refs.size() - limit) + " more.\n";
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace vortan
