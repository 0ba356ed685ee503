// The last built-in handler: a sensible answer for every common verb that
// nothing earlier took, so that the player rarely meets the adventure's
// "not understood" line. Only eating changes the world.
#pragma once

#include <string>

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// True when it gave a reply.
bool other_verbs_command(EngineState& engine);

// Its reply to asking a thing that is no character about something ("You
// can't talk to that."), which a character named in the command answers in
// its place.
std::string cannot_talk_to_that(const Adventure& adv);

}  // namespace vortan::runner
