/*
 * Builds, in memory, the fixed five-room adventure that the editing, form and round-trip tests
 * start from. Small helpers make rooms, one-way exits, objects, the three every-class boxes and
 * tasks flagged for every room. rich_adventure() then fills each table and wires in
 * cross-references in their stored encodings: group exits as room count + 1 + group index, object
 * locations such as 3 + room, and task restrictions and actions that point into object sublists.
 * The room count n is read once the rooms are in place, because every count-relative code below
 * depends on it.
 */
#include "rich_adventure.h"

namespace vortan::test {

namespace {

Room make_room(const char* name, const char* description) {
    Room room;
    room.short_desc = name;
    room.long_desc = description;
    return room;
}

// Sets one exit only, so each two-way passage below takes two calls; from is a 1-based room number
// passed to Adventure::room, and direction indexes the room's exit array directly.
void link(Adventure& adv, int from, int direction, int to) {
    adv.room(from).exits[static_cast<size_t>(direction)].dest = static_cast<i16>(to);
}

// Builds the description from article and name, so the coin reads "It is a coin."; static objects
// keep the default size and weight.
Object make_object(const char* prefix, const char* name, bool is_static) {
    Object ob;
    ob.prefix = prefix;
    ob.name = name;
    ob.description = std::string("It is ") + prefix + " " + name + ".";
    ob.is_static = is_static ? 1 : 0;
    if (!is_static) {
        ob.size = 2;  // normal size, normal weight
        ob.weight = 2;
    }
    return ob;
}

// The three boxes share every flag and number and differ only in name and location, which holds 3
// + the room number, e.g. 3 + kGarden = 7 for the blue box.
Object every_class_box(const char* name, i16 location) {
    Object ob = make_object("a", name, false);
    ob.wearable = 1;
    ob.container = 1;
    ob.surface = 1;
    ob.capacity = 33;
    ob.open_state = 6;
    ob.sit_lie = 3;
    ob.location = location;
    ob.parent = 0;
    return ob;
}

// Only the first command is filled; rooms entries are 0-based and all set to 1, so the task is
// flagged for every one of the given number of rooms.
Task make_task(const char* command, const char* message, int rooms) {
    Task task;
    task.commands[0] = command;
    task.completion_msg = message;
    task.rooms.assign(static_cast<size_t>(rooms), 1);
    return task;
}

}  // namespace

Adventure rich_adventure() {
    Adventure adv;
    adv.title = "The Boxes";
    adv.author = "Test";
    adv.intro_text = "Boxes everywhere.";
    // start_room is stored 0-based, so 0 is the Hall, room 1.
    adv.eight_point = 1;
    adv.battles_enabled = 1;
    adv.start_room = 0;

    adv.rooms = {make_room("Hall", "A wide hall."), make_room("Kitchen", "A warm kitchen."),
                 make_room("Cellar", "A damp cellar."), make_room("Garden", "A green garden."),
                 make_room("Attic", "A dusty attic.")};
    // Read after the rooms are assigned, giving 5; every count-relative code below uses it.
    const int n = adv.room_count();
    link(adv, kHall, kNorth, kKitchen);
    link(adv, kKitchen, kSouth, kHall);
    link(adv, kKitchen, kDown, kCellar);
    link(adv, kCellar, kUp, kKitchen);
    link(adv, kHall, kEast, kGarden);
    link(adv, kGarden, kWest, kHall);
    link(adv, kHall, kUp, kAttic);
    link(adv, kAttic, kDown, kHall);
    // Destinations past the rooms name room groups as n + 1 + group index: 5 + 1 + 2 = 8 is group
    // 2, Outside.
    link(adv, kGarden, kNorth, n + 1 + 2);  // a random room of "Outside"

    adv.room_groups = {{"Downstairs", {1, 1, 1, 0, 0}}, {"Cellars", {0, 0, 1, 0, 0}},
                       {"Outside", {0, 0, 0, 1, 0}}, {"Anywhere", {1, 1, 1, 1, 1}}};

    Object statue = make_object("a", "statue", true);
    // present_in has one entry more than there are rooms and entry k stands for room k, so the
    // statue is in the Hall; the vase and bench below are in the Kitchen and the Garden.
    statue.present_in = {0, 1, 0, 0, 0, 0};
    Object coin = make_object("a", "coin", false);
    coin.location = 1;  // held by the player
    coin.parent = 0;
    Object vase = make_object("a", "vase", true);
    vase.present_in = {0, 0, 1, 0, 0, 0};
    Object bench = make_object("a", "bench", true);
    bench.container = 1;
    bench.surface = 1;
    bench.capacity = 52;
    bench.open_state = 5;
    bench.sit_lie = 3;
    bench.present_in = {0, 0, 0, 0, 1, 0};
    Object hat = make_object("a", "hat", false);
    hat.wearable = 1;
    // With n = 5 this stores 9, a code that moves whenever the room count changes.
    hat.location = static_cast<i16>(n + 4);  // worn by the player
    hat.parent = 0;
    // The order must match the kStatue..kHat indices in the header.
    adv.objects = {statue,
                   every_class_box("red box", 3 + kHall),
                   coin,
                   vase,
                   every_class_box("green box", 3 + kCellar),
                   bench,
                   every_class_box("blue box", 3 + kGarden),
                   hat};

    adv.tasks = {make_task("open door", "The door opens.", n),
                 make_task("light lamp", "The lamp glows.", n),
                 make_task("dig hole", "You dig.", n),
                 make_task("climb tree", "You climb.", n),
                 make_task("open blue box", "You open the blue box.", n)};
    adv.tasks[0].actions.push_back(Action{4, 10, 0, 0, 0, ""});
    adv.tasks[3].actions.push_back(Action{4, 5, 0, 0, 0, ""});
    // Entries 2 and 3 are set, so digging is offered only in the Cellar and the Garden.
    adv.tasks[2].rooms = {0, 0, 1, 1, 0};
    // Opening the blue box: it must lie in the garden (dynamic object 4),
    // the door must be open (task 1); it opens (openable 4) and the coin
    // (dynamic object 2) goes to Alice (character 1).
    adv.tasks[4].restrictions = {Restriction{0, 3 + 3, 0, kGarden, "The box is not here."},
                                 Restriction{2, 1, 0, 0, "Open the door first."}};
    // The openable action's subject 3 is the blue box's 0-based place among openable objects (red
    // box, green box, bench, blue box); the second action's subject 3 + 1 is the coin among
    // dynamic objects and its target 2 + 0 is character 0.
    adv.tasks[4].actions = {Action{2, 3, 0, 0, 0, ""}, Action{0, 3 + 1, 4, 2 + 0, 0, ""}};

    for (const char* name : {"rain", "thunder", "sunset"}) {
        Event ev;
        ev.name = name;
        ev.start_text = std::string("The ") + name + " begins.";
        ev.finish_text = std::string("The ") + name + " ends.";
        // Minimum and maximum are equal, so each event lasts exactly 3.
        ev.length_min = ev.length_max = 3;
        ev.rooms.assign(static_cast<size_t>(n), 1);
        adv.events.push_back(ev);
    }
    // Thunder is limited to the Hall and the Garden; rain and sunset keep every room.
    adv.events[1].rooms = {1, 0, 0, 1, 0};

    const struct {
        const char* name;
        int room;
    } people[] = {{"Alice", kHall}, {"Bob", kCellar}, {"Carol", kGarden}};
    for (const auto& person : people) {
        Character ch;
        ch.name = person.name;
        ch.description = std::string(person.name) + " looks at you.";
        ch.location = static_cast<i16>(person.room);
        ch.here_text = std::string(person.name) + " stands here.";
        ch.stamina = ch.attack = ch.defense = 10;
        adv.characters.push_back(ch);
    }
    adv.characters[0].topics.push_back(Topic{"boxes", "I like boxes.", 0, ""});

    adv.variables = {{"apples", 1}, {"bananas", 2}, {"cherries", 3}};
    adv.max_score = 15;
    return adv;
}

}  // namespace vortan::test
