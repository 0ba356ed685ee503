/*
 * Gives every character its turn after a command and offers helpers that match a command to a
 * character and split a topic's subject list. characters_turn first rewrites a bare "ask about" or
 * "talk about" command into a question to the last character talked to. It then goes through the
 * characters in index order, and for each one runs its reactions, advances its walks, lets it
 * fight when battles are on and it has stamina, and gives it the last word.
 */
#include "runner/world/characters.h"

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/blows.h"
#include "runner/world/character_reactions.h"
#include "runner/world/walks.h"

namespace vortan::runner {

namespace {

// "ask about the key" and "talk about the key" go to the character last talked to.
void complete_conversation_command(EngineState& engine) {
    std::string& command = engine.turn.command;
    std::string rest;
    if (starts_with(command, "ask about ")) rest = command.substr(10);
    else if (starts_with(command, "talk about ")) rest = command.substr(11);
    else return;
    const std::string& last = engine.referents.last_character;
    if (engine.settings.show_brackets) display(engine, "(" + last + ")" + kNl, kCommandStyle);
    // With "ask about the key" and last character "Guard", the command becomes "ask guard about
    // the key".
    command = "ask " + to_lower(last) + " about " + rest;
}

}  // namespace

std::string next_topic_subject(const Adventure& adv, std::string& subjects) {
    const size_t start = subjects.find_first_not_of(" ,");
    if (start == std::string::npos) {
        subjects.clear();
        return {};
    }
    const size_t comma = subjects.find(',', start);
    std::string subject = subjects.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    subjects = comma == std::string::npos ? std::string() : subjects.substr(comma + 1);
    // "key ,lock": the blank before a comma is no part of the subject.
    subject.erase(subject.find_last_not_of(' ') + 1);
    // Each call takes one subject off the front of the list, so repeated calls walk "key ,lock" as
    // "key", then "lock", then "".
    if (subject == "%player%") subject = adv.player.name;
    return subject;
}

bool names_character_by_name(const Character& ch, const std::string& command) {
    return !ch.name.empty() && contains_word(ch.name, command);
}

bool names_character(const Character& ch, const std::string& command) {
    return names_character_by_name(ch, command) || (!ch.descriptor.empty() && contains_word(ch.descriptor, command));
}

void characters_turn(EngineState& engine) {
    Adventure& adv = engine.adv;
    if (engine.game.ended != kPlaying) return;
    complete_conversation_command(engine);
    const int count = static_cast<int>(adv.characters.size());
    for (int ch = 0; ch < count; ++ch) {
        react_to_command(engine, ch);
        advance_walks(engine, ch);
        if (engine.game.ended == kPlaying && adv.battles_enabled == 1 &&
            adv.characters[static_cast<size_t>(ch)].stamina > 0)
            character_battle_turn(engine, ch);
        // The break comes before answer_unanswered, so a game ended during this character's turn
        // gets no last word from it and no turn for later characters.
        if (engine.game.ended != kPlaying) break;
        answer_unanswered(engine, ch);
    }
}

}  // namespace vortan::runner
