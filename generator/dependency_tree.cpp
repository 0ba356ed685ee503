#include "generator/dependency_tree.h"

#include <utility>

namespace vortan {

namespace {

constexpr int kUnreached = -2;
constexpr int kOpenFromStart = -1;

template <class T>
bool valid_index(const std::vector<T>& table, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

// The object's position among the dynamic objects (0-based), -1 for a static one.
int dynamic_position(const Adventure& adv, int object) {
    return sublist_position(adv, object, SubList::kDynamic);
}

// The object of a stored "k-th dynamic object" reference (k 1-based), -1 when there is none.
int dynamic_object(const Adventure& adv, long long k) {
    if (k < 1 || k > static_cast<long long>(adv.objects.size())) return -1;
    return sublist_object(adv, static_cast<int>(k - 1), SubList::kDynamic);
}

class TreeBuilder {
public:
    TreeBuilder(const Adventure& adv, std::size_t node_limit)
        : adv_(adv),
          node_limit_(node_limit),
          room_gate_(room_gates(adv)),
          object_expanded_(adv.objects.size(), false),
          gate_shown_(adv.tasks.size(), false),
          on_path_(adv.tasks.size(), false) {}

    DependencyTree build(int task) {
        DependencyTree tree;
        tree.root.key = std::string(1, 'r');  // (a literal here trips a false -Wrestrict in GCC 12)
        tree.root.caption = adv_.tasks[static_cast<std::size_t>(task)].commands[0];
        tree.root.icon = DependencyIcon::kTask;
        tree.root.tag = task;
        count_ = 1;
        expand_task(tree.root, task);
        tree.node_count = count_;
        tree.cut_short = cut_short_;
        return tree;
    }

private:
    // A new node under `parent`, or nullptr once the limit is reached. The
    // returned pointer is valid until the next node is added under `parent`.
    DependencyNode* add(DependencyNode& parent, std::string caption, DependencyIcon icon, std::optional<int> tag) {
        if (count_ >= node_limit_) {
            cut_short_ = true;
            return nullptr;
        }
        DependencyNode node;
        node.key = std::to_string(count_) + "child";
        node.caption = std::move(caption);
        node.icon = icon;
        node.tag = tag;
        ++count_;
        parent.children.push_back(std::move(node));
        return &parent.children.back();
    }

    void add_task(DependencyNode& parent, int task) {
        if (!valid_index(adv_.tasks, task)) return;
        DependencyNode* node =
            add(parent, adv_.tasks[static_cast<std::size_t>(task)].commands[0], DependencyIcon::kTask, task);
        if (node) expand_task(*node, task);
    }

    void add_object(DependencyNode& parent, int object, DependencyIcon icon) {
        if (!valid_index(adv_.objects, object)) return;
        const Object& ob = adv_.objects[static_cast<std::size_t>(object)];
        DependencyNode* node = add(parent, ob.prefix + " " + ob.name, icon, object);
        if (node) expand_object(*node, object);
    }

    // A room reached through task `gate`'s exit, with the gate under it.
    void add_gated_room(DependencyNode& parent, int room, int gate) {
        gate_shown_[static_cast<std::size_t>(gate)] = true;
        DependencyNode* node =
            add(parent, adv_.rooms[static_cast<std::size_t>(room)].short_desc, DependencyIcon::kGatedRoom, room);
        if (node) add_task(*node, gate);
    }

    // The gate of room `room` when it is a task not shown as a gate yet.
    std::optional<int> unshown_gate(int room) const {
        if (!valid_index(room_gate_, room)) return std::nullopt;
        const int gate = room_gate_[static_cast<std::size_t>(room)];
        if (!valid_index(adv_.tasks, gate) || gate_shown_[static_cast<std::size_t>(gate)]) return std::nullopt;
        return gate;
    }

    void expand_task(DependencyNode& node, int t) {
        // A task already on the path is shown but not expanded again: this
        // ends a chain of tasks that require each other (or themselves).
        if (on_path_[static_cast<std::size_t>(t)]) return;
        on_path_[static_cast<std::size_t>(t)] = true;
        const Task& task = adv_.tasks[static_cast<std::size_t>(t)];

        // Characters the player must or must not be with.
        for (const Restriction& r : task.restrictions) {
            if (r.kind != 3 || r.subject != 0 || (r.relation != 0 && r.relation != 1) || r.target < 2) continue;
            const long long c = static_cast<long long>(r.target) - 2;
            if (!valid_index(adv_.characters, c)) continue;
            add(node, adv_.characters[static_cast<std::size_t>(c)].name,
                r.relation == 0 ? DependencyIcon::kCharacterWith : DependencyIcon::kCharacterNotWith,
                static_cast<int>(c));
        }
        // Events whose finish completes the task, with the tasks that start them.
        for (std::size_t e = 0; e < adv_.events.size(); ++e) {
            const Event& event = adv_.events[e];
            if (event.finish_task != t + 1 || event.finish_task_undo != 0) continue;
            DependencyNode* event_node = add(node, event.name, DependencyIcon::kEvent, static_cast<int>(e));
            if (event_node && event.start_task > 0) add_task(*event_node, event.start_task - 1);
        }
        // Character walks that complete the task on meeting the player or an object.
        for (std::size_t c = 0; c < adv_.characters.size(); ++c) {
            const Character& character = adv_.characters[c];
            for (const Walk& walk : character.walks) {
                if (walk.meet_object_task != t + 1 && walk.meet_player_task != t + 1) continue;
                DependencyNode* walker =
                    add(node, character.name, DependencyIcon::kCharacterWith, static_cast<int>(c));
                if (!walker) continue;
                if (walk.start_task > 0) add_task(*walker, walk.start_task - 1);
                if (walk.meet_object > 0) add_object(*walker, dynamic_object(adv_, walk.meet_object), DependencyIcon::kObject);
            }
        }
        // Tasks that must be completed first.
        for (const Restriction& r : task.restrictions)
            if (r.kind == 2 && r.relation == 0 && r.subject >= 1) add_task(node, r.subject - 1);
        // Objects the player must hold or see.
        for (const Restriction& r : task.restrictions)
            if (r.kind == 0 && (r.relation == 1 || r.relation == 3) && r.subject >= 3)
                add_object(node, dynamic_object(adv_, static_cast<long long>(r.subject) - 2), DependencyIcon::kObject);
        // Objects the player must wear.
        for (const Restriction& r : task.restrictions) {
            if (r.kind != 0 || r.relation != 2 || r.target != 0) continue;
            if (r.subject == 0) add(node, "Nothing", DependencyIcon::kWornObject, std::nullopt);
            else if (r.subject == 1) add(node, "Something", DependencyIcon::kWornObject, std::nullopt);
            else if (r.subject >= 3)
                add_object(node, dynamic_object(adv_, static_cast<long long>(r.subject) - 2), DependencyIcon::kWornObject);
        }
        // The room the task is restricted to, when a task opens the way there.
        int only_room = -1;
        int flagged = 0;
        for (std::size_t r = 0; r < task.rooms.size() && r < adv_.rooms.size(); ++r) {
            if (task.rooms[r] == 0) continue;
            ++flagged;
            only_room = static_cast<int>(r);
        }
        if (flagged == 1)
            if (auto gate = unshown_gate(only_room)) add_gated_room(node, only_room, *gate);

        on_path_[static_cast<std::size_t>(t)] = false;
    }

    // Whether a move-object action puts its object where the player can come
    // to it: to the player, into a room (not "Hidden"), a room group, or
    // inside or onto another object.
    static bool brings_within_reach(const Action& action) {
        if (action.relation >= 4 && action.relation <= 6) return action.target == 0;
        if (action.relation == 0) return action.target >= 1;
        return action.relation >= 1 && action.relation <= 3;
    }

    void expand_object(DependencyNode& node, int object) {
        const int position = dynamic_position(adv_, object);
        // The tasks that bring the object, listed once per tree.
        if (!object_expanded_[static_cast<std::size_t>(object)]) {
            object_expanded_[static_cast<std::size_t>(object)] = true;
            if (position >= 0) {
                for (std::size_t k = 0; k < adv_.tasks.size(); ++k)
                    for (const Action& action : adv_.tasks[k].actions)
                        if (action.kind == 0 && action.subject == position + 3 && brings_within_reach(action))
                            add_task(node, static_cast<int>(k));
            }
        }
        // The room it lies in, when a task opens the way there.
        const Object& ob = adv_.objects[static_cast<std::size_t>(object)];
        if (position < 0 || ob.location < 4 || ob.location >= 4 + adv_.room_count()) return;
        const int room = ob.location - 4;
        if (auto gate = unshown_gate(room)) add_gated_room(node, room, *gate);
    }

    const Adventure& adv_;
    std::size_t node_limit_;
    std::vector<int> room_gate_;
    std::vector<bool> object_expanded_;
    std::vector<bool> gate_shown_;
    std::vector<bool> on_path_;
    std::size_t count_ = 0;
    bool cut_short_ = false;
};

}  // namespace

std::optional<int> winning_task(const Adventure& adv) {
    std::optional<int> winner;
    for (std::size_t t = 0; t < adv.tasks.size(); ++t)
        for (const Action& action : adv.tasks[t].actions)
            if (action.kind == 5 && action.subject == 0) winner = static_cast<int>(t);
    return winner;
}

std::vector<int> room_gates(const Adventure& adv) {
    const int rooms = adv.room_count();
    std::vector<int> gate(static_cast<std::size_t>(rooms), kUnreached);
    const int directions = adv.eight_point ? kDirections : kCompassPoints;
    // Depth first with an explicit stack (a long chain of rooms would be too
    // deep for recursion); each frame remembers the next direction to try.
    struct Frame {
        int room;
        int next_direction;
    };
    std::vector<Frame> stack;
    auto visit = [&](int room, int passed_gate) {
        if (room < 0 || room >= rooms || gate[static_cast<std::size_t>(room)] != kUnreached) return;
        gate[static_cast<std::size_t>(room)] = passed_gate;
        stack.push_back(Frame{room, 0});
    };
    visit(adv.start_room, kOpenFromStart);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next_direction >= directions) {
            stack.pop_back();
            continue;
        }
        const int room = frame.room;
        const Exit& exit = adv.rooms[static_cast<std::size_t>(room)].exits[static_cast<std::size_t>(frame.next_direction)];
        ++frame.next_direction;
        if (exit.dest <= 0) continue;
        const int here = gate[static_cast<std::size_t>(room)];
        const bool guarded = exit.task >= 1 && exit.task_state == kTaskCompleted;
        visit(exit.dest - 1, guarded ? exit.task - 1 : here);  // may reallocate: `frame` is not used after
    }
    return gate;
}

DependencyTree build_dependency_tree(const Adventure& adv, int task, std::size_t node_limit) {
    if (!valid_index(adv.tasks, task)) return {};
    return TreeBuilder(adv, node_limit == 0 ? 1 : node_limit).build(task);
}

}  // namespace vortan
