/*
 * Builds and queries an index over the tasks' command patterns, so the matcher tries only the
 * tasks a typed command could trigger. build records one compact Entry per non-empty pattern of
 * each task and inserts each pattern's fixed start into a character tree whose edges live in a
 * hash map. It then packs the tasks that end at each node into one array with offsets. candidates
 * walks the command down the tree, gathers the tasks at every node it passes, and adds the "&&"
 * tasks when asked. forget resets everything except the scan flag.
 */
#include "runner/state/pattern_index.h"

#include <algorithm>
#include <utility>

#include "model/command_patterns.h"

namespace vortan::runner {

std::string_view fixed_start(std::string_view pattern) {
    // find returns npos when the character is absent. The min is then npos, and substr keeps the
    // whole pattern: "look" stays "look", while "get %object%" gives "get ".
    return pattern.substr(0, std::min(pattern.find('%'), pattern.find('*')));
}

bool star_may_be_empty_at_end(std::string_view pattern) {
    return pattern.size() >= 2 && pattern[pattern.size() - 1] == '*' && pattern[pattern.size() - 2] == ' ';
}

bool begins_command(std::string_view text, std::string_view start, bool pad_end) {
    // A start one character longer than the text still fits when that extra character is the
    // padding space: "get " begins "get" only with pad_end.
    if (pad_end && start.size() == text.size() + 1)
        return start.back() == ' ' && same_ignoring_case(text, 0, start.substr(0, text.size()));
    return same_ignoring_case(text, 0, start);
}

namespace {

constexpr std::uint64_t edge_key(std::uint32_t node, char ch) {
    // The low eight bits hold the character as unsigned, and the node number sits above them, so
    // edges from different nodes never share a key.
    return (static_cast<std::uint64_t>(node) << 8) | static_cast<unsigned char>(ch);
}

PatternIndex::Entry entry_for(std::string_view pattern, int slot, bool reverse) {
    PatternIndex::Entry entry;
    entry.slot = static_cast<std::uint8_t>(slot);
    entry.reverse = reverse;
    entry.star_may_be_empty_at_end = star_may_be_empty_at_end(pattern);
    const std::string_view start = fixed_start(pattern);
    // Only the first 16 characters of a longer start are kept, and length records how many were
    // kept.
    entry.length = static_cast<std::uint8_t>(std::min(start.size(), entry.start.size()));
    for (size_t i = 0; i < entry.length; ++i) entry.start[i] = lower_ascii(start[i]);
    return entry;
}

}  // namespace

void PatternIndex::forget() {
    const bool scan = scan_every_task;
    *this = PatternIndex{};
    scan_every_task = scan;
}

void PatternIndex::build(const std::vector<Task>& tasks) {
    forget();
    // The table's data pointer and size identify it; built_for_tasks compares them to decide
    // whether a rebuild is needed.
    built_for = tasks.data();
    task_count = tasks.size();
    std::uint32_t nodes = 1;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ends;  // (node, task)
    const auto add_to_tree = [&](std::string_view pattern, std::uint32_t task) {
        std::uint32_t node = 0;
        for (const char ch : fixed_start(pattern)) {
            // try_emplace claims the next node number only when the edge is new; otherwise the
            // walk follows the existing edge.
            const auto [edge, added] = edges.try_emplace(edge_key(node, lower_ascii(ch)), nodes);
            if (added) ++nodes;
            node = edge->second;
        }
        ends.emplace_back(node, task);
    };
    for (std::uint32_t t = 0; t < tasks.size(); ++t) {
        const Task& task = tasks[t];
        // first[t] is the index of the task's first entry. The value pushed after the loop closes
        // the last task's range.
        first.push_back(static_cast<std::uint32_t>(entries.size()));
        bool after_reply = false;
        for (int j = 0; j < kMaxPatterns; ++j) {
            for (const bool reverse : {false, true}) {
                const std::string& pattern =
                    (reverse ? task.reverse_commands : task.commands)[static_cast<size_t>(j)];
                if (pattern.empty()) continue;
                entries.push_back(entry_for(pattern, j, reverse));
                add_to_tree(pattern, t);
                after_reply = after_reply || pattern == kAfterReplyPattern;
            }
        }
        if (after_reply) after_reply_tasks.push_back(t);
    }
    first.push_back(static_cast<std::uint32_t>(entries.size()));

    // Sorting by (node, task) and removing duplicates lists each task once per node, in task
    // order, even when two of its patterns share a start.
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    // This is a counting sort. node_first[n + 1] first counts the tasks at node n, and the running
    // sum turns the counts into offsets. For example, with three nodes and tasks ending at nodes
    // 0, 0 and 2, the counts 0,2,0,1 become the offsets 0,2,2,3.
    node_first.assign(static_cast<size_t>(nodes) + 1, 0);
    for (const auto& [node, task] : ends) ++node_first[node + 1];
    for (size_t n = 1; n < node_first.size(); ++n) node_first[n] += node_first[n - 1];
    node_tasks.reserve(ends.size());
    for (const auto& end : ends) node_tasks.push_back(end.second);
}

void PatternIndex::candidates(std::string_view text, bool after_reply, std::vector<std::uint32_t>& out) const {
    out.clear();
    const auto take_node = [&](std::uint32_t node) {
        out.insert(out.end(), node_tasks.begin() + node_first[node], node_tasks.begin() + node_first[node + 1]);
    };
    // The command and then a space: a pattern ending in " *" whose fixed
    // start is the command and a space may match it.
    std::uint32_t node = 0;
    // The root holds the tasks with an empty fixed start, so they are always candidates.
    take_node(node);
    for (size_t i = 0; i <= text.size(); ++i) {
        // One step past the end of the text feeds a space, so a start such as "get " is met by the
        // command "get". The walk stops at the first character that has no edge.
        const char ch = i < text.size() ? lower_ascii(text[i]) : ' ';
        const auto edge = edges.find(edge_key(node, ch));
        if (edge == edges.end()) break;
        node = edge->second;
        take_node(node);
    }
    if (after_reply) out.insert(out.end(), after_reply_tasks.begin(), after_reply_tasks.end());
    // Each node's tasks are in order; most commands meet one or two nodes
    // with tasks, so the list is usually sorted already.
    if (!std::is_sorted(out.begin(), out.end())) std::sort(out.begin(), out.end());
    // Duplicates come from a task whose starts end at several nodes along the path, or from a task
    // that also has an "&&" pattern.
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace vortan::runner
