// The word tests and the cutting of a typed line into commands.
#include <gtest/gtest.h>

#include "runner/turn/command_prep.h"
#include "runner/turn/task_matching.h"
#include "runner/text/words.h"

namespace vortan::runner {
namespace {

// contains_word looks only where the word first begins a word. In "theatre the" that start is
// inside "theatre", so the result is false even though "the" stands alone later. A comma or full
// stop ends a word, letter case is ignored, a phrase of several words is matched as a whole, and
// an empty word never matches.
TEST(WholeWordTest, FirstWordStartDecides) {
    struct Case { const char* word; const char* text; bool expected; };
    const Case cases[] = {
        {"the", "theatre the", false},  // the first word-start occurrence is not a whole word
        {"box", "open box.", true},
        {"box", "open box, then", true},
        {"box", "open boxes", false},
        {"get", "target", false},
        {"get", "get lamp", true},
        {"Lamp", "take LAMP", true},
        {"red box", "take the red box", true},
        {"", "anything", false},
        {"it", "kit", false},
    };
    // The streamed text names the failing case, since every case shares one assertion.
    for (const Case& k : cases) EXPECT_EQ(contains_word(k.word, k.text), k.expected) << k.word << " in " << k.text;
}

// By default replace_word changes every whole-word occurrence and leaves the "get" in "target"
// alone. With false as the last argument it stops after the first. It returns false when nothing
// was replaced, and the text is then left as it was.
TEST(WholeWordTest, ReplaceWordLeavesLettersInsideOtherWords) {
    std::string text = "get target and get it";
    EXPECT_TRUE(replace_word(text, "get", "take"));
    EXPECT_EQ(text, "take target and take it");
    std::string once = "drop it in it";
    EXPECT_TRUE(replace_word(once, "it", "lamp", false));
    EXPECT_EQ(once, "drop lamp in it");
    std::string none = "submit";
    EXPECT_FALSE(replace_word(none, "it", "lamp"));
    EXPECT_EQ(none, "submit");
}

// last_word gives the text after the last space, the whole text when there is no space, and empty
// text for empty text.
TEST(WholeWordTest, Lastword) {
    EXPECT_EQ(last_word("a red"), "red");
    EXPECT_EQ(last_word("some"), "some");
    EXPECT_EQ(last_word(""), "");
}

// Feeds each rest back into split_command until nothing is left, so the commands come out in typed
// order. The loop ends only when split_command returns an empty rest.
std::vector<std::string> commands_of(std::string line) {
    std::vector<std::string> out;
    while (!line.empty()) {
        SplitCommand split = split_command(line);
        out.push_back(split.command);
        line = split.rest;
    }
    return out;
}

// Commas, full stops and the whole word "then" separate commands. A leading "then" gives no empty
// command, "authentic" is not cut at the "then" inside it, and "and" never splits.
TEST(SplitCommand, CommasFullStopsAndThenInTypedOrder) {
    EXPECT_EQ(commands_of("take lamp, drop it then go north. look"),
              (std::vector<std::string>{"take lamp", "drop it", "go north", "look"}));
    EXPECT_EQ(commands_of("then north"), (std::vector<std::string>{"north"}));
    EXPECT_EQ(commands_of("read authentic letter"), (std::vector<std::string>{"read authentic letter"}));
    EXPECT_EQ(commands_of("north then east then up"), (std::vector<std::string>{"north", "east", "up"}));
    EXPECT_EQ(commands_of("take lamp and box"), (std::vector<std::string>{"take lamp and box"}));
}

// number_in_text reads the first signed integer and stops at the first non-digit, so "12abc" gives
// 12. Values beyond the 32-bit range are clamped, 99999999999 to 2147483647. number_word_in_text
// accepts only a whole number word, so "threes" fails.
TEST(Numbers, DigitsAndNumberWords) {
    struct Case { const char* command; bool found; i32 value; };
    const Case digits[] = {
        {"take 50 coins", true, 50},  {"dial -3", true, -3},       {"set dial to 12abc", true, 12},
        {"no number", false, 0},      {"set 99999999999", true, 2147483647},
        {"set -99999999999", true, -2147483647 - 1},
    };
    for (const Case& k : digits) {
        i32 n = 0;
        EXPECT_EQ(number_in_text(k.command, n), k.found) << k.command;
        if (k.found) {
            EXPECT_EQ(n, k.value) << k.command;
        }
    }
    i32 n = -1;
    EXPECT_TRUE(number_word_in_text("take three coins", n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(number_word_in_text("zero", n));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(number_word_in_text("take threes", n));
}

// A star stands for any text, even none, so "take" and "" both match. The fixed parts must end at
// word boundaries, so "takes" and "onto" fail, and letter case is ignored.
TEST(Checkstar, StarsMatchAnyTextIncludingNone) {
    struct Case { const char* text; const char* pattern; bool expected; };
    const Case cases[] = {
        {"take", "take *", true},
        {"take lamp", "take *", true},
        {"take the red lamp", "take *", true},
        {"takes lamp", "take *", false},
        {"on", "* on", true},
        {"turn it on", "* on", true},
        {"turn it onto", "* on", false},
        {"put lamp in box", "put * in *", true},
        {"put in lamp", "put * in *", true},  // a middle segment may occur anywhere
        {"put lamp on box", "put * in *", false},
        {"anything at all", "*", true},
        {"", "*", true},
        {"TAKE Lamp", "take *", true},
        {"drop lamp", "take *", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(star_pattern_matches(k.text, k.pattern), k.expected) << k.pattern << " / " << k.text;
}

}  // namespace
}  // namespace vortan::runner
