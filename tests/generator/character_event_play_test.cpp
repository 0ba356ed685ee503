// What the character and event editors store means what the author chose
// when the Runner plays it: forms filled as the dialogs fill them, saved,
// and played in the engine.
#include <gtest/gtest.h>

#include "file_session_fixture.h"
#include "generator/character_form.h"
#include "generator/editing.h"
#include "generator/event_form.h"
#include "generator/walk_form.h"
#include "model/taf_file.h"
#include "runner_transcript.h"

namespace vortan::test {
namespace {

class FormsPlay : public FileSessionTest {
protected:
    // A hall with a cellar below it, and a pebble in the cellar.
    void SetUp() override {
        FileSessionTest::SetUp();
        Room hall;
        hall.short_desc = "Hall";
        hall.long_desc = "A wide hall.";
        hall.exits[kDown].dest = 2;
        Room cellar;
        cellar.short_desc = "Cellar";
        cellar.long_desc = "A damp cellar.";
        cellar.exits[kUp].dest = 1;
        doc_.adventure.rooms = {hall, cellar};
        Object pebble;
        pebble.prefix = "a";
        pebble.name = "pebble";
        pebble.location = 3 + 2;  // in the cellar
        pebble.size = pebble.weight = 2;
        doc_.adventure.objects = {pebble};
    }

    std::vector<std::string> play(const std::vector<std::string>& commands) {
        EXPECT_TRUE(save_adventure(path("forms.taf"), doc_.adventure, kNoPassword).ok);
        const RunnerTranscript played = play_in_runner(path("forms.taf"), commands);
        EXPECT_TRUE(played.loaded) << played.start;
        return played.replies;
    }

    Document doc_;
};

TEST_F(FormsPlay, AnEventDelayedBetweenTwoNumbersMovesItsObjectToTheChosenRoomAndStartsAgain) {
    EventForm form = new_event_form(doc_.adventure);
    choose_start(form, kStartBetween);
    form.start_min = form.start_max = 2;
    form.length_min = form.length_max = 2;
    tick_restart_at_once(form, false);
    tick_restart_delayed(form, true);
    form.rooms = {1, 1};
    form.start_text = "A bell rings.";
    form.finish_text = "The bell stops.";
    form.move_object[kStartMove] = 1;  // the pebble
    form.move_dest[kStartMove] = 3;    // "Hall"
    form.move_object[kFinishMove1] = 1;
    form.move_dest[kFinishMove1] = 0;  // "Hidden"
    add_event(doc_, event_from_form(doc_.adventure, form));
    ASSERT_EQ(doc_.adventure.events[0].restart, 2);
    ASSERT_EQ(doc_.adventure.events[0].move_dest[2], 3);

    // The room view comes before the events' turn.
    const std::vector<std::string> expected = {
        "A wide hall.\n",
        // After two turns' delay it starts, and the pebble comes to the hall.
        "A wide hall.  A bell rings.\n",
        // Started from waiting, it runs one turn less than its length; at
        // its end the pebble is hidden.
        "A wide hall.  Also here is a pebble.  The bell stops.\n",
        // The delay again, and it starts once more.
        "A wide hall.\n",
        "A wide hall.  A bell rings.\n",
        "A wide hall.  Also here is a pebble.  The bell stops.\n",
    };
    EXPECT_EQ(play({"look", "look", "look", "look", "look", "look"}), expected);
}

TEST_F(FormsPlay, AWalkStepFollowsThePlayerAndAHiddenStepTakesTheCharacterAway) {
    CharacterForm form = new_character_form();
    type_name(form, "tess");
    form.gender = 1;
    form.position = 2;  // "Cellar"
    form.show_moves = true;
    std::vector<Walk> walks;
    Walk walk;
    walk.steps = {step_from_dialog(1, 2), step_from_dialog(0, 1)};  // "Follow player" 2 turns, "Hidden" 1
    walk.loop = 1;
    ASSERT_TRUE(confirm_walk(walks, std::nullopt, walk).has_value());
    form.walks = walks;
    add_character(doc_, character_from_form(doc_.adventure, form));
    EXPECT_EQ(walk_line(doc_.adventure, doc_.adventure.characters[0].walks[0]),
              "Follow Player [2]  -> Hidden [1]  {L}");

    // The room view comes before the characters' turn.
    const std::vector<std::string> expected = {
        // The first step: she follows the player up from the cellar.
        "A wide hall.  Tess walks towards you from below.\n",
        "A wide hall.  Tess is here.\n",
        // The hidden step takes her away without a word.
        "A wide hall.  Tess is here.\n",
        // The walk again: she comes from nowhere.
        "A wide hall.  Tess walks towards you.\n",
    };
    EXPECT_EQ(play({"look", "look", "look", "look"}), expected);
}

}  // namespace
}  // namespace vortan::test
