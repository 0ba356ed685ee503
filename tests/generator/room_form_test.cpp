// The room editor's rules: the lists its drop-downs offer and the value
// each choice stores, its defaults, enabling rules and validation.
#include <gtest/gtest.h>

#include "generator/room_form.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Each list position equals the stored value: destination 0 is the placeholder, 1..5 the rooms and
// 6..9 the groups in table order, and the task lists work the same way.
TEST(RoomFormLists, AreBuiltFromTheAdventureInTableOrder) {
    const Adventure adv = rich_adventure();
    EXPECT_EQ(exit_destination_lines(adv),
              (ChoiceLines{"-not selected-", "Hall", "Kitchen", "Cellar", "Garden", "Attic", "Downstairs", "Cellars",
                           "Outside", "Anywhere"}));
    EXPECT_EQ(exit_task_lines(adv), (ChoiceLines{"- no task selected -", "open door", "light lamp", "dig hole",
                                                 "climb tree", "open blue box"}));
    EXPECT_EQ(room_alt_task_lines(adv).front(), "- not selected -");
    EXPECT_EQ(room_alt_task_lines(adv).size(), 6u);
    EXPECT_EQ(room_condition_lines(), (ChoiceLines{"NOT holding", "holding", "NOT wearing", "wearing",
                                                   "NOT same room as", "in same room as"}));
    // Holding and nearness list the dynamic objects, wearing the wearable ones.
    const ChoiceLines dynamic{"- not selected -", "a red box", "a coin", "a green box", "a blue box", "a hat"};
    // Only wearable objects are kept, so the coin drops out; the static statue, vase and bench
    // appear in neither list.
    const ChoiceLines wearable{"- not selected -", "a red box", "a green box", "a blue box", "a hat"};
    // Conditions 0, 1, 4 and 5 (holding and same room) use the dynamic list, while 2 and 3
    // (wearing) use the wearable one.
    for (int condition : {0, 1, 4, 5}) EXPECT_EQ(room_condition_object_lines(adv, condition), dynamic) << condition;
    for (int condition : {2, 3}) EXPECT_EQ(room_condition_object_lines(adv, condition), wearable) << condition;
    EXPECT_EQ(exit_line_caption(kNorth), "Move North to");
    EXPECT_EQ(exit_line_caption(kNorthWest), "Move NorthWest to");
}

// Plain function pointers, so every case's lambdas must capture nothing.
struct EncodingCase {
    const char* what;
    void (*choose)(RoomForm&);
    bool (*check)(const Room&);
};

TEST(RoomFormEncodings, EveryChoiceStoresItsValue) {
    // The rich adventure: 5 rooms, 4 room groups, 5 tasks.
    const Adventure adv = rich_adventure();
    // With 5 rooms, destination 7 is the second group, Cellars. An ExitChoice of destination, task
    // and state is stored as the Exit of the same three values, but a task without a destination
    // clears the exit and a state without a task is dropped. The condition cases give
    // stored_condition values of 1, 30 and 51 for the choices they name.
    const EncodingCase cases[] = {
        {"an exit to the second room group of 5 rooms stores 7",
         [](RoomForm& f) { f.exits[kEast].destination = 7; },
         [](const Room& r) { return r.exits[kEast] == Exit{7, 0, 0}; }},
        {"an exit to room 3 stores 3", [](RoomForm& f) { f.exits[kSouth].destination = 3; },
         [](const Room& r) { return r.exits[kSouth].dest == 3; }},
        {"an exit that is passable only while task 2 is not completed",
         [](RoomForm& f) { f.exits[kUp] = ExitChoice{1, 2, 1}; },
         [](const Room& r) { return r.exits[kUp] == Exit{1, 2, 1}; }},
        {"a task condition without a destination is no exit at all",
         [](RoomForm& f) { f.exits[kIn] = ExitChoice{0, 4, 1}; },
         [](const Room& r) { return r.exits[kIn] == Exit{}; }},
        {"a state without a task is not stored", [](RoomForm& f) { f.exits[kOut] = ExitChoice{2, 0, 1}; },
         [](const Room& r) { return r.exits[kOut] == Exit{2, 0, 0}; }},
        {"a diagonal exit", [](RoomForm& f) { f.exits[kSouthWest].destination = 5; },
         [](const Room& r) { return r.exits[kSouthWest].dest == 5; }},
        {"[1] and [2] store task numbers", [](RoomForm& f) { f.alt_task = {3, 5}; },
         [](const Room& r) { return r.alt_task[0] == 3 && r.alt_task[1] == 5; }},
        {"a dark room: NOT holding nothing, objects hidden, stored as 1",
         [](RoomForm& f) { f.hide_objects = true; },
         [](const Room& r) { return r.cond_type == 0 && r.cond_object == 0 && stored_condition(r) == 1; }},
        {"wearing the fourth wearable object, objects shown, stored as 30",
         [](RoomForm& f) {
             f.condition = 3;
             f.condition_object = 4;
         },
         [](const Room& r) { return r.cond_type == 3 && r.cond_object == 4 && stored_condition(r) == 30; }},
        {"in same room as the second dynamic object, objects hidden, stored as 51",
         [](RoomForm& f) {
             f.condition = 5;
             f.condition_object = 2;
             f.hide_objects = true;
         },
         [](const Room& r) { return r.cond_object == 2 && stored_condition(r) == 51; }},
        {"not shown on the map", [](RoomForm& f) { f.map_hidden = true; },
         [](const Room& r) { return r.map_hidden == 1; }},
        {"media pairs go to their entries",
         [](RoomForm& f) {
             // The expected arrays place kDarkDescMedia at entry 4 and kExtraDescMedia at entry 1.
             f.sounds[kDarkDescMedia] = "drip.wav##";
             f.pictures[kExtraDescMedia] = "extra.jpg";
         },
         [](const Room& r) {
             return r.sounds == std::array<std::string, 5>{"", "", "", "", "drip.wav##"} &&
                    r.pictures == std::array<std::string, 5>{"", "extra.jpg", "", "", ""};
         }},
        {"the short description gets a capital", [](RoomForm& f) { f.short_desc = "dark cave"; },
         [](const Room& r) { return r.short_desc == "Dark cave"; }},
        {"descriptions lose their line breaks",
         [](RoomForm& f) {
             // A CR LF pair disappears, so "One\r\ntwo" becomes "Onetwo", while a lone LF becomes
             // a blank.
             f.long_desc = "One\r\ntwo";
             f.alt_desc[1] = "Pasted\nline";
         },
         [](const Room& r) { return r.long_desc == "Onetwo" && r.alt_desc[1] == "Pasted line"; }},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh form with a short description, so validation passes and
        // only the chosen field differs.
        RoomForm form = new_room_form();
        form.short_desc = "Shed";
        c.choose(form);
        EXPECT_FALSE(room_form_problem(form));
        EXPECT_TRUE(c.check(room_from_form(adv, form)));
    }
    // The line chosen is the group's name.
    EXPECT_EQ(exit_destination_lines(adv)[7], "Cellars");
}

// new_room_form equals a default RoomForm, and a form holding only a short description stores a
// default Room with that description.
TEST(RoomFormDefaults, AddingStartsEmptyAndUnselected) {
    const RoomForm form = new_room_form();
    EXPECT_EQ(form, RoomForm{});
    EXPECT_EQ(form.condition, 0);  // "NOT holding"
    EXPECT_EQ(form.condition_object, 0);
    for (const ExitChoice& exit : form.exits) EXPECT_EQ(exit, ExitChoice{});
    Adventure adv = rich_adventure();
    RoomForm named;
    named.short_desc = "Shed";
    const Room stored = room_from_form(adv, named);
    Room expected;
    expected.short_desc = "Shed";
    EXPECT_EQ(stored, expected);
}

// With eight_point cleared, NorthEast and NorthWest are disabled but Out is not, and a diagonal
// destination chosen anyway stores 0.
TEST(RoomFormRules, EnablingFollowsTheChoicesAndTheOptions) {
    Adventure adv = rich_adventure();
    EXPECT_TRUE(exit_line_enabled(adv, kNorthWest));
    adv.eight_point = 0;
    EXPECT_TRUE(exit_line_enabled(adv, kOut));
    EXPECT_FALSE(exit_line_enabled(adv, kNorthEast));
    EXPECT_FALSE(exit_line_enabled(adv, kNorthWest));
    // A diagonal choice is not stored while the diagonals are off.
    RoomForm form;
    form.short_desc = "Shed";
    form.exits[kNorthEast].destination = 2;
    EXPECT_EQ(room_from_form(adv, form).exits[kNorthEast].dest, 0);

    // The task box needs a destination, and the state box needs both a destination and a task.
    EXPECT_FALSE(exit_task_enabled(ExitChoice{0, 0, 0}));
    EXPECT_TRUE(exit_task_enabled(ExitChoice{2, 0, 0}));
    EXPECT_FALSE(exit_state_enabled(ExitChoice{2, 0, 0}));
    EXPECT_TRUE(exit_state_enabled(ExitChoice{2, 1, 0}));
    EXPECT_FALSE(exit_state_enabled(ExitChoice{0, 1, 0}));

    // The map-hidden option is offered only while no_map is 0.
    EXPECT_TRUE(map_hidden_shown(adv));
    adv.no_map = 1;
    EXPECT_FALSE(map_hidden_shown(adv));
}

TEST(RoomFormValidation, AShortDescriptionIsRequired) {
    RoomForm form;
    form.long_desc = "Somewhere.";
    const auto problem = room_form_problem(form);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, (Notice{Icon::kWarning, "", "You must give the room a short description!"}));
    form.short_desc = "x";
    EXPECT_FALSE(room_form_problem(form));
}

// Each room converted to a form and back, with the room itself as the third argument, must come
// back exactly; the edits first add alternate tasks, a task-conditioned exit, a condition, sounds
// and the map flag.
TEST(RoomFormRecords, EveryRoomOfTheRichAdventureComesBackUnchanged) {
    Adventure adv = rich_adventure();
    adv.rooms[0].alt_task = {1, 4};
    adv.rooms[0].alt_desc = {"Brighter.", "Brightest."};
    adv.rooms[0].exits[kNorth] = Exit{2, 3, 1};
    adv.rooms[1].cond_type = 2;
    adv.rooms[1].cond_object = 3;
    adv.rooms[1].hide_objects = 1;
    adv.rooms[1].cond_desc = "Too dark.";
    adv.rooms[2].sounds = {"a.wav", "b.wav##", "##", "", "e.mid"};
    adv.rooms[3].map_hidden = 1;
    for (int r = 1; r <= adv.room_count(); ++r) {
        SCOPED_TRACE(adv.room(r).short_desc);
        EXPECT_EQ(room_from_form(adv, room_form_of(adv, adv.room(r)), adv.room(r)), adv.room(r));
    }
}

TEST(RoomFormRecords, ReferencesToMissingRecordsShowAsNotSelected) {
    Adventure adv = rich_adventure();
    Room& hall = adv.room(kHall);
    // 42 lies past 5 rooms plus 4 groups, so the whole exit shows as not selected; task 9 does not
    // exist, so only the destination survives and the state goes with the task.
    hall.exits[kWest] = Exit{42, 2, 1};    // past the rooms and groups
    hall.exits[kSouth] = Exit{kCellar, 9, 1};  // a task that does not exist
    hall.alt_task[1] = 77;
    hall.cond_object = 30;
    const RoomForm form = room_form_of(adv, hall);
    EXPECT_EQ(form.exits[kWest], ExitChoice{});
    EXPECT_EQ(form.exits[kSouth], (ExitChoice{kCellar, 0, 0}));
    EXPECT_EQ(form.alt_task[1], 0);
    EXPECT_EQ(form.condition_object, 0);
    // Confirming the dialog mends them.
    const Room mended = room_from_form(adv, form, hall);
    EXPECT_EQ(mended.exits[kWest], Exit{});
    EXPECT_EQ(mended.exits[kSouth], (Exit{kCellar, 0, 0}));
    EXPECT_EQ(mended.alt_task[1], 0);
}

}  // namespace
}  // namespace vortan::test
