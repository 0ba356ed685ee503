// Objects, tasks, events, characters, variables and room groups: the parts
// of editing that the reference tables do not show.
#include <gtest/gtest.h>

#include "generator/editing.h"
#include "generator/references.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Kind 4 carries the amount in its second slot; this is the scoring action that the maximum score
// counts.
Action score(i32 amount) { return Action{4, amount, 0, 0, 0, ""}; }

// Each kind gets a warning titled after the kind, quoting the record's display name. Variables use
// their own call, which gives a question icon, no title, single quotes and a closing question
// mark.
TEST(Questions, DeleteQuestionsNameTheRecord) {
    const Adventure adv = rich_adventure();
    struct Row {
        RecordKind kind;
        int number;
        Notice expected;
    };
    const Row rows[] = {
        {RecordKind::kRoom, kCellar, {Icon::kWarning, "Delete Room", "Are you sure you want to delete \"Cellar\""}},
        {RecordKind::kObject, kGreenBox, {Icon::kWarning, "Delete Object", "Are you sure you want to delete \"a green box\""}},
        {RecordKind::kTask, 2, {Icon::kWarning, "Delete Task", "Are you sure you want to delete \"dig hole\""}},
        {RecordKind::kEvent, 1, {Icon::kWarning, "Delete Event", "Are you sure you want to delete \"thunder\""}},
        {RecordKind::kCharacter, 1, {Icon::kWarning, "Delete Character", "Are you sure you want to delete \"Bob\""}},
    };
    for (const Row& row : rows) EXPECT_EQ(delete_question(adv, row.kind, row.number), row.expected);
    EXPECT_EQ(delete_variable_question(adv, 1),
              (Notice{Icon::kQuestion, "", "Are you sure you want to delete variable 'bananas'?"}));
}

TEST(Questions, ListLines) {
    const Adventure adv = rich_adventure();
    EXPECT_EQ(list_line(adv, RecordKind::kRoom, kAttic), "Attic");
    EXPECT_EQ(list_line(adv, RecordKind::kObject, kHat), "a hat");
    EXPECT_EQ(list_line(adv, RecordKind::kTask, 4), "open blue box");
    EXPECT_EQ(list_line(adv, RecordKind::kEvent, 2), "sunset");
    EXPECT_EQ(list_line(adv, RecordKind::kCharacter, 2), "Carol");
    // Room 0 names nothing, since rooms are numbered from 1 in these calls (BadNumbers also
    // rejects room 0 and 6). Object 8 is one past the last object.
    EXPECT_EQ(list_line(adv, RecordKind::kRoom, 0), "");
    EXPECT_EQ(list_line(adv, RecordKind::kObject, 8), "");
}

// An operation given a number that names no record does nothing at all.
TEST(BadNumbers, ChangeNothing) {
    const Adventure original = rich_adventure();
    // Each operation gets a number outside its table: -1, one past the last index, or, for rooms,
    // 0 and 6 on either side of 1 to 5. The duplicate_* calls return an index, so a result below 0
    // counts as refusal.
    const std::function<bool(Document&)> operations[] = {
        [](Document& d) { return delete_room(d, 0); },
        [](Document& d) { return delete_room(d, 6); },
        [](Document& d) { return edit_room(d, 6, Room{}, nullptr); },
        [](Document& d) { return delete_object(d, -1); },
        [](Document& d) { return delete_object(d, 8); },
        [](Document& d) { return edit_object(d, 8, Object{}); },
        [](Document& d) { return delete_task(d, 5); },
        [](Document& d) { return insert_task(d, 5); },
        [](Document& d) { return duplicate_task(d, -1); },
        [](Document& d) { return edit_task(d, 5, Task{}); },
        [](Document& d) { return remove_restriction(d, 0, 0); },
        [](Document& d) { return remove_action(d, 0, 1); },
        [](Document& d) { return remove_action(d, 9, 0); },
        [](Document& d) { return delete_event(d, 3); },
        [](Document& d) { return delete_character(d, 3); },
        [](Document& d) { return edit_character(d, -1, Character{}); },
        [](Document& d) { return delete_variable(d, 3); },
        [](Document& d) { return delete_room_group(d, 4); },
        [](Document& d) { return duplicate_object(d, 8) >= 0; },
        [](Document& d) { return duplicate_event(d, 3) >= 0; },
        [](Document& d) { return duplicate_character(d, 3) >= 0; },
    };
    int row = 0;
    for (const auto& operation : operations) {
        // Each row starts from a fresh copy, so rows stay independent and a failure is labelled
        // with its row number.
        Document doc{original};
        EXPECT_FALSE(operation(doc)) << "row " << row;
        EXPECT_FALSE(doc.modified) << "row " << row;
        EXPECT_EQ(doc.adventure, original) << "row " << row;
        ++row;
    }
}

TEST(DeleteObject, AStaticObjectOfNoClassChangesNoOtherReference) {
    Document doc{rich_adventure()};
    Task task;
    task.commands[0] = "touch blue box";
    task.restrictions.push_back(Restriction{0, 3 + 3, 0, kGarden, "Not here."});  // the blue box
    task.actions.push_back(Action{2, 3, 1, 0, 0, ""});  // close the blue box (openable 3)
    doc.adventure.tasks.push_back(task);
    doc.adventure.player.posture = 1;
    doc.adventure.player.on_object = 3;  // sitting on the bench
    doc.adventure.room(kHall).cond_type = 1;
    doc.adventure.room(kHall).cond_object = 5;  // holding the hat
    // The expected adventure only loses the vase entry, so the delete may not renumber any of the
    // references set above.
    Adventure expected = doc.adventure;
    expected.objects.erase(expected.objects.begin() + kVase);

    ASSERT_TRUE(delete_object(doc, kVase));
    EXPECT_EQ(doc.adventure, expected);
}

// The coin's container is gone, so it is hidden. The hat sat after the green box in the table, so
// it is read at kHat - 1, and the blue box, container 3, drops to 2 because the green box preceded
// it in the container list.
TEST(DeleteObject, ObjectsInsideADeletedContainerBecomeHidden) {
    Document doc{rich_adventure()};
    doc.adventure.objects[kCoin].location = 2;  // inside the green box, container 1
    doc.adventure.objects[kCoin].parent = 1;
    doc.adventure.objects[kHat].location = 2;   // inside the blue box, container 3
    doc.adventure.objects[kHat].parent = 3;
    ASSERT_TRUE(delete_object(doc, kGreenBox));
    const Object& coin = doc.adventure.objects[kCoin];
    EXPECT_EQ(coin.location, 0);
    EXPECT_EQ(coin.parent, -1);
    const Object& hat = doc.adventure.objects[kHat - 1];
    EXPECT_EQ(hat.name, "hat");
    EXPECT_EQ(hat.location, 2);
    EXPECT_EQ(hat.parent, 2) << "the blue box is container 2 now";
}

// Turning the object static makes edit_object hide it and replace the empty presence list with six
// zeros; the edit also marks the document modified.
TEST(EditObject, BecomingStaticHidesItAndGivesItAPresenceList) {
    Document doc{rich_adventure()};
    Object box = doc.adventure.objects[kGreenBox];
    box.is_static = 1;
    box.present_in.clear();
    ASSERT_TRUE(edit_object(doc, kGreenBox, box));
    const Object& stored = doc.adventure.objects[kGreenBox];
    EXPECT_EQ(stored.location, 0);
    EXPECT_EQ(stored.parent, -1);
    EXPECT_EQ(stored.present_in, (std::vector<u8>(6, 0)));
    EXPECT_TRUE(doc.modified);
}

// The player lies on object 3. A description-only edit changes no class list, so on_object keeps
// its number.
TEST(EditObject, UnchangedClassesChangeNoReference) {
    Document doc{rich_adventure()};
    doc.adventure.player.posture = 2;
    doc.adventure.player.on_object = 3;
    Object box = doc.adventure.objects[kGreenBox];
    box.description = "A greener box.";
    ASSERT_TRUE(edit_object(doc, kGreenBox, box));
    EXPECT_EQ(doc.adventure.objects[kGreenBox].description, "A greener box.");
    EXPECT_EQ(doc.adventure.player.on_object, 3);
}

TEST(EditObject, TheEditedObjectsOwnParentFollowsTheContainerList) {
    // The coin becomes a container and is put on the blue box (surface 3 of
    // the lists the editor showed): it joins the container list, not the
    // surface list, so its parent stays 3.
    Document doc{rich_adventure()};
    Object coin = doc.adventure.objects[kCoin];
    coin.container = 1;
    coin.location = 3;
    coin.parent = 3;
    ASSERT_TRUE(edit_object(doc, kCoin, coin));
    EXPECT_EQ(doc.adventure.objects[kCoin].parent, 3);
    // Now put it inside the blue box (container 3 before it joined, 4 after).
    Document doc2{rich_adventure()};
    // doc2 is fresh, and the coin copy still has container = 1. ClassLists shows the coin would
    // join the container list at position 1, ahead of the blue box, so the blue box moves from 3
    // to 4 and the parent follows it.
    coin.location = 2;
    ASSERT_TRUE(edit_object(doc2, kCoin, coin));
    EXPECT_EQ(doc2.adventure.objects[kCoin].parent, 4);
    EXPECT_EQ(sublist_object(doc2.adventure, 4, SubList::kContainers), kBlueBox);
}

// The placeholder has the command "-Inserted task-" and one zero flag per room; the old tasks 1
// and 2 end up on either side of it.
TEST(InsertTask, AddsAnEmptyTaskBeforeTheSelectedOne) {
    Document doc{rich_adventure()};
    ASSERT_TRUE(insert_task(doc, 2));
    const Adventure& adv = doc.adventure;
    ASSERT_EQ(adv.tasks.size(), 6u);
    Task expected;
    expected.commands[0] = "-Inserted task-";
    expected.rooms.assign(5, 0);
    EXPECT_EQ(adv.tasks[2], expected);
    EXPECT_EQ(adv.tasks[1].commands[0], "light lamp");
    EXPECT_EQ(adv.tasks[3].commands[0], "dig hole");
    EXPECT_TRUE(doc.modified);
}

// Restriction subjects count tasks from 1: 4 names climb tree at index 3, and 3 names dig hole
// itself. The copy lands at index 3, so climb tree moves to index 4 and 4 becomes 5 in both
// copies.
TEST(DuplicateTask, PlacesTheCopyAfterItAndRenumbersInsideBothCopies) {
    Document doc{rich_adventure()};
    Task& dig = doc.adventure.tasks[2];
    dig.restrictions.push_back(Restriction{2, 4, 0, 0, "Climb first."});  // task 4 completed
    dig.restrictions.push_back(Restriction{2, 3, 1, 0, "Done."});         // task 3 not completed
    ASSERT_TRUE(duplicate_task(doc, 2));
    const Adventure& adv = doc.adventure;
    ASSERT_EQ(adv.tasks.size(), 6u);
    EXPECT_EQ(adv.tasks[2], adv.tasks[3]);
    EXPECT_EQ(adv.tasks[2].restrictions[0].subject, 5) << "climb tree is task 5 now";
    EXPECT_EQ(adv.tasks[2].restrictions[1].subject, 3) << "still the original";
    EXPECT_EQ(adv.tasks[4].commands[0], "climb tree");
}

// Automatic totals, with the offset 5 subtracted each time: 15 at start; +10 from the bonus only
// (25); the duplicate makes 35; deleting task 0 drops 10 (25); clearing climb tree drops 5 (20);
// removing the bonus's +10 leaves 10; an empty insert changes nothing.
TEST(MaximumScore, FollowsEveryChangeToTheTasksAndKeepsTheAuthorsOffset) {
    Document doc{rich_adventure()};  // scores: task 1 +10, task 4 +5
    doc.max_score_offset = 5;         // the author set 10 instead of 15
    Task bonus;
    bonus.commands[0] = "bonus";
    bonus.actions = {score(10), score(-3)};
    add_task(doc, bonus);
    EXPECT_EQ(doc.adventure.max_score, 25 - 5) << "negative amounts do not count";
    ASSERT_TRUE(duplicate_task(doc, 5));
    EXPECT_EQ(doc.adventure.max_score, 35 - 5);
    ASSERT_TRUE(delete_task(doc, 0));
    EXPECT_EQ(doc.adventure.max_score, 25 - 5);
    Task climb = doc.adventure.tasks[2];
    climb.actions.clear();
    ASSERT_TRUE(edit_task(doc, 2, climb));
    EXPECT_EQ(doc.adventure.max_score, 20 - 5);
    ASSERT_TRUE(remove_action(doc, 4, 0));  // the first bonus
    EXPECT_EQ(doc.adventure.max_score, 10 - 5);
    ASSERT_TRUE(insert_task(doc, 0));
    EXPECT_EQ(doc.adventure.max_score, 10 - 5);
    EXPECT_EQ(automatic_max_score(doc.adventure), 10);
}

// Removing restriction 1 drops b, and c moves into its slot; removing action 0 drops score(1).
TEST(RemoveEntries, RestrictionsAndActionsMoveDown) {
    Document doc{rich_adventure()};
    Task& task = doc.adventure.tasks[1];
    task.restrictions = {{2, 1, 0, 0, "a"}, {2, 2, 0, 0, "b"}, {2, 3, 0, 0, "c"}};
    task.actions = {score(1), score(2)};
    ASSERT_TRUE(remove_restriction(doc, 1, 1));
    ASSERT_TRUE(remove_action(doc, 1, 0));
    EXPECT_EQ(doc.adventure.tasks[1].restrictions.size(), 2u);
    EXPECT_EQ(doc.adventure.tasks[1].restrictions[1].message, "c");
    EXPECT_EQ(doc.adventure.tasks[1].actions, (std::vector<Action>{score(2)}));
}

// Both kind 6 entries go wherever they sit, the score action stays, and the document is marked
// modified.
TEST(RemoveBattleActions, LeavesOtherActions) {
    Document doc{rich_adventure()};
    doc.adventure.tasks[1].actions = {Action{6, 1, 0, -2, 0, ""}, score(1), Action{6, 0, 2, 2, 0, ""}};
    remove_battle_actions(doc);
    EXPECT_EQ(doc.adventure.tasks[1].actions, (std::vector<Action>{score(1)}));
    EXPECT_TRUE(doc.modified);
}

TEST(DeleteEvent, NothingElseChanges) {
    Document doc{rich_adventure()};
    Adventure expected = doc.adventure;
    expected.events.erase(expected.events.begin() + 1);
    ASSERT_TRUE(delete_event(doc, 1));
    EXPECT_EQ(doc.adventure, expected);
}

TEST(DeleteCharacter, PlayerReferencesNeverChange) {
    Document doc{rich_adventure()};
    doc.adventure.characters.resize(1);
    Task task;
    task.commands[0] = "wave";
    task.restrictions = {{0, 3, 1, 0, "Hold the box."},  // held by the player
                         {3, 0, 2, 0, "Not alone."},     // the player is alone
                         {3, 0, 0, 1, "Nobody."}};       // with the referenced character
    task.actions = {Action{0, 3, 4, 0, 0, ""}, Action{6, 1, 0, 2, 0, ""}, Action{6, 0, 0, 1, 0, ""}};
    doc.adventure.tasks.push_back(task);
    // The task must compare equal to the one pushed, so none of its player-related restrictions or
    // actions may be rewritten.
    ASSERT_TRUE(delete_character(doc, 0));
    EXPECT_EQ(doc.adventure.tasks.back(), task);
    EXPECT_TRUE(doc.adventure.characters.empty());
}

// Each copy is appended and its index returned, one past the previous last: 8 objects, 3 events, 3
// characters.
TEST(Duplicates, AppendCopies) {
    Document doc{rich_adventure()};
    EXPECT_EQ(duplicate_object(doc, kGreenBox), 8);
    EXPECT_EQ(doc.adventure.objects[8], doc.adventure.objects[kGreenBox]);
    EXPECT_EQ(duplicate_event(doc, 1), 3);
    EXPECT_EQ(doc.adventure.events[3], doc.adventure.events[1]);
    EXPECT_EQ(duplicate_character(doc, 0), 3);
    EXPECT_EQ(doc.adventure.characters[3], doc.adventure.characters[0]);
    EXPECT_TRUE(doc.modified);
}

// add_* calls return the new index. Flag lists are cut or padded with zeros to fit: task and event
// room lists to five entries, a static object's presence list to six, and a room group's list to
// five.
TEST(AddAndEdit, FlagListsAreFittedToTheRooms) {
    Document doc{rich_adventure()};
    Task task;
    task.commands[0] = "jump";
    task.rooms = {1, 1};
    EXPECT_EQ(add_task(doc, task), 5);
    EXPECT_EQ(doc.adventure.tasks[5].rooms, (std::vector<u8>{1, 1, 0, 0, 0}));
    Event ev;
    ev.name = "wind";
    ev.rooms = {1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(add_event(doc, ev), 3);
    EXPECT_EQ(doc.adventure.events[3].rooms.size(), 5u);
    Object rock;
    rock.name = "rock";
    rock.is_static = 1;
    EXPECT_EQ(add_object(doc, rock), 8);
    EXPECT_EQ(doc.adventure.objects[8].present_in.size(), 6u);
    EXPECT_EQ(add_room_group(doc, RoomGroup{"Nowhere", {}}), 4);
    EXPECT_EQ(doc.adventure.room_groups[4].rooms.size(), 5u);
    EXPECT_TRUE(edit_room_group(doc, 4, RoomGroup{"Inside", {1, 1, 1}}));
    EXPECT_EQ(doc.adventure.room_groups[4].rooms, (std::vector<u8>{1, 1, 1, 0, 0}));
    EXPECT_EQ(add_variable(doc, Variable{"dates", 4}), 3);
    EXPECT_TRUE(edit_variable(doc, 3, Variable{"figs", 5}));
    EXPECT_EQ(doc.adventure.variables[3], (Variable{"figs", 5}));
    Character dan;
    dan.name = "Dan";
    EXPECT_EQ(add_character(doc, dan), 3);
    EXPECT_TRUE(edit_event(doc, 0, ev));
    EXPECT_EQ(doc.adventure.events[0].name, "wind");
}

}  // namespace
}  // namespace vortan::test

namespace vortan::test {
namespace {

// One room and 255 tasks put task numbers at the byte's edge. Inserting at 0 moves every task up:
// pause_task goes from 254 to 255 and fits, while resume_task would need 256, so it and its state
// become 0.
TEST(Limits, AByteWideTaskNumberThatNoLongerFitsIsClearedNotWrapped) {
    Document doc;
    doc.adventure.rooms.push_back(Room{});
    doc.adventure.tasks.resize(255);
    Event ev;
    ev.pause_task = 254;  // task 253
    ev.pause_task_state = 1;
    ev.resume_task = 255;  // task 254, the last a byte can name
    ev.resume_task_state = 1;
    doc.adventure.events.push_back(ev);
    ASSERT_TRUE(insert_task(doc, 0));
    const Event& after = doc.adventure.events[0];
    EXPECT_EQ(after.pause_task, 255);
    EXPECT_EQ(after.pause_task_state, 1);
    EXPECT_EQ(after.resume_task, 0);
    EXPECT_EQ(after.resume_task_state, 0);
}

TEST(Limits, FullTablesRefuseAdditions) {
    Document doc{rich_adventure()};
    doc.adventure.variables.resize(kMaxRecords);
    EXPECT_EQ(add_variable(doc, Variable{"one too many", 1}), -1);
    EXPECT_EQ(doc.adventure.variables.size(), static_cast<size_t>(kMaxRecords));
    // Exits name group g as room count + 1 + g: that must stay in 16 bits.
    doc.adventure.room_groups.resize(static_cast<size_t>(kMaxRecords - 5 - 1));
    // The next group gets index kMaxRecords - 6, so its exit number, 5 + 1 + last, is exactly
    // kMaxRecords.
    const int last = add_room_group(doc, RoomGroup{"last", {}});
    EXPECT_EQ(5 + 1 + last, kMaxRecords);
    EXPECT_EQ(add_room_group(doc, RoomGroup{"too many", {}}), -1);
    const Adventure before = doc.adventure;
    // add_room returns 0, a number that names no room, and changes nothing, because one more room
    // would raise every group's exit number past the limit.
    EXPECT_EQ(add_room(doc, Room{}, nullptr), 0);
    EXPECT_EQ(doc.adventure, before);
}

}  // namespace
}  // namespace vortan::test

namespace vortan::test {
namespace {

// class_position is the 0-based place in the class's table-order list. For a non-member, such as
// the coin among containers, it is the place the object would take if it joined.
TEST(ClassLists, ListTheMembersOfEachClassInTableOrder) {
    const Adventure adv = rich_adventure();
    struct Row {
        ObjectClass cls;
        std::vector<int> members;
    };
    const Row rows[] = {
        {ObjectClass::kDynamic, {kRedBox, kCoin, kGreenBox, kBlueBox, kHat}},
        {ObjectClass::kWearable, {kRedBox, kGreenBox, kBlueBox, kHat}},
        {ObjectClass::kContainer, {kRedBox, kGreenBox, kBench, kBlueBox}},
        {ObjectClass::kSurface, {kRedBox, kGreenBox, kBench, kBlueBox}},
        {ObjectClass::kOpenable, {kRedBox, kGreenBox, kBench, kBlueBox}},
        {ObjectClass::kSitStand, {kRedBox, kGreenBox, kBench, kBlueBox}},
        {ObjectClass::kLieOn, {kRedBox, kGreenBox, kBench, kBlueBox}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(class_members(adv, row.cls), row.members) << static_cast<int>(row.cls);
        for (size_t p = 0; p < row.members.size(); ++p)
            EXPECT_EQ(class_position(adv, row.members[p], row.cls), static_cast<int>(p));
    }
    EXPECT_EQ(class_position(adv, kCoin, ObjectClass::kContainer), 1) << "where it would join";
}

}  // namespace
}  // namespace vortan::test

namespace vortan::test {
namespace {

Task scoring_task(const char* command, i32 amount) {
    Task task;
    task.commands[0] = command;
    task.actions = {Action{4, amount, 0, 0, 0, ""}};
    return task;
}

// Overriding 80 with 50 stores the difference, 30, as the offset; a later +10 task gives 90 - 30 =
// 60.
TEST(MaximumScore, AnOverrideMovesAlongWithLaterTaskChanges) {
    Document doc;
    add_task(doc, scoring_task("a", 50));
    add_task(doc, scoring_task("b", 30));
    EXPECT_EQ(doc.adventure.max_score, 80);
    doc.modified = false;
    override_max_score(doc, 50);
    EXPECT_EQ(doc.max_score_offset, 30);
    EXPECT_EQ(doc.adventure.max_score, 50);
    EXPECT_TRUE(doc.modified);
    add_task(doc, scoring_task("c", 10));
    EXPECT_EQ(doc.adventure.max_score, 60);
}

// The tasks give 80 automatically. When the file stores a maximum, it stays, even 0, and the
// offset is 80 minus it. When it does not, a stored 0 becomes 80 with offset 0, while 90 stays
// with offset -10.
TEST(MaximumScore, AnOpenedAdventureKeepsItsStoredMaximum) {
    Adventure adv;
    adv.tasks = {scoring_task("a", 50), scoring_task("b", 30)};
    struct Row {
        i32 stored;
        bool file_stores_it;
        i32 max_score, offset;
    };
    for (const Row& row : {Row{70, true, 70, 10}, Row{0, true, 0, 80}, Row{0, false, 80, 0},
                           Row{90, false, 90, -10}}) {
        adv.max_score = row.stored;
        const Document doc = opened_document(adv, row.file_stores_it);
        EXPECT_EQ(doc.adventure.max_score, row.max_score) << row.stored << " " << row.file_stores_it;
        EXPECT_EQ(doc.max_score_offset, row.offset) << row.stored << " " << row.file_stores_it;
        EXPECT_FALSE(doc.modified);
    }
}

}  // namespace
}  // namespace vortan::test

namespace vortan::test {
namespace {

// Deleting index 2 removes task 3 in these 1-based subjects: a, b and d all name it and go, even
// though d is apart from the others. c and e drop by one exactly once, and f stays.
TEST(DeleteTask, ConsecutiveRestrictionsOnItAllGoAndTheRestShiftOnce) {
    Document doc{rich_adventure()};
    Task& task = doc.adventure.tasks[0];
    task.restrictions = {{2, 3, 0, 0, "a"}, {2, 3, 1, 0, "b"}, {2, 4, 0, 0, "c"},
                         {2, 3, 0, 0, "d"}, {2, 5, 0, 0, "e"}, {2, 2, 0, 0, "f"}};
    ASSERT_TRUE(delete_task(doc, 2));
    const std::vector<Restriction> expected = {{2, 3, 0, 0, "c"}, {2, 4, 0, 0, "e"}, {2, 2, 0, 0, "f"}};
    EXPECT_EQ(doc.adventure.tasks[0].restrictions, expected);
}

}  // namespace
}  // namespace vortan::test
