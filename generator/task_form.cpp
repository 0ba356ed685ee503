/*
 * Keeps the task dialog's state apart from its windows. Each CommandList holds kMaxPatterns
 * command entries and a cursor for the entry being typed into, and TaskForm gathers every field of
 * the dialog. A form is built by for_new or for_edit, edited field by field, then turned back into
 * a Task by stored(). On the way out, entries shown as "-blank-" become empty commands, and the
 * single-line texts lose their line breaks.
 */
#include "generator/task_form.h"

#include "generator/choice_lists.h"
#include "generator/editor_texts.h"

namespace vortan {

// ---- Command lists ----------------------------------------------------------

CommandList::CommandList(const std::array<std::string, kMaxPatterns>& commands) : entries_(commands) {}

// An index outside 0..kMaxPatterns-1 is ignored. Since only choose and next move the cursor, and
// both check their bounds, edited() can index entries_ without a check.
void CommandList::choose(int entry) {
    if (entry >= 0 && entry < kMaxPatterns) cursor_ = entry;
}

void CommandList::edited(const std::string& text) {
    // A command is one line: pasted line breaks go.
    entries_[static_cast<size_t>(cursor_)] = one_paragraph(text);
}

// On the last entry the cursor stays put, so pressing Enter again leaves it there and the next
// edit overwrites that same entry.
void CommandList::next() {
    if (cursor_ + 1 < kMaxPatterns) ++cursor_;
}

// entry() does no bounds check, so index must lie in 0..kMaxPatterns-1.
std::string CommandList::shown(int index) const {
    const std::string& text = entry(index);
    return text.empty() ? std::string(kBlankCommand) : text;
}

// Works on a copy, so the list itself keeps its text. An entry the author typed as "-blank-" is
// stored empty, just like an untouched one.
std::array<std::string, kMaxPatterns> CommandList::stored() const {
    std::array<std::string, kMaxPatterns> out = entries_;
    for (std::string& command : out)
        if (command == kBlankCommand) command.clear();
    return out;
}

// ---- The whole form ---------------------------------------------------------

std::vector<std::string> show_room_lines(const Adventure& adv) {
    // Position 0 is "- No room -", so the k-th line from room_lines sits at position k. This
    // matches show_room, where 0 means none.
    std::vector<std::string> out = {"- No room -"};
    for (const std::string& room : room_lines(adv)) out.push_back(room);
    return out;
}

Notice task_help_notice() {
    return Notice{Icon::kInformation, "Adding Tasks",
                  "You can add up to 25 different commands.\n"
                  "All commands entered here will supersede any standard command (eg. \"north\").\n"
                  "Any number of asterisks (\"*\") can be used as placeholders for any text.\n"
                  "To require a referenced object, type \"%object%\" in place of the object.\n"
                  "A command of \"&&\" is a low-priority placeholder: its task never runs over a "
                  "standard command, it only gets a chance after one has replied.\n"
                  "\n"
                  "Other reference keywords; \n"
                  "%character%, %player%, %[t_]number%, %[t_]<variable>%, %himher%, %heshe%, %theobject%"};
}

TaskForm TaskForm::for_new(const Adventure& adv) {
    TaskForm form;
    // One zero flag per room, so rooms starts with exactly room_count entries.
    form.rooms.assign(static_cast<size_t>(adv.room_count()), 0);
    return form;
}

TaskForm TaskForm::for_edit(const Adventure& adv, const Task& task) {
    TaskForm form;
    form.commands = CommandList(task.commands);
    form.reverse_commands = CommandList(task.reverse_commands);
    form.completion_msg = task.completion_msg;
    form.extra_msg = task.extra_msg;
    form.reverse_msg = task.reverse_msg;
    form.repeat_msg = task.repeat_msg;
    // A show_room that valid_room rejects falls back to 0, "No room".
    form.show_room = adv.valid_room(task.show_room) ? task.show_room : 0;
    form.rooms = task.rooms;
    // The stored flags may be fewer or more than the rooms now present. Resizing pads new rooms
    // with 0 and drops flags past the last room.
    form.rooms.resize(static_cast<size_t>(adv.room_count()), 0);
    form.repeatable = task.repeatable != 0;
    form.reversible = task.reversible != 0;
    form.hint_question = task.hint_question;
    form.hint_subtle = task.hint_subtle;
    form.hint_sledgehammer = task.hint_sledgehammer;
    form.restrictions = task.restrictions;
    form.actions = task.actions;
    form.sound = task.sound;
    form.picture = task.picture;
    return form;
}

Task TaskForm::stored() const {
    Task task;
    task.commands = commands.stored();
    task.reverse_commands = reverse_commands.stored();
    task.completion_msg = one_paragraph(completion_msg);
    task.extra_msg = one_paragraph(extra_msg);
    task.reverse_msg = one_paragraph(reverse_msg);
    task.repeat_msg = one_paragraph(repeat_msg);
    task.show_room = static_cast<i16>(show_room);
    // Flags are written as 1 or 0. for_edit reads any nonzero value as true, so a stored 2 comes
    // back as 1.
    task.repeatable = repeatable ? 1 : 0;
    task.reversible = reversible ? 1 : 0;
    // rooms goes back with room_count entries, the length for_edit gave it, not the task's
    // original length.
    task.rooms = rooms;
    task.hint_question = one_paragraph(hint_question);
    task.hint_subtle = one_paragraph(hint_subtle);
    task.hint_sledgehammer = one_paragraph(hint_sledgehammer);
    task.restrictions = restrictions;
    task.actions = actions;
    task.sound = sound;
    task.picture = picture;
    return task;
}

}  // namespace vortan
