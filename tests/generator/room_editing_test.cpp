// Adding and deleting rooms: flag lists, location codes that follow the room
// count, room-group exits, walks, the start room and the return-exit question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/editing.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Answers the return-exit questions from a script and records them.
struct ScriptedAnswers {
    // An empty script answers No to every question.
    explicit ScriptedAnswers(std::vector<bool> script = {}) : answers(std::move(script)) {}
    std::vector<bool> answers;
    std::vector<Notice> asked;

    // The returned question captures this, so the ScriptedAnswers must outlive every call to it;
    // the nth question gets the nth scripted answer, and any question past the end of the script
    // is answered No but still recorded.
    YesNoQuestion ask() {
        return [this](const Notice& n) {
            asked.push_back(n);
            return asked.size() <= answers.size() && answers[asked.size() - 1];
        };
    }
};

Room room_named(const char* name) {
    Room room;
    room.short_desc = name;
    room.long_desc = "Somewhere.";
    return room;
}

// Reads the destination code of one exit of a 1-based room.
i16 dest(const Adventure& adv, int room, int direction) {
    return adv.room(room).exits[static_cast<size_t>(direction)].dest;
}

// Task, event and group flags are 0-based, so deleting room 3 drops entry 2: {0,0,1,1,0} becomes
// {0,0,1,0}. present_in entry k is room k, so it drops entry 3 and the vase in the Kitchen stays.
TEST(DeleteRoom, RemovesTheRoomsEntryFromEveryFlagList) {
    Document doc{rich_adventure()};
    ASSERT_TRUE(delete_room(doc, kCellar));
    const Adventure& adv = doc.adventure;
    EXPECT_EQ(adv.tasks[2].rooms, (std::vector<u8>{0, 0, 1, 0}));
    EXPECT_EQ(adv.tasks[0].rooms, (std::vector<u8>{1, 1, 1, 1}));
    EXPECT_EQ(adv.events[1].rooms, (std::vector<u8>{1, 0, 1, 0}));
    EXPECT_EQ(adv.room_groups[0].rooms, (std::vector<u8>{1, 1, 0, 0}));
    EXPECT_EQ(adv.objects[kStatue].present_in, (std::vector<u8>{0, 1, 0, 0, 0}));
    EXPECT_EQ(adv.objects[kVase].present_in, (std::vector<u8>{0, 0, 1, 0, 0}));
    EXPECT_EQ(adv.objects[kBench].present_in, (std::vector<u8>{0, 0, 0, 1, 0}));
}

// Room-based codes above the deleted room drop by one: the blue box goes from 3 + 4 to 3 + 3 and
// the worn code from 5 + 4 = 9 to 8, while the red box in room 1 keeps its code.
TEST(DeleteRoom, MovesObjectsAndCharactersWithTheirRooms) {
    Document doc{rich_adventure()};
    ASSERT_TRUE(delete_room(doc, kCellar));
    const Adventure& adv = doc.adventure;
    EXPECT_EQ(adv.objects[kRedBox].location, 3 + kHall);
    EXPECT_EQ(adv.objects[kGreenBox].location, 0) << "it lay in the deleted room: hidden";
    EXPECT_EQ(adv.objects[kBlueBox].location, 3 + 3) << "the garden is room 3 now";
    EXPECT_EQ(adv.objects[kCoin].location, 1) << "held stays held";
    EXPECT_EQ(adv.objects[kHat].location, 4 + 4) << "worn by follows the room count";
    EXPECT_EQ(adv.characters[1].location, 0) << "Bob was in the cellar";
    EXPECT_EQ(adv.characters[2].location, 3) << "Carol is still in the garden";
}

TEST(DeleteRoom, ExitsFollowTheirRoomsAndRoomGroupsKeepTheirGroup) {
    Document doc{rich_adventure()};
    // The exit gets a task and a state first, so the test shows that the whole exit is cleared,
    // not just its destination.
    doc.adventure.room(kKitchen).exits[kDown] = Exit{kCellar, 2, 1};
    ASSERT_TRUE(delete_room(doc, kCellar));
    const Adventure& adv = doc.adventure;
    EXPECT_EQ(adv.room(kKitchen).exits[kDown], Exit{}) << "the exit goes with its task condition";
    EXPECT_EQ(dest(adv, kHall, kEast), 3) << "the garden is room 3 now";
    EXPECT_EQ(dest(adv, kHall, kUp), 4) << "the attic is room 4 now";
    // The garden's north exit leads to group "Outside": room count + 1 + 2.
    EXPECT_EQ(dest(adv, 3, kNorth), adv.room_count() + 1 + 2);
}

// Step destinations are room + 1, so the Cellar is 4: both its steps are removed, the Garden's 5
// becomes 4 and the Attic's 6 becomes 5, each shifted by one only, while 0 and 1 are untouched.
TEST(DeleteRoom, EachWalkStepShiftsOnceWhenSeveralAreRemoved) {
    Document doc{rich_adventure()};
    Walk walk;  // step dest: 0 hidden, 1 follow the player, room k = k + 1
    walk.steps = {{kCellar + 1, 1}, {kGarden + 1, 2}, {kCellar + 1, 3},
                  {0, 4},           {1, 5},           {kAttic + 1, 6}};
    doc.adventure.characters[0].walks.push_back(walk);
    ASSERT_TRUE(delete_room(doc, kCellar));
    const std::vector<WalkStep> expected = {{3 + 1, 2}, {0, 4}, {1, 5}, {4 + 1, 6}};
    EXPECT_EQ(doc.adventure.characters[0].walks[0].steps, expected);
}

TEST(DeleteRoom, StartRoomFollowsOrFallsBackToTheFirstRoom) {
    struct Row {
        i16 start_before;  // stored 0-based
        int deleted;
        i16 start_after;
    };
    // start_room is 0-based: starting in the deleted Cellar (2) falls back to 0, the Attic (4)
    // moves down to 3, the Kitchen (1) before it stays, and deleting the Hall while starting there
    // leaves 0.
    for (const Row& row : {Row{2, kCellar, 0}, Row{4, kCellar, 3}, Row{1, kCellar, 1}, Row{0, kHall, 0}}) {
        Document doc{rich_adventure()};
        doc.adventure.start_room = row.start_before;
        ASSERT_TRUE(delete_room(doc, row.deleted));
        EXPECT_EQ(doc.adventure.start_room, row.start_after)
            << "start " << row.start_before << ", deleting room " << row.deleted;
    }
}

// A one-room document shows that deletion works down to zero rooms and leaves start_room at 0.
TEST(DeleteRoom, TheLastRoomCanGo) {
    Document doc;
    doc.adventure.rooms.push_back(room_named("Void"));
    ASSERT_TRUE(delete_room(doc, 1));
    EXPECT_TRUE(doc.adventure.rooms.empty());
    EXPECT_EQ(doc.adventure.start_room, 0);
}

// A flag list set for every room gets a 1 for the new room and any other list a 0; room groups
// always get a 0, and each static object's present_in grows by one entry as well.
TEST(AddRoom, GivesEveryFlagListAnEntryAndSpreadsAllRoomFlags) {
    Document doc{rich_adventure()};
    ScriptedAnswers answers;
    // The Pantry has no exits, so no return-exit question is asked, and its new room number 6 is
    // returned.
    EXPECT_EQ(add_room(doc, room_named("Pantry"), answers.ask()), 6);
    const Adventure& adv = doc.adventure;
    EXPECT_EQ(adv.tasks[0].rooms, (std::vector<u8>{1, 1, 1, 1, 1, 1})) << "flagged for all rooms";
    EXPECT_EQ(adv.tasks[2].rooms, (std::vector<u8>{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(adv.events[0].rooms, (std::vector<u8>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(adv.events[1].rooms, (std::vector<u8>{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(adv.room_groups[3].rooms, (std::vector<u8>{1, 1, 1, 1, 1, 0})) << "groups are chosen by hand";
    EXPECT_EQ(adv.objects[kStatue].present_in, (std::vector<u8>{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(adv.objects[kCoin].present_in.empty()) << "dynamic objects have no presence list";
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_TRUE(doc.modified);
}

TEST(AddRoom, AStaticObjectEverywhereIsInTheNewRoomToo) {
    Document doc{rich_adventure()};
    doc.adventure.objects[kVase].present_in = {1, 1, 1, 1, 1, 1};
    add_room(doc, room_named("Pantry"), nullptr);
    EXPECT_EQ(doc.adventure.objects[kVase].present_in, (std::vector<u8>{1, 1, 1, 1, 1, 1, 1}));
}

// With one room, a list of all ones is not taken as set for every room, so the new entry is 0.
TEST(AddRoom, WithOneRoomBeforeNothingIsSpread) {
    Document doc;
    doc.adventure.rooms.push_back(room_named("Hall"));
    Task task;
    task.rooms = {1};
    doc.adventure.tasks.push_back(task);
    add_room(doc, room_named("Kitchen"), nullptr);
    EXPECT_EQ(doc.adventure.tasks[0].rooms, (std::vector<u8>{1, 0}));
}

// Codes relative to the room count move up by one: the Pantry's Anywhere exit goes from 5 + 1 + 3
// = 9 to 10, the Garden's Outside exit from 8 to 9 and the hat's worn code from 9 to 10.
TEST(AddRoom, RoomGroupExitsAndTheWornCodeFollowTheRoomCount) {
    Document doc{rich_adventure()};
    Room pantry = room_named("Pantry");
    // As the room editor lists them: rooms 1..5, then the groups from 6.
    pantry.exits[kNorth] = Exit{5 + 1 + 3, 0, 0};  // "Anywhere"
    add_room(doc, pantry, nullptr);
    const Adventure& adv = doc.adventure;
    const int n = adv.room_count();
    EXPECT_EQ(n, 6);
    EXPECT_EQ(dest(adv, kGarden, kNorth), n + 1 + 2) << "still \"Outside\"";
    EXPECT_EQ(dest(adv, 6, kNorth), n + 1 + 3) << "still \"Anywhere\"";
    EXPECT_EQ(adv.objects[kHat].location, n + 4) << "still worn by the player";
}

// A question comes only where the target is a room whose reverse exit is empty: the group exit and
// the Cellar, whose up exit already leads to the Kitchen, get none. Questions follow direction
// order, East before South, so the script answers the Hall No and the Kitchen Yes.
TEST(AddRoom, AsksForEachMissingReturnExit) {
    Document doc{rich_adventure()};
    Room pantry = room_named("Pantry");
    pantry.exits[kNorth] = Exit{5 + 1 + 1, 0, 0};  // a room group: no question
    pantry.exits[kEast] = Exit{kHall, 0, 0};        // the hall has no west exit
    pantry.exits[kSouth] = Exit{kKitchen, 0, 0};    // the kitchen has no north exit
    pantry.exits[kDown] = Exit{kCellar, 0, 0};      // the cellar's up exit is taken
    ScriptedAnswers answers({false, true});
    add_room(doc, pantry, answers.ask());
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[0],
              (Notice{Icon::kQuestion, "", "Would you like to also move West from Hall to Pantry?"}));
    EXPECT_EQ(answers.asked[1].text, "Would you like to also move North from Kitchen to Pantry?");
    EXPECT_EQ(doc.adventure.room(kHall).exits[kWest], Exit{}) << "answered No";
    // A Yes stores a bare exit to the new room, with no task and no state.
    EXPECT_EQ(doc.adventure.room(kKitchen).exits[kNorth], (Exit{6, 0, 0})) << "answered Yes";
    EXPECT_EQ(dest(doc.adventure, kCellar, kUp), kKitchen);
}

// Adding a southwest exit from the Attic to the Garden asks about the Garden's empty northeast
// exit, and the Yes fills it.
TEST(EditRoom, AsksForReturnExitsLikeAdding) {
    Document doc{rich_adventure()};
    Room attic = doc.adventure.room(kAttic);
    attic.exits[kSouthWest] = Exit{kGarden, 0, 0};
    ScriptedAnswers answers({true});
    ASSERT_TRUE(edit_room(doc, kAttic, attic, answers.ask()));
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0].text, "Would you like to also move NorthEast from Garden to Attic?");
    EXPECT_EQ(doc.adventure.room(kGarden).exits[kNorthEast], (Exit{kAttic, 0, 0}));
}

// Directions pair up, so reversing twice returns the start; 12 gives -1 and -1 gives an empty
// caption.
TEST(ReturnExits, EveryDirectionLeadsBackTheOtherWay) {
    const std::pair<int, const char*> expected[] = {
        {kSouth, "South"}, {kWest, "West"}, {kNorth, "North"}, {kEast, "East"},
        {kDown, "Down"}, {kUp, "Up"}, {kOut, "Out"}, {kIn, "In"},
        {kSouthWest, "SouthWest"}, {kNorthWest, "NorthWest"}, {kNorthEast, "NorthEast"}, {kSouthEast, "SouthEast"}};
    for (int d = 0; d < kDirections; ++d) {
        EXPECT_EQ(reverse_direction(d), expected[d].first) << d;
        EXPECT_EQ(direction_caption(reverse_direction(d)), expected[d].second) << d;
        EXPECT_EQ(reverse_direction(reverse_direction(d)), d);
    }
    EXPECT_EQ(reverse_direction(12), -1);
    EXPECT_EQ(direction_caption(-1), "");
}

// The copy becomes room 6 and its group exit is recomputed for six rooms, 6 + 1 + 2 = 9, like the
// original's; its room exits are copied as they are. Room 9 does not exist, so duplicating it
// returns 0.
TEST(DuplicateRoom, AppendsACopyWhoseGroupExitsStillNameTheirGroup) {
    Document doc{rich_adventure()};
    EXPECT_EQ(duplicate_room(doc, kGarden, nullptr), 6);
    const Adventure& adv = doc.adventure;
    EXPECT_EQ(adv.room(6).short_desc, "Garden");
    EXPECT_EQ(dest(adv, 6, kNorth), 6 + 1 + 2);
    EXPECT_EQ(dest(adv, kGarden, kNorth), 6 + 1 + 2);
    EXPECT_EQ(dest(adv, 6, kWest), kHall);
    EXPECT_EQ(duplicate_room(doc, 9, nullptr), 0);
}

}  // namespace
}  // namespace vortan::test
