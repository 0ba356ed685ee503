// A small adventure written in the layout of any older version, and the
// records the reader must make of it.
//
// Two rooms (a hall and a dark cellar), seven objects (a lamp held, a box in
// the hall with a coin inside, a static table in both rooms with a ring on
// it, a worn cloak, a tattoo on the player), two tasks (open the door, with
// conditions, a score and moves; the winning "say xyzzy"), and from the
// versions that have them an event, a character, a room group and synonyms.
#pragma once

#include <string>

#include "model/adventure.h"

namespace vortan::test {

// The body after the version line, as the version (in hundredths) wrote it.
std::string sample_body(int version);

// The same adventure as the current records in stored form.
Adventure expected_sample(int version);

}  // namespace vortan::test
