// "Cloak of Darkness": the small adventure that every adventure system
// writes first. A cloak that swallows light, a hook to hang it on, and a
// message in the sawdust of a dark bar that is spoiled by blundering about.
#include "examples/examples.h"

#include <iterator>

#include "examples/example_builder.h"

namespace vortan::examples {

// Rooms and objects are created before the bar's condition and the tasks, because dynamic_number
// and the restriction and action helpers look objects up in their sub-lists at once and throw if
// an object is not there.
Adventure cloak_of_darkness() {
    AdventureWriter w;
    Adventure& a = w.adv;
    a.title = "Cloak of Darkness";
    a.author = "The VORTAN developers";
    a.intro_text =
        "Rain has chased you through the narrow streets all evening, and the lit doorway of the Opera "
        "House is a welcome sight. Strange, though: nobody else seems to have come tonight.";
    a.win_text = "You have read the message in the sawdust, and the evening is yours.";
    a.not_understood = "That doesn't seem to be something you can do here.";
    a.show_first_room = 1;
    a.show_exits = 1;

    // room returns 1-based numbers in creation order: foyer 1, bar 2, cloakroom 3.
    const int foyer = w.room("Foyer of the Opera House",
                             "Worn red carpet and tarnished gilt: the foyer has seen grander nights. Doorways "
                             "open to the south and to the west, and the street door you came in by is to "
                             "the north.");
    const int bar = w.room("Foyer Bar",
                           "The bar has been stripped bare; even the bottles have gone from the shelves. "
                           "Sawdust lies thick on the floor.");
    const int cloakroom = w.room("Cloakroom",
                                 "Once there were rows of pegs here. Now a single brass hook remains, "
                                 "screwed into the wall. The only way out is back east.");
    w.link(foyer, kSouth, bar, kNorth);
    w.link(foyer, kWest, cloakroom, kEast);

    // The room argument 0 is overwritten at once by worn_by_player, whose placeholder finish turns
    // into 7 with these three rooms (3 + 4).
    const int cloak = w.thing("a velvet", "cloak",
                              "Heavy black velvet, so dark that it seems to drink the light around it. It "
                              "is still damp from the rain.",
                              0, 2, 1);
    w.worn_by_player(cloak);
    w.object(cloak).wearable = 1;
    const int hook = w.fixture("a small brass", "hook",
                               "A brass hook, screwed firmly into the wall at shoulder height.", {cloakroom});
    // Marking the hook a surface puts it in the surface sub-list that move_onto and require_on
    // below need; without it surface_position throws.
    w.object(hook).surface = 1;
    w.object(hook).capacity = 12;
    const int message = w.fixture("a", "message", "", {bar});
    w.object(message).alias = "sawdust";

    // The bar is dark whenever the cloak is there, worn, carried or dropped.
    Room& bar_room = a.room(bar);
    bar_room.cond_type = 5;  // in the same room as
    // The condition names the cloak by its 1-based dynamic number, not by its object index.
    bar_room.cond_object = static_cast<i16>(w.dynamic_number(cloak));
    bar_room.cond_desc = "It is pitch dark in here. You can't see so much as your own hand.";
    bar_room.hide_objects = 1;

    // variable returns 1-based numbers, so trampled is 1.
    const int trampled = w.variable("trampled", 0);

    // task stores patterns through the bounds-checked at, so a list longer than the task's command
    // slots throws; the task is limited to the cloakroom.
    const int hang = w.task({"hang cloak on hook", "hang cloak on the hook", "hang up cloak", "hang cloak up",
                             "hang cloak", "hang the cloak on the hook", "put cloak on hook",
                             "put cloak on the hook", "put the cloak on the hook", "place cloak on hook"},
                            "You hang the velvet cloak on the brass hook.", {cloakroom});
    w.task_at(hang).repeatable = 1;
    w.require_held(hang, cloak, "You aren't holding the cloak.");
    w.move_onto(hang, cloak, hook);
    w.add_score(hang, 1);

    // Answers the ways north out of the foyer so the player cannot leave; repeatable so it answers
    // every time.
    const int street = w.task({"n", "north", "go north", "leave", "go out", "out"},
                              "You've only just come in out of the rain. The night outside is no kinder "
                              "than it was.",
                              {foyer});
    w.task_at(street).repeatable = 1;

    const char* read_patterns[] = {"read message", "read the message", "x message", "examine message",
                                   "look at message", "read sawdust", "x sawdust", "examine sawdust",
                                   "look at sawdust", "examine the message", "look at the message"};
    // Patterns are copied by index because task takes only a brace list; both reading tasks get
    // the same eleven patterns and the bar as their only room.
    auto read_task = [&](const std::string& text) {
        const int t = w.task({}, text, {bar});
        for (size_t j = 0; j < std::size(read_patterns); ++j) w.task_at(t).commands[j] = read_patterns[j];
        // Only readable when the bar is lit: the cloak is elsewhere.
        w.require_not_held(t, cloak);
        // With must_be false this becomes relation 6 for room 2, the bar; together with the line
        // above it rules out the cloak being held or lying in the bar.
        w.require_in_room(t, cloak, bar, false);
        return t;
    };
    const int win = read_task(
        "Someone has traced words in the sawdust with a careful finger. They are perfectly clear: "
        "\"The night belongs to the patient.\"");
    w.require_variable(win, trampled, 1, 1);  // at most one blunder in the dark
    // This point and the hook's are the two score actions that finish adds up into max_score.
    w.add_score(win, 1);
    w.end_game(win, 0);
    const int lose = read_task(
        "The sawdust has been scuffed into a mess by careless feet. A few letters survive, but they "
        "spell nothing at all.");
    // The two readings share patterns and room; this test on trampled is what tells them apart.
    w.require_variable(lose, trampled, 4, 1);
    w.end_game(lose, 1);

    // Anything but leaving, done in the dark, disturbs the sawdust.
    const int blunder = w.task({"read *", "x *", "examine *", "look at *", "search *", "feel *", "touch *",
                                "take *", "get *", "pick *", "drop *", "wear *", "remove *", "sit*", "stand*",
                                "lie*", "e", "east", "w", "west", "s", "south", "wait", "z", "inventory"},
                               "You grope about blindly. Something crunches underfoot: better not trample "
                               "what you can't see.",
                               {bar});
    w.task_at(blunder).repeatable = 1;
    // Dark means the cloak is with the player or lying in the bar.
    w.require_on(blunder, cloak, hook, false);
    w.require_in_room(blunder, cloak, foyer, false);
    w.require_in_room(blunder, cloak, cloakroom, false);
    // Each blunder adds 1 to trampled, and the repeatable flag lets every further one count as
    // well.
    w.add_to_variable(blunder, trampled, 1);

    // finish resolves the cloak's worn code and the hook's room list and sets max_score to 2.
    return w.finish();
}

}  // namespace vortan::examples
