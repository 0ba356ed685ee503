// The terminal front end on string streams: plain text, ANSI styles,
// alignment and the questions it reads from its input.
#include <gtest/gtest.h>

#include <sstream>

#include "runner/terminal/terminal_frontend.h"

namespace vortan::runner {
namespace {

// Members are built in declaration order, so `in` and `out` exist before `front` takes them;
// moving `front` above them would hand the front end streams not yet constructed.
struct Terminal {
    explicit Terminal(std::string input = {}, bool styled = false, bool interactive = false)
        : in(std::move(input)), front(in, out, options(styled, interactive)) {}
    // A width of 20 columns gives the alignment test its padding numbers, and the fixed seed 7
    // makes two terminals draw the same random values.
    static TerminalOptions options(bool styled, bool interactive) {
        TerminalOptions o;
        o.styled = styled;
        o.interactive = interactive;
        o.width = 20;
        o.seed = 7;
        return o;
    }
    // The echo flag marks text that repeats a typed command; whether it is shown depends on the
    // interactive option.
    void run(const std::string& text, TextStyle style = {}, bool echo = false) {
        front.append_run(StyledRun{text, style, echo});
    }
    // Flushes first, so that text the front end has not yet written to `out` is part of the
    // result.
    std::string shown() {
        front.flush();
        return out.str();
    }
    std::istringstream in;
    std::ostringstream out;
    TerminalFrontEnd front;
};

// With only the three flags given, the style is text colour 0 and left alignment, which the
// plain-text tests rely on.
TextStyle with(bool bold, bool italic, bool underline, ColourSource source = ColourSource::kText,
               std::uint32_t colour = 0, Align align = Align::kLeft) {
    TextStyle s;
    s.bold = bold;
    s.italic = italic;
    s.underline = underline;
    s.colour_source = source;
    s.colour = colour;
    s.align = align;
    return s;
}

// Without the styled option, styles and colours vanish, markup inside the text is printed as it
// stands and each "\r\n" becomes "\n".
TEST(TerminalFrontEnd, PlainTextDropsStylesAndCarriageReturns) {
    Terminal t;
    t.run("A <b>hall</b>.\r\n");
    t.run("Bold", with(true, true, true, ColourSource::kFont, 0xff0000));
    t.run(" end\r\n");
    EXPECT_EQ(t.shown(), "A <b>hall</b>.\nBold end\n");
}

// Each styled run is wrapped in its escape codes and closed with a reset; italic and underline
// share one code as "3;4", and colour 0xff0010 splits into the bytes 255, 0 and 16 of a 24-bit
// colour.
TEST(TerminalFrontEnd, AnsiStylesOnATerminal) {
    Terminal t({}, true);
    t.run("plain ");
    t.run("b", with(true, false, false));
    t.run("iu", with(false, true, true));
    t.run("red", with(false, false, false, ColourSource::kFont, 0xff0010));
    t.run("typed", with(false, false, false, ColourSource::kCommand, 0xff3232));
    EXPECT_EQ(t.shown(),
              "plain \x1b[1mb\x1b[0m\x1b[3;4miu\x1b[0m\x1b[38;2;255;0;16mred\x1b[0m"
              "\x1b[38;2;255;50;50mtyped\x1b[0m");
}

// Alignment covers the whole line across runs: "Title!" has 6 characters, so (20 - 6) / 2 gives 7
// spaces, "next" gives (20 - 4) / 2 = 8, and right-aligned "r" gets 19.
TEST(TerminalFrontEnd, CentredAndRightAlignedLines) {
    Terminal t;
    t.run("left\r\n");
    t.run("Title", with(false, false, false, ColourSource::kText, 0, Align::kCentre));
    t.run("!\r\nnext", with(true, false, false, ColourSource::kText, 0, Align::kCentre));
    t.run("\r\n", with(false, false, false, ColourSource::kText, 0, Align::kCentre));
    t.run("r\r\n", with(false, false, false, ColourSource::kText, 0, Align::kRight));
    EXPECT_EQ(t.shown(), "left\n       Title!\n        next\n                   r\n");
}

// A script's echo is printed, because no one saw the command typed; at an interactive terminal the
// person's own typing already shows it, so nothing is printed.
TEST(TerminalFrontEnd, TheEchoShowsOnlyWhenNobodyTyped) {
    Terminal script;
    script.run("\r\nlook\r\n", {}, true);
    EXPECT_EQ(script.shown(), "\nlook\n");
    Terminal person({}, false, true);
    person.run("\r\nlook\r\n", {}, true);
    EXPECT_EQ(person.shown(), "");
}

// Each answer is written after its prompt; "maybe" and the empty line are not accepted, so the
// question is asked again with only its button list. A title is joined to the text with ": ", the
// input box's title is not shown, and "f" picks choice 1, "Female".
TEST(TerminalFrontEnd, QuestionsReadTheirAnswers) {
    Terminal t("maybe\ny\n\nc\nAnn\nf\n");
    EXPECT_EQ(t.front.message_box({Icon::kQuestion, "", "Restart?"}, Buttons::kYesNo), Answer::kYes);
    EXPECT_EQ(t.front.message_box({Icon::kQuestion, "Quit", "Save?"}, Buttons::kYesNoCancel),
              Answer::kCancel);
    EXPECT_EQ(t.front.input_box("Please enter your name:", "VORTAN Runner", ""), "Ann");
    EXPECT_EQ(t.front.choose("Please choose the gender of the player", {"Male", "Female"}, 0), 1);
    EXPECT_EQ(t.shown(),
              "Restart? [yes/no] maybe\n [yes/no] y\n"
              "Quit: Save? [yes/no/cancel] \n [yes/no/cancel] c\n"
              "Please enter your name: Ann\n"
              "Please choose the gender of the player [Male/Female] f\n");
}

// When input runs out, a yes/no question answers no, a question that can be cancelled answers
// cancel, and every other question returns nothing.
TEST(TerminalFrontEnd, TheEndOfInputLeavesEveryQuestion) {
    Terminal t("");
    EXPECT_EQ(t.front.message_box({Icon::kQuestion, "", "Restart?"}, Buttons::kYesNo), Answer::kNo);
    EXPECT_EQ(t.front.message_box({Icon::kQuestion, "", "Save?"}, Buttons::kYesNoCancel), Answer::kCancel);
    EXPECT_EQ(t.front.input_box("Name:", "", ""), std::nullopt);
    EXPECT_EQ(t.front.choose("Gender", {"Male", "Female"}, 0), std::nullopt);
    EXPECT_EQ(t.front.open_file({"Open an Adventure", "", "taf", ""}), std::nullopt);
    std::string line;
    EXPECT_FALSE(t.front.read_command(line));
}

// A message box after an unfinished line first ends that line, so its text starts in column 0.
TEST(TerminalFrontEnd, MessagesStartOnANewLine) {
    Terminal t;
    t.run("Loading...");
    t.front.message_box({Icon::kWarning, "Incorrect version", "Too new."}, Buttons::kOk);
    t.run(" Incorrect version.\r\n");
    EXPECT_EQ(t.shown(), "Loading...\nIncorrect version: Too new.\n Incorrect version.\n");
}

// Without a person, wait_key returns at once and leaves "look" unread; an interactive terminal
// consumes the empty line, and once input has run out wait_key returns false.
TEST(TerminalFrontEnd, KeyWaitsOnlyStopForAPerson) {
    Terminal script("look\n");
    EXPECT_TRUE(script.front.wait_key());
    std::string line;
    ASSERT_TRUE(script.front.read_command(line));
    EXPECT_EQ(line, "look");
    Terminal person("\nlook\n", false, true);
    EXPECT_TRUE(person.front.wait_key());
    ASSERT_TRUE(person.front.read_command(line));
    EXPECT_EQ(line, "look");
    EXPECT_FALSE(person.front.wait_key());
}

// The same seed gives the same first value in [0, 1), and reseed restarts the sequence, so the
// draw after it equals the first.
TEST(TerminalFrontEnd, AFixedSeedRepeats) {
    Terminal a, b;
    double first = a.front.random();
    EXPECT_EQ(first, b.front.random());
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
    a.front.random();
    a.front.reseed();
    EXPECT_EQ(a.front.random(), first);
}

}  // namespace
}  // namespace vortan::runner
