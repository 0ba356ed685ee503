// The event editor's rules: its lists, the value each choice stores (room
// destinations shifted by the three lines before the rooms), the linked
// turn numbers, the restart boxes and the defaults of a new event.
#include <gtest/gtest.h>

#include "generator/editing.h"
#include "generator/event_form.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Each list puts fixed lines before the table rows, and the form stores line indexes. Start task t
// is line t after "Any task", pause task t is line t + 1 after two fixed lines, object k is line
// k, and room r is line r + 2 after the three fixed destinations. The finish list is "-no task-"
// plus the five tasks.
TEST(EventFormLists, AreBuiltFromTheAdventureInTableOrder) {
    const Adventure adv = rich_adventure();
    EXPECT_EQ(event_start_task_lines(adv), (ChoiceLines{"Any task", "open door", "light lamp", "dig hole",
                                                        "climb tree", "open blue box"}));
    EXPECT_EQ(event_pause_task_lines(adv), (ChoiceLines{"- no task selected -", "Any task", "open door",
                                                        "light lamp", "dig hole", "climb tree", "open blue box"}));
    EXPECT_EQ(event_task_state_lines(), (ChoiceLines{"Completed", "Not Completed"}));
    // Every object, static or dynamic: line k is object k.
    EXPECT_EQ(event_move_object_lines(adv),
              (ChoiceLines{"- no object selected -", "a statue", "a red box", "a coin", "a vase", "a green box",
                           "a bench", "a blue box", "a hat"}));
    EXPECT_EQ(event_move_destination_lines(adv),
              (ChoiceLines{"Hidden", "Players hands", "Same room as player", "Hall", "Kitchen", "Cellar", "Garden",
                           "Attic"}));
    EXPECT_EQ(event_finish_action_lines(), (ChoiceLines{"Execute task", "Undo task"}));
    EXPECT_EQ(event_finish_task_lines(adv).front(), "-no task-");
    EXPECT_EQ(event_finish_task_lines(adv).size(), 6u);
}

// With 300 tasks the pause list stops at 256 lines, the two fixed lines plus 254 tasks, so every
// line index fits in a byte.
TEST(EventFormLists, PauseTasksGoAsFarAsAByteCanNameThem) {
    Adventure adv;
    adv.tasks.resize(300);
    const ChoiceLines lines = event_pause_task_lines(adv);
    EXPECT_EQ(lines.size(), 256u) << "task t is stored as t + 2 in a byte";
}

// A new event's name counts the existing events plus one, and its room flags are one zero per
// room.
TEST(EventForm, NewEventsAreNamedAfterTheEventsBeforeThem) {
    Adventure adv = rich_adventure();  // three events
    const EventForm form = new_event_form(adv);
    EXPECT_EQ(form.name, "Event 4");
    EXPECT_EQ(form.start, kStartImmediately);
    EXPECT_EQ(form.start_min, 1);
    EXPECT_EQ(form.start_max, 1);
    EXPECT_EQ(form.length_min, 1);
    EXPECT_EQ(form.length_max, 1);
    EXPECT_TRUE(form.restart_at_once);
    EXPECT_FALSE(form.restart_delayed);
    // False here because the start is Immediately.
    EXPECT_FALSE(restart_delayed_enabled(form)) << "the delay box is for \"Between\" only";
    EXPECT_EQ(form.rooms, std::vector<u8>(5, 0));
    adv.events.clear();
    EXPECT_EQ(new_event_name(adv), "Event 1");
}

// Typed turns keep only their leading digits and are clamped to 0..999: "12ab" gives 12, "1000"
// gives 999, and empty, "x" or "-3" give 0. raised_second returns the larger of the two numbers,
// so a first number above the second pulls the second up.
TEST(EventTurns, StayWithinZeroToNineNineNineAsTheyAreTyped) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"0", "0"}, {"999", "999"}, {"1000", "999"}, {"-3", "0"}, {"", "0"}, {"12ab", "12"}, {"x", "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(event_turns_text(c.typed), c.shown) << c.typed;
        // The numeric value agrees with the shown text in every case.
        EXPECT_EQ(std::to_string(event_turns_value(c.typed)), c.shown) << c.typed;
    }
    EXPECT_EQ(raised_second(5, 2), 5) << "typing 5 as the first number while the second is 2";
    EXPECT_EQ(raised_second(2, 5), 5);
    EXPECT_EQ(raised_second(3, 3), 3);
}

// Walks through the restart boxes. Choosing Between does not enable the delay box while restart at
// once is ticked; unticking it does. Ticking the delay box then clears and disables the first box,
// and the event stores 2.
TEST(EventForm, TheRestartBoxesExcludeEachOther) {
    Adventure adv = rich_adventure();
    EventForm form = new_event_form(adv);
    EXPECT_TRUE(restart_at_once_enabled(form));
    choose_start(form, kStartBetween);
    EXPECT_FALSE(restart_delayed_enabled(form)) << "disabled while the other box is ticked";
    tick_restart_at_once(form, false);
    EXPECT_TRUE(restart_delayed_enabled(form));
    tick_restart_delayed(form, true);
    EXPECT_FALSE(form.restart_at_once);
    EXPECT_FALSE(restart_at_once_enabled(form));
    EXPECT_EQ(stored_restart(form), 2);
    EXPECT_EQ(event_from_form(adv, form).restart, 2);

    // "Immediately" and "After task" clear and disable the delay box.
    for (int start : {kStartImmediately, kStartAfterTask}) {
        // A copy, so the start changes in this loop leave form as it was for the steps after it.
        EventForm other = form;
        choose_start(other, start);
        EXPECT_FALSE(other.restart_delayed);
        EXPECT_FALSE(restart_delayed_enabled(other));
        EXPECT_TRUE(restart_at_once_enabled(other));
        // form already had restart at once cleared, so once the delay box is cleared as well,
        // nothing is stored.
        EXPECT_EQ(stored_restart(other), 0);
        tick_restart_delayed(other, true);
        EXPECT_FALSE(other.restart_delayed) << "cannot be ticked there";
    }
    // Ticking the first box clears the delay.
    tick_restart_at_once(form, true);
    EXPECT_FALSE(form.restart_delayed);
    EXPECT_EQ(stored_restart(form), 1);
    tick_restart_at_once(form, false);
    EXPECT_EQ(stored_restart(form), 0);
}

TEST(EventForm, EnablingFollowsTheStartChoice) {
    // A default-constructed form; only choose_start changes it between rows.
    EventForm form;
    const struct {
        int start;
        bool numbers;
        bool task;
    } cases[] = {{kStartImmediately, false, false}, {kStartBetween, true, false}, {kStartAfterTask, false, true}};
    for (const auto& c : cases) {
        choose_start(form, c.start);
        EXPECT_EQ(start_numbers_enabled(form), c.numbers) << c.start;
        EXPECT_EQ(start_task_enabled(form), c.task) << c.start;
    }
}

// One encoding row: choose edits a fresh form and check inspects the Event built from it. Both
// lambdas capture nothing, so they convert to these function pointers.
struct EncodingCase {
    const char* what;
    void (*choose)(EventForm&);
    bool (*check)(const Event&);
};

TEST(EventFormEncodings, EveryChoiceStoresItsValue) {
    const Adventure adv = rich_adventure();  // 5 rooms, 8 objects, 5 tasks
    const EncodingCase cases[] = {
        {"immediately stores start type 1 and no start numbers",
         [](EventForm& f) {
             f.start = kStartImmediately;
             // Set only to show that Immediately stores 0 whatever the form holds.
             f.start_min = 4;
         },
         [](const Event& e) { return e.start_type == 1 && e.start_min == 0 && e.start_max == 0 && e.start_task == 0; }},
        {"between 2 and 6 stores start type 2",
         [](EventForm& f) {
             f.start = kStartBetween;
             f.start_min = 2;
             f.start_max = 6;
         },
         [](const Event& e) { return e.start_type == 2 && e.start_min == 2 && e.start_max == 6; }},
        {"a second start number below the first is raised to it",
         [](EventForm& f) {
             f.start = kStartBetween;
             f.start_min = 7;
             // 7 then 3: the stored range becomes 7 to 7.
             f.start_max = 3;
         },
         [](const Event& e) { return e.start_min == 7 && e.start_max == 7; }},
        {"after task 3 stores start type 3 and task 3",
         [](EventForm& f) {
             f.start = kStartAfterTask;
             f.start_task = 3;
         },
         [](const Event& e) { return e.start_type == 3 && e.start_task == 3 && e.start_min == 0; }},
        {"after any task stores task 0", [](EventForm& f) { f.start = kStartAfterTask; },
         [](const Event& e) { return e.start_type == 3 && e.start_task == 0; }},
        {"a length of 3 to 5", [](EventForm& f) { f.length_min = 3; f.length_max = 5; },
         [](const Event& e) { return e.length_min == 3 && e.length_max == 5; }},
        {"a second length below the first is raised", [](EventForm& f) { f.length_min = 9; f.length_max = 0; },
         [](const Event& e) { return e.length_min == 9 && e.length_max == 9; }},
        {"restart at once stores 1", [](EventForm& f) { tick_restart_at_once(f, true); },
         [](const Event& e) { return e.restart == 1; }},
        {"no restart stores 0", [](EventForm& f) { tick_restart_at_once(f, false); },
         [](const Event& e) { return e.restart == 0; }},
        {"the delay box stores restart 2",
         [](EventForm& f) {
             // The delay box needs Between first; under the other starts the tick is refused.
             choose_start(f, kStartBetween);
             tick_restart_delayed(f, true);
         },
         [](const Event& e) { return e.restart == 2; }},
        {"room 1 as the start move's destination stores 3",
         [](EventForm& f) {
             f.move_object[kStartMove] = 2;
             f.move_dest[kStartMove] = 3;
         },
         [](const Event& e) { return e.move_object[2] == 2 && e.move_dest[2] == 3; }},
        {"the finish moves: the hat to the player's hands, the statue to room 5",
         [](EventForm& f) {
             f.move_object[kFinishMove1] = 8;
             f.move_dest[kFinishMove1] = 1;
             f.move_object[kFinishMove2] = 1;
             f.move_dest[kFinishMove2] = 7;
         },
         [](const Event& e) {
             return e.move_object[0] == 8 && e.move_dest[0] == 1 && e.move_object[1] == 1 && e.move_dest[1] == 7;
         }},
        {"same room as player stores 2",
         [](EventForm& f) {
             f.move_object[kFinishMove1] = 3;
             f.move_dest[kFinishMove1] = 2;
         },
         [](const Event& e) { return e.move_dest[0] == 2; }},
        {"a destination without an object is not stored", [](EventForm& f) { f.move_dest[kStartMove] = 5; },
         [](const Event& e) { return e.move_object[2] == 0 && e.move_dest[2] == 0; }},
        {"pause on any task completed, resume on task 2 not completed",
         [](EventForm& f) {
             f.pause_task = 1;
             f.resume_task = 3;
             f.resume_state = 1;
         },
         [](const Event& e) {
             return e.pause_task == 1 && e.pause_task_state == 0 && e.resume_task == 3 && e.resume_task_state == 1;
         }},
        {"undo task 4 on finish",
         [](EventForm& f) {
             f.finish_action = 1;
             f.finish_task = 4;
         },
         [](const Event& e) { return e.finish_task_undo == 1 && e.finish_task == 4; }},
        {"midway texts and their turns",
         [](EventForm& f) {
             f.midway_turns = {1, 999};
             // The first text loses its break the same way one_paragraph treats typed texts.
             f.midway_text = {"Nearly\r\ndone.", "Just begun."};
         },
         [](const Event& e) {
             return e.midway_turns == std::array<i16, 2>{1, 999} && e.midway_text[0] == "Nearlydone." &&
                    e.midway_text[1] == "Just begun.";
         }},
        {"texts lose their line breaks",
         [](EventForm& f) {
             f.start_text = "It\r\nrains.";
             f.looking_text = "Rain\r\nfalls.";
             f.finish_text = "It\r\nstops.";
         },
         [](const Event& e) {
             return e.start_text == "Itrains." && e.looking_text == "Rainfalls." && e.finish_text == "Itstops.";
         }},
        {"rooms as flagged", [](EventForm& f) { f.rooms = {0, 1, 0, 0, 1}; },
         [](const Event& e) { return e.rooms == std::vector<u8>{0, 1, 0, 0, 1}; }},
        {"media pairs go to their entries",
         [](EventForm& f) {
             // kEventMidway2Media and kEventFinishMedia address sounds[3] and pictures[4] of the
             // stored event.
             f.sounds[kEventMidway2Media] = "bell.wav##";
             f.pictures[kEventFinishMedia] = "end.jpg";
         },
         [](const Event& e) { return e.sounds[3] == "bell.wav##" && e.pictures[4] == "end.jpg"; }},
    };
    for (const EncodingCase& c : cases) {
        // A fresh form per row, so no row's choices carry into the next.
        EventForm form = new_event_form(adv);
        c.choose(form);
        EXPECT_TRUE(c.check(event_from_form(adv, form))) << c.what;
    }
}

TEST(EventForm, ARoomDestinationIsStoredAlikeInNewAndEditedEvents) {
    Document doc;
    doc.adventure = rich_adventure();
    EventForm fresh = new_event_form(doc.adventure);
    fresh.move_object[kStartMove] = 3;
    fresh.move_dest[kStartMove] = 3;  // "Hall", room 1
    const int index = add_event(doc, event_from_form(doc.adventure, fresh));
    EXPECT_EQ(doc.adventure.events[static_cast<size_t>(index)].move_dest[2], 3);

    // Reopened, the same line is shown; choosing it again stores the same.
    EventForm edited = event_form_of(doc.adventure, doc.adventure.events[static_cast<size_t>(index)]);
    EXPECT_EQ(edited.move_dest[kStartMove], 3);
    EXPECT_EQ(event_move_destination_lines(doc.adventure)[static_cast<size_t>(edited.move_dest[kStartMove])], "Hall");
    edited.move_object[kFinishMove1] = 1;
    edited.move_dest[kFinishMove1] = 3;
    // Editing passes a stored event as the third argument; here it is the last event in the table.
    ASSERT_TRUE(edit_event(doc, index, event_from_form(doc.adventure, edited, doc.adventure.events.back())));
    EXPECT_EQ(doc.adventure.events.back().move_dest[0], 3);
    EXPECT_EQ(doc.adventure.events.back().move_dest[2], 3);
}

TEST(EventForm, AnOpenedEventIsStoredBackUnchanged) {
    const Adventure adv = rich_adventure();
    Event ev = adv.events[1];
    ev.start_type = 2;
    ev.start_min = 2;
    ev.start_max = 4;
    ev.restart = 2;
    ev.pause_task = 6;
    ev.pause_task_state = 1;
    ev.resume_task = 1;
    ev.midway_turns = {2, 0};
    ev.midway_text = {"Soon.", ""};
    ev.move_object = {1, 8, 3};
    ev.move_dest = {0, 7, 2};
    ev.finish_task = 5;
    ev.finish_task_undo = 1;
    ev.sounds[0] = "a.wav";
    EXPECT_EQ(event_from_form(adv, event_form_of(adv, ev), ev), ev);

    // The same round trip for an After task event with restart at once.
    Event waiting = adv.events[0];
    waiting.start_type = 3;
    waiting.start_task = 2;
    waiting.restart = 1;
    EXPECT_EQ(event_from_form(adv, event_form_of(adv, waiting), waiting), waiting);
}

TEST(EventForm, DamagedReferencesShowAsTheFirstLine) {
    const Adventure adv = rich_adventure();
    Event ev = adv.events[0];
    ev.start_type = 7;
    ev.start_task = 40;
    ev.pause_task = 200;
    ev.move_object = {20, 2, 0};
    ev.move_dest = {1, 60, 0};
    ev.finish_task = -1;
    ev.length_min = 2000;
    const EventForm form = event_form_of(adv, ev);
    EXPECT_EQ(form.start, kStartImmediately);
    EXPECT_EQ(form.start_task, 0);
    EXPECT_EQ(form.pause_task, 0);
    EXPECT_EQ(form.move_object[0], 0);
    EXPECT_EQ(form.move_dest[0], 0);
    EXPECT_EQ(form.move_object[1], 2);
    EXPECT_EQ(form.move_dest[1], 0);
    EXPECT_EQ(form.finish_task, 0);
    EXPECT_EQ(form.length_min, 999);
}

}  // namespace
}  // namespace vortan::test
