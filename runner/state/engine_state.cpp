/*
 * Builds the engine's state around a front end, falling back to reading adventures from files when
 * no loader is given.
 */
#include "runner/state/engine_state.h"

#include <utility>

namespace vortan::runner {

namespace {

AdventureLoader file_loader() {
    return [](const std::string& path, Adventure& adv, const std::function<double()>& random) {
        return load_for_play(path, adv, random);
    };
}

}  // namespace

EngineState::EngineState(FrontEnd& front_end, RunnerSettings runner_settings, AdventureLoader adventure_loader)
    : front(front_end),
      settings(std::move(runner_settings)),
      loader(adventure_loader ? std::move(adventure_loader) : file_loader()) {
    // The output font starts as the player's chosen font.
    output.output_face = settings.font_name;
    output.output_size = settings.font_size;
}

}  // namespace vortan::runner
