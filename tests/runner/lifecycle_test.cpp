// Starting, loading, restarting and quitting, played through the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "runner/output/output.h"
#include "runner/game/lifecycle.h"
#include "tests/runner/adventure_builder.h"
#include "tests/runner/engine_harness.h"

namespace vortan::runner {
namespace {

using testing::AdventureBuilder;
using testing::Game;
using testing::RecordingFrontEnd;
namespace fs = std::filesystem;

// A one-room adventure whose intro shows %player%, so the welcome reveals the name that was given.
// Its "Eh?" reply makes a not-understood turn easy to spot in the expected text.
Adventure small_adventure() {
    AdventureBuilder b;
    b.title("Quest").intro("Welcome, %player%.").show_first_room();
    int hall = b.room("Hall", "A hall.");
    b.object("a", "lamp", hall);
    b.fixture("a", "statue", {hall});
    b.adv.not_understood = "Eh?";
    return b.build();
}

// A fresh folder for files of one test.
struct TempFolder {
    // The random seed and the test name keep separate runs and separate tests from sharing a
    // folder.
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() /
               ("vortan_runner_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(path);
    }
    // The error_code form keeps a failed removal from throwing out of the destructor.
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// With an empty command line only the banner is shown. Nothing is playing yet, and the game counts
// as saved.
TEST(Lifecycle, TheBannerComesFirst) {
    Game game(small_adventure());
    game.engine.start("");
    EXPECT_EQ(game.front.log,
              "VORTAN Runner Version 3.90\n"
              "Copyright (c) the VORTAN developers. Free software, without any warranty.\n"
              "Last build: 31/05/01\n\n");
    EXPECT_EQ(testing::styled({game.front.runs[0]}).substr(0, 4), "[c1]");
    EXPECT_FALSE(game.engine.game.playing);
    EXPECT_TRUE(game.engine.game.saved);
}

// A path to a missing file gives neither a loading line nor a notice, and lines typed afterwards
// produce no output.
TEST(Lifecycle, ACommandLineThatNamesNoFileShowsOnlyTheBanner) {
    Game game(small_adventure());
    game.engine.start("/no/such/Quest.taf");
    EXPECT_EQ(game.front.log.find("Loading"), std::string::npos);
    EXPECT_TRUE(game.front.notices.empty());
    EXPECT_FALSE(game.engine.game.playing);
    // Lines typed without an adventure do nothing.
    EXPECT_EQ(game.play("look"), "");
}

TEST(Lifecycle, TheCommandLinePathIsUsedAsGiven) {
    TempFolder folder;
    std::string path = (folder.path / "My Quest.TAF").string();
    std::ofstream(path) << "x";
    RecordingFrontEnd front;
    std::vector<std::string> asked;
    Adventure adv = small_adventure();
    // The loader stub records each path it is asked for, then hands out the prepared adventure.
    Engine engine(front, {}, [&](const std::string& p, Adventure& out, const std::function<double()>& r) {
        asked.push_back(p);
        return testing::serve(adv, path)(p, out, r);
    });
    engine.start(path);
    EXPECT_EQ(asked, std::vector<std::string>{path});
    EXPECT_TRUE(engine.game.playing);
    EXPECT_EQ(engine.game.adventure_file, path);
    // Restart asks first; the queued Yes lets it reload, and the record then shows the same path
    // asked for again.
    front.answers.push_back(Answer::kYes);
    engine.enter("restart");
    EXPECT_EQ(asked, (std::vector<std::string>{path, path}));
}

// Loading puts the player in the chosen start room and marks only that room visited. The pillar
// there counts as seen, no weapon is selected, and the start time comes from the front end's
// clock. A task with "save game" among its commands sets save_blocked.
TEST(Lifecycle, AfterLoadingThePlayerStandsInTheStartRoom) {
    AdventureBuilder b;
    b.title("Q");
    b.room("One");
    int two = b.room("Two", "Room two.");
    b.start_in(two);
    b.fixture("a", "pillar", {two});
    b.adv.tasks.push_back(Task{});
    b.adv.tasks[0].commands[3] = "save game";
    Game game(b.build());
    game.open();
    const Adventure& adv = game.engine.adv;
    EXPECT_EQ(adv.player.room, two);
    EXPECT_EQ(adv.player.weapon, -1);
    EXPECT_TRUE(adv.room(two).visited);
    EXPECT_FALSE(adv.room(1).visited);
    EXPECT_TRUE(adv.objects[0].seen);  // static and in the lit start room
    EXPECT_TRUE(game.engine.game.save_blocked);
    EXPECT_EQ(adv.start_time, game.front.seconds_since_midnight);
}

// Empty answers are asked again, so three questions are put before "Ann" is taken and shown in the
// welcome.
TEST(Lifecycle, TheNameIsAskedUntilOneIsGiven) {
    Adventure adv = small_adventure();
    adv.player.prompt_name = 1;
    Game game(adv);
    game.front.inputs = {"", "", "Ann"};
    std::string shown = game.open();
    EXPECT_EQ(game.front.questions.size(), 3u);
    EXPECT_EQ(game.front.questions[0], "Please enter your name:");
    EXPECT_EQ(shown, "{cls}Loading...done.\n{cls}Quest\nWelcome, Ann.\nA hall.  Also here is a lamp.\n");
    EXPECT_FALSE(game.engine.finished());
}

// A nullopt answer, meaning the question was left, finishes the engine before any welcome appears.
TEST(Lifecycle, LeavingTheNameQuestionEndsTheProgram) {
    Adventure adv = small_adventure();
    adv.player.prompt_name = 1;
    Game game(adv);
    game.front.inputs = {"", std::nullopt};
    std::string shown = game.open();
    EXPECT_TRUE(game.engine.finished());
    EXPECT_EQ(shown.find("Welcome"), std::string::npos);
}

// With gender 2 the question is put, and choice 1 becomes the player's gender. A game with no
// choice queued finishes instead.
TEST(Lifecycle, TheGenderQuestion) {
    Adventure adv = small_adventure();
    adv.player.gender = 2;
    Game female(adv);
    female.front.choices = {1};
    female.open();
    EXPECT_EQ(female.front.questions, std::vector<std::string>{"Please choose the gender of the player"});
    EXPECT_EQ(female.engine.adv.player.gender, 1);
    Game closed(adv);
    closed.open();
    EXPECT_TRUE(closed.engine.finished());
}

// A No answer keeps the game and its score. A Yes to "new game" reloads the adventure: the score
// drops to 0, the held lamp is back in room 1 and the status line is refreshed.
TEST(Lifecycle, RestartReloadsTheAdventure) {
    Game game(small_adventure());
    game.open();
    game.engine.adv.objects[0].location = loc::kHeld;
    game.engine.adv.score = 5;
    game.front.answers = {Answer::kNo};
    EXPECT_EQ(game.play("restart"), "Quite right - you're doing too well.\n");
    EXPECT_EQ(game.engine.adv.score, 5);
    game.front.answers = {Answer::kYes};
    // mark records how much has been logged, so since returns only this command's output.
    size_t mark = game.front.log.size();
    game.engine.enter("new game");
    EXPECT_EQ(game.since(mark),
              "\nnew game\n{box |Are you sure you want to restart this adventure?}"
              "{cls}Loading...done.\n{cls}Quest\nWelcome, .\nA hall.  Also here is a lamp.\n");
    EXPECT_EQ(game.engine.adv.score, 0);
    EXPECT_EQ(game.engine.adv.objects[0].location, 1);
    EXPECT_EQ(game.front.status[2], "Score: 0");
}

// restart_adventure also works after the game has ended: ended goes back to 0 and playing to true.
TEST(Lifecycle, ARestartAfterTheEndPlaysAgain) {
    Game game(small_adventure());
    game.open();
    game.engine.game.ended = 2;  // killed
    game.engine.game.playing = false;
    game.front.answers = {Answer::kYes};
    ASSERT_TRUE(restart_adventure(game.engine));
    EXPECT_EQ(game.engine.game.ended, 0);
    EXPECT_TRUE(game.engine.game.playing);
}

TEST(Lifecycle, ARestartWhoseFileWentBadKeepsTheGame) {
    Adventure adv = small_adventure();
    int loads = 0;
    RecordingFrontEnd front;
    // The first load serves the adventure; every later load reports a corrupt file, with a warning
    // notice and pane text.
    Engine engine(front, {}, [&](const std::string& p, Adventure& out, const std::function<double()>& r) {
        if (++loads == 1) return testing::serve(adv)(p, out, r);
        PlayLoad bad;
        bad.status = PlayLoadStatus::kCorrupt;
        bad.notice = Notice{Icon::kWarning, "", "Error loading adventure."};
        bad.pane_text = " Aborted.\n";
        return bad;
    });
    ASSERT_TRUE(engine.open_adventure("test.taf"));
    engine.adv.score = 3;
    size_t mark = front.log.size();
    // The failed reload shows its error and a closing line, but the running game, its score and
    // its title all stay.
    engine.enter("restart");
    EXPECT_EQ(front.log.substr(mark),
              "\nrestart\n{box |Are you sure you want to restart this adventure?}"
              "{cls}Loading...{box |Error loading adventure.} Aborted.\n"
              "The adventure could not be restarted.\n");
    EXPECT_TRUE(engine.game.playing);
    EXPECT_EQ(engine.adv.score, 3);
    EXPECT_EQ(engine.adv.title, "Quest");
}

// A missing file brings a warning that names it. It changes neither the stored adventure file nor
// the turn count.
TEST(Lifecycle, AFailedOpenLeavesThePreviousGame) {
    Game game(small_adventure());
    game.open();
    game.engine.adv.turns = 9;
    EXPECT_FALSE(game.engine.open_adventure("missing.taf"));
    EXPECT_EQ(game.front.notices.back(),
              (Notice{Icon::kWarning, "File not found", "Adventure missing.taf not found"}));
    EXPECT_EQ(game.engine.game.adventure_file, "test.taf");
    EXPECT_EQ(game.engine.adv.turns, 9);
    EXPECT_TRUE(game.engine.game.playing);
}

TEST(Lifecycle, OpeningAnotherAdventureByCommand) {
    Game game(small_adventure());
    game.open();
    // With no file queued the dialog gives nothing, so the command prints nothing. Once a file is
    // queued, the adventure loads afresh, the score resets and the path is stored in the settings.
    EXPECT_EQ(game.play("open adventure"), "");  // the dialog was cancelled
    game.front.files = {std::string("test.taf")};
    game.engine.adv.score = 4;
    std::string shown = game.play("load adventure");
    EXPECT_EQ(shown, "Loading...done.\nQuest\nWelcome, .\nA hall.  Also here is a lamp.\n");
    EXPECT_EQ(game.engine.adv.score, 0);
    EXPECT_EQ(game.engine.settings.game_path, "test.taf");
}

// A saved game quits at once. An unsaved game asks first: Cancel keeps playing and gives a reply,
// while No quits. While a load is running, request_quit refuses.
TEST(Lifecycle, Quitting) {
    {
        Game game(small_adventure());
        game.open();
        EXPECT_EQ(game.play("quit"), "");
        EXPECT_TRUE(game.engine.finished());
    }
    {
        Game game(small_adventure());
        game.open();
        game.engine.game.saved = false;
        game.front.answers = {Answer::kCancel};
        EXPECT_EQ(game.play("bye"), "I'm so glad you said no...\n");
        EXPECT_FALSE(game.engine.finished());
        EXPECT_EQ(game.front.notices.back(),
                  (Notice{Icon::kQuestion, "Quit VORTAN Runner", "Would you like to save your current game?"}));
        game.front.answers = {Answer::kNo};
        game.play("end");
        EXPECT_TRUE(game.engine.finished());
    }
    {
        Game game(small_adventure());
        game.open();
        game.engine.game.loading = true;
        EXPECT_FALSE(game.engine.request_quit());
        EXPECT_FALSE(game.engine.finished());
    }
}

// Unknown and empty lines both use up a turn, so four lines make 4 turns. history[1] holds the
// latest line: "##LOOK" is kept as "look", while the padded line and the empty line are kept as
// typed.
TEST(Lifecycle, UnknownAndEmptyCommandsGetTheNotUnderstoodReply) {
    Game game(small_adventure());
    game.open();
    EXPECT_EQ(game.play("frobnicate"), "Eh?\n");
    EXPECT_EQ(game.play(""), "Eh?\n");
    EXPECT_EQ(game.play("   look   "), "A hall.  Also here is a lamp.\n");
    EXPECT_EQ(game.play("##LOOK"), "A hall.  Also here is a lamp.\n");
    EXPECT_EQ(game.engine.adv.turns, 4);
    EXPECT_EQ(game.engine.turn.history[1], "look");
    EXPECT_EQ(game.engine.turn.history[2], "   look   ");
    EXPECT_EQ(game.engine.turn.history[3], "");
}

// With show_gt the echo starts with "> " and repeats the line exactly as typed, with the markup
// and %score% left untouched.
TEST(Lifecycle, TheEchoOfTypedCommands) {
    RunnerSettings settings;
    settings.show_gt = true;
    Game game(small_adventure(), settings);
    game.open();
    size_t mark = game.front.log.size();
    game.engine.enter("Jog <b>%score%");
    EXPECT_EQ(game.since(mark), "\n> Jog <b>%score%\nEh?\n");
}

// Fails while showing a text that holds "boom".
class FailingFrontEnd : public RecordingFrontEnd {
public:
    // Throwing from the pane gives the engine an unexpected error in the middle of a turn.
    void append_run(const StyledRun& run) override {
        if (run.text.find("boom") != std::string::npos) throw std::runtime_error("pane failed");
        RecordingFrontEnd::append_run(run);
    }
};

TEST(Lifecycle, AnUnexpectedErrorAbandonsTheLineOnly) {
    Adventure adv = small_adventure();
    // The not-understood reply holds "boom", so showing it throws.
    adv.not_understood = "boom";
    FailingFrontEnd front;
    Engine engine(front, {}, testing::serve(adv));
    ASSERT_TRUE(engine.open_adventure("test.taf"));
    engine.enter("frobnicate");
    ASSERT_FALSE(front.notices.empty());
    // The notice starts with the fixed apology and carries the exception's message. The next line
    // then plays normally and leaves no reply text behind.
    EXPECT_EQ(front.notices.back().text.rfind("Oops!  We've just had an error.\r\n", 0), 0u);
    EXPECT_NE(front.notices.back().text.find("pane failed"), std::string::npos);
    size_t mark = front.log.size();
    engine.enter("look");
    EXPECT_EQ(front.log.substr(mark), "\nlook\nA hall.  Also here is a lamp.\n");
    EXPECT_TRUE(engine.turn.reply_text.empty());
}

// The transcript copies the loading text, the echo and the replies with CRLF line ends, and writes
// é as the single byte 0xE9. Stopping it names the file, and a path inside a missing folder fails
// with a warning.
TEST(Lifecycle, TheTranscriptCopiesEveryRun) {
    TempFolder folder;
    std::string path = (folder.path / "transcript.txt").string();
    Adventure adv = small_adventure();
    adv.title = "Caf\u00e9";
    Game game(adv);
    ASSERT_TRUE(start_transcript(game.engine, path));
    game.open();
    game.play("look");
    // Binary mode keeps the CRLF pairs exactly as they were written.
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              "Loading...done.\r\nCaf\xe9\r\nWelcome, .\r\nA hall.  Also here is a lamp.\r\n"
              "\r\nlook\r\nA hall.  Also here is a lamp.\r\n");
    stop_transcript(game.engine);
    EXPECT_EQ(game.front.notices.back().text,
              "Saving Transcript stopped.\r\nThe file was saved as " + path + ".");
    EXPECT_FALSE(start_transcript(game.engine, (folder.path / "no" / "such.txt").string()));
    EXPECT_EQ(game.front.notices.back(), (Notice{Icon::kWarning, "", "Error saving transcript!"}));
}

}  // namespace
}  // namespace vortan::runner
