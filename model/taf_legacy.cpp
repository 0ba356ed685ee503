/*
 * Reads the line-based bodies written by older adventure versions and converts them into the
 * current stored form. OldLayout pairs the LineReader with the file's version in hundredths, and
 * its from and before tests decide which lines each version wrote. The section readers run in file
 * order: header, rooms, objects, tasks, events, characters, room groups, synonyms, end. Later
 * sections need the room count read earlier. Everything goes into a fresh Adventure that replaces
 * the caller's only once all is read, so a FormatError or UnsupportedVersion leaves the caller's
 * adventure unchanged. Old codes for sizes, delays, limits and locations are translated as they
 * are read.
 */
#include "model/taf_legacy.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "model/taf_legacy_layout.h"

namespace vortan {

namespace legacy {

namespace {

// Strips only spaces and tabs, at both ends.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Prefixes the reader's current line number to the message and throws; it never returns.
void OldLayout::fail(const std::string& what) const {
    throw FormatError("line " + std::to_string(in.line_number()) + ": " + what);
}

// Range is inclusive. A room count of 40000 against 0..32767 fails with "the room count 40000 is
// out of range".
std::int64_t OldLayout::number(std::int64_t lo, std::int64_t hi, const char* what) {
    const std::int64_t value = in.number();
    if (value < lo || value > hi)
        fail(std::string(what) + " " + std::to_string(value) + " is out of range");
    return value;
}

// Both -1 and 1 become 1 and 0 stays 0; any other value is a format error.
u8 OldLayout::flag() {
    const std::int64_t value = in.number();
    if (value == -1 || value == 1) return 1;
    if (value == 0) return 0;
    fail("a flag holds " + std::to_string(value));
}

// Reads count lines, one entry each. It accepts "True" or "False", or the numbers -1, 0 and 1, all
// reduced to 0 or 1.
std::vector<u8> OldLayout::plain_list(int count) {
    std::vector<u8> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string line = in.text();
        const std::string_view word = trim(line);
        if (word == "True") { entries.push_back(1); continue; }
        if (word == "False") { entries.push_back(0); continue; }
        int value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool is_number = ec == std::errc() && end == word.data() + word.size() && !word.empty();
        if (is_number && (value == 0 || value == 1 || value == -1)) {
            entries.push_back(value != 0 ? 1 : 0);
        } else if (from(310) && before(320) && !is_number) {
            entries.push_back(0);  // 3.10 wrote words: anything but "True" clears the entry
        } else {
            fail("a room flag holds \"" + line + "\"");
        }
    }
    return entries;
}

// From 3.40 the reader's own room_list format is used; older files hold one line per room.
std::vector<u8> OldLayout::room_list(int rooms) {
    if (from(340)) return in.room_list(rooms);
    return plain_list(rooms);
}

// Normally the count times ten plus size class 2: a count of 5 with max_n 99 gives 52.
i16 carry_code(std::int64_t count, int max_n) {
    if (count <= max_n) return static_cast<i16>(count * 10 + 2);
    // Too many normal objects for the count digits: the same room in larger
    // size classes, rounded up so that nothing that fitted stops fitting.
    const std::int64_t units = count * scale_value(2);
    // Tries class 3 and then class 4, dividing the total in class-2 units by that class's unit and
    // rounding up. The first class whose count fits max_n wins.
    for (int cls = 3; cls <= 4; ++cls) {
        const std::int64_t n = (units + scale_value(cls) - 1) / scale_value(cls);
        if (n <= max_n) return static_cast<i16>(n * 10 + cls);
    }
    // When even class 4 needs more than max_n, the largest class-4 code is returned, which holds
    // less than the count read.
    return static_cast<i16>(max_n * 10 + 4);
}

}  // namespace legacy

namespace {

using legacy::OldLayout;

constexpr int kMaxCount = 32767;  // counts are 16-bit in every version

// Stored location codes of dynamic objects in the current form.
constexpr int kStoredHidden = 0, kStoredHeld = 1, kStoredIn = 2, kStoredOn = 3, kStoredFirstRoom = 4;

// A negative count or one above 32767 is a format error before anything is sized from it.
int read_count(OldLayout& f, const char* what) {
    return static_cast<int>(f.number(0, kMaxCount, what));
}

// The winning task exists only before 3.80. It goes back through winning_task for the task reader,
// with -1 meaning none.
void read_header(OldLayout& f, Adventure& adv, int& winning_task) {
    LineReader& in = f.in;
    adv.intro_text = in.multi();
    // Older writers kept the introduction's final line break.
    if (adv.intro_text.size() > 2 && adv.intro_text.ends_with("\r\n"))
        adv.intro_text.resize(adv.intro_text.size() - 2);
    adv.start_room = in.int16();
    adv.win_text = in.multi();
    winning_task = f.before(380) ? static_cast<int>(f.number(-1, kMaxCount, "the winning task")) : -1;
    adv.title = in.text();
    adv.author = in.text();
    // One limit for everything carried, counted in objects of normal size and weight.
    const std::int64_t carry = f.number(0, kMaxCount, "the carrying limit");
    // Size and weight limits get the same code from the one old limit: a limit of 10 becomes 102.
    adv.player.max_size = adv.player.max_weight = legacy::carry_code(carry, 99);
    adv.not_understood = in.text();
    // Perspective and exit display arrive in 3.50 and wait turns in 3.60; older files keep the
    // defaults.
    if (f.from(350)) {
        adv.perspective = in.byte();
        adv.show_exits = in.byte();
    }
    if (f.from(360)) adv.wait_turns = in.byte();
}

// Same rule as normalise_room; std::exchange leaves extra_desc empty.
void normalise_descriptions(Room& room) {
    if (room.long_desc.empty() && !room.extra_desc.empty() && room.alt_desc[0].empty() &&
        room.alt_desc[1].empty())
        room.long_desc = std::exchange(room.extra_desc, std::string());
}

void read_rooms(OldLayout& f, Adventure& adv) {
    LineReader& in = f.in;
    const int count = read_count(f, "the room count");
    // Reservation is capped at 1024, so a huge count in a damaged file reserves no memory before
    // its rooms are actually read.
    adv.rooms.reserve(static_cast<size_t>(std::min(count, 1024)));
    for (int r = 0; r < count; ++r) {
        Room room;
        room.short_desc = in.text();
        // Before 3.50 there is no long description line; the next text goes to extra_desc and may
        // be moved up by normalise_descriptions.
        if (f.from(350)) room.long_desc = in.text();
        room.extra_desc = in.text();
        for (int d = 0; d < kCompassPoints; ++d) {
            Exit& exit = room.exits[static_cast<size_t>(d)];
            exit.dest = in.int16();
            // From 3.22 an exit with destination 0 has no task lines; earlier layouts always wrote
            // them.
            if (exit.dest != 0 || f.before(322)) {
                exit.task = in.int16();
                exit.task_state = in.int16();
            }
            if (exit.dest == 0) exit = Exit{};  // no exit: its task means nothing
        }
        room.alt_desc[0] = in.text();
        room.alt_task[0] = in.int16();
        // The second alternative description and its task arrive in 3.30; earlier files hold one
        // text line in their place that must still be consumed.
        if (f.before(330)) {
            in.text();  // an item of the first layouts that nothing uses
        } else {
            room.alt_desc[1] = in.text();
            room.alt_task[1] = in.int16();
        }
        room.cond_object = in.int16();
        room.cond_desc = in.text();
        // One byte packs the condition type as tens and the hide flag as units: 21 gives type 2
        // with hide_objects 1.
        if (f.from(324)) {
            const u8 condition = in.byte();
            room.cond_type = condition / 10;
            room.hide_objects = condition % 10;
        }
        normalise_descriptions(room);
        adv.rooms.push_back(std::move(room));
    }
}

// Presence flags of a static object in the current order (entry 0 the
// player's person, entry r room r). Before 3.70 the lists held the rooms
// first (entry r-1 for room r) and the person last.
std::vector<u8> from_old_presence_order(const std::vector<u8>& old_entries, int rooms) {
    // With 3 rooms, the old entries [a,b,c,p] become [p,a,b,c]. A short list leaves the missing
    // rooms and the person at 0.
    std::vector<u8> present(static_cast<size_t>(rooms) + 1, 0);
    for (int r = 1; r <= rooms && r - 1 < static_cast<int>(old_entries.size()); ++r)
        present[static_cast<size_t>(r)] = old_entries[static_cast<size_t>(r - 1)];
    if (static_cast<int>(old_entries.size()) > rooms)
        present[0] = old_entries[static_cast<size_t>(rooms)];
    return present;
}

// From 3.70 the list is read in the current order. From 3.40 room_list is read and reordered.
// Earlier files use plain lines, and 3.22 alone wrote no entry for the person.
std::vector<u8> read_presence(OldLayout& f, int rooms) {
    if (f.from(370)) return f.in.presence_list(rooms);
    if (f.from(340)) return from_old_presence_order(f.in.room_list(rooms), rooms);
    const int entries = f.version() == 322 ? rooms : rooms + 1;
    return from_old_presence_order(f.plain_list(entries), rooms);
}

// Old size classes, each a size and weight class of the current scale.
void set_old_size_class(OldLayout& f, Object& ob, std::int64_t old_class) {
    static constexpr int kCodes[] = {22, 23, 24, 32, 42};
    if (old_class < 0 || old_class > 4) f.fail("size class " + std::to_string(old_class) + " is out of range");
    const int code = kCodes[old_class];
    ob.size = static_cast<i16>(code / 10);
    ob.weight = static_cast<i16>(code % 10);
}

// Before 3.70, values 5 and 6 also mark a static object as on the person, with 6 meaning a
// container. Value 2 is a surface, and -1, 0 and 1 are the container flag.
void read_container_line(OldLayout& f, Object& ob) {
    const std::int64_t value = f.in.number();
    if (f.before(370) && (value == 5 || value == 6)) {
        // The on-person flag travelled with the container flag.
        ob.container = value == 6 ? 1 : 0;
        // present_in was filled by read_presence just before, so entry 0 exists; at() throws if it
        // does not.
        if (ob.is_static) ob.present_in.at(0) = 1;
    } else if (value == 2) {
        ob.surface = 1;
    } else if (value == 0 || value == 1 || value == -1) {
        ob.container = value != 0 ? 1 : 0;
    } else {
        f.fail("container value " + std::to_string(value) + " is out of range");
    }
}

Object read_object(OldLayout& f, int rooms) {
    LineReader& in = f.in;
    Object ob;
    ob.prefix = in.text();
    ob.name = in.text();
    if (f.from(324)) ob.alias = in.text();
    if (f.before(310)) {
        const std::string word = in.text();
        // Before 3.10 the static flag is a word, and anything other than "False" counts as static.
        ob.is_static = word != "False" ? 1 : 0;
    } else {
        ob.is_static = f.flag();
    }
    ob.description = in.text();

    // Both shifts can apply: a pre-3.10 code 3 becomes 4 and then 5.
    int location = in.int16();
    if (f.before(310) && location > 1) ++location;  // "inside" came in 3.10
    if (location > 2) ++location;                    // "on" came in 3.90
    ob.alt_task = in.int16();
    ob.alt_task_state = in.byte();
    ob.alt_desc = in.text();

    if (f.before(310)) {
        // The first layout gives a static object's one room by its location.
        if (ob.is_static) {
            ob.present_in.assign(static_cast<size_t>(rooms) + 1, 0);
            // A shifted location of 5 puts the object in room 2; values outside 1..rooms leave it
            // in no room.
            const int room = location - (kStoredFirstRoom - 1);
            if (room >= 1 && room <= rooms) ob.present_in[static_cast<size_t>(room)] = 1;
        } else {
            ob.size = ob.weight = 2;  // normal size and weight
            ob.parent = 0;
        }
    } else {
        // Before 3.22 every object had presence lines, so a dynamic object's are read and dropped.
        if (ob.is_static || f.before(322)) {
            std::vector<u8> present = read_presence(f, rooms);
            if (ob.is_static) ob.present_in = std::move(present);
        }
        read_container_line(f, ob);
        // The same conversion as the player's limit, but with at most 9 in the count digit: a
        // capacity of 3 gives 32.
        ob.capacity = legacy::carry_code(f.number(0, kMaxCount, "a capacity"), 9);
        if (!ob.is_static) {
            ob.wearable = f.flag();
            set_old_size_class(f, ob, in.number());
            ob.parent = in.int16();
        } else if (f.before(370)) {
            // Static objects had these lines too; they never move, so the
            // values mean nothing and are not kept.
            for (int i = 0; i < 3; ++i) in.number();
        }
        // The open state, sit/lie, readable and read text lines come from 3.70. Edible and weapon
        // are read only for dynamic objects.
        if (f.from(370)) {
            ob.open_state = in.byte();
            ob.sit_lie = in.byte();
            if (!ob.is_static) ob.edible = in.byte();
            ob.readable = in.byte();
            if (ob.readable == 1) ob.read_text = in.text();
            if (!ob.is_static) ob.weapon = in.byte();
        }
    }

    // Static objects get location 0 and parent -1 whatever was read, so the range check below
    // applies only to dynamic ones.
    if (ob.is_static) {
        ob.location = 0;
        ob.parent = -1;
        return ob;
    }
    // Valid codes run from hidden (0) to rooms + kStoredFirstRoom.
    if (location < kStoredHidden || location > rooms + kStoredFirstRoom)
        f.fail("object location " + std::to_string(location) + " is out of range");
    ob.location = static_cast<i16>(location);
    // Both held (1) and the code one past the last room count as carried.
    const bool carried = location == kStoredHeld || location == rooms + kStoredFirstRoom;
    // Held objects were always the player's before 3.80; worn ones before
    // characters existed.
    if (location == kStoredHeld && f.before(380)) ob.parent = 0;
    if (carried && f.before(330)) ob.parent = 0;
    return ob;
}

// "In or on" was one location before 3.90, its parent counting the objects
// that are containers or surfaces; it becomes in a container or on a surface.
void split_in_and_on(OldLayout& f, Adventure& adv) {
    // Runs after all objects are read, because the holder is found by counting through the whole
    // object list.
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        Object& ob = adv.objects[i];
        if (ob.is_static || ob.location != kStoredIn) continue;
        // A negative parent is taken as the first holder.
        const int nth = std::max<int>(ob.parent, 0);
        const int holder = sublist_object(adv, nth, SubList::kContainersOrSurfaces);
        if (holder < 0)
            f.fail("object " + std::to_string(i + 1) + " is in or on object " + std::to_string(nth + 1) +
                   " of the containers and surfaces, which does not exist");
        if (adv.objects[static_cast<size_t>(holder)].container == 1) {
            // The parent becomes a position among containers only; otherwise it becomes a position
            // among surfaces and the location changes to on.
            ob.parent = static_cast<i16>(sublist_position(adv, holder, SubList::kContainers));
        } else {
            ob.location = kStoredOn;
            ob.parent = static_cast<i16>(sublist_position(adv, holder, SubList::kSurfaces));
        }
    }
}

void read_objects(OldLayout& f, Adventure& adv) {
    const int count = read_count(f, "the object count");
    adv.objects.reserve(static_cast<size_t>(std::min(count, 1024)));
    // room_count comes from the rooms already read, so read_rooms must run first.
    for (int i = 0; i < count; ++i) adv.objects.push_back(read_object(f, adv.room_count()));
    split_in_and_on(f, adv);
}

// Inclusive bounds in turns.
struct Range {
    i16 min, max;
};

// Old event start codes: a delay range in turns.
void set_old_event_start(OldLayout& f, Event& ev, std::int64_t code, i16 task) {
    static constexpr Range kDelays[] = {{1, 1},   {1, 1},   {2, 2},   {3, 3},   {4, 4},
                                        {5, 5},   {1, 5},   {10, 10}, {5, 10},  {15, 15},
                                        {10, 15}, {15, 20}, {20, 50}, {50, 100}};
    // Defaults for the delay codes: restart on and start type 2, using the table's range.
    ev.restart = 1;
    ev.start_type = 2;
    // Code 14 is no delay: the event starts on the given task, with restart off.
    if (code == 14) {
        ev.start_type = 3;
        ev.restart = 0;
        ev.start_task = task;
        return;
    }
    if (code < 0 || code > 13) f.fail("event start code " + std::to_string(code) + " is out of range");
    // Code 0 gets start type 1 but keeps its 1..1 range; code 8, for example, gives 5..10.
    if (code == 0) ev.start_type = 1;
    ev.start_min = kDelays[code].min;
    ev.start_max = kDelays[code].max;
}

// Code 5 gives a length of 1..5 turns and code 13 gives 999..999.
void set_old_event_length(OldLayout& f, Event& ev, std::int64_t code) {
    static constexpr Range kLengths[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},
                                         {1, 5},   {5, 10},  {10, 10}, {10, 15}, {15, 15},
                                         {15, 20}, {20, 50}, {50, 100}, {999, 999}};
    if (code < 0 || code > 13) f.fail("event length code " + std::to_string(code) + " is out of range");
    ev.length_min = kLengths[code].min;
    ev.length_max = kLengths[code].max;
}

void read_events(OldLayout& f, Adventure& adv) {
    // Files before 3.10 have no event section.
    if (f.before(310)) return;
    LineReader& in = f.in;
    const int count = read_count(f, "the event count");
    for (int i = 0; i < count; ++i) {
        Event ev;
        ev.name = in.text();
        // Before 3.33 the start is a code line and a task line. From 3.33 the start type is
        // explicit, and range lines follow only for type 2, a task line only for type 3.
        if (f.before(333)) {
            const std::int64_t code = in.number();
            const i16 task = in.int16();
            set_old_event_start(f, ev, code, task);
        } else {
            ev.start_type = static_cast<u8>(f.number(1, 3, "event start type"));
            if (ev.start_type == 2) {
                ev.start_min = in.int16();
                ev.start_max = in.int16();
            }
            if (ev.start_type == 3) ev.start_task = in.int16();
            ev.restart = in.byte();
            ev.finish_task_undo = in.byte();
        }
        // Before 3.24 the length is a table code; from 3.24 it is two numbers.
        if (f.before(324)) {
            set_old_event_length(f, ev, in.number());
        } else {
            ev.length_min = in.int16();
            ev.length_max = in.int16();
        }
        ev.start_text = in.text();
        ev.looking_text = in.text();
        ev.finish_text = in.text();
        ev.rooms = f.room_list(adv.room_count());
        // Pause, then resume, each as a task and a state, followed from 3.24 by a midway turn
        // count and text.
        for (int k = 0; k < 2; ++k) {
            (k == 0 ? ev.pause_task : ev.resume_task) = in.byte();
            (k == 0 ? ev.pause_task_state : ev.resume_task_state) = in.byte();
            if (f.from(324)) {
                ev.midway_turns[static_cast<size_t>(k)] = in.int16();
                ev.midway_text[static_cast<size_t>(k)] = in.text();
            }
        }
        // Three object moves, each an object and destination pair.
        for (size_t k = 0; k < 3; ++k) {
            ev.move_object[k] = in.int16();
            ev.move_dest[k] = in.int16();
        }
        if (f.from(324)) ev.finish_task = in.int16();
        adv.events.push_back(std::move(ev));
    }
}

// Old destinations are one higher than current ones and never drop below 0: old 5 becomes 4, and
// old 1 and old 0 both become 0.
WalkStep read_step(LineReader& in, bool old_dest) {
    WalkStep step;
    step.dest = in.int16();
    if (old_dest) step.dest = static_cast<i16>(std::max(step.dest - 1, 0));
    step.turns = in.int16();
    return step;
}

void read_walks(OldLayout& f, Character& ch) {
    LineReader& in = f.in;
    if (f.before(350)) {
        // Two fixed walk slots; an unused slot holds its start task, a step
        // count below 1 and one spare number.
        for (int slot = 0; slot < 2; ++slot) {
            Walk walk;
            walk.start_task = in.int16();
            // The lower bound admits negative counts, so an unused slot is not a format error.
            const std::int64_t steps = f.number(INT16_MIN, 255, "a walk's step count");
            if (steps < 1) {
                in.number();
                continue;
            }
            walk.loop = f.flag();
            // Old layouts give the loop flag before the steps and have no meeting tasks.
            for (std::int64_t s = 0; s < steps; ++s) walk.steps.push_back(read_step(in, true));
            ch.walks.push_back(std::move(walk));
        }
        return;
    }
    // From 3.50 walks are counted; from 3.60 each walk also has a meeting object and its task.
    const int count = static_cast<int>(f.number(0, 255, "the walk count"));
    for (int w = 0; w < count; ++w) {
        Walk walk;
        const int steps = static_cast<int>(f.number(0, 255, "a walk's step count"));
        walk.loop = f.flag();
        walk.start_task = in.int16();
        walk.meet_player_task = in.int16();
        if (f.from(360)) {
            walk.meet_object = in.int16();
            walk.meet_object_task = in.int16();
        }
        for (int s = 0; s < steps; ++s) walk.steps.push_back(read_step(in, false));
        ch.walks.push_back(std::move(walk));
    }
}

void read_characters(OldLayout& f, Adventure& adv) {
    // Files before 3.30 have no character section.
    if (f.before(330)) return;
    LineReader& in = f.in;
    const int count = read_count(f, "the character count");
    for (int i = 0; i < count; ++i) {
        Character ch;
        ch.name = in.text();
        ch.prefix = in.text();
        ch.descriptor = in.text();
        ch.description = in.text();
        ch.location = in.int16();
        ch.alt_desc = in.text();
        ch.alt_task = in.int16();
        const int topics = read_count(f, "the topic count");
        for (int t = 0; t < topics; ++t) {
            Topic topic;
            topic.subjects = in.text();
            topic.reply = in.text();
            // Topic tasks and alternative replies arrive in 3.32.
            if (f.from(332)) {
                topic.task = in.int16();
                topic.alt_reply = in.text();
            }
            ch.topics.push_back(std::move(topic));
        }
        read_walks(f, ch);
        // Before 3.50 show_moves is 1, so the enter and leave text lines are always read.
        ch.show_moves = f.from(350) ? f.flag() : 1;
        if (ch.show_moves == 1) {
            ch.enter_text = in.text();
            ch.leave_text = in.text();
        }
        // From 3.70 as the current files hold it ("#" for the name followed
        // by " is here."); before, always that text.
        ch.here_text = f.from(370) ? in.text() : ch.name + " is here.";
        adv.characters.push_back(std::move(ch));
    }
}

// Files before 3.60 have no room groups. Each group has one flag line per room, so the room count
// must already be known.
void read_room_groups(OldLayout& f, Adventure& adv) {
    if (f.before(360)) return;
    const int count = read_count(f, "the room group count");
    for (int g = 0; g < count; ++g) {
        RoomGroup group;
        group.name = f.in.text();
        for (int r = 0; r < adv.room_count(); ++r) group.rooms.push_back(f.flag());
        adv.room_groups.push_back(std::move(group));
    }
}

void add_synonyms(Adventure& adv, const std::string& command, std::string_view alternatives) {
    // The editor took several alternatives separated by commas.
    size_t start = 0;
    // Using <= also reads the text after the last comma. Command "north" with "n, go n" adds the
    // pairs ("north","n") and ("north","go n").
    while (start <= alternatives.size()) {
        size_t comma = alternatives.find(',', start);
        if (comma == std::string_view::npos) comma = alternatives.size();
        const std::string_view word = legacy::trim(alternatives.substr(start, comma - start));
        // Empty words and the command itself are skipped; duplicates are kept.
        if (!word.empty() && word != command) adv.synonyms.push_back({command, std::string(word)});
        start = comma + 1;
    }
}

void read_synonyms(OldLayout& f, Adventure& adv) {
    if (f.before(331)) return;
    // From 3.31 to before 3.80 there is one line per command in kWords order, and each line may
    // list several alternatives.
    if (f.before(380)) {
        static const char* const kWords[] = {
            "north", "east", "south", "west", "up", "down", "in", "out", "look",
            "inventory", "examine", "pick up", "put down", "wear", "remove", "goto", "help"};
        for (const char* word : kWords) add_synonyms(adv, word, f.in.text());
        return;
    }
    static const char* const kCommands[] = {
        "Ask", "Attack", "Close", "Down, D", "Drink", "Drop", "East, E", "Examine, Ex, X", "Find",
        "Get", "Give", "Goto", "Help", "Hit", "In", "Inventory, Inv, I", "Kick", "Kill", "Lie",
        "Locate", "Look, L", "North, N", "Open", "Out, O", "Pick", "Press", "Pull", "Punch",
        "Push", "Put", "Remove", "Restore", "Sit", "South, S", "Stand", "Take", "Up, U", "Wait",
        "Wear", "West, W", "Where"};
    const int count = read_count(f, "the synonym count");
    for (int i = 0; i < count; ++i) {
        // The code indexes kCommands, so it must lie in 0..40; reordering the table changes what
        // every code means.
        const auto code = f.number(0, std::size(kCommands) - 1, "synonym command code");
        const std::string_view command = kCommands[code];
        Synonym synonym;
        // Only the text before the first comma is kept: "Examine, Ex, X" becomes "Examine".
        synonym.command = std::string(command.substr(0, command.find(',')));
        synonym.alternative = f.in.text();
        adv.synonyms.push_back(std::move(synonym));
    }
}

// Twelve characters with "Tarn" in positions 4..7, the same test open_for_editing_from_bytes
// applies.
bool is_signature(std::string_view line) {
    return line.size() == 12 && line.substr(4, 4) == "Tarn";
}

// Scrambled files (from 3.23) end with the signature line; plain files end
// with the last record.
void read_end(OldLayout& f, Adventure& adv) {
    LineReader& in = f.in;
    // Plain files from before 3.23 may hold only blank lines after the last record.
    if (f.before(323)) {
        while (!in.at_end())
            if (!legacy::trim(in.text()).empty()) f.fail("unexpected text after the adventure");
        return;
    }
    // Everything left is read so the last line can be tested; a size of 2 allows the one line
    // before the signature.
    std::vector<std::string> rest;
    while (!in.at_end()) rest.push_back(in.text());
    // Only a date line may stand before the signature.
    if (rest.empty() || rest.size() > 2 || !is_signature(rest.back()))
        f.fail("the signature line is missing");
    adv.signature = rest.back();
}

// The maximum score of older files is what the tasks can award.
i32 score_from_actions(const Adventure& adv) {
    std::int64_t total = 0;
    for (const Task& task : adv.tasks)
        for (const Action& action : task.actions)
            if (action.kind == 4 && action.subject > 0) total += action.subject;
    return static_cast<i32>(std::min<std::int64_t>(total, INT32_MAX));
}

}  // namespace

// Accepts one digit, a dot and one or two digits: "3.5" and "3.50" give 350 and "3.05" gives 305,
// while "10.0" or "3" give -1.
int version_hundredths(std::string_view text) {
    text = legacy::trim(text);
    const size_t dot = text.find('.');
    if (dot != 1 || text.size() < 3 || text.size() > 4) return -1;
    int value = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == dot) continue;
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return text.size() == 3 ? value * 10 : value;
}

// The range is half-open, so kCurrentVersion itself is not legacy.
bool is_legacy_version(int hundredths) {
    return hundredths >= kOldestReadableVersion && hundredths < kCurrentVersion;
}

void read_body_legacy(LineReader& in, Adventure& adv, int version) {
    // The message prints hundredths as a version, so 305 appears as "3.05".
    if (!is_legacy_version(version))
        throw UnsupportedVersion("version " + std::to_string(version / 100) + "." +
                                 (version % 100 < 10 ? "0" : "") + std::to_string(version % 100) +
                                 " is not an older adventure version");
    OldLayout f(in, version);
    Adventure read;  // the caller's adventure changes only once all is read
    int winning_task = -1;
    read_header(f, read, winning_task);
    read_rooms(f, read);
    read_objects(f, read);
    // winning_task from the header is passed on to the task reader.
    legacy::read_tasks(f, read, winning_task);
    read_events(f, read);
    read_characters(f, read);
    read_room_groups(f, read);
    read_synonyms(f, read);
    read_end(f, read);
    // A zero maximum score is replaced by what the tasks can award.
    if (read.max_score == 0) read.max_score = score_from_actions(read);
    // open_for_editing_from_bytes later overwrites this with the version string it loaded.
    read.version = kFormatVersion;
    adv = std::move(read);
}

// The text is checked first so a malformed version is reported with its own text rather than as
// -1.
void read_body_legacy(LineReader& in, Adventure& adv, const std::string& version) {
    const int hundredths = version_hundredths(version);
    if (!is_legacy_version(hundredths))
        throw UnsupportedVersion("\"" + version + "\" is not an older adventure version");
    read_body_legacy(in, adv, hundredths);
}

std::optional<Notice> update_question(const std::string& loaded_version) {
    const int loaded = version_hundredths(loaded_version);
    // No question when the version does not parse or already equals the current one; any other
    // parsed version, older or newer, gets it.
    if (loaded < 0 || loaded == kCurrentVersion) return std::nullopt;
    return Notice{Icon::kQuestion, "", std::string("Okay to update this Adventure to version ") + kFormatVersion + "?"};
}

Notice not_saved_notice() { return Notice{Icon::kInformation, "", "File NOT saved."}; }

}  // namespace vortan
