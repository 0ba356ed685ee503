// The index of the tasks' patterns that the task matcher keeps with the
// state of play (runner/turn/task_matching.cpp builds and reads it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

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

}  // namespace vortan::runner
