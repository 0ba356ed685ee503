// The room view as the player reads it, played through the engine.
#include <gtest/gtest.h>

#include "runner/world/room_view.h"
#include "tests/runner/adventure_builder.h"
#include "tests/runner/engine_harness.h"

namespace vortan::runner {
namespace {

using testing::AdventureBuilder;
using testing::Game;
using testing::styled;

// Opening the game clears the screen twice, around "Loading...done.". It then shows the title with
// its markup stripped, the introduction with <br> turned into a line break, and the first room
// with its objects, characters and exits.
TEST(RoomView, TheStartOfPlay) {
    AdventureBuilder b;
    b.title("Cave <i>Quest</i>").intro("You wake up.<br>It is cold.").show_first_room().show_exits();
    int hall = b.room("Great Hall", "A grand hall.");
    int north = b.room("North Room");
    int east = b.room("East Room");
    b.exit(hall, kNorth, north);
    b.exit(hall, kEast, east);
    b.object("a brass", "lamp", hall);
    b.character("Bob", hall);
    Game game(b.build());
    EXPECT_EQ(game.open(),
              "{cls}Loading...done.\n{cls}Cave Quest\nYou wake up.\nIt is cold.\n"
              "A grand hall.  Also here is a brass lamp.  Bob is here.  You can move north and east.\n");
    EXPECT_EQ(game.front.caption, "VORTAN Runner - Cave Quest");
    // The status line's room field starts with a space before the room name.
    EXPECT_EQ(game.front.status[1], " Great Hall");
    EXPECT_EQ(game.front.status[2], "Score: 0");

    // Title in the command colour two points larger, the rest in the text colour.
    std::string all = styled(game.front.runs);
    // The styled text is cut from the start of the title, so the loading runs before it are
    // ignored.
    std::string start = all.substr(all.find("[c1 s14]Cave "));
    EXPECT_EQ(start,
              "[c1 s14]Cave [/][i c1 s14]Quest[/][c1]\n[/]You wake up.\nIt is cold.\n"
              "A grand hall.  Also here is a brass lamp.  Bob is here.  You can move north and east.\n");
    // Showing the first room marks the lamp and Bob as seen and the hall as visited.
    EXPECT_TRUE(game.engine.adv.objects[0].seen);
    EXPECT_TRUE(game.engine.adv.characters[0].seen);
    EXPECT_EQ(game.engine.adv.player.room, hall);
    EXPECT_TRUE(game.engine.adv.room(hall).visited);
}

// Without show_first_room, opening shows only the title and introduction. The room appears once
// the player looks, and "L" gives the same result as "look".
TEST(RoomView, WithoutTheFirstRoomOnlyTheIntroductionShows) {
    AdventureBuilder b;
    b.title("T").intro("Intro.");
    b.room("Hall", "A hall.");
    Game game(b.build());
    EXPECT_EQ(game.open(), "{cls}Loading...done.\n{cls}T\nIntro.\n");
    EXPECT_EQ(game.play("look"), "A hall.\n");
    EXPECT_EQ(game.play("L"), "A hall.\n");
}

// With short room names on, the room name comes first as a bold line. The styled text is cut at
// the bold tag so the output of opening is skipped.
TEST(RoomView, ShortRoomNamesAddABoldHeading) {
    AdventureBuilder b;
    b.title("T").show_first_room();
    b.room("Hall", "A hall.");
    RunnerSettings settings;
    settings.show_short_roomnames = true;
    Game game(b.build(), settings);
    game.open();
    auto runs = game.runs_of([&] { game.play("look"); });
    EXPECT_EQ(styled(runs).substr(styled(runs).find("[b]")), "[b]Hall[/]\nA hall.\n");
}

// A cave that is dark unless the player holds the lamp.
struct DarkCave {
    // b is declared before cave so that it is built first, because cave's initializer calls
    // b.room().
    AdventureBuilder b;
    int cave = b.room("Cave", "A damp cave.");
    int lamp;
    int coin;
    // cond_type picks the lighting rule, and hide_objects chooses whether darkness also hides the
    // room's contents.
    DarkCave(int cond_type, int hide_objects) {
        b.show_exits();
        b.exit(cave, kSouth, b.room("Tunnel"));
        lamp = b.object("a", "lamp", cave);
        coin = b.object("a", "coin", cave);
        b.character("Bob", cave);
        b.event("drip", "Water drips.", {cave});
        Room& r = b.room_at(cave);
        r.cond_type = static_cast<u8>(cond_type);
        r.cond_object = 1;  // the first dynamic object: the lamp
        r.cond_desc = "It is pitch dark.";
        r.hide_objects = static_cast<u8>(hide_objects);
    }
};

// Dark with hiding on: the dark description replaces everything except the exits, and the unseen
// coin is not marked seen. Once the lamp is held, the cave is lit and lists the coin, Bob and the
// event, but not the lamp itself.
TEST(RoomView, ADarkRoomHidesWhatIsInIt) {
    DarkCave world(0, 1);
    Game game(world.b.build());
    game.open();
    EXPECT_EQ(game.play("look"), "It is pitch dark.  You can only move south.\n");
    EXPECT_FALSE(game.engine.adv.objects[static_cast<size_t>(world.coin)].seen);
    game.engine.adv.objects[static_cast<size_t>(world.lamp)].location = loc::kHeld;
    EXPECT_EQ(game.play("look"),
              "A damp cave.  Also here is a coin.  Bob is here.  Water drips.  You can only move south.\n");
}

// With hiding off, a dark room still lists its objects, characters and events after the dark
// description.
TEST(RoomView, ADarkRoomMayStillListItsContents) {
    DarkCave world(0, 0);
    Game game(world.b.build());
    game.open();
    EXPECT_EQ(game.play("look"),
              "It is pitch dark.  Also here is a lamp and a coin.  Bob is here.  Water drips.  "
              "You can only move south.\n");
}

TEST(RoomView, DarknessConditions) {
    // Each case gives a condition type, where the lamp is, and whether the cave should be dark.
    // For example, type 0 is lit with the lamp held and dark with it on the cave floor, and type 4
    // is the other way round.
    struct Case { int cond_type; i16 lamp_location; bool dark; };
    const i16 cave = 1, elsewhere = 2;
    for (const Case& c : {Case{0, loc::kHeld, false}, Case{0, cave, true}, Case{1, loc::kHeld, true},
                          Case{1, loc::kWorn, false}, Case{2, loc::kWorn, false}, Case{2, loc::kHeld, true},
                          Case{3, loc::kWorn, true}, Case{4, elsewhere, true}, Case{4, cave, false},
                          Case{4, loc::kHidden, false}, Case{5, cave, true}, Case{5, loc::kWorn, true},
                          Case{5, loc::kInside, false}, Case{6, loc::kHeld, false}}) {
        DarkCave world(c.cond_type, 1);
        // The lamp is made wearable so the worn cases mean something.
        world.b.object_at(world.lamp).wearable = 1;
        Adventure adv = world.b.build();
        adv.player.room = cave;
        adv.objects[static_cast<size_t>(world.lamp)].location = c.lamp_location;
        EXPECT_EQ(is_dark(adv, cave), c.dark) << "type " << c.cond_type << " at " << c.lamp_location;
    }
    DarkCave world(0, 1);
    Adventure adv = world.b.build();
    // A condition object past the end of the dynamic list leaves the room lit instead of failing.
    adv.rooms[0].cond_object = 9;  // no ninth dynamic object
    EXPECT_FALSE(is_dark(adv, 1));
    // A room number outside the table is never dark.
    EXPECT_FALSE(is_dark(adv, 42));
}

// Each done task swaps in its alternative for the extra description, and the later task wins when
// both are done. When both the long and the extra description are empty, "There is nothing of
// interest here." is shown.
TEST(RoomView, AlternativeDescriptionsFollowTheTasks) {
    struct Case { bool task1, task2; const char* long_desc; const char* extra; const char* shown; };
    for (const Case& c : {
             Case{false, false, "A hall.", "Dusty.", "A hall.  Dusty.\n"},
             Case{true, false, "A hall.", "Dusty.", "A hall.  Swept.\n"},
             Case{false, true, "A hall.", "Dusty.", "A hall.  Gleaming.\n"},
             Case{true, true, "A hall.", "Dusty.", "A hall.  Gleaming.\n"},
             Case{false, false, "", "", "There is nothing of interest here.\n"},
             Case{false, false, "A hall.", "", "A hall.\n"},
             Case{false, false, "", "Dusty.", "Dusty.\n"},
         }) {
        AdventureBuilder b;
        int hall = b.room("Hall", c.long_desc);
        b.room_at(hall).extra_desc = c.extra;
        b.room_at(hall).alt_task = {static_cast<i16>(b.task("sweep", c.task1)),
                                    static_cast<i16>(b.task("polish", c.task2))};
        b.room_at(hall).alt_desc = {"Swept.", "Gleaming."};
        Game game(b.build());
        game.open();
        EXPECT_EQ(game.play("look"), c.shown) << c.task1 << c.task2 << c.long_desc << c.extra;
    }
    // A completed alternative with no text of its own, and no description.
    AdventureBuilder b;
    int hall = b.room("Hall");
    b.room_at(hall).alt_task[0] = static_cast<i16>(b.task("sweep", true));
    Game game(b.build());
    game.open();
    EXPECT_EQ(game.play("look"), "There is nothing of interest here.\n");
}

// Objects are joined with commas and a final "and". The verb follows the first object's article:
// "some keys and a lamp" takes "are", while "a lamp, a key and some coins" keeps "is".
TEST(RoomView, ObjectLists) {
    struct Case { std::vector<std::pair<const char*, const char*>> objects; const char* shown; };
    for (const Case& c : {
             Case{{{"a", "lamp"}}, "Hall.  Also here is a lamp.\n"},
             Case{{{"a", "lamp"}, {"a", "key"}}, "Hall.  Also here is a lamp and a key.\n"},
             Case{{{"a", "lamp"}, {"a", "key"}, {"some", "coins"}}, "Hall.  Also here is a lamp, a key and some coins.\n"},
             Case{{{"some", "keys"}, {"a", "lamp"}}, "Hall.  Also here are some keys and a lamp.\n"},
             Case{{{"the", "scissors"}}, "Hall.  Also here are the scissors.\n"},
             Case{{{"a", "cactus"}}, "Hall.  Also here is a cactus.\n"},
         }) {
        AdventureBuilder b;
        int hall = b.room("Hall", "Hall.");
        for (const auto& [prefix, name] : c.objects) b.object(prefix, name, hall);
        // The held box with a pin inside and the fixed statue are never listed. After the look,
        // every object except the pin inside the box is marked seen.
        int box = b.object("a", "box", loc::kHeld);
        b.object("a", "pin", loc::kInside, box);
        b.fixture("a", "statue", {hall});
        Game game(b.build());
        game.open();
        EXPECT_EQ(game.play("look"), c.shown);
        for (const Object& o : game.engine.adv.objects)
            EXPECT_EQ(o.seen, o.name != "pin") << o.name;
    }
}

// Bob and the old man share one sentence. Rex's own text stands alone. The guard's started walk
// replaces his line with its meet text, and the ghost's empty text shows nothing.
TEST(RoomView, CharacterLines) {
    AdventureBuilder b;
    int hall = b.room("Hall", "Hall.");
    int yard = b.room("Yard");
    b.character("Bob", hall);
    int man = b.character("old man", hall);
    b.character_at(man).here_text = "the old man is here.";
    int dog = b.character("Rex", hall);
    b.character_at(dog).here_text = "A dog sleeps by the fire.";
    b.character("Sue", yard);
    int guard = b.character("Guard", hall);
    Walk patrol;
    patrol.start_task = static_cast<i16>(b.task("alarm", true));
    patrol.meet_desc = "The guard is marching up and down.";
    b.character_at(guard).walks.push_back(patrol);
    int ghost = b.character("Ghost", hall);
    b.character_at(ghost).here_text = "";
    Game game(b.build());
    game.open();
    EXPECT_EQ(game.play("look"),
              "Hall.  Bob and the old man are here.  A dog sleeps by the fire.  "
              "The guard is marching up and down.\n");
    const auto& characters = game.engine.adv.characters;
    // The characters' turn after the look sees everyone in the room; Sue is elsewhere.
    EXPECT_TRUE(characters[0].seen);
    EXPECT_TRUE(characters[1].seen);
    EXPECT_TRUE(characters[2].seen);
    EXPECT_FALSE(characters[3].seen);
}

// A lone character gets "Guard is here.". A walk whose end task is done no longer gives its meet
// text.
TEST(RoomView, OneCharacterIsHereAndAnEndedWalkStopsItsLine) {
    AdventureBuilder b;
    int hall = b.room("Hall", "Hall.");
    int guard = b.character("Guard", hall);
    Walk patrol;
    patrol.meet_desc = "The guard is marching.";
    patrol.end_task = static_cast<i16>(b.task("sleep", true));
    b.character_at(guard).walks.push_back(patrol);
    Game game(b.build());
    game.open();
    EXPECT_EQ(game.play("look"), "Hall.  Guard is here.\n");
}

// Only running events in the current room show their text. Rain shows, while wind (yard only) and
// the waiting bell do not. Neither the bell's sound nor the sound of the textless mute event
// plays, so no sound is played at all.
TEST(RoomView, EventsSeenOnlyWhereTheyRun) {
    AdventureBuilder b;
    int hall = b.room("Hall", "Hall.");
    int yard = b.room("Yard", "Yard.");
    b.event("rain", "Rain falls.", {hall, yard});
    int wind = b.event("wind", "Wind howls.", {yard});
    int bell = b.event("bell", "A bell rings.", {hall});
    int mute = b.event("mute", "", {hall});
    b.adv.events[static_cast<size_t>(bell)].state = 0;  // waiting
    b.adv.events[static_cast<size_t>(bell)].sounds[1] = "bell.wav";
    b.adv.events[static_cast<size_t>(mute)].sounds[1] = "quiet.wav";
    (void)wind;
    Game game(b.build());
    game.open();
    EXPECT_EQ(game.play("look"), "Hall.  Rain falls.\n");
    EXPECT_TRUE(game.front.sounds.empty());
}

// Exits conditioned on a task show or hide as that task changes. Northwest shows only while
// eight-point compass directions are on.
TEST(RoomView, ExitsFollowTheirTasks) {
    AdventureBuilder b;
    b.show_exits();
    b.adv.eight_point = 1;
    int hall = b.room("Hall", "Hall.");
    int other = b.room("Other");
    int key_task = b.task("unlock", false);
    b.exit(hall, kNorth, other);
    b.exit(hall, kUp, other, key_task, 0);        // only once unlocked
    b.exit(hall, kDown, other, key_task, 1);      // only while locked
    b.exit(hall, kNorthWest, other);
    Game game(b.build());
    game.open();
    // The unlock task is not done yet, so down shows and up does not.
    EXPECT_EQ(game.play("look"), "Hall.  You can move north, down and northwest.\n");
    game.engine.adv.tasks[0].done = 1;
    EXPECT_EQ(game.play("look"), "Hall.  You can move north, up and northwest.\n");
    // With eight-point directions off, northwest drops out of the list even though the exit still
    // exists.
    game.engine.adv.eight_point = 0;
    EXPECT_EQ(game.play("look"), "Hall.  You can move north and up.\n");
}

TEST(RoomView, NoExitsLineWithoutPassableExits) {
    AdventureBuilder b;
    b.show_exits().first_person();
    int hall = b.room("Hall", "Hall.");
    b.exit(hall, kWest, b.room("West"), b.task("open door"), 0);
    Game game(b.build());
    game.open();
    EXPECT_EQ(game.play("look"), "Hall.\n");
    game.engine.adv.tasks[0].done = 1;
    EXPECT_EQ(game.play("look"), "Hall.  I can only move west.\n");
}

// A brief view writes only the room name and a full stop, and does not mark the room's objects as
// seen.
TEST(RoomView, BriefViewIsTheRoomNameOnly) {
    AdventureBuilder b;
    b.show_exits();
    int hall = b.room("Hall", "A hall.");
    b.exit(hall, kNorth, b.room("North"));
    b.object("a", "lamp", hall);
    Game game(b.build());
    game.open();
    view_room(game.engine, hall, true);
    EXPECT_EQ(game.engine.turn.reply_text, "Hall.");
    EXPECT_FALSE(game.engine.adv.objects[0].seen);
}

// Only the first two sound entries are played and only the first picture is shown. The empty
// entries and the fifth sound are not played for a lit room.
TEST(RoomView, MediaOfTheDescriptionPlay) {
    AdventureBuilder b;
    int hall = b.room("Hall", "A hall.");
    b.room_at(hall).sounds = {"hall.wav", "extra.wav", "", "", "dark.wav"};
    b.room_at(hall).pictures[0] = "hall.png";
    Game game(b.build());
    game.open();
    game.play("look");
    EXPECT_EQ(game.front.sounds, (std::vector<std::string>{"hall.wav", "extra.wav"}));
    EXPECT_EQ(game.front.pictures, (std::vector<std::string>{"hall.png"}));
}

}  // namespace
}  // namespace vortan::runner
