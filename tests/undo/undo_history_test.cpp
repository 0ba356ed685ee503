// The undo history: level by level back through a scripted game, its depth,
// what it does not undo, and what it costs.
#include <gtest/gtest.h>

#include <functional>

#include "runner/state/undo_history.h"

namespace vortan {
namespace {

// A small game in play form: five rooms, objects 0..5 (0 a bag, 1 an
// openable chest, the rest things), four tasks, two events, two characters,
// three variables.
Adventure small_game(int extra_objects = 0) {
    Adventure adv;
    adv.title = "Undo";
    adv.rooms.resize(5);
    adv.objects.resize(static_cast<size_t>(6 + extra_objects));
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        adv.objects[i].location = static_cast<i16>(1 + i % 5);
        adv.objects[i].parent = -1;
        adv.objects[i].weight = 3;
        adv.objects[i].size = 3;
    }
    adv.objects[0].container = 1;
    adv.objects[1].open_state = 5;
    adv.tasks.resize(4);
    adv.events.resize(2);
    adv.events[0].counter = 5;
    adv.events[0].state = 1;
    adv.characters.resize(2);
    adv.characters[0].location = 2;
    adv.characters[1].location = 4;
    adv.variables = {{"a", 0}, {"b", 10}, {"c", -5}};
    adv.player.room = 1;
    adv.player.on_object = -1;
    adv.rooms[0].visited = 1;
    return adv;
}

// One scripted command per entry; each changes a few fields a level holds.
const std::vector<std::function<void(Adventure&)>>& scripted_commands() {
    static const std::vector<std::function<void(Adventure&)>> commands = {
        [](Adventure& a) {  // take the bag
            a.objects[0].location = loc::kHeld;
            a.player.carried_size = 3;
            a.player.carried_weight = 3;
        },
        [](Adventure& a) {  // go east
            a.player.room = 2;
            a.rooms[1].visited = 1;
            a.events[0].counter = 4;
        },
        [](Adventure& a) {  // put thing 2 in the bag
            a.objects[2].location = loc::kInside;
            a.objects[2].parent = 0;
            a.objects[2].seen = 1;
            a.objects[0].weight = 6;
            a.player.carried_weight = 6;
        },
        [](Adventure& a) {  // open the chest; a task scores
            a.objects[1].open_state = 6;
            a.tasks[1].done = 1;
            a.tasks[1].scored = 1;
            a.score = 10;
        },
        [](Adventure& a) {  // sit on the chest, the event moves on, Bob leaves
            a.player.posture = 1;
            a.player.on_object = 1;
            a.events[0].state = 3;
            a.events[0].counter = 0;
            a.events[1].start_task = 2;
            a.events[1].last_task_done = 1;
            a.characters[0].location = kCharDead;
        },
        [](Adventure& a) {  // a task sets variables and the gender
            a.variables[0].value = INT32_MAX;
            a.variables[2].value = INT32_MIN;
            a.player.gender = 1;
            a.score = -3;
        },
        [](Adventure&) {},  // "look": nothing changes
    };
    return commands;
}

TEST(UndoHistory, UndoesLevelByLevelBackToTheStart) {
    Adventure game = small_game();
    UndoHistory history;
    std::vector<Adventure> states{game};
    history.take(game, "Welcome.");
    for (size_t i = 0; i < scripted_commands().size(); ++i) {
        scripted_commands()[i](game);
        states.push_back(game);
        history.take(game, "Reply " + std::to_string(i + 1));
    }
    EXPECT_EQ(history.levels(), static_cast<int>(scripted_commands().size()));

    for (size_t k = states.size() - 1; k-- > 0;) {
        SCOPED_TRACE(k);
        std::string reply;
        ASSERT_TRUE(history.undo(game, reply));
        EXPECT_EQ(reply, k == 0 ? "Welcome." : "Reply " + std::to_string(k));
        EXPECT_TRUE(game == states[k]);
    }
    std::string reply = "untouched";
    EXPECT_FALSE(history.undo(game, reply));
    EXPECT_EQ(reply, "untouched");
    EXPECT_TRUE(game == states[0]);
}

// The rooms, objects and tasks each scripted command changes, as play notes
// them (the player, events, characters and variables are always compared).
void note_scripted_command(size_t command, PlayChanges& changes) {
    switch (command) {
    case 0: changes.object(0); break;
    case 1: changes.room(1); break;
    case 2:
        changes.object(2);
        changes.object(0);
        break;
    case 3:
        changes.object(1);
        changes.task(1);
        break;
    default: break;
    }
}

TEST(UndoHistory, NotedChangesMakeTheLevelsOfTheWholeState) {
    // Snapshots comparing the noted records and the small tables against
    // snapshots comparing everything, on the same commands: the same levels,
    // "look" adding none, and each undo bringing back the same state.
    Adventure noted_game = small_game(), whole_game = small_game();
    UndoHistory noted, whole;
    PlayChanges changes;
    EXPECT_TRUE(noted.take_if_changed(noted_game, changes, "Welcome."));
    EXPECT_TRUE(whole.take_if_changed(whole_game, "Welcome."));
    for (size_t i = 0; i < scripted_commands().size(); ++i) {
        SCOPED_TRACE(i);
        scripted_commands()[i](noted_game);
        note_scripted_command(i, changes);
        scripted_commands()[i](whole_game);
        const std::string reply = "Reply " + std::to_string(i + 1);
        EXPECT_EQ(noted.take_if_changed(noted_game, changes, reply), whole.take_if_changed(whole_game, reply));
        EXPECT_EQ(noted.levels(), whole.levels());
        EXPECT_TRUE(changes.only_noted());
        EXPECT_TRUE(changes.objects().empty());  // the notes are used up
    }
    EXPECT_EQ(noted.levels(), static_cast<int>(scripted_commands().size()) - 1);  // "look" is no level
    while (whole.levels() > 0) {
        std::string noted_reply, whole_reply;
        ASSERT_TRUE(noted.undo(noted_game, noted_reply));
        ASSERT_TRUE(whole.undo(whole_game, whole_reply));
        EXPECT_EQ(noted_reply, whole_reply);
        EXPECT_TRUE(noted_game == whole_game);
    }
    EXPECT_TRUE(noted_game == small_game());
}

TEST(UndoHistory, WithoutNotesOrAfterEverythingTheWholeStateIsCompared) {
    Adventure game = small_game();
    UndoHistory history;
    PlayChanges changes;
    history.take(game, changes, "Welcome.");
    // A change nobody noted is not seen by a snapshot that compares the noted
    // records; a restored game says that everything may have changed.
    game.objects[4].location = loc::kHeld;
    game.tasks[2].done = 1;
    game.rooms[3].visited = 1;
    changes.everything();
    EXPECT_FALSE(changes.only_noted());
    changes.object(4);  // a note adds nothing to "everything"
    EXPECT_TRUE(changes.objects().empty());
    EXPECT_TRUE(history.take_if_changed(game, changes, "Restored."));
    std::string reply;
    ASSERT_TRUE(history.undo(game, reply));
    EXPECT_TRUE(game == small_game());

    // A journal begins with everything, so a new game's first snapshot is whole.
    EXPECT_FALSE(PlayChanges().only_noted());
}

TEST(UndoHistory, NewCommandsAfterAnUndoContinueFromTheRestoredLevel) {
    Adventure game = small_game();
    UndoHistory history;
    history.take(game, "Welcome.");
    scripted_commands()[0](game);
    history.take(game, "Taken.");
    const Adventure after_take = game;
    scripted_commands()[1](game);
    history.take(game, "East.");
    std::string reply;
    ASSERT_TRUE(history.undo(game, reply));
    EXPECT_TRUE(game == after_take);

    scripted_commands()[3](game);  // a different second command
    history.take(game, "Opened.");
    ASSERT_TRUE(history.undo(game, reply));
    EXPECT_EQ(reply, "Taken.");
    EXPECT_TRUE(game == after_take);
    ASSERT_TRUE(history.undo(game, reply));
    EXPECT_EQ(reply, "Welcome.");
    EXPECT_TRUE(game == small_game());
    EXPECT_FALSE(history.undo(game, reply));
}

TEST(UndoHistory, RightAfterTheFirstCommandThereIsNothingToUndo) {
    // The history starts empty; the first command's level has nothing before it.
    Adventure game = small_game();
    UndoHistory history;
    scripted_commands()[0](game);
    history.take(game, "Taken.");
    const Adventure after = game;
    std::string reply;
    EXPECT_FALSE(history.undo(game, reply));
    EXPECT_TRUE(game == after);
}

TEST(UndoHistory, DepthBoundsTheLevelsAndZeroDisablesUndo) {
    struct Case {
        int depth;
        int expected_levels;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{100, 7}, Case{-5, 0}}) {
        SCOPED_TRACE(c.depth);
        Adventure game = small_game();
        UndoHistory history(c.depth);
        std::vector<Adventure> states;
        history.take(game, "0");
        states.push_back(game);
        for (size_t i = 0; i < scripted_commands().size(); ++i) {
            scripted_commands()[i](game);
            history.take(game, std::to_string(i + 1));
            states.push_back(game);
        }
        EXPECT_EQ(history.levels(), c.expected_levels);
        std::string reply;
        for (int k = 1; k <= c.expected_levels; ++k) {
            ASSERT_TRUE(history.undo(game, reply));
            const size_t level = states.size() - 1 - static_cast<size_t>(k);
            EXPECT_EQ(reply, std::to_string(level));
            EXPECT_TRUE(game == states[level]);
        }
        const Adventure before = game;
        EXPECT_FALSE(history.undo(game, reply));
        EXPECT_TRUE(game == before);
    }
}

TEST(UndoHistory, LoweringTheDepthDropsTheOldestLevels) {
    Adventure game = small_game();
    UndoHistory history;
    std::vector<Adventure> states{game};
    history.take(game, "0");
    for (size_t i = 0; i < scripted_commands().size(); ++i) {
        scripted_commands()[i](game);
        history.take(game, std::to_string(i + 1));
        states.push_back(game);
    }
    history.set_depth(2);
    EXPECT_EQ(history.depth(), 2);
    EXPECT_EQ(history.levels(), 2);
    std::string reply;
    ASSERT_TRUE(history.undo(game, reply));
    ASSERT_TRUE(history.undo(game, reply));
    EXPECT_TRUE(game == states[states.size() - 3]);
    EXPECT_FALSE(history.undo(game, reply));

    history.set_depth(0);
    history.take(game, "x");
    EXPECT_EQ(history.levels(), 0);
    EXPECT_EQ(UndoHistory(UndoHistory::kMaxDepth + 1).depth(), UndoHistory::kMaxDepth);
    EXPECT_EQ(UndoHistory().depth(), 100);
}

TEST(UndoHistory, TurnsBattleValuesAndLimitsAreNotUndone) {
    Adventure game = small_game();
    UndoHistory history;
    history.take(game, "Welcome.");
    const Adventure start = game;
    game.turns = 9;
    game.player.stamina = 2;
    game.player.weapon = 3;
    game.player.max_size = 50;
    game.characters[0].stamina = 7;
    game.characters[0].seen = 1;
    game.objects[4].location = loc::kHeld;  // this one is undone
    history.take(game, "Hit.");
    std::string reply;
    ASSERT_TRUE(history.undo(game, reply));
    EXPECT_EQ(game.objects[4].location, start.objects[4].location);
    EXPECT_EQ(game.turns, 9);
    EXPECT_EQ(game.player.stamina, 2);
    EXPECT_EQ(game.player.weapon, 3);
    EXPECT_EQ(game.player.max_size, 50);
    EXPECT_EQ(game.characters[0].stamina, 7);
    EXPECT_EQ(game.characters[0].seen, 1);
}

TEST(UndoHistory, AnotherAdventureStartsTheHistoryAfresh) {
    Adventure game = small_game();
    UndoHistory history;
    history.take(game, "a");
    scripted_commands()[0](game);
    history.take(game, "b");
    ASSERT_EQ(history.levels(), 1);

    Adventure other = small_game(3);
    const Adventure other_before = other;
    std::string reply;
    EXPECT_FALSE(history.undo(other, reply));  // never applied to another shape
    EXPECT_TRUE(other == other_before);
    EXPECT_EQ(history.levels(), 0);

    history.take(other, "c");
    history.take(other, "d");
    EXPECT_EQ(history.levels(), 1);
    history.clear();
    EXPECT_EQ(history.levels(), 0);
    EXPECT_FALSE(history.undo(other, reply));
}

TEST(UndoHistory, ALevelCostsWhatItsCommandChangedNotTheAdventuresSize) {
    // The same commands on a game with 10,000 more objects add the same bytes
    // per level; only the newest state grows with the adventure.
    auto growth = [](int extra_objects) {
        Adventure game = small_game(extra_objects);
        UndoHistory history;
        history.take(game, "");
        history.take(game, "");
        const std::size_t start = history.memory_bytes();
        for (int turn = 0; turn < 50; ++turn) {
            game.objects[static_cast<size_t>(turn % 6)].location = static_cast<i16>(1 + turn % 5);
            game.variables[1].value = turn;
            history.take(game, "");
        }
        return history.memory_bytes() - start;
    };
    EXPECT_EQ(growth(0), growth(10000));
    EXPECT_LT(growth(0), 50u * 100u);
}

}  // namespace
}  // namespace vortan
