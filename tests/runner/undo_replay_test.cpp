// Undo after many random commands: the Runner's snapshots compare only the
// records play noted as changed; a history that compares the whole state
// after every command is the reference. Stepping back one command at a time
// must bring back exactly the state each command left, as the reference
// does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "examples/examples.h"
#include "random_commands.h"
#include "runner/state/undo_history.h"
#include "runner/text/words.h"

namespace vortan::testing {
namespace {

// The first field in which two states differ among those undo brings back,
// or "" when they agree.
std::string undone_fields_differ(const Adventure& a, const Adventure& b) {
    const auto differ = [](const std::string& what, long long x, long long y) {
        return x == y ? std::string() : what + ": " + std::to_string(x) + " against " + std::to_string(y);
    };
    std::string d;
    const Player &p = a.player, &q = b.player;
    if (!(d = differ("score", a.score, b.score)).empty()) return d;
    if (!(d = differ("player room", p.room, q.room)).empty()) return d;
    if (!(d = differ("player on object", p.on_object, q.on_object)).empty()) return d;
    if (!(d = differ("player posture", p.posture, q.posture)).empty()) return d;
    if (!(d = differ("player gender", p.gender, q.gender)).empty()) return d;
    if (!(d = differ("carried size", p.carried_size, q.carried_size)).empty()) return d;
    if (!(d = differ("carried weight", p.carried_weight, q.carried_weight)).empty()) return d;
    for (size_t r = 0; r < a.rooms.size(); ++r)
        if (!(d = differ("room " + std::to_string(r + 1) + " visited", a.rooms[r].visited, b.rooms[r].visited)).empty())
            return d;
    for (size_t k = 0; k < a.objects.size(); ++k) {
        const Object &o = a.objects[k], &m = b.objects[k];
        const std::string name = "object " + o.name + " ";
        if (!(d = differ(name + "location", o.location, m.location)).empty()) return d;
        if (!(d = differ(name + "seen", o.seen, m.seen)).empty()) return d;
        if (!(d = differ(name + "parent", o.parent, m.parent)).empty()) return d;
        if (!(d = differ(name + "open state", o.open_state, m.open_state)).empty()) return d;
        if (!(d = differ(name + "weight", o.weight, m.weight)).empty()) return d;
    }
    for (size_t t = 0; t < a.tasks.size(); ++t) {
        if (!(d = differ("task " + std::to_string(t + 1) + " done", a.tasks[t].done, b.tasks[t].done)).empty()) return d;
        if (!(d = differ("task " + std::to_string(t + 1) + " scored", a.tasks[t].scored, b.tasks[t].scored)).empty())
            return d;
    }
    for (size_t e = 0; e < a.events.size(); ++e) {
        const Event &x = a.events[e], &y = b.events[e];
        const std::string name = "event " + x.name + " ";
        if (!(d = differ(name + "counter", x.counter, y.counter)).empty()) return d;
        if (!(d = differ(name + "state", x.state, y.state)).empty()) return d;
        if (!(d = differ(name + "start task", x.start_task, y.start_task)).empty()) return d;
        if (!(d = differ(name + "last task done", x.last_task_done, y.last_task_done)).empty()) return d;
    }
    for (size_t c = 0; c < a.characters.size(); ++c)
        if (!(d = differ("character " + a.characters[c].name + " location", a.characters[c].location,
                         b.characters[c].location))
                 .empty())
            return d;
    for (size_t v = 0; v < a.variables.size(); ++v)
        if (!(d = differ("variable " + a.variables[v].name, a.variables[v].value, b.variables[v].value)).empty())
            return d;
    return {};
}

// Commands that leave the game or open files are not what is tested here,
// nor journeys ("go to"), which take a level at every step.
bool plays_on(const std::string& command) {
    std::string lower;
    for (const char ch : command) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    lower.erase(0, std::min(lower.find_first_not_of(' '), lower.size()));
    for (const char* word : {"undo", "quit", "restart", "restore", "load", "save", "q", "goto"})
        if (contains_word(word, lower)) return false;
    return !starts_with(lower, "go ");
}

// Plays `count` random commands, keeping a copy of the state after each
// command that made an undo level and a reference history that compares
// the whole state; then undoes step by step back to the start. Gives the
// levels undone (none when the game ended first).
int undo_back_to_the_start(const Adventure& adventure, int count, unsigned seed) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " (VORTAN_TEST_SEED repeats it)");
    Game game(adventure);
    game.open();
    Adventure& adv = game.engine.adv;
    UndoHistory reference;
    const auto take_reference = [&reference](const Adventure& state, const std::string& reply) {
        return reference.take_if_changed(state, reply);  // the whole state compared
    };
    take_reference(adv, "");
    std::vector<Adventure> states{adv};
    CommandMaker commands(adventure, seed);
    for (int played = 0; played < count && game.engine.game.ended == kPlaying;) {
        const std::string command = commands.next();
        if (!plays_on(command)) continue;
        ++played;
        const int levels_before = game.engine.undo_history.levels();
        game.play(command);
        const bool changed = take_reference(adv, game.engine.turn.reply_text);
        EXPECT_EQ(game.engine.undo_history.levels(), reference.levels())
            << "after \"" << command << "\" (" << levels_before << " levels before)";
        if (changed) states.push_back(adv);
        EXPECT_EQ(undone_fields_differ(adv, states.back()), "") << "after \"" << command << "\"";
        if (::testing::Test::HasFailure()) return 0;
    }
    if (game.engine.game.ended != kPlaying) return 0;  // the game was won or lost: no more commands
    int undone = 0;

    while (game.engine.undo_history.levels() > 0) {
        Adventure by_reference = adv;
        std::string reply;
        EXPECT_TRUE(reference.undo(by_reference, reply));
        states.pop_back();
        game.play("undo");
        SCOPED_TRACE(std::to_string(states.size()) + " states left");
        EXPECT_EQ(undone_fields_differ(adv, states.back()), "");
        by_reference.turns = adv.turns;  // "undo" is a turn too, and turns are not undone
        EXPECT_TRUE(adv == by_reference);
        if (++undone > count || ::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(reference.levels(), 0);
    return undone;
}

// Ten games, each with seeds of its own; some may end before the commands
// run out, but not all.
TEST(UndoReplay, UndoesRandomCommandsOnTheShowcase) {
    const unsigned seed = test_seed();
    int undone = 0;
    for (unsigned run = 0; run < 10; ++run)
        undone += undo_back_to_the_start(in_play_form(examples::showcase()), 90, seed + run);
    EXPECT_GT(undone, 0);
}

TEST(UndoReplay, UndoesRandomCommandsInTheCloakOfDarkness) {
    const unsigned seed = test_seed();
    int undone = 0;
    for (unsigned run = 0; run < 10; ++run)
        undone += undo_back_to_the_start(in_play_form(examples::cloak_of_darkness()), 90, seed + run);
    EXPECT_GT(undone, 0);
}

}  // namespace
}  // namespace vortan::testing
