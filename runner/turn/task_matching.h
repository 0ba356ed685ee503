// The author's tasks against the command: which task a command triggers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

struct Engine;


// The tasks' patterns as the matcher walks them: only the patterns that are
// there, each with the start of its fixed text, so that a command is ruled
// out against most patterns without reading them. Built once for the tasks of
// the adventure in play (their patterns do not change during play).
struct PatternIndex {
    struct Entry {
        std::uint8_t slot = 0;
        bool reverse = false;
        std::uint8_t length = 0;        // of the fixed start, at most 16
        std::array<char, 16> start{};   // lower case
    };
    std::vector<std::uint32_t> first;   // entries of task t: [first[t], first[t + 1])
    std::vector<Entry> entries;
    const Task* built_for = nullptr;
    std::size_t task_count = 0;
};

// The star-pattern match: "*" stands for any text, possibly none.
bool checkstar(std::string_view text, std::string_view pattern);

inline constexpr int kNoTask = -1;
inline constexpr int kTaskReversed = -2;

// The task that `text` triggers (restrictions passed), kTaskReversed when a
// task was reversed, kNoTask otherwise. `running`: 1 the player's command,
// 0 a probe (no messages kept), 2 after a built-in reply ("&&" matches).
int checktask(Engine& engine, const std::string& text, int running);

// Matches the command and executes the task it triggers. Mode 0 the player's
// command, 1 a task started by the world, 2 the retry after a built-in reply.
// True when handled.
bool tasks(Engine& engine, int mode);

void reverse_task(Engine& engine, int taskno);

}  // namespace vortan::runner
