#include "runner/game/engine.h"

#include <filesystem>
#include <system_error>

#include "runner/game/input.h"
#include "runner/game/lifecycle.h"
#include "runner/turn/task_matching.h"

namespace vortan::runner {

Engine::Engine(FrontEnd& front_end, RunnerSettings runner_settings, AdventureLoader adventure_loader)
    : EngineState(front_end, std::move(runner_settings), std::move(adventure_loader)) {
    author_tasks = &task_matcher();
    game_control = &life_cycle();
}

void Engine::start(const std::string& command_line) {
    game.saved = true;
    show_banner(*this);
    // The command line is the adventure's path exactly as given (paths are
    // case-sensitive); a name that is not an existing file leaves the banner alone.
    std::error_code ec;
    if (command_line.empty() || !std::filesystem::is_regular_file(command_line, ec)) return;
    open_adventure(command_line);
}

bool Engine::open_adventure(const std::string& path) {
    if (!load_adventure(*this, path)) return false;
    game.adventure_file = path;
    start_loaded_adventure(*this);
    return true;
}

void Engine::enter(const std::string& typed_line) { enter_typed_line(*this, typed_line); }

void Engine::key_after_end() {
    if (!game.playing || game.ended == kPlaying) return;
    turn.command.clear();
    evaluate_line(*this);
}

bool Engine::request_quit() { return quit_sequence(*this); }

}  // namespace vortan::runner
