// A large adventure for benchmarks: 2,000 rooms, 5,000 objects, 5,000 tasks
// of 10 commands with 5 restrictions and 5 actions each, plus events,
// characters and the smaller tables. Stored form, every reference valid, so
// both readers accept it and every engine part can run on it.
#pragma once

#include "model/adventure.h"

namespace vortan::bench {

struct LargeAdventureSize {
    int rooms = 2000;
    int objects = 5000;
    int tasks = 5000;
    int commands_per_task = 10;
    int restrictions_per_task = 5;
    int actions_per_task = 5;
    int events = 200;
    int characters = 200;
};

// Deterministic: the same size gives the same adventure.
Adventure make_large_adventure(const LargeAdventureSize& size = {});

}  // namespace vortan::bench
