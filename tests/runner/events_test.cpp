// Timed events played through the engine: what the player sees turn by turn.
#include "runner/world/events.h"

#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/placement.h"

namespace vortan::testing {
namespace {

// A kitchen and a hall; "z" lets one turn pass. Events get the state and
// counter that loading gives them (their ranges are fixed, so the random
// number does not matter).
struct World {
    AdventureBuilder b;
    int kitchen = b.room("Kitchen", "A warm kitchen.");
    int hall = b.room("Hall", "A cold hall.");
    int coin = b.object("a", "coin", kitchen);

    World() {
        b.start_in(kitchen);
        b.adv.wait_turns = 1;
        b.object_at(coin).seen = 1;
    }

    // An event shown in the kitchen, starting by `start_type`.
    Event& event(u8 start_type, int length) {
        // Only the kitchen is listed as the event's room, so its texts show only when the player
        // is there; the moves test in the hall depends on this.
        int e = b.event("event", "", {kitchen});
        // The reference points into the builder's event list, so each test finishes setting one
        // event before it adds the next.
        Event& ev = b.adv.events[static_cast<size_t>(e)];
        ev.start_type = start_type;
        // Equal minimum and maximum lengths leave nothing to chance: length 3 always runs the same
        // number of turns.
        ev.length_min = ev.length_max = static_cast<i16>(length);
        return ev;
    }
    // A task that can be done and undone: "press <what>" / "release <what>".
    int button(const std::string& what) {
        int t = b.task("press " + what);
        Task& task = b.task_at(t);
        task.completion_msg = "You press the " + what + ".";
        // Being reversible lets "release <what>" mark the task not done again, which the pause,
        // resume and start-task tests need.
        task.reversible = 1;
        task.reverse_commands[0] = "release " + what;
        task.reverse_msg = "You release the " + what + ".";
        return t;
    }

    Adventure build() {
        Adventure adv = b.build();
        // The builder alone does not give events their loaded state, so each one is set up here
        // exactly as loading would set it.
        for (Event& e : adv.events) loaded(e);
        return adv;
    }
    // The state and counter of an event just loaded.
    static void loaded(Event& e) {
        // The start type picks the initial state. For example, an at-once event of length 3 starts
        // running with counter 4. An after-delay event with start_min 2 starts waiting with
        // counter 2. Any other type, such as kStartByTask, waits for its task with counter 0.
        switch (e.start_type) {
        case kStartAtOnce:
            e.state = kEventRunning;
            e.counter = static_cast<i16>(e.length_min + 1);
            break;
        case kStartAfterDelay:
            e.state = kEventWaiting;
            e.counter = e.start_min;
            break;
        default:
            e.state = kEventAwaitingTask;
            e.counter = 0;
            break;
        }
    }
};

// Selector of a pause or resume task: task number t is k = t + 1.
u8 selector(int task_number) { return static_cast<u8>(task_number + 1); }

TEST(Events, AnEventStartingAtOnceRunsItsCourseWithPauseAndResume) {
    World w;
    int button = w.button("button");
    Event& e = w.event(kStartAtOnce, 3);
    e.start_text = "The clock starts.";  // never shown: it was running from the start
    // Move slot 2 is the one made when the event starts, as the moves tests show. Objects are
    // numbered from one, and destination 1 means the player's hands.
    e.move_object[2] = static_cast<i16>(w.coin + 1);
    e.move_dest[2] = 1;
    e.midway_text[0] = "The clock whirrs.";
    e.midway_turns[0] = 1;
    e.finish_text = "The clock strikes.";
    // Pressing the button pauses the event, and releasing it resumes it. Both selectors name the
    // same task, and only the required task state differs.
    e.pause_task = selector(button);
    e.pause_task_state = kTaskCompleted;
    e.resume_task = selector(button);
    e.resume_task_state = kTaskNotCompleted;
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\n"},
        {"press button", "You press the button.\n"},  // paused before it counts
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
        {"release button", "You release the button.\n"},  // resumed, counts again
        {"z", "Time passes...\nThe clock whirrs.\n"},
        {"z", "Time passes...\nThe clock strikes.\n"},
        {"z", "Time passes...\n"},
    });
    const Adventure& adv = game.engine.adv;
    // No restart is set, so after finishing the event stays finished through the last "z".
    EXPECT_EQ(adv.events[0].state, kEventFinished);
    // The event was already running when loaded, so neither its start text nor its start move ever
    // took place.
    EXPECT_EQ(adv.objects[static_cast<size_t>(w.coin)].location, w.kitchen);  // no start move either
}

TEST(Events, PausedAndResumedInOneTurnKeepsRunning) {
    World w;
    int button = w.button("button");
    Event& e = w.event(kStartAtOnce, 3);
    e.finish_text = "The clock strikes.";
    e.pause_task = selector(button);
    // Pressing the button completes a task, so it both pauses and resumes the event in the same
    // turn. The clock strikes on the third "z", as it would without the button.
    e.resume_task = 1;  // any task completed
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"press button", "You press the button.\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nThe clock strikes.\n"},
    });
}

TEST(Events, AnEventAfterADelayStartsFinishesAndRestartsAfterTheDelay) {
    World w;
    Event& e = w.event(kStartAfterDelay, 3);
    e.start_min = e.start_max = 2;
    e.start_text = "A kettle starts to boil.";
    e.looking_text = "The kettle is boiling.";
    e.finish_text = "The kettle whistles.";
    e.restart = kRestartAfterDelay;
    // Sound slot 0 plays with the start text and slot 4 with the finish text. Picture slot 0 shows
    // with the start.
    e.sounds = {"boil.wav", "", "", "", "whistle.wav"};
    e.pictures = {"kettle.png", "", "", "", ""};
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nA kettle starts to boil.\n"},
        {"look", "A warm kitchen.  Also here is a coin.  The kettle is boiling.\n"},
        {"z", "Time passes...\nThe kettle whistles.\n"},  // the look counted a turn
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nA kettle starts to boil.\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nThe kettle whistles.\n"},
    });
    // Each sound appears twice because the event restarts after its delay and runs a second time.
    EXPECT_EQ(game.front.sounds, (std::vector<std::string>{"boil.wav", "whistle.wav", "boil.wav", "whistle.wav"}));
    EXPECT_EQ(game.front.pictures, (std::vector<std::string>{"kettle.png", "kettle.png"}));
    // With kRestartAfterDelay, a finished event goes back to waiting, with the delay of 2 counting
    // down again.
    EXPECT_EQ(game.engine.adv.events[0].state, kEventWaiting);
}

TEST(Events, RestartAtOnceKeepsRunningWithoutItsStartText) {
    World w;
    Event& e = w.event(kStartAfterDelay, 2);
    e.start_min = e.start_max = 1;
    e.start_text = "Drip.";
    e.finish_text = "Drop.";
    // Restarting at once skips both the delay and the start text, so after the first cycle "Drop."
    // comes every second turn.
    e.restart = kRestartAtOnce;
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\nDrip.\n"},
        {"z", "Time passes...\nDrop.\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nDrop.\n"},
    });
}

TEST(Events, AnEventStartedByItsTaskSeesOnlyTheTurnTheTaskIsCompleted) {
    World w;
    int bell = w.button("bell");
    Event& e = w.event(kStartByTask, 3);
    // start_task holds the plain task number, unlike the selectors used for pause and resume.
    e.start_task = static_cast<i16>(bell);
    e.start_text = "A servant appears.";
    e.midway_text = {"The servant bows.", "The servant waits."};
    // Midway texts are keyed by turn: the text for 2 comes before the text for 1, one turn apart.
    e.midway_turns = {2, 1};
    e.finish_text = "The servant leaves.";
    e.sounds = {"", "", "bow.wav", "wait.wav", ""};
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\n"},
        {"press bell", "You press the bell.  A servant appears.\n"},
        {"z", "Time passes...\nThe servant bows.\n"},
        {"z", "Time passes...\nThe servant waits.\n"},
        {"z", "Time passes...\nThe servant leaves.\n"},
        // Finished with a start task: it waits for the task again, but the
        // task stays completed, so there is no new start.
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
    });
    EXPECT_EQ(game.engine.adv.events[0].state, kEventAwaitingTask);
    // Sound slots 2 and 3 play with the two midway texts. The start and finish slots are empty, so
    // they add nothing.
    EXPECT_EQ(game.front.sounds, (std::vector<std::string>{"bow.wav", "wait.wav"}));
    // Undone and done again: a new edge, a new start.
    play_transcript(game, {
        {"release bell", "You release the bell.\n"},
        {"press bell", "You press the bell.  A servant appears.\n"},
    });
}

// Undoing the start task stops a running event without its finish text, even though its length of
// 5 would end within these turns.
TEST(Events, UndoingTheStartTaskSendsARunningEventBackToWaitForIt) {
    World w;
    int bell = w.button("bell");
    Event& e = w.event(kStartByTask, 5);
    e.start_task = static_cast<i16>(bell);
    e.start_text = "Music plays.";
    e.finish_text = "The music ends.";
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"press bell", "You press the bell.  Music plays.\n"},
        {"z", "Time passes...\n"},
        {"release bell", "You release the bell.\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
        {"z", "Time passes...\n"},
    });
    EXPECT_EQ(game.engine.adv.events[0].state, kEventAwaitingTask);
}

TEST(Events, ATaskCompletedBeforeTheEventWaitsForItDoesNotStartIt) {
    World w;
    int bell = w.button("bell");
    Event& e = w.event(kStartAfterDelay, 1);  // waits 3 turns, then runs 1 turn
    e.start_min = e.start_max = 3;
    // A delayed event can also have a start task. The task matters only after the first run, and
    // only a completion that happens while the event is waiting for it starts the event.
    e.start_task = static_cast<i16>(bell);
    e.start_text = "Guests arrive.";
    e.finish_text = "The guests leave.";
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\n"},
        {"press bell", "You press the bell.\n"},  // while the event still waits for its delay
        {"z", "Time passes...\nGuests arrive.  The guests leave.\n"},  // length 1 from waiting
        {"z", "Time passes...\n"},  // now it waits for the task, which was completed before
        {"release bell", "You release the bell.\n"},
        {"press bell", "You press the bell.  Guests arrive.\n"},
        {"z", "Time passes...\nThe guests leave.\n"},
    });
}

TEST(Events, DelaysAndLengthsOfZeroHappenAtOnce) {
    World w;
    Event& at_start = w.event(kStartAfterDelay, 0);
    at_start.start_text = "Lights come on.";
    at_start.finish_text = "The lights flicker.";
    Event& later = w.event(kStartAfterDelay, 0);
    later.start_min = later.start_max = 1;
    later.start_text = "A bell rings.";
    later.finish_text = "The bell stops.";
    later.restart = kRestartAtOnce;
    Game game(w.build());
    const std::string start = game.open();
    // With a delay and length of 0, the event starts and finishes while the game opens, so both
    // texts are in the opening output.
    EXPECT_NE(start.find("Lights come on.  The lights flicker."), std::string::npos) << start;
    play_transcript(game, {
        {"z", "Time passes...\nA bell rings.  The bell stops.\n"},
        {"z", "Time passes...\nThe bell stops.\n"},  // once a turn, not endlessly
        {"z", "Time passes...\nThe bell stops.\n"},
    });
    // events[0] is the at-start event. It has no restart, so it stays finished, while the later
    // one repeats.
    EXPECT_EQ(game.engine.adv.events[0].state, kEventFinished);
}

TEST(Events, TextsShowOnlyInTheEventsRoomsButEverythingElseHappens) {
    World w;
    int chime = w.b.task("ring chime");
    w.b.task_at(chime).completion_msg = "The chime rings.";
    int vase = w.b.object("a", "vase", w.hall);
    Event& e = w.event(kStartAfterDelay, 2);
    e.start_min = e.start_max = 1;
    e.start_text = "The oven heats up.";
    e.finish_text = "The oven pings.";
    e.move_object[0] = static_cast<i16>(vase + 1);
    // The finish task runs even though the player is not in the kitchen. Its completion message is
    // the task's own and still shows.
    e.move_dest[0] = static_cast<i16>(2 + w.kitchen);
    e.finish_task = static_cast<i16>(chime);
    // This puts the player in the hall, replacing the kitchen start set by World.
    w.b.start_in(w.hall);
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\n"},
        {"z", "Time passes...\nThe chime rings.\n"},  // the task's own text is not the event's
    });
    const Adventure& adv = game.engine.adv;
    EXPECT_EQ(adv.objects[static_cast<size_t>(vase)].location, w.kitchen);
    // Tasks are numbered from one, so task number chime is stored at index chime - 1.
    EXPECT_EQ(adv.tasks[static_cast<size_t>(chime - 1)].done, 1);
}

TEST(Events, MovesIntoAndOutOfThePlayersHandsKeepTheCarriedTotals) {
    World w;
    int sword = w.b.object("a", "sword", loc::kHeld);
    w.b.object_at(sword).weight = 27;
    Event& e = w.event(kStartAfterDelay, 2);
    e.start_min = e.start_max = 1;
    e.move_object[2] = static_cast<i16>(w.coin + 1);
    e.move_dest[2] = 1;  // the player's hands
    e.move_object[0] = static_cast<i16>(sword + 1);
    e.move_dest[0] = 0;  // hidden
    e.move_object[1] = static_cast<i16>(w.coin + 1);
    e.move_dest[1] = 2 + w.hall;  // the hall
    Adventure built = w.build();
    // The sword starts out held, so the carried totals are counted before play. The assertion
    // below depends on this.
    recount_carried(built);
    Game game(built);
    game.open();
    // The weapon is set after open(), so the sword is being wielded when the finish move hides it.
    game.engine.adv.player.weapon = static_cast<i16>(sword);
    const Adventure& adv = game.engine.adv;
    ASSERT_EQ(adv.player.carried_weight, 27);
    game.play("z");
    EXPECT_EQ(adv.objects[static_cast<size_t>(w.coin)].location, loc::kHeld);
    EXPECT_EQ(adv.player.carried_size, 18);
    // Taking the coin into the player's hands raises the carried weight from 27 to 36.
    EXPECT_EQ(adv.player.carried_weight, 36);
    EXPECT_EQ(adv.player.weapon, sword);
    game.play("z");
    EXPECT_EQ(adv.objects[static_cast<size_t>(sword)].location, loc::kHidden);
    EXPECT_EQ(adv.objects[static_cast<size_t>(w.coin)].location, w.hall);
    EXPECT_EQ(adv.player.carried_size, 0);
    EXPECT_EQ(adv.player.carried_weight, 0);
    EXPECT_EQ(adv.player.weapon, -1);  // the wielded sword went with it
}

TEST(Events, StaticObjectsMoveByTheirRoomFlags) {
    World w;
    int portrait = w.b.fixture("a", "portrait", {w.hall});
    Event& e = w.event(kStartAfterDelay, 2);
    e.start_min = e.start_max = 1;
    // The middle slot is 0 and moves nothing. Slot 2 moves the portrait at the start, and slot 0
    // moves it at the finish.
    e.move_object = {static_cast<i16>(portrait + 1), 0, static_cast<i16>(portrait + 1)};
    e.move_dest = {static_cast<i16>(2 + w.hall), 0, static_cast<i16>(2 + w.kitchen)};
    Game game(w.build());
    game.open();
    const Object& o = game.engine.adv.objects[static_cast<size_t>(portrait)];
    game.play("z");  // start: only in the kitchen, where the player sees it
    EXPECT_EQ(o.present_in, (std::vector<u8>{0, 1, 0}));
    // The start move brings the portrait into the kitchen, where the player stands, so it is
    // marked seen.
    EXPECT_EQ(o.seen, 1);
    game.play("z");  // finish: also in the hall
    EXPECT_EQ(o.present_in, (std::vector<u8>{0, 1, 1}));
}

TEST(Events, AFinishTaskCanBeUndone) {
    World w;
    int lamp = w.button("lamp");
    Event& e = w.event(kStartAtOnce, 0);
    e.finish_task = static_cast<i16>(lamp);
    e.finish_task_undo = 1;
    e.finish_text = "The lamp goes out.";
    Game game(w.build());
    game.open();
    // The lamp task is marked done by hand after open(), so the finish can undo it.
    game.engine.adv.tasks[static_cast<size_t>(lamp - 1)].done = 1;
    EXPECT_EQ(game.play("z"), "Time passes...\nThe lamp goes out.\n");
    EXPECT_EQ(game.engine.adv.tasks[static_cast<size_t>(lamp - 1)].done, 0);
}

TEST(Events, AFinishTaskThatStartsAnEarlierEventStartsItInTheSameTurn) {
    World w;
    int gong = w.b.task("strike gong");
    w.b.task_at(gong).completion_msg = "The gong sounds.";
    Event& first = w.event(kStartByTask, 2);
    first.start_task = static_cast<i16>(gong);
    first.start_text = "Dinner is served.";
    // The second event finishes on the first turn. Its finish task is the first event's start
    // task, so the first event starts in the same turn even though it comes earlier in the list.
    Event& second = w.event(kStartAtOnce, 0);
    second.finish_text = "The cook is ready.";
    second.finish_task = static_cast<i16>(gong);
    Game game(w.build());
    game.open();
    play_transcript(game, {
        {"z", "Time passes...\nThe cook is ready.  The gong sounds.  Dinner is served.\n"},
        {"z", "Time passes...\n"},
    });
    EXPECT_EQ(game.engine.adv.events[0].state, kEventRunning);
    // After one more turn the first event, with length 2, is still running with counter 1.
    EXPECT_EQ(game.engine.adv.events[0].counter, 1);
}

TEST(Events, NothingHappensOnceTheGameHasEnded) {
    World w;
    Event& e = w.event(kStartAtOnce, 1);
    e.finish_text = "Boom.";
    Game game(w.build());
    game.open();
    game.engine.game.ended = 1;
    // Once the game has ended, neither entry point produces text or counts down. An event index
    // that does not exist is also ignored.
    events_turn(game.engine);
    event_turn(game.engine, 0);
    event_turn(game.engine, 7);  // no such event
    EXPECT_EQ(game.engine.turn.reply_text, "");
    // The counter is still 2, the value loading gives an at-once event of length 1.
    EXPECT_EQ(game.engine.adv.events[0].counter, 2);
}

}  // namespace
}  // namespace vortan::testing
