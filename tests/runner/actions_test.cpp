// Completing tasks and running their actions, on a small adventure: the
// replies composed and the state of the world afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/turn/actions.h"
#include "runner/world/room_view.h"

namespace {

using namespace vortan;
using namespace vortan::testing;

// Hall (1): the player, Ann, an open box, a tray, a chair, a closed door.
// Kitchen (2): Bob and a statue. Cellar (3), the only room upstairs. The
// player holds a bag with a coin in it and a sword (wielded) and wears a
// hat; a lamp is hidden; Bob carries a shield.
enum Ob { kBag, kCoin, kBox, kTray, kHat, kSword, kStatue, kLamp, kChair, kBed, kDoor, kShield };
// Indices into the adventure's characters, in the order they are added.
enum Ch { kBob, kAnn };
constexpr int kTargetBob = 2, kTargetAnn = 3;  // character targets are offset by 2
// Subject values 0, 1 and 2 stand for all held objects, all worn objects and the referenced
// object. Objects in the dynamic list therefore start at 3: the lamp is at position 6, so its
// subject is 9. The statue and door are fixtures and are not in that list.
constexpr int dyn(int position) { return position + 3; }
// Dynamic list: bag, coin, box, tray, hat, sword, lamp, chair, bed, shield.
constexpr int kSubjLamp = dyn(6);
// With this subject the action works on engine.turn.referenced_object, and with -1 it does
// nothing.
constexpr int kSubjReferenced = 2;

// Objects and characters are added in the same order as Ob and Ch, so the enum values are their
// indices.
Adventure actions_adventure() {
    AdventureBuilder b;
    b.room("Hall", "A bare hall.");
    b.room("Kitchen", "A warm kitchen.");
    b.room("Cellar", "A damp cellar.");
    b.object("a", "bag", loc::kHeld);
    b.object("a", "coin", loc::kInside, kBag);
    b.object("a", "box", 1);
    b.object("a", "tray", 1);
    b.object("a", "hat", loc::kWorn);
    b.object("a", "sword", loc::kHeld);
    b.fixture("a", "statue", {2});
    b.object("a", "lamp", loc::kHidden);
    b.object("a", "chair", 1);
    b.object("a", "bed", 1);
    b.fixture("a", "door", {1});
    b.object("a", "shield", loc::kCharHeld, kBob);
    b.object_at(kBag).container = 1;
    b.object_at(kBag).weight = 18;  // its own 9 and the coin's 9
    b.object_at(kBox).container = 1;
    // Open state 6 is open and 5 is closed: OpenAndClose moves the door from 5 to 6 and the box
    // from 6 to 5.
    b.object_at(kBox).open_state = 6;
    b.object_at(kTray).surface = 1;
    b.object_at(kHat).wearable = 1;
    // sit_lie 1 lets the player only sit here, and 2 also lets the player lie, which
    // PlayerPostures relies on.
    b.object_at(kChair).sit_lie = 1;
    b.object_at(kBed).sit_lie = 2;
    b.object_at(kDoor).open_state = 5;
    b.character("Bob", 2);
    b.character("Ann", 1, 1);
    // One flag per room, so the Upstairs group holds the Cellar (room 3) only.
    b.adv.room_groups.push_back({"Upstairs", {0, 0, 1}});
    b.variable("count", 5);
    b.variable("other", 0);
    Adventure adv = b.build();
    // The carried totals are set by hand to match the bag, hat and sword, at size 9 each. Tests
    // check that they change only when something moves to or from the player.
    adv.player.room = 1;
    adv.player.on_object = -1;
    adv.player.carried_size = 27;    // bag, hat, sword
    adv.player.carried_weight = 36;  // bag with coin 18, hat 9, sword 9
    adv.player.weapon = kSword;
    adv.max_score = 10;
    for (Object& o : adv.objects)
        if (o.location == 1) o.seen = 1;
    adv.objects[kCoin].seen = 1;
    return adv;
}

// kind selects the action family used below: 0 moves an object, 1 moves the player or a character,
// 2 sets an open state, 3 changes a variable, 4 scores, 5 ends the game and 6 sets battle options.
Action act(int kind, int subject, int relation = 0, int target = 0, int target2 = 0,
           std::string expression = {}) {
    Action a;
    a.kind = static_cast<u8>(kind);
    a.subject = subject;
    a.relation = relation;
    a.target = target;
    a.target2 = target2;
    a.expression = std::move(expression);
    return a;
}

class Actions : public ::testing::Test {
protected:
    // engine is a reference to game.engine and is declared after game, so it binds to an object
    // that is already constructed. The body then gives the engine a fresh copy of the adventure.
    Actions() : game(actions_adventure()) { engine.adv = actions_adventure(); }

    // Adds a task with these actions; returns its index.
    int task(std::vector<Action> actions, std::string message = {}) {
        Task t;
        t.commands[0] = "do it";
        t.completion_msg = std::move(message);
        t.actions = std::move(actions);
        // Every room is flagged, so the task can be run from wherever the player is.
        t.rooms.assign(static_cast<size_t>(adv().room_count()), 1);
        adv().tasks.push_back(std::move(t));
        return static_cast<int>(adv().tasks.size()) - 1;
    }
    // Runs one action as the player's task; returns the reply.
    std::string run(const Action& a) {
        // Each call adds another task, so the task list grows during a test. The reply is cleared
        // first, so the result holds only this task's text.
        int t = task({a});
        engine.turn.reply_text.clear();
        execute_task(engine, t, TaskRun::kByPlayer);
        return engine.turn.reply_text;
    }

    Adventure& adv() { return engine.adv; }
    Object& object(int ob) { return engine.adv.objects[static_cast<size_t>(ob)]; }
    Character& character(int ch) { return engine.adv.characters[static_cast<size_t>(ch)]; }

    Game game;
    Engine& engine = game.engine;
};

// ---- execute_task: messages, media, walks --------------------------------------

TEST_F(Actions, CompletionMessageThenTheRoomToShow) {
    // The earlier reply is replaced. The expected room text comes from view_room on a separate
    // fresh game, so the test follows whatever view_room writes for room 2, added after two
    // spaces.
    int t = task({}, "You open the door.");
    adv().tasks[t].show_room = 2;
    engine.turn.reply_text = "Something said before.";
    execute_task(engine, t, TaskRun::kByPlayer);

    Game fresh(actions_adventure());
    fresh.engine.adv = actions_adventure();
    view_room(fresh.engine, 2, false);
    ASSERT_FALSE(fresh.engine.turn.reply_text.empty());
    EXPECT_EQ(engine.turn.reply_text, "You open the door.  " + fresh.engine.turn.reply_text);
    EXPECT_TRUE(engine.turn.reply_text.starts_with("You open the door.  A warm kitchen."));
}

// A triggered task keeps the earlier reply and adds its messages after it, with two spaces between
// each.
TEST_F(Actions, TriggeredTaskAddsItsMessageAfterAGap) {
    int t = task({}, "You hear a click.");
    adv().tasks[t].extra_msg = "The lock gives.";
    engine.turn.reply_text = "The bell rings.";
    execute_task(engine, t, TaskRun::kTriggered);
    EXPECT_EQ(engine.turn.reply_text, "The bell rings.  You hear a click.  The lock gives.");
}

// Both modes throw away the built-in answer and write the completion message and extra message
// instead.
TEST_F(Actions, PlayersTaskReplacesTheReplyAndAddsItsExtraMessage) {
    int t = task({}, "Done.");
    adv().tasks[t].extra_msg = "Well, almost.";
    for (TaskRun mode : {TaskRun::kByPlayer, TaskRun::kAfterReply}) {
        engine.turn.reply_text = "The built-in answer.";
        execute_task(engine, t, mode);
        EXPECT_EQ(engine.turn.reply_text, "Done.  Well, almost.") << "mode " << static_cast<int>(mode);
    }
}

// Once the game has ended, the message goes in front of the existing end text with no gap of its
// own. No second end text is added.
TEST_F(Actions, AfterTheEndTheMessageGoesBeforeTheReply) {
    int t = task({}, "A last echo.");
    engine.game.ended = kKilled;
    engine.turn.reply_text = " The end.";
    execute_task(engine, t, TaskRun::kByPlayer);
    EXPECT_EQ(engine.turn.reply_text, "A last echo. The end.");  // no second end text
}

// start_task holds the task index plus one, and 0 starts no walk. The started walk's countdown is
// 1 plus the durations of its steps: 1 + 3 + 4 = 8.
TEST_F(Actions, MarksDonePlaysMediaAndStartsWalks) {
    int t = task({}, "Go.");
    adv().tasks[t].sound = "bell.wav";
    adv().tasks[t].picture = "bell.jpg";
    Walk waits;
    waits.start_task = static_cast<i16>(t + 1);
    waits.steps = {{2, 3}, {3, 4}};
    Walk other = waits;
    other.start_task = 0;
    character(kBob).walks = {waits, other};
    execute_task(engine, t, TaskRun::kByPlayer);
    EXPECT_EQ(adv().tasks[t].done, 1);
    EXPECT_TRUE(engine.turn.task_executed);
    EXPECT_EQ(game.front.sounds, std::vector<std::string>{"bell.wav"});
    EXPECT_EQ(game.front.pictures, std::vector<std::string>{"bell.jpg"});
    EXPECT_EQ(character(kBob).walks[0].countdown, 1 + 3 + 4);
    EXPECT_EQ(character(kBob).walks[1].countdown, 0);
}

// Ten steps of 100 give 1 + 10 * 100 = 1001. The countdown is the total length of the walk and not
// the length of one step.
TEST_F(Actions, LongWalkCountdownCoversTheWholeWalk) {
    int t = task({});
    Walk walk;
    walk.start_task = static_cast<i16>(t + 1);
    walk.steps.assign(10, WalkStep{2, 100});
    character(kAnn).walks = {walk};
    execute_task(engine, t, TaskRun::kByPlayer);
    EXPECT_EQ(character(kAnn).walks[0].countdown, 1 + 10 * 100);
}

TEST_F(Actions, ActionsRunInOrder) {
    // Variable 0 is set to 2 and then raised by 3 to 5. The expression then gives variable 1 the
    // value 5 * 10 = 50.
    int t = task({act(3, 0, 0, 2), act(3, 0, 1, 3), act(3, 1, 5, 0, 0, "%count%*10")});
    execute_task(engine, t, TaskRun::kByPlayer);
    EXPECT_EQ(adv().variables[0].value, 5);
    EXPECT_EQ(adv().variables[1].value, 50);
}

// ---- Move object -------------------------------------------------------------------

struct MoveCase {
    const char* name;
    Action action;
    int referenced_object, referenced_character;
    int location, parent;
    bool seen;
};

// The relation picks the destination, and the target is read from that relation's own list. With
// relation 0, target 0 hides the object and other targets are room numbers. With 1, target 0 is
// the Upstairs group. With 2, the targets are the containers (0 is the bag, 1 the box). With 3,
// target 0 is the tray. With 4 to 6, target 0 is the player, 1 the referenced character and 2 or
// more a character index plus 2.
TEST_F(Actions, MoveObjectToEachKindOfPlace) {
    const std::vector<MoveCase> cases = {
        {"lamp to room 2, out of sight", act(0, kSubjLamp, 0, 2), -1, -1, 2, -1, false},
        {"lamp to the player's room", act(0, kSubjLamp, 0, 1), -1, -1, 1, -1, true},
        {"box hidden", act(0, kSubjReferenced, 0, 0), kBox, -1, loc::kHidden, -1, true},
        {"lamp to one of a group", act(0, kSubjLamp, 1, 0), -1, -1, 3, -1, false},
        {"lamp into the box", act(0, kSubjLamp, 2, 1), -1, -1, loc::kInside, kBox, true},
        {"lamp onto the tray", act(0, kSubjLamp, 3, 0), -1, -1, loc::kOn, kTray, true},
        {"lamp carried by Bob", act(0, kSubjLamp, 4, kTargetBob), -1, -1, loc::kCharHeld, kBob, false},
        {"lamp carried by the referenced Ann", act(0, kSubjLamp, 4, 1), -1, kAnn, loc::kCharHeld, kAnn, false},
        {"lamp worn by Bob", act(0, kSubjLamp, 5, kTargetBob), -1, -1, loc::kCharWorn, kBob, false},
        {"lamp worn by the referenced Ann", act(0, kSubjLamp, 5, 1), -1, kAnn, loc::kCharWorn, kAnn, false},
        {"lamp to the player's room", act(0, kSubjLamp, 6, 0), -1, -1, 1, -1, true},
        {"lamp to Bob's room", act(0, kSubjLamp, 6, kTargetBob), -1, -1, 2, -1, false},
        {"lamp to Ann's room", act(0, kSubjLamp, 6, kTargetAnn), -1, -1, 1, -1, true},
        {"lamp to the referenced Bob's room", act(0, kSubjLamp, 6, 1), -1, kBob, 2, -1, false},
        // References to nothing leave the lamp where it was.
        {"carried by the referenced character, none", act(0, kSubjLamp, 4, 1), -1, -1, loc::kHidden, -1, false},
        {"worn by the referenced character, none", act(0, kSubjLamp, 5, 1), -1, -1, loc::kHidden, -1, false},
        {"same room as the referenced character, none", act(0, kSubjLamp, 6, 1), -1, -1, loc::kHidden, -1, false},
        {"into a container beyond the list", act(0, kSubjLamp, 2, 7), -1, -1, loc::kHidden, -1, false},
        {"to a room beyond the map", act(0, kSubjLamp, 0, 40), -1, -1, loc::kHidden, -1, false},
        {"the referenced object, none", act(0, kSubjReferenced, 0, 1), -1, -1, loc::kHidden, -1, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The adventure and referents are reset for each case so that an earlier move cannot leak
        // into the next one. None of the cases touches the player, so the carried totals must stay
        // at 27 and 36.
        adv() = actions_adventure();
        engine.referents = {};
        engine.turn.referenced_object = c.referenced_object;
        engine.turn.referenced_character = c.referenced_character;
        const int ob = c.referenced_object >= 0 ? c.referenced_object : kLamp;
        run(c.action);
        EXPECT_EQ(object(ob).location, c.location);
        EXPECT_EQ(object(ob).parent, c.parent);
        EXPECT_EQ(object(ob).seen != 0, c.seen);
        EXPECT_EQ(adv().player.carried_size, 27);
        EXPECT_EQ(adv().player.carried_weight, 36);
    }
}

TEST_F(Actions, MovedIntoSightBecomesIt) {
    // Room 1 is the player's room, so the lamp is seen, and its article and name become the text
    // for "it".
    run(act(0, kSubjLamp, 0, 1));
    EXPECT_EQ(engine.referents.it_shown, "a lamp");
    EXPECT_EQ(engine.referents.it_text, "a lamp");
    run(act(0, kSubjLamp, 0, 2));  // out of sight: "it" stays
    EXPECT_EQ(engine.referents.it_text, "a lamp");
}

TEST_F(Actions, MoveToThePlayerCountsTheCarriedTotals) {
    // Target 0 with relation 4 means the player, so the lamp's 9 is added to both totals: 27 to 36
    // and 36 to 45.
    run(act(0, kSubjLamp, 4, 0));
    EXPECT_EQ(object(kLamp).location, loc::kHeld);
    EXPECT_TRUE(object(kLamp).seen);
    EXPECT_EQ(adv().player.carried_size, 36);
    EXPECT_EQ(adv().player.carried_weight, 45);
    run(act(0, kSubjLamp, 5, 0));  // from the hands onto the player: counted once
    EXPECT_EQ(object(kLamp).location, loc::kWorn);
    EXPECT_EQ(adv().player.carried_size, 36);
    EXPECT_EQ(adv().player.carried_weight, 45);
}

TEST_F(Actions, AllHeldObjectsHiddenDropTheCarriedTotals) {
    // Subject 0 means every held object, so the bag and the sword go. Size drops from 27 to 9, and
    // weight drops by the bag's 18 and the sword's 9, from 36 to 9. The coin goes with its bag and
    // stays inside it, and the weapon is cleared because the sword left.
    run(act(0, 0, 0, 0));
    EXPECT_EQ(object(kBag).location, loc::kHidden);
    EXPECT_EQ(object(kSword).location, loc::kHidden);
    EXPECT_EQ(object(kCoin).location, loc::kInside);  // still in its bag
    EXPECT_EQ(object(kHat).location, loc::kWorn);
    EXPECT_EQ(adv().player.carried_size, 9);
    EXPECT_EQ(adv().player.carried_weight, 9);
    EXPECT_EQ(adv().player.weapon, -1);
}

TEST_F(Actions, AllWornObjectsToTheRoom) {
    // Subject 1 means every worn object, so only the hat moves to the player's room. Both totals
    // drop by its 9, the bag stays held and the sword stays the weapon.
    run(act(0, 1, 6, 0));
    EXPECT_EQ(object(kHat).location, 1);
    EXPECT_EQ(object(kBag).location, loc::kHeld);
    EXPECT_EQ(adv().player.carried_size, 18);
    EXPECT_EQ(adv().player.carried_weight, 27);
    EXPECT_EQ(adv().player.weapon, kSword);
}

TEST_F(Actions, MoveInsideWeighsTheContainers) {
    engine.turn.referenced_object = kCoin;
    // The coin's 9 moves from the bag (18 to 9) to the box (9 to 18), and carried weight drops
    // from 36 to 27.
    run(act(0, kSubjReferenced, 2, 1));  // from the carried bag into the box
    EXPECT_EQ(object(kCoin).location, loc::kInside);
    EXPECT_EQ(object(kCoin).parent, kBox);
    EXPECT_EQ(object(kBox).weight, 18);
    EXPECT_EQ(object(kBag).weight, 9);
    EXPECT_EQ(adv().player.carried_weight, 27);
    // The bag is still in the hands: only its contents left them.
    EXPECT_EQ(adv().player.carried_size, 27);
    // Relation 0 with target 1 puts the coin in room 1, and the box goes back to its own weight of
    // 9.
    run(act(0, kSubjReferenced, 0, 1));  // out of the box again
    EXPECT_EQ(object(kBox).weight, 9);
}

TEST_F(Actions, NothingGoesIntoItselfOrIntoWhatItHolds) {
    engine.turn.referenced_object = kBox;
    // Putting the box inside itself is refused, so neither its place nor its weight changes.
    run(act(0, kSubjReferenced, 2, 1));  // the box into the box
    EXPECT_EQ(object(kBox).location, 1);
    EXPECT_EQ(object(kBox).weight, 9);
    run(act(0, kSubjReferenced, 2, 0));  // the box into the bag: fine
    EXPECT_EQ(object(kBox).parent, kBag);
    engine.turn.referenced_object = kBag;
    // The bag now holds the box, so moving the bag into the box would make a loop. The move is
    // refused, and the bag stays in the hands with the totals unchanged.
    run(act(0, kSubjReferenced, 2, 1));  // the bag into the box inside it
    EXPECT_EQ(object(kBag).location, loc::kHeld);
    EXPECT_EQ(object(kBag).parent, -1);
    EXPECT_EQ(adv().player.carried_size, 27);
    engine.turn.referenced_object = kTray;
    run(act(0, kSubjReferenced, 3, 0));  // the tray onto itself
    EXPECT_EQ(object(kTray).location, 1);
}

TEST_F(Actions, StaticObjectsStayPut) {
    // A fixture does not move, even to the player, and its location stays kHidden while the
    // carried size stays at 27.
    engine.turn.referenced_object = kStatue;
    run(act(0, kSubjReferenced, 4, 0));
    EXPECT_EQ(object(kStatue).location, loc::kHidden);
    EXPECT_EQ(adv().player.carried_size, 27);
}

// ---- Move player or characters ------------------------------------------------------

TEST_F(Actions, MovePlayer) {
    adv().player.posture = 1;
    adv().player.on_object = kChair;
    // Moving the player resets the posture to standing and clears the object under the player. It
    // also marks the new room as visited and its contents as seen, but adds no text to the reply.
    run(act(1, 0, 0, 1));  // the list holds rooms only: 1 is room 2
    EXPECT_EQ(adv().player.room, 2);
    EXPECT_TRUE(object(kStatue).seen);
    EXPECT_TRUE(adv().room(2).visited);
    EXPECT_EQ(adv().player.posture, 0);
    EXPECT_EQ(adv().player.on_object, -1);
    EXPECT_EQ(engine.turn.reply_text, "");  // moving does not show the room

    // Relation 1 with target 0 picks the Upstairs group, whose only room is 3. Relation 2 takes
    // the player to Ann's room, and its target is the plain character index.
    run(act(1, 0, 1, 0));
    EXPECT_EQ(adv().player.room, 3);
    run(act(1, 0, 2, kAnn));
    EXPECT_EQ(adv().player.room, 1);
    run(act(1, 0, 1, 5));  // no such group
    EXPECT_EQ(adv().player.room, 1);
    run(act(1, 0, 0, 9));  // no such room
    EXPECT_EQ(adv().player.room, 1);
}

TEST_F(Actions, PlayerPostures) {
    // Relation 3 stands, 4 sits and 5 lies. Target 1 picks the chair when sitting and the bed when
    // lying, while target 0 means on the floor with no object.
    run(act(1, 0, 4, 1));
    EXPECT_EQ(adv().player.posture, 1);
    EXPECT_EQ(adv().player.on_object, kChair);
    run(act(1, 0, 5, 1));
    EXPECT_EQ(adv().player.posture, 2);
    EXPECT_EQ(adv().player.on_object, kBed);
    run(act(1, 0, 3, 0));
    EXPECT_EQ(adv().player.posture, 0);
    EXPECT_EQ(adv().player.on_object, -1);
    run(act(1, 0, 4, 0));
    EXPECT_EQ(adv().player.posture, 1);
    EXPECT_EQ(adv().player.on_object, -1);
}

TEST_F(Actions, MoveCharacters) {
    // For characters the room target is used as the location as it stands, so 3 is room 3 and 0 is
    // allowed. For the player, the same target 1 gave room 2.
    run(act(1, kTargetBob, 0, 3));
    EXPECT_EQ(character(kBob).location, 3);
    run(act(1, kTargetAnn, 1, 0));
    EXPECT_EQ(character(kAnn).location, 3);
    character(kAnn).location = 1;
    run(act(1, kTargetBob, 2, kAnn));
    EXPECT_EQ(character(kBob).location, 1);
    run(act(1, 1, 0, 2));  // the referenced character, none
    EXPECT_EQ(character(kBob).location, 1);
    EXPECT_EQ(character(kAnn).location, 1);
    engine.turn.referenced_character = kAnn;
    run(act(1, 1, 0, 2));
    EXPECT_EQ(character(kAnn).location, 2);
    run(act(1, kTargetBob, 4, 1));  // postures are the player's only
    EXPECT_EQ(character(kBob).location, 1);
    EXPECT_EQ(adv().player.posture, 0);
    run(act(1, kTargetBob, 0, 0));
    EXPECT_EQ(character(kBob).location, 0);
}

// ---- Object status --------------------------------------------------------------------

TEST_F(Actions, OpenAndClose) {
    // The subject indexes the openable objects, box then door. Relation 0 opens (state 6) and 1
    // closes (state 5), and a subject past the list changes nothing.
    run(act(2, 1, 0));  // the door is the second openable object
    EXPECT_EQ(object(kDoor).open_state, 6);
    run(act(2, 0, 1));
    EXPECT_EQ(object(kBox).open_state, 5);
    run(act(2, 5, 1));  // beyond the list
    EXPECT_EQ(object(kDoor).open_state, 6);
}

// ---- Variables -------------------------------------------------------------------------

TEST_F(Actions, ChangeVariable) {
    i32& count = adv().variables[0].value;
    // Relations: 0 sets, 1 adds, 2 sets a random value from target to target2, 3 adds one, 4 uses
    // the referenced number and 5 evaluates the expression. So 7, then 7 - 3 = 4, then 9, then 9 +
    // 2 = 11, then 42, then 42 + 42 * 2 + 0 = 126.
    run(act(3, 0, 0, 7));
    EXPECT_EQ(count, 7);
    run(act(3, 0, 1, -3));
    EXPECT_EQ(count, 4);
    run(act(3, 0, 2, 9, 9));
    EXPECT_EQ(count, 9);
    run(act(3, 0, 3, 2, 2));
    EXPECT_EQ(count, 11);
    engine.turn.referenced_number = 42;
    run(act(3, 0, 4));
    EXPECT_EQ(count, 42);
    run(act(3, 0, 5, 0, 0, "%count% + %number% * 2 + %score%"));
    EXPECT_EQ(count, 42 + 84);
    // Fifty draws between 1 and 6 must stay within those bounds, and no error line may be logged.
    for (int i = 0; i < 50; ++i) {
        run(act(3, 0, 2, 1, 6));
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 6);
    }
    EXPECT_TRUE(game.front.log.empty());
}

TEST_F(Actions, VariableOverflowShowsTheErrorLineAndKeepsTheValue) {
    i32& count = adv().variables[0].value;
    count = 2147483000;
    // 2147483000 + 1000 is above the i32 maximum of 2147483647. The value is kept, the error line
    // is printed in style c1, and the next action still sets variable 1 to 8.
    int t = task({act(3, 0, 1, 1000), act(3, 1, 0, 8)});
    std::vector<StyledRun> runs = game.runs_of([&] { execute_task(engine, t, TaskRun::kByPlayer); });
    EXPECT_EQ(count, 2147483000);
    EXPECT_EQ(adv().variables[1].value, 8);  // the next action still runs
    EXPECT_EQ(styled(runs), "[c1]\n** ERROR - Variable exceeded limits! **\n[/]");

    // Division by zero in an expression is reported as the same limit error, and the value is
    // kept.
    runs = game.runs_of([&] { run(act(3, 0, 5, 0, 0, "7/0")); });
    EXPECT_EQ(count, 2147483000);
    EXPECT_EQ(styled(runs), "[c1]\n** ERROR - Variable exceeded limits! **\n[/]");

    count = -2147483000;
    // -2147483000 - 1000 is below the i32 minimum, so the value is kept here too. The errors go
    // into the text and never appear as notices.
    run(act(3, 0, 3, -1000, -1000));
    EXPECT_EQ(count, -2147483000);
    EXPECT_TRUE(game.front.notices.empty());
}

TEST_F(Actions, BadExpressionWarnsAndGivesZero) {
    adv().variables[0].value = 5;
    // Unlike an overflow, a malformed expression sets the variable to 0 and raises one warning
    // notice.
    run(act(3, 0, 5, 0, 0, "3 + * )"));
    EXPECT_EQ(adv().variables[0].value, 0);
    ASSERT_EQ(game.front.notices.size(), 1u);
    EXPECT_EQ(game.front.notices[0].text, "Bad Expression.");
    EXPECT_EQ(game.front.notices[0].icon, Icon::kWarning);
}

// ---- Score ----------------------------------------------------------------------------

TEST_F(Actions, RewardCountsOncePenaltyEveryTime) {
    // The task is repeatable and runs twice, but the reward is added only once. The penalty
    // applies on each run, so 5 - 5 - 5 = -5.
    int reward = task({act(4, 5)});
    adv().tasks[reward].repeatable = 1;
    execute_task(engine, reward, TaskRun::kByPlayer);
    execute_task(engine, reward, TaskRun::kByPlayer);
    EXPECT_EQ(adv().score, 5);
    int penalty = task({act(4, -5)});
    execute_task(engine, penalty, TaskRun::kByPlayer);
    execute_task(engine, penalty, TaskRun::kByPlayer);
    EXPECT_EQ(adv().score, -5);
}

// ---- End of the game --------------------------------------------------------------------

struct EndCase {
    // how: 0 wins, 1 ends without a win and 2 kills the player.
    const char* name;
    int how;
    bool first_person;
    i32 score, max_score;
    std::string reply;
};

TEST_F(Actions, EndTexts) {
    // Score 3 of 10 is 30%.
    const std::string tally30 = "You scored 3 out of the maximum 10!\r\nThat is 30% of the game!\r\n\r\n";
    // The percentage is rounded: 1 of 3 gives 33 and -2 of 7 gives -29. A maximum of 0 gives 100%.
    // A negative number is printed with no space before it. Only death has first-person wording. A
    // win adds the win text after two spaces and the points still short, 10 - 3 = 7.
    const std::vector<EndCase> cases = {
        {"dies, second person", 2, false, 3, 10,
         "The roof falls in.\r\n\r\nI'm afraid you are dead!\r\n" + tally30 + "[Press any key to end]"},
        {"dies, first person", 2, true, 3, 10,
         "The roof falls in.\r\n\r\nI'm afraid I am dead!\r\n" + tally30 + "[Press any key to end]"},
        {"ends, second person", 1, false, 3, 10,
         "The roof falls in.\r\n\r\nBetter luck next time.\r\n" + tally30 + "[Press any key to end]"},
        {"ends, first person", 1, true, 3, 10,
         "The roof falls in.\r\n\r\nBetter luck next time.\r\n" + tally30 + "[Press any key to end]"},
        {"wins short, second person", 0, false, 3, 10,
         "The roof falls in.  You are free!\r\nYou scored 3 out of the maximum 10!\r\n"
         "That is 30% of the game!\r\nYou finished 7 points short.\r\n\r\n[Press any key to end]"},
        {"wins all, first person", 0, true, 10, 10,
         "The roof falls in.  You are free!\r\nYou scored 10 out of the maximum 10!\r\n"
         "That is 100% of the game!\r\nWell done - you scored maximum points!\r\n\r\n[Press any key to end]"},
        {"no maximum score", 1, false, 0, 0,
         "The roof falls in.\r\n\r\nBetter luck next time.\r\nYou scored 0 out of the maximum 0!\r\n"
         "That is 100% of the game!\r\n\r\n[Press any key to end]"},
        {"negative score", 2, false, -2, 7,
         "The roof falls in.\r\n\r\nI'm afraid you are dead!\r\nYou scored-2 out of the maximum 7!\r\n"
         "That is-29% of the game!\r\n\r\n[Press any key to end]"},
        {"a third of the game", 2, false, 1, 3,
         "The roof falls in.\r\n\r\nI'm afraid you are dead!\r\nYou scored 1 out of the maximum 3!\r\n"
         "That is 33% of the game!\r\n\r\n[Press any key to end]"},
    };
    // Each case resets the adventure, the end state, the sounds and the reply. Only a win plays
    // the win sound.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        adv() = actions_adventure();
        engine.game.ended = kPlaying;
        adv().pronouns = pronouns_for(c.first_person ? 0 : 1);
        adv().win_text = "You are free!";
        adv().win_sound = "fanfare.wav";
        adv().score = c.score;
        adv().max_score = c.max_score;
        game.front.sounds.clear();
        engine.turn.reply_text.clear();
        execute_task(engine, task({act(5, c.how)}, "The roof falls in."), TaskRun::kByPlayer);
        EXPECT_EQ(engine.turn.reply_text, c.reply);
        EXPECT_EQ(engine.game.ended, c.how == 0 ? kWon : c.how == 1 ? kEndedWithoutWin : kKilled);
        EXPECT_EQ(game.front.sounds.size(), c.how == 0 ? 1u : 0u);
    }
}

// The default pronouns are second person, so the text reads "you are dead".
TEST_F(Actions, KillsThePlayerExample) {
    // Second person, score 3 of 10, a task whose only action kills the player.
    adv().score = 3;
    adv().max_score = 10;
    int t = task({act(5, 2)}, "The floor gives way.");
    execute_task(engine, t, TaskRun::kByPlayer);
    EXPECT_TRUE(engine.turn.reply_text.ends_with(
        "I'm afraid you are dead!\r\nYou scored 3 out of the maximum 10!\r\nThat is 30% of the game!\r\n\r\n"
        "[Press any key to end]"));
    EXPECT_EQ(engine.game.ended, kKilled);
}

// ---- Battle options -------------------------------------------------------------------------

TEST_F(Actions, BattleOptions) {
    Character& bob = character(kBob);
    Character& ann = character(kAnn);
    bob.max_attack = 4;
    ann.max_defense = 2;
    engine.turn.referenced_character = kBob;
    // Battle values are added to: Bob's max_attack of 4 plus 3 gives 7. For speed, relation 0 is
    // the referenced character and 1 the first character. With nobody referenced, nothing changes.
    run(act(6, 4, 1, 3));  // Max Strength of the referenced character
    EXPECT_EQ(bob.max_attack, 7);
    run(act(6, 6, 2, 5));  // Max Defense of the first character
    EXPECT_EQ(bob.max_defense, 5);
    engine.turn.referenced_character = kAnn;
    run(act(6, 7, 0, 3));  // Speed of the referenced character
    EXPECT_EQ(ann.speed, 3);
    run(act(6, 7, 1, 2));  // Speed of the first character
    EXPECT_EQ(bob.speed, 2);
    engine.turn.referenced_character = -1;
    run(act(6, 7, 0, 4));  // nobody referenced
    EXPECT_EQ(ann.speed, 3);
    EXPECT_EQ(bob.speed, 2);
}

TEST_F(Actions, AttitudeListMapsToTheCharactersCodes) {
    // List position 0 sets code 1, position 1 sets code 0 and position 2 sets code 2. A position
    // outside the list keeps the last code, 2.
    const struct { int position; u8 code; } cases[] = {{0, 1}, {1, 0}, {2, 2}};
    for (const auto& c : cases) {
        character(kAnn).attitude = 9;
        run(act(6, 0, 2, c.position));  // whose 2: the second character
        EXPECT_EQ(character(kAnn).attitude, c.code) << "list position " << c.position;
    }
    run(act(6, 0, 2, 7));  // not in the list
    EXPECT_EQ(character(kAnn).attitude, 2);
}

TEST_F(Actions, StrengthsAreLimitedByTheirMaximum) {
    Player& p = adv().player;
    p.stamina = 5, p.max_stamina = 8;
    p.attack = 2, p.max_attack = 3;
    p.defense = 4, p.max_defense = 4;
    // Stamina 5 + 10 is capped at its maximum of 8, attack 2 + 1 at 3, and defense 4 - 3 gives 1.
    // Subject 2 raises the maximum stamina from 8 to 12.
    run(act(6, 1, 0, 10));
    EXPECT_EQ(p.stamina, 8);
    run(act(6, 3, 0, 1));
    EXPECT_EQ(p.attack, 3);
    run(act(6, 5, 0, -3));
    EXPECT_EQ(p.defense, 1);
    run(act(6, 2, 0, 4));
    EXPECT_EQ(p.max_stamina, 12);
    run(act(6, 1, 1, 4));  // the referenced character, none
    EXPECT_EQ(p.stamina, 8);
}

TEST_F(Actions, CharacterWithoutStaminaDies) {
    Character& bob = character(kBob);
    bob.stamina = 3;
    bob.max_stamina = 3;
    // Relation 2 picks the first character, Bob. Stamina 3 - 5 leaves none, so he is marked dead
    // and drops the shield in his room, room 2.
    run(act(6, 1, kTargetBob, -5));
    EXPECT_EQ(bob.location, kCharDead);
    EXPECT_EQ(object(kShield).location, 2);  // dropped where Bob fell
    EXPECT_EQ(object(kShield).parent, -1);
}

TEST_F(Actions, NumbersOutsideTheTablesDoNothing) {
    const Adventure before = adv();
    // Task indices 99 and -1 and action index 99 are outside the tables, and the whole adventure
    // must compare equal afterwards.
    execute_task(engine, 99, TaskRun::kByPlayer);
    execute_task(engine, -1, TaskRun::kByPlayer);
    execute_action(engine, 99, 0);
    EXPECT_EQ(adv(), before);
    // run adds a task each time, so only objects, characters and variables are compared. Kind 4 is
    // left out of the loop.
    for (int kind : {0, 1, 2, 3, 5, 6, 7})
        run(act(kind, 9999, 9999, 9999, 9999));
    EXPECT_EQ(adv().objects, before.objects);
    EXPECT_EQ(adv().characters, before.characters);
    EXPECT_EQ(adv().variables, before.variables);
}

}  // namespace
