/*
 * Carries an adventure from file to play and out again: load_adventure reads a fresh Adventure
 * through the engine's loader and swaps it in only on success, then start_loaded_adventure places
 * the player, asks for name and gender, shows the introduction and takes the first undo snapshot.
 * Reloading, restarting and the open dialog all reuse this pair in that order. Typed game commands
 * and the quit sequence reach the lower rule layers through a single LifeCycle object behind the
 * GameControl interface.
 */
#include "runner/game/lifecycle.h"

#include <algorithm>
#include <optional>

#include "runner/state/engine_state.h"
#include "runner/state/play_clock.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/world/room_view.h"
#include "runner/game/input.h"
#include "runner/game/saves.h"
#include "runner/world/events.h"
#include "runner/turn/undo.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

const char kRestartQuestion[] = "Are you sure you want to restart this adventure?";

// Panel 1 gets the current room's short description, tags removed and a leading space; panel 2
// gets the score.
void show_room_in_status(EngineState& engine) {
    const Adventure& adv = engine.adv;
    if (adv.valid_room(adv.player.room))
        engine.front.set_status(1, " " + strip_tags(adv.room(adv.player.room).short_desc));
    engine.front.set_status(2, "Score: " + std::to_string(adv.score));
}

// Repeats the prompt while the answer is empty; it returns false only when the input box is
// cancelled.
bool ask_name(EngineState& engine) {
    for (;;) {
        std::optional<std::string> name =
            engine.front.input_box("Please enter your name:", "VORTAN Runner", "");
        if (!name) return false;
        if (!name->empty()) {
            engine.adv.player.name = *name;
            return true;
        }
    }
}

bool ask_gender(EngineState& engine) {
    std::optional<int> choice =
        engine.front.choose("Please choose the gender of the player", {"Male", "Female"}, 0);
    if (!choice) return false;
    // Choice index 1 is stored as gender 1; anything else, including 0, as 0.
    engine.adv.player.gender = *choice == 1 ? 1 : 0;
    return true;
}

// True when any task answers exactly "save" or "save game"; the result becomes the game's
// save_blocked flag.
bool has_save_command(const Adventure& adv) {
    for (const Task& task : adv.tasks)
        for (const std::string& command : task.commands)
            if (command == "save" || command == "save game") return true;
    return false;
}

}  // namespace

bool reload_adventure(EngineState& engine) {
    // Clears the reply on entry and again on exit, so the caller is left with no reply text after
    // a reload.
    engine.turn.reply_text.clear();
    if (!load_adventure(engine, engine.game.adventure_file)) return false;
    start_loaded_adventure(engine);
    show_room_in_status(engine);
    engine.turn.reply_text.clear();
    return true;
}

void show_banner(EngineState& engine) {
    display(engine,
            std::string("VORTAN Runner Version ") + kProgramVersion + kNl +
                "Copyright (c) the VORTAN developers. Free software, without any warranty." +
                kNl + "Last build: " + kBuildDate + kNl + kNl,
            kCommandStyle);
}

bool load_adventure(EngineState& engine, const std::string& filename) {
    Adventure fresh;
    PlayLoad result;
    // The flag stays set through the read and its messages, so quit_sequence refuses to end the
    // program meanwhile.
    engine.game.loading = true;
    if (engine.loader) {
        // The loader fills `fresh`, not the adventure in play, and is given the engine's random
        // source for any draws it needs.
        result = engine.loader(filename, fresh, [&engine] { return engine.random(); });
    } else {
        result.notice = Notice{Icon::kError, "VORTAN Runner", "Error loading adventure."};
    }
    // A file that is not an adventure at all is refused before loading begins.
    const bool load_started = result.status != PlayLoadStatus::kNotTaf &&
                              result.status != PlayLoadStatus::kNotFound;
    if (load_started) {
        clear_screen(engine);
        display(engine, "Loading...", kTextStyle);
    }
    if (result.notice) engine.front.message_box(*result.notice, Buttons::kOk);
    if (load_started) {
        // The reader's line breaks are bare; the pane's are CR LF. The pane
        // line is always ended so that later text starts on a line of its own.
        std::string pane = result.pane_text;
        replace_all(pane, "\r\n", "\n");
        replace_all(pane, "\n", kNl);
        if (!ends_with(pane, kNl)) pane += kNl;
        display(engine, pane, kTextStyle);
    }
    engine.game.loading = false;
    // Everything above worked on `fresh`; only past this check is the previous game's state
    // discarded and replaced.
    if (!result.ok()) return false;

    forget_previous_game(engine);
    engine.adv = std::move(fresh);
    engine.game.playing = true;
    engine.output.output_face = engine.settings.font_name;
    engine.output.output_size = engine.settings.font_size;
    // The adventure's own font replaces the user's only when the settings allow it, and its size
    // is capped at 72.
    if (!engine.settings.always_my_font) {
        if (std::optional<AdventureFont> font = adventure_font(engine.adv)) {
            engine.output.output_face = font->name;
            engine.output.output_size = std::min(font->size, 72);
        }
    }
    engine.front.reseed();
    return true;
}

void forget_previous_game(EngineState& engine) {
    engine.game.ended = kPlaying;  // a new or restarted game is in play again
    engine.referents = Referents{};
    engine.turn.referenced_object = -1;
    engine.turn.referenced_character = -1;
    engine.turn.patterns.forget();  // the next adventure's tasks have patterns of their own
    engine.turn.pending_question.clear();
    engine.front.set_status(1, "");
    engine.front.set_status(2, "Score: 0");
    engine.front.set_status(3, "");
}

void start_loaded_adventure(EngineState& engine) {
    Adventure& adv = engine.adv;
    engine.front.stop_sounds();
    clear_screen(engine);
    // player.room is start_room plus one: a start_room of 0 puts the player in room 1.
    adv.player.room = static_cast<i16>(adv.start_room + 1);
    adv.player.weapon = -1;
    if (adv.valid_room(adv.player.room)) adv.room(adv.player.room).visited = 1;
    engine.game.save_file.clear();
    engine.front.set_caption("VORTAN Runner - " + strip_tags(adv.title));
    show_room_in_status(engine);

    // Cancelling the name or gender question sets program_ending and stops before the
    // introduction, so none of the play state below is prepared.
    if (adv.player.prompt_name == 1 && !ask_name(engine)) {
        engine.game.program_ending = true;
        return;
    }
    // Only an adventure whose player gender is 2 asks; the answer replaces it with 0 or 1.
    if (adv.player.gender == 2 && !ask_gender(engine)) {
        engine.game.program_ending = true;
        return;
    }
    show_title_and_introduction(engine, adv.intro_text);
    engine.front.mark_pause_point();

    // In a lit starting room, each static object present there is marked as seen before the first
    // command.
    if (!is_dark(adv, adv.player.room)) {
        for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob)
            if (adv.objects[static_cast<size_t>(ob)].is_static &&
                static_present_in(adv, ob, adv.player.room))
                adv.objects[static_cast<size_t>(ob)].seen = 1;
    }
    engine.game.save_blocked = has_save_command(adv);
    engine.turn.referenced_object = -1;
    start_play_clock(engine);
    // The start of play is the first undo level, so that every command can be undone.
    engine.undo_history.set_depth(engine.settings.undo_depth);
    engine.undo_history.clear();
    engine.changes.everything();  // a new game: the first snapshot takes the whole state
    take_undo_snapshot(engine);
    engine.front.adventure_loaded();
}

void show_title_and_introduction(EngineState& engine, const std::string& text) {
    Adventure& adv = engine.adv;
    if (!adv.intro_sound.empty()) engine.front.play_sound(adv.intro_sound);
    if (!adv.intro_picture.empty()) engine.front.show_picture(adv.intro_picture);
    display(engine, "<font size=+2>" + adv.title + "</font>" + kNl, kCommandStyle);
    display(engine, text, kTextStyle);
    // The first room is viewed only when show_first_room is exactly 1; start-of-game events then
    // add to the reply, which is shown on its own line and cleared.
    if (adv.show_first_room == 1) {
        display(engine, kNl, kTextStyle);
        view_room(engine, adv.player.room, false);
    }
    start_of_game_events(engine);
    display(engine, engine.turn.reply_text + kNl, kTextStyle);
    engine.turn.reply_text.clear();
}

void open_adventure_dialog(EngineState& engine) {
    FileDialog dialog;
    dialog.title = "Open an Adventure";
    dialog.filter = "Text Adventure Files (*.taf)|*.taf|All files (*.*)|*.*";
    dialog.default_extension = "taf";
    dialog.initial_name = engine.settings.game_path;
    // A remembered path ending in ".tas" is a saved game, not an adventure, so the dialog falls
    // back to the file in play.
    if (ends_with(dialog.initial_name, ".tas")) dialog.initial_name.clear();
    if (dialog.initial_name.empty()) dialog.initial_name = engine.game.adventure_file;
    std::optional<std::string> chosen = engine.front.open_file(dialog);
    if (!chosen) return;
    engine.settings.game_path = *chosen;
    // game_path records the choice even when the name is empty or the load fails.
    if (chosen->empty() || !load_adventure(engine, *chosen)) return;
    // A chosen name ending in "tas", or the literal "*.taf", is loaded but not remembered as the
    // adventure file, so the previous one stays for reloading.
    if (!ends_with(*chosen, "tas") && *chosen != "*.taf") engine.game.adventure_file = *chosen;
    start_loaded_adventure(engine);
}

bool restart_adventure(EngineState& engine) {
    Answer answer = engine.front.message_box({Icon::kQuestion, "", kRestartQuestion}, Buttons::kYesNo);
    return answer == Answer::kYes && reload_adventure(engine);
}

GameCommand handle_game_command(EngineState& engine) {
    // Save and restore commands are tried first; they show their own reply, hence kShown.
    if (save_restore_commands(engine)) return GameCommand::kShown;
    const std::string& command = engine.turn.command;
    if (command == "new" || command == "new game" || command == "restart") {
        Answer answer =
            engine.front.message_box({Icon::kQuestion, "", kRestartQuestion}, Buttons::kYesNo);
        if (answer != Answer::kYes) {
            engine.turn.reply_text = "Quite right - you're doing too well.";
            return GameCommand::kReplied;
        }
        // This reply is cleared again by reload_adventure as soon as the reload begins.
        engine.turn.reply_text = std::string("Initialising game...") + kNl;
        if (reload_adventure(engine)) return GameCommand::kFinished;
        // The file could not be read again: the reasons were shown and the
        // game goes on where it was.
        engine.turn.reply_text = "The adventure could not be restarted.";
        return GameCommand::kReplied;
    }
    if (command == "open adventure" || command == "load adventure" || command == "new adventure" ||
        command == "restore adventure") {
        open_adventure_dialog(engine);
        return GameCommand::kFinished;
    }
    return GameCommand::kNotHandled;
}

bool quit_sequence(EngineState& engine) {
    // While an adventure is loading, quitting is refused outright and nothing is asked.
    if (engine.game.loading) return false;
    // Only a game still in play is offered for saving.
    if (!engine.game.saved && engine.game.playing && engine.game.ended == kPlaying) {
        Answer answer = engine.front.message_box(
            {Icon::kQuestion, "Quit VORTAN Runner", "Would you like to save your current game?"},
            Buttons::kYesNoCancel);
        if (answer == Answer::kCancel) return false;
        // A save that was cancelled or failed keeps the program running, so
        // that the game is not lost.
        if (answer == Answer::kYes && !save_current(engine)) return false;
    }
    engine.front.stop_sounds();
    engine.game.program_ending = true;
    return true;
}

namespace {

// Forwards each GameControl call to the free function in this file that does the same job.
class LifeCycle final : public GameControl {
public:
    void type_line(EngineState& engine, const std::string& line) override { enter_typed_line(engine, line); }
    GameCommand game_command(EngineState& engine) override { return handle_game_command(engine); }
    bool request_quit(EngineState& engine) override { return quit_sequence(engine); }
};

}  // namespace

GameControl& life_cycle() {
    // A function-local static: one LifeCycle for the program, built on the first call.
    static LifeCycle life_cycle;
    return life_cycle;
}

}  // namespace vortan::runner
