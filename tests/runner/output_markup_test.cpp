// The markup of the output routine, checked on the styled runs it produces.
#include <gtest/gtest.h>

#include "runner/text/markup.h"
#include "runner/output/output.h"
#include "tests/runner/adventure_builder.h"
#include "tests/runner/engine_harness.h"

namespace vortan::runner {
namespace {

using testing::styled;

// Each test gets a fresh one-room game, opened in the constructor so that display can be called at
// once.
struct MarkupTest : ::testing::Test {
    MarkupTest() : game(make()) { game.open(); }
    static Adventure make() {
        testing::AdventureBuilder b;
        b.room("Hall", "A hall.");
        return b.build();
    }
    // Sends the text through display with the given style and renders the captured runs in bracket
    // form, for example a bold run as [b]...[/] and colour 1 as [c1].
    std::string show(const std::string& text, int style = kTextStyle) {
        return styled(game.runs_of([&] { display(game.engine, text, style); }));
    }
    testing::Game game;
};

TEST_F(MarkupTest, StyleTags) {
    struct Case { const char* text; const char* runs; };
    for (const Case& c : {
             // Tags ignore case and nested tags merge into one run ([b i]). Unknown tags vanish
             // but keep their text, a tag left open is closed at the end of the call, and a tag
             // cut off at the end is dropped.
             Case{"plain", "plain"},
             Case{"a <b>bold</b> word", "a [b]bold[/] word"},
             Case{"<I>it</i><u>under</U>", "[i]it[/][u]under[/]"},
             Case{"<b><i>both</b> italic</i>", "[b i]both[/][i] italic[/]"},
             Case{"say <c>hello</c>!", "say [c1]hello[/]!"},
             Case{"one<br>two", "one\ntwo"},
             Case{"<blink>odd</blink> tags", "odd tags"},
             Case{"<b>unclosed", "[b]unclosed[/]"},
             Case{"text <b", "text "},
         })
        EXPECT_EQ(show(c.text), c.runs) << c.text;
}

TEST_F(MarkupTest, TheCallersStyleSetsTheColourForTheWholeCall) {
    // The command style colours every run of the call, bold or not; with style 0 only the <c> span
    // gets colour 1.
    EXPECT_EQ(show("typed <b>x</b>", kCommandStyle), "[c1]typed [/][b c1]x[/]");
    EXPECT_EQ(show("<c>a</c>b", 0), "[c1]a[/]b");
}

TEST_F(MarkupTest, FontTags) {
    struct Case { const char* text; const char* runs; };
    for (const Case& c : {
             // A size of +2 gives s14, so the plain size is 12. Sizes are relative to the
             // enclosing font: -4 inside 20 gives 16. 12.5 rounds to 12 and adds no tag, while
             // 13.5 rounds to 14, so halves go to the even neighbour. Sizes stop at 1, extra
             // </font> tags are ignored, and <c> overrides a font colour.
             Case{"<font color=red size=+2>Big</font> small", "[#ff0000 s14]Big[/] small"},
             Case{"<font colour=\"#00ff80\">x</font>", "[#00ff80]x[/]"},
             Case{"<font color=#ff0>x</font>", "[#000ff0]x[/]"},
             Case{"<font color=1234567>x</font>", "[#ffffff]x[/]"},
             Case{"<font color=zz8800>x</font>", "[#008800]x[/]"},
             Case{"<font color=purple>x</font>", "[#7700bb]x[/]"},
             Case{"<font color=Red>x</font>", "[#0000ed]x[/]"},  // names are case-sensitive: "000Red"
             Case{"<font size=20>a<font size=-4>b</font>c</font>d", "[s20]a[/][s16]b[/][s20]c[/]d"},
             Case{"<font size=12.5>even</font>", "even"},
             Case{"<font size=13.5>even</font>", "[s14]even[/]"},
             Case{"<font size=-40>tiny</font>", "[s1]tiny[/]"},
             Case{"<font face=\"Times New Roman\" size=10>t</font>", "[s10 fTimes New Roman]t[/]"},
             Case{"<font face=Courier>t</font></font></font>u", "[fCourier]t[/]u"},
             Case{"<c><font color=blue>typed</font></c>", "[c1]typed[/]"},
         })
        EXPECT_EQ(show(c.text), c.runs) << c.text;
}

// Each change of alignment opens with a line break, and the closing tag's break is emitted in that
// same alignment.
TEST_F(MarkupTest, AlignmentStartsANewParagraph) {
    // The break belongs to the paragraph it ends.
    EXPECT_EQ(show("<center>Title</center>rest"), "\n[C]Title[/][C]\n[/]rest");
    // The pane keeps its alignment between calls: a call in another alignment breaks the line.
    EXPECT_EQ(show("<right>r"), "\n[R]r[/]");
    EXPECT_EQ(show("<right>more</right>"), "[R]more[/][R]\n[/]");
    // The British spelling is accepted, and an empty centred span still produces its break.
    EXPECT_EQ(show("<centre></centre>"), "\n[C]\n[/]");
}

TEST_F(MarkupTest, ClearAndWaits) {
    auto& front = game.front;
    size_t mark = front.log.size();
    // Waits are counted in tenths: 0.5 gives 5, 30 stops at 100, and 0.04 rounds down to 0. Tag
    // names ignore case.
    display(game.engine, "one<cls>two<waitkey>three<wait 0.5>four<wait 30>five<WAIT 0.04>six", kTextStyle);
    EXPECT_EQ(game.since(mark), "one{cls}two{waitkey}three{wait 5}four{wait 100}five{wait 0}six");
    // Only <waitkey> waits for a key, and once the call ends the output is back in the normal wait
    // state.
    EXPECT_EQ(front.waits_for_key, 1);
    EXPECT_EQ(game.engine.output.wait_state, WaitState::kNormal);
}

TEST_F(MarkupTest, TypedTextIsEchoedAsTyped) {
    // The typed line is echoed as typed, in colour 1 between line breaks, so "<b>" and "%" are not
    // read as markup.
    auto runs = game.runs_of([&] { game.engine.enter("<b>50%"); });
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(runs[0].echo);
    EXPECT_EQ(styled({runs[0]}), "[c1]\n<b>50%\n[/]");
}

TEST(Markup, HexPairs) {
    EXPECT_EQ(hex_byte("0f"), 15);
    EXPECT_EQ(hex_byte("0F"), 15);
    EXPECT_EQ(hex_byte("ff"), 255);
    EXPECT_EQ(hex_byte("1a"), 26);
    // A pair with any non-hex character gives 0, which is why "zz8800" above becomes #008800.
    EXPECT_EQ(hex_byte("0z"), 0);
    EXPECT_EQ(hex_byte("g1"), 0);
    EXPECT_EQ(colour_value("#102030"), 0x102030u);
    EXPECT_EQ(colour_value("turquoise"), 0x00ffffu);
}

TEST(Markup, LeadingNumbers) {
    EXPECT_DOUBLE_EQ(leading_number("2.5x"), 2.5);
    EXPECT_DOUBLE_EQ(leading_number("  -3"), -3.0);
    EXPECT_DOUBLE_EQ(leading_number("x3"), 0.0);
    // Only the part before the exponent is read, so "1e400" gives 1. For the same reason "<wait
    // 1e9>" waits 1 second, which is 10 tenths, and a negative wait becomes 0.
    EXPECT_DOUBLE_EQ(leading_number("1e400"), 1.0);
    EXPECT_EQ(wait_tenths("<wait 1e9>"), 10);
    EXPECT_EQ(wait_tenths("<wait -5>"), 0);
}

}  // namespace
}  // namespace vortan::runner
