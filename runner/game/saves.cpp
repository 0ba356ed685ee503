/*
 * Saves and restores games for both typed commands and menu items. Saving always funnels into
 * save_game_to, reached directly for the remembered file or through the Save As dialog; restoring
 * funnels through restore, which reads the saved state, restarts the play clock and reports, while
 * restore_game_dialog adds the room view and status panels on success. The game's save_file and
 * saved flag link the two: a successful save or dialog restore records the file, so later saves
 * skip the dialog and quit_sequence does not offer to save.
 */
#include "runner/game/saves.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "runner/state/engine_state.h"
#include "runner/state/play_clock.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/room_view.h"
#include "runner/turn/undo.h"

namespace vortan::runner {

namespace {

const char kSaveFilter[] = "VORTAN Saved Game (*.tas)|*.tas|All Files (*.*)|*.*";
const char kOpenFilter[] = "Text Adventure Saves (*.tas)|*.tas|All files (*.*)|*.*";
const char kNotSaved[] = "File not saved.";
const char kSaveFailed[] = "Game not saved.";

// Returns the part after the last '/', or the whole path when it has none: "games/cave.tas" gives
// "cave.tas".
std::string justfile(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An error from the file system counts as the file not existing.
bool file_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The file routines break lines with a lone CR; message boxes and the
// terminal take CR LF.
Notice with_line_breaks(Notice notice) {
    // First CR LF becomes CR, then every CR becomes kNl, so "a\r\nb\rc" ends up as "a", kNl, "b",
    // kNl, "c" with no doubled breaks.
    replace_all(notice.text, "\r\n", "\r");
    replace_all(notice.text, "\r", kNl);
    return notice;
}

// The name the save and open dialogs start from: the current saved game, or
// the adventure's own name with the saved-game extension.
std::string initial_save_name(const EngineState& engine) {
    if (!engine.game.save_file.empty()) return engine.game.save_file;
    std::string name = engine.game.adventure_file;
    if (name.empty()) return {};
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    // The extension is cut only when the last dot comes after the last slash: "games/cave.taf"
    // gives "games/cave.tas", while "my.games/cave" just gets ".tas" added.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
    return name + ".tas";
}

void show_saved_game_in_status(EngineState& engine) {
    engine.front.set_status(3, justfile(engine.game.save_file));
}

RestoreResult restore(EngineState& engine, const std::string& filename) {
    RestoreResult result = restore_game(filename, engine.adv);
    engine.changes.everything();  // a restored game may differ anywhere
    // Files refused for their name or their absence get no "Loading game..." line.
    const bool refused_by_name =
        result.failure == RestoreFailure::kNotTas || result.failure == RestoreFailure::kNotFound;
    if (!refused_by_name) display(engine, "Loading game... ", kCommandStyle);
    if (!result.pane_text.empty()) {
        std::string pane = result.pane_text;
        replace_all(pane, "\n", kNl);
        display(engine, pane, kCommandStyle);
    }
    if (result.notice) engine.front.message_box(with_line_breaks(*result.notice), Buttons::kOk);
    if (!result.reply.empty()) engine.turn.reply_text = result.reply;
    // Only a successful restore restarts the clock from the saved seconds and puts the game back
    // in play.
    if (result.ok()) {
        start_play_clock(engine, result.seconds_played);
        engine.game.playing = true;
        engine.game.ended = kPlaying;  // a game restored after its end is in play again
        engine.turn.pending_question.clear();
    }
    return result;
}

}  // namespace

bool save_game_to(EngineState& engine, const std::string& filename) {
    TurnState& turn = engine.turn;
    // Checked first, so a name without the extension is refused before any question or pane text.
    if (!has_tas_extension(filename)) {
        engine.front.message_box({Icon::kError, "Error saving game", "Not a *.tas file"}, Buttons::kOk);
        turn.reply_text = kNotSaved;
        return false;
    }
    // A save from the menu or the quit question names itself in the pane.
    const bool typed = contains_word("save", turn.command);
    if (!typed) display(engine, std::string(kNl) + "Save game" + kNl, kCommandStyle);
    // The overwrite question is asked only while no save file is remembered, so saving again to
    // the current file replaces it without asking.
    if (engine.game.save_file.empty() && file_exists(filename)) {
        const Answer answer = engine.front.message_box(
            {Icon::kQuestion, "", "Are you sure you want to overwrite this file?"}, Buttons::kYesNo);
        if (answer != Answer::kYes) {
            turn.reply_text = kNotSaved;
            if (!typed) display(engine, std::string(kNotSaved) + kNl, kTextStyle);
            return false;
        }
    }
    display(engine, "Saving current game... ", kTextStyle);
    const SaveGameResult result = save_game(filename, engine.adv, seconds_played(engine));
    if (!result.ok) {
        display(engine, std::string("failed.") + kNl, kTextStyle);
        if (result.notice) engine.front.message_box(with_line_breaks(*result.notice), Buttons::kOk);
        turn.reply_text = kSaveFailed;
        return false;
    }
    engine.game.playing = true;
    display(engine, std::string("done.") + kNl, kTextStyle);
    turn.reply_text = "Game saved.";
    engine.game.saved = true;
    // Remembering the file makes later saves through save_current go straight to it without a
    // dialog.
    engine.game.save_file = filename;
    show_saved_game_in_status(engine);
    return true;
}

bool save_game_as(EngineState& engine) {
    FileDialog dialog{"Save current game", kSaveFilter, "tas", initial_save_name(engine)};
    const std::optional<std::string> chosen = engine.front.save_file(dialog);
    // A cancelled dialog or an empty name returns false without touching the reply or the pane.
    if (!chosen || chosen->empty()) return false;
    return save_game_to(engine, *chosen);
}

bool save_current(EngineState& engine) {
    if (!engine.game.save_file.empty()) return save_game_to(engine, engine.game.save_file);
    return save_game_as(engine);
}

int restore_game_from(EngineState& engine, const std::string& filename) { return restore(engine, filename).code(); }

int restore_game_dialog(EngineState& engine) {
    FileDialog dialog{"Open a saved game", kOpenFilter, "tas", initial_save_name(engine)};
    const std::optional<std::string> chosen = engine.front.open_file(dialog);
    // A cancelled dialog still returns the kFailed code, and no restore is attempted.
    if (!chosen || chosen->empty()) {
        display(engine, std::string("Saved game not loaded") + kNl, kTextStyle);
        return static_cast<int>(RestoreStatus::kFailed);
    }
    const RestoreResult result = restore(engine, *chosen);
    switch (result.status) {
    case RestoreStatus::kRestored: {
        Adventure& adv = engine.adv;
        engine.turn.reply_text.clear();
        display(engine, kNl, kTextStyle);
        // On success the room is shown afresh and the status panels are rebuilt, since the
        // restored position and score replace the old ones.
        view_room(engine, adv.player.room, false);
        if (adv.valid_room(adv.player.room))
            engine.front.set_status(1, " " + strip_tags(adv.room(adv.player.room).short_desc));
        engine.front.set_status(2, "Score: " + std::to_string(adv.score));
        engine.game.save_file = *chosen;
        engine.game.saved = true;
        show_saved_game_in_status(engine);
        engine.front.mark_pause_point();
        break;
    }
    case RestoreStatus::kOtherAdventure:
        display(engine, std::string("That saved game was for another adventure game.") + kNl + kNl, kTextStyle);
        break;
    // A changed adventure adds nothing here beyond what restore already showed.
    case RestoreStatus::kAdventureChanged: break;
    case RestoreStatus::kFailed:
        // A damaged file has said so already; the game is as it was.
        if (result.failure != RestoreFailure::kDamaged)
            display(engine, std::string("File not found.") + kNl, kCommandStyle);
        break;
    }
    return result.code();
}

void save_game_menu(EngineState& engine) {
    if (engine.game.ended != kPlaying) return;  // an ended game is not worth keeping
    engine.turn.reply_text.clear();
    save_current(engine);
    engine.turn.reply_text.clear();
}

void save_game_as_menu(EngineState& engine) {
    // As with Save, an ended game is not offered for saving.
    if (engine.game.ended != kPlaying) return;
    engine.turn.reply_text.clear();
    save_game_as(engine);
    engine.turn.reply_text.clear();
}

void open_game_menu(EngineState& engine) {
    TurnState& turn = engine.turn;
    turn.reply_text.clear();
    display(engine, kNl, kTextStyle);
    const int restored = restore_game_dialog(engine);
    // Whatever reply the restore produced is shown after the dialog's own output, and cleared at
    // the end.
    display(engine, turn.reply_text + kNl, kTextStyle);
    // The restored state is a level of its own, so that undo after the next
    // command comes back to it (a typed restore gets its level from the turn).
    if (restored == static_cast<int>(RestoreStatus::kRestored)) take_undo_snapshot(engine);
    turn.reply_text.clear();
}

bool save_restore_commands(EngineState& engine) {
    TurnState& turn = engine.turn;
    const std::string& command = turn.command;
    std::string& reply = turn.reply_text;
    if (command == "save" || command == "save game") {
        // The joke is set only when nothing else was said this turn; save_game_to then replaces it
        // with its own outcome on every path except a cancelled dialog.
        if (reply.empty()) reply = "You're doing rubbish anyway!";
        save_current(engine);
    } else if (command == "open game" || command == "load game" || command == "load" || command == "restore" ||
               command == "restore game") {
        restore_game_dialog(engine);
        // The single space makes the reply non-empty when the restore left none.
        if (reply.empty()) reply = " ";
    } else {
        return false;
    }
    // Saving and restoring take no time in the game; the reply is shown here.
    turn.no_time = true;
    show_reply(engine);
    reply.clear();
    return true;
}

}  // namespace vortan::runner
