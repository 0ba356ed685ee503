// A long random game with events and walking characters: after every command
// the carried totals, the locations and the counters must still make sense.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/events.h"
#include "runner/world/placement.h"

namespace vortan::testing {
namespace {

// Three linked rooms, five objects, three walking characters and four events, arranged so that
// random commands keep moving things between rooms, hands, containers and characters.
struct SoakWorld {
    AdventureBuilder b;
    int hall = b.room("Hall", "A hall.");
    int kitchen = b.room("Kitchen", "A kitchen.");
    int garden = b.room("Garden", "A garden.");
    int lamp = b.object("a", "lamp", loc::kHeld);
    int coin = b.object("a", "coin", hall);
    int bag = b.object("a", "bag", hall);
    int key = b.object("a", "key", loc::kInside, bag);
    int sword = b.object("a", "sword", kitchen);
    // Set in the constructor because hamish, who carries the pipe, is declared after this member
    // and is not yet initialized at this point.
    int pipe = 0;
    int hamish = b.character("Hamish", hall);
    int rex = b.character("Rex", kitchen, 2);
    int ann = b.character("Ann", garden, 1);

    SoakWorld() {
        b.start_in(hall);
        b.adv.wait_turns = 2;
        b.exit(hall, kNorth, kitchen);
        b.exit(kitchen, kSouth, hall);
        b.exit(hall, kEast, garden);
        b.exit(garden, kWest, hall);
        pipe = b.object("a", "pipe", loc::kCharHeld, hamish);
        b.object_at(bag).container = 1;
        b.object_at(bag).weight = 27 + 9;  // with the key inside
        b.object_at(sword).weapon = 1;
        for (int ob : {coin, bag}) b.object_at(ob).seen = 1;

        // The player moves by tasks (the movement verbs are not this test's business).
        move_task("north", kitchen);
        move_task("south", hall);
        move_task("east", garden);
        move_task("west", hall);
        // The three press tasks can be reversed by "release", and their indices drive the topic,
        // the walks and the events below.
        int button = toggle("button");
        int lever = toggle("lever");
        int bell = toggle("bell");

        Character& h = b.character_at(hamish);
        h.prefix = "the old";
        h.descriptor = "man";
        h.show_moves = 1;
        // The key topic is tied to the button task, and "*" answers any other subject.
        h.topics = {{"key", "The key fits the chest.", static_cast<i16>(button), "Press it again."},
                    {"*", "Hmm.", 0, ""}};
        Walk errand;
        errand.start_task = static_cast<i16>(bell);
        errand.end_task = static_cast<i16>(lever);
        // Walk steps give rooms as index plus one; the errand starts with the bell task, ends with
        // the lever task, and reacts to meeting the player through the button task.
        errand.steps = {{static_cast<i16>(kitchen + 1), 3}, {0, 2}, {static_cast<i16>(garden + 1), 4}};
        errand.meet_player_task = static_cast<i16>(button);
        h.walks = {errand};

        Character& r = b.character_at(rex);
        r.show_moves = 1;
        Walk follow;
        // Rex's and Ann's walks are set to loop, so these two keep supplying moves throughout the
        // run.
        follow.loop = 1;
        follow.steps = {{1, 2}};
        r.walks = {follow};

        Character& a = b.character_at(ann);
        a.show_moves = 1;
        Walk round;
        round.loop = 1;
        round.steps = {{static_cast<i16>(garden + 1), 2}, {static_cast<i16>(hall + 1), 1},
                       {static_cast<i16>(kitchen + 1), 3}};
        round.meet_object = 2;  // the coin
        round.meet_object_task = static_cast<i16>(button);
        a.walks = {round};

        // Events of every start type, with moves into and out of the player's hands.
        add_event(kStartAtOnce, 0, 3, kRestartAfterDelay, [&](Event& e) {
            // Objects are given as index plus one; this at-once event restarts after a delay and
            // keeps handing the coin to the player.
            e.move_object[0] = static_cast<i16>(coin + 1);
            e.move_dest[0] = 1;  // hands
        });
        add_event(kStartAfterDelay, 2, 2, kRestartAfterDelay, [&](Event& e) {
            e.move_object[2] = static_cast<i16>(bag + 1);
            e.move_dest[2] = 1;
            e.move_object[1] = static_cast<i16>(bag + 1);
            e.move_dest[1] = static_cast<i16>(2 + garden);
            // The bag event pauses and resumes on the lever task, and it resumes when that task is
            // not completed.
            e.pause_task = static_cast<u8>(lever + 1);
            e.resume_task = static_cast<u8>(lever + 1);
            e.resume_task_state = kTaskNotCompleted;
        });
        // Started by pressing the button, this event finishes by completing the bell task, which
        // is also the task that starts Hamish's errand.
        add_event(kStartByTask, 0, 1, kNoRestart, [&](Event& e) {
            e.start_task = static_cast<i16>(button);
            e.move_object[2] = static_cast<i16>(lamp + 1);
            e.move_dest[2] = 0;  // hidden
            e.move_object[0] = static_cast<i16>(lamp + 1);
            e.move_dest[0] = 2;  // the player's room
            e.finish_task = static_cast<i16>(bell);
        });
        add_event(kStartAfterDelay, 0, 0, kRestartAfterDelay, [&](Event& e) {
            e.move_object[2] = static_cast<i16>(sword + 1);
            e.move_dest[2] = 1;
            // This event has no delay or length and acts on the lever task when it finishes, with
            // finish_task_undo set; the lever task also gates the bag event and ends the errand.
            e.finish_task = static_cast<i16>(lever);
            e.finish_task_undo = 1;
        });
    }

    // Adds a repeatable task whose completion message echoes the command and whose single action
    // carries the destination room, so the player moves by typing the direction.
    void move_task(const std::string& command, int room) {
        int t = b.task(command);
        Task& task = b.task_at(t);
        task.repeatable = 1;
        task.completion_msg = "You go " + command + ".";
        task.actions = {Action{1, 0, 0, room - 1, 0, ""}};
    }
    int toggle(const std::string& what) {
        int t = b.task("press " + what);
        Task& task = b.task_at(t);
        task.completion_msg = "Click.";
        task.reversible = 1;
        task.reverse_commands[0] = "release " + what;
        task.reverse_msg = "Clack.";
        return t;
    }
    template <typename F>
    void add_event(u8 start_type, int delay, int length, u8 restart, F set) {
        int n = b.event("event", "Something happens.", {hall, kitchen});
        // The reference is taken after b.event has added the event, and nothing in this function
        // adds another one, so it stays valid.
        Event& e = b.adv.events[static_cast<size_t>(n)];
        e.start_type = start_type;
        e.start_min = 0;
        e.start_max = static_cast<i16>(delay);
        e.length_min = 0;
        e.length_max = static_cast<i16>(length);
        e.restart = restart;
        // The event's index appears in its start text, which the soak test searches for to count
        // how often each event starts.
        e.start_text = "Event " + std::to_string(n) + " starts.";
        e.midway_text[0] = "It goes on.";
        e.midway_turns[0] = 1;
        e.finish_text = "It ends.";
        set(e);
        e.state = start_type == kStartAtOnce ? kEventRunning
                  : start_type == kStartAfterDelay ? kEventWaiting : kEventAwaitingTask;
        e.counter = static_cast<i16>(start_type == kStartAtOnce ? length + 1 : start_type == kStartAfterDelay ? delay : 0);
    }
};

// What must hold after every command.
void check_consistent(const Adventure& adv, const std::string& context) {
    // Recounting a copy and comparing it with the original catches any command that moved an
    // object without updating the running totals.
    Adventure recounted = adv;
    recount_carried(recounted);
    ASSERT_EQ(adv.player.carried_size, recounted.player.carried_size) << context;
    ASSERT_EQ(adv.player.carried_weight, recounted.player.carried_weight) << context;
    ASSERT_TRUE(adv.player.weapon == -1 ||
                adv.objects[static_cast<size_t>(adv.player.weapon)].location == loc::kHeld) << context;
    ASSERT_TRUE(adv.valid_room(adv.player.room)) << context;
    // Every object must be in a room, on the player, inside or on an existing object, or with an
    // existing character.
    for (const Object& o : adv.objects) {
        const int l = o.location;
        const bool in_room = adv.valid_room(l);
        const bool on_player = l == loc::kHeld || l == loc::kWorn || l == loc::kHidden;
        const bool in_object = (l == loc::kInside || l == loc::kOn) && o.parent >= 0 &&
                               o.parent < static_cast<int>(adv.objects.size());
        const bool with_character = (l == loc::kCharHeld || l == loc::kCharWorn) && o.parent >= 0 &&
                                    o.parent < static_cast<int>(adv.characters.size());
        ASSERT_TRUE(in_room || on_player || in_object || with_character) << o.name << " at " << l << " " << context;
    }
    for (const Character& c : adv.characters) {
        ASSERT_TRUE(adv.valid_room(c.location) || c.location == 0 || c.location == kCharHiddenByWalk ||
                    c.location == kCharDead) << c.name << " at " << c.location << " " << context;
        // A walk's countdown may reach one past the sum of its step turns; for Hamish's errand
        // that is 3 + 2 + 4, which allows up to 10.
        for (const Walk& w : c.walks) {
            int total = 0;
            for (const WalkStep& s : w.steps) total += s.turns;
            ASSERT_GE(w.countdown, 0) << c.name << " " << context;
            ASSERT_LE(w.countdown, total + 1) << c.name << " " << context;
        }
    }
    for (const Event& e : adv.events) {
        ASSERT_LE(e.state, kEventPaused) << context;
        ASSERT_GE(e.counter, -1) << context;
        // The at-once event meets this bound exactly: its length of 3 gives a starting counter of
        // 4.
        ASSERT_LE(e.counter, std::max(e.length_max, e.start_max) + 1) << context;
    }
}

TEST(PeopleSoak, TenThousandRandomCommandsKeepTheWorldConsistent) {
    SoakWorld world;
    Game game(world.b.build());
    game.open();
    const std::vector<std::string> verbs = {
        "take", "drop", "x", "examine", "ask hamish about", "ask about", "talk to", "give", "hit", "kick",
        "kiss", "where is", "who is", "z", "wait", "look", "north", "south", "east", "west",
        "press", "release", "take pipe from", "attack", "find"};
    const std::vector<std::string> nouns = {"lamp", "coin", "bag", "key", "sword", "pipe", "hamish", "man",
                                            "rex", "ann", "button", "lever", "bell", "weather", "<subject>"};
    // A fixed seed makes every run issue the same commands, so a failure message names a command
    // that can be reproduced.
    std::mt19937 random(20261213);
    auto pick = [&random](const std::vector<std::string>& list) {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
    };
    std::vector<int> starts_seen(world.b.adv.events.size(), 0);
    int character_moves = 0;
    std::vector<i16> rooms_before;
    for (int n = 0; n < 10000; ++n) {
        std::string command = pick(verbs);
        // Adds zero to three words after the verb: a noun, then a "to" phrase and a "with" phrase,
        // which gives many commands that make no sense on purpose.
        const int words = std::uniform_int_distribution<int>(0, 3)(random);
        if (words >= 1) command += " " + pick(nouns);
        if (words >= 2) command += " to " + pick(nouns);
        if (words == 3) command += " with " + pick(nouns);
        rooms_before.clear();
        // Each character's room is recorded before the command and compared afterwards to count
        // moves.
        for (const Character& c : game.engine.adv.characters) rooms_before.push_back(c.location);
        const std::string shown = game.play(command);
        for (size_t e = 0; e < starts_seen.size(); ++e)
            if (shown.find("Event " + std::to_string(e) + " starts.") != std::string::npos) ++starts_seen[e];
        for (size_t c = 0; c < rooms_before.size(); ++c)
            if (game.engine.adv.characters[c].location != rooms_before[c]) ++character_moves;
        const std::string context = "after command " + std::to_string(n) + ": " + command;
        // The game must still be running after every command.
        ASSERT_EQ(game.engine.game.ended, 0) << context;
        check_consistent(game.engine.adv, context);
        // An ASSERT inside check_consistent returns only from that function, so the fatal failure
        // is checked here to stop the loop.
        if (HasFatalFailure()) return;
    }
    // The world did not stand still: every event ran, and the characters walked.
    for (size_t e = 0; e < starts_seen.size(); ++e) EXPECT_GT(starts_seen[e], 0) << "event " << e;
    // More than 1000 character moves over the 10000 commands shows that the walks kept running for
    // the whole game.
    EXPECT_GT(character_moves, 1000);
}

}  // namespace
}  // namespace vortan::testing
