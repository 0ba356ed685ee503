/*
 * Builds two fixed adventures for the generator tests. quiet_cave is a small three-room game that
 * touches many record features: exits gated on tasks or leading to room groups, alternative
 * descriptions, objects of several kinds, tasks with room flags and second commands, one event and
 * two characters with topics. awkward_texts fills its text fields with quotes, backslashes,
 * double-angle and percent sequences, comment closers, markup and non-ASCII letters. Both start
 * from default-constructed records, and the three helpers fill only a few fields each, so every
 * other field keeps its default.
 */
#include "export_adventures.h"

namespace vortan::test {

namespace {

Room make_room(const char* name, const char* description) {
    Room room;
    room.short_desc = name;
    room.long_desc = description;
    return room;
}

// Fills the first command only; rooms holds one flag per room, as in the room-flag lists.
Task make_task(const char* command, const char* message, std::vector<u8> rooms) {
    Task task;
    task.commands[0] = command;
    task.completion_msg = message;
    task.rooms = std::move(rooms);
    return task;
}

Object make_object(const char* prefix, const char* name, const char* description) {
    Object ob;
    ob.prefix = prefix;
    ob.name = name;
    ob.description = description;
    return ob;
}

}  // namespace

Adventure quiet_cave() {
    Adventure adv;
    adv.title = "The Quiet Cave";
    adv.author = "Test";
    adv.intro_text = "You wake up.\r\nIt is cold.";
    adv.not_understood = "Pardon?";
    adv.max_score = 5;
    adv.start_room = 0;

    // The long description carries escaped double quotes.
    Room cave = make_room("Dark Cave", "A \"damp\" cave.");
    cave.extra_desc = "Water drips.";
    cave.alt_task[0] = 2;
    cave.alt_desc[0] = "Light shows paintings.";
    cave.cond_type = 0;  // dark unless the lamp is held
    cave.cond_object = 1;
    cave.hide_objects = 1;
    cave.cond_desc = "It is pitch dark.";
    cave.exits[kNorth] = Exit{2, 1, kTaskCompleted};
    // Numbers past the three rooms name groups: 3 + 1 + 0 is the first group and 3 + 1 + 1 the
    // second.
    cave.exits[kEast] = Exit{3 + 1 + 0, 0, 0};  // a room of "Outdoors"
    cave.exits[kUp] = Exit{2, 0, 0};
    cave.exits[kNorthEast] = Exit{3, 0, 0};  // diagonals are never written
    Room hall = make_room("Great Hall", "Banners hang here.");
    hall.exits[kSouth] = Exit{1, 0, 0};
    hall.exits[kWest] = Exit{1, 0, 0};  // "west" is a task in the hall
    hall.alt_task[0] = 1;
    hall.alt_task[1] = 3;
    hall.alt_desc[0] = "The door stands open.";
    hall.alt_desc[1] = "The chest gapes.";
    Room garden = make_room("Garden", "Flowers grow.");
    garden.exits[kIn] = Exit{2, 1, kTaskNotCompleted};
    garden.exits[kOut] = Exit{3 + 1 + 1, 0, 0};  // the empty group "Nowhere"
    garden.exits[kDown] = Exit{3 + 1 + 0, 2, kTaskCompleted};
    adv.rooms = {cave, hall, garden};
    // Group flags follow room order: Outdoors holds only the garden and Nowhere holds no room.
    adv.room_groups = {{"Outdoors", {0, 0, 1}}, {"Nowhere", {0, 0, 0}}};

    Object lamp = make_object("a", "lamp", "A brass lamp.");
    lamp.location = 1;  // held by the player
    lamp.parent = 0;
    Object chest = make_object("the old", "chest", "A heavy chest.");
    chest.is_static = 1;
    chest.container = 1;
    chest.open_state = 5;
    // present_in has the person first, then one flag per room, so the chest is present in the Dark
    // Cave only.
    chest.present_in = {0, 1, 0, 0};
    chest.alt_task = 3;
    chest.alt_task_state = 0;
    chest.alt_desc = "The chest is empty.";
    chest.sit_lie = 1;
    Object coins = make_object("some", "coins", "Gold coins.");
    coins.location = 2;  // inside the first container, the chest
    coins.parent = 0;
    coins.edible = 0;
    Object scroll = make_object("a", "scroll", "A rolled scroll.");
    scroll.readable = 1;
    scroll.read_text = "Beware!";
    scroll.location = 4 + 2;  // in the garden
    Object cloak = make_object("a", "cloak", "A velvet cloak.");
    cloak.alias = "cape";
    cloak.wearable = 1;
    cloak.location = 3 + 4;  // worn by the player
    cloak.parent = 0;
    // An empty description on an object that is edible, readable and a surface at once, with no
    // read text.
    Object bread = make_object("a", "bread", "");
    bread.edible = 1;
    bread.readable = 1;
    bread.surface = 1;
    bread.sit_lie = 3;
    bread.location = 0;  // hidden
    adv.objects = {lamp, chest, coins, scroll, cloak, bread};

    // Room flags: the door and lamp tasks are offered in all three rooms, the chest task only in
    // the cave and west only in the hall.
    Task door = make_task("open door", "The door creaks open.", {1, 1, 1});
    door.repeat_msg = "It is open already.";
    door.actions = {Action{4, 5, 0, 0, 0, ""}};
    Task light = make_task("light lamp", "The lamp glows.", {1, 1, 1});
    light.repeatable = 1;
    Task open_chest = make_task("open chest", "You open the chest.", {1, 0, 0});
    open_chest.reverse_msg = "You close the chest.";
    open_chest.extra_msg = "Dust rises.";
    open_chest.repeat_msg = "Done.";
    Task west = make_task("west", "You squeeze west.", {0, 1, 0});
    Task pull = make_task("pull chest", "It will not move.", {1, 1, 1});
    // A second command beside the first.
    pull.commands[1] = "push chest in";
    pull.repeatable = 1;
    // An empty completion message, and a command that begins with place words.
    Task push = make_task("in the cave push chest", "", {1, 0, 0});
    adv.tasks = {door, light, open_chest, west, pull, push};

    Event storm;
    storm.name = "storm";
    storm.start_text = "Thunder rolls.";
    storm.finish_text = "The storm passes.";
    // The event's room flags cover all three rooms.
    storm.rooms = {1, 1, 1};
    adv.events = {storm};

    Character mara;
    mara.name = "Mara";
    mara.prefix = "the";
    mara.descriptor = "hermit";
    mara.description = "She smiles.";
    mara.location = 2;
    // Two topics; the second leaves its first text empty and sets the number and the last text.
    mara.topics = {Topic{"lamp", "Keep it lit.", 0, ""}, Topic{"storm", "", 2, "It has passed."}};
    Character ghost;
    ghost.name = "Ghost";
    ghost.prefix = "a";
    ghost.descriptor = "pale ghost";
    // The ghost sets no location or description, so both keep their defaults.
    ghost.alt_desc = "It fades.";
    adv.characters = {mara, ghost};
    return adv;
}

Adventure awkward_texts() {
    Adventure adv;
    // Quotes, a backslash, a comment closer, tags and non-ASCII letters in a single title.
    adv.title = "Tom's \"Big\" \\ Night */ <b>Café</b> Ω";
    // Mixes "\r\n" breaks with a double-angle sequence, a percent-wrapped word and a closing
    // backslash followed by b.
    adv.intro_text = "Line \"one\"\r\nLine two with <<score>> and %player%\r\n\\b";
    adv.not_understood = "I don't \"get\" it\\";
    adv.max_score = 0;

    Room cafe;
    cafe.short_desc = "Café \"Noir\" 'n' stuff";
    cafe.long_desc = "It's a <i>quoted</i> \"room\" \\ with << and >> and 100% fun, naïve “smart” quotes.";
    cafe.extra_desc = "Extra ' \" \\";
    cafe.alt_task[0] = 1;
    cafe.alt_desc[0] = "Alt <<\"'\\";
    cafe.exits[kNorth] = Exit{2, 0, 0};
    cafe.exits[kSouth] = Exit{3, 0, 0};  // the group "Ünder"
    Room cellar;
    cellar.short_desc = "-- '' --";
    cellar.long_desc = "\\\"";
    cellar.exits[kSouth] = Exit{1, 1, kTaskCompleted};
    cellar.exits[kNorth] = Exit{3, 2, kTaskNotCompleted};
    adv.rooms = {cafe, cellar};
    // The group's flags include both rooms.
    adv.room_groups = {{"Ünder \"the\" */ floor", {1, 1}}};

    Object knife;
    knife.prefix = "the \"sharp\"";
    knife.name = "l'épée \\ knife's";
    knife.alias = "it's \\";
    knife.description = "A \"blade\" %time% <<x>> \\n";
    knife.readable = 1;
    knife.read_text = "Read \"me\" \\";
    knife.location = 4;
    knife.alt_task = 2;
    knife.alt_desc = "Alt \"knife\"";
    Object box;
    box.prefix = "a";
    box.name = "box\"";
    box.description = "<<";
    box.container = 1;
    box.open_state = 5;
    box.location = 4 + 1;
    adv.objects = {knife, box};

    Task open;
    // A command repeating the knife's awkward name, followed by quotes and punctuation.
    open.commands[0] = "open l'épée \\ knife's \"now\" *$%()#";
    open.completion_msg = "You \"open\" it \\ <<done>>";
    open.repeat_msg = "Again? \"No\"";
    open.rooms = {1, 1};
    Task pull;
    pull.commands[0] = "pull l'épée \\ knife's";
    // A completion message made only of two percent signs.
    pull.completion_msg = "%%";
    pull.rooms = {1, 1};
    Task north;
    north.commands[0] = "north";
    north.completion_msg = "North \"way\"";
    north.repeat_msg = "'";
    north.rooms = {1, 1};
    adv.tasks = {open, pull, north};

    Character ch;
    ch.name = "O'Brien \"the\" \\";
    ch.prefix = "Mr. \"Big\"";
    ch.descriptor = "man's \\";
    ch.description = "He says \"hi\" \\ and <<bye>>.";
    ch.location = 1;
    // The topic's texts hold only quotes or a lone backslash.
    ch.topics = {Topic{"it's", "\"Yes\"", 0, "\\"}};
    adv.characters = {ch};
    return adv;
}

}  // namespace vortan::test
