/*
 * Winds play down after an ending: the reply, the playing flag, the ending state and any sounds
 * are all reset before anything is asked, so the questions that follow run with no game in
 * progress, and a high score is entered only when the settings ask for it.
 */
#include "runner/game/end_of_game.h"

#include <string>

#include "runner/game/lifecycle.h"
#include "runner/output/output.h"
#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/world/score.h"

namespace vortan::runner {

void conclude_game(EngineState& engine) {
    engine.turn.reply_text.clear();
    engine.game.playing = false;
    engine.game.ended = kPlaying;
    engine.front.stop_sounds();
    if (engine.settings.hiscores) enter_hiscore(engine);

    const Answer again = engine.front.message_box(
        {Icon::kQuestion, strip_tags(engine.adv.title), "Would you like to play this adventure again?"},
        Buttons::kYesNo);
    // A replay reloads the same file only when its name ends in ".taf"; any other name goes
    // through the open dialog instead.
    if (again == Answer::kYes) {
        if (!ends_with(engine.game.adventure_file, ".taf"))
            open_adventure_dialog(engine);
        else
            reload_adventure(engine);
        return;
    }
    const Answer quit =
        engine.front.message_box({Icon::kQuestion, "", "Would you like to quit VORTAN Runner?"}, Buttons::kYesNo);
    if (quit == Answer::kYes) {
        engine.front.stop_sounds();
        engine.game.program_ending = true;
        return;
    }
    display(engine, std::string("Please open a new adventure.") + kNl, kTextStyle);
    open_adventure_dialog(engine);
}

}  // namespace vortan::runner
