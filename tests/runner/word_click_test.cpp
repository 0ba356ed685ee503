// What a click on a word of the output pane offers, decided from the world
// as it stands: which object or character the word names, where it is, and
// what the input line already holds.
#include <gtest/gtest.h>

#include "runner/tools/word_click.h"
#include "tests/runner/adventure_builder.h"

namespace vortan::testing {
namespace {

using runner::ClickEffect;
using runner::ClickMenu;

// The hall holds the lamp, also called lantern, and Ann, described as "the guard"; the rope and Cy
// are in the cellar. The player's room is set after build to place the player in the hall.
Adventure clicked_world() {
    AdventureBuilder b;
    const int hall = b.room("Hall", "A hall.");
    const int cellar = b.room("Cellar", "A cellar.");
    b.start_in(hall);
    const int lamp = b.object("an", "oil lamp", hall);
    b.object_at(lamp).alias = "lantern";
    b.object("a", "rope", cellar);  // elsewhere: just a word
    const int ann = b.character("Ann", hall, 1);
    b.character_at(ann).descriptor = "the guard";
    b.character("Cy", cellar);  // elsewhere
    Adventure adv = b.build();
    adv.player.room = static_cast<i16>(hall);
    return adv;
}

TEST(WordClick, TheWordDecidesTheMenuOrTheEffect) {
    const Adventure adv = clicked_world();
    // The rows show that the input line matters. After "Open " or "Push " a clicked name is
    // appended as a word, but after "open " the object menu still comes. A direction types itself
    // even after "take ".
    const struct {
        const char* word;
        const char* input_line;
        ClickMenu menu;
        const char* first_caption;  // the menu's first entry
        ClickEffect effect;         // without a menu: what the click does
        const char* text;
    } rows[] = {
        {"lantern", "", ClickMenu::kObject, "Examine the oil lamp", ClickEffect::kType, "Examine the oil lamp"},
        {"Lantern", "", ClickMenu::kNone, "", ClickEffect::kAppend, "Lantern "},  // object names match exactly
        {"ann", "", ClickMenu::kCharacter, "Examine Ann", ClickEffect::kType, "Examine Ann"},
        {"the guard", "", ClickMenu::kCharacter, "Examine Ann", ClickEffect::kType, "Examine Ann"},
        {"Ann", "hit ", ClickMenu::kNone, "", ClickEffect::kAppend, "Ann "},  // a line begun: a word
        {"Cy", "", ClickMenu::kNone, "", ClickEffect::kAppend, "Cy "},        // not here
        {"rope", "", ClickMenu::kNone, "", ClickEffect::kAppend, "rope "},    // not here
        {"North", "", ClickMenu::kNone, "", ClickEffect::kType, "North"},
        {"northwest", "take ", ClickMenu::kNone, "", ClickEffect::kType, "northwest"},
        {"lantern", "Open ", ClickMenu::kNone, "", ClickEffect::kAppend, "lantern "},
        {"Ann", "Push ", ClickMenu::kNone, "", ClickEffect::kAppend, "Ann "},
        {"lantern", "open ", ClickMenu::kObject, "Examine the oil lamp", ClickEffect::kType, "Examine the oil lamp"},
    };
    for (const auto& row : rows) {
        const runner::WordClick click = runner::word_click(adv, row.word, row.input_line);
        EXPECT_EQ(click.menu, row.menu) << row.word << " after '" << row.input_line << "'";
        // ASSERT ends the test at a row with no choices, because front() on an empty vector would
        // be undefined.
        ASSERT_FALSE(click.choices.empty()) << row.word;
        EXPECT_EQ(click.choices.front().caption, row.first_caption) << row.word;
        EXPECT_EQ(click.choices.front().effect, row.effect) << row.word;
        EXPECT_EQ(click.choices.front().text, row.text) << row.word;
        // A click that opens no menu offers exactly one choice.
        if (row.menu == ClickMenu::kNone) {
            EXPECT_EQ(click.choices.size(), 1u) << row.word;
        }
    }
    // An empty word offers nothing.
    EXPECT_TRUE(runner::word_click(adv, "", "").choices.empty());
}

TEST(WordClick, TheObjectMenuTypesTheNameAndTheCharacterMenuWaitsForTheRest) {
    const Adventure adv = clicked_world();
    const std::vector<runner::ClickChoice> object = runner::word_click(adv, "lantern", "").choices;
    // The object menu has three entries: examine, pick up, and type the name.
    ASSERT_EQ(object.size(), 3u);
    EXPECT_EQ(object[1], (runner::ClickChoice{"Pick up the oil lamp", ClickEffect::kType, "Pick up the oil lamp"}));
    // "Type" gives the object's name, whichever of its names was clicked.
    EXPECT_EQ(object[2], (runner::ClickChoice{"Type \"oil lamp\"", ClickEffect::kAppend, "oil lamp"}));

    const std::vector<runner::ClickChoice> person = runner::word_click(adv, "Ann", "").choices;
    ASSERT_EQ(person.size(), 4u);
    // The kFill entries end in a space and leave the line for the player to finish, while kType
    // entries are whole commands.
    EXPECT_EQ(person[1], (runner::ClickChoice{"Ask Ann about...", ClickEffect::kFill, "Ask Ann about "}));
    EXPECT_EQ(person[2], (runner::ClickChoice{"Give Ann...", ClickEffect::kFill, "Give Ann "}));
    EXPECT_EQ(person[3], (runner::ClickChoice{"Hit Ann", ClickEffect::kType, "Hit Ann"}));

    const std::vector<runner::ClickChoice> commands = runner::command_menu();
    // The command menu has seven entries; its last has no effect, and its third fills the line
    // with "Open ".
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[2], (runner::ClickChoice{"Open...", ClickEffect::kFill, "Open "}));
    EXPECT_EQ(commands.back().effect, ClickEffect::kNone);
}

}  // namespace
}  // namespace vortan::testing
