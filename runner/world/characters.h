// The adventure's other people. `characters_turn` gives every character
// its turn after a command that let time pass: it answers the command when
// the command names the character (questions and topics, examining, giving,
// taking, kissing, asking where it is, attacks without the battle system),
// walks it along its walks, and lets it fight when battles are on.
#pragma once

#include <string>

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// Every character's turn after a command that let time pass.
void characters_turn(EngineState& engine);

// The next subject of a topic's comma-separated subject list, taken off the
// list; "" when the list is used up. "%player%" stands for the player's name.
std::string next_topic_subject(const Adventure& adv, std::string& subjects);

// The command names the character by its name or its descriptor (whole words).
bool names_character_by_name(const Character& ch, const std::string& command);
bool names_character(const Character& ch, const std::string& command);

}  // namespace vortan::runner
