// "The Keeper's Night": a dozen rooms around a harbour and its lighthouse,
// written to show what the kit offers: a container and a surface, a
// wearable, a door unlocked by a task, a timed event, a walking character
// with conversation topics, a battle, a variable, hints, a room group and
// an eight-point map.
#include "examples/examples.h"

#include "examples/example_builder.h"

namespace vortan::examples {

// Builds everything through one AdventureWriter and hands back what its finish() returns, so every
// room, object, task and variable has to be added before the final call.
Adventure showcase() {
    AdventureWriter w;
    // `a` refers to the writer's own adventure, so settings made through it end up in what
    // finish() returns rather than in a copy.
    Adventure& a = w.adv;
    a.title = "The Keeper's Night";
    a.author = "The VORTAN developers";
    a.intro_text =
        "The lighthouse keeper is down with a fever, the lamp at the top of the tower is dark, and a "
        "ship is due past the point tonight. Somebody has to light that lamp.\r\n\r\n"
        "(Type HINT when you are stuck, and SCORE to see how you are doing.)";
    a.win_text = "The beam sweeps out across the water, steady and bright. The ship is safe.";
    a.not_understood = "The wind whips your words away. Try saying that another way.";
    a.show_first_room = 1;
    a.show_exits = 1;
    a.eight_point = 1;
    a.battles_enabled = 1;
    a.wait_turns = 3;
    a.player.description = "Cold, wet and determined.";
    a.player.stamina = 20;
    a.player.attack = 6;
    a.player.defense = 3;

    // ---- the map ---------------------------------------------------------
    const int quay = w.room("Harbour Quay",
                           "Fishing boats knock together at their moorings, and the wind smells of salt and "
                           "tar. The fish market lies to the northeast, the harbour office to the east, a "
                           "path climbs north along the coast and the dunes begin to the southwest.");
    const int market = w.room("Fish Market",
                             "Empty trestles and a litter of crates. A ladder leads up to the net loft.");
    const int office = w.room("Harbour Office",
                             "A cramped room that smells of pipe smoke, with charts pinned to every wall. A "
                             "scarred desk stands under the window, and an old sea chest sits in the corner.");
    const int loft = w.room("Net Loft", "Nets hang drying from the rafters, heavy with the smell of the sea.");
    const int path = w.room("Coast Path",
                           "A muddy path runs along the top of the shore. The lighthouse stands to the "
                           "north; a rougher track climbs northwest to the cliffs.");
    const int cliff = w.room("Cliff Top",
                            "The wind is fierce up here. Far below, waves break white over the rocks, and "
                            "a way down the cliff face leads to a dark cave mouth. Sandy slopes fall away "
                            "to the southwest.");
    const int dunes = w.room("Dunes", "Marram grass hisses in the wind over hills of pale sand.");
    const int door = w.room("Lighthouse Door",
                           "The tower rises above you into the dark. A heavy oak door, banded with iron, "
                           "is set into its base.");
    const int stair = w.room("Lighthouse Stair", "A spiral of iron steps winds up into the gloom.");
    const int lamp_room = w.room("Lamp Room",
                                "Glass on every side, and in the middle the great lamp with its brass "
                                "reservoir and its ring of lenses.");
    const int cave = w.room("Sea Cave",
                           "Water drips from the roof of the cave, and the sea booms somewhere behind "
                           "you. Someone has been living here: there is a bedroll and the remains of a "
                           "fire.");
    const int beach = w.room("Beach", "Wet sand, driftwood and the roar of the surf.");

    // Each link adds the exit and, unless the back direction is -1, the matching exit in the other
    // room.
    w.link(quay, kNorthEast, market, kSouthWest);
    w.link(quay, kEast, office, kWest);
    w.link(quay, kNorth, path, kSouth);
    w.link(quay, kSouthWest, dunes, kNorthEast);
    w.link(market, kUp, loft, kDown);
    w.link(path, kNorthWest, cliff, kSouthEast);
    w.link(dunes, kSouthEast, beach, kNorthWest);
    w.link(cliff, kDown, cave, kUp);
    w.link(stair, kUp, lamp_room, kDown);
    // The stair leads back out to the door one way only; the door's own exits into the stair are
    // added after the unlock task exists, so that they can depend on it.
    w.link(stair, kSouth, door, -1);
    w.link(stair, kOut, door, -1);
    w.link(door, kSouth, path, kNorth);

    // The cliff's sandy slopes lead somewhere among the dunes.
    a.room_groups.push_back(RoomGroup{"The dunes", {}});
    // The group holds one flag per room, indexed by room number minus one, and there are twelve
    // rooms, so dunes (7) sets index 6 and beach (12) sets index 11.
    a.room_groups[0].rooms.assign(12, 0);
    a.room_groups[0].rooms[static_cast<size_t>(dunes - 1)] = 1;
    a.room_groups[0].rooms[static_cast<size_t>(beach - 1)] = 1;
    // The destination is one past the room count plus the group's index, 12 + 1 + 0 = 13, which
    // picks the first room group and not a room.
    w.exit(cliff, kSouthWest, a.room_count() + 1 + 0);

    // ---- things ------------------------------------------------------------
    const int chest = w.fixture("a", "sea chest",
                                "An old sea chest with rope handles, painted with the name of a ship long "
                                "gone.",
                                {office});
    w.object(chest).alias = "chest";
    w.object(chest).container = 1;
    w.object(chest).capacity = 42;  // four normal-sized things
    w.object(chest).open_state = 5;  // closed
    // Room 0 only serves as a starting place, since inside() puts the key in the chest straight
    // after; size class 0 and weight class 1 make it small and light.
    const int key = w.thing("a large iron", "key", "Heavy and old, with a label: LIGHTHOUSE.", 0, 0, 1);
    w.inside(key, chest);
    const int desk = w.fixture("a", "desk", "A scarred wooden desk.", {office});
    w.object(desk).surface = 1;
    w.object(desk).capacity = 52;
    // Like the key, the logbook is created in room 0 and then placed on the desk, which is marked
    // as a surface just above.
    const int logbook = w.thing("the harbour", "logbook", "A fat book bound in oilcloth.", 0, 1, 1);
    w.on(logbook, desk);
    w.object(logbook).alias = "book";
    w.object(logbook).readable = 1;
    w.object(logbook).read_text =
        "The last entry reads: \"Lamp oil stolen from the store. I'd put money on that scoundrel Ned, "
        "down in the sea cave.\"";
    const int oilskins = w.thing("a set of", "oilskins",
                                 "A fisherman's waterproof coat and trousers, stiff with salt.", loft, 2, 2);
    w.object(oilskins).wearable = 1;
    w.object(oilskins).alias = "coat";
    const int boathook = w.thing("a", "boathook", "A long pole with an iron hook at the end.", market, 3, 2);
    w.object(boathook).weapon = 1;
    w.object(boathook).hit_value = 4;
    w.object(boathook).hit_method = 4;  // stab
    // The oil begins hidden, and the only actions in this adventure that move it are the one that
    // puts it in the player's room when Ned falls and the one that hides it again when the lamp is
    // filled.
    const int oil = w.thing("a battered", "can of lamp oil", "A heavy can, sloshing with oil.", 0, 2, 3);
    w.object(oil).alias = "oil";
    w.hidden(oil);
    // %fuel% in the description is filled in from the fuel variable, so the gauge follows whatever
    // the tasks set.
    const int lamp = w.fixture("the great", "lamp",
                               "A brass reservoir under a ring of glass lenses. The gauge on its side shows "
                               "%fuel% measures of oil.",
                               {lamp_room});
    // Listing both the door room and the stair lets the one door object be seen from either side.
    w.fixture("a heavy oak", "door", "Oak planks bound with iron bands.", {door, stair});
    (void)lamp;

    // Variables are numbered from 1, so fuel is variable 1, and it starts at 0 so the lamp stays
    // dark until it is filled.
    const int fuel = w.variable("fuel", 0);

    // ---- tasks -------------------------------------------------------------
    const int unlock = w.task({"unlock door", "unlock the door", "unlock door with key",
                               "unlock the door with the key", "open door", "open the door", "use key"},
                              "The key turns stiffly in the lock, and the heavy door swings inward.", {door});
    w.require_held(unlock, key, "The door is locked, and you have nothing to open it with.");
    w.add_score(unlock, 1);
    w.hint(unlock, "How do I get into the lighthouse?", "Somebody at the harbour keeps a spare key.",
           "Open the sea chest in the harbour office, take the key and unlock the door.");
    // The door leads in only once it is unlocked.
    w.exit(door, kNorth, stair, unlock, 0);
    w.exit(door, kIn, stair, unlock, 0);

    // The climb down is a task and not a plain exit, because it has to check for the oilskins
    // before it moves the player.
    const int climb = w.task({"down", "d", "go down", "climb down", "climb down cliff"},
                             "Wrapped in the oilskins, you pick your way down the wet rocks.", {cliff});
    // Marking the task repeatable lets the player climb down again after coming back up.
    w.task_at(climb).repeatable = 1;
    w.require_worn(climb, oilskins,
                   "Spray is bursting over the rocks below. You'd be soaked through in a moment without "
                   "something waterproof on.");
    // The task moves the player, and show_room then names the cave as the room to show afterwards.
    w.move_player(climb, cave);
    w.task_at(climb).show_room = static_cast<i16>(cave);
    w.hint(climb, "How do I get down to the cave?", "The spray is the problem. What keeps fishermen dry?",
           "Take the oilskins from the net loft and wear them, then go down.");

    const int fill = w.task({"fill lamp", "fill lamp with oil", "fill the lamp", "pour oil into lamp",
                             "pour oil in lamp", "put oil in lamp", "refill lamp"},
                            "You pour the oil into the reservoir until it is full. The gauge shows %fuel% "
                            "measures.",
                            {lamp_room});
    w.require_held(fill, oil, "You have nothing to fill it with.");
    // Fuel is set to 12 and the oil can is hidden again, so the oil can't be used twice.
    w.set_variable(fill, fuel, 12);
    w.move_to_room(fill, oil, 0);
    w.add_score(fill, 1);
    // The message is composed before the actions run, so the gauge is read
    // from the lamp afterwards.
    w.task_at(fill).completion_msg = "You pour the oil into the reservoir until it is full.";
    w.hint(fill, "Where is the lamp oil?", "Read the harbour logbook.",
           "Ned the smuggler in the sea cave has the oil. Beat him with the boathook and take the can.");

    const int light = w.task({"light lamp", "light the lamp", "turn on lamp", "switch on lamp", "light lamp with match"},
                             "The wick catches, and the lenses throw a great beam out across the water. Far "
                             "out, the ship's lights swing safely away from the rocks.",
                             {lamp_room});
    // Relation 4 means greater than, so the lamp lights only while fuel is above 0, which means
    // after the fill task has set it to 12.
    w.require_variable(light, fuel, 4, 0, "The reservoir is dry. The lamp won't light without oil.");
    // The scores add up to 1 (unlock) + 1 (fill) + 2 (light) + 1 (Ned falls) = 5, the maximum that
    // finish() works out from the tasks.
    w.add_score(light, 2);
    // End type 0 wins the game, so lighting the lamp is the winning move.
    w.end_game(light, 0);

    // The ship event names this task as its finish task, so it runs when the ship's time runs out.
    const int wreck = w.task({"#shipwreck"},
                             "Too late. Out in the dark, the ship drives onto the rocks below the dark "
                             "lighthouse.");
    // End type 1 ends the game without a win, which is the outcome if the lamp isn't lit in time.
    w.end_game(wreck, 1);

    // This task is Ned's kill task; it puts the oil can in the player's room, so the can lies at
    // the player's feet when Ned falls.
    const int ned_falls = w.task({"#ned falls"}, "As Ned falls, a battered can rolls out from under his coat.");
    w.move_to_player_room(ned_falls, oil);
    w.add_score(ned_falls, 1);

    // ---- the ship: a timed event -------------------------------------------
    Event ship;
    ship.name = "The ship";
    ship.start_type = 1;
    // The minimum and maximum lengths are equal, so the length is fixed at 80 and not drawn at
    // random.
    ship.length_min = ship.length_max = 80;
    // Each midway turn goes with the text at the same position in midway_text, so the two lists
    // must stay the same length.
    ship.midway_turns = {40, 12};
    ship.midway_text = {"Far out at sea, the lights of a ship appear.",
                        "The ship's lights are much closer now, heading straight for the rocks below the "
                        "lighthouse."};
    ship.finish_task = static_cast<i16>(wreck);
    // One flag per room, all twelve set to 1, so the event covers the whole map.
    ship.rooms.assign(12, 1);
    a.events.push_back(ship);

    // ---- people ------------------------------------------------------------
    Character tam;
    tam.name = "Tam";
    tam.prefix = "the";
    tam.descriptor = "harbour master";
    tam.description = "A weathered old man in a peaked cap, forever pacing his harbour.";
    tam.location = static_cast<i16>(quay);
    tam.here_text = "Tam, the harbour master, is here.";
    tam.show_moves = 1;
    tam.enter_text = "stumps in, muttering about the weather";
    tam.leave_text = "stumps off";
    // Each topic lists its keywords in one comma-separated string; the key topic also names the
    // unlock task and carries a second reply.
    tam.topics = {
        Topic{"lighthouse,lamp,keeper,light", "\"Keeper's down with a fever, and there's a ship due past the "
                                              "point tonight. Somebody's got to light that lamp.\"",
              0, ""},
        Topic{"key,door", "\"There's a spare key in the sea chest in my office. Help yourself.\"",
              static_cast<i16>(unlock), "\"You've got the door open, then. Good lad.\""},
        Topic{"oil,can", "\"Oil? That thieving Ned took the last can. He lives in the sea cave under the "
                         "cliff.\"",
              0, ""},
        Topic{"ned,smuggler,cave", "\"Ned's a bad lot. Take something to defend yourself with if you go down "
                                   "there - there's a boathook in the market.\"",
              0, ""},
        Topic{"cliff,spray,oilskins", "\"You'll want oilskins for the climb down. There's a set in the net "
                                      "loft over the market.\"",
              0, ""},
    };
    Walk rounds;
    // A loop flag of 1 makes Tam start his rounds again after the last step.
    rounds.loop = 1;
    // Walk steps store the room number plus one (quay becomes 2), unlike locations, which take
    // room numbers as room() returns them.
    rounds.steps = {WalkStep{static_cast<i16>(quay + 1), 3}, WalkStep{static_cast<i16>(market + 1), 2},
                    WalkStep{static_cast<i16>(quay + 1), 2}, WalkStep{static_cast<i16>(office + 1), 3}};
    rounds.meet_desc = "Tam, the harbour master, is pacing up and down.";
    tam.walks.push_back(rounds);
    tam.gender = 0;
    tam.attitude = 1;  // an ally
    tam.stamina = 10;
    tam.attack = 2;
    tam.defense = 2;
    a.characters.push_back(tam);

    Character ned;
    ned.name = "Ned";
    ned.prefix = "a";
    ned.descriptor = "smuggler";
    ned.description = "A wiry, unshaven man with a knife in his belt and a can bulging under his coat.";
    ned.location = static_cast<i16>(cave);
    ned.here_text = "Ned the smuggler crouches by the ashes, glaring at you.";
    ned.topics = {Topic{"oil,can", "\"Finders keepers,\" he snarls.", 0, ""}};
    // Ned is an enemy with a kill task, so beating him in battle runs ned_falls, and that task is
    // the only way in this adventure to get the oil.
    ned.attitude = 2;  // an enemy
    ned.stamina = 12;
    ned.attack = 4;
    ned.defense = 1;
    ned.speed = 1;
    ned.kill_task = static_cast<i16>(ned_falls);
    a.characters.push_back(ned);

    // finish() comes last, once all tasks and events are in place, because it builds the per-room
    // lists and the maximum score from them.
    return w.finish();
}

}  // namespace vortan::examples
