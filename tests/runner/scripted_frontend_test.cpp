// The front end that walkthroughs and fuzzing drive the engine through.
#include <gtest/gtest.h>

#include "runner/scripted/scripted_frontend.h"

namespace {

using namespace vortan::runner;

// Echoed runs (third field true) are not shown, "\r\n" becomes "\n", and a box appears as "Title:
// text" on its own line even after text with no line end. take_shown hands over what has gathered
// and empties it, so the second call gives "".
TEST(ScriptedFrontEnd, ShowsPlainTextWithoutEchoesAndWithBoxes) {
    ScriptedFrontEnd front(1);
    front.append_run({"look", {}, true});
    front.append_run({"A room.\r\nAn exit", {}, false});
    front.message_box({vortan::Icon::kWarning, "Title", "Careful"}, Buttons::kOk);
    front.append_run({"Done.\r\n", {}, false});
    EXPECT_EQ(front.take_shown(), "A room.\nAn exit\nTitle: Careful\nDone.\n");
    EXPECT_EQ(front.take_shown(), "");
}

TEST(ScriptedFrontEnd, AnswersQuestionsInOrder) {
    struct Case {
        const char* answer;  // nullptr: none queued
        Buttons buttons;
        Answer expected;
    };
    // With nothing queued a yes/no question gets Yes, and a lone "N" counts as no. "cancel" gives
    // Cancel only when the box offers it, and gives Yes on a plain yes/no box. An OK box returns
    // Ok whatever is queued.
    for (const Case& c : {Case{nullptr, Buttons::kYesNo, Answer::kYes}, Case{"no", Buttons::kYesNo, Answer::kNo},
                          Case{"N", Buttons::kYesNo, Answer::kNo}, Case{"yes", Buttons::kYesNo, Answer::kYes},
                          Case{"cancel", Buttons::kYesNoCancel, Answer::kCancel},
                          Case{"cancel", Buttons::kYesNo, Answer::kYes},
                          Case{"no", Buttons::kOk, Answer::kOk}}) {
        ScriptedFrontEnd front(1);
        if (c.answer) front.answers.push_back(c.answer);
        EXPECT_EQ(front.message_box({vortan::Icon::kQuestion, "", "Sure?"}, c.buttons), c.expected)
            << (c.answer ? c.answer : "(none)");
        // An OK box asks nothing and leaves the answer for the next question.
        EXPECT_EQ(front.answers.size(), c.buttons == Buttons::kOk ? 1u : 0u);
    }
}

TEST(ScriptedFrontEnd, ChoicesByNameOrNumber) {
    const std::vector<std::string> options = {"Male", "Female"};
    struct Case {
        const char* answer;
        std::optional<int> expected;
    };
    // A name matches whatever its case ("female" gives 1), and a number counts from one ("2" gives
    // 1). "0", "3", a number too large for an int and an unknown word all give no choice.
    for (const Case& c : {Case{"female", 1}, Case{"Male", 0}, Case{"2", 1}, Case{"1", 0}, Case{"3", std::nullopt},
                          Case{"0", std::nullopt}, Case{"99999999999", std::nullopt},
                          Case{"other", std::nullopt}}) {
        ScriptedFrontEnd front(1);
        front.answers.push_back(c.answer);
        EXPECT_EQ(front.choose("Gender", options, 0), c.expected) << c.answer;
    }
    // With no answers queued, choose and input_box both give nullopt, yet each prompt is still
    // recorded in questions in the order asked.
    ScriptedFrontEnd front(1);
    EXPECT_EQ(front.choose("Gender", options, 0), std::nullopt) << "no answer queued";
    EXPECT_EQ(front.input_box("Name?", "", ""), std::nullopt);
    EXPECT_EQ(front.questions, (std::vector<std::string>{"Gender", "Name?"}));
}

// reseed starts the generator again from the seed given to the constructor (5 here), so the draw
// after it repeats the first one.
TEST(ScriptedFrontEnd, ASeedRepeatsAfterReseed) {
    ScriptedFrontEnd front(5);
    const double first = front.random();
    front.random();
    front.reseed();
    EXPECT_EQ(front.random(), first);
}

}  // namespace
