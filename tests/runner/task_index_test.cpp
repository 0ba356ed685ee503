// The pattern index against the full scan of the tasks: over random and
// adversarial commands on the benchmark adventures, the bundled adventures
// and a table of awkward patterns, the task chosen, the reply and every
// effect of the match must be the same whether the matcher tries the tasks
// the index offers or every task.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "examples/examples.h"
#include "large_adventure.h"
#include "random_commands.h"
#include "runner/turn/task_matching.h"

namespace vortan::testing {
namespace {

const Adventure& large_adventure() {
    static const Adventure adv = in_play_form(bench::make_large_adventure());
    return adv;
}

const Adventure& fifty_task_adventure() {
    static const Adventure adv = [] {
        bench::LargeAdventureSize size;
        size.tasks = 50;
        return in_play_form(bench::make_large_adventure(size));
    }();
    return adv;
}

// Patterns that test the edges of the index: stars and references at the
// start, fixed starts that are prefixes of one another or of a word, case,
// spaces, the after-reply pattern, reverse patterns, and tasks that are
// done, repeatable, reversible, restricted or not available everywhere.
Adventure awkward_patterns() {
    AdventureBuilder b;
    const int hall = b.room("Hall", "A bare hall.");
    const int cellar = b.room("Cellar", "A damp cellar.");
    b.start_in(hall);
    const int lamp = b.object("a", "lamp", hall);
    const int box = b.object("a red", "box", hall);
    b.object_at(box).alias = "chest";
    b.object_at(lamp).seen = 1;
    b.object_at(box).seen = 1;
    b.object("an", "old lamp", cellar);
    b.character("Anna", hall);
    b.variable("dial", 7);
    b.exit(hall, Direction::kDown, cellar);
    b.exit(cellar, Direction::kUp, hall);
    const std::vector<std::vector<std::string>> patterns = {
        {"take *"},
        {"* on"},
        {"put * in *"},
        {"open %object%"},
        {"&&"},
        {"*"},
        {"%character%, hello"},
        {"set dial to %number%", "turn dial %t_number%"},
        {"say %dial%", "say %t_dial%"},
        {"TAKE LAMP"},
        {"take lamp", "take the lamp"},
        {"take"},
        {"t"},
        {"#secret"},
        {"look  at *"},
        {" lead"},
        {"take lamp "},
        {"ta*"},
        {"%object%"},
        {"go %object% now"},
        {"x %object% *"},
        {"use %object% with %object%"},
        {"rub %object% *", "rub *"},
        {"%number% *"},
        {"all"},
        {"take all"},
        {"wave"},
        {"wave"},
        {"wave %object%"},
        {"a*b*c"},
        {"tak"},
        {"go %character%"},
    };
    std::vector<int> numbers;
    for (const auto& list : patterns) {
        const int t = b.task(list[0]);
        for (size_t j = 1; j < list.size(); ++j) b.task_at(t).commands[j] = list[j];
        b.task_at(t).completion_msg = "Task " + std::to_string(t) + " done.";
        b.task_at(t).repeat_msg = "Task " + std::to_string(t) + " again.";
        numbers.push_back(t);
    }
    // Every third task repeatable, every fourth reversible with a reverse
    // pattern, every fifth done, every seventh restricted to the second task
    // being done.
    for (size_t k = 0; k < numbers.size(); ++k) {
        Task& task = b.task_at(numbers[k]);
        task.repeatable = k % 3 == 0;
        if (k % 4 == 0) {
            task.reversible = 1;
            task.reverse_commands[0] = k % 8 == 0 ? "close %object%" : "un" + task.commands[0];
            task.reverse_commands[1] = "&&";
            task.reverse_msg = "Task " + std::to_string(numbers[k]) + " undone.";
        }
        task.done = k % 5 == 0;
        if (k % 7 == 0) task.restrictions.push_back(Restriction{2, 2, 0, 0, "Not yet."});
    }
    Adventure adv = b.build();
    // A few tasks only in one room.
    for (size_t k = 0; k < adv.tasks.size(); k += 6) adv.tasks[k].rooms[static_cast<size_t>(cellar - 1)] = 0;
    return adv;
}

// Everything a match may change.
struct MatchOutcome {
    int answer = 0;
    std::string reply;
    bool cant_do_here = false;
    int referenced_object = -1, referenced_character = -1;
    i32 referenced_number = 0;
    std::vector<u8> done;
    bool operator==(const MatchOutcome&) const = default;
};

MatchOutcome outcome_of(EngineState& engine, int answer) {
    MatchOutcome out{answer, engine.turn.reply_text, engine.turn.cant_do_here, engine.turn.referenced_object,
                     engine.turn.referenced_character, engine.turn.referenced_number, {}};
    for (const Task& task : engine.adv.tasks) out.done.push_back(task.done);
    return out;
}

std::string describe(const MatchOutcome& o) {
    return "task " + std::to_string(o.answer) + ", reply \"" + o.reply + "\", can't do here " +
           std::to_string(o.cant_do_here) + ", object " + std::to_string(o.referenced_object) + ", character " +
           std::to_string(o.referenced_character) + ", number " + std::to_string(o.referenced_number);
}

// Both matchers from the same state, for every kind of match, on `count`
// commands; between commands the player moves, objects are seen or not and
// tasks are done or not, so that every rule of the match is met.
void compare_matchers(const Adventure& adventure, int count) {
    const unsigned seed = test_seed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (VORTAN_TEST_SEED repeats it)");
    Game game(adventure);
    game.open();
    EngineState& engine = game.engine;
    CommandMaker commands(adventure, seed);
    std::mt19937 dice(seed ^ 0x9E3779B9u);
    const auto roll = [&dice](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
    for (int c = 0; c < count; ++c) {
        Adventure& adv = engine.adv;
        if (roll(4) == 0 && adv.room_count() > 0) adv.player.room = static_cast<i16>(roll(adv.room_count()) + 1);
        for (int k = 0; k < 5 && !adv.objects.empty(); ++k)
            adv.objects[static_cast<size_t>(roll(static_cast<int>(adv.objects.size())))].seen = static_cast<u8>(roll(2));
        for (int k = 0; k < 5 && !adv.tasks.empty(); ++k)
            adv.tasks[static_cast<size_t>(roll(static_cast<int>(adv.tasks.size())))].done = static_cast<u8>(roll(2));
        const std::string text = commands.next();
        for (const TaskMatch match : {TaskMatch::kProbe, TaskMatch::kPlayer, TaskMatch::kAfterReply}) {
            engine.turn.command_after_synonyms = text;
            engine.turn.reply_text = roll(3) == 0 ? "Earlier reply." : "";
            const MatchOutcome before = outcome_of(engine, 0);
            const auto restore = [&] {
                engine.turn.reply_text = before.reply;
                engine.turn.cant_do_here = before.cant_do_here;
                engine.turn.referenced_object = before.referenced_object;
                engine.turn.referenced_character = before.referenced_character;
                engine.turn.referenced_number = before.referenced_number;
                for (size_t t = 0; t < adv.tasks.size(); ++t) adv.tasks[t].done = before.done[t];
            };
            const MatchOutcome indexed = outcome_of(engine, matching_task(engine, text, match));
            restore();
            const MatchOutcome scanned = outcome_of(engine, matching_task_by_full_scan(engine, text, match));
            restore();
            ASSERT_EQ(indexed, scanned) << "command \"" << text << "\", match " << static_cast<int>(match)
                                        << "\n indexed: " << describe(indexed) << "\n scanned: " << describe(scanned);
        }
    }
}

// Two games, one matching through the index and one trying every task, play
// the same commands: every reply and the whole state after them agree.
void compare_games(const Adventure& adventure, int count) {
    const unsigned seed = test_seed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (VORTAN_TEST_SEED repeats it)");
    Game indexed(adventure), scanned(adventure);
    scanned.engine.turn.patterns.scan_every_task = true;
    ASSERT_EQ(indexed.open(), scanned.open());
    CommandMaker commands(adventure, seed);
    for (int c = 0; c < count; ++c) {
        const std::string text = commands.next();
        ASSERT_EQ(indexed.play(text), scanned.play(text)) << "command " << c << ": \"" << text << "\"";
        if (c % 50 == 49 || c + 1 == count) {
            ASSERT_TRUE(indexed.engine.adv == scanned.engine.adv) << "after command " << c << ": \"" << text << "\"";
            ASSERT_EQ(indexed.engine.game.ended, scanned.engine.game.ended);
        }
    }
}

TEST(TaskIndex, MatchesAsTheFullScanOnTheLargeAdventure) { compare_matchers(large_adventure(), 1500); }
TEST(TaskIndex, MatchesAsTheFullScanOnTheFiftyTaskAdventure) { compare_matchers(fifty_task_adventure(), 1500); }
TEST(TaskIndex, MatchesAsTheFullScanOnTheBundledAdventures) {
    compare_matchers(in_play_form(examples::cloak_of_darkness()), 3000);
    compare_matchers(in_play_form(examples::showcase()), 3000);
}
TEST(TaskIndex, MatchesAsTheFullScanOnAwkwardPatterns) { compare_matchers(awkward_patterns(), 20000); }

TEST(TaskIndex, PlaysAsTheFullScanOnTheLargeAdventure) { compare_games(large_adventure(), 400); }
TEST(TaskIndex, PlaysAsTheFullScanOnTheBundledAdventures) {
    compare_games(in_play_form(examples::cloak_of_darkness()), 2000);
    compare_games(in_play_form(examples::showcase()), 2000);
}
TEST(TaskIndex, PlaysAsTheFullScanOnAwkwardPatterns) { compare_games(awkward_patterns(), 5000); }

// A star at the end may match nothing: the fixed start "take " is met by the
// command "take" and a space, so the command alone triggers the task.
TEST(TaskIndex, StarAtTheEndMayMatchNothing) {
    AdventureBuilder b;
    b.start_in(b.room("Hall", "A bare hall."));
    const int take = b.task("take *");
    b.task_at(take).completion_msg = "You take whatever there is.";
    b.task_at(take).repeatable = 1;
    const int turn = b.task("* on");
    b.task_at(turn).completion_msg = "Something turns on.";
    b.task_at(turn).repeatable = 1;
    Game game(b.build());
    game.open();
    play_transcript(game, {
        {"take", "You take whatever there is.\n"},
        {"take lamp", "You take whatever there is.\n"},
        {"on", "Something turns on.\n"},
        {"lights on", "Something turns on.\n"},
    });
}

// Another adventure put in play brings its own patterns.
TEST(TaskIndex, AnotherAdventureBringsItsOwnPatterns) {
    AdventureBuilder first, second;
    first.start_in(first.room("Hall", "A bare hall."));
    second.start_in(second.room("Hall", "A bare hall."));
    first.task_at(first.task("dance")).completion_msg = "You dance.";
    second.task_at(second.task("sing")).completion_msg = "You sing.";
    RecordingFrontEnd front;
    const Adventure one = first.build(), two = second.build();
    Engine engine(front, {}, [&](const std::string& path, Adventure& adv, const std::function<double()>&) {
        adv = path == "one.taf" ? one : two;
        PlayLoad load;
        load.status = PlayLoadStatus::kLoaded;
        return load;
    });
    ASSERT_TRUE(engine.open_adventure("one.taf"));
    EXPECT_EQ(matching_task(engine, "dance", TaskMatch::kPlayer), 0);
    ASSERT_TRUE(engine.open_adventure("two.taf"));
    EXPECT_EQ(matching_task(engine, "dance", TaskMatch::kPlayer), kNoTask);
    EXPECT_EQ(matching_task(engine, "sing", TaskMatch::kPlayer), 0);
}

}  // namespace
}  // namespace vortan::testing
