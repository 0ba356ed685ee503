#include "runner/state/engine_state.h"

#include <filesystem>
#include <system_error>

#include "runner/game/input.h"
#include "runner/game/lifecycle.h"

namespace vortan::runner {

namespace {

AdventureLoader file_loader() {
    return [](const std::string& path, Adventure& adv, const std::function<double()>& random) {
        return load_for_play(path, adv, random);
    };
}

}  // namespace

Engine::Engine(FrontEnd& front_end, RunnerSettings runner_settings, AdventureLoader adventure_loader)
    : front(front_end),
      settings(std::move(runner_settings)),
      loader(adventure_loader ? std::move(adventure_loader) : file_loader()) {
    output.output_face = settings.font_name;
    output.output_size = settings.font_size;
}

void Engine::start(const std::string& command_line) {
    game.saved = true;
    show_banner(*this);
    // The command line is the adventure's path exactly as given (paths are
    // case-sensitive); a name that is not an existing file leaves the banner alone.
    std::error_code ec;
    if (command_line.empty() || !std::filesystem::is_regular_file(command_line, ec)) return;
    if (!openadv(*this, command_line)) return;
    game.adventure_file = command_line;
    afteroa(*this);
}

bool Engine::open_adventure(const std::string& path) {
    if (!openadv(*this, path)) return false;
    game.adventure_file = path;
    afteroa(*this);
    return true;
}

void Engine::enter(const std::string& typed_line) { on_enter(*this, typed_line); }

bool Engine::request_quit() { return quit_sequence(*this); }

}  // namespace vortan::runner
