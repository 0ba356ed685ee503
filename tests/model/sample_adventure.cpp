/*
 * Builds one fixed adventure for tests. Sound and picture names are filled only when their options
 * are on, and fight values only when battles are on. Rooms come from a loop whose exits follow an
 * arithmetic pattern. Objects, tasks, events and characters are appended in a set order, because
 * later fields refer to earlier entries by position (the ring's parent is Bob, the plate's parent
 * is the table). Each reference returned by emplace_back is used only inside its own block or loop
 * pass, before the next append can move the vector's storage.
 */
#include "sample_adventure.h"

#include <string>

namespace vortan::testing {

namespace {

// Media names only when the option keeps them.
std::string media(bool on, const std::string& name) { return on ? name : std::string(); }

}  // namespace

Adventure make_sample_adventure(const SampleOptions& opt) {
    Adventure a;
    // Holds characters outside ASCII and CR LF pairs, including one blank line between the two
    // sentences.
    a.intro_text = "Welcome to the caf\u00e9.\r\n\r\nMind the \u201cstep\u201d \u2013 it costs \u20ac5.";
    a.start_room = 1;
    a.win_text = "You won!\r\nWell done.\r\n";
    a.title = "The Sample";
    a.author = "A. Writer";
    a.not_understood = "Eh?";
    a.perspective = 1;
    a.show_exits = 1;
    a.wait_turns = 7;
    a.show_first_room = 1;
    a.battles_enabled = opt.battles ? 1 : 0;
    // The value is larger than a 16-bit integer can hold.
    a.max_score = 123456;

    Player& p = a.player;
    p.name = "Alex";
    p.prompt_name = 1;
    p.description = "You look fine.";
    p.alt_task = 2;
    p.alt_desc = "You look tired.";
    p.posture = 2;       // lying
    p.on_object = 1;     // the first object one can lie on: the chair
    p.gender = 2;
    p.max_size = 102;
    p.max_weight = 153;
    if (opt.battles) {
        p.stamina = 50;
        p.attack = 7;
        p.defense = 3;
    }

    a.eight_point = opt.eight_point ? 1 : 0;
    a.no_debugger = 1;
    a.no_score = 0;
    a.no_map = opt.map ? 0 : 1;
    a.no_autocomplete = 1;
    a.no_control_panel = 0;
    a.no_mouse = 1;
    a.sound_enabled = opt.sound ? 1 : 0;
    a.graphics_enabled = opt.graphics ? 1 : 0;
    a.intro_sound = media(opt.sound, "intro.wav##");
    a.win_sound = media(opt.sound, "win.mid");
    a.intro_picture = media(opt.graphics, "intro.png");
    a.win_picture = media(opt.graphics, "win.jpg");

    // Only the first `directions` exits of each room are looked at. Any later slots keep their
    // default Exit values.
    const int directions = opt.eight_point ? kDirections : kCompassPoints;
    for (int r = 1; r <= kSampleRooms; ++r) {
        Room& room = a.rooms.emplace_back();
        room.short_desc = "Room " + std::to_string(r);
        room.long_desc = "This is room " + std::to_string(r) + ".";
        room.extra_desc = r == 2 ? "A draught blows." : "";
        for (int d = 0; d < directions; ++d) {
            // Roughly one direction in three gets an exit, and the choice shifts from room to
            // room. For room 1, d=2 qualifies and gives dest 2%4+1=3, task 2 and task_state 0.
            if ((d + r) % 3 == 0) {
                Exit& e = room.exits[static_cast<size_t>(d)];
                // `d % kSampleRooms + 1` keeps every destination between rooms 1 and 4.
                e.dest = static_cast<i16>(d % kSampleRooms + 1);
                e.task = static_cast<i16>(d % 4);  // 0..3, tasks 1..3
                e.task_state = static_cast<i16>(d % 2);
            }
        }
        // This must come after the loop, because it replaces whatever the pattern put in room 4's
        // north slot.
        if (r == 4) room.exits[kNorth] = Exit{6, 0, 0};  // room group 2 (dest - rooms - 1 = 1)
        // Pairs neighbouring task numbers, wrapping at 4. Room 3 gets {3,0} and room 4 gets {0,1}.
        room.alt_task = {static_cast<i16>(r % 4), static_cast<i16>((r + 1) % 4)};
        // Only room 3 leaves its second alternative description empty.
        room.alt_desc = {"Alt one " + std::to_string(r), r == 3 ? "" : "Alt two"};
        room.cond_type = static_cast<u8>(r);  // 1..4
        room.cond_object = static_cast<i16>(r == 2 || r == 3 ? 1 : 2);  // wearable 1, or dynamic 2
        room.cond_desc = "It is dark.";
        // Alternates 1,0,1,0 across rooms 1 to 4.
        room.hide_objects = static_cast<u8>(r % 2);
        for (size_t i = 0; i < 5; ++i) {
            // Five slots per room, named by room and slot, for example room2_3.wav. They are empty
            // strings when the option is off.
            room.sounds[i] = media(opt.sound, "room" + std::to_string(r) + "_" + std::to_string(i) + ".wav");
            room.pictures[i] = media(opt.graphics, "room" + std::to_string(r) + "_" + std::to_string(i) + ".png");
        }
        // Set only for room 4, and only when the map is on. With the map off every room keeps 0.
        room.map_hidden = opt.map && r == 4 ? 1 : 0;
    }

    // With four rooms this is 8. The cloak stores it as its location.
    const int worn_code = kSampleRooms + 4;
    // Appends an object with shared defaults and returns a reference into a.objects. Callers then
    // overwrite fields one by one. The fight values are given to every object when battles are on.
    auto dynamic = [&](const std::string& name) -> Object& {
        Object& o = a.objects.emplace_back();
        o.prefix = "a";
        o.name = name;
        o.description = "A " + name + ".";
        // A nonzero open_state (only the box's 6 and the lamp's 5 here) makes the Layout in the
        // faults test count four saved-game lines for that object instead of three.
        o.open_state = 0;
        if (opt.battles) {
            o.armour_value = 2;
            o.hit_value = 4;
            o.hit_method = 3;
        }
        return o;
    };
    // Builds on `dynamic`, then marks the object static with location 0 and parent -1. present_in
    // gets kSampleRooms+1 = 5 entries, so room numbers 1 to 4 index it directly.
    auto fixed = [&](const std::string& name) -> Object& {
        Object& o = dynamic(name);
        o.is_static = 1;
        o.location = 0;
        o.parent = -1;
        o.present_in.assign(kSampleRooms + 1, 0);
        return o;
    };
    {
        Object& box = dynamic("box");
        // The prefix is kept exactly as written, trailing spaces included.
        box.prefix = "the wooden  ";
        box.alias = "chest";
        box.container = 1;
        box.capacity = 32;
        box.size = 2;
        box.weight = 2;
        box.location = 4;  // room 1
        box.parent = 0;
        box.open_state = 6;
        box.alt_task = 1;
        box.alt_task_state = 1;
        box.alt_desc = "The box is scratched.";
        box.readable = 1;
        box.read_text = "MADE IN VORTAN";
        box.sounds = {media(opt.sound, "box.wav"), media(opt.sound, "box2.wav")};
        box.pictures = {media(opt.graphics, "box.png"), media(opt.graphics, "box2.png")};
    }
    {
        Object& coin = dynamic("coin");
        coin.prefix = "";
        // Only the name changes. The description was built from "coin" inside `dynamic`, so it
        // stays "A coin.".
        coin.name = "  gold coin";
        coin.size = 4;
        coin.weight = 0;
        coin.location = 2;  // inside
        coin.parent = 0;    // the first container: the box
        coin.edible = 1;
    }
    {
        Object& table = fixed("table");
        table.surface = 1;
        // Marks rooms 1 and 3. Entry 0 stays 0 for the table.
        table.present_in[1] = 1;
        table.present_in[3] = 1;
        table.sit_lie = 1;
    }
    {
        Object& cloak = dynamic("cloak");
        cloak.wearable = 1;
        cloak.size = 1;
        cloak.weight = 1;
        cloak.location = static_cast<i16>(worn_code);
        cloak.parent = 0;  // the player
    }
    {
        Object& chair = fixed("chair");
        chair.sit_lie = 3;
        // Fills every entry, index 0 included. The header lists the chair as present in every room
        // and on the player's person.
        chair.present_in.assign(kSampleRooms + 1, 1);
    }
    {
        Object& lamp = dynamic("lamp");
        lamp.size = 1;
        lamp.weight = 2;
        lamp.location = 1;  // held
        lamp.parent = 0;    // by the player
        lamp.weapon = 1;
        lamp.open_state = 5;
    }
    {
        Object& ring = dynamic("ring");
        ring.location = 1;
        ring.parent = 1;  // character 0 (Bob)
    }
    {
        Object& plate = dynamic("plate");
        plate.size = 1;
        plate.location = 3;  // on
        plate.parent = 0;    // the first surface: the table
    }

    // Three tasks, numbered k=1..3. Each one differs in its commands, messages, rooms and hints.
    for (int k = 1; k <= 3; ++k) {
        Task& t = a.tasks.emplace_back();
        // Task 2 fills 2 command slots and task 3 fills 3. The remaining slots stay as they were.
        const int commands = k == 1 ? kMaxPatterns : k;  // task 1 uses all 25
        for (int c = 0; c < commands; ++c) t.commands[static_cast<size_t>(c)] = "Push Button " + std::to_string(c);
        t.completion_msg = "Done " + std::to_string(k);
        t.reverse_msg = "Undone";
        t.repeat_msg = k == 2 ? "" : "Again?";
        t.extra_msg = "Extra";
        t.show_room = static_cast<i16>(k);
        // Only task 1 is repeatable, and only task 2 is reversible. Task 2 is also the only one
        // given a reverse command.
        t.repeatable = k == 1;
        t.reversible = k == 2;
        if (k == 2) t.reverse_commands[0] = "Pull Button";
        // Unlike present_in, this vector has one entry per room starting at index 0. Task 2 marks
        // room 3, and task 3 marks rooms 1 and 4.
        t.rooms.assign(kSampleRooms, 0);
        if (k == 1) t.rooms.assign(kSampleRooms, 1);
        if (k == 2) t.rooms[2] = 1;
        if (k == 3) t.rooms[0] = t.rooms[3] = 1;
        // Task 3 is the only one without hints.
        if (k != 3) {
            t.hint_question = "How?";
            t.hint_subtle = "Think.";
            t.hint_sledgehammer = "Push it.";
        }
        // One restriction of every kind, then a variable test with a
        // number far outside 16 bits.
        t.restrictions = {
            {0, 4, 6, 3, "The coin must not be in room 3."},  // dynamic object 1: the coin
            {1, 2, 1, 0, "The lamp must be closed."},         // openable 2: the lamp
            {2, 3, 0, 0, "Do task 3 first."},
            {3, 2, 0, 0, "Bob must be with you."},            // character 0, same room as the player
            {4, 1, 12, 2, ""},                                // money >= doors
            {4, 2, 4, -70000, "Too few doors."},
        };
        // One action of every kind.
        t.actions = {
            {0, 4, 0, 3, 0, ""},                         // the coin to room 3
            {1, 0, 0, 2, 0, ""},                         // the player to room 3
            {2, 1, 0, 0, 0, ""},                         // open the lamp (openable 1)
            {3, 1, k == 1 ? 5 : 2, 9, k == 1 ? 0 : -4,   // doors to an expression, or a random value
             k == 1 ? "%score% * 2" : ""},
            {4, -25, 0, 0, 0, ""},
            {5, 2, 0, 0, 0, ""},
            {6, 1, 2, 100000, 0, ""},                    // Bob's stamina
        };
        t.sound = media(opt.sound, "task.wav");
        t.picture = media(opt.graphics, "task.png");
    }

    // Creates one event for each start_type from 1 to 3.
    for (u8 type = 1; type <= 3; ++type) {
        Event& e = a.events.emplace_back();
        e.name = "Event " + std::to_string(type);
        e.start_type = type;
        // Only type 2 gets a start window of 3 to 8. Only type 3 waits on task 2.
        if (type == 2) {
            e.start_min = 3;
            e.start_max = 8;
        }
        if (type == 3) e.start_task = 2;
        // Gives restart values 0, 1 and 2 for types 1 to 3.
        e.restart = static_cast<u8>(type - 1);
        e.finish_task_undo = type == 2;
        e.length_min = 4;
        e.length_max = 10;
        e.start_text = "It starts.";
        e.looking_text = "It runs.";
        e.finish_text = "It ends.";
        e.rooms.assign(kSampleRooms, 0);
        // Indices 1 and 2 are rooms 2 and 3.
        e.rooms[1] = 1;
        e.rooms[2] = 1;
        e.pause_task = 1;
        e.resume_task = 4;  // task 3
        e.pause_task_state = 1;
        e.resume_task_state = 0;
        e.midway_turns = {2, 1};
        e.midway_text = {"Halfway.", "Nearly."};
        e.move_object = {1, 4, 8};
        e.move_dest = {0, 2, 6};  // hidden, player's room, room 4
        e.finish_task = 3;
        for (size_t i = 0; i < 5; ++i) {
            e.sounds[i] = media(opt.sound, "event" + std::to_string(i) + ".wav");
            e.pictures[i] = media(opt.graphics, "event" + std::to_string(i) + ".png");
        }
    }

    {
        // Bob must be the first character, because the ring's parent value and a task restriction
        // both refer to character 0.
        Character& bob = a.characters.emplace_back();
        bob.name = "Bob";
        bob.prefix = "the old";
        bob.descriptor = "man";
        bob.description = "Bob is old.";
        bob.location = 2;
        bob.alt_task = 1;
        bob.alt_desc = "Bob looks younger.";
        // The first topic holds a two-word key and a nonzero third field. The second has 0 and an
        // empty last text.
        bob.topics.push_back({"weather rain", "It rains.", 2, "It rained."});
        bob.topics.push_back({"tea", "Lovely.", 0, ""});
        Walk w;
        w.start_task = 1;
        w.loop = 1;
        w.meet_player_task = 2;
        w.meet_object = 3;
        w.meet_object_task = 3;
        w.end_task = 1;
        w.meet_desc = "Bob strolls.";
        w.steps = {{0, 2}, {1, 3}, {5, 1}};  // hidden, follow, room 4
        bob.walks.push_back(w);
        // A second walk left with all default values.
        bob.walks.push_back(Walk{});
        bob.show_moves = 1;
        bob.enter_text = "shuffles in";
        bob.leave_text = "shuffles out";
        bob.here_text = "Bob sits here.";
        bob.gender = 0;
        for (size_t i = 0; i < 4; ++i) {
            bob.sounds[i] = media(opt.sound, "bob" + std::to_string(i) + ".wav");
            bob.pictures[i] = media(opt.graphics, "bob" + std::to_string(i) + ".png");
        }
        if (opt.battles) {
            bob.attitude = 2;
            bob.stamina = 30;
            bob.attack = 5;
            bob.defense = 4;
            bob.speed = 3;
            bob.kill_task = 3;
        }
    }
    {
        // Ann has no prefix, topics or walks. With battles on, only her speed is set.
        Character& ann = a.characters.emplace_back();
        ann.name = "Ann";
        ann.description = "Ann.";
        ann.location = 0;
        ann.gender = 1;
        if (opt.battles) ann.speed = 1;
    }

    // One flag per room, rooms 1 to 4. Group 2 is the one room 4's north exit leads to.
    a.room_groups.push_back({"Odd rooms", {1, 0, 1, 0}});
    a.room_groups.push_back({"All rooms", {1, 1, 1, 1}});
    a.synonyms.push_back({"look", "peer"});
    a.synonyms.push_back({"get", "grab"});
    // Close to the lowest value a 32-bit integer can hold.
    a.variables.push_back({"money", -2000000000});
    a.variables.push_back({"doors", 3});
    // The keys overlap: "ab" and "cd" both lie inside "abcd". A fourth key uses non-ASCII letters.
    a.language_resources.push_back({"ab", "x"});
    a.language_resources.push_back({"abcd", "y"});
    a.language_resources.push_back({"cd", "z"});
    a.language_resources.push_back({"\u00e9t\u00e9", "w"});
    a.use_font = opt.font ? 1 : 0;
    if (opt.font) a.font = "DejaVu Serif, 14";
    a.save_date = "01 Feb 2026";
    a.signature = kNoPasswordSignature;
    return a;
}

}  // namespace vortan::testing
