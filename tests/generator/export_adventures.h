// Small adventures for the export tests: one for the golden files, and one
// whose texts hold every character that could break the TADS source.
#pragma once

#include "model/adventure.h"

namespace vortan::test {

// "The Quiet Cave": three rooms, a dark room and its lamp, exits gated by
// tasks, to room groups and through a task, objects of every class and
// location, tasks with verbs, an event and a character with topics.
Adventure quiet_cave();

// Texts with quotation marks, backslashes, apostrophes, markup, "<<",
// "%...%", comment ends and letters beyond ASCII, in every field that the
// exports write.
Adventure awkward_texts();

}  // namespace vortan::test
