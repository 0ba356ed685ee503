// Adding, editing and deleting rooms: the per-room flag lists, the location
// codes that follow the room count and the return-exit questions.
#include <algorithm>
#include <cstring>

#include "generator/editing.h"
#include "generator/references.h"

namespace vortan {

namespace {

bool all_set(const std::vector<u8>& flags, size_t from, size_t to) {
    if (to > flags.size() || from >= to) return false;
    return std::memchr(flags.data() + from, 0, to - from) == nullptr;
}

// Appends one flag. The list grows by exactly one entry rather than doubling:
// thousands of lists each keeping room for as many rooms again cost far more
// to allocate and touch than the entry itself.
void append_flag(std::vector<u8>& flags, u8 flag) {
    if (flags.size() == flags.capacity()) flags.reserve(flags.size() + 1);
    flags.push_back(flag);
}

// Gives every per-room flag list an entry for room `old_count` + 1, cleared;
// with at least two rooms before, a record flagged for all of them is
// flagged for the new one as well.
void add_room_entries(Adventure& adv, int old_count) {
    const size_t n = static_cast<size_t>(old_count);
    const bool spread = old_count >= 2;
    auto extend = [&](std::vector<u8>& rooms, bool follow_all) {
        rooms.resize(n, 0);
        const bool all = follow_all && spread && all_set(rooms, 0, n);
        append_flag(rooms, all ? 1 : 0);
    };
    for (Task& task : adv.tasks) extend(task.rooms, true);
    for (Event& ev : adv.events) extend(ev.rooms, true);
    for (RoomGroup& group : adv.room_groups) extend(group.rooms, false);
    for (Object& ob : adv.objects) {
        if (!ob.is_static && ob.present_in.empty()) continue;
        ob.present_in.resize(n + 1, 0);  // [0] is the player's person
        const bool all = ob.is_static && spread && all_set(ob.present_in, 1, n + 1);
        append_flag(ob.present_in, all ? 1 : 0);
    }
}

void remove_room_entries(Adventure& adv, int room) {
    auto erase_at = [](std::vector<u8>& flags, size_t at) {
        if (at < flags.size()) flags.erase(flags.begin() + static_cast<long>(at));
    };
    const size_t at = static_cast<size_t>(room - 1);
    for (Task& task : adv.tasks) erase_at(task.rooms, at);
    for (Event& ev : adv.events) erase_at(ev.rooms, at);
    for (RoomGroup& group : adv.room_groups) erase_at(group.rooms, at);
    for (Object& ob : adv.objects) erase_at(ob.present_in, at + 1);
}

int used_directions(const Adventure& adv) { return adv.eight_point ? kDirections : kCompassPoints; }

}  // namespace

std::string direction_caption(int direction) {
    static const char* const kCaptions[kDirections] = {
        "North", "East", "South", "West", "Up", "Down", "In", "Out",
        "NorthEast", "SouthEast", "SouthWest", "NorthWest"};
    if (direction < 0 || direction >= kDirections) return {};
    return kCaptions[direction];
}

int reverse_direction(int direction) {
    static const int kReverse[kDirections] = {kSouth, kWest, kNorth, kEast, kDown, kUp,
                                              kOut, kIn, kSouthWest, kNorthWest,
                                              kNorthEast, kSouthEast};
    if (direction < 0 || direction >= kDirections) return -1;
    return kReverse[direction];
}

void offer_return_exits(Document& doc, int room, const YesNoQuestion& ask) {
    Adventure& adv = doc.adventure;
    if (!adv.valid_room(room)) return;
    for (int d = 0; d < used_directions(adv); ++d) {
        const int there = adv.room(room).exits[static_cast<size_t>(d)].dest;
        // Room-group exits and exits that lead back into the room itself need no return.
        if (!adv.valid_room(there) || there == room) continue;
        const int back = reverse_direction(d);
        Exit& reverse = adv.room(there).exits[static_cast<size_t>(back)];
        if (reverse.dest != 0) continue;
        Notice question{Icon::kQuestion, "",
                        "Would you like to also move " + direction_caption(back) + " from " +
                            adv.room(there).short_desc + " to " + adv.room(room).short_desc + "?"};
        if (ask && ask(question)) {
            reverse = Exit{static_cast<i16>(room), 0, 0};
            doc.modified = true;
        }
    }
}

int add_room(Document& doc, Room room, const YesNoQuestion& ask) {
    Adventure& adv = doc.adventure;
    const int old_count = adv.room_count();
    // Room-group exits (room count + 1 + g) and the "worn by" code (room
    // count + 4) must still fit in 16 bits.
    if (old_count + 1 + std::max<int>(4, static_cast<int>(adv.room_groups.size())) > kMaxRecords)
        return 0;
    adv.rooms.push_back(std::move(room));
    // Nothing moves, but room-group exits sit above the room count and the
    // "worn by" code is the room count + 4.
    renumber_room_references(adv, Renumbering::insertion(old_count), old_count, old_count + 1);
    add_room_entries(adv, old_count);
    doc.modified = true;
    const int number = adv.room_count();
    offer_return_exits(doc, number, ask);
    return number;
}

bool edit_room(Document& doc, int room, Room edited, const YesNoQuestion& ask) {
    if (!doc.adventure.valid_room(room)) return false;
    doc.adventure.room(room) = std::move(edited);
    doc.modified = true;
    offer_return_exits(doc, room, ask);
    return true;
}

bool delete_room(Document& doc, int room) {
    Adventure& adv = doc.adventure;
    if (!adv.valid_room(room)) return false;
    const int old_count = adv.room_count();
    renumber_room_references(adv, Renumbering::removal(room - 1), old_count, old_count - 1);
    remove_room_entries(adv, room);
    adv.rooms.erase(adv.rooms.begin() + (room - 1));
    doc.modified = true;
    return true;
}

int duplicate_room(Document& doc, int room, const YesNoQuestion& ask) {
    if (!doc.adventure.valid_room(room)) return 0;
    Room copy = doc.adventure.room(room);
    return add_room(doc, std::move(copy), ask);
}

}  // namespace vortan
