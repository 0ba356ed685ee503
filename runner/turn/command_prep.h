// The preparation of one command of a typed line: splitting off the rest of
// the line, repeating the last line, pronouns, the author's synonyms and the
// fixed word replacements. Every replacement works on whole words, so a
// synonym of "get" leaves "target" alone and "it" is never found in "kit".
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

struct SplitCommand {
    std::string command;
    std::string rest;  // the commands still to come on this line, "" when none
};
// Cuts one command off a line at ",", ". " or the word "then".
SplitCommand split_command(const std::string& line);

// "again", "g", "!", ...: the most recent earlier line that is not itself the
// request to repeat; the command unchanged otherwise. True when repeated.
bool repeat_command(EngineState& engine);

// Puts the referents in place of "him", "he", "her", "she", "it", "them", "one".
void replace_pronouns(EngineState& engine);

// The author's synonyms and the fixed replacements; sets command_after_synonyms.
void apply_synonyms(EngineState& engine);

// All the steps above, in order. Returns the rest of the line.
std::string prepare_command(EngineState& engine);

}  // namespace vortan::runner
