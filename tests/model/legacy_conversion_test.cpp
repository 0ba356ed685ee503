// The conversions of single old fields, each shown on a minimal adventure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/legacy_file_text.h"
#include "model/legacy_mini.h"
#include "model/line_io.h"
#include "model/taf_legacy.h"
#include "model/taf_legacy_layout.h"

namespace vortan {
namespace {

using test::MiniAdventure;
using test::OldFileText;
using test::OldTaskSpec;

// The body string is kept in a named local for the whole read. The header's version in the body
// and the version handed to read_body_legacy both come from mini.version, so a test changes the
// layout only by setting that one field.
Adventure read_mini(const MiniAdventure& mini) {
    const std::string body = mini.body();  // the reader views these bytes
    LineReader in(body);
    Adventure adv;
    read_body_legacy(in, adv, mini.version);
    return adv;
}

// Builds an object section: a count line, then each given block appended unchanged. The blocks
// must bring their own line breaks. For example, two blocks a and b give "2\r\n" + a + b.
std::string objects(std::initializer_list<std::string> lines) {
    std::string text = std::to_string(lines.size()) + "\r\n";
    for (const auto& l : lines) text += l;
    return text;
}

// The version is passed on because the task's lines are laid out per version. The caller must use
// the same version as the MiniAdventure it goes into, or the reader will misread the fields.
std::string one_task(const OldTaskSpec& spec, int version) { return "1\r\n" + spec.lines(version); }

// Every case is read as a fresh adventure holding one task with a single move slot. Any actions
// found can then only come from that slot.
TEST(LegacyMoves, EachSlotTypeBecomesItsAction) {
    // 3.80 slots: object o (1 player, 2 referenced object, 3 and up object
    // o - 3), destination d, type t; two rooms, so d = 4 is room group 0.
    const struct {
        // Object, destination and type, in that order, as the trace line prints them.
        OldTaskSpec::Slot slot;
        // False where the slot must be dropped: the player given a carrying or container type, and
        // a slot whose object is 0.
        bool makes_action;
        // Compared whole, so every field of the converted action must match, not just its kind.
        Action action;
    } cases[] = {
        {{1, 3, 0}, true, {1, 0, 0, 1, 0, ""}},   // the player to room 2
        {{1, 4, 0}, true, {1, 0, 1, 0, 0, ""}},   // the player to a room of group 0
        {{2, 1, 0}, true, {0, 2, 6, 0, 0, ""}},   // the referenced object to the player's room
        {{3, 3, 0}, true, {0, 0, 0, 2, 0, ""}},   // object 3: to room 2
        {{4, 0, 0}, true, {0, 3, 0, 0, 0, ""}},   // hidden
        {{5, 5, 0}, true, {0, 4, 1, 1, 0, ""}},   // to a room of group 1
        {{5, 2, 3}, true, {0, 4, 4, 3, 0, ""}},   // carried by character 1
        {{5, 0, 4}, true, {0, 4, 5, 0, 0, ""}},   // worn by the player
        {{5, 3, 1}, true, {0, 4, 2, 2, 0, ""}},   // into container 2
        {{2, 1, 2}, true, {0, 2, 3, 0, 0, ""}},   // onto surface 0
        {{1, 3, 3}, false, {}},                   // the player cannot be carried
        {{1, 3, 1}, false, {}},
        {{5, 3, 7}, true, {0, 0, 0, 0, 0, ""}},   // a type this reader does not know
        {{0, 3, 0}, false, {}},                   // an empty slot
    };
    // A new MiniAdventure per case keeps one case's task out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot.object) + " " + std::to_string(c.slot.dest) + " " +
                     std::to_string(c.slot.type));
        OldTaskSpec spec;
        spec.moves = {c.slot};
        MiniAdventure mini;
        // mini.version is left at its default here, the 3.80 layout the comment above describes.
        mini.tasks = one_task(spec, mini.version);
        const Adventure adv = read_mini(mini);
        // ASSERT rather than EXPECT, so the indexing below never runs on a task with too few
        // actions.
        ASSERT_EQ(adv.tasks.size(), 1u);
        ASSERT_EQ(adv.tasks[0].actions.size(), c.makes_action ? 1u : 0u);
        if (c.makes_action) {
            EXPECT_EQ(adv.tasks[0].actions[0], c.action);
        }
    }
}

// Before 3.80 a slot has no type field; the destination number selects it. At 3.50 destination 1
// yields the hands type (third field 4), and destination 4 drops by one to room 2 (fourth field
// 2). At 3.70 destination 2 becomes the player's room (third field 6).
TEST(LegacyMoves, DestinationsBefore380CarryTheTypeInTheirNumber) {
    const struct {
        int version;
        OldTaskSpec::Slot slot;
        Action action;
    } cases[] = {
        {350, {4, 1, 0}, {0, 4, 4, 0, 0, ""}},  // 1: into the player's hands
        {350, {4, 4, 0}, {0, 4, 0, 2, 0, ""}},  // destinations above 1 move down by one
        {350, {1, 4, 0}, {1, 0, 0, 1, 0, ""}},
        {370, {4, 2, 0}, {0, 3, 6, 0, 0, ""}},  // 2 (now 1): the player's room
    };
    // The version goes both into the header and into the task layout, so the reader sees the lines
    // it expects for that version.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + ": slot " + std::to_string(c.slot.object) + " " +
                     std::to_string(c.slot.dest));
        OldTaskSpec spec;
        spec.moves = {c.slot};
        MiniAdventure mini;
        mini.version = c.version;
        mini.tasks = one_task(spec, c.version);
        const Adventure adv = read_mini(mini);
        ASSERT_EQ(adv.tasks.at(0).actions.size(), 1u);
        EXPECT_EQ(adv.tasks[0].actions[0], c.action);
    }
}

// A default spec differs here only in its score. The single action and the empty restriction list
// therefore both come from that score.
TEST(LegacyScore, A350TaskScoringFiveGetsOneScoreAction) {
    OldTaskSpec spec;
    spec.score = 5;
    MiniAdventure mini;
    mini.version = 350;
    mini.tasks = one_task(spec, 350);
    const Adventure adv = read_mini(mini);
    ASSERT_EQ(adv.tasks.at(0).actions.size(), 1u);
    EXPECT_EQ(adv.tasks[0].actions[0], (Action{4, 5, 0, 0, 0, ""}));
    EXPECT_EQ(adv.max_score, 5);
    EXPECT_TRUE(adv.tasks[0].restrictions.empty());
}

// The 7-point task raises max_score to 7 and the -3 task leaves it there. The losing task still
// gets its action, with subject -3.
TEST(LegacyScore, NegativeScoresDoNotRaiseTheMaximum) {
    OldTaskSpec gain, loss;
    gain.score = 7;
    loss.score = -3;
    MiniAdventure mini;
    mini.version = 370;
    // Two tasks in one section share a single count line, "2\r\n", followed by each task's lines
    // in order.
    mini.tasks = "2\r\n" + gain.lines(370) + loss.lines(370);
    const Adventure adv = read_mini(mini);
    EXPECT_EQ(adv.max_score, 7);
    EXPECT_EQ(adv.tasks.at(1).actions.at(0).subject, -3);
}

// The same three tasks are read in both layouts. The dying task and the winning task must give the
// same actions whether the ending comes from the task's own flag or, before 3.80, from the
// header's winning_task.
TEST(LegacyEndings, WinningAndKillingTasksEndTheGame) {
    OldTaskSpec plain, deadly, winning;
    deadly.kills = 1;
    winning.wins = 1;
    for (int version : {370, 380}) {
        SCOPED_TRACE(version);
        MiniAdventure mini;
        mini.version = version;
        // Index 2 is the third task in the list below, the winning one; at 3.80 the winning flag
        // on that task gives the same result.
        mini.winning_task = 2;  // before 3.80 the adventure names its winning task
        mini.tasks = "3\r\n" + plain.lines(version) + deadly.lines(version) + winning.lines(version);
        const Adventure adv = read_mini(mini);
        // The plain task is checked too, to show that neither ending spreads to a task that asked
        // for none.
        EXPECT_TRUE(adv.tasks.at(0).actions.empty());
        EXPECT_EQ(adv.tasks.at(1).actions, (std::vector<Action>{{5, 2, 0, 0, 0, ""}}));
        EXPECT_EQ(adv.tasks.at(2).actions, (std::vector<Action>{{5, 0, 0, 0, 0, ""}}));
    }
}

// Objects are numbered from 1 in the spec: 1 is the door, 2 is the box, 3 is the coin. Each case
// asks about one object in one state kind and checks the single restriction that results.
TEST(LegacyRestrictions, ObjectStateConditionsBecomeRestrictions) {
    // Objects: a static door (openable), the box (dynamic, openable), a coin.
    const std::string three_objects =
        objects({test::static_object_370("door"), test::object_370("box", 3, 1, 0, 0, 6),
                 test::object_370("coin", 4, 0, 0)});
    const struct {
        int object, kind, value;
        Restriction restriction;
    } cases[] = {
        {3, 1, 2, {0, 4, 4, 2, "M5"}},  // the coin in container 2
        {3, 2, 1, {0, 4, 5, 1, "M5"}},  // the coin on surface 1
        {2, 3, 0, {1, 1, 0, 0, "M5"}},  // the box open: the first openable object
        {1, 4, 0, {1, 1, 1, 0, "M5"}},  // the door closed: made openable, so it counts first
        {3, 5, 0, {0, 4, 1, 1, "M5"}},  // the coin held by character 0 + 1
        {3, 6, 2, {0, 4, 2, 3, "M5"}},  // the coin worn
    };
    // The same three objects are read anew for each case. Marking the door openable in one case
    // therefore cannot carry over to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE("object " + std::to_string(c.object) + " kind " + std::to_string(c.kind));
        OldTaskSpec spec;
        spec.state_object = c.object;
        spec.state_kind = c.kind;
        spec.state_value = c.value;
        MiniAdventure mini;
        mini.objects = three_objects;
        mini.tasks = one_task(spec, mini.version);
        const Adventure adv = read_mini(mini);
        ASSERT_EQ(adv.tasks.at(0).restrictions.size(), 1u);
        EXPECT_EQ(adv.tasks[0].restrictions[0], c.restriction);
        // The box stays open; the door becomes a closed openable object only when asked about.
        EXPECT_EQ(adv.objects.at(1).open_state, 6);
        // Reading a task's condition can change an object's open_state, so both objects are
        // checked after every read, not just the one asked about.
        EXPECT_EQ(adv.objects.at(0).open_state, c.object == 1 ? 5 : 0);
    }
}

// A state object is named, but kind 0 chooses no test, so the task must come out with no
// restriction at all.
TEST(LegacyRestrictions, AnUnchosenStateKindAddsNothing) {
    OldTaskSpec spec;
    spec.state_object = 1;
    spec.state_kind = 0;
    MiniAdventure mini;
    mini.objects = objects({test::object_370("coin", 3, 0, 0)});
    mini.tasks = one_task(spec, mini.version);
    EXPECT_TRUE(read_mini(mini).tasks.at(0).restrictions.empty());
}

// Subjects are object index + 3. With W = 3 the first wearable is the hat, index 0, giving subject
// 3. With W = 4 the coin is skipped as unwearable and the second wearable is the scarf, index 2,
// giving subject 5.
TEST(LegacyRestrictions, WornObjectsAnyObjectAndNoObject) {
    // Objects: a wearable hat, a coin, a wearable scarf; W values 1 any,
    // 2 none, 3 and up the (value - 3)-th wearable.
    const struct {
        int wear;
        int subject;
    } cases[] = {{1, 1}, {2, 0}, {3, 3}, {4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wear);
        OldTaskSpec spec;
        spec.wear2 = c.wear;
        MiniAdventure mini;
        mini.version = 350;
        OldFileText f;
        f.n(3);
        for (const char* name : {"hat", "coin", "scarf"})
            f.t("a").t(name).t("").n(0).t("").n(3).ns({0, 0}).t("").ns({0, 0}).n(name[0] != 'c').ns({0, 0});
        mini.objects = f.bytes();
        mini.tasks = one_task(spec, 350);
        const Adventure adv = read_mini(mini);
        ASSERT_EQ(adv.tasks.at(0).restrictions.size(), 1u);
        EXPECT_EQ(adv.tasks[0].restrictions[0], (Restriction{0, c.subject, 2, 0, "M2"}));
    }
}

// Each set field makes one restriction. The list comes out in a fixed order, with each restriction
// holding its own condition's message, so the messages run M1, M4, M0, M2, M3 rather than in
// number order.
TEST(LegacyRestrictions, ConditionsKeepTheirOrderAndMessages) {
    OldTaskSpec spec;
    spec.a = 2;            // subject 3: dynamic object 0
    spec.d = 3;
    spec.room = 2;
    spec.task = 4;
    spec.task_state = 1;
    spec.wear1 = 1;
    spec.player_choice = 5;
    spec.player_value = 3;
    spec.must_hold = 0;
    MiniAdventure mini;
    mini.version = 360;
    mini.tasks = one_task(spec, 360);
    const Adventure adv = read_mini(mini);
    const std::vector<Restriction> expected = {
        {0, 3, 3, 0, "M1"},  // visible: must_hold is 0
        {0, 4, 0, 2, "M4"},  // in room 2
        {2, 4, 1, 0, "M0"},
        {0, 1, 2, 0, "M2"},
        {3, 0, 5, 3, "M3"},
    };
    EXPECT_EQ(adv.tasks.at(0).restrictions, expected);
}

// At 3.40 an object choice of 1 stands for the referenced object, so these two choices come out as
// subjects 3 and 4.
TEST(LegacyRestrictions, ObjectChoicesBefore350CountTheReferencedObject) {
    MiniAdventure mini;
    mini.version = 340;
    // 3.40 task layout: like 3.50 without the extra message, room to show and hints.
    OldFileText f;
    f.n(1).n(0).t("go").t("Done.").t("").t("").n(0).n(0).n(0);
    for (int i = 0; i < 6; ++i) f.ns({0, 0});
    f.n(0).n(-1);
    f.ns({0, 0, 1, 0, 0, 2, 0, 0}).t("").t("need a").t("").t("").ns({0, 0}).t("need d").n(1);
    f.n(3).n(0).n(1);
    // The whole task section is built by hand, because OldTaskSpec is only used here for 3.50 and
    // later.
    mini.tasks = f.bytes();
    const Adventure adv = read_mini(mini);
    const std::vector<Restriction> expected = {{0, 3, 1, 0, "need a"}, {0, 4, 0, 1, "need d"}};
    // The list is compared whole, so an extra restriction fails the test just as a wrong one does.
    EXPECT_EQ(adv.tasks.at(0).restrictions, expected);
}

TEST(LegacyObjects, ContainerValueTwoIsASurface) {
    MiniAdventure mini;
    mini.version = 340;
    OldFileText f;
    // The 2 after the blank text is the container value; the following 3 and three zeros fill the
    // remaining fields of the 3.40 record.
    f.n(1).t("a").t("tray").t("").n(0).t("").n(3).ns({0, 0}).t("").n(2).n(3).ns({0, 0, 0});
    mini.objects = f.bytes();
    const Object tray = read_mini(mini).objects.at(0);
    EXPECT_EQ(tray.surface, 1);
    EXPECT_EQ(tray.container, 0);
    EXPECT_EQ(tray.capacity, 32);
}

// Each case feeds a static object's presence lines in one layout and checks the resulting flags.
// For example, at 3.30 "1", "0", "1" lists room 1, room 2 and then the person. Reordered with the
// person first, that gives {1, 1, 0}.
TEST(LegacyObjects, PresenceListsOfEachLayout) {
    // A static object's list in the layouts that differ, and the flags it gives
    // in the current order (entry 0 the player's person, entry r room r).
    const struct {
        int version;
        std::vector<std::string> list;
        int container_value;
        std::vector<u8> present;
    } cases[] = {
        {370, {"3"}, 0, {1, 1, 1}},            // every entry, the person included
        {370, {"1", "2"}, 0, {0, 0, 1}},
        {370, {"2", "1", "0", "1"}, 0, {1, 0, 1}},
        {340, {"3"}, 0, {0, 1, 1}},            // every room
        {340, {"1", "0"}, 0, {0, 1, 0}},       // the first room
        {340, {"2", "0", "1"}, 5, {1, 0, 1}},  // the person came with the container line
        {330, {"1", "0", "1"}, 0, {1, 1, 0}},  // rooms first, then the person
        {330, {"0", "-1", "0"}, 6, {1, 0, 1}},
        {322, {"0", "1"}, 0, {0, 0, 1}},       // rooms only
        {310, {"True", "no", "False"}, 0, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " list starting " + c.list.front());
        MiniAdventure mini;
        mini.version = c.version;
        OldFileText f;
        f.n(1).t("the").t("statue");
        // From 3.24 on, an object record carries one more text line after the name. Older layouts
        // must not get it.
        if (c.version >= 324) f.t("");
        f.n(1).t("").n(0).ns({0, 0}).t("");
        // The presence lines go in as given, since their count and form differ per layout.
        for (const auto& line : c.list) f.t(line);
        // A container value of 5 is accepted at 3.40 and 3.30 here; only 6 makes the object a
        // container.
        f.n(c.container_value).n(0);
        f.ns({0, 0, 0});  // wearable, size, parent before 3.70; open, sit/lie, readable after
        mini.objects = f.bytes();
        const Object statue = read_mini(mini).objects.at(0);
        EXPECT_EQ(statue.present_in, c.present);
        EXPECT_EQ(statue.container, c.container_value == 6 ? 1 : 0);
        // Location 0 and parent -1 are expected whatever layout the static object came from.
        EXPECT_EQ(statue.location, 0);
        EXPECT_EQ(statue.parent, -1);
    }
}

// 3.00 records mark an object static by word. Only "False" leaves it dynamic, so "True" and "yes"
// both make it static.
TEST(LegacyObjects, TheFirstLayoutNamesStaticAndDynamicByWord) {
    MiniAdventure mini;
    mini.version = 300;
    OldFileText f;
    f.n(3);
    f.t("a").t("pebble").t("False").t("").n(3).ns({0, 0}).t("");  // room 2 (rooms were r + 1)
    f.t("a").t("well").t("True").t("").n(2).ns({0, 0}).t("");     // static, room 1
    f.t("a").t("mast").t("yes").t("").n(1).ns({0, 0}).t("");      // any other word: static
    mini.objects = f.bytes();
    const Adventure adv = read_mini(mini);
    EXPECT_EQ(adv.objects.at(0).is_static, 0);
    EXPECT_EQ(adv.objects.at(0).location, 5);
    EXPECT_EQ(adv.objects.at(1).is_static, 1);
    // The well's 2 puts it in room 1 alone. The mast's 1 leaves it in no room.
    EXPECT_EQ(adv.objects.at(1).present_in, (std::vector<u8>{0, 1, 0}));
    EXPECT_EQ(adv.objects.at(2).is_static, 1);
    EXPECT_EQ(adv.objects.at(2).present_in, (std::vector<u8>{0, 0, 0}));
}

// Each old class becomes a size and weight pair. Classes 0 to 2 change only the weight (2, 3, 4),
// and classes 3 and 4 change only the size (3, 4).
TEST(LegacyObjects, OldSizeClassesBecomeSizeAndWeight) {
    const struct {
        int old_class, size, weight;
    } cases[] = {{0, 2, 2}, {1, 2, 3}, {2, 2, 4}, {3, 3, 2}, {4, 4, 2}};
    for (const auto& c : cases) {
        MiniAdventure mini;
        mini.version = 360;
        OldFileText f;
        // At 3.60 the old size class is the fourth of the five closing numbers.
        f.n(1).t("a").t("thing").t("").n(0).t("").n(3).ns({0, 0}).t("").ns({0, 0, 0, c.old_class, 0});
        mini.objects = f.bytes();
        const Object thing = read_mini(mini).objects.at(0);
        EXPECT_EQ(thing.size, c.size) << c.old_class;
        EXPECT_EQ(thing.weight, c.weight) << c.old_class;
    }
}

TEST(LegacyObjects, CountLimitsKeepTheirRoomInLargerClasses) {
    using legacy::carry_code;
    // These codes read as a count followed by a class digit. Within the limit the count is kept at
    // class 2, so 7 becomes 72. A count over the limit is reworked into larger objects that still
    // hold as many units: 150 becomes 503, 50 at class 3.
    EXPECT_EQ(carry_code(0, 99), 2);
    EXPECT_EQ(carry_code(7, 99), 72);
    EXPECT_EQ(carry_code(99, 99), 992);
    EXPECT_EQ(carry_code(150, 99), 503);   // 1350 units: 50 large objects
    EXPECT_EQ(carry_code(9, 9), 92);
    EXPECT_EQ(carry_code(12, 9), 43);      // 108 units: 4 large objects
    EXPECT_EQ(carry_code(30, 9), 44);      // 270 units: 4 huge objects (324)
    EXPECT_EQ(carry_code(500, 9), 94);     // as much as the code can hold
    MiniAdventure mini;
    mini.version = 320;
    mini.carry = 150;
    // A 3.20 header carrying 150 stores the same 503 in the player, so the reader goes through
    // this conversion.
    EXPECT_EQ(read_mini(mini).player.max_size, 503);
}

// Each old start code becomes a start type, a restart flag and a delay range. Code 0 starts at
// once with delay 1, 3 waits exactly 3, 6 waits 1 to 5, and 14 waits on task 1 without restarting.
TEST(LegacyEvents, OldStartCodesBecomeStartTypesAndDelays) {
    const struct {
        int code;
        u8 start_type, restart;
        i16 min, max, task;
    } cases[] = {{0, 1, 1, 1, 1, 0},   {3, 2, 1, 3, 3, 0},     {6, 2, 1, 1, 5, 0},   {7, 2, 1, 10, 10, 0},
                 {8, 2, 1, 5, 10, 0},  {9, 2, 1, 15, 15, 0},   {10, 2, 1, 10, 15, 0}, {11, 2, 1, 15, 20, 0},
                 {12, 2, 1, 20, 50, 0}, {13, 2, 1, 50, 100, 0}, {14, 3, 0, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        MiniAdventure mini;
        mini.version = 320;
        OldFileText f;
        // The three numbers after the name are start code, 1 and length code 0.
        f.n(1).t("ev").n(c.code).n(1).n(0).t("").t("").t("").ns({0, 0}).ns({0, 0, 0, 0}).ns({0, 0, 0, 0, 0, 0});
        mini.events = f.bytes();
        const Event ev = read_mini(mini).events.at(0);
        EXPECT_EQ(ev.start_type, c.start_type);
        EXPECT_EQ(ev.restart, c.restart);
        EXPECT_EQ(ev.start_min, c.min);
        EXPECT_EQ(ev.start_max, c.max);
        EXPECT_EQ(ev.start_task, c.task);
    }
}

// Same record as the start-code test, but at 3.23 and with the third number varied. Code 13 gives
// the fixed length 999.
TEST(LegacyEvents, OldLengthCodesBecomeRanges) {
    const struct {
        int code;
        i16 min, max;
    } cases[] = {{0, 1, 1},   {4, 5, 5},    {5, 1, 5},     {6, 5, 10},   {7, 10, 10},
                 {8, 10, 15}, {10, 15, 20}, {12, 50, 100}, {13, 999, 999}};
    for (const auto& c : cases) {
        MiniAdventure mini;
        mini.version = 323;
        OldFileText f;
        f.n(1).t("ev").n(0).n(0).n(c.code).t("").t("").t("").ns({0, 0}).ns({0, 0, 0, 0}).ns({0, 0, 0, 0, 0, 0});
        mini.events = f.bytes();
        const Event ev = read_mini(mini).events.at(0);
        EXPECT_EQ(ev.length_min, c.min) << c.code;
        EXPECT_EQ(ev.length_max, c.max) << c.code;
    }
}

// "Hello\r\n" loses its last break, but a lone "\r\n" is kept. An inner break, as in
// "Two\r\nlines", stays too.
TEST(LegacyHeader, OnlyATrailingLineBreakIsTakenFromTheIntroduction) {
    const struct {
        std::string intro, expected;
    } cases[] = {{"Hello", "Hello"}, {"Hello\r\n", "Hello"}, {"\r\n", "\r\n"}, {"Two\r\nlines", "Two\r\nlines"}};
    for (const auto& c : cases) {
        MiniAdventure mini;
        mini.intro = c.intro;
        EXPECT_EQ(read_mini(mini).intro_text, c.expected);
    }
}

// The last 14 bytes of a body are the 12-character signature and its line break. The date line is
// put just before them, and the signature must still be found.
TEST(LegacyTail, A380FileMayCarryADateBeforeTheSignature) {
    MiniAdventure mini;
    mini.version = 380;
    std::string body = mini.body();
    body.insert(body.size() - 14, "01 Jan 2003\r\n");
    LineReader in(body);
    Adventure adv;
    read_body_legacy(in, adv, 380);
    EXPECT_EQ(adv.signature, "    Tarn    ");
}

// The 12 signature characters are swapped for a text with more around the name. The whole line
// must come back unchanged.
TEST(LegacyTail, TheSignatureKeepsThePassword) {
    MiniAdventure mini;
    mini.version = 350;
    std::string body = mini.body();
    body.replace(body.size() - 14, 12, "openTarnsesa");
    LineReader in(body);
    Adventure adv;
    read_body_legacy(in, adv, 350);
    EXPECT_EQ(adv.signature, "openTarnsesa");
}

}  // namespace
}  // namespace vortan
