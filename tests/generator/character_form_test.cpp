// The character editor's rules: its lists, the value each choice stores,
// the "in the room" text that follows the name, topics, battle values and
// validation.
#include <gtest/gtest.h>

#include "generator/character_form.h"
#include "generator/editing.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

TEST(CharacterFormLists, AreBuiltFromTheAdventureInTableOrder) {
    const Adventure adv = rich_adventure();
    // Each list follows table order, and the first line stands for none, so a form value of 0
    // means hidden or no task.
    EXPECT_EQ(character_position_lines(adv),
              (ChoiceLines{"Hidden", "Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
    EXPECT_EQ(character_alt_task_lines(adv), (ChoiceLines{"- no task selected -", "open door", "light lamp",
                                                          "dig hole", "climb tree", "open blue box"}));
    EXPECT_EQ(character_gender_lines(), (ChoiceLines{"Male", "Female", "Unknown"}));
    EXPECT_EQ(attitude_lines(), (ChoiceLines{"Ally", "Neutral", "Enemy"}));
    // The line texts are compared exactly, including the trailing space on the last speed line.
    EXPECT_EQ(speed_lines(), (ChoiceLines{"Attack Every turn", "Attack most turns", "Attack every second turn",
                                          "Attack one in three", "Attack one in four "}));
    EXPECT_EQ(kill_task_lines(adv).front(), "- no task -");
    EXPECT_EQ(topic_task_lines(adv).front(), "- no task selected -");
    // Five tasks plus the "no task selected" line.
    EXPECT_EQ(topic_task_lines(adv).size(), 6u);
}

TEST(CharacterForm, NewCharactersHaveTheEditorsDefaults) {
    const CharacterForm form = new_character_form();
    EXPECT_EQ(form.here_text, "Someone is here.");
    EXPECT_EQ(form.enter_text, "walks towards you");
    EXPECT_EQ(form.leave_text, "walks off");
    EXPECT_FALSE(form.show_moves);
    EXPECT_EQ(form.gender, 0) << "Male";
    EXPECT_EQ(form.position, 0) << "Hidden";
    // The form's attitude is an index into these lines, and Neutral stores 0.
    EXPECT_EQ(attitude_lines()[static_cast<size_t>(form.attitude)], "Neutral");
    EXPECT_EQ(stored_attitude(form.attitude), 0);
    EXPECT_EQ(form.stamina, 0);
    EXPECT_TRUE(form.walks.empty());
    EXPECT_TRUE(form.topics.empty());
    EXPECT_EQ(character_dialog_caption("", true), "Add a character");
    EXPECT_EQ(character_confirm_caption(true), "Add character");
    EXPECT_EQ(character_dialog_caption("Hamish", false), "Edit character Hamish");
    EXPECT_EQ(character_confirm_caption(false), "Update character");
}

TEST(CharacterForm, TheInTheRoomTextFollowsTheNameUntilTheAuthorChangesIt) {
    CharacterForm form = new_character_form();
    const struct {
        const char* typed;
        const char* name;
        const char* here;
    } typing[] = {{"h", "H", "H is here."}, {"ha", "Ha", "Ha is here."}, {"hamish", "Hamish", "Hamish is here."},
                  {"", "", " is here."}, {"jock", "Jock", "Jock is here."}};
    for (const auto& step : typing) {
        type_name(form, step.typed);
        EXPECT_EQ(form.name, step.name);
        EXPECT_EQ(form.here_text, step.here);
    }
    // Once the text no longer ends in " is here.", typing leaves it alone.
    form.here_text = "Jock leans on the bar.";
    type_name(form, "jockie");
    EXPECT_EQ(form.name, "Jockie");
    EXPECT_EQ(form.here_text, "Jock leans on the bar.") << "the author's own text is kept";
    form.here_text = "Someone else is here.";
    type_name(form, "jo");
    EXPECT_EQ(form.here_text, "Jo is here.") << "a text ending in \" is here.\" follows again";
}

TEST(CharacterForm, AStoredHashShowsAsTheNameIsHere) {
    const Adventure adv = rich_adventure();
    Character ch = adv.characters[0];
    ch.here_text = "#";
    // A stored "#" opens as the name plus " is here.", and that full text is what is stored back.
    EXPECT_EQ(character_form_of(adv, ch).here_text, "Alice is here.");
    EXPECT_EQ(character_from_form(adv, character_form_of(adv, ch), ch).here_text, "Alice is here.");
}

// A label, a change made on the form, and a check on the Character the form stores.
struct EncodingCase {
    const char* what;
    void (*choose)(CharacterForm&);
    bool (*check)(const Character&);
};

TEST(CharacterFormEncodings, EveryChoiceStoresItsValue) {
    const Adventure adv = rich_adventure();  // battles enabled, 5 rooms, 5 tasks
    // Attitude is reordered when stored: Ally (form 0) stores 1, Neutral (form 1) stores 0, and
    // Enemy (2) stays 2.
    const EncodingCase cases[] = {
        {"hidden stores location 0", [](CharacterForm& f) { f.position = 0; },
         [](const Character& c) { return c.location == 0; }},
        {"room 3 stores location 3", [](CharacterForm& f) { f.position = 3; },
         [](const Character& c) { return c.location == 3; }},
        {"the alternative description's task", [](CharacterForm& f) { f.alt_task = 4; },
         [](const Character& c) { return c.alt_task == 4; }},
        {"female stores 1", [](CharacterForm& f) { f.gender = 1; }, [](const Character& c) { return c.gender == 1; }},
        {"unknown stores 2", [](CharacterForm& f) { f.gender = 2; }, [](const Character& c) { return c.gender == 2; }},
        {"ally stores attitude 1", [](CharacterForm& f) { f.attitude = 0; },
         [](const Character& c) { return c.attitude == 1; }},
        {"neutral stores attitude 0", [](CharacterForm& f) { f.attitude = 1; },
         [](const Character& c) { return c.attitude == 0; }},
        {"enemy stores attitude 2", [](CharacterForm& f) { f.attitude = 2; },
         [](const Character& c) { return c.attitude == 2; }},
        {"the last speed stores 4", [](CharacterForm& f) { f.speed = 4; },
         [](const Character& c) { return c.speed == 4; }},
        {"battle values", [](CharacterForm& f) { f.stamina = 12; f.attack = -3; f.defense = 9999; },
         [](const Character& c) { return c.stamina == 12 && c.attack == -3 && c.defense == 9999; }},
        {"the kill task", [](CharacterForm& f) { f.kill_task = 5; },
         [](const Character& c) { return c.kill_task == 5; }},
        {"shown moves keep their texts",
         [](CharacterForm& f) {
             f.show_moves = true;
             f.enter_text = "strides in";
             // CRLF is removed with no space put in its place, so " out" keeps only its own space.
             f.leave_text = "strides\r\n out";
         },
         [](const Character& c) {
             return c.show_moves == 1 && c.enter_text == "strides in" && c.leave_text == "strides out";
         }},
        {"without shown moves the file keeps no texts: the defaults come back",
         [](CharacterForm& f) {
             // With shown moves off, the typed texts are dropped and the defaults are stored.
             f.show_moves = false;
             f.enter_text = "strides in";
         },
         [](const Character& c) {
             return c.show_moves == 0 && c.enter_text == "walks towards you" && c.leave_text == "walks off";
         }},
        {"descriptions lose their line breaks",
         [](CharacterForm& f) {
             f.description = "A tall\r\nman.";
             f.alt_desc = "A short\r\nman.";
             f.here_text = "He\r\n waits.";
         },
         [](const Character& c) {
             return c.description == "A tallman." && c.alt_desc == "A shortman." && c.here_text == "He waits.";
         }},
        {"media pairs go to their entries",
         [](CharacterForm& f) {
             // The enter media pair goes to entry 2 and the leave pair to entry 3.
             f.sounds[kCharacterEnterMedia] = "steps.wav";
             f.pictures[kCharacterLeaveMedia] = "back.jpg";
         },
         [](const Character& c) { return c.sounds[2] == "steps.wav" && c.pictures[3] == "back.jpg"; }},
        {"walks without steps are not stored",
         [](CharacterForm& f) {
             // The first walk has no steps and is dropped; the one with a step is kept.
             f.walks.resize(2);
             f.walks[1].steps = {{2, 1}};
         },
         [](const Character& c) { return c.walks.size() == 1 && c.walks[0].steps.size() == 1; }},
        {"a name is stored with its capital", [](CharacterForm& f) { f.name = "hamish"; },
         [](const Character& c) { return c.name == "Hamish"; }},
    };
    for (const EncodingCase& c : cases) {
        // Each case starts from a new form named Hamish, so only its own change differs.
        CharacterForm form = new_character_form();
        form.name = "Hamish";
        c.choose(form);
        EXPECT_TRUE(c.check(character_from_form(adv, form))) << c.what;
    }
}

TEST(CharacterForm, BattleValuesStayAsStoredWhileBattlesAreDisabled) {
    Adventure adv = rich_adventure();
    adv.battles_enabled = 0;
    EXPECT_FALSE(battles_tab_shown(adv));
    Character bob = adv.characters[1];
    bob.attitude = 2;
    bob.speed = 3;
    bob.kill_task = 2;
    CharacterForm form = character_form_of(adv, bob);
    form.attitude = 0;
    form.stamina = 1;
    form.speed = 0;
    form.kill_task = 0;
    // The third argument is the character being edited; while battles are disabled, its stored
    // battle values win over the form's.
    const Character stored = character_from_form(adv, form, bob);
    EXPECT_EQ(stored.attitude, 2);
    EXPECT_EQ(stored.stamina, 10);
    EXPECT_EQ(stored.speed, 3);
    EXPECT_EQ(stored.kill_task, 2);
    adv.battles_enabled = 1;
    EXPECT_TRUE(battles_tab_shown(adv));
    // Re-enabled, the form's attitude 0 (Ally) is stored as 1.
    EXPECT_EQ(character_from_form(adv, form, bob).attitude, 1);
}

TEST(CharacterForm, AnOpenedCharacterIsStoredBackUnchanged) {
    Adventure adv = rich_adventure();
    Character alice = adv.characters[0];
    alice.gender = 1;
    alice.attitude = 1;
    alice.speed = 2;
    alice.show_moves = 1;
    alice.enter_text = "skips in";
    Walk walk;
    walk.start_task = 1;
    walk.loop = 1;
    walk.meet_object = 2;
    walk.meet_desc = "Alice waves.";
    walk.steps = {{3, 2}, {1, 4}};
    alice.walks = {walk};
    alice.topics.push_back(Topic{"door, key", "It is locked.", 1, "It is open."});
    alice.sounds[1] = "hum.wav##";
    // Opening and storing back must keep every field, walks, topics and the "##" media text
    // included.
    EXPECT_EQ(character_from_form(adv, character_form_of(adv, alice), alice), alice);
}

TEST(CharacterForm, DamagedReferencesShowAsTheFirstLine) {
    const Adventure adv = rich_adventure();
    Character ch = adv.characters[0];
    // Each value lies outside its list: the room, the task, a negative kill task, a speed past
    // five lines, and a topic task of 44.
    ch.location = 12;
    ch.alt_task = 8;
    ch.kill_task = -2;
    ch.speed = 9;
    ch.topics = {Topic{"x", "y", 44, ""}};
    const CharacterForm form = character_form_of(adv, ch);
    EXPECT_EQ(form.position, 0);
    EXPECT_EQ(form.alt_task, 0);
    EXPECT_EQ(form.kill_task, 0);
    EXPECT_EQ(form.speed, 0);
    EXPECT_EQ(form.topics[0].task, 0);
}

TEST(CharacterForm, ANameIsRequired) {
    CharacterForm form = new_character_form();
    const auto problem = character_form_problem(form);
    ASSERT_TRUE(problem.has_value());
    // A missing name is a warning, not an error.
    EXPECT_EQ(problem->icon, Icon::kWarning);
    EXPECT_EQ(problem->text, "You must give the character a name!");
    form.name = "Hamish";
    EXPECT_FALSE(character_form_problem(form).has_value());
}

TEST(Topics, StoreSubjectsInLowerCaseAndRepliesAsOneParagraph) {
    const Adventure adv = rich_adventure();
    const struct {
        TopicForm form;
        Topic stored;
    } cases[] = {
        {{"KEY, Lock", "It is\r\nrusty.", 0, ""}, {"key, lock", "It isrusty.", 0, ""}},
        {{"ÉCLAIR, ÖL", "Yum.", 2, "All\r\ngone."}, {"éclair, öl", "Yum.", 2, "Allgone."}},
        {{"*", "What?", 0, ""}, {"*", "What?", 0, ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(topic_from_form(c.form), c.stored) << c.form.subjects;
    EXPECT_EQ(topic_dialog_caption("Hamish", true), "Add Conversation with Hamish");
    EXPECT_EQ(topic_dialog_caption("Hamish", false), "Edit Conversation with Hamish");
    // A topic task past the task list opens as the "no task" line.
    EXPECT_EQ(topic_form_of(adv, Topic{"a", "b", 9, "c"}).task, 0) << "a task that is not there";
    const Notice question = delete_topic_question(Topic{"key, lock", "", 0, ""});
    EXPECT_EQ(question.icon, Icon::kQuestion);
    EXPECT_EQ(question.title, "Delete subject");
    EXPECT_EQ(question.text, "Are you sure you want to delete subject \"key, lock\"");
}

TEST(Characters, AddedThroughTheFormAreListedByName) {
    Document doc;
    doc.adventure = rich_adventure();
    CharacterForm form = new_character_form();
    type_name(form, "hamish");
    // The rich adventure has three characters, so the new one lands at index 3 and adding it marks
    // the document modified.
    const int index = add_character(doc, character_from_form(doc.adventure, form));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(list_line(doc.adventure, RecordKind::kCharacter, index), "Hamish");
    EXPECT_EQ(doc.adventure.characters[3].here_text, "Hamish is here.");
    EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace vortan::test
