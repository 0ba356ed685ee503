// A small adventure, in stored form, that sets every field the file holds
// under the chosen options. References are consistent, so both readers
// accept it.
#pragma once

#include "model/adventure.h"

namespace vortan::testing {

struct SampleOptions {
    bool sound = true;
    bool graphics = true;
    bool battles = true;
    bool eight_point = true;
    bool map = true;  // false sets no_map, so rooms store no map_hidden
    bool font = true;
};

Adventure make_sample_adventure(const SampleOptions& options = {});

// Rooms 1..4, objects (0-based):
//   0 "box"      dynamic container (capacity 32), size/weight 22, in room 1
//   1 "coin"     dynamic, size/weight 40, inside the box
//   2 "table"    static surface, present in rooms 1 and 3
//   3 "cloak"    dynamic wearable, worn by the player
//   4 "chair"    static, sit and lie (sit_lie 3), present in every room and on the player's person
//   5 "lamp"     dynamic, held by the player, on nothing
//   6 "ring"     dynamic, held by character 1 (Bob)
//   7 "plate"    dynamic, on the table
inline constexpr int kSampleRooms = 4;

}  // namespace vortan::testing
