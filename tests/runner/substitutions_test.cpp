// Every reference an author can write between percent signs.
#include <gtest/gtest.h>

#include "runner/output/output.h"
#include "runner/output/substitutions.h"
#include "runner/state/play_clock.h"
#include "tests/runner/adventure_builder.h"
#include "tests/runner/engine_harness.h"

namespace vortan::runner {
namespace {

// Each test gets a game already opened on the adventure from make(). Tests then show text through
// display and read only the output it added.
struct SubstitutionTest : ::testing::Test {
    // make() runs in the member initialiser, so the static object and character numbers are filled
    // before any test body reads them.
    SubstitutionTest() : game(make()) {
        // The adventure asks for the player's name (prompt_name), and this queued input answers
        // it, so %player% shows "Ann".
        game.front.inputs.push_back("Ann");
        game.open();
    }
    static Adventure make() {
        testing::AdventureBuilder b;
        b.title("Quest").intro("Hi.").show_first_room();
        int hall = b.room("Hall", "A hall.");
        b.adv.player.prompt_name = 1;
        b.adv.max_score = 50;
        b.adv.score = 7;
        lamp = b.object("a brass", "lamp", hall);
        box = b.object("a", "box", hall);
        b.object_at(box).container = 1;
        // In %status_% an open_state of 6 reads "open" and 5 reads "closed". A closed container
        // lists nothing for %in_%.
        b.object_at(box).open_state = 6;
        b.object("a", "key", loc::kInside, box);
        b.object("some", "coins", loc::kInside, box);
        table = b.object("a", "table", hall);
        b.object_at(table).surface = 1;
        b.object("a", "cup", loc::kOn, table);
        desk = b.object("the", "desk", hall);
        b.object_at(desk).surface = 1;
        b.object_at(desk).container = 1;
        b.object("a", "pen", loc::kOn, desk);
        b.object("a", "ruler", loc::kInside, desk);
        b.object("an", "eraser", loc::kInside, desk);
        b.object("a", "stamp", loc::kInside, desk);
        safe = b.object("a", "safe", hall);
        b.object_at(safe).open_state = 5;
        bob = b.character("Bob", hall, 0);
        b.character("Sue", hall, 1);
        b.variable("gold", 12);
        // A variable named "score" does not replace the built-in %score%: "shadowed: %score%"
        // still shows the adventure score, 7.
        b.variable("score", 99);
        b.variable("lives", -2);
        // "Also here, here." shows as "Ici, there.". The longer phrase is replaced whole before
        // "here" can take part of it.
        b.adv.language_resources = {{"here", "there"}, {"Also here", "Ici"}};  // the longest first
        return b.build();
    }
    // Recording the log length before display and returning only what came after keeps each case
    // apart from the text shown when the game opened.
    std::string show(const std::string& text) {
        size_t mark = game.front.log.size();
        display(game.engine, text, kTextStyle);
        return game.since(mark);
    }

    // Static so that the static make() can set them. Every fixture builds the same adventure, so
    // the values are the same each time.
    static inline int lamp, box, table, desk, safe, bob;
    testing::Game game;
};

// %time% counts from the clock reading when the game opened, so 75 added seconds show as 75.
// %t_gold% spells 12 as "twelve" but leaves -2 in digits. Unknown names, a lone "%", and object or
// character references with nothing referenced stay as written. %number% with nothing set is 0.
TEST_F(SubstitutionTest, GameValues) {
    game.engine.adv.turns = 4;
    game.front.seconds_since_midnight += 75;  // play began at the clock reading of the start
    struct Case { const char* text; const char* shown; };
    for (const Case& c : {
             Case{"%player% has %score% of %maxscore% after %turns% turns.", "Ann has 7 of 50 after 4 turns."},
             Case{"%time% seconds", "75 seconds"},
             Case{"%title% by %author%, %modified%", "Quest by Tester, 01 Jan 2026"},
             Case{"%gold% gold, %t_gold% coins, %lives% lives, %t_lives%", "12 gold, twelve coins, -2 lives, -2"},
             Case{"shadowed: %score%", "shadowed: 7"},
             Case{"%nothing% and 50%", "%nothing% and 50%"},
             Case{"%object% %theobject% %character% %heshe%", "%object% %theobject% %character% %heshe%"},
             Case{"%number% is %t_number%", "0 is zero"},
             Case{"Also here, here.", "Ici, there."},
         })
        EXPECT_EQ(show(c.text), c.shown) << c.text;
}

// A reference at the start of the text or after ".", "!" or "?" is capitalised, and elsewhere it
// is not. %object% keeps the stored "a brass", while %theobject% uses "the". Bob's gender 0 gives
// "he" and "him".
TEST_F(SubstitutionTest, TheReferencedObjectAndCharacter) {
    game.engine.turn.referenced_object = lamp;
    game.engine.turn.referenced_character = bob;
    game.engine.turn.referenced_number = 3;
    struct Case { const char* text; const char* shown; };
    for (const Case& c : {
             Case{"You see %object%.", "You see a brass lamp."},
             Case{"%theobject% is lit.", "The brass lamp is lit."},
             Case{"Fine.  %theobject% glows! %object%? %theobject%.", "Fine.  The brass lamp glows! A brass lamp? The brass lamp."},
             Case{"%character% waves; %heshe% smiles at %himher%.", "Bob waves; he smiles at him."},
             Case{"Take %number% or %t_number%.", "Take 3 or three."},
         })
        EXPECT_EQ(show(c.text), c.shown) << c.text;
    // Naming the object through a reference marks it seen.
    EXPECT_EQ(game.engine.adv.objects[static_cast<size_t>(lamp)].seen, 1);
}

// Even an unseen object is named in full by %theobject%, not "that", and the naming then marks it
// seen.
TEST_F(SubstitutionTest, TheReferenceMarksTheObjectSeen) {
    game.engine.turn.referenced_object = box;
    game.engine.adv.objects[static_cast<size_t>(box)].seen = 0;
    EXPECT_EQ(show("%theobject%"), "The box");
    EXPECT_EQ(game.engine.adv.objects[static_cast<size_t>(box)].seen, 1);
}

// The name after in_ may carry the prefix ("%in_a box%"). %onin_% joins what is on and what is
// inside into one sentence. A surface with nothing inside gives "" for %in_%. The lamp has no open
// state, so %status_lamp% stays as written.
TEST_F(SubstitutionTest, ContentsAndStatus) {
    struct Case { const char* text; const char* shown; };
    for (const Case& c : {
             Case{"[%in_box%]", "[A key and some coins are inside the box.]"},
             Case{"[%in_a box%]", "[A key and some coins are inside the box.]"},
             Case{"[%on_table%]", "[A cup is on the table.]"},
             Case{"[%onin_desk%]", "[A pen is on the desk, and inside is a ruler, an eraser and a stamp.]"},
             Case{"[%in_desk%]", "[Inside the desk is a ruler, an eraser and a stamp.]"},
             Case{"[%in_table%]", "[]"},
             Case{"%status_box% %status_safe% %status_lamp%", "open closed %status_lamp%"},
         })
        EXPECT_EQ(show(c.text), c.shown) << c.text;
    // Closing the box hides its contents: %in_box% then gives nothing.
    game.engine.adv.objects[static_cast<size_t>(box)].open_state = 5;
    EXPECT_EQ(show("[%in_box%] %status_box%"), "[] closed");
}

// The play clock adds whole days to the seconds. Starting at 86390 on day 0 and reading 20 on day
// 1 gives 86400 - 86390 + 20 = 30. Day 3 adds two more days of 86400 seconds.
TEST_F(SubstitutionTest, PlayTimeGoesOnPastMidnight) {
    game.front.seconds_since_midnight = 86390;
    start_play_clock(game.engine);
    game.front.days = 1;
    game.front.seconds_since_midnight = 20;
    EXPECT_EQ(seconds_played(game.engine), 30);
    game.front.days = 3;  // a game left open over days
    EXPECT_EQ(seconds_played(game.engine), 2 * 86400 + 30);
}

}  // namespace
}  // namespace vortan::runner
