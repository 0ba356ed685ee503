// References that name missing records: each kind is found with its record
// and field, and clearing it leaves an adventure the Runner accepts.
#include <gtest/gtest.h>

#include <functional>

#include "model/reference_check.h"
#include "model/taf_body.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Two adventures must give an empty list: the full sample and a new one with no rooms. In the
// second, a start room of -1 is the state a new adventure is in, not a broken reference.
TEST(DanglingReferences, ASoundAdventureHasNone) {
    EXPECT_TRUE(find_dangling_references(rich_adventure()).empty());
    Adventure empty;
    empty.start_room = -1;  // a new adventure without rooms
    EXPECT_TRUE(find_dangling_references(empty).empty());
}

// Each case breaks exactly one reference in the sample adventure. It pairs that break with the
// single DanglingReference expected back and a predicate that checks the fields after clearing.
// The last member only tests the state after clear_dangling_references; it does not clear anything
// itself.
struct BrokenCase {
    const char* what;
    std::function<void(Adventure&)> damage;
    DanglingReference expected;
    std::function<bool(const Adventure&)> cleared;  // how clearing left it
};

// Each expected entry gives the referring record's kind, its number, its name, the field's label,
// the bad value and what the value should name. Objects, tasks, events and characters are reported
// one-based: kCoin + 1, tasks[4] as task 5 and characters[1] as character 2. The adventure and the
// player are reported as record 0. The start room is also one-based: start_room 5 is reported as 6
// and cleared to 0.
TEST(DanglingReferences, EachKindIsListedAndClearedAsDeletionWould) {
    // 5 rooms, 4 groups, 8 objects (5 dynamic, 4 containers), 5 tasks, 3 characters, 3 variables.
    const BrokenCase cases[] = {
        {"an exit past the rooms and groups",
         [](Adventure& a) { a.room(kHall).exits[kWest] = Exit{12, 2, 1}; },
         {ReferringRecord::kRoom, kHall, "Hall", "West exit destination", 12, "room or room group"},
         [](const Adventure& a) { return a.room(kHall).exits[kWest] == Exit{}; }},
        {"an exit's task",
         [](Adventure& a) { a.room(kKitchen).exits[kSouth] = Exit{kHall, 6, 1}; },
         {ReferringRecord::kRoom, kKitchen, "Kitchen", "South exit task", 6, "task"},
         [](const Adventure& a) { return a.room(kKitchen).exits[kSouth] == Exit{kHall, 0, 0}; }},
        {"a darkness object",
         [](Adventure& a) {
             // With condition type 3, the object number counts among the wearable objects, not the
             // whole object table. That is why the report says "wearable object" rather than
             // "object".
             a.room(kCellar).cond_type = 3;
             a.room(kCellar).cond_object = 5;
         },
         {ReferringRecord::kRoom, kCellar, "Cellar", "darkness condition object", 5, "wearable object"},
         [](const Adventure& a) { return a.room(kCellar).cond_object == 0; }},
        {"the start room",
         [](Adventure& a) { a.start_room = 5; },
         {ReferringRecord::kAdventure, 0, "The Boxes", "start room", 6, "room"},
         [](const Adventure& a) { return a.start_room == 0; }},
        {"an object held by a character who is not there",
         [](Adventure& a) { a.objects[kCoin].parent = 4; },
         {ReferringRecord::kObject, kCoin + 1, "a coin", "holder", 4, "character"},
         [](const Adventure& a) { return a.objects[kCoin].location == 0 && a.objects[kCoin].parent == -1; }},
        {"an object in a room that is not there",
         [](Adventure& a) { a.objects[kCoin].location = 40; },
         {ReferringRecord::kObject, kCoin + 1, "a coin", "initial position", 40, "room"},
         [](const Adventure& a) { return a.objects[kCoin].location == 0; }},
        {"an object inside a container that is not there",
         [](Adventure& a) {
             // A parent value is read against the location. With location 2, parent 4 is reported
             // as a missing container. With only the parent set, as in the case above, it is
             // reported as a missing character. Either way, clearing puts the object at location 0
             // with parent -1.
             a.objects[kCoin].location = 2;
             a.objects[kCoin].parent = 4;
         },
         {ReferringRecord::kObject, kCoin + 1, "a coin", "container", 4, "container"},
         [](const Adventure& a) { return a.objects[kCoin].location == 0 && a.objects[kCoin].parent == -1; }},
        {"an object's alternative task",
         [](Adventure& a) {
             // An alternative task and its state are cleared together, so no state is left over
             // for task 0.
             a.objects[kVase].alt_task = 9;
             a.objects[kVase].alt_task_state = 1;
         },
         {ReferringRecord::kObject, kVase + 1, "a vase", "alternative description task", 9, "task"},
         [](const Adventure& a) { return a.objects[kVase].alt_task == 0 && a.objects[kVase].alt_task_state == 0; }},
        {"a restriction on a task that is not there",
         [](Adventure& a) { a.tasks[4].restrictions[1].subject = 8; },
         {ReferringRecord::kTask, 5, "open blue box", "restriction 2 task", 8, "task"},
         [](const Adventure& a) { return a.tasks[4].restrictions.size() == 1; }},
        {"an action moving an object to a character who is not there",
         [](Adventure& a) { a.tasks[4].actions[1].target = 7; },
         {ReferringRecord::kTask, 5, "open blue box", "action 2 character", 7, "character"},
         [](const Adventure& a) { return a.tasks[4].actions.size() == 1 && a.tasks[4].actions[0].kind == 2; }},
        {"a task's room shown",
         [](Adventure& a) { a.tasks[0].show_room = 6; },
         {ReferringRecord::kTask, 1, "open door", "room shown", 6, "room"},
         [](const Adventure& a) { return a.tasks[0].show_room == 0; }},
        {"an event's object move",
         [](Adventure& a) {
             // The three-element move arrays are labelled one-based, so index 2 is "object move
             // 3". Clearing zeroes both the object and its destination.
             a.events[0].move_object[2] = 9;
             a.events[0].move_dest[2] = 3;
         },
         {ReferringRecord::kEvent, 1, "rain", "object move 3 object", 9, "object"},
         [](const Adventure& a) { return a.events[0].move_object[2] == 0 && a.events[0].move_dest[2] == 0; }},
        {"an event's pausing task",
         [](Adventure& a) {
             a.events[1].pause_task = 7;
             a.events[1].pause_task_state = 1;
         },
         {ReferringRecord::kEvent, 2, "thunder", "pausing task", 7, "task"},
         [](const Adventure& a) { return a.events[1].pause_task == 0 && a.events[1].pause_task_state == 0; }},
        {"a character in a room that is not there",
         [](Adventure& a) { a.characters[1].location = 6; },
         {ReferringRecord::kCharacter, 2, "Bob", "location", 6, "room"},
         [](const Adventure& a) { return a.characters[1].location == 0; }},
        {"a topic's task",
         [](Adventure& a) { a.characters[0].topics[0].task = 6; },
         {ReferringRecord::kCharacter, 1, "Alice", "topic 1 task", 6, "task"},
         [](const Adventure& a) { return a.characters[0].topics[0].task == 0; }},
        {"a walk step to a room that is not there",
         [](Adventure& a) {
             // Only the bad step is dropped, and the steps on either side keep their order. Here
             // {2,1},{7,1},{3,1} becomes {2,1},{3,1}, and the report names "walk 1 step 2".
             Walk walk;
             walk.steps = {WalkStep{2, 1}, WalkStep{7, 1}, WalkStep{3, 1}};
             a.characters[2].walks.push_back(walk);
         },
         {ReferringRecord::kCharacter, 3, "Carol", "walk 1 step 2 destination", 7, "room"},
         [](const Adventure& a) {
             return a.characters[2].walks[0].steps == std::vector<WalkStep>{WalkStep{2, 1}, WalkStep{3, 1}};
         }},
        {"the player's alternative task",
         [](Adventure& a) { a.player.alt_task = 6; },
         {ReferringRecord::kPlayer, 0, "", "alternative description task", 6, "task"},
         [](const Adventure& a) { return a.player.alt_task == 0; }},
    };
    // Each case starts from a fresh sample, so no earlier damage leaks in. First it checks that
    // the codes stay valid and only the references fail. Then it checks that exactly one reference
    // is found and that clearing returns that same list. Finally it checks that the Runner's
    // reference check passes afterwards.
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Adventure adv = rich_adventure();
        c.damage(adv);
        ASSERT_NO_THROW(check_stored_codes(adv)) << "only a reference is broken";
        EXPECT_THROW(check_stored_references(adv), FormatError) << "the Runner refuses it";
        const std::vector<DanglingReference> found = find_dangling_references(adv);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0], c.expected) << found[0].describe();
        // clear_dangling_references returns what it cleared, which must equal what
        // find_dangling_references listed before it.
        EXPECT_EQ(clear_dangling_references(adv), found);
        EXPECT_TRUE(c.cleared(adv));
        EXPECT_NO_THROW(check_stored_references(adv));
    }
}

// Four broken references are reported in record order: the room, then the task's restrictions in
// their own order, then the character. Each describe() line reads as kind, number, quoted name,
// field label, then "value names no" and the missing kind.
TEST(DanglingReferences, EveryOneIsListedAndTheListIsReadable) {
    Adventure adv = rich_adventure();
    adv.room(kHall).exits[kWest] = Exit{12, 0, 0};
    // A restriction's target names a room here, so 9 is reported as "restriction 1 room" rather
    // than as a task.
    adv.tasks[4].restrictions[0].target = 9;  // a room past the end
    adv.tasks[4].restrictions[1].subject = 8;
    adv.characters[0].location = 99;
    const auto found = find_dangling_references(adv);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].describe(), "Room 1 \"Hall\", West exit destination: 12 names no room or room group");
    EXPECT_EQ(found[1].describe(), "Task 5 \"open blue box\", restriction 1 room: 9 names no room");
    EXPECT_EQ(found[2].describe(), "Task 5 \"open blue box\", restriction 2 task: 8 names no task");
    EXPECT_EQ(found[3].describe(), "Character 1 \"Alice\", location: 99 names no room");
    // With a limit of 2 and four entries, the first two lines are shown and the remaining 2 are
    // summed up in the last line.
    EXPECT_EQ(describe_dangling_references(found, 2),
              found[0].describe() + "\n" + found[1].describe() + "\n... and 2 more.");
    // Both restrictions of the task go; the scan goes on after a removal.
    clear_dangling_references(adv);
    // The task had at least two restrictions, since restrictions[1] was assigned. An empty list
    // therefore shows that neither survived the clearing.
    EXPECT_TRUE(adv.tasks[4].restrictions.empty());
    EXPECT_TRUE(find_dangling_references(adv).empty());
}

TEST(DanglingReferences, ClassPositionsCountOnlyTheirClass) {
    Adventure adv = rich_adventure();
    // Four openable objects: the fourth (position 3) is fine, a fifth is not.
    adv.tasks[0].actions.push_back(Action{2, 3, 0, 0, 0, ""});
    EXPECT_TRUE(find_dangling_references(adv).empty());
    // Action kind 2 counts positions among openable objects only. Object 3 is the fourth valid
    // position, and 4 is past the end. The report labels actions from one, so this second pushed
    // action appears as "action 3".
    adv.tasks[0].actions.push_back(Action{2, 4, 0, 0, 0, ""});
    const auto found = find_dangling_references(adv);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].field, "action 3 object");
    EXPECT_EQ(found[0].names, "openable object");
}

}  // namespace
}  // namespace vortan::test
