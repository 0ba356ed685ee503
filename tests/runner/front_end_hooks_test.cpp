// What the engine tells a window beside the pane: the font size commands,
// the "control panel" command, and the points at which the map, the
// debugger and the control panel are brought up to date.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"

namespace vortan::testing {
namespace {

// Records the hooks; the control panel answers as a window would.
struct HookFrontEnd : RecordingFrontEnd {
    std::vector<int> font_sizes;
    int loads = 0, commands = 0;
    // The panel is available and closed at first. A test can set panel_open to false to act as if
    // the user closed the window.
    bool panel_open = false, panel_available = true;

    void font_changed(int size) override { font_sizes.push_back(size); }
    // Availability is checked before openness, so an unavailable panel always answers
    // kUnavailable.
    PanelAnswer show_control_panel() override {
        if (!panel_available) return PanelAnswer::kUnavailable;
        if (panel_open) return PanelAnswer::kAlreadyShown;
        panel_open = true;
        return PanelAnswer::kShown;
    }
    void adventure_loaded() override { ++loads; }
    void command_done() override { ++commands; }
};

struct HookGame {
    // Opening the adventure in the constructor already counts as one load, before any test code
    // runs.
    explicit HookGame(const Adventure& adv) : engine(front, {}, serve(adv)) { engine.open_adventure("test.taf"); }
    // The text is gathered from the runs added by this line alone. Echoed input is skipped, and
    // "\r\n" is turned into "\n" so replies compare with plain strings.
    std::string play(const std::string& line) {
        size_t mark = front.runs.size();
        engine.enter(line);
        std::string shown;
        for (size_t i = mark; i < front.runs.size(); ++i)
            if (!front.runs[i].echo) shown += front.runs[i].text;
        replace_all(shown, "\r\n", "\n");
        return shown;
    }
    HookFrontEnd front;
    Engine engine;
};

Adventure hall() {
    AdventureBuilder b;
    b.room("Hall", "A bare hall.");
    Adventure adv = b.build();
    // A fixed not-understood reply lets the panel test see that its command fell through to the
    // parser.
    adv.not_understood = "Eh?";
    return adv;
}

TEST(FontSizeCommands, StepByTwoWithinTheLimits) {
    struct Case { int size; const char* typed; const char* reply; int size_after; };
    // Increasing works only below 20, and decreasing only above 6. Each step is 2, so 7 goes down
    // to 5, but 6 refuses and 24 cannot be raised.
    const Case cases[] = {
        {12, "inc font", "Font size increased.\n", 14},
        {18, "increase size", "Font size increased.\n", 20},
        {20, "inc size", "Font already at maximum size.\n", 20},
        {24, "increase font", "Font already at maximum size.\n", 24},
        {12, "dec font", "Font size decreased.\n", 10},
        {7, "decrease size", "Font size decreased.\n", 5},
        {6, "dec size", "Font already at minimum size.\n", 6},
        {12, "decrease font", "Font size decreased.\n", 10},
    };
    for (const Case& c : cases) {
        HookGame game(hall());
        game.engine.output.output_size = c.size;
        // Font commands must not use up a turn, so the world's round count is noted before the
        // command and compared after it.
        const int rounds = game.engine.turn.world_rounds;
        EXPECT_EQ(game.play(c.typed), c.reply) << c.typed << " at " << c.size;
        EXPECT_EQ(game.engine.output.output_size, c.size_after) << c.typed;
        // The window is told only of a real change; no time passes.
        EXPECT_EQ(game.front.font_sizes, c.size == c.size_after ? std::vector<int>{} : std::vector<int>{c.size_after});
        EXPECT_EQ(game.engine.turn.world_rounds, rounds) << c.typed;
    }
}

TEST(FontSizeCommands, OnlyTheWholeCommandCounts) {
    HookGame game(hall());
    EXPECT_NE(game.play("inc font twice"), "Font size increased.\n");
    // The default size of 12 stays, because a command with extra words is not a font command.
    EXPECT_EQ(game.engine.output.output_size, 12);
}

TEST(ControlPanelCommand, ShownThenAlreadyOn) {
    HookGame game(hall());
    EXPECT_EQ(game.play("control panel"), "Control Panel on\n");
    EXPECT_EQ(game.play("panel"), "Control Panel already on.\n");
    // Closing the window from the test side makes the next request show the panel again.
    game.front.panel_open = false;
    EXPECT_EQ(game.play("control-panel"), "Control Panel on\n");
    EXPECT_EQ(game.play("control"), "Control Panel already on.\n");
}

TEST(ControlPanelCommand, WithoutAPanelTheCommandIsNotUnderstood) {
    HookGame game(hall());
    game.front.panel_available = false;
    // When the window cannot show a panel, the command is treated as unknown text.
    EXPECT_EQ(game.play("control panel"), "Eh?\n");
}

TEST(FrontEndHooks, EveryCommandOfALineAndEveryLoadReportIn) {
    HookGame game(hall());
    EXPECT_EQ(game.front.loads, 1);
    EXPECT_EQ(game.front.commands, 0);
    game.play("look");
    EXPECT_EQ(game.front.commands, 1);
    // The line holds three commands, "look", "score" and "turns", so the count goes from 1 to 4.
    game.play("look, score then turns");
    EXPECT_EQ(game.front.commands, 4);
    // Answering yes to the confirmation lets "restart" go ahead, which reloads the adventure and
    // counts a second load.
    game.front.answers = {Answer::kYes};
    game.play("restart");
    EXPECT_EQ(game.front.loads, 2);
}

}  // namespace
}  // namespace vortan::testing
