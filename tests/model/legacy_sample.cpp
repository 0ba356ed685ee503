/*
 * Produces, for any older version from 3.00 to 3.80, the body text of one sample adventure as that
 * version laid it out, and the Adventure a correct reader should build from it. sample_body writes
 * the header, two rooms, seven objects and two tasks, then the event, character, room group,
 * synonym and closing lines that later versions added. The write_ helpers branch on the version
 * for each line that moved or changed form. expected_sample mirrors the same version checks, so a
 * change to one side needs the matching change to the other.
 */
#include "model/legacy_sample.h"

#include <vector>

#include "model/legacy_file_text.h"

namespace vortan::test {

namespace {

// The writers and expected_sample all assume exactly two rooms; flag lists, location codes and the
// worn code are sized from this.
constexpr int kRooms = 2;

// Location codes of the layouts from 3.10 to 3.80: 0 hidden, 1 held,
// 2 in or on an object, room r as r + 2, worn as rooms + 3.
constexpr int kOldHeld = 1, kOldInOrOn = 2, kOldWorn = kRooms + 3;
// Room 1 is code 3 and room 2 is code 4, so worn (kRooms + 3) is 5.
constexpr int old_room(int r) { return r + 2; }

// One object with every field any older layout may need; each writer picks the fields its version
// stores.
struct OldObject {
    const char* prefix;
    const char* name;
    const char* alias;
    bool is_static;
    const char* description;
    int location;                 // in the 3.10 to 3.80 codes
    std::vector<int> rooms;       // static objects: the rooms it is in
    bool on_person;
    int container_value;          // 0, 1, 2 (surface)
    int capacity;
    int wearable;
    int size_class;
    int parent;
    int open_state, sit_lie, readable;
    const char* read_text;
};

// The order is the object numbering the tests index by: the lamp is 0 and the tattoo 6, with the
// coin at 2, the ring at 4 and the cloak at 5.
std::vector<OldObject> sample_objects() {
    return {
        {"a", "brass lamp", "lantern", false, "A lamp.", kOldHeld, {}, false, 0, 0, 0, 1, 5, 0, 0, 1,
         "Made in Tarnford."},
        {"a", "wooden box", "", false, "A box.", old_room(1), {}, false, 1, 4, 0, 3, 0, 0, 0, 0, ""},
        {"a", "gold coin", "", false, "A coin.", kOldInOrOn, {}, false, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {"the", "stone table", "", true, "A table.", 0, {1, 2}, false, 2, 0, 0, 4, 9, 0, 1, 0, ""},
        {"a", "silver ring", "", false, "A ring.", kOldInOrOn, {}, false, 0, 0, 1, 2, 1, 0, 0, 0, ""},
        {"a", "cloak", "", false, "A cloak.", kOldWorn, {}, false, 0, 0, 1, 0, 0, 0, 0, 0, ""},
        {"", "tattoo", "", true, "A tattoo.", 0, {}, true, 0, 0, 0, 0, 0, 0, 0, 0, ""},
    };
}

// The first layout had no containers: the coin lies in the cellar, the
// ring is hidden, the static objects name their one room by location.
int location_in_300(const OldObject& ob, int index) {
    if (index == 2) return 3;  // the cellar: rooms were r + 1
    if (index == 4) return 0;
    if (index == 3) return 2;  // the table in the hall
    // Worn becomes rooms + 2 = 4, one below the later code 5.
    if (ob.location == kOldWorn) return kRooms + 2;
    // Rooms shift down by one, so the box at code 3 goes to 2, the hall; held (1) and hidden (0)
    // keep their codes.
    return ob.location >= old_room(1) ? ob.location - 1 : ob.location;
}

// From 3.40 a leading code picks the form: 0 for none, 3 for all, 1 followed by one zero-based
// room index, 2 followed by one flag per room, so {2} writes 1 then 1. Earlier files list one flag
// per room, as True or False words before 3.20 and 0 or 1 after. Room numbers must lie from 1 to
// kRooms.
void write_room_flags(OldFileText& f, int v, const std::vector<int>& set_rooms) {
    std::vector<int> flags(kRooms, 0);
    for (int r : set_rooms) flags[static_cast<size_t>(r - 1)] = 1;
    if (v >= 340) {
        if (set_rooms.empty()) f.n(0);
        else if (static_cast<int>(set_rooms.size()) == kRooms) f.n(3);
        else if (set_rooms.size() == 1) f.n(1).n(set_rooms[0] - 1);
        else { f.n(2); for (int x : flags) f.n(x); }
        return;
    }
    for (int x : flags) {
        if (v < 320) f.t(x ? "True" : "False");
        else f.n(x);
    }
}

// Writes where a static object is present, in three layouts by version. From 3.70 the table gives
// 2, 0, 1, 1 and the tattoo gives 2, 1, 0, 0.
void write_presence(OldFileText& f, int v, const OldObject& ob) {
    if (v >= 370) {
        // Entry 0 the person, then the rooms; every room without the person
        // must be an explicit list.
        f.n(2).n(ob.on_person ? 1 : 0);
        for (int r = 1; r <= kRooms; ++r) {
            bool set = false;
            for (int x : ob.rooms) set = set || x == r;
            f.n(set ? 1 : 0);
        }
        return;
    }
    if (v >= 340) {
        write_room_flags(f, v, ob.rooms);  // rooms only; the person comes with the container line
        return;
    }
    // Rooms first, then (except in 3.22) the person.
    for (int r = 1; r <= kRooms; ++r) {
        bool set = false;
        for (int x : ob.rooms) set = set || x == r;
        if (v < 320) f.t(set ? "True" : "False");
        else f.n(set ? 1 : 0);
    }
    if (v != 322) {
        if (v < 320) f.t(ob.on_person ? "True" : "False");
        else f.n(ob.on_person ? 1 : 0);
    }
}

void write_object(OldFileText& f, int v, const OldObject& ob, int index) {
    f.t(ob.prefix).t(ob.name);
    // The alias line exists from 3.24.
    if (v >= 324) f.t(ob.alias);
    // Static is a True or False word before 3.10, and -1 or 0 after.
    if (v < 310) f.t(ob.is_static ? "True" : "False");
    else f.n(ob.is_static ? -1 : 0);
    f.t(ob.description);
    f.n(v < 310 ? location_in_300(ob, index) : ob.location);
    f.n(0).n(0).t("");  // alternative description
    if (v < 310) return;
    // Presence lines come for static objects, and before 3.22 for every object.
    if (ob.is_static || v < 322) write_presence(f, v, ob);
    // Before 3.70 an object on the person stores container value 5 instead of its own; from 3.70
    // the person is entry 0 of the presence list.
    f.n(v < 370 && ob.on_person ? 5 : ob.container_value);
    f.n(ob.capacity);
    // Held objects had no owner to name before 3.80: they were the player's.
    const int parent = ob.location == kOldHeld && v >= 380 ? 0 : ob.parent;
    // From 3.70 static objects have no wearable, size or parent lines.
    if (!ob.is_static || v < 370) f.n(ob.wearable).n(ob.size_class).n(parent);
    if (v >= 370) {
        f.n(ob.open_state).n(ob.sit_lie);
        // From 3.70 dynamic objects carry two extra zero lines that static ones lack, and the read
        // text follows only when the readable flag is set.
        if (!ob.is_static) f.n(0);
        f.n(ob.readable);
        if (ob.readable) f.t(ob.read_text);
        if (!ob.is_static) f.n(0);
    }
}

// From 3.22 commands are a count minus one followed by the patterns, so four patterns write 3 and
// an empty list writes -1. Earlier layouts have fixed slots padded with blank lines: four patterns
// in the 11 slots of 3.00 leave 7 blanks.
void write_patterns(OldFileText& f, int v, const std::vector<std::string>& patterns, int fixed) {
    if (v >= 322) {
        f.n(static_cast<long long>(patterns.size()) - 1);
        for (const auto& p : patterns) f.t(p);
        return;
    }
    for (const auto& p : patterns) f.t(p);
    f.blanks(fixed - static_cast<int>(patterns.size()));
}

int command_slots(int v) { return v < 310 ? 11 : v < 320 ? 16 : 25; }
int reverse_slots(int v) { return v < 320 ? 11 : 25; }

// Move slot: the player to the cellar.
void write_player_move(OldFileText& f, int v) {
    // The same cellar is written as 2 before 3.31, 3 in 3.31 and 3.32, 4 from 3.33 to 3.70 and 3
    // again in 3.80; the leading 1 names the player.
    const int dest = v < 331 ? 2 : v < 333 ? 3 : v < 380 ? 4 : 3;
    f.n(1).n(dest);
    if (v >= 380) f.n(0);
}

// Move slot: the coin into the player's hands (before 3.31: to the player's room).
void write_coin_move(OldFileText& f, int v) {
    // The coin is written as 3 before 3.50, 4 in 3.50 and 5 from 3.60. 3.80 follows it with
    // destination 0 and type 3, while earlier layouts follow it with destination 1.
    const int object = v < 350 ? 3 : v < 360 ? 4 : 5;
    f.n(object);
    if (v >= 380) f.n(0).n(3);
    else f.n(1);
}

// Fills the remaining move slots with zeros: three numbers each from 3.80, two before.
void write_empty_moves(OldFileText& f, int v, int count) {
    for (int i = 0; i < count; ++i) {
        f.n(0).n(0);
        if (v >= 380) f.n(0);
    }
}

// The open-door task has four commands, score 5 and two moves, and its restriction lines grow with
// the version; expected_sample builds the matching Task.
void write_open_door(OldFileText& f, int v) {
    write_patterns(f, v, {"open door", "", "-blank-", "Unlock Door"}, command_slots(v));
    f.t("The door creaks open.").t("");
    // The repeat message line exists from 3.33; here it is empty, and expected_sample expects the
    // default repeat text.
    if (v >= 333) f.t("");
    if (v >= 350) f.t("").n(0);
    f.n(0);            // repeatable
    f.n(5).n(2);       // score, an unused count
    write_player_move(f, v);
    write_coin_move(f, v);
    // Move slots total 4 before 3.10 and 6 after, and two are used above.
    write_empty_moves(f, v, (v < 310 ? 4 : 6) - 2);
    f.n(0);            // reversible
    // No reverse commands: -1 from 3.22, only blanks before.
    write_patterns(f, v, {}, reverse_slots(v));
    // The lamp is written as 1 before 3.50 and as 2 from then on.
    const int lamp = v < 350 ? 1 : 2;
    if (v < 310) {
        // 3.00 has a shorter restriction block with no wear, room, kill or must-hold lines.
        f.n(3).n(0).ns({lamp, 0, 0}).ns({0, 0}).t("").t("You need light.");
    } else {
        f.ns({4, 0}).ns({lamp, 0, 0});  // the cloak (second wearable), the lamp
        if (v >= 333) f.n(0);
        f.ns({0, 0}).t("").t("You need light.").t("You feel cold.");
        if (v >= 330) f.t("Not with company.").ns({0, 1});
        if (v >= 333) f.t("").n(0);
        // The door works only in the cellar, which expected_sample records as rooms {0, 1}.
        write_room_flags(f, v, {2});
        f.n(0);                // kills
        if (v >= 332) f.n(1);  // must hold
    }
    if (v >= 350) f.t("How do I open it?").t("Look closer.").t("Type OPEN DOOR.");
    // 3.70 adds a state restriction on object 2 with kind 4 and value 0, and its message.
    if (v >= 370) f.ns({2, 4, 0}).t("The box must be closed.");
    // 3.80 ends the task with its win flag, 0 here.
    if (v >= 380) f.n(0);
}

// The xyzzy task has score 10, is reversible with one reverse command, and has one restriction
// that the door task be done first.
void write_say_xyzzy(OldFileText& f, int v) {
    write_patterns(f, v, {"say xyzzy"}, command_slots(v));
    f.t("You win!").t("");
    if (v >= 333) f.t("Already won.");
    if (v >= 350) f.t("").n(0);
    // Not repeatable, score 10, then the unused count.
    f.n(0).n(10).n(0);
    write_empty_moves(f, v, v < 310 ? 4 : 6);
    f.n(-1);  // reversible, the old way of writing "true"
    write_patterns(f, v, {"unsay xyzzy"}, reverse_slots(v));
    if (v < 310) {
        f.n(1).n(0).ns({0, 0, 0}).ns({1, 0}).t("Open the door first.").t("");
    } else {
        f.ns({0, 0, 0, 0, 0});
        if (v >= 333) f.n(0);
        f.ns({1, 0}).t("Open the door first.").t("").t("");
        if (v >= 330) f.t("").ns({0, 0});
        if (v >= 333) f.t("").n(0);
        // Both rooms, which from 3.40 is written as the single code 3.
        write_room_flags(f, v, {1, 2});
        f.n(0);
        if (v >= 332) f.n(0);
    }
    if (v >= 350) {
        f.t("");
        // With an empty hint question, the two hint lines written before 3.70 hold text that the
        // expected task does not have.
        if (v < 370) f.t("ignored").t("ignored");
    }
    if (v >= 370) f.n(0);
    // From 3.80 this task's win flag is 1.
    if (v >= 380) f.n(1);
}

// The event Drip has start settings that changed form at 3.33 and lengths that changed at 3.24. It
// has three texts, the cellar as its only room, and from 3.24 one midway text after 3 turns.
void write_event(OldFileText& f, int v) {
    f.n(1).t("Drip");
    if (v < 333) f.n(8).n(0);
    else f.ns({2, 5, 10, 1, 0});
    if (v < 324) f.n(6);
    else f.ns({5, 10});
    f.t("A drip starts.").t("Water drips.").t("The drip stops.");
    write_room_flags(f, v, {2});
    f.ns({2, 0});
    if (v >= 324) f.n(3).t("Drip, drip.");
    f.ns({0, 0});
    if (v >= 324) f.n(0).t("");
    f.ns({0, 0, 0, 0, 1, 2});
    if (v >= 324) f.n(0);
}

// The character Bob has one topic, one looping walk of two steps, and texts for entering and
// leaving.
void write_character(OldFileText& f, int v) {
    f.n(1).t("Bob").t("the").t("butler").t("A stiff butler.").n(1).t("").n(0);
    f.n(1).t("weather").t("Dreadful.");
    if (v >= 332) f.n(0).t("");
    if (v < 350) {
        f.ns({0, 2, 1, 3, 2, 4, 1});  // slot 1: two steps, looping (rooms were r + 1)
        f.ns({0, 0, 0});              // slot 2 unused
    } else {
        f.ns({1, 2, 1, 0, 0});
        if (v >= 360) f.ns({0, 0});
        f.ns({2, 2, 3, 1});
    }
    if (v >= 350) f.n(1);
    f.t("strides in").t("strides out");
    if (v >= 370) f.t("#");
}

// Before 3.80 there is one line per built-in word, 17 with the final blank, and expected_sample
// expects only the two lines that add a word: north to forward and look to peer. From 3.80 it is a
// count, then a code and a word for each synonym.
void write_synonyms(OldFileText& f, int v) {
    if (v < 380) {
        for (const char* word : {"forward, north", "east", "south", "west", "up", "down", "in", "out", "peer",
                                 "inventory", "examine", "pick up", "put down", "wear", "remove", "goto", ""})
            f.t(word);
        return;
    }
    f.n(2).n(21).t("forward").n(20).t("peer");
}

}  // namespace

std::string sample_body(int v) {
    OldFileText f;
    // The intro ends in CR LF, so its last line is empty before "**".
    f.m("Welcome.\r\n").n(0).m("Well done.");
    // The winning task line exists only before 3.80.
    if (v < 380) f.n(1);
    f.t("Old Tale").t("A. Writer").n(7).t("Pardon?");
    if (v >= 350) f.ns({0, 1});
    if (v >= 360) f.n(5);

    f.n(kRooms);
    // The hall: north to the cellar.
    f.t("Hall");
    if (v >= 350) f.t("A long hall.");
    // From 3.50 the long description has its own line, so this third line is empty; earlier the
    // long description sits here.
    f.t(v >= 350 ? "" : "A long hall.");
    for (int d = 0; d < 8; ++d) {
        // Direction 0 leads north to room 2. Before 3.22 each direction is three numbers, and the
        // second one carries 3 and 1 beside destination 0, yet expected_sample sets only the north
        // exit. From 3.22 an unused direction is a single 0.
        if (d == 0) f.ns({2, 0, 0});
        else if (v < 322) f.ns({0, d == 1 ? 3 : 0, d == 1 ? 1 : 0});
        else f.n(0);
    }
    f.t("").n(0);
    // The second alternative is a single 7 before 3.30, and a text and a task after.
    if (v < 330) f.n(7);
    else f.t("").n(0);
    f.n(0).t("");
    if (v >= 324) f.n(0);
    // The cellar: south to the hall once the door is open; dark without the lamp.
    f.t("Cellar").t("Dark and damp.");
    if (v >= 350) f.t("Cobwebs.");
    for (int d = 0; d < 8; ++d) {
        // Direction 2 leads south to room 1 with the further values 1 and 0, as in
        // expected_sample's Exit{1, 1, 0}.
        if (d == 2) f.ns({1, 1, 0});
        else if (v < 322) f.ns({0, 0, 0});
        else f.n(0);
    }
    // The first alternative description goes with task 1, the door.
    f.t("The door is open.").n(1);
    if (v < 330) f.n(7);
    else f.t("Light pours in.").n(2);
    // Read as cond_object 1 and cond_desc "It is pitch dark.".
    f.n(1).t("It is pitch dark.");
    // The hide-objects flag exists from 3.24.
    if (v >= 324) f.n(1);

    const auto objects = sample_objects();
    f.n(static_cast<long long>(objects.size()));
    for (size_t i = 0; i < objects.size(); ++i) write_object(f, v, objects[i], static_cast<int>(i));

    // Two tasks follow, numbered 1 and 2 in this order.
    f.n(2);
    write_open_door(f, v);
    write_say_xyzzy(f, v);
    if (v >= 310) write_event(f, v);
    if (v >= 330) write_character(f, v);
    // One room group, Indoors, with a flag set for each of the two rooms.
    if (v >= 360) f.n(1).t("Indoors").ns({1, 1});
    if (v >= 331) write_synonyms(f, v);
    // The closing line of versions from 3.23; old_file in the file tests replaces its text when a
    // password signature is needed.
    if (v >= 323) f.t("    Tarn    ");
    return f.bytes();
}

// The Generator tests compare the whole adventure against it, so every version check here must
// match one in the writers above.
Adventure expected_sample(int v) {
    Adventure adv;
    adv.intro_text = "Welcome.";
    adv.win_text = "Well done.";
    adv.title = "Old Tale";
    adv.author = "A. Writer";
    adv.not_understood = "Pardon?";
    adv.player.max_size = adv.player.max_weight = 72;
    if (v >= 350) {
        adv.perspective = 0;
        adv.show_exits = 1;
    }
    if (v >= 360) adv.wait_turns = 5;
    adv.max_score = 15;

    Room hall;
    hall.short_desc = "Hall";
    hall.long_desc = "A long hall.";
    hall.exits[kNorth].dest = 2;
    Room cellar;
    cellar.short_desc = "Cellar";
    if (v >= 350) {
        cellar.long_desc = "Dark and damp.";
        cellar.extra_desc = "Cobwebs.";
    } else {
        cellar.extra_desc = "Dark and damp.";  // an alternative stands beside it: not moved
    }
    cellar.exits[kSouth] = Exit{1, 1, 0};
    cellar.alt_desc[0] = "The door is open.";
    cellar.alt_task[0] = 1;
    if (v >= 330) {
        cellar.alt_desc[1] = "Light pours in.";
        cellar.alt_task[1] = 2;
    }
    cellar.cond_object = 1;
    cellar.cond_desc = "It is pitch dark.";
    if (v >= 324) cellar.hide_objects = 1;
    adv.rooms = {hall, cellar};

    // Dynamic objects start with size and weight 2; the blocks below add what each version stores.
    auto dynamic = [](const char* prefix, const char* name, const char* desc, int location, int parent) {
        Object ob;
        ob.prefix = prefix;
        ob.name = name;
        ob.description = desc;
        ob.location = static_cast<i16>(location);
        ob.parent = static_cast<i16>(parent);
        ob.size = ob.weight = 2;
        return ob;
    };
    // Static objects get location 0, parent -1 and a presence list whose entry 0 is the person and
    // whose next entries are the rooms.
    auto fixed = [](const char* prefix, const char* name, const char* desc, std::vector<u8> present) {
        Object ob;
        ob.prefix = prefix;
        ob.name = name;
        ob.description = desc;
        ob.is_static = 1;
        ob.location = 0;
        ob.parent = -1;
        ob.present_in = std::move(present);
        return ob;
    };
    const bool has_containers = v >= 310;
    Object lamp = dynamic("a", "brass lamp", "A lamp.", 1, 0);
    Object box = dynamic("a", "wooden box", "A box.", 4, 0);
    Object coin = has_containers ? dynamic("a", "gold coin", "A coin.", 2, 0)
                                 : dynamic("a", "gold coin", "A coin.", 5, 0);
    // From 3.10 the table is in both rooms; in 3.00 it is only in the hall, where location_in_300
    // puts it.
    Object table = fixed("the", "stone table", "A table.", has_containers ? std::vector<u8>{0, 1, 1}
                                                                          : std::vector<u8>{0, 1, 0});
    // Without containers the ring stays hidden, and the coin is at 5 instead of in the box.
    Object ring = has_containers ? dynamic("a", "silver ring", "A ring.", 3, 0)
                                 : dynamic("a", "silver ring", "A ring.", 0, 0);
    // The worn code here is kRooms + 4 = 6, one above the file code kOldWorn.
    Object cloak = dynamic("a", "cloak", "A cloak.", kRooms + 4, 0);
    Object tattoo = fixed("", "tattoo", "A tattoo.", has_containers ? std::vector<u8>{1, 0, 0}
                                                                    : std::vector<u8>{0, 0, 0});
    if (v >= 324) lamp.alias = "lantern";
    if (has_containers) {
        lamp.size = 2;
        lamp.weight = 3;
        lamp.capacity = box.capacity = coin.capacity = table.capacity = ring.capacity = cloak.capacity =
            tattoo.capacity = 2;  // room for no objects
        box.container = 1;
        box.capacity = 42;
        box.size = 3;
        box.weight = 2;
        coin.size = coin.weight = 2;
        table.surface = 1;
        ring.wearable = 1;
        ring.size = 2;
        ring.weight = 4;
        cloak.wearable = 1;
    }
    if (v >= 370) {
        lamp.readable = 1;
        lamp.read_text = "Made in Tarnford.";
        table.sit_lie = 1;
        box.open_state = 5;  // asked whether it is closed: it can be opened
    }
    adv.objects = {lamp, box, coin, table, ring, cloak, tattoo};

    Task door;
    door.commands[0] = "open door";
    door.commands[1] = "Unlock Door";
    door.completion_msg = "The door creaks open.";
    door.repeat_msg = "You have already done that.";
    door.rooms = {0, 1};
    // The third field is 3 for 3.00 files and 1 from 3.10.
    door.restrictions.push_back({0, 3, v >= 310 ? 1 : 3, 0, "You need light."});
    if (v >= 310) door.restrictions.push_back({0, 7, 2, 0, "You feel cold."});
    if (v >= 330) door.restrictions.push_back({3, 0, 2, 0, "Not with company."});
    if (v >= 370) door.restrictions.push_back({1, 1, 1, 0, "The box must be closed."});
    if (v >= 350) {
        door.hint_question = "How do I open it?";
        door.hint_subtle = "Look closer.";
        door.hint_sledgehammer = "Type OPEN DOOR.";
    }
    door.actions.push_back({4, 5, 0, 0, 0, ""});
    door.actions.push_back({1, 0, 0, 1, 0, ""});
    if (v >= 331) door.actions.push_back({0, 4, 4, 0, 0, ""});  // carried by the player
    else door.actions.push_back({0, 4, 6, 0, 0, ""});           // to the player's room

    Task xyzzy;
    xyzzy.commands[0] = "say xyzzy";
    xyzzy.completion_msg = "You win!";
    // Only from 3.33 does the file have its own repeat line, so older versions keep the default
    // text.
    xyzzy.repeat_msg = v >= 333 ? "Already won." : "You have already done that.";
    xyzzy.reversible = 1;
    xyzzy.reverse_commands[0] = "unsay xyzzy";
    xyzzy.rooms = {1, 1};
    xyzzy.restrictions.push_back({2, 1, 0, 0, "Open the door first."});
    xyzzy.actions.push_back({4, 10, 0, 0, 0, ""});
    xyzzy.actions.push_back({5, 0, 0, 0, 0, ""});
    adv.tasks = {door, xyzzy};

    if (v >= 310) {
        Event drip;
        drip.name = "Drip";
        drip.start_type = 2;
        drip.start_min = 5;
        drip.start_max = 10;
        drip.restart = 1;
        drip.length_min = 5;
        drip.length_max = 10;
        drip.start_text = "A drip starts.";
        drip.looking_text = "Water drips.";
        drip.finish_text = "The drip stops.";
        // The drip happens only in the cellar, as the room flags {2} write it.
        drip.rooms = {0, 1};
        drip.pause_task = 2;
        if (v >= 324) {
            drip.midway_turns[0] = 3;
            drip.midway_text[0] = "Drip, drip.";
        }
        // The last numbers write_event writes give move slot 2 object 1 and destination 2.
        drip.move_object[2] = 1;
        drip.move_dest[2] = 2;
        adv.events = {drip};
    }
    if (v >= 330) {
        Character bob;
        bob.name = "Bob";
        bob.prefix = "the";
        bob.descriptor = "butler";
        bob.description = "A stiff butler.";
        bob.location = 1;
        bob.topics.push_back({"weather", "Dreadful.", 0, ""});
        Walk walk;
        walk.loop = 1;
        walk.steps = {{2, 2}, {3, 1}};
        bob.walks = {walk};
        bob.show_moves = 1;
        bob.enter_text = "strides in";
        bob.leave_text = "strides out";
        bob.here_text = v >= 370 ? "#" : "Bob is here.";  // the file's "#" is kept as stored
        adv.characters = {bob};
    }
    if (v >= 360) adv.room_groups = {{"Indoors", {1, 1}}};
    if (v >= 331) {
        // 3.80 files give the same two synonyms with North and Look capitalized.
        adv.synonyms = {{"north", "forward"}, {"look", "peer"}};
        if (v >= 380) adv.synonyms = {{"North", "forward"}, {"Look", "peer"}};
    }
    return adv;
}

}  // namespace vortan::test
