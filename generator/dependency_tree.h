// The task dependency tree: for one task, what has to happen before it can
// be completed — the tasks it requires, the objects the player must hold,
// see or wear and the tasks that bring them, the characters the player must
// (not) be with, the events and character walks that complete it, and the
// rooms that can only be reached after another task. Derived on demand from
// the adventure; nothing of it is stored. Plain C++: the window only draws it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan {

// What a node stands for; the numbers are the tree's icon numbers.
enum class DependencyIcon : int {
    kTask = 1,
    kObject = 2,            // an object to hold or see, an object a walk meets
    kWornObject = 3,        // an object to wear; also "Something" and "Nothing"
    kGatedRoom = 4,         // a room reached only through a task's exit
    kCharacterWith = 5,     // a character to be with; a character whose walk completes the task
    kCharacterNotWith = 6,  // a character not to be with
    kEvent = 7,
};

struct DependencyNode {
    std::string key;      // "r" for the root, "<n>child" for the n-th node added after it
    std::string caption;
    DependencyIcon icon = DependencyIcon::kTask;
    // The record the node stands for, counted from 0 for every kind (rooms
    // too); none for "Something" and "Nothing".
    std::optional<int> tag;
    std::vector<DependencyNode> children;
};

struct DependencyTree {
    DependencyNode root;
    std::size_t node_count = 0;  // the root included
    // The tree reached the node limit and was not built to its end.
    bool cut_short = false;
};

// A tree larger than this is cut short: chains of tasks that share
// requirements repeat them under every task that needs them, and the count
// can grow exponentially with the depth of such chains.
inline constexpr std::size_t kDependencyNodeLimit = 10000;

// The winning task: the last task in table order with a "Wins the game" action.
std::optional<int> winning_task(const Adventure& adv);

// For every room (0-based): the task (0-based) whose completion opened the
// way to it, -1 when it is reachable from the start room without a guarded
// exit, -2 when the search never came to it. Depth first from the start
// room, directions in order, so a room keeps the gate of the path found first.
std::vector<int> room_gates(const Adventure& adv);

// The tree of task `task` (0-based). A task that already stands on the path
// from the root to a node is shown there but not expanded again, so that
// chains of tasks that require each other end.
DependencyTree build_dependency_tree(const Adventure& adv, int task,
                                     std::size_t node_limit = kDependencyNodeLimit);

}  // namespace vortan
