/*
 * Runs taleplay: parses the command line, then prints help or the version, replays a walkthrough
 * check, hands the game to a window through open_window, or plays it in the terminal. Usage errors
 * print the message and the usage to standard error and return 2; a game that cannot start returns
 * 1. In the terminal an Engine takes commands through a TerminalFrontEnd, with a LineEditor for
 * line editing when standard input is a terminal, until the game finishes or input ends.
 */
#include "runner/app/runner_program.h"

#include <poll.h>
#include <unistd.h>
#include <sys/ioctl.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "runner/game/engine.h"
#include "runner/output/output.h"
#include "runner/game/lifecycle.h"
#include "runner/state/paths.h"
#include "runner/terminal/line_editor.h"
#include "runner/terminal/terminal_frontend.h"
#include "runner/scripted/walkthrough.h"

namespace {

const char kUsage[] =
    "Usage: taleplay [options] FILE.taf\n"
    "       taleplay --check WALK [--seed N] FILE.taf\n"
    "Plays a text adventure in a window, or in this terminal reading one command\n"
    "per line from standard input.\n"
    "\n"
    "Options:\n"
    "  --text             play in this terminal (the default without a display)\n"
    "  --screenshot PNG   play the --command lines in the window, save a picture\n"
    "                     of it as PNG and exit (works without a display)\n"
    "  --command LINE     a line to type for --screenshot (repeatable)\n"
    "  --seed N           start the random numbers from N, so that a game repeats\n"
    "  --transcript FILE  copy everything shown to FILE\n"
    "  --check WALK       replay the walkthrough file WALK, check every reply and\n"
    "                     end with \"N passed, M failed\" (exit status 1 on a failure)\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n";

struct CommandLine {
    std::string adventure;
    std::string transcript;
    std::optional<std::uint64_t> seed;
    std::string screenshot;
    std::string walkthrough;
    std::vector<std::string> commands;
    bool text = false;
    bool help = false;
    bool version = false;
};

int usage_error(const std::string& message) {
    std::cerr << "taleplay: " << message << "\n" << kUsage;
    return 2;
}

// Takes only a whole unsigned decimal number: "42" gives 42, while "", "-1", "4x" and values
// beyond 64 bits give nullopt.
std::optional<std::uint64_t> parse_seed(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int terminal_width() {
    winsize size{};
    // The terminal's column count, or 80 when the size cannot be read or is reported as zero.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

}  // namespace

namespace vortan::runner {

int run_runner_program(int argc, char** argv, const WindowOpener& open_window) {
    CommandLine options;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // After "--" every argument is a file name, even one starting with a dash; a lone "-" is a
        // file name anyway.
        if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && arg == "--help") {
            options.help = true;
        } else if (!options_done && arg == "--version") {
            options.version = true;
        } else if (!options_done && arg == "--text") {
            options.text = true;
        } else if (!options_done && arg == "--screenshot") {
            // Each option taking a value consumes the next argument, so "--seed --text" fails as
            // "not a seed: --text".
            if (i + 1 >= argc) return usage_error("--screenshot needs a file name");
            options.screenshot = argv[++i];
        } else if (!options_done && arg == "--command") {
            if (i + 1 >= argc) return usage_error("--command needs a line");
            options.commands.push_back(argv[++i]);
        } else if (!options_done && arg == "--seed") {
            if (i + 1 >= argc) return usage_error("--seed needs a number");
            options.seed = parse_seed(argv[++i]);
            if (!options.seed) return usage_error(std::string("not a seed: ") + argv[i]);
        } else if (!options_done && arg == "--check") {
            if (i + 1 >= argc) return usage_error("--check needs a walkthrough file");
            options.walkthrough = argv[++i];
        } else if (!options_done && arg == "--transcript") {
            if (i + 1 >= argc) return usage_error("--transcript needs a file name");
            options.transcript = argv[++i];
        } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
            return usage_error("unknown option " + arg);
        } else if (options.adventure.empty()) {
            options.adventure = arg;
        } else {
            return usage_error("only one adventure file can be played");
        }
    }
    // --help wins over --version and needs no adventure file, but errors met while parsing come
    // first.
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "taleplay (VORTAN Runner) " << kProgramVersion << " release " << kReleaseNumber
                  << "\n";
        return 0;
    }
    if (options.adventure.empty()) return usage_error("no adventure file given");
    if (!options.screenshot.empty() && options.text)
        return usage_error("--screenshot takes a picture of the window, not of --text");
    if (!options.commands.empty() && options.screenshot.empty())
        return usage_error("--command is for --screenshot; type the commands instead");

    // The walkthrough check runs before the program folder or a display is looked at, and never
    // opens a window.
    if (!options.walkthrough.empty()) {
        if (!options.screenshot.empty() || !options.transcript.empty())
            return usage_error("--check replays a walkthrough on its own; leave out --screenshot and --transcript");
        return run_walkthrough_check(options.walkthrough, options.adventure, options.seed, std::cout, std::cerr);
    }

    const std::string program_folder = running_program_folder(argv[0]);
    if (open_window) {
        // --screenshot asks for the window even without a display; otherwise a display must be
        // found.
        if (!options.text && (!options.screenshot.empty() || display_available())) {
            WindowProgramOptions window;
            window.adventure = options.adventure;
            window.transcript = options.transcript;
            window.seed = options.seed;
            window.program_folder = program_folder;
            window.screenshot = options.screenshot;
            window.commands = options.commands;
            // open_window gives nullopt when the window program could not be started; the game
            // then falls back to this terminal.
            if (std::optional<int> status = open_window(window)) return *status;
            // A screenshot is of the window or of nothing.
            if (!options.screenshot.empty()) return 1;
            std::cerr << "taleplay: playing in this terminal.\n";
        } else if (!options.text) {
            std::cerr << "taleplay: no display found; playing in this terminal.\n";
        }
    } else if (!options.screenshot.empty()) {
        return usage_error("this taleplay was built without its window");
    }

    TerminalOptions terminal;
    // Styles only when writing to a terminal and NO_COLOR is unset; output that is not a terminal
    // also gets 80 columns.
    terminal.styled = isatty(STDOUT_FILENO) != 0 && std::getenv("NO_COLOR") == nullptr;
    terminal.interactive = isatty(STDIN_FILENO) != 0;
    terminal.width = isatty(STDOUT_FILENO) ? terminal_width() : 80;
    terminal.seed = options.seed;
    // The stream's buffer is checked first: with stdio unsynchronised, lines already read into it
    // are invisible to poll, which only looks at the descriptor, without waiting.
    terminal.input_ready = [] {
        if (std::cin.rdbuf()->in_avail() > 0) return true;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        return ::poll(&input, 1, 0) == 1 && (input.revents & POLLIN) != 0;
    };
    TerminalFrontEnd front(std::cin, std::cout, terminal);

    Engine engine(front);
    engine.paths = locate_runner_paths(program_folder, [](const char* name) {
        return static_cast<const char*>(std::getenv(name));
    });
    // The transcript is opened before the engine starts and the adventure opens; buffered output
    // is flushed before leaving.
    if (!options.transcript.empty() && !start_transcript(engine, options.transcript)) {
        front.flush();
        return 1;
    }
    engine.start("");
    if (!engine.open_adventure(options.adventure)) {
        front.flush();
        std::cerr << "taleplay: could not play " << options.adventure << "\n";
        return 1;
    }
    // A person at a terminal gets line editing and Tab completion.
    LineEditor editor(STDIN_FILENO, std::cout, [&engine](const std::string& typed) -> std::optional<Completion> {
        // No completion while no game is playing or when the adventure turns autocompletion off.
        if (!engine.game.playing || engine.adv.no_autocomplete != 0) return std::nullopt;
        return complete_word(engine.adv, typed);
    });
    // Only an interactive input gets the editor; otherwise line_reader is left as the front end
    // has it.
    if (terminal.interactive) front.line_reader = [&editor] { return editor.read_line(); };
    std::string line;
    while (!engine.finished() && front.read_command(line)) engine.enter(line);
    front.flush();
    return 0;
}

}  // namespace vortan::runner
