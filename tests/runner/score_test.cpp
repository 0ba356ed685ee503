// The end of a game: the high-score table in the user's data folder (entry,
// ranking, a damaged file), the play-again and quit questions, and the
// View and Clear commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/hiscore.h"
#include "model/scrambler.h"
#include "runner/world/score.h"
#include "tests/runner/engine_harness.h"
#include "tests/runner/game_state_fixture.h"

namespace vortan::testing {
namespace {

// Tests the end of a game: ranking a result in the high-score table, asking for the player's name,
// the play-again and quit questions, and the View and Clear commands. ending_adventure adds a
// "win" task and a "give up" task that end the game. The fixture points the high-score path at
// folders that do not yet exist inside a scratch folder. Tables are prepared with format_hiscores
// and scrambled, so they look like a real file. finish plays the commands, queues No to playing
// again and Yes to quitting, then sends one more line to move past the end.
const char kTitle[] = "Round Trip";

// Both added tasks are open in every room, because each task's room list gets a 1 for every room.
Adventure ending_adventure() {
    Adventure adv = round_trip_adventure(kTitle);
    auto add = [&adv](const std::string& command, std::vector<Action> actions) {
        Task t;
        t.commands[0] = command;
        t.actions = std::move(actions);
        t.rooms.assign(static_cast<size_t>(adv.room_count()), 1);
        adv.tasks.push_back(std::move(t));
    };
    // "win" adds 10 points before ending, so a result may or may not enter the table depending on
    // whether "pull lever" came first.
    add("win", {score_points(10), end_the_game(0)});
    add("give up", {end_the_game(1)});
    return adv;
}

// Fills rows from index 0 in the given order; rows that are not given keep the table's default
// entries.
HiscoreTable table_of(std::initializer_list<std::pair<const char*, int>> rows) {
    HiscoreTable table;
    size_t i = 0;
    for (const auto& [name, score] : rows) table[i++] = {name, static_cast<i16>(score)};
    return table;
}

// Ten full rows going down by 5, so a new result can tie any of them, from Ed's 75 to Jo's 50.
const HiscoreTable kFullTable = table_of({{"Ann", 95}, {"Bob", 90}, {"Cy", 85}, {"Di", 80}, {"Ed", 75},
                                          {"Flo", 70}, {"Gus", 65}, {"Hal", 60}, {"Ivy", 55}, {"Jo", 50}});

bool has_notice(const RecordingFrontEnd& front, const std::string& text) {
    return std::any_of(front.notices.begin(), front.notices.end(),
                       [&](const Notice& n) { return n.text.find(text) != std::string::npos; });
}

struct ScoreTest : ::testing::Test {
    ScratchFolder folder{"score_test"};
    // The folders do not exist, so writing the high scores must create them.
    std::string hiscores = folder.file("data/vortan/hiscore.dat");  // the folders do not exist yet
    Game game{ending_adventure()};

    void SetUp() override {
        game.engine.paths.hiscore_path = hiscores;
        game.open();
    }
    // tail is added inside the scramble after the valid blocks, so it damages the decoded text,
    // not the encoding.
    void write_tables(const std::vector<HiscoreBlock>& blocks, const std::string& tail = {}) {
        fs::create_directories(fs::path(hiscores).parent_path());
        write_bytes(hiscores, scrambled(format_hiscores(blocks) + tail));
    }
    HiscoreTable stored(const std::string& title = kTitle) {
        return hiscore_table(read_hiscore_file(hiscores), title);
    }
    // Ends the game with `commands`, then presses a key: no second game, quit.
    void finish(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) game.play(command);
        ASSERT_NE(game.engine.game.ended, 0);
        // Answers are taken in this order: first the play-again box, then the quit box.
        game.front.answers.push_back(Answer::kNo);   // play again?
        game.front.answers.push_back(Answer::kYes);  // quit?
        game.play("x");
    }
};

struct RankCase {
    const char* name;
    std::vector<std::string> commands;
    bool prefilled;
    int rank;  // 11: not in the table
};

void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class RankTest : public ScoreTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankTest, TheResultTakesItsPlaceAndTheNameIsAskedOnlyWhenItMadeTheTable) {
    const RankCase& c = GetParam();
    if (c.prefilled) write_tables({{kTitle, kFullTable}});
    const std::string before = c.prefilled ? read_bytes(hiscores) : std::string();
    game.front.inputs.push_back("Zoe");
    finish(c.commands);

    // Finds the name prompt among all recorded questions, wherever it came.
    const bool asked = std::any_of(game.front.questions.begin(), game.front.questions.end(), [](const std::string& q) {
        return q.find("Please enter your name:") != std::string::npos;
    });
    EXPECT_EQ(asked, c.rank <= 10);
    if (c.rank > 10) {
        EXPECT_EQ(read_bytes(hiscores), before);  // nothing to store
        return;
    }
    HiscoreTable expected = c.prefilled ? kFullTable : HiscoreTable{};
    // Uses the engine's own percentage function, so the expected row matches the stored value
    // exactly.
    const i16 percent = hiscore_percentage(game.engine.adv.score, game.engine.adv.max_score);
    // Moves the rows from rank - 1 down by one and drops the last. For rank 5 in the full table,
    // Ed..Ivy shift to ranks 6..10, Jo falls out, and Zoe takes index 4.
    std::copy_backward(expected.begin() + (c.rank - 1), expected.end() - 1, expected.end());
    expected[static_cast<size_t>(c.rank - 1)] = {"Zoe", percent};
    EXPECT_EQ(stored(), expected);
    // The ranking notice line reads like "5.  Zoe  75%", with two spaces between the fields.
    EXPECT_TRUE(has_notice(game.front, std::to_string(c.rank) + ".  Zoe  " + std::to_string(percent) + "%"));
}

INSTANTIATE_TEST_SUITE_P(
    Endgame, RankTest,
    ::testing::Values(RankCase{"FirstResultOfANewFile", {"pull lever", "win"}, false, 1},
                      RankCase{"EqualToTheFifthGoesAboveIt", {"pull lever", "win"}, true, 5},
                      RankCase{"EqualToTheTenth", {"win"}, true, 10},
                      RankCase{"BelowEveryEntry", {"give up"}, true, 11}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST_F(ScoreTest, AfterTheTableThePlayerMayQuit) {
    finish({"pull lever", "win"});
    const std::vector<std::string> expected_boxes = {"Would you like to play this adventure again?",
                                                     "Would you like to quit VORTAN Runner?"};
    ASSERT_GE(game.front.notices.size(), 2u);
    // The play-again box is the second-to-last notice and carries the adventure title.
    EXPECT_EQ(game.front.notices[game.front.notices.size() - 2].text, expected_boxes[0]);
    EXPECT_EQ(game.front.notices[game.front.notices.size() - 2].title, kTitle);
    EXPECT_EQ(game.front.notices.back().text, expected_boxes[1]);
    EXPECT_TRUE(game.engine.finished());
    // After quitting, ended is reset to 0.
    EXPECT_EQ(game.engine.game.ended, 0);
}

TEST_F(ScoreTest, PlayingAgainStartsAFreshGame) {
    game.play("pull lever");
    game.play("win");
    game.front.inputs.push_back("Zoe");
    // A single Yes to playing again; no quit question follows, and the game restarts.
    game.front.answers.push_back(Answer::kYes);
    game.play("x");
    EXPECT_TRUE(game.engine.game.playing);
    EXPECT_EQ(game.engine.game.ended, 0);
    EXPECT_EQ(game.engine.adv.score, 0);
    // The lever works and scores again, so this is the adventure's start and not the old ended
    // state.
    EXPECT_EQ(game.play("pull lever"), "The lamp drops into your hands.\n");
    EXPECT_EQ(game.engine.adv.score, 5);
}

TEST_F(ScoreTest, NotQuittingAsksForAnotherAdventure) {
    game.play("win");
    game.front.inputs.push_back("Zoe");
    // No to playing again, then No to quitting, which leads to the open-adventure dialog; the
    // queued nullopt cancels it.
    game.front.answers = {Answer::kNo, Answer::kNo};
    game.front.files.push_back(std::nullopt);  // the open dialog is cancelled
    const size_t mark = game.front.log.size();
    game.play("x");
    EXPECT_NE(game.since(mark).find("Please open a new adventure."), std::string::npos);
    EXPECT_FALSE(game.engine.finished());
    EXPECT_FALSE(game.engine.game.playing);
    // The ended game is not offered for saving when the player quits.
    const size_t boxes = game.front.notices.size();
    // An ended game is no longer marked as unsaved play, so quitting raises no box.
    EXPECT_TRUE(game.engine.request_quit());
    EXPECT_EQ(game.front.notices.size(), boxes);
}

TEST_F(ScoreTest, WithHighScoresOffTheEndGoesStraightToTheQuestion) {
    RunnerSettings settings;
    settings.hiscores = false;
    Game quiet(ending_adventure(), settings);
    quiet.engine.paths.hiscore_path = hiscores;
    quiet.open();
    quiet.play("win");
    quiet.front.answers = {Answer::kNo, Answer::kYes};
    quiet.play("x");
    // With high scores off, no name is asked for.
    EXPECT_TRUE(quiet.front.questions.empty());
    EXPECT_EQ(quiet.front.notices.front().text, "Would you like to play this adventure again?");
    // Nothing touches the high-score file, so it is never created.
    EXPECT_FALSE(fs::exists(hiscores));
}

TEST_F(ScoreTest, ADamagedFileKeepsOtherAdventuresAndIsSetAside) {
    const HiscoreTable others = table_of({{"Kim", 99}});
    // The tail adds a block with a single line, which makes the file damaged.
    write_tables({{"Another Adventure", others}}, "Broken Block\r\nonly a name\r\n");
    const std::string damaged = read_bytes(hiscores);
    game.front.inputs.push_back("Zoe");
    finish({"pull lever", "win"});

    EXPECT_TRUE(has_notice(game.front, "damaged"));
    // The damaged file is set aside byte for byte before the new file is written.
    EXPECT_EQ(read_bytes(hiscores + ".damaged"), damaged);
    const HiscoreFile file = read_hiscore_file(hiscores);
    // The rewritten file reads clean, keeps the other adventure's table and adds this one.
    EXPECT_FALSE(file.damaged);
    EXPECT_EQ(hiscore_table(file, "Another Adventure"), others);
    EXPECT_EQ(hiscore_table(file, kTitle)[0], (HiscoreEntry{"Zoe", 75}));
    // In every notice, the first CR must start a CR LF pair.
    for (const Notice& n : game.front.notices) EXPECT_EQ(n.text.find('\r'), n.text.find("\r\n")) << n.text;
}

TEST_F(ScoreTest, AFileThatCannotBeWrittenSaysSoAndTheGameGoesOn) {
    // A path under /proc cannot be created, so storing the table fails.
    game.engine.paths.hiscore_path = "/proc/vortan/hiscore.dat";
    game.front.inputs.push_back("Zoe");
    finish({"win"});
    EXPECT_TRUE(has_notice(game.front, "The high scores were not saved."));
    // The failure only shows a notice; the quit answers still end the run.
    EXPECT_TRUE(game.engine.finished());
}

TEST_F(ScoreTest, ViewShowsThisAdventuresTable) {
    write_tables({{"Another Adventure", table_of({{"Kim", 99}})}, {kTitle, table_of({{"Lee", 42}})}});
    show_hiscore_table(game.engine);
    ASSERT_FALSE(game.front.notices.empty());
    const Notice& shown = game.front.notices.back();
    EXPECT_EQ(shown.title, "Hiscore Table - Round Trip");
    // The first line shows the only stored row.
    EXPECT_EQ(shown.text.substr(0, shown.text.find("\r\n")), "1.  Lee  42%");
    // Rows that were never filled show as "Anonymous" with 0%.
    EXPECT_NE(shown.text.find("10.  Anonymous  0%"), std::string::npos);
    EXPECT_TRUE(game.front.questions.empty());
}

TEST_F(ScoreTest, ClearEmptiesThisAdventuresTableOnly) {
    const HiscoreTable others = table_of({{"Kim", 99}});
    write_tables({{"Another Adventure", others}, {kTitle, kFullTable}});
    // No at the confirmation box leaves the table as it was.
    game.front.answers.push_back(Answer::kNo);
    clear_hiscore_table(game.engine);
    EXPECT_EQ(stored(), kFullTable);
    EXPECT_EQ(game.front.notices.back(),
              (Notice{Icon::kQuestion, "Clear Hiscores", "Are you sure you want to clear the Hiscores?"}));

    game.front.answers.push_back(Answer::kYes);
    clear_hiscore_table(game.engine);
    EXPECT_EQ(stored(), HiscoreTable{});
    // Clearing empties only this title's block; the other adventure's table survives.
    EXPECT_EQ(stored("Another Adventure"), others);
}

}  // namespace
}  // namespace vortan::testing
