// Saving, restoring and undo typed in the terminal: the file dialogs become
// questions answered on the next input line.
#include <gtest/gtest.h>

#include <sstream>

#include "runner/game/engine.h"
#include "runner/terminal/terminal_frontend.h"
#include "tests/runner/engine_harness.h"
#include "tests/runner/game_state_fixture.h"

namespace vortan::testing {
namespace {

struct TerminalGame {
    explicit TerminalGame(const std::string& input)
        : in(input), front(in, out, TerminalOptions{}), engine(front, {}, serve(round_trip_adventure())) {}
    // Plays every line of the input; true when the program ended by itself.
    bool play() {
        engine.open_adventure("test.taf");
        std::string line;
        while (!engine.finished() && front.read_command(line)) engine.enter(line);
        front.flush();
        return engine.finished();
    }
    std::istringstream in;
    std::ostringstream out;
    TerminalFrontEnd front;
    Engine engine;
};

TEST(TerminalSaves, SaveRestoreAndUndoAreTypedCommands) {
    ScratchFolder folder("terminal_saves");
    const std::string path = folder.file("game.tas");
    TerminalGame game("pull lever\nsave\n" + path + "\ngo down\nroll\nrestore\n" + path +
                      "\nundo\nundo\nquit\nno\n");
    EXPECT_TRUE(game.play());
    const std::string shown = game.out.str();
    EXPECT_NE(shown.find("Save current game: " + path + "\nSaving current game... done.\nGame saved.\n"),
              std::string::npos) << shown;
    EXPECT_NE(shown.find("Open a saved game: " + path + "\nLoading game... done.\nA stone hall."), std::string::npos)
        << shown;
    // The first undo takes back the restore, the second the roll before it.
    EXPECT_NE(shown.find("undo\nUndone.\nThe dice roll.\n\nundo\nUndone.\nYou climb down.\n"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Would you like to save your current game? [yes/no/cancel] "), std::string::npos) << shown;
    EXPECT_EQ(game.engine.adv.player.room, 2);
    EXPECT_EQ(game.engine.adv.variables[1].value, 0);  // the roll is undone
}

TEST(TerminalSaves, QuitWithACancelledSaveGoesOnPlaying) {
    TerminalGame game("pull lever\nquit\nyes\n\nlook\n");
    EXPECT_FALSE(game.play());  // the input ran out while the game went on
    EXPECT_NE(game.out.str().find("I'm so glad you said no..."), std::string::npos) << game.out.str();
}

}  // namespace
}  // namespace vortan::testing
