// Completion of the word being typed.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "runner/tools/completion.h"

namespace vortan::testing {
namespace {

// A study with a lamp (alias "light"), a letter to read, a desk fixed in
// place, a ring held, a scarf worn, a sword never seen; Hamish the old man
// here, Morag elsewhere.
Adventure study() {
    AdventureBuilder b;
    int here = b.room("Study");
    int away = b.room("Hall");
    int lamp = b.object("a", "lamp", here);
    b.object_at(lamp).alias = "light";
    int letter = b.object("a", "letter", here);
    b.object_at(letter).readable = 1;
    int desk = b.fixture("a", "desk", {here});
    int ring = b.object("a", "ring", loc::kHeld);
    int scarf = b.object("a", "scarf", loc::kWorn);
    b.object("a", "sword", here);
    int ham = b.character("Hamish", here);
    b.character_at(ham).descriptor = "man";
    b.character_at(ham).seen = 1;
    int morag = b.character("Morag", away);
    b.character_at(morag).seen = 1;
    b.start_in(here);
    Adventure adv = b.build();
    for (int ob : {lamp, letter, desk, ring, scarf}) adv.objects[static_cast<size_t>(ob)].seen = 1;
    adv.player.room = static_cast<i16>(here);
    return adv;
}

TEST(Completion, WordsOfferedAsTyped) {
    const Adventure adv = study();
    struct Case { const char* typed; const char* line; const char* added; };
    const Case cases[] = {
        {"nor", "north", "th"},
        {"northe", "northeast", "ast"},
        {"northw", "northwest", "est"},
        {"a", "ask", "sk"},             // no minimum
        {"ag", "again", "ain"},         // "again" from two letters
        {"s", "south", "outh"},         // the verbs before it need more letters
        {"sta", "stand", "nd"},
        {"stat", "status", "us"},
        {"wh", "where is", "ere is"},
        {"NOR", "NORth", "th"},          // compared in lower case; the typed letters stay
        {"read le", "read letter", "tter"},
        {"take la", "take lamp", "mp"},
        {"take li", "take light", "ght"},
        {"get the la", "get the lamp", "mp"},
        {"the ha", "the hamish", "mish"},  // characters in lower case after "the"
        {"find mo", "find morag", "rag"},
        {"ask Ha", "ask Hamish", "mish"},
        {"ask m", "ask man", "an"},
        {"x de", "x desk", "sk"},
        {"x ha", "x hamish", "mish"},
        {"drop ri", "drop ring", "ng"},
        {"wear sc", "wear scarf", "arf"},  // worn objects after the held ones
        {"remove sc", "remove scarf", "arf"},
        {"give ri", "give ring to", "ng to"},
        {"give ha", "give hamish", "mish"},
    };
    for (const Case& c : cases) {
        std::optional<runner::Completion> done = runner::complete_word(adv, c.typed);
        ASSERT_TRUE(done.has_value()) << c.typed;
        EXPECT_EQ(done->line, c.line) << c.typed;
        EXPECT_EQ(done->added, c.added) << c.typed;
    }
}

TEST(Completion, TheFirstWordThatFitsWinsOrNothing) {
    const Adventure adv = study();
    struct Case { const char* typed; const char* line; };  // "" when nothing is offered
    const Case cases[] = {
        {"", ""},               // nothing typed
        {"take ", ""},          // the word is not begun
        {"north", ""},          // typed in full: "northeast" is not offered
        {"in", ""},             // "in" comes before "inventory"
        {"inv", "inventory"},
        {"ki", "kick"},         // "kick" comes before "kill"
        {"kil", "kill"},
        {"take lamp", ""},
        {"take ri", ""},        // held already
        {"take de", ""},        // fixed in place
        {"take sw", ""},        // never seen
        {"read la", ""},        // not readable
        {"ask mo", ""},         // not here
        {"remove ri", ""},      // held, not worn
        {"dance wi", ""},       // no list after "dance"
        {"x  la", ""},          // two spaces: no word before the last
    };
    for (const Case& c : cases) {
        std::optional<runner::Completion> done = runner::complete_word(adv, c.typed);
        EXPECT_EQ(done ? done->line : "", c.line) << c.typed;
    }
}

TEST(Completion, VerbMinimums) {
    const Adventure adv = study();
    // "e": "eat" needs two letters, "east" none.
    EXPECT_EQ(runner::complete_word(adv, "e")->line, "east");
    EXPECT_EQ(runner::complete_word(adv, "ea")->line, "eat");
    // "c": "clean" and "climb" need three letters; "close" none.
    EXPECT_EQ(runner::complete_word(adv, "c")->line, "close");
    EXPECT_EQ(runner::complete_word(adv, "cle")->line, "clean");
    EXPECT_EQ(runner::completion_candidates(adv, "").size(), 78u);
}

}  // namespace
}  // namespace vortan::testing
