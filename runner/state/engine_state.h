// The state of play: the loaded adventure, the life of the game, the command
// being handled and its reply, the output, and the front end through which
// all of it reaches the player. Every rule of the engine takes it.
//
// The engine's rules live in layers of free functions over this state, each
// layer calling only the ones below it (README, "The Runner's layers"). The
// few rules that must reach a layer above their own (a built-in verb letting
// an author's task take over, a journey typing its steps, the turn routine
// handing "save" or "quit" to the life cycle) do so through AuthorTasks and
// GameControl, which the Engine (runner/game/engine.h) connects.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/adventure.h"
#include "model/taf_reader.h"
#include "runner/state/author_tasks.h"
#include "runner/state/frontend.h"
#include "runner/state/game_control.h"
#include "runner/state/paths.h"
#include "runner/state/pattern_index.h"
#include "runner/state/transcript.h"
#include "runner/state/undo_history.h"

namespace vortan::runner {

inline constexpr char kProgramVersion[] = "3.90";
inline constexpr char kReleaseNumber[] = "20";
inline constexpr char kBuildDate[] = "31/05/01";

// Reads an adventure file into play form (the file reader by default; tests
// serve adventures built in memory).
using AdventureLoader = std::function<PlayLoad(const std::string& path, Adventure& adv,
                                               const std::function<double()>& random)>;

// The player's display choices (the window stores them; other front ends
// use the defaults).
struct RunnerSettings {
    std::uint32_t text1 = 0xFF3232;  // typed commands
    std::uint32_t text2 = 0x00FF00;  // normal text
    std::string font_name = "Arial";
    int font_size = 12;
    bool always_my_font = false;
    bool verbose = false;
    bool show_brackets = true;
    bool show_gt = false;
    bool show_short_roomnames = false;
    std::string game_path;  // the adventure last chosen in the open dialog
    bool hiscores = true;   // the high-score table is offered at the end of a game
    int undo_depth = UndoHistory::kDefaultDepth;
};

// How a game stands (GameState::ended).
enum GameEnd : int {
    kPlaying = 0,
    kWon = 1,
    kKilled = 2,
    kEndedWithoutWin = 3,
};

// The life of the program and of the loaded game.
struct GameState {
    std::string adventure_file;  // as the user gave it; a restart reloads it
    std::string save_file;
    bool playing = false;
    bool loading = false;
    bool saved = true;          // nothing to save
    bool save_blocked = false;  // the adventure has its own "save" command
    bool program_ending = false;  // quit accepted, or a start-up question was left
    int ended = kPlaying;  // a GameEnd
    std::int64_t play_clock_start = 0;  // monotonic second at which the play time was 0
    bool hint_warning_shown = false;    // once per run of the program
};

// What the pronoun words of a command stand for.
struct Referents {
    std::string it_shown = "Absolutely nothing";
    std::string it_text = "nothing";
    std::string last_character = "Nobody";
    std::string him = "No male";
    std::string her = "No female";
};

// The engine's own replies that a later rule may answer better: a character
// named in the command answers in place of the verbs' generic replies, and
// a question for an instrument waits for the answer. The rule that gives
// such a reply marks it (mark_standard_reply); the later rule asks whether
// the reply still is that one (holds_standard_reply), so that no rule
// depends on the wording of another's reply.
enum class StandardReply {
    kNone,
    kNothingSpecial,     // examining found nothing to tell
    kCannotSeeThat,      // the thing named is not in sight
    kNotUnderstoodWith,  // a verb that means nothing for the object named
    kNotUnderstood,      // any other "I don't understand ..."
    kNothingHappens,     // pushing, pulling, hitting ... a thing
    kMightNeedIt,        // breaking, destroying, smashing a thing
    kNotSureItWould,     // kissing a thing
    kCannotTalkToThat,   // asking a thing about a subject
    kTakeWhat,           // taking, with nothing named
    kWithWhat,           // an instrument asked for: the answer completes the command
};

// The command being handled and its reply.
struct TurnState {
    std::string command;
    std::string command_after_synonyms;
    std::string reply_text;
    int referenced_object = -1;
    int referenced_character = -1;
    i32 referenced_number = 0;
    bool task_executed = false;
    bool no_time = false;
    bool cant_do_here = false;
    std::string pending_question;
    std::string which_list, previous_which_list;
    int ambiguous_object = -1;
    bool answering_which = false;  // the command is a Which question's answer, rebuilt
    int world_rounds = 0;          // rounds of characters and events played so far
    StandardReply standard_reply = StandardReply::kNone;
    std::string standard_reply_text;  // the reply as the rule that marked it left it
    std::array<std::string, 101> history;  // [1] most recent line
    PatternIndex patterns;
};

// The reply as it stands is the standard reply `kind`.
inline void mark_standard_reply(TurnState& turn, StandardReply kind) {
    turn.standard_reply = kind;
    turn.standard_reply_text = turn.reply_text;
}
// The reply still is the standard reply `kind`, as the rule that gave it left it.
inline bool holds_standard_reply(const TurnState& turn, StandardReply kind) {
    return turn.standard_reply == kind && turn.reply_text == turn.standard_reply_text;
}

enum class WaitState { kNormal = 0, kWaitingForKey = 1, kKeyArrived = 2, kTimedWait = 3 };

struct OutputState {
    Align pane_alignment = Align::kLeft;  // of the pane's current paragraph
    bool pane_empty = true;
    std::string output_face = "Arial";    // level 0 of the font stack
    int output_size = 12;
    WaitState wait_state = WaitState::kNormal;
    Transcript transcript;
};

struct EngineState {
    double random() { return front.random(); }

    FrontEnd& front;
    RunnerSettings settings;
    RunnerPaths paths;
    AdventureLoader loader;

    Adventure adv;
    GameState game;
    Referents referents;
    TurnState turn;
    OutputState output;
    UndoHistory undo_history;
    PlayChanges changes;  // what play changed since the last undo snapshot

    // The layers above, for the rules below them (set by the Engine).
    AuthorTasks* author_tasks = nullptr;
    GameControl* game_control = nullptr;

protected:
    // Only as part of an Engine, which connects the layers above.
    EngineState(FrontEnd& front_end, RunnerSettings runner_settings, AdventureLoader adventure_loader);
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;
};

}  // namespace vortan::runner
