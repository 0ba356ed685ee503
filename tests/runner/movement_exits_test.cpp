// Transcripts of walking between rooms: the compass commands, exits shut and
// opened by tasks, exits to room groups, the eight-point compass, getting up
// before leaving, and the control panel's direction buttons.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/movement.h"

namespace vortan::testing {
namespace {

// Hall with a kitchen to the north and a study to the east behind a locked
// door (open once "unlock door" is done); the kitchen's hatch up to the
// attic is open until "pull lever" is done.
struct SmallMap {
    // Members are set up in declaration order, so b must come first, and the rooms and tasks are
    // numbered in the order listed.
    AdventureBuilder b;
    int hall = b.room("Hall", "A bare hall.");
    int kitchen = b.room("Kitchen", "A warm kitchen.");
    int study = b.room("Study", "A quiet study.");
    int attic = b.room("Attic", "A low attic.");
    int unlock = b.task("unlock door");
    int lever = b.task("pull lever");
    SmallMap() {
        b.start_in(hall);
        // -1 puts the player on no object, so moves need no getting-off step.
        b.adv.player.on_object = -1;
        b.task_at(unlock).completion_msg = "The door swings open.";
        b.task_at(lever).completion_msg = "The hatch slams shut.";
        b.exit(hall, kNorth, kitchen);
        b.exit(kitchen, kSouth, hall);
        // This exit is passable only once the unlock task is done.
        b.exit(hall, kEast, study, unlock, kTaskCompleted);
        b.exit(study, kWest, hall);
        // This exit is passable only until the lever task is done.
        b.exit(kitchen, kUp, attic, lever, kTaskNotCompleted);
        b.exit(attic, kDown, kitchen);
    }
};

// A blocked move just lists the open ways, and "exits", "where" and "directions" list them too. A
// move into a room already seen shows its name rather than its description.
TEST(MovementExits, AnExitShutByATaskOpensWhenTheTaskIsDone) {
    SmallMap map;
    Game game(map.b.build());
    game.open();
    play_transcript(game, {
        {"s", "You can only move north.\n"},
        {"e", "You can only move north.\n"},
        {"exits", "You can only move north.\n"},
        {"unlock door", "The door swings open.\n"},
        {"exits", "You can move north and east.\n"},
        {"where", "You can move north and east.\n"},
        {"s", "You can't go in that direction, but you can move north and east.\n"},
        {"e", "You move east.\nA quiet study.\n"},
        {"w", "You move west.\nHall.\n"},
        {"go north", "You move north.\nA warm kitchen.\n"},
        {"directions", "You can move south and up.\n"},
        {"pull lever", "The hatch slams shut.\n"},
        {"u", "You can only move south.\n"},
        {"go south", "You move south.\nHall.\n"},
    });
    EXPECT_EQ(game.engine.adv.player.room, map.hall);
    EXPECT_TRUE(game.engine.adv.room(map.study).visited);
    EXPECT_FALSE(game.engine.adv.room(map.attic).visited);
}

// first_person turns "You" into "I". The cell has no exits at all, so every move there gets the
// no-direction reply.
TEST(MovementExits, FirstPersonAndNoExitAtAll) {
    SmallMap map;
    map.b.first_person();
    const int cell = map.b.room("Cell", "A bare cell.");
    map.b.exit(map.hall, kDown, cell);
    Game game(map.b.build());
    game.open();
    play_transcript(game, {
        {"s", "I can't go in that direction, but I can move north and down.\n"},
        {"d", "I move down.\nA bare cell.\n"},
        {"n", "I can't go in any direction!\n"},
        {"exits", "I can't go in any direction!\n"},
    });
}

// An authored task with the command "north" runs instead of the move, for "go north" as well.
// Being repeatable, it fires both times, and the player stays in the hall.
TEST(MovementExits, GoFollowedByAnAuthorsDirectionTaskRunsTheTask) {
    SmallMap map;
    int north = map.b.task("north");
    map.b.task_at(north).completion_msg = "A gust of wind stops you.";
    map.b.task_at(north).repeatable = 1;
    Game game(map.b.build());
    game.open();
    play_transcript(game, {
        {"north", "A gust of wind stops you.\n"},
        {"go north", "A gust of wind stops you.\n"},
    });
    EXPECT_EQ(game.engine.adv.player.room, map.hall);
}

// With verbose on, the hall's full description is shown again on the return.
TEST(MovementExits, RevisitedRoomsAreBriefUnlessVerbose) {
    SmallMap map;
    RunnerSettings verbose;
    verbose.verbose = true;
    Game game(map.b.build(), verbose);
    game.open();
    play_transcript(game, {
        {"n", "You move north.\nA warm kitchen.\n"},
        {"s", "You move south.\nA bare hall.\n"},
    });
}

// Posture 1 on the chair gets the player off it first, and posture 2 makes them stand. Both end at
// posture 0. With show_brackets off the note is hidden, but the player still gets up.
TEST(MovementExits, GettingUpBeforeLeaving) {
    SmallMap map;
    const int chair = map.b.fixture("a", "chair", {map.hall});
    Game game(map.b.build());
    game.open();
    Player& player = game.engine.adv.player;
    player.posture = 1;
    player.on_object = static_cast<i16>(chair);
    EXPECT_EQ(game.play("n"), "(Getting off the chair first)\nYou move north.\nA warm kitchen.\n");
    EXPECT_EQ(player.posture, 0);
    EXPECT_EQ(player.on_object, -1);
    player.posture = 2;
    EXPECT_EQ(game.play("s"), "(Standing up first)\nYou move south.\nHall.\n");
    EXPECT_EQ(player.posture, 0);

    RunnerSettings quiet;
    quiet.show_brackets = false;
    Game without_brackets(map.b.build(), quiet);
    without_brackets.open();
    without_brackets.engine.adv.player.posture = 1;
    EXPECT_EQ(without_brackets.play("n"), "You move north.\nA warm kitchen.\n");
    EXPECT_EQ(without_brackets.engine.adv.player.posture, 0);
}

// A hall whose down exit leads to a random room of the cellars group, and
// whose west exit leads to an empty group.
struct GroupMap {
    // Group membership holds one flag per room in room order. The hall is left out of Cellars, and
    // Nowhere has no rooms at all.
    AdventureBuilder b;
    int hall = b.room("Hall", "A bare hall.");
    int wine = b.room("Wine cellar", "Racks of wine.");
    int coal = b.room("Coal cellar", "Heaps of coal.");
    int ice = b.room("Ice cellar", "Blocks of ice.");
    GroupMap() {
        b.start_in(hall);
        b.adv.player.on_object = -1;
        b.adv.room_groups.push_back({"Cellars", {0, 1, 1, 1}});
        b.adv.room_groups.push_back({"Nowhere", {0, 0, 0, 0}});
        const int rooms = b.adv.room_count();
        // Exit targets past the last room name groups: rooms + 1 is the first group, and rooms + 3
        // names no group.
        b.exit(hall, kDown, rooms + 1);      // the first group
        b.exit(hall, kWest, rooms + 2);      // the empty group
        b.exit(hall, kNorth, rooms + 3);     // a group that does not exist
        for (int cellar : {wine, coal, ice}) b.exit(cellar, kUp, hall);
    }
};

TEST(MovementExits, AGroupExitDrawsOneOfTheGroupsRooms) {
    GroupMap map;
    Game game(map.b.build());
    game.open();
    // The queued draws pick among the three cellars: 0.0 the first, 0.5 the middle and 0.99 the
    // last.
    game.front.randoms = {0.0, 0.5, 0.99};
    play_transcript(game, {
        {"d", "You move down.\nRacks of wine.\n"},
        {"u", "You move up.\nHall.\n"},
        {"d", "You move down.\nHeaps of coal.\n"},
        {"u", "You move up.\nHall.\n"},
        {"d", "You move down.\nBlocks of ice.\n"},
    });
}

// Without queued draws, the game uses its own generator. Two fresh games that visit the cellars
// twelve times both give the same rooms, and every one of them is a cellar.
TEST(MovementExits, AGroupExitWithTheSameSeedLeadsTheSameWay) {
    GroupMap map;
    auto cellars_visited = [&map] {
        Game game(map.b.build());
        game.open();
        std::vector<int> rooms;
        for (int i = 0; i < 12; ++i) {
            game.play("d");
            rooms.push_back(game.engine.adv.player.room);
            game.play("u");
        }
        return rooms;
    };
    const std::vector<int> first = cellars_visited();
    EXPECT_EQ(first, cellars_visited());
    for (int room : first) EXPECT_TRUE(room == map.wine || room == map.coal || room == map.ice) << room;
    // Twelve draws of a fair generator do not all land in one room.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 12);
}

// Exits to an empty group or to no group count as none: they are not listed, they refuse the move
// and their buttons stay off.
TEST(MovementExits, AnExitToAnEmptyGroupIsNoExit) {
    GroupMap map;
    Game game(map.b.build());
    game.open();
    play_transcript(game, {
        {"exits", "You can only move down.\n"},
        {"w", "You can only move down.\n"},
        {"n", "You can only move down.\n"},
    });
    EXPECT_EQ(game.engine.adv.player.room, map.hall);
    const auto buttons = enabled_direction_buttons(game.engine.adv);
    EXPECT_FALSE(buttons[kWest]);
    EXPECT_FALSE(buttons[kNorth]);
    EXPECT_TRUE(buttons[kDown]);
}

// A yard with an exit north-east to a barn, which is only a way when the
// adventure uses the eight-point compass.
Adventure diagonal_map(bool eight_point) {
    AdventureBuilder b;
    const int yard = b.room("Yard", "A muddy yard.");
    const int barn = b.room("Barn", "A dark barn.");
    b.start_in(yard);
    b.adv.player.on_object = -1;
    b.adv.eight_point = eight_point;
    b.exit(yard, kNorth, barn);
    // Both north and northeast lead to the barn, so the four-point game still has a way out.
    b.exit(yard, kNorthEast, barn);
    b.exit(barn, kSouthWest, yard);
    b.exit(barn, kSouth, yard);
    return b.build();
}

// With the eight-point compass, diagonals are listed and can be walked, written as "ne",
// "south-west" or "northeast". Without it the same words are not understood and the northeast
// button stays off, while north still works.
TEST(MovementExits, DiagonalsOnlyWithTheEightPointCompass) {
    Game eight(diagonal_map(true));
    eight.open();
    play_transcript(eight, {
        {"exits", "You can move north and northeast.\n"},
        {"ne", "You move northeast.\nA dark barn.\n"},
        {"south-west", "You move southwest.\nYard.\n"},
        {"go northeast", "You move northeast.\nBarn.\n"},
        {"nw", "You can't go in that direction, but you can move south and southwest.\n"},
    });
    EXPECT_TRUE(enabled_direction_buttons(eight.engine.adv)[kSouthWest]);

    Game four(diagonal_map(false));
    four.open();
    play_transcript(four, {
        {"exits", "You can only move north.\n"},
        {"ne", "I don't understand what you mean!\n"},
        {"northeast", "I don't understand what you mean!\n"},
    });
    EXPECT_EQ(four.engine.adv.player.room, 1);
    const auto buttons = enabled_direction_buttons(four.engine.adv);
    EXPECT_TRUE(buttons[kNorth]);
    EXPECT_FALSE(buttons[kNorthEast]);
}

// In and out exits answer to "inside" or "enter" and to "exit" or "outside". On the porch, which
// has no out exit, "outside" is not understood at all.
TEST(MovementExits, InsideAndOutsideMoveButDoNotListExits) {
    AdventureBuilder b;
    const int porch = b.room("Porch", "A porch.");
    const int house = b.room("House", "A house.");
    b.start_in(porch);
    b.adv.player.on_object = -1;
    b.exit(porch, kIn, house);
    b.exit(house, kOut, porch);
    Game game(b.build());
    game.open();
    play_transcript(game, {
        {"outside", "I don't understand what you mean!\n"},
        {"inside", "You move in.\nA house.\n"},
        {"exit", "You move out.\nPorch.\n"},
        {"enter", "You move in.\nHouse.\n"},
        {"outside", "You move out.\nPorch.\n"},
    });
}

// The buttons follow the exits passable right now: east turns on once the door is unlocked, and
// room 0 enables none.
TEST(MovementButtons, EnabledWhereAnExitIsPassableNow) {
    SmallMap map;
    Game game(map.b.build());
    game.open();
    Adventure& adv = game.engine.adv;
    auto enabled = [&adv] {
        std::string out;
        const auto buttons = enabled_direction_buttons(adv);
        for (int d = 0; d < kDirections; ++d)
            if (buttons[static_cast<size_t>(d)]) out += direction_name(d) + " ";
        return out;
    };
    EXPECT_EQ(enabled(), "north ");
    game.play("unlock door");
    EXPECT_EQ(enabled(), "north east ");
    game.play("n");
    EXPECT_EQ(enabled(), "south up ");
    adv.player.room = 0;
    EXPECT_EQ(enabled(), "");
}

TEST(MovementWherefrom, TheSideARoomLiesOn) {
    AdventureBuilder b;
    const int centre = b.room("Centre");
    const int north = b.room("North room");
    const int upper = b.room("Upper room");
    const int inner = b.room("Inner room");
    const int loose = b.room("Loose room");
    b.exit(north, kSouth, centre);
    b.exit(upper, kDown, centre);
    b.exit(inner, kOut, centre);
    b.exit(centre, kNorth, north);
    b.exit(loose, kNorthEast, centre);  // diagonals have no side
    const Adventure adv = b.build();
    struct Case { int from, to; const char* side; };
    // The side named is the opposite of the exit taken. The north room leaves by south to reach
    // the centre, so it lies to "the north"; an exit down gives "above" and an exit out gives
    // "inside". Diagonals, the same room and bad room numbers such as -1, 0 or 99 get fixed
    // answers.
    for (const Case& k : std::initializer_list<Case>{
             {north, centre, "the north"}, {centre, north, "the south"}, {upper, centre, "above"},
             {inner, centre, "inside"}, {loose, centre, "nowhere"}, {centre, centre, "not moved"},
             {-1, centre, "nowhere"}, {centre, 0, "nowhere"}, {0, centre, "nowhere"}, {99, centre, "nowhere"}})
        EXPECT_EQ(side_coming_from(adv, k.from, k.to), k.side) << k.from << " -> " << k.to;
}

}  // namespace
}  // namespace vortan::testing
