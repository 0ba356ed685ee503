/*
 * Decides which of a room's exits the player can use now and words them as an answer.
 * exit_passable checks the destination through leads_somewhere and then the exit's task;
 * passable_exits applies that check to each direction of a room, and exits_sentence joins the
 * result.
 */
#include "runner/world/exits.h"

namespace vortan::runner {

namespace {

// An exit leads to a room, or to a room group that has at least one room; an
// exit to an empty or unknown group leads nowhere.
bool leads_somewhere(const Adventure& adv, int dest) {
    if (dest <= 0) return false;
    if (adv.valid_room(dest)) return true;
    // Destinations past the rooms name groups: with 10 rooms, 11 is group 0 and 12 is group 1.
    const int group = dest - adv.room_count() - 1;
    if (group < 0 || group >= static_cast<int>(adv.room_groups.size())) return false;
    const auto& members = adv.room_groups[static_cast<size_t>(group)].rooms;
    // Membership flags past the room list are ignored.
    for (size_t r = 0; r < members.size() && r < adv.rooms.size(); ++r)
        if (members[r] != 0) return true;
    return false;
}

}  // namespace

bool exit_passable(const Adventure& adv, const Exit& exit) {
    if (!leads_somewhere(adv, exit.dest)) return false;
    if (exit.task == 0) return true;
    if (exit.task < 1 || exit.task > static_cast<int>(adv.tasks.size())) return false;
    const Task& task = adv.tasks[static_cast<size_t>(exit.task - 1)];
    // task_state 0 needs the task completed, and 1 needs it not completed.
    return task.done == 1 - exit.task_state;
}

std::vector<int> passable_exits(const Adventure& adv, int room) {
    std::vector<int> found;
    if (!adv.valid_room(room)) return found;
    // Only the compass points are checked unless the adventure uses eight points.
    const int directions = adv.eight_point ? kDirections : kCompassPoints;
    for (int d = 0; d < directions; ++d)
        if (exit_passable(adv, adv.room(room).exits[static_cast<size_t>(d)])) found.push_back(d);
    return found;
}

std::string exits_sentence(const Adventure& adv, int room) {
    const std::string& subject = adv.pronouns[0];
    std::vector<int> exits = passable_exits(adv, room);
    if (exits.empty()) return subject + " can't go in any direction!";
    if (exits.size() == 1) return subject + " can only move " + direction_name(exits[0]) + ".";
    std::string text = subject + " can move ";
    for (size_t i = 0; i < exits.size(); ++i) {
        // Three exits read "north, east and south": commas between names, and "and" before the
        // last.
        if (i > 0) text += (i + 1 == exits.size()) ? " and " : ", ";
        text += direction_name(exits[i]);
    }
    return text + ".";
}

}  // namespace vortan::runner
