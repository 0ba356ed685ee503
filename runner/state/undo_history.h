// The undo history: the game's state after each of the last commands, so
// that "undo" can step back one command at a time.
//
// The newest state is kept whole; each older level keeps only the fields in
// which it differs from the level after it, so the history costs memory in
// proportion to what the commands changed, not to the size of the adventure.
// Given the records play noted as changed (PlayChanges), a snapshot
// compares only those and the small tables, so it also costs time in
// proportion to what the command changed; without, it compares the whole
// state.
//
// A level holds the score; the player's room, on_object, posture, gender and
// carried size and weight; the rooms' visited flags; each object's location,
// seen flag, parent, open state and weight (containers weigh what they
// hold); each task's done and scored flags; each event's counter, state,
// start task and last-task flag; each character's location; each variable's
// value. The turn count, battle values, the player's weapon and limits and
// the characters' other fields are not undone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "model/adventure.h"
#include "runner/state/play_changes.h"

namespace vortan {

inline constexpr char kUndoneReply[] = "Undone.";
inline constexpr char kCannotUndoReply[] = "I can't undo any more of your blunderings!";

class UndoHistory {
public:
    // The "Runner"/"undohistory" setting's default: levels "undo" can go back.
    static constexpr int kDefaultDepth = 100;
    static constexpr int kMaxDepth = 100000;

    explicit UndoHistory(int depth = kDefaultDepth);

    // Levels kept; 0 disables undo. Out-of-range values are clamped to
    // 0..kMaxDepth; lowering the depth drops the oldest levels.
    int depth() const { return depth_; }
    void set_depth(int depth);

    // Records the state after a command (any command but "undo") with the
    // reply that command gave. A history taken from an adventure of another
    // shape starts afresh. With `changes`, only the noted records and the
    // small tables are compared with the newest state (the whole state when
    // the notes say so), and the notes are cleared.
    void take(const Adventure& adv, std::string reply_text);
    void take(const Adventure& adv, PlayChanges& changes, std::string reply_text);

    // The same, except that a state equal to the newest adds no level
    // (false): a command that changed nothing is not a step to undo.
    bool take_if_changed(const Adventure& adv, std::string reply_text);
    bool take_if_changed(const Adventure& adv, PlayChanges& changes, std::string reply_text);

    // Restores the state after the command before the most recent one and
    // gives that command's reply; false (nothing changed) when there is no
    // such level. The restored level becomes the most recent.
    bool undo(Adventure& adv, std::string& reply_of_previous);

    // Forgets every level (a new game, a loaded adventure).
    void clear();

    // How many times undo can succeed now.
    int levels() const { return static_cast<int>(older_.size()); }

    // Bytes held by the history: the newest state, the levels' changes and
    // replies, and the bookkeeping around them.
    std::size_t memory_bytes() const;

private:
    struct Change {
        std::uint32_t field;
        i32 value;
    };
    struct Level {
        std::vector<Change> changes;  // this level, as it differs from the newer one
        std::string reply;
    };
    struct Shape {
        std::size_t rooms = 0, objects = 0, tasks = 0, events = 0, characters = 0, variables = 0;
        bool operator==(const Shape&) const = default;
    };

    static Shape shape_of(const Adventure& adv);
    // The newest state brought up to `adv`, with diff_ holding the fields
    // that changed and their values before: the whole state compared, or
    // only the noted records and the small tables. False when the history
    // has no newest state of this shape yet (it is taken whole, no diff).
    bool update_newest(const Adventure& adv, const PlayChanges* changes);
    void compare_noted(const Adventure& adv, const PlayChanges& noted);
    void compare_whole(const Adventure& adv);
    void compare(std::size_t at, const i32* values, std::size_t count);
    // Makes the newest state a level of its own, before the one just taken.
    void push_diff(std::string reply_text);
    static void flatten(const Adventure& adv, std::vector<i32>& out);
    static void unflatten(const std::vector<i32>& state, Adventure& adv);

    int depth_;
    Shape shape_;
    bool has_newest_ = false;
    std::vector<i32> newest_;
    std::string newest_reply_;
    std::deque<Level> older_;  // older_[0] is the level before the newest
    std::vector<i32> scratch_;
    std::vector<Change> diff_;
};

}  // namespace vortan
