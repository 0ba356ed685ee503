// The task dialog's rules without the windows: the command lists edited
// through their cursors, the drop-down of rooms to describe afterwards, and
// the whole form as it is filled from a task and stored back into one. The
// rooms list with "All rooms" and "No rooms" follows the editors' common
// rules (RoomFlagList in generator/choice_lists.h). The restriction and
// action dialogs have their own rules (generator/restriction_form.h,
// generator/action_form.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// How an empty command entry is shown in the drop-down.
inline constexpr char kBlankCommand[] = "-blank-";

// One command drop-down: always 25 entries and a cursor naming the entry
// the edit box types into.
class CommandList {
public:
    CommandList() = default;
    explicit CommandList(const std::array<std::string, kMaxPatterns>& commands);

    int cursor() const { return cursor_; }
    // Choosing an entry in the drop-down moves the cursor to it.
    void choose(int entry);
    // The edit box's whole text, as the author edits it, replaces the entry
    // at the cursor.
    void edited(const std::string& text);
    // Enter: the cursor moves to the next entry (it stays on the last one);
    // the edit box is emptied.
    void next();

    const std::string& entry(int index) const { return entries_[static_cast<size_t>(index)]; }
    // The entry as the drop-down lists it: "-blank-" when empty.
    std::string shown(int index) const;
    // The commands as stored: an entry "-blank-" is an empty command.
    std::array<std::string, kMaxPatterns> stored() const;

private:
    std::array<std::string, kMaxPatterns> entries_{};
    int cursor_ = 0;
};

// "Then show description for room:": "- No room -" followed by the rooms;
// the position chosen is the stored `show_room`.
std::vector<std::string> show_room_lines(const Adventure& adv);

// The "?" button's box beside the command drop-down.
Notice task_help_notice();

// Everything the task dialog holds while it is open. Restrictions and
// actions are the working lists; they become the task's only when the
// dialog is confirmed.
struct TaskForm {
    CommandList commands;
    CommandList reverse_commands;
    std::string completion_msg, extra_msg, reverse_msg, repeat_msg;
    int show_room = 0;
    std::vector<u8> rooms;  // entry k - 1 for room k
    bool repeatable = false;
    bool reversible = false;
    std::string hint_question, hint_subtle, hint_sledgehammer;
    std::vector<Restriction> restrictions;
    std::vector<Action> actions;
    std::string sound, picture;

    // A new task: every entry blank, no room described, no room selected.
    static TaskForm for_new(const Adventure& adv);
    static TaskForm for_edit(const Adventure& adv, const Task& task);
    // The task as the dialog stores it; the single-line texts lose their
    // line breaks.
    Task stored() const;
};

// Moving one entry of a working list (the restriction list's arrows).
// Each returns the new position of the entry, or -1 when it cannot move.
template <class T>
int promote(std::vector<T>& list, int index) {
    if (index < 1 || index >= static_cast<int>(list.size())) return -1;
    std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(index - 1)]);
    return index - 1;
}
template <class T>
int relegate(std::vector<T>& list, int index) {
    if (index < 0 || index + 1 >= static_cast<int>(list.size())) return -1;
    std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(index + 1)]);
    return index + 1;
}

}  // namespace vortan
