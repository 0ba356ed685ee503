// What the restriction and action forms add to the editors' choice lists
// (generator/choice_lists.h): the people a reference may name, lists that
// begin with fixed lines, and positions that follow a rebuilt list.
#pragma once

#include <string>
#include <vector>

#include "generator/choice_lists.h"

namespace vortan {

using Lines = ChoiceLines;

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
