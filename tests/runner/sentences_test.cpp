/*
 * Tests the runner's sentence helpers against tables of fixed inputs and outputs: articles, is or
 * are, numbers in words, tag stripping, escapes of typed text, the gap after a sentence, pronouns
 * and capitals. The last test builds a one-object adventure to show that an object's name depends
 * on whether the object was seen.
 */
#include <gtest/gtest.h>

#include "runner/text/sentences.h"
#include "tests/runner/adventure_builder.h"

namespace vortan::runner {
namespace {

// Only a lower-case leading "a", "an" or "some" standing as its own word becomes "the". "A lamp"
// keeps its capital article, "any key" is not an article, and empty text stays empty.
TEST(Sentences, DefiniteArticle) {
    struct Case { const char* in; const char* out; };
    for (const Case& c : {Case{"a", "the"}, Case{"an", "the"}, Case{"some", "the"},
                          Case{"a red ball", "the red ball"}, Case{"an apple", "the apple"},
                          Case{"some coins", "the coins"}, Case{"the box", "the box"},
                          Case{"A lamp", "A lamp"}, Case{"any key", "any key"}, Case{"", ""}})
        EXPECT_EQ(definite(c.in), c.out) << c.in;
}

// The cases fix the verb for each prefix and name pair. "a", "an" and "a pair of" give " is " even
// for "apples" and "trousers". Yet "some bus" gives " are ", while a bare "cactus" and "some
// water" give " is ".
TEST(Sentences, IsOrAre) {
    struct Case { const char* prefix; const char* name; const char* verb; };
    for (const Case& c : {Case{"", "cactus", " is "}, Case{"some", "boxes", " are "},
                          Case{"a", "lens", " is "}, Case{"", "keys", " are "},
                          Case{"some", "bus", " are "}, Case{"an", "apples", " is "},
                          Case{"a pair of", "trousers", " is "}, Case{"the", "coins", " are "},
                          Case{"some", "water", " is "}, Case{"the", "lamp", " is "}})
        EXPECT_EQ(is_or_are(c.prefix, c.name), c.verb) << c.prefix << " " << c.name;
}

// Only zero to twenty are spelled out. From 21 up, and for negatives, the digits are kept.
TEST(Sentences, NumberWords) {
    EXPECT_EQ(number_in_words(0), "zero");
    EXPECT_EQ(number_in_words(7), "seven");
    EXPECT_EQ(number_in_words(13), "thirteen");
    EXPECT_EQ(number_in_words(20), "twenty");
    EXPECT_EQ(number_in_words(21), "21");
    EXPECT_EQ(number_in_words(-3), "-3");
}

// A tag runs from "<" to the next ">". A ">" with no "<" before it stays, a "<" that is never
// closed keeps the rest of the text, and nested tags are all removed.
TEST(Sentences, StripTagsKeepsALoneClosingBracket) {
    EXPECT_EQ(strip_tags("A <b>big</b> room"), "A big room");
    EXPECT_EQ(strip_tags("a > b <i>c</i>"), "a > b c");
    EXPECT_EQ(strip_tags("open <b"), "open <b");
    EXPECT_EQ(strip_tags("<font color=red><b>X</b></font>"), "X");
}

// "<" and ">" become entities and "%" becomes "+percent+". unescape_typed gives back exactly the
// typed text, a bare ">" included.
TEST(Sentences, EscapesOfTypedTextGoBothWays) {
    EXPECT_EQ(escape_typed("<b>50%"), "&lt;b&gt;50+percent+");
    EXPECT_EQ(unescape_typed(escape_typed("<b>50% > 3")), "<b>50% > 3");
}

// Two spaces go after text that does not end in a gap. "Hall. " ends with one space, gets two more
// and so ends with three. Text ending in two spaces, "\r\n" or "<br>" is left alone, as is empty
// text.
TEST(Sentences, ParagraphGap) {
    struct Case { const char* in; const char* out; };
    for (const Case& c : {Case{"", ""}, Case{"Hall.", "Hall.  "}, Case{"Hall.  ", "Hall.  "},
                          Case{"Hall.\r\n", "Hall.\r\n"}, Case{"Hall.<br>", "Hall.<br>"},
                          Case{"Hall. ", "Hall.   "}}) {
        std::string text = c.in;
        add_sentence_gap(text);
        EXPECT_EQ(text, c.out) << '"' << c.in << '"';
    }
}

// The first argument picks he, she or it (0, 1, 2), and true asks for the object form ("her").
// Index 3 is outside the table and gives "".
TEST(Sentences, PronounsAndCapitals) {
    EXPECT_EQ(pronoun_word(0, false), "he");
    EXPECT_EQ(pronoun_word(1, true), "her");
    EXPECT_EQ(pronoun_word(2, false), "it");
    EXPECT_EQ(pronoun_word(3, false), "");
    EXPECT_EQ(capitalise("lamp"), "Lamp");
    EXPECT_EQ(capitalise(""), "");
}

// Before the ball is seen, kDefinite and kAsStored say "that", while kForcedDefinite always names
// it with "the". Once seen, kAsStored keeps the stored prefix "a red". objects[0] is the ball, the
// only object, so index 5 names nothing and gives "".
TEST(Sentences, ObjectNamesDependOnWhetherTheObjectWasSeen) {
    testing::AdventureBuilder b;
    b.room("Hall");
    int ball = b.object("a red", "ball", 1);
    Adventure adv = b.build();
    EXPECT_EQ(object_name(adv, ball, NameMode::kDefinite), "that");
    EXPECT_EQ(object_name(adv, ball, NameMode::kAsStored), "that");
    EXPECT_EQ(object_name(adv, ball, NameMode::kForcedDefinite), "the red ball");
    adv.objects[0].seen = 1;
    EXPECT_EQ(object_name(adv, ball, NameMode::kDefinite), "the red ball");
    EXPECT_EQ(object_name(adv, ball, NameMode::kAsStored), "a red ball");
    EXPECT_EQ(object_name(adv, 5, NameMode::kDefinite), "");
}

}  // namespace
}  // namespace vortan::runner
