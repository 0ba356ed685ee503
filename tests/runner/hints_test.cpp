// "hint": the questions offered, the hints shown and what they cost.
#include <gtest/gtest.h>

#include <string>

#include "tests/runner/engine_harness.h"
#include "tests/runner/game_state_fixture.h"

namespace vortan::testing {
namespace {

// The values match the one-based task numbers, in the order hint_adventure creates the tasks.
enum HintTask { kDoor = 1, kGarden, kDone, kElsewhere };

Adventure hint_adventure() {
    AdventureBuilder b;
    b.room("Hall", "A stone hall.");
    b.room("Garden", "A green garden.");
    auto hinted = [&b](const std::string& command, const std::string& question, const std::string& subtle,
                       const std::string& sledgehammer, i32 points) {
        const int number = b.task(command);
        Task& t = b.task_at(number);
        t.hint_question = question;
        t.hint_subtle = subtle;
        t.hint_sledgehammer = sledgehammer;
        // The scoring action comes first, because points_of reads the points from actions[0].
        t.actions = {score_points(points), add_to_variable(0, 1)};
        return number;
    };
    b.variable("count", 0);
    hinted("open door", "How do I open the door?", "Look for a key.", "Pull the lever.", 10);
    hinted("dig", "What about the garden?", "Dig.", "", -3);
    hinted("wave", "Done already?", "Wave.", "", 4);
    hinted("swim", "Where can I swim?", "Not here.", "", 4);
    Adventure adv = b.build();
    // The "wave" task starts out done, so its question is never offered.
    adv.tasks[kDone - 1].done = 1;
    // The "swim" task is open only in the garden. The player is in the hall, so the menu lists
    // only the first two questions.
    adv.tasks[kElsewhere - 1].rooms.assign(2, 0);
    adv.tasks[kElsewhere - 1].rooms[1] = 1;  // the garden only
    adv.max_score = 20;
    return adv;
}

i32 points_of(const Game& game, int task) { return game.engine.adv.tasks[static_cast<size_t>(task - 1)].actions[0].subject; }

struct HintsTest : ::testing::Test {
    Game game{hint_adventure()};
    void SetUp() override { game.open(); }
    // The choice and the answer are queued before "hint" runs, because the front end hands out
    // queued answers in order. A nullopt choice means no number is entered.
    std::string hint(std::optional<std::string> choice, std::optional<Answer> another = std::nullopt) {
        game.front.inputs.push_back(std::move(choice));
        if (another) game.front.answers.push_back(*another);
        return game.play("hint");
    }
};

TEST_F(HintsTest, OffersTheOpenTasksOfThisRoomAndWarnsOnce) {
    EXPECT_EQ(hint(std::nullopt), "Good decision.\n");
    EXPECT_EQ(game.front.notices.front().text,
              "Each subtle hint will halve the points you can get from completing that task.\r\n"
              "Additional hints will mean you won't score at all.");
    EXPECT_EQ(game.front.questions.back(),
              "1. How do I open the door?\r\n2. What about the garden?\r\n"
              "Which hint would you like (its number, or nothing for none)?");
    const size_t boxes = game.front.notices.size();
    EXPECT_EQ(hint(""), "Good decision.\n");
    // The scoring warning is shown only once, on the first "hint".
    EXPECT_EQ(game.front.notices.size(), boxes);  // no second warning
}

struct CostCase {
    const char* name;
    int task;
    std::vector<std::pair<std::string, std::optional<Answer>>> requests;  // choice, answer to "another hint?"
    std::string last_reply;
    i32 points_after;
};

// This gives parameterised failures the case name instead of a byte dump.
void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

class HintCostTest : public HintsTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(HintCostTest, EachHintCutsThePointsOfItsTask) {
    const CostCase& c = GetParam();
    std::string reply;
    // Only the reply to the last request is kept. The points asserted afterwards are the sum of
    // every hint's cut.
    for (const auto& [choice, another] : c.requests) reply = hint(choice, another);
    EXPECT_EQ(reply, c.last_reply + "\n");
    EXPECT_EQ(points_of(game, c.task), c.points_after);
    // The task then scores what is left.
    game.play(c.task == kDoor ? "open door" : "dig");
    EXPECT_EQ(game.engine.adv.score, c.points_after);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintCostTest,
    ::testing::Values(
        CostCase{"OneSubtleHintHalves", kDoor, {{"1", Answer::kNo}}, "How do I open the door? - Look for a key.", 5},
        CostCase{"TwoSubtleHints", kDoor, {{"1", Answer::kNo}, {"1", Answer::kNo}},
                 "How do I open the door? - Look for a key.", 2},
        CostCase{"TheSledgehammerCostsEverything", kDoor, {{"1", Answer::kYes}},
                 "How do I open the door? - Pull the lever.", 0},
        CostCase{"ANegativeAmountHalvesDownwards", kGarden, {{"2", std::nullopt}}, "What about the garden? - Dig.", -2}),
    [](const ::testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

TEST_F(HintsTest, TheHintsAreShownInBoxesTitledWithTheQuestion) {
    hint("1", Answer::kYes);
    const auto& boxes = game.front.notices;
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2],
              (Notice{Icon::kQuestion, "How do I open the door?", "Look for a key.\r\n\r\nWould you like another hint?"}));
    EXPECT_EQ(boxes.back(), (Notice{Icon::kInformation, "How do I open the door?", "Pull the lever."}));
    // The garden question has no sledgehammer text, so its subtle hint comes in an information box
    // without asking for another.
    hint("2");
    EXPECT_EQ(boxes.back(), (Notice{Icon::kInformation, "What about the garden?", "Dig."}));
}

TEST_F(HintsTest, ANumberOutsideTheListIsAskedAgain) {
    // "7" is outside the list and "two" is not a number, so the menu asks again until it gets "2".
    game.front.inputs = {std::string("7"), std::string("two"), std::string("2")};
    EXPECT_EQ(game.play("hint"), "What about the garden? - Dig.\n");
}

TEST_F(HintsTest, DoneTasksOfferNoHints) {
    game.play("open door");
    game.play("dig");
    // After both offered tasks are done, the done task and the garden-only task are the only ones
    // left, and neither has a hint here.
    EXPECT_EQ(game.play("hint"), "No hints currently available.\n");
}

TEST(Hints, AnAdventureWithoutHints) {
    Game game(round_trip_adventure());
    game.open();
    EXPECT_EQ(game.play("hint"), "You're just going to have to work it out for yourself...\n");
    // An adventure with no hint questions answers with a notice box instead of the menu.
    EXPECT_EQ(game.front.notices.back().text, "There are no hints available for this adventure.");
}

}  // namespace
}  // namespace vortan::testing
