// The lists of choices that the editor dialogs build from the adventure.
// A reference is stored as the position of the chosen line, so the order in
// which each list is built is part of the file format.
#pragma once

#include <string>
#include <vector>

#include "generator/references.h"
#include "model/adventure.h"

namespace vortan {

using Lines = std::vector<std::string>;

// Table order throughout.
Lines room_lines(const Adventure& adv);       // short descriptions
Lines group_lines(const Adventure& adv);      // room group names
Lines character_lines(const Adventure& adv);  // names
Lines variable_lines(const Adventure& adv);   // names
Lines task_lines(const Adventure& adv);       // first commands
// The objects of one class, each as prefix + blank + name.
Lines class_lines(const Adventure& adv, ObjectClass cls);
// "Player", "Referenced character", then the characters.
Lines person_lines(const Adventure& adv);

// `first` lines followed by `rest`.
Lines lines_after(Lines first, const Lines& rest);

// The line at `position`, or "?" when the stored value names no line (a
// reference the file brought that the lists cannot show).
std::string line_at(const Lines& lines, long long position);

// When a drop-down is rebuilt because another choice changed: the chosen
// position is kept when the same line stands there in the new list, else
// the first line is chosen (-1 when the list is empty).
int position_after_rebuild(const Lines& before, const Lines& after, int chosen);

// A stored value as a position in a list: itself when it names a line,
// else the first line (-1 when the list is empty).
int position_within(const Lines& lines, long long value);

}  // namespace vortan
