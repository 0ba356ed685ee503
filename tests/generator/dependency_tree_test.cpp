// The task dependency tree, built from small adventures and compared as an
// indented outline: "[icon] caption #tag" per node.
#include <gtest/gtest.h>

#include <string>

#include "generator/dependency_tree.h"

namespace vortan::test {
namespace {

void outline(const DependencyNode& node, int depth, std::string& out) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + "[" + std::to_string(static_cast<int>(node.icon)) +
           "] " + node.caption + (node.tag ? " #" + std::to_string(*node.tag) : "") + "\n";
    for (const DependencyNode& child : node.children) outline(child, depth + 1, out);
}

std::string outline(const DependencyTree& tree) {
    std::string out;
    outline(tree.root, 0, out);
    return out;
}

Room room(const char* name) {
    Room r;
    r.short_desc = name;
    return r;
}

Task task(const char* command, int rooms) {
    Task t;
    t.commands[0] = command;
    t.rooms.assign(static_cast<std::size_t>(rooms), 1);
    return t;
}

Restriction requires_task(int task_number) { return Restriction{2, task_number, 0, 0, ""}; }

// Dynamic object k (1-based among the dynamic objects) held by the player.
Restriction holds(int dynamic_number) { return Restriction{0, dynamic_number + 2, 1, 0, ""}; }

Object dynamic_object(const char* prefix, const char* name, i16 location) {
    Object ob;
    ob.prefix = prefix;
    ob.name = name;
    ob.location = location;
    return ob;
}

TEST(DependencyTreeTest, ARoomBehindADoorThatTaskThreeOpensShowsTheRoomWithTheTask) {
    Adventure adv;
    adv.rooms = {room("Hall"), room("Vault")};
    adv.rooms[0].exits[kNorth] = Exit{2, 3, kTaskCompleted};
    adv.rooms[1].exits[kSouth] = Exit{1, 0, 0};
    adv.tasks = {task("pull lever", 2), task("dance", 2), task("open door", 2), task("take gold", 2)};
    adv.tasks[3].rooms = {0, 1};
    EXPECT_EQ(room_gates(adv), (std::vector<int>{-1, 2}));
    const DependencyTree tree = build_dependency_tree(adv, 3);
    EXPECT_EQ(outline(tree),
              "[1] take gold #3\n"
              "  [4] Vault #1\n"
              "    [1] open door #2\n");
    EXPECT_EQ(tree.node_count, 3u);
    EXPECT_FALSE(tree.cut_short);
    EXPECT_EQ(tree.root.key, "r");
    EXPECT_EQ(tree.root.children[0].key, "1child");
    EXPECT_EQ(tree.root.children[0].children[0].key, "2child");
}

TEST(DependencyTreeTest, AKeyBehindTaskFiveThatTaskTwoBringsShowsBoth) {
    Adventure adv;
    adv.rooms = {room("Hall"), room("Shed"), room("Loft")};
    adv.rooms[0].exits[kEast] = Exit{2, 5, kTaskCompleted};  // the shed opens after task 5
    // An exit that must NOT have been passed guards nothing.
    adv.rooms[0].exits[kUp] = Exit{3, 4, kTaskNotCompleted};
    adv.objects = {dynamic_object("a", "brass key", static_cast<i16>(4 + 1))};  // lies in the shed
    adv.tasks = {task("unlock chest", 3), task("buy key", 3), task("wave", 3), task("sing", 3),
                 task("open shed", 3)};
    adv.tasks[0].restrictions = {holds(1)};
    adv.tasks[1].actions = {Action{0, 3, 4, 0, 0, ""}};  // the key to the player
    adv.tasks[2].actions = {Action{0, 3, 0, 0, 0, ""}};  // the key hidden: brings nothing
    EXPECT_EQ(room_gates(adv), (std::vector<int>{-1, 4, -1}));
    EXPECT_EQ(outline(build_dependency_tree(adv, 0)),
              "[1] unlock chest #0\n"
              "  [2] a brass key #0\n"
              "    [1] buy key #1\n"
              "    [4] Shed #1\n"
              "      [1] open shed #4\n");
}

TEST(DependencyTreeTest, RequiredTaskChainsThatComeBackEndTheirBranch) {
    Adventure adv;
    adv.rooms = {room("Hall")};
    adv.tasks = {task("wait", 1), task("knock", 1), task("enter", 1), task("leave", 1)};
    // A task that requires itself.
    adv.tasks[0].restrictions = {requires_task(1)};
    EXPECT_EQ(outline(build_dependency_tree(adv, 0)),
              "[1] wait #0\n"
              "  [1] wait #0\n");
    // Two tasks that require each other.
    adv.tasks[1].restrictions = {requires_task(3)};
    adv.tasks[2].restrictions = {requires_task(2)};
    EXPECT_EQ(outline(build_dependency_tree(adv, 1)),
              "[1] knock #1\n"
              "  [1] enter #2\n"
              "    [1] knock #1\n");
    // A task reached twice along different paths is expanded on both.
    adv.tasks[3].restrictions = {requires_task(2), requires_task(3)};
    EXPECT_EQ(outline(build_dependency_tree(adv, 3)),
              "[1] leave #3\n"
              "  [1] knock #1\n"
              "    [1] enter #2\n"
              "      [1] knock #1\n"
              "  [1] enter #2\n"
              "    [1] knock #1\n"
              "      [1] enter #2\n");
}

// Every kind of leaf, in the tree's order: characters, events, walks,
// required tasks, objects held or seen, objects worn, the room gate.
TEST(DependencyTreeTest, LeavesComeInTheirOrderWithTheirIconsAndTags) {
    Adventure adv;
    adv.rooms = {room("Hall"), room("Tower")};
    adv.rooms[0].exits[kUp] = Exit{2, 5, kTaskCompleted};
    adv.objects = {dynamic_object("a", "lamp", 4), dynamic_object("a", "cloak", 4), dynamic_object("the", "crown", 4)};
    Object statue;
    statue.prefix = "a";
    statue.name = "statue";
    statue.is_static = 1;
    adv.objects.insert(adv.objects.begin(), statue);  // dynamic numbers now skip it
    adv.tasks = {task("crown king", 2), task("ring bell", 2), task("feed dog", 2), task("sweep", 2),
                 task("climb stairs", 2)};
    Task& goal = adv.tasks[0];
    goal.rooms = {0, 1};
    goal.restrictions = {
        Restriction{3, 0, 0, 2 + 1, ""},  // with Bob
        Restriction{3, 0, 1, 2 + 0, ""},  // not with Alice
        Restriction{3, 0, 0, 0, ""},      // "Player": no node
        requires_task(4),
        holds(1),                         // the lamp
        Restriction{0, 2 + 3, 3, 0, ""},  // the crown must be visible
        Restriction{0, 2 + 2, 2, 0, ""},  // the cloak must be worn
        Restriction{0, 1, 2, 0, ""},      // something worn
        Restriction{0, 0, 2, 0, ""},      // nothing worn
        Restriction{0, 2, 2, 0, ""},      // the referenced object worn: no node
        Restriction{0, 2 + 1, 7, 0, ""},  // the lamp must NOT be held: no node
    };
    Event bells;
    bells.name = "bells";
    bells.finish_task = 1;
    bells.start_task = 2;
    Event undoing;
    undoing.name = "undoing";
    undoing.finish_task = 1;
    undoing.finish_task_undo = 1;
    adv.events = {undoing, bells};
    Character alice, bob;
    alice.name = "Alice";
    bob.name = "Bob";
    Walk walk;
    walk.meet_player_task = 1;
    walk.start_task = 3;
    walk.meet_object = 2;  // the cloak
    bob.walks = {walk};
    adv.characters = {alice, bob};
    adv.tasks[3].actions = {Action{0, 3 + 2, 3, 0, 0, ""}};  // the crown onto a surface

    EXPECT_EQ(winning_task(adv), std::nullopt);
    adv.tasks[0].actions.push_back(Action{5, 0, 0, 0, 0, ""});
    adv.tasks[2].actions.push_back(Action{5, 0, 0, 0, 0, ""});
    adv.tasks[4].actions.push_back(Action{5, 1, 0, 0, 0, ""});  // ends the game without winning
    EXPECT_EQ(winning_task(adv), 2);

    EXPECT_EQ(outline(build_dependency_tree(adv, 0)),
              "[1] crown king #0\n"
              "  [5] Bob #1\n"
              "  [6] Alice #0\n"
              "  [7] bells #1\n"
              "    [1] ring bell #1\n"
              "  [5] Bob #1\n"
              "    [1] feed dog #2\n"
              "    [2] a cloak #2\n"
              "  [1] sweep #3\n"
              "  [2] a lamp #1\n"
              "  [2] the crown #3\n"
              "    [1] sweep #3\n"
              "  [3] a cloak #2\n"
              "  [3] Something\n"
              "  [3] Nothing\n"
              "  [4] Tower #1\n"
              "    [1] climb stairs #4\n");
}

// Object leaves once per tree, room gates once per task.
TEST(DependencyTreeTest, ObjectsAndGatesAreExpandedOncePerTree) {
    Adventure adv;
    adv.rooms = {room("Hall"), room("Shed")};
    adv.rooms[0].exits[kEast] = Exit{2, 3, kTaskCompleted};
    adv.objects = {dynamic_object("a", "key", 5), dynamic_object("a", "saw", 5)};
    adv.tasks = {task("leave", 2), task("cut", 2), task("open shed", 2), task("find key", 2)};
    adv.tasks[0].restrictions = {holds(1), requires_task(2)};
    adv.tasks[1].restrictions = {holds(1), holds(2)};
    // Two moves of the key in one task give two nodes.
    adv.tasks[3].actions = {Action{0, 3, 0, 1, 0, ""}, Action{0, 3, 2, 0, 0, ""}};
    EXPECT_EQ(outline(build_dependency_tree(adv, 0)),
              "[1] leave #0\n"
              "  [1] cut #1\n"
              "    [2] a key #0\n"
              "      [1] find key #3\n"
              "      [1] find key #3\n"
              "      [4] Shed #1\n"
              "        [1] open shed #2\n"
              "    [2] a saw #1\n"
              "  [2] a key #0\n");
}

TEST(DependencyTreeTest, AHugeTreeIsCutShortAtTheLimit) {
    // Each task requires the two before it: the full tree doubles per task.
    Adventure adv;
    adv.rooms = {room("Hall")};
    for (int t = 0; t < 40; ++t) {
        adv.tasks.push_back(task(("step " + std::to_string(t)).c_str(), 1));
        if (t >= 2) adv.tasks.back().restrictions = {requires_task(t), requires_task(t - 1)};
    }
    const DependencyTree tree = build_dependency_tree(adv, 39, 500);
    EXPECT_TRUE(tree.cut_short);
    EXPECT_EQ(tree.node_count, 500u);
    const DependencyTree small = build_dependency_tree(adv, 5, 500);
    EXPECT_FALSE(small.cut_short);
    EXPECT_EQ(small.node_count, 15u);  // fib-like: 1 + size(4) + size(3)
}

TEST(DependencyTreeTest, BadNumbersGiveNoTreeAndNoNodes) {
    Adventure adv;
    EXPECT_EQ(build_dependency_tree(adv, 0).node_count, 0u);
    adv.rooms = {room("Hall")};
    adv.tasks = {task("go", 1)};
    // References to records that do not exist are left out.
    adv.tasks[0].restrictions = {requires_task(9), holds(4), Restriction{3, 0, 0, 7, ""}};
    EXPECT_EQ(outline(build_dependency_tree(adv, 0)), "[1] go #0\n");
    EXPECT_EQ(build_dependency_tree(adv, 1).node_count, 0u);
}

}  // namespace
}  // namespace vortan::test
