// The terminal's line editing, typed through a pseudo-terminal.
#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <sstream>

#include "runner/terminal/line_editor.h"

namespace vortan::testing {
namespace {

using runner::Completion;
using runner::LineEditor;

// A pseudo-terminal: what the test writes to `keyboard` is what the editor
// reads from `terminal`.
struct PseudoTerminal {
    PseudoTerminal() {
        if (openpty(&keyboard, &terminal, nullptr, nullptr, nullptr) != 0) {
            keyboard = terminal = -1;
            return;
        }
        // Keys may arrive before the editor takes the terminal over: the
        // terminal must pass them on as typed rather than edit them itself.
        termios mode{};
        tcgetattr(terminal, &mode);
        mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
        mode.c_iflag &= static_cast<tcflag_t>(~IXON);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
        tcsetattr(terminal, TCSANOW, &mode);
    }
    ~PseudoTerminal() {
        if (keyboard >= 0) close(keyboard);
        if (terminal >= 0) close(terminal);
    }
    void type(const std::string& keys) const { ASSERT_EQ(write(keyboard, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
    int keyboard = -1, terminal = -1;
};

// Completes "nor" to "north" and "take l" to "take lamp".
std::optional<Completion> complete(const std::string& line) {
    if (line == "nor") return Completion{"north", "th"};
    if (line == "take l") return Completion{"take lamp", "amp"};
    return std::nullopt;
}

TEST(LineEditor, EditsAndCompletesAsTyped) {
    PseudoTerminal pty;
    ASSERT_GE(pty.keyboard, 0);
    std::ostringstream echo;
    LineEditor editor(pty.terminal, echo, complete);
    struct Case { const char* keys; const char* line; };
    const Case cases[] = {
        {"nor\t\r", "north"},
        {"take l\t\n", "take lamp"},
        {"lp\x7fook\r", "look"},                 // Backspace
        {"caf\xc3\xa9\x7f\x7f" "e\r", "cae"},    // a two-byte letter is one Backspace
        {"junk\x15x box\r", "x box"},            // Ctrl+U clears the line
        {"\tgo\r", "go"},                        // nothing to complete
        {"a\x01\x02" "b\r", "ab"},               // other control keys are ignored
    };
    for (const Case& c : cases) {
        pty.type(c.keys);
        EXPECT_EQ(editor.read_line(), std::optional<std::string>(c.line)) << c.keys;
    }
    EXPECT_NE(echo.str().find("north\n"), std::string::npos);
}

TEST(LineEditor, ArrowsBrowseTheLinesEntered) {
    PseudoTerminal pty;
    ASSERT_GE(pty.keyboard, 0);
    std::ostringstream echo;
    LineEditor editor(pty.terminal, echo, {});
    pty.type("first\rsecond\r");
    ASSERT_EQ(editor.read_line(), std::optional<std::string>("first"));
    ASSERT_EQ(editor.read_line(), std::optional<std::string>("second"));
    pty.type("\x1b[A\r");  // up: the most recent
    EXPECT_EQ(editor.read_line(), std::optional<std::string>("second"));
    pty.type("\x1b[A\x1b[A\x1b[A\r");  // up three times stops at the oldest
    EXPECT_EQ(editor.read_line(), std::optional<std::string>("first"));
    pty.type("half\x1b[A\x1b[B\r");  // down again brings back what was typed
    EXPECT_EQ(editor.read_line(), std::optional<std::string>("half"));
    pty.type("x\x1b[C\x1b[D\r");  // left and right change nothing
    EXPECT_EQ(editor.read_line(), std::optional<std::string>("x"));
}

TEST(LineEditor, CtrlDEndsTheInputAndTheTerminalModeIsPutBack) {
    PseudoTerminal pty;
    ASSERT_GE(pty.keyboard, 0);
    // A mode the editor does not use, to see it put back.
    termios before{};
    ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
    before.c_lflag |= ECHO;
    before.c_iflag |= ICRNL;
    ASSERT_EQ(tcsetattr(pty.terminal, TCSANOW, &before), 0);
    std::ostringstream echo;
    LineEditor editor(pty.terminal, echo, complete);
    pty.type("ab\x04\r");  // Ctrl+D within a line is ignored
    EXPECT_EQ(editor.read_line(), std::optional<std::string>("ab"));
    pty.type("\x04");
    EXPECT_EQ(editor.read_line(), std::nullopt);
    termios after{};
    ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
}

TEST(LineEditor, ALastLineWithoutItsEndStillCounts) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    ASSERT_EQ(write(pipe_ends[1], "look", 4), 4);
    close(pipe_ends[1]);
    std::ostringstream echo;
    LineEditor editor(pipe_ends[0], echo, {});  // not a terminal: no mode to change
    EXPECT_EQ(editor.read_line(), std::optional<std::string>("look"));
    EXPECT_EQ(editor.read_line(), std::nullopt);
    close(pipe_ends[0]);
}

}  // namespace
}  // namespace vortan::testing
