// The index of the tasks' patterns that the task matcher keeps with the
// state of play (runner/turn/task_matching.cpp builds and reads it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

// The tasks' patterns as the matcher walks them, and the tasks a command can
// trigger at all.
//
// Before anything is filled in, a pattern's fixed start (the text before its
// first reference or star) must begin the command, or the command with a
// space added when the pattern ends in " *" (the star may match nothing).
// A pattern that fails this neither matches nor fills in anything, so only
// the tasks with a pattern whose fixed start begins the command need to be
// tried. The fixed starts are kept in a tree of characters (lower case):
// walking the command down it meets exactly those tasks. The patterns that
// begin with a star or a reference have an empty start and sit at the root,
// so every command meets them; "&&" tasks are listed apart for the retry
// after a built-in reply.
//
// Built once for the tasks of the adventure in play: their patterns do not
// change during play. Whoever puts another adventure in play forgets it
// (forget_previous_game does); the matcher also rebuilds it when the task
// table is another one.
struct PatternIndex {
    // The patterns of one task that are there, each with the start of its
    // fixed text, so that most are ruled out without reading them.
    struct Entry {
        std::uint8_t slot = 0;
        bool reverse = false;
        bool star_may_be_empty_at_end = false;  // the pattern ends in " *"
        std::uint8_t length = 0;                // of the fixed start kept, at most 16
        std::array<char, 16> start{};           // lower case
    };
    std::vector<std::uint32_t> first;  // entries of task t: [first[t], first[t + 1])
    std::vector<Entry> entries;

    // The tree of fixed starts: node 0 is the root (the empty start); an
    // edge is keyed by (node << 8) | the lower-case character. The tasks
    // whose fixed starts end at node n are node_tasks[node_first[n] ..
    // node_first[n + 1]), in task order.
    std::unordered_map<std::uint64_t, std::uint32_t> edges;
    std::vector<std::uint32_t> node_first;
    std::vector<std::uint32_t> node_tasks;
    std::vector<std::uint32_t> after_reply_tasks;  // tasks with an "&&" pattern

    const Task* built_for = nullptr;
    std::size_t task_count = 0;

    // Every task is tried, as without the index: for the tests that compare
    // the two. Kept when the index is forgotten.
    bool scan_every_task = false;

    bool built_for_tasks(const std::vector<Task>& tasks) const {
        return built_for == tasks.data() && task_count == tasks.size() && !first.empty();
    }
    void build(const std::vector<Task>& tasks);
    void forget();

    // The tasks, in task order and each once, that `text` may trigger: every
    // task with a pattern whose fixed start begins `text` (or `text` and a
    // space), and with `after_reply` every task with an "&&" pattern.
    void candidates(std::string_view text, bool after_reply, std::vector<std::uint32_t>& out) const;
};

// The text before a pattern's first reference or star.
std::string_view fixed_start(std::string_view pattern);

// Whether a pattern ends in " *", so that its star may match nothing at the
// end of the command.
bool star_may_be_empty_at_end(std::string_view pattern);

// Whether the fixed start begins `text` (ignoring case), or begins `text`
// with a space added when `pad_end`.
bool begins_command(std::string_view text, std::string_view start, bool pad_end);

}  // namespace vortan::runner
