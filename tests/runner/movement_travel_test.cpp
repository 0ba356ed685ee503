// Transcripts of travel: "go to" a named room walks the route one typed step
// at a time, each step a whole turn, and stops when a step fails or the game
// ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/travel.h"

namespace vortan::testing {
namespace {

// the Hall -east- the Corridor -north- the Library -east- the Garden, with
// the way back; the Garden Shed south of the garden; a cellar below the hall
// with no way up; a tower nobody can reach.
struct Estate {
    // Seven rooms with the two-way exits drawn in the comment above. The cellar is entered one
    // way, down from the hall, and no exit leads to the tower, which gives the unreachable cases.
    AdventureBuilder b;
    int hall = b.room("the Hall", "A bare hall.");
    int corridor = b.room("the Corridor", "A long corridor.");
    int library = b.room("the Library", "A dusty library.");
    int garden = b.room("the Garden", "A green garden.");
    int shed = b.room("the Garden Shed", "A tidy shed.");
    int cellar = b.room("the Cellar", "A damp cellar.");
    int tower = b.room("the Tower", "A windy tower.");
    Estate() {
        b.start_in(hall);
        b.adv.player.on_object = -1;
        b.exit(hall, kEast, corridor);
        b.exit(corridor, kWest, hall);
        b.exit(corridor, kNorth, library);
        b.exit(library, kSouth, corridor);
        b.exit(library, kEast, garden);
        b.exit(garden, kWest, library);
        b.exit(garden, kSouth, shed);
        b.exit(shed, kNorth, garden);
        b.exit(hall, kDown, cellar);
    }
    // A task of `command` that can be done only in `room`.
    int task_in(int room, std::string command, std::string message) {
        // The task's number is remembered with its room because the room limit can only be set on
        // the built adventure, in build().
        int t = b.task(std::move(command));
        b.task_at(t).completion_msg = std::move(message);
        b.task_at(t).repeatable = 1;
        rooms_of_task.emplace_back(t, room);
        return t;
    }
    // After building, each recorded task has every room flag cleared and only its own room set.
    // Tasks and rooms count from 1, so task 2 limited to room 3 sets rooms[2] of tasks[1].
    Adventure build() {
        Adventure adv = b.build();
        for (auto [t, room] : rooms_of_task) {
            auto& rooms = adv.tasks[static_cast<size_t>(t - 1)].rooms;
            std::fill(rooms.begin(), rooms.end(), 0);
            rooms[static_cast<size_t>(room - 1)] = 1;
        }
        return adv;
    }
    // Pairs of task number and room, filled by task_in and read only by build.
    std::vector<std::pair<int, int>> rooms_of_task;
};

TEST(MovementTravel, EveryStepIsAWholeTurn) {
    Estate estate;
    Game game(estate.build());
    game.open();
    Engine& engine = game.engine;
    // The counters and log position are taken first, so the checks below measure only what these
    // commands add.
    const int turns_before = engine.adv.turns;
    const int rounds_before = engine.turn.world_rounds;
    const size_t log_mark = game.front.log.size();
    // "garden" matches both the Garden and the Garden Shed, so this first try only asks which and
    // moves nowhere.
    EXPECT_EQ(game.play("goto garden"),
              "Which \"garden\"? 'the Garden', or 'the Garden Shed'.\n");
    EXPECT_EQ(game.play("go to the garden"),
              "Moving to the garden...\n"
              "You move east.\nA long corridor.\n"
              "You move north.\nA dusty library.\n"
              "You move east.\nA green garden.\n"
              "Arrived the garden.\n");
    EXPECT_EQ(engine.adv.player.room, estate.garden);
    // The steps were typed, and each was a turn of its own with the
    // characters' and events' round after it; "go to" itself takes no round.
    EXPECT_NE(game.since(log_mark).find("\nEast\nYou move east.\nA long corridor.\n\nNorth\n"), std::string::npos);
    // Five turns are the ambiguous "goto", the "go to" and its three steps. Four rounds are one
    // after the ambiguous "goto" and one after each step.
    EXPECT_EQ(engine.adv.turns - turns_before, 2 + 3);
    EXPECT_EQ(engine.turn.world_rounds - rounds_before, 1 + 3);
    // The first step was recorded in history, at index 1, as the typed word "east".
    EXPECT_EQ(engine.turn.history[1], "east");
    EXPECT_TRUE(engine.adv.room(estate.library).visited);
}

TEST(MovementTravel, TheRestOfTheLineFollowsTheJourney) {
    Estate estate;
    Game game(estate.build());
    game.open();
    // After "then", the "w" runs in the library once the journey ends, where the refusal lists the
    // library's exits, east and south.
    EXPECT_EQ(game.play("goto the library then w"),
              "Moving to the library...\n"
              "You move east.\nA long corridor.\n"
              "You move north.\nA dusty library.\n"
              "Arrived the library.\n"
              "You can't go in that direction, but you can move east and south.\n");
}

TEST(MovementTravel, PlacesThatCannotBeReached) {
    Estate estate;
    Game game(estate.build());
    game.open();
    const int turns_before = game.engine.adv.turns;
    EXPECT_EQ(game.play("goto tower"), "You can't get there from here.\n");
    EXPECT_EQ(game.play("go to the moon"), "Unknown place.\n");
    EXPECT_EQ(game.play("goto the hall"), "You are already the hall!\n");
    EXPECT_EQ(game.play("goto"), "I don't understand what you mean!\n");
    EXPECT_EQ(game.play("go"), "Just a direction will do.\n");
    // Each of the five refused or unparsed commands above still counts as a turn.
    EXPECT_EQ(game.engine.adv.turns - turns_before, 5);
    // From the cellar there is no exit back, so even the hall, a room already known, cannot be
    // reached, and the player stays put.
    EXPECT_EQ(game.play("d"), "You move down.\nA damp cellar.\n");
    EXPECT_EQ(game.play("goto hall"), "You can't get there from here.\n");
    EXPECT_EQ(game.engine.adv.player.room, estate.cellar);
}

TEST(MovementTravel, TheAnswerToWhichPlaceGoesOn) {
    Estate estate;
    Game game(estate.build());
    game.open();
    EXPECT_EQ(game.play("goto garden"), "Which \"garden\"? 'the Garden', or 'the Garden Shed'.\n");
    EXPECT_EQ(game.play("the garden shed"),
              "Moving to the garden shed...\n"
              "You move east.\nA long corridor.\n"
              "You move north.\nA dusty library.\n"
              "You move east.\nA green garden.\n"
              "You move south.\nA tidy shed.\n"
              "Arrived the garden shed.\n");
}

TEST(MovementTravel, AFailedStepEndsTheJourney) {
    Estate estate;
    // The task fires on "north" only in the corridor, so it takes the journey's second step and
    // keeps the player there. The three turns are the "goto" and its two steps.
    estate.task_in(estate.corridor, "north", "A draught pushes you back.");
    Game game(estate.build());
    game.open();
    const int turns_before = game.engine.adv.turns;
    EXPECT_EQ(game.play("goto the garden"),
              "Moving to the garden...\n"
              "You move east.\nA long corridor.\n"
              "A draught pushes you back.\n");
    EXPECT_EQ(game.engine.adv.player.room, estate.corridor);
    EXPECT_EQ(game.engine.adv.turns - turns_before, 3);
}

TEST(MovementTravel, AJourneyStopsWhenTheGameEnds) {
    Estate estate;
    int trap = estate.task_in(estate.corridor, "north", "The floor gives way.");
    // The action added to the trap ends the game when the second step is typed, and the ended flag
    // and missing "Arrived" below confirm it.
    Action death;
    death.kind = 5;
    death.subject = 2;  // killed
    estate.b.task_at(trap).actions.push_back(death);
    Game game(estate.build());
    game.open();
    const std::string shown = game.play("goto garden shed");
    // rfind at position 0 checks only that the output starts with this text; anything printed
    // after it is not checked.
    EXPECT_EQ(shown.rfind("Moving to the garden shed...\nYou move east.\nA long corridor.\nThe floor gives way.", 0), 0u)
        << shown;
    EXPECT_EQ(shown.find("Arrived"), std::string::npos);
    EXPECT_NE(game.engine.game.ended, 0);
    EXPECT_EQ(game.engine.adv.player.room, estate.corridor);
}

TEST(MovementTravel, AStepShutOnTheWayIsTypedAndRefused) {
    Estate estate;
    // The library's door shuts behind whoever enters the corridor.
    int shut = estate.b.task("shut");
    // This corridor-to-library exit is passable only while the "shut" task is not completed, so
    // the task's done flag opens and closes it.
    estate.b.exit(estate.corridor, kNorth, estate.library, shut, kTaskNotCompleted);
    Game game(estate.build());
    game.open();
    // The task is cleared by hand after open, so the route exists when the journey starts from the
    // hall.
    game.engine.adv.tasks[static_cast<size_t>(shut - 1)].done = 0;
    // The route is found while the door is open; closing it in the middle of
    // the journey is what an event would do, here done by hand between steps.
    EXPECT_TRUE(can_reach(game.engine.adv, estate.hall, estate.garden));
    game.play("e");
    game.engine.adv.tasks[static_cast<size_t>(shut - 1)].done = 1;
    EXPECT_FALSE(can_reach(game.engine.adv, estate.corridor, estate.garden));
    // With the exit shut, no route from the corridor is left, and the journey is refused before
    // any step is typed.
    EXPECT_EQ(game.play("goto garden shed"), "You can't get there from here.\n");
}

TEST(MovementRoutes, ShortestRoutesThroughPassableExits) {
    Estate estate;
    // The short cut makes the garden two steps from the hall. The route lists each room entered,
    // without the starting room.
    estate.b.exit(estate.hall, kNorth, estate.library);  // a short cut
    int shut = estate.b.task("shut");
    estate.b.exit(estate.shed, kEast, estate.tower, shut, kTaskCompleted);
    Adventure adv = estate.build();
    EXPECT_EQ(route_between(adv, estate.hall, estate.garden), (std::vector<int>{estate.library, estate.garden}));
    // The same room, an unreachable room and a number past the last room each give an empty route.
    EXPECT_EQ(route_between(adv, estate.hall, estate.hall), std::vector<int>{});
    EXPECT_EQ(route_between(adv, estate.hall, estate.tower), std::vector<int>{});
    EXPECT_EQ(route_between(adv, estate.hall, 99), std::vector<int>{});
    // Completing the task opens the shed's east exit, so the route now ends at the tower.
    adv.tasks[static_cast<size_t>(shut - 1)].done = 1;
    EXPECT_EQ(route_between(adv, estate.hall, estate.tower).back(), estate.tower);

    adv.room(estate.library).visited = 1;
    adv.room(estate.cellar).visited = 1;
    adv.room(estate.hall).visited = 1;
    // The hall is visited but is the start, so it is left out. The library, through the short cut,
    // and the cellar are both one step away.
    EXPECT_EQ(reachable_visited_rooms(adv, estate.hall), (std::vector<int>{estate.library, estate.cellar}));
}

TEST(MovementRoutes, GroupExitsAreNotFollowed) {
    Estate estate;
    // Only the tower goes into the new group. The hall's up exit points one past the last room,
    // and the empty route shows that such an exit is not followed into the group.
    estate.b.adv.room_groups.push_back({"Towers", {}});
    Adventure adv = estate.build();
    adv.room_groups[0].rooms[static_cast<size_t>(estate.tower - 1)] = 1;
    adv.room(estate.hall).exits[kUp] = Exit{static_cast<i16>(adv.room_count() + 1), 0, 0};
    EXPECT_EQ(route_between(adv, estate.hall, estate.tower), std::vector<int>{});
}

}  // namespace
}  // namespace vortan::testing
