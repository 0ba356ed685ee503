// Authoring a character and an event through the real dialogs, then playing
// the saved file in the Runner's engine: the topics answer, the character
// walks on the turns its walk gives, and the event shows its texts and
// moves its object on the turns its timings give.
#include "editor_dialog_helpers.h"
#include "generator_window_fixture.h"

#include "generator/editing.h"
#include "generator/runner_transcript.h"

namespace vortan::test {
namespace {

class CharacterEventAuthoring : public GeneratorWindowTest {
protected:
    Adventure& adventure() { return window_->session().adventure(); }

    void add_step(QDialog* walk, const QString& place, const QString& turns) {
        run_modal([walk] { press(walk, "&Add"); },
                  [&](QDialog* step) {
                      choose(step, "Where should character move to:", place);
                      retype(step, "How long should they stay here:", turns);
                      press(step, "OK");
                  });
    }

    void add_topic(QDialog* d, const QString& subjects, const QString& reply, const QString& task = {},
                   const QString& alt_reply = {}) {
        run_modal([d] { press(d, "New subject"); },
                  [&](QDialog* topic) {
                      type(topic, "Subject(s):", subjects);
                      type(topic, "Reply to the above:", reply);
                      if (!task.isEmpty()) {
                          choose(topic, "but if task", task);
                          type(topic, "is complete, then show:", alt_reply);
                      }
                      press(topic, "OK");
                  });
    }

    // Two rooms joined north and south, the way north through a door that
    // the task "open door" opens, and a lamp in the hall.
    void build_the_start() {
        Task door;
        door.commands[0] = "open door";
        door.completion_msg = "The door creaks open.";
        ASSERT_EQ(add_task(window_->session().document(), door), 0);
        window_->refresh();
        const QString long_desc = "Long room description:  (This is always displayed, except when [3] is true)";
        run_modal([this] { action("&Room...")->trigger(); },
                  [&](QDialog* d) {
                      type(d, "Short room description:", "hall");
                      type(d, long_desc, "A wide hall.");
                      press(d, "Add room");
                  });
        ui_.answers = {Answer::kYes};  // "Would you like to also move North from Hall to Kitchen?"
        run_modal([this] { action("&Room...")->trigger(); },
                  [&](QDialog* d) {
                      type(d, "Short room description:", "kitchen");
                      type(d, long_desc, "A warm kitchen.");
                      tabs_of(d)->setCurrentIndex(1);
                      choose(d, "Move South to", "Hall");
                      press(d, "Add room");
                  });
        list(RecordKind::kRoom)->select(0);
        run_modal([this] { list(RecordKind::kRoom)->context_menu()->actions()[1]->trigger(); },
                  [](QDialog* d) {
                      tabs_of(d)->setCurrentIndex(1);
                      EXPECT_EQ(control<QComboBox>(d, "Move North to")->currentText(), "Kitchen");
                      choose(d, "Move North to only if", "open door");
                      press(d, "Update room");
                  });
        adventure().tasks[0].rooms = {1, 1};
        run_modal([this] { action("&Object...")->trigger(); },
                  [](QDialog* d) {
                      type(d, "Object Prefix:", "a");
                      type(d, "Object Name:", "brass lamp");
                      type(d, "Alias:", "lamp");
                      tick(d, "Dynamic");
                      choose(d, "Initial position:", "Hall");
                      press(d, "Add object");
                  });
        ASSERT_EQ(adventure().room_count(), 2);
        ASSERT_EQ(adventure().room(1).exits[kNorth], (Exit{2, 1, 0}));
        ASSERT_EQ(adventure().objects.size(), 1u);
    }
};

TEST_F(CharacterEventAuthoring, ATalkingWalkingCharacterAndADoorEventPlayInTheRunner) {
    build_the_start();

    run_modal([this] { action("&Character...")->trigger(); },
              [this](QDialog* d) {
                  type(d, "Name of character:", "hamish");
                  type(d, "Description of character - prefix:", "the old");
                  type(d, "descriptor:", "man");
                  type(d, "Description:", "A grizzled old man.");
                  choose(d, "Initial position:", "Kitchen");
                  tabs_of(d)->setCurrentIndex(1);
                  EXPECT_EQ(control<QLineEdit>(d, "What to show when character is in the room:")->text(),
                            "Hamish is here.");
                  run_modal([d] { press(d, "&Add walk"); },
                            [this](QDialog* walk) {
                                add_step(walk, "Kitchen", "2");
                                add_step(walk, "Hall", "2");
                                tick(walk, "Loop walk when finished");
                                press(walk, "OK");
                            });
                  EXPECT_EQ(control<QListWidget>(d, "Walks")->item(0)->text(), "Kitchen [2]  -> Hall [2]  {L}");
                  tick(d, "Show characters entering/exiting room");
                  tabs_of(d)->setCurrentIndex(2);
                  add_topic(d, "Lamp, Light", "Lamps need oil.");
                  add_topic(d, "door", "It sticks.", "open door", "You opened it, I see.");
                  press(d, "Add character");
              });
    ASSERT_EQ(adventure().characters.size(), 1u);
    EXPECT_EQ(adventure().characters[0].topics[0].subjects, "lamp, light");

    run_modal([this] { action("&Event...")->trigger(); },
              [](QDialog* d) {
                  retype(d, "Short name for this event:", "Draught");
                  tick(d, "After task");
                  choose(d, "Start after task", "open door");
                  retype(d, "Event should last between", "3");
                  tick(d, "Restart this event as soon as it finishes.", false);
                  control<QListWidget>(d, "Only show descriptions if in one of the following rooms:")
                      ->item(0)
                      ->setSelected(true);  // "All rooms"
                  tabs_of(d)->setCurrentIndex(1);
                  type(d, "What to display on event start:", "A cold draught blows through the door.");
                  retype(d, "Display this (first text)", "1");
                  type(d, "turns from event finish (first text)", "The draught grows stronger.");
                  type(d, "What to display on event finish:", "The draught dies down.");
                  tabs_of(d)->setCurrentIndex(2);
                  choose(d, "When the event finishes then (first): Move object", "a brass lamp");
                  choose(d, "When the event finishes then (first): to", "Kitchen");
                  press(d, "Add event");
              });
    ASSERT_EQ(adventure().events.size(), 1u);
    const Event& draught = adventure().events[0];
    EXPECT_EQ(draught.start_type, 3);
    EXPECT_EQ(draught.start_task, 1);
    EXPECT_EQ(draught.length_min, 3);
    EXPECT_EQ(draught.length_max, 3);
    EXPECT_EQ(draught.restart, 0);
    EXPECT_EQ(draught.rooms, (std::vector<u8>{1, 1}));
    EXPECT_EQ(draught.move_object[0], 1);
    EXPECT_EQ(draught.move_dest[0], 4) << "room 2 is stored as 4";

    ui_.save_choices.push_back(chosen(path("Draughty.taf")));
    window_->save_adventure();
    ASSERT_EQ(window_->session().current_file(), path("Draughty.taf"));

    const RunnerTranscript played =
        play_in_runner(path("Draughty.taf"), {"look", "north", "inventory", "ask hamish about the lamp", "open door",
                                              "north", "ask hamish about the door", "look", "look"});
    ASSERT_TRUE(played.loaded) << played.start;
    const std::vector<std::string> expected = {
        // Turn 1: the walk starts in the kitchen, which Hamish is in already.
        "A wide hall.  Also here is a brass lamp.\n",
        // Turn 2: the door is shut, so no way is open.
        "You can't go in any direction!\n",
        // Turn 3: the walk's second step brings him into the hall.
        "You are carrying nothing.  Hamish walks towards you from the north.\n",
        // Turn 4: he is here and answers the first topic.
        "Lamps need oil.\n",
        // Turn 5: the door task starts the event; the walk runs out and starts
        // again in the kitchen.
        "The door creaks open.  Hamish walks off to the north.  A cold draught blows through the door.\n",
        // Turn 6: he stays in the kitchen for the step's two turns.
        "You move north.\nA warm kitchen.  Hamish is here.\n",
        // Turn 7: with the door open the topic gives its other reply; he walks
        // back to the hall; one turn before its end the event's midway text.
        "You opened it, I see.  Hamish walks off to the south.  The draught grows stronger.\n",
        // Turn 8: the event finishes and moves the lamp to the kitchen.
        "A warm kitchen.  The draught dies down.\n",
        // Turn 9: the lamp is here, and the walk loops back to the kitchen.
        "A warm kitchen.  Also here is a brass lamp.  Hamish walks towards you from the south.\n",
    };
    EXPECT_EQ(played.replies, expected);
}

}  // namespace
}  // namespace vortan::test
