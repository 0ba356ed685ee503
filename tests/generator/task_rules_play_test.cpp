// What the task editor's choices mean in play: for each kind of restriction
// and action, the lines chosen in the dialog's lists are stored through the
// editor's rules, the adventure is saved, the Runner loads the file, and a
// few commands show that the engine does what the author chose.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "generator/action_form.h"
#include "generator/choice_lists.h"
#include "generator/editing.h"
#include "generator/restriction_form.h"
#include "generator/task_form.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"
#include "runner/engine_harness.h"

namespace vortan::test {
namespace {

namespace fs = std::filesystem;
using RL = RestrictionList;
using AL = ActionList;
using testing::Game;

// Hall (1) and Cellar (2), joined down and up. The Cellar forms the group
// "Downstairs". In the hall: a lamp, an open box, a hat (all dynamic), a
// tray, a chair, a closed door and a bed (static); Alice. In the cellar:
// Bob. The player holds a coin.
enum Objects { kLamp, kBox, kTray, kChair, kDoor, kHat, kCoin, kBed };
// People and Variables index the characters and variables in the order workbench() adds them, just
// as Objects follows the adv.objects list.
enum People { kAlice, kBob };
enum Variables { kApples, kBananas };

// Builds a fixture object. Static ones are placed by presence flags with location 0 and parent -1;
// dynamic ones get size and weight 2 and the given location with parent 0. Only the coin passes a
// location other than the default.
Object item(const char* name, bool is_static, int hall_location = 4) {
    Object ob;
    ob.prefix = "a";
    ob.name = name;
    ob.description = std::string("Just a ") + name + ".";
    ob.is_static = is_static ? 1 : 0;
    if (is_static) {
        ob.present_in = {0, 1, 0};
        ob.location = 0;
        ob.parent = -1;
    } else {
        ob.size = 2;
        ob.weight = 2;
        ob.location = static_cast<i16>(hall_location);
        ob.parent = 0;
    }
    return ob;
}

Adventure workbench() {
    Adventure adv;
    adv.title = "Workbench";
    adv.show_first_room = 1;  // the player has seen the hall and what lies in it
    Room hall, cellar;
    hall.short_desc = "Hall";
    hall.long_desc = "A plain hall.";
    // Exit destinations and locations in this fixture count rooms from 1, so 2 is the cellar and 1
    // the hall; the action checks below expect 2 for anything sent to the cellar.
    hall.exits[kDown].dest = 2;
    cellar.short_desc = "Cellar";
    cellar.long_desc = "A dark cellar.";
    cellar.exits[kUp].dest = 1;
    adv.rooms = {hall, cellar};
    // There is one flag per room, so only the cellar belongs to the group, as the "downstairs"
    // moves expect.
    adv.room_groups = {{"Downstairs", {0, 1}}};

    adv.objects = {item("lamp", false), item("box", false), item("tray", true),  item("chair", true),
                   item("door", true),  item("hat", false), item("coin", false, 1), item("bed", true)};
    adv.objects[kBox].container = 1;
    adv.objects[kBox].capacity = 33;
    // The box starts with open_state 6 and the door with 5. The action cases expect 6 after the
    // door opens and 5 after the box closes, so the box starts open and the door closed.
    adv.objects[kBox].open_state = 6;
    adv.objects[kTray].surface = 1;
    // sit_lie 1 on the chair and 2 on the bed are what the sitting and lying steps below rely on,
    // matching postures 1 and 2 in the action checks.
    adv.objects[kChair].sit_lie = 1;
    adv.objects[kDoor].open_state = 5;
    adv.objects[kHat].wearable = 1;
    adv.objects[kBed].sit_lie = 2;

    for (const auto& [name, room] : {std::pair{"Alice", 1}, std::pair{"Bob", 2}}) {
        Character ch;
        ch.name = name;
        ch.location = static_cast<i16>(room);
        ch.here_text = std::string(name) + " is here.";
        // All three start at 10, so "Bob's stamina down by three" expects 7.
        ch.stamina = ch.attack = ch.defense = 10;
        adv.characters.push_back(ch);
    }
    // Apples 5 and bananas 2 give the traced results below; for example, %apples% * 2 + %bananas%
    // is 5 * 2 + 2 = 12.
    adv.variables = {{"apples", 5}, {"bananas", 2}};

    // A second task that the task-state restrictions can refer to; "wave" completes it in either
    // room.
    Task wave;
    wave.commands[0] = "wave";
    wave.completion_msg = "You wave.";
    wave.rooms = {1, 1};
    adv.tasks.push_back(wave);
    return adv;
}

// Picks the line `text` in one of a form's lists, as the author does.
template <class Form, class List>
void pick(Form& form, List list, const std::string& text) {
    // If the line is missing, the ASSERT returns only from pick(), so callers must check
    // HasFatalFailure() before using the form.
    const Lines lines = form.lines(list);
    const auto found = std::find(lines.begin(), lines.end(), text);
    ASSERT_NE(found, lines.end()) << "no line \"" << text << "\"";
    // The choice is made by the line's index in the list, as a click reports it.
    form.choose(list, static_cast<int>(found - lines.begin()));
}

// One command typed and the exact reply; a null reply is not checked (the
// command only sets the scene).
struct Step {
    const char* typed;
    const char* reply;
};

// Each test gets its own temporary directory, created in SetUp and removed together with the saved
// file in TearDown.
class TaskRulesPlay : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep apart the directories of parallel runs and of
        // different tests.
        dir_ = fs::temp_directory_path() /
               ("vortan task rules " + std::to_string(::getpid()) + " " + info->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A repeatable task with `command`, "All rooms" and the completion message, built
    // through the task form, added to the adventure, saved and loaded for play.
    std::unique_ptr<Game> play_task(Adventure adv, const std::string& command, const std::string& message,
                                    std::vector<Restriction> restrictions, std::vector<Action> actions) {
        // The adventure is moved into a Document because add_task() adds the task through it.
        Document doc{std::move(adv)};
        TaskForm form = TaskForm::for_new(doc.adventure);
        form.commands.edited(command);
        form.completion_msg = message;
        // "All rooms" clicked in the rooms list.
        const RoomFlagList rooms(doc.adventure, false);
        // The flags are turned into list selections, the first line is ticked and clicked()
        // updates the other lines to match; then the selection is turned back into flags, as the
        // dialog does.
        std::vector<bool> lines = rooms.selection_from(form.rooms);
        lines[0] = true;
        rooms.clicked(lines, 0);
        form.rooms = rooms.flags_from(lines);
        form.repeatable = true;  // each case tries the task more than once
        form.restrictions = std::move(restrictions);
        form.actions = std::move(actions);
        // A negative result fails the test; the task must be in the adventure before it is saved.
        EXPECT_GE(add_task(doc, form.stored()), 0);

        const std::string path = (dir_ / "workbench.taf").string();
        const SaveResult saved = save_adventure(path, doc.adventure, "        ");
        EXPECT_TRUE(saved.ok) << (saved.notice ? saved.notice->text : "");
        Adventure played;
        // The lambda is the random source handed to the load, fixed at 0.5. The random-range
        // actions below use equal bounds, so their results do not depend on it.
        const PlayLoad load = load_for_play(path, played, [] { return 0.5; });
        EXPECT_TRUE(load.ok()) << (load.notice ? load.notice->text : "");
        auto game = std::make_unique<Game>(played);
        // The game is opened before it is returned, so callers can type commands at once.
        game->open();
        return game;
    }

    void play(Game& game, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // The whole reply to one command is compared, trailing newline included.
            const std::string shown = game.play(step.typed);
            if (step.reply) {
                EXPECT_EQ(shown, step.reply) << "> " << step.typed;
            }
        }
    }

    fs::path dir_;
};

// One restriction case: the task command, the author's picks in the restriction form, and the
// commands with their expected replies.
struct RestrictionCase {
    const char* name;
    const char* command;
    std::function<void(RestrictionForm&)> choices;
    std::vector<Step> steps;
};

// Each case builds a fresh fixture and form, so no pick or play carries over. The restriction
// fails with "Failed." and the task completes with "Passed.".
TEST_F(TaskRulesPlay, EveryRestrictionKindHoldsAsChosen) {
    const RestrictionCase cases[] = {
        {"referenced object held by the player", "rub %object%",
         [](RestrictionForm& f) {
             // The lamp starts in the hall and the coin in the player's hands, so rubbing the lamp
             // fails until it is taken.
             pick(f, RL::kLocationObject, "Referenced object");
             pick(f, RL::kLocationRelation, "held by");
             pick(f, RL::kLocationTarget, "Player");
         },
         {{"rub lamp", "Failed.\n"}, {"rub coin", "Passed.\n"}, {"take lamp", nullptr}, {"rub lamp", "Passed.\n"}}},
        {"any object must not be inside nothing", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kLocationObject, "ANY object");
             pick(f, RL::kLocationMust, "must NOT be");
             pick(f, RL::kLocationRelation, "in object");
             pick(f, RL::kLocationTarget, "Nothing");
         },
         {{"test", "Failed.\n"}}},
        {"no object in the cellar", "test",
         [](RestrictionForm& f) { pick(f, RL::kLocationTarget, "Cellar"); },
         {{"test", "Passed.\n"}, {"down", nullptr}, {"drop coin", nullptr}, {"test", "Failed.\n"}}},
        {"the hat must not be in the hall", "test",
         [](RestrictionForm& f) {
             // The hat starts in the hall, so the test fails until the player takes it.
             pick(f, RL::kLocationObject, "a hat");
             pick(f, RL::kLocationMust, "must NOT be");
             pick(f, RL::kLocationTarget, "Hall");
         },
         {{"test", "Failed.\n"}, {"take hat", nullptr}, {"test", "Passed.\n"}}},
        {"the lamp inside the box", "test",
         [](RestrictionForm& f) {
             // The lamp must be taken before it can be put into the open box.
             pick(f, RL::kLocationObject, "a lamp");
             pick(f, RL::kLocationRelation, "in object");
             pick(f, RL::kLocationTarget, "a box");
         },
         {{"test", "Failed.\n"}, {"take lamp", nullptr}, {"put lamp in box", nullptr}, {"test", "Passed.\n"}}},
        {"the coin on the tray", "test",
         [](RestrictionForm& f) {
             // The coin starts in the player's hands; putting it on the tray makes the test pass.
             pick(f, RL::kLocationObject, "a coin");
             pick(f, RL::kLocationRelation, "on object");
             pick(f, RL::kLocationTarget, "a tray");
         },
         {{"test", "Failed.\n"}, {"put coin on tray", nullptr}, {"test", "Passed.\n"}}},
        {"the hat worn by the player", "test",
         [](RestrictionForm& f) {
             // No target is picked; the steps show that the default target is the player, since
             // wearing the hat makes the test pass.
             pick(f, RL::kLocationObject, "a hat");
             pick(f, RL::kLocationRelation, "worn by");
         },
         {{"take hat", nullptr}, {"test", "Failed.\n"}, {"wear hat", nullptr}, {"test", "Passed.\n"}}},
        {"the coin visible to Alice", "test",
         [](RestrictionForm& f) {
             // The coin moves with the player, so going down to the cellar takes it out of Alice's
             // sight.
             pick(f, RL::kLocationObject, "a coin");
             pick(f, RL::kLocationRelation, "visible to");
             pick(f, RL::kLocationTarget, "Alice");
         },
         {{"test", "Passed.\n"}, {"down", nullptr}, {"test", "Failed.\n"}}},
        {"the door open", "test",
         [](RestrictionForm& f) {
             // The door starts closed, so "open door" turns this test from failed to passed.
             pick(f, RL::kKind, "State of object");
             pick(f, RL::kStateObject, "a door");
             pick(f, RL::kStateState, "Open");
         },
         {{"test", "Failed.\n"}, {"open door", nullptr}, {"test", "Passed.\n"}}},
        {"the referenced object closed", "test %object%",
         [](RestrictionForm& f) {
             // No object is picked here. The steps show that the default line refers to the
             // referenced object: the open box fails and the closed door passes.
             pick(f, RL::kKind, "State of object");
             pick(f, RL::kStateState, "Closed");
         },
         {{"test box", "Failed.\n"}, {"test door", "Passed.\n"}}},
        {"wave completed", "test",
         [](RestrictionForm& f) {
             // The test fails until the wave task has been completed once.
             pick(f, RL::kKind, "Task state");
             pick(f, RL::kTaskTask, "wave");
         },
         {{"test", "Failed.\n"}, {"wave", "You wave.\n"}, {"test", "Passed.\n"}}},
        {"no tasks completed", "test",
         [](RestrictionForm& f) { pick(f, RL::kKind, "Task state"); },
         {{"test", "Passed.\n"}, {"wave", nullptr}, {"test", "Failed.\n"}}},
        {"the player with Alice", "test",
         [](RestrictionForm& f) {
             // No relation is picked; the steps show that the player must share Alice's room.
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPersonTarget, "Alice");
         },
         {{"test", "Passed.\n"}, {"down", nullptr}, {"test", "Failed.\n"}}},
        {"the referenced character away from the player", "test %character%",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPerson, "Referenced character");
             pick(f, RL::kPersonRelation, "not in same room as");
             // Alice is in the hall with the player and Bob is in the cellar, so only "test Bob"
             // passes.
             pick(f, RL::kPersonTarget, "Player");
         },
         {{"test Alice", "Failed.\n"}, {"test Bob", "Passed.\n"}}},
        {"Bob alone", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPerson, "Bob");
             // Bob is alone in the cellar until the player goes down.
             pick(f, RL::kPersonRelation, "alone");
         },
         {{"test", "Passed.\n"}, {"down", nullptr}, {"test", "Failed.\n"}}},
        {"the player sitting on the chair", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPersonRelation, "sitting on");
             // The test fails until the player sits on the chair.
             pick(f, RL::kPersonTarget, "a chair");
         },
         {{"test", "Failed.\n"}, {"sit on chair", nullptr}, {"test", "Passed.\n"}}},
        {"the player lying on the bed", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPersonRelation, "lying on");
             pick(f, RL::kPersonTarget, "a bed");
         },
         {{"test", "Failed.\n"}, {"lie on bed", nullptr}, {"test", "Passed.\n"}}},
        {"the player female", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPersonRelation, "of gender");
             // The fixture's player never meets this restriction, so only the failure is checked.
             pick(f, RL::kPersonTarget, "Female");
         },
         {{"test", "Failed.\n"}}},
        {"apples above three", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             pick(f, RL::kVariable, "apples");
             pick(f, RL::kComparison, "greater than");
             // The number is typed into the restriction's number box; apples is 5, which is
             // greater than 3.
             f.type_number("3");
         },
         {{"test", "Passed.\n"}}},
        {"the referenced number twelve", "pay %number%",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             pick(f, RL::kComparison, "equal to");
             // No variable is picked; the steps show that the default compares the number typed in
             // the command.
             f.type_number("12");
         },
         {{"pay 11", "Failed.\n"}, {"pay 12", "Passed.\n"}}},
        {"bananas below apples", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             pick(f, RL::kVariable, "bananas");
             pick(f, RL::kComparison, "less than");
             // compare_with_variable() switches the right-hand side from the number box to a
             // second variable; bananas 2 is less than apples 5.
             f.compare_with_variable();
             pick(f, RL::kOtherVariable, "apples");
         },
         {{"test", "Passed.\n"}}},
        {"apples below bananas", "test",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             pick(f, RL::kVariable, "apples");
             pick(f, RL::kComparison, "less than");
             // Apples 5 is not less than bananas 2, so this case fails.
             f.compare_with_variable();
             pick(f, RL::kOtherVariable, "bananas");
         },
         {{"test", "Failed.\n"}}},
    };
    for (const RestrictionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Adventure adv = workbench();
        RestrictionForm form(adv);
        c.choices(form);
        // A pick() that could not find its line stops this case here, rather than saving a
        // half-built task.
        ASSERT_FALSE(HasFatalFailure());
        // set_message() gives the text shown when the restriction does not hold.
        form.set_message("Failed.");
        // The restriction goes in as the task's only restriction, with no actions.
        auto game = play_task(adv, c.command, "Passed.", {form.stored()}, {});
        play(*game, c.steps);
    }
}

// One action case: the typed command defaults to "do", and battles turns on the adventure's battle
// setting for the battle-options cases.
struct ActionCase {
    const char* name;
    const char* command;
    std::function<void(ActionForm&)> choices;
    // check reads the engine's state after the command has run.
    std::function<void(runner::Engine&)> check;
    const char* typed = "do";
    bool battles = false;
};

// These shorthands read objects, characters and variable values from the engine's adventure by
// enum index.
Object& ob(runner::Engine& e, int index) { return e.adv.objects[static_cast<size_t>(index)]; }
Character& ch(runner::Engine& e, int index) { return e.adv.characters[static_cast<size_t>(index)]; }
i32 var(runner::Engine& e, int index) { return e.adv.variables[static_cast<size_t>(index)].value; }

// Each case builds the action through the form, stores it as the task's only action, plays the
// typed command once and then checks the engine's state.
TEST_F(TaskRulesPlay, EveryActionKindDoesAsChosen) {
    const ActionCase cases[] = {
        {"the lamp to the cellar", "do",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a lamp");
             // Picking the room directly sends the lamp to location 2, the cellar's number in this
             // fixture.
             pick(f, AL::kMoveTarget, "Cellar");
         },
         [](runner::Engine& e) { EXPECT_EQ(ob(e, kLamp).location, 2); }},
        {"the referenced object into the box", "do %object%",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "Referenced object");
             pick(f, AL::kMoveDestination, "inside object");
             pick(f, AL::kMoveTarget, "a box");
         },
         [](runner::Engine& e) {
             EXPECT_EQ(ob(e, kLamp).location, loc::kInside);
             // The lamp is marked as inside, and parent holds the box's object index.
             EXPECT_EQ(ob(e, kLamp).parent, kBox);
         },
         "do lamp"},
        {"everything held hidden", "do",
         [](ActionForm& f) { pick(f, AL::kMoveObject, "All held objects"); },
         [](runner::Engine& e) {
             EXPECT_EQ(ob(e, kCoin).location, loc::kHidden);
             // Hiding the only held object also brings the player's carried size to 0.
             EXPECT_EQ(e.adv.player.carried_size, 0);
         }},
        {"the coin onto the tray", "do",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a coin");
             pick(f, AL::kMoveDestination, "onto object");
             pick(f, AL::kMoveTarget, "a tray");
         },
         [](runner::Engine& e) {
             EXPECT_EQ(ob(e, kCoin).location, loc::kOn);
             EXPECT_EQ(ob(e, kCoin).parent, kTray);
         }},
        {"the hat worn by the player", "do",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a hat");
             pick(f, AL::kMoveDestination, "to worn by");
             pick(f, AL::kMoveTarget, "Player");
         },
         [](runner::Engine& e) { EXPECT_EQ(ob(e, kHat).location, loc::kWorn); }},
        {"the lamp carried by Alice", "do",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a lamp");
             pick(f, AL::kMoveDestination, "to carried by");
             pick(f, AL::kMoveTarget, "Alice");
         },
         [](runner::Engine& e) {
             EXPECT_EQ(ob(e, kLamp).location, loc::kCharHeld);
             // For an object carried by a character, parent holds the character's index.
             EXPECT_EQ(ob(e, kLamp).parent, kAlice);
         }},
        {"the lamp to Bob's room", "do",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a lamp");
             pick(f, AL::kMoveDestination, "to same room as");
             pick(f, AL::kMoveTarget, "Bob");
         },
         [](runner::Engine& e) { EXPECT_EQ(ob(e, kLamp).location, 2); }},
        {"the lamp downstairs", "do",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a lamp");
             pick(f, AL::kMoveDestination, "to one of group");
             // Downstairs holds only the cellar, so the lamp can only land in room 2.
             pick(f, AL::kMoveTarget, "Downstairs");
         },
         [](runner::Engine& e) { EXPECT_EQ(ob(e, kLamp).location, 2); }},
        // The player's room list has no "Hidden": the second room is stored as 1.
        {"the player to the cellar", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPersonTarget, "Cellar");
         },
         [](runner::Engine& e) { EXPECT_EQ(e.adv.player.room, 2); }},
        {"the player downstairs", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             // No group is picked; Downstairs is the only group, so the player lands in the
             // cellar.
             pick(f, AL::kPersonDestination, "to one of group");
         },
         [](runner::Engine& e) { EXPECT_EQ(e.adv.player.room, 2); }},
        {"the player to Bob", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPersonDestination, "to same room as");
             pick(f, AL::kPersonTarget, "Bob");
         },
         [](runner::Engine& e) { EXPECT_EQ(e.adv.player.room, 2); }},
        {"the player sits on the chair", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPersonDestination, "to sitting on");
             pick(f, AL::kPersonTarget, "a chair");
         },
         [](runner::Engine& e) {
             // Posture 1 with on_object set to the chair records that the player sits on it.
             EXPECT_EQ(e.adv.player.posture, 1);
             EXPECT_EQ(e.adv.player.on_object, kChair);
         }},
        {"the player lies on the bed", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPersonDestination, "to lying on");
             pick(f, AL::kPersonTarget, "a bed");
         },
         [](runner::Engine& e) {
             EXPECT_EQ(e.adv.player.posture, 2);
             EXPECT_EQ(e.adv.player.on_object, kBed);
         }},
        {"Alice hidden", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPerson, "Alice");
             // Hidden is a line in the characters' room list and is stored as location 0.
             pick(f, AL::kPersonTarget, "Hidden");
         },
         [](runner::Engine& e) { EXPECT_EQ(ch(e, kAlice).location, 0); }},
        {"the referenced character to Bob", "do %character%",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPerson, "Referenced character");
             pick(f, AL::kPersonDestination, "to same room as");
             // Alice is the referenced character through "do Alice", and she joins Bob in the
             // cellar.
             pick(f, AL::kPersonTarget, "Bob");
         },
         [](runner::Engine& e) { EXPECT_EQ(ch(e, kAlice).location, 2); },
         "do Alice"},
        {"Bob to the hall", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPerson, "Bob");
             pick(f, AL::kPersonTarget, "Hall");
         },
         [](runner::Engine& e) { EXPECT_EQ(ch(e, kBob).location, 1); }},
        {"the door opens", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change object status");
             pick(f, AL::kStatusObject, "a door");
             pick(f, AL::kStatusState, "Open");
         },
         [](runner::Engine& e) { EXPECT_EQ(ob(e, kDoor).open_state, 6); }},
        {"the box closes", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change object status");
             pick(f, AL::kStatusState, "Closed");
         },
         [](runner::Engine& e) { EXPECT_EQ(ob(e, kBox).open_state, 5); }},
        {"apples to nine", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             // Only the kind is picked, and the result is 9 rather than 5 + 9, so the defaults are
             // apples and setting to an exact value.
             f.type_first_value("9");
         },
         [](runner::Engine& e) { EXPECT_EQ(var(e, kApples), 9); }},
        {"apples down by two", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             pick(f, AL::kVariableMethod, "BY exact value");
             // Changing by -2 takes apples from 5 to 3.
             f.type_first_value("-2");
         },
         [](runner::Engine& e) { EXPECT_EQ(var(e, kApples), 3); }},
        {"bananas to a random value between 4 and 4", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             pick(f, AL::kVariable, "bananas");
             pick(f, AL::kVariableMethod, "TO random value between");
             f.type_first_value("4");
             // Equal bounds make the random result 4 whatever the random source gives.
             f.type_second_value("4");
         },
         [](runner::Engine& e) { EXPECT_EQ(var(e, kBananas), 4); }},
        {"bananas up by a random value between 10 and 10", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             pick(f, AL::kVariable, "bananas");
             pick(f, AL::kVariableMethod, "BY random value between");
             f.type_first_value("10");
             // Bananas 2 plus 10 gives 12.
             f.type_second_value("10");
         },
         [](runner::Engine& e) { EXPECT_EQ(var(e, kBananas), 12); }},
        {"apples to the referenced number", "set %number%",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             // The number typed in "set 42" becomes the value.
             pick(f, AL::kVariableMethod, "to Referenced number");
         },
         [](runner::Engine& e) { EXPECT_EQ(var(e, kApples), 42); },
         "set 42"},
        {"bananas to an expression", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             pick(f, AL::kVariable, "bananas");
             pick(f, AL::kVariableMethod, "to expression");
             f.set_expression("%apples% * 2 + %bananas%");
             // confirmation_problem() reports no problem for a valid expression; at play, 5 * 2 +
             // 2 gives 12.
             EXPECT_EQ(f.confirmation_problem(), std::nullopt);
         },
         [](runner::Engine& e) { EXPECT_EQ(var(e, kBananas), 12); }},
        {"score up by five", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change score");
             f.type_score("5");
         },
         [](runner::Engine& e) { EXPECT_EQ(e.adv.score, 5); }},
        {"the player wins", "do",
         [](ActionForm& f) { pick(f, AL::kKind, "End game"); },
         [](runner::Engine& e) { EXPECT_EQ(e.game.ended, 1); }},
        {"the game ends without a win", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "End game");
             // With no status picked, End game stores ended 1; "Doesn't win" gives 3 and "Kills
             // the player" gives 2, as the checks show.
             pick(f, AL::kEndStatus, "Doesn't win");
         },
         [](runner::Engine& e) { EXPECT_EQ(e.game.ended, 3); }},
        {"the player dies", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "End game");
             pick(f, AL::kEndStatus, "Kills the player");
         },
         [](runner::Engine& e) { EXPECT_EQ(e.game.ended, 2); }},
        {"Alice turns enemy", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             // These cases pass true so that the adventure has battles enabled.
             pick(f, AL::kWhose, "Alice");
             pick(f, AL::kBattleChoice, "Enemy");
         },
         [](runner::Engine& e) { EXPECT_EQ(ch(e, kAlice).attitude, 2); }, "do", true},
        {"Alice turns ally", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             pick(f, AL::kWhose, "Alice");
             pick(f, AL::kBattleChoice, "Ally");
         },
         [](runner::Engine& e) { EXPECT_EQ(ch(e, kAlice).attitude, 1); }, "do", true},
        {"Bob's stamina down by three", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             pick(f, AL::kAttribute, "Stamina");
             pick(f, AL::kWhose, "Bob");
             // Stamina 10 less 3 is 7.
             f.type_battle_amount("-3");
         },
         [](runner::Engine& e) { EXPECT_EQ(ch(e, kBob).stamina, 7); }, "do", true},
        {"the player's max strength up by four", "do",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             pick(f, AL::kAttribute, "Max Strength");
             f.type_battle_amount("4");
         },
         [](runner::Engine& e) { EXPECT_EQ(e.adv.player.max_attack, 4); }, "do", true},
        {"the referenced character's speed", "do %character%",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             pick(f, AL::kAttribute, "Speed");
             pick(f, AL::kWhose, "Referenced character");
             // Bob is the referenced character through "do Bob"; the choice "Every fourth" is
             // expected to set his speed to 4.
             pick(f, AL::kBattleChoice, "Every fourth");
         },
         [](runner::Engine& e) { EXPECT_EQ(ch(e, kBob).speed, 4); }, "do Bob", true},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Adventure adv = workbench();
        adv.battles_enabled = c.battles ? 1 : 0;
        ActionForm form(adv);
        c.choices(form);
        ASSERT_FALSE(HasFatalFailure());
        // The action must pass the form's confirm check before it is stored.
        ASSERT_TRUE(form.can_confirm());
        auto game = play_task(adv, c.command, "Done.", {}, {form.stored()});
        const std::string shown = game->play(c.typed);
        // rfind with position 0 only checks that the reply starts with "Done.", so any text
        // printed after it does not matter.
        EXPECT_EQ(shown.rfind("Done.", 0), 0u) << shown;
        c.check(game->engine);
    }
}

}  // namespace
}  // namespace vortan::test
