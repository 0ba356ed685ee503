// Task restrictions: every kind, subject, relation and target on one small
// adventure, each case checked for passing or failing (silently or with the
// message) for the three ways a task is reached.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/turn/restrictions.h"

namespace {

using namespace vortan;
using namespace vortan::testing;

// Hall (1): the player, Ann, a closed box, a tray with an apple, a chair, a
// door. Kitchen (2): Bob with a sword and a cloak, a bed. Cellar (3): a
// statue. The player holds a bag with a coin and wears a hat; a lamp is hidden.
enum Ob { kBag, kCoin, kBox, kTray, kApple, kHat, kSword, kCloak, kStatue, kChair, kBed, kLamp, kDoor };
// Character indices follow the order of the character() calls below: Bob first, then Ann.
enum Ch { kBob, kAnn };
// Positions in the dynamic list are offset by 3 in a restriction's subject.
constexpr int dyn(int position) { return position + 3; }
// The dynamic list leaves out the fixtures (the statue and the door), so positions after the
// statue shift down by one. For example, the chair is object 9 but dynamic position 8.
enum DynamicSubject {
    kSubjBag = dyn(0), kSubjCoin = dyn(1), kSubjBox = dyn(2), kSubjTray = dyn(3), kSubjApple = dyn(4),
    kSubjHat = dyn(5), kSubjSword = dyn(6), kSubjCloak = dyn(7), kSubjChair = dyn(8), kSubjBed = dyn(9),
    kSubjLamp = dyn(10)
};
// Targets naming characters are offset by 2.
constexpr int kTargetBob = 2, kTargetAnn = 3;

// Builds the world described above. Each object() call must come in the same order as the Ob enum,
// because the enum values are used as object indices.
Adventure restriction_adventure() {
    AdventureBuilder b;
    b.room("Hall");
    b.room("Kitchen");
    b.room("Cellar");
    b.object("a", "bag", loc::kHeld);
    // The coin's parent is given by enum index, which works only because the bag was created
    // first.
    b.object("a", "coin", loc::kInside, kBag);
    b.object("a", "box", 1);
    b.object("a", "tray", 1);
    b.object("an", "apple", loc::kOn, kTray);
    b.object("a", "hat", loc::kWorn);
    b.object("a", "sword", loc::kCharHeld, kBob);
    b.object("a", "cloak", loc::kCharWorn, kBob);
    b.fixture("a", "statue", {3});
    b.object("a", "chair", 1);
    b.object("a", "bed", 2);
    b.object("a", "lamp", loc::kHidden);
    b.fixture("a", "door", {1});
    b.object_at(kBag).container = 1;
    b.object_at(kBox).container = 1;
    // Per the cases below, the box is the first openable object and is closed. The door is the
    // second and is open.
    b.object_at(kBox).open_state = 5;
    b.object_at(kTray).surface = 1;
    b.object_at(kHat).wearable = 1;
    b.object_at(kChair).sit_lie = 1;
    // The chair takes the sitting cases and the bed the lying cases below.
    b.object_at(kBed).sit_lie = 2;
    b.object_at(kDoor).open_state = 6;
    b.character("Bob", 2);
    b.character("Ann", 1, 1);
    // Task subjects in the cases count from 1. "open door" is task 1 and starts done, "ring bell"
    // is task 2 and is not done, and "probe" holds the restriction under test.
    b.task("open door", true);
    b.task("ring bell");
    b.task("probe");
    // Variables are also numbered from 1 in subjects: apples (5) is 1 and pears (12) is 2.
    b.variable("apples", 5);
    b.variable("pears", 12);
    Adventure adv = b.build();
    adv.player.room = 1;
    // -1 means the player is on no object, which the "standing on the floor" case relies on.
    adv.player.on_object = -1;
    return adv;
}

// kSilent is a failure that never shows the restriction's message, even when one is set.
enum class Outcome { kPass, kFail, kSilent };

struct Case {
    const char* name;
    Restriction restriction;  // its message is set by the test
    Outcome expected;
    // The optional setup runs on a fresh engine before the restriction is installed. Cases use it
    // to change references, locations or posture.
    std::function<void(Engine&)> setup = {};
};

// Builds a restriction with an empty message. The test fills in the message for each run.
Restriction rest(int kind, int subject, int relation, int target = 0) {
    Restriction r;
    r.kind = static_cast<u8>(kind);
    r.subject = subject;
    r.relation = relation;
    r.target = target;
    return r;
}

auto refer_object(int ob) { return [ob](Engine& e) { e.turn.referenced_object = ob; }; }
auto refer_character(int ch) { return [ch](Engine& e) { e.turn.referenced_character = ch; }; }
auto refer_number(int n) { return [n](Engine& e) { e.turn.referenced_number = n; }; }
// With the default parent of -1, the object is placed directly at the location, for example the
// bag put on the floor of room 1.
auto place(int ob, int location, int parent = -1) {
    return [=](Engine& e) {
        e.adv.objects[static_cast<size_t>(ob)].location = static_cast<i16>(location);
        e.adv.objects[static_cast<size_t>(ob)].parent = static_cast<i16>(parent);
    };
}
auto put_character(int ch, int room) {
    return [=](Engine& e) { e.adv.characters[static_cast<size_t>(ch)].location = static_cast<i16>(room); };
}
auto posture(int how, int on) {
    return [=](Engine& e) {
        e.adv.player.posture = how;
        e.adv.player.on_object = static_cast<i16>(on);
    };
}
// Runs a first, then b, so two setup steps can share one case.
auto both(std::function<void(Engine&)> a, std::function<void(Engine&)> b) {
    return [=](Engine& e) { a(e); b(e); };
}
// Clears all completion flags, including the one "open door" starts with, for the "NO tasks"
// cases.
void no_task_done(Engine& e) {
    for (Task& t : e.adv.tasks) t.done = 0;
}

// One-letter outcome names keep each row of the table on one line.
const Outcome P = Outcome::kPass, F = Outcome::kFail, S = Outcome::kSilent;

// Each row is a description, a restriction, the outcome expected in the unchanged world, and an
// optional setup. The table is built once and shared by every run of the test.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // ---- kind 0, one object ----
        {"referenced coin in the carried bag is held", rest(0, 2, 1, 0), P, refer_object(kCoin)},
        {"coin in a bag on the floor is not held", rest(0, 2, 1, 0), F,
         both(refer_object(kCoin), place(kBag, 1))},
        {"apple on a tray the player holds is not held", rest(0, 2, 1, 0), F,
         both(refer_object(kApple), place(kTray, loc::kHeld))},
        {"no referenced object fails silently", rest(0, 2, 1, 0), S},
        {"worn hat counts as held", rest(0, kSubjHat, 1, 0), P},
        {"box in room 1", rest(0, kSubjBox, 0, 1), P},
        {"box not in room 2", rest(0, kSubjBox, 0, 2), F},
        {"hidden lamp in room Hidden", rest(0, kSubjLamp, 0, 0), P},
        {"box is not hidden", rest(0, kSubjBox, 0, 0), F},
        {"sword held by Bob", rest(0, kSubjSword, 1, kTargetBob), P},
        {"worn cloak is not held by Bob", rest(0, kSubjCloak, 1, kTargetBob), F},
        {"sword held by the referenced Bob", rest(0, kSubjSword, 1, 1), P, refer_character(kBob)},
        {"held by the referenced character, none referenced", rest(0, kSubjSword, 1, 1), F},
        {"hat worn by the player", rest(0, kSubjHat, 2, 0), P},
        {"bag is held, not worn", rest(0, kSubjBag, 2, 0), F},
        {"cloak worn by Bob", rest(0, kSubjCloak, 2, kTargetBob), P},
        {"cloak not worn by the referenced Ann", rest(0, kSubjCloak, 2, 1), F, refer_character(kAnn)},
        {"box visible to the player", rest(0, kSubjBox, 3, 0), P},
        {"Bob's sword not visible to the player", rest(0, kSubjSword, 3, 0), F},
        {"sword visible to Bob", rest(0, kSubjSword, 3, kTargetBob), P},
        {"box not visible to Bob", rest(0, kSubjBox, 3, kTargetBob), F},
        {"box visible to the referenced Ann", rest(0, kSubjBox, 3, 1), P, refer_character(kAnn)},
        {"coin in the bag", rest(0, kSubjCoin, 4, 1), P},
        {"coin not in the box", rest(0, kSubjCoin, 4, 2), F},
        {"apple in Nothing", rest(0, kSubjApple, 4, 0), P},
        {"coin is inside something", rest(0, kSubjCoin, 4, 0), F},
        {"apple on the tray", rest(0, kSubjApple, 5, 1), P},
        {"coin not on the tray", rest(0, kSubjCoin, 5, 1), F},
        {"coin on Nothing", rest(0, kSubjCoin, 5, 0), P},
        {"apple is on something", rest(0, kSubjApple, 5, 0), F},
        {"box must NOT be in room 2", rest(0, kSubjBox, 6, 2), P},
        {"box must NOT be in room 1", rest(0, kSubjBox, 6, 1), F},
        {"coin must NOT be held", rest(0, kSubjCoin, 7, 0), F},
        {"lamp must NOT be visible", rest(0, kSubjLamp, 9, 0), P},
        {"apple must NOT be on the tray", rest(0, kSubjApple, 11, 1), F},
        {"relation beyond the list", rest(0, kSubjBox, 12, 1), F},
        // ---- kind 0, ANY and NO object ----
        {"ANY object in room 3: a static statue does not count", rest(0, 1, 0, 3), F},
        {"ANY object in room 3: the lamp", rest(0, 1, 0, 3), P, place(kLamp, 3)},
        {"NO object in room 3", rest(0, 0, 0, 3), P},
        {"NO object in room 3, the lamp is", rest(0, 0, 0, 3), F, place(kLamp, 3)},
        {"ANY object held by Bob", rest(0, 1, 1, kTargetBob), P},
        {"NO object with a NOT relation always passes", rest(0, 0, 6, 1), P},
        {"ANY object with a NOT relation always fails", rest(0, 1, 6, 3), F},
        // ---- kind 1, state of object ----
        {"box is closed", rest(1, 1, 1), P},
        {"box is not open", rest(1, 1, 0), F},
        {"door is open", rest(1, 2, 0), P},
        {"referenced box is closed", rest(1, 0, 1), P, refer_object(kBox)},
        {"referenced state, nothing referenced", rest(1, 0, 1), S},
        {"openable object beyond the list", rest(1, 3, 0), S},
        // ---- kind 2, task state ----
        {"task 1 completed", rest(2, 1, 0), P},
        {"task 1 is not 'not completed'", rest(2, 1, 1), F},
        {"task 2 not completed", rest(2, 2, 1), P},
        {"task 2 is not completed", rest(2, 2, 0), F},
        {"NO tasks completed, one is", rest(2, 0, 0), F},
        {"NO tasks, relation 1, one is", rest(2, 0, 1), F},
        {"NO tasks completed", rest(2, 0, 0), P, no_task_done},
        {"NO tasks, relation 1", rest(2, 0, 1), P, no_task_done},
        {"task beyond the table", rest(2, 9, 0), F},
        // ---- kind 3, the player ----
        {"player with the player fails silently", rest(3, 0, 0, 0), S},
        {"player in the same room as Ann", rest(3, 0, 0, kTargetAnn), P},
        {"player not with Bob", rest(3, 0, 0, kTargetBob), F},
        {"player not in the same room as Bob", rest(3, 0, 1, kTargetBob), P},
        {"player not in the same room as Ann", rest(3, 0, 1, kTargetAnn), F},
        {"same room as the referenced character, none", rest(3, 0, 0, 1), S},
        {"same room as the referenced Ann", rest(3, 0, 0, 1), P, refer_character(kAnn)},
        {"player alone, Ann is here", rest(3, 0, 2), F},
        {"player alone", rest(3, 0, 2), P, put_character(kAnn, 2)},
        {"player not alone", rest(3, 0, 3), P},
        {"player not alone, nobody here", rest(3, 0, 3), F, put_character(kAnn, 3)},
        {"standing on the floor", rest(3, 0, 4, 0), P},
        {"not standing on the chair", rest(3, 0, 4, 1), F},
        {"sitting on the floor", rest(3, 0, 5, 0), P, posture(1, -1)},
        {"standing is not sitting", rest(3, 0, 5, 0), F},
        {"sitting on the chair", rest(3, 0, 5, 1), P, posture(1, kChair)},
        {"sitting on the chair, not the floor", rest(3, 0, 5, 0), F, posture(1, kChair)},
        {"lying on the bed", rest(3, 0, 6, 1), P, posture(2, kBed)},
        {"lying on the floor, not the bed", rest(3, 0, 6, 1), F, posture(2, -1)},
        {"male player", rest(3, 0, 7, 0), P},
        {"not a female player", rest(3, 0, 7, 1), F},
        {"player relation beyond the list", rest(3, 0, 8, 0), F},
        // ---- kind 3, a character ----
        {"Ann in the same room as the player", rest(3, kTargetAnn, 0, 0), P},
        {"Bob not with the player", rest(3, kTargetBob, 0, 0), F},
        {"Bob not in the same room as the player", rest(3, kTargetBob, 1, 0), P},
        {"referenced character, none", rest(3, 1, 0, 0), S},
        {"referenced Ann not with Bob", rest(3, 1, 0, kTargetBob), F, refer_character(kAnn)},
        {"referenced Ann not in the same room as Bob", rest(3, 1, 1, kTargetBob), P, refer_character(kAnn)},
        {"Bob with the referenced character, none", rest(3, kTargetBob, 0, 1), S},
        {"Bob with the referenced Bob", rest(3, kTargetBob, 0, 1), P, refer_character(kBob)},
        {"Bob alone", rest(3, kTargetBob, 2), P},
        {"Bob alone, Ann came", rest(3, kTargetBob, 2), F, put_character(kAnn, 2)},
        {"Bob alone, the player came", rest(3, kTargetBob, 2), F, [](Engine& e) { e.adv.player.room = 2; }},
        {"Ann is not alone: the player is here", rest(3, kTargetAnn, 2), F},
        {"Ann not alone", rest(3, kTargetAnn, 3), P},
        {"Bob not alone, he is", rest(3, kTargetBob, 3), F},
        {"character relation beyond the list", rest(3, kTargetBob, 4, 0), F},
        {"character beyond the table", rest(3, 9, 0, 0), S},
        // ---- kind 4, variables ----
        {"pay 12: number greater than 10", rest(4, 0, 4, 10), P, refer_number(12)},
        {"pay 10: number not greater than 10", rest(4, 0, 4, 10), F, refer_number(10)},
        {"apples less than 5", rest(4, 1, 0, 5), F},
        {"apples at most 5", rest(4, 1, 1, 5), P},
        {"apples equal to 5", rest(4, 1, 2, 5), P},
        {"apples at least 5", rest(4, 1, 3, 5), P},
        {"apples greater than 5", rest(4, 1, 4, 5), F},
        {"apples not equal to 5", rest(4, 1, 5, 5), F},
        {"apples less than 6", rest(4, 1, 0, 6), P},
        {"apples not equal to 6", rest(4, 1, 5, 6), P},
        {"number equal to the second variable", rest(4, 0, 12, 2), P, refer_number(12)},
        {"number not equal to the second variable", rest(4, 0, 12, 2), F, refer_number(11)},
        {"apples less than pears", rest(4, 1, 10, 2), P},
        {"apples at most pears", rest(4, 1, 11, 2), P},
        {"apples at least pears", rest(4, 1, 13, 2), F},
        {"apples greater than pears", rest(4, 1, 14, 2), F},
        {"apples not equal to apples", rest(4, 1, 15, 1), F},
        {"variable relation beyond the list", rest(4, 1, 6, 5), F},
        {"variable beyond the table", rest(4, 3, 2, 0), F},
        {"right-hand variable beyond the table", rest(4, 1, 12, 3), F},
        // ---- other kinds ----
        {"unknown kind", rest(5, 0, 0, 0), F},
    };
    // The static table lives for the whole program, so returning a reference is valid.
    return table;
}

// Index of the "probe" task, whose restriction list each case replaces.
constexpr int kProbeTask = 2;

// Runs every case six times: with and without a message, each in three matching modes. Passing
// must match the table's kPass in all six.
TEST(Restrictions, EveryKindForEachRunningModeWithAndWithoutMessage) {
    const Adventure base = restriction_adventure();
    for (const Case& c : cases()) {
        for (bool with_message : {true, false}) {
            for (TaskMatch running : {TaskMatch::kProbe, TaskMatch::kPlayer, TaskMatch::kAfterReply}) {
                SCOPED_TRACE(std::string(c.name) + (with_message ? ", with message" : ", no message") +
                             ", running " + std::to_string(static_cast<int>(running)));
                Game game(base);
                Engine& engine = game.engine;
                // The engine's adventure is reset from the built world, so one case's setup cannot
                // leak into another.
                engine.adv = base;
                if (c.setup) c.setup(engine);
                Restriction r = c.restriction;
                r.message = with_message ? "You can't." : "";
                // The probe task gets exactly one restriction, which is checked as restriction 0.
                engine.adv.tasks[kProbeTask].restrictions = {r};
                // A known earlier reply shows whether the check wrote its message over it.
                engine.turn.reply_text = "Earlier reply.";

                bool passed = runner::restriction_passes(engine, kProbeTask, 0, running);

                EXPECT_EQ(passed, c.expected == Outcome::kPass);
                // The message replaces the reply only on a non-silent failure, with a message set,
                // in a mode other than kProbe. For example, "box not in room 2" in kPlayer mode
                // turns the reply into "You can't.", but in kProbe mode it stays "Earlier reply.".
                bool shows_message = c.expected == Outcome::kFail && with_message && running != TaskMatch::kProbe;
                EXPECT_EQ(engine.turn.reply_text, shows_message ? "You can't." : "Earlier reply.");
            }
        }
    }
}

// check_restriction returns a three-way result and never writes the reply, even when the
// restriction has a message.
TEST(Restrictions, ResultWithoutTouchingTheReply) {
    const Adventure base = restriction_adventure();
    Game game(base);
    game.engine.adv = base;
    game.engine.turn.reply_text = "Kept.";
    // Subject 2 with nothing referenced gives a silent failure, not a plain one.
    EXPECT_EQ(check_restriction(game.engine, rest(0, 2, 1, 0)), RestrictionResult::kFailSilently);
    game.engine.turn.referenced_object = kCoin;
    Restriction held = rest(0, 2, 1, 0);
    held.message = "Not yours.";
    EXPECT_EQ(check_restriction(game.engine, held), RestrictionResult::kPass);
    // Relation 7 is the negation of "held", so the referenced coin that passed before now fails,
    // but the reply still stays "Kept.".
    held.relation = 7;
    EXPECT_EQ(check_restriction(game.engine, held), RestrictionResult::kFail);
    EXPECT_EQ(game.engine.turn.reply_text, "Kept.");
}

// Task, restriction, reference, target and relation numbers outside their tables must give a
// failure rather than indexing past a vector.
TEST(Restrictions, NumbersOutsideTheTablesFailWithoutCrashing) {
    const Adventure base = restriction_adventure();
    Game game(base);
    game.engine.adv = base;
    // The built probe task has no restrictions, so index 0 does not exist.
    EXPECT_FALSE(restriction_passes(game.engine, kProbeTask, 0, TaskMatch::kPlayer));  // no restriction 0
    EXPECT_FALSE(restriction_passes(game.engine, 99, 0, TaskMatch::kPlayer));
    EXPECT_FALSE(restriction_passes(game.engine, -1, 0, TaskMatch::kPlayer));
    game.engine.adv.tasks[kProbeTask].restrictions = {rest(0, 2, 1, 0)};
    // The referenced object is far past the thirteen objects, as if left over from an earlier
    // turn.
    game.engine.turn.referenced_object = 500;  // a stale reference
    EXPECT_FALSE(restriction_passes(game.engine, kProbeTask, 0, TaskMatch::kPlayer));
    // Target 40 would name character 38, and there are only two.
    game.engine.adv.tasks[kProbeTask].restrictions = {rest(0, kSubjBox, 3, 40)};
    EXPECT_FALSE(restriction_passes(game.engine, kProbeTask, 0, TaskMatch::kPlayer));  // visible to a character beyond the table
    // A negative relation is rejected just like one past the end of the list.
    game.engine.adv.tasks[kProbeTask].restrictions = {rest(0, kSubjBox, -3, 1)};
    EXPECT_FALSE(restriction_passes(game.engine, kProbeTask, 0, TaskMatch::kPlayer));
}

}  // namespace
