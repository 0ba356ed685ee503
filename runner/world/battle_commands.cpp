/*
 * Handles the battle commands the player types: status, wield and the attack verbs. battle_command
 * tries status first, then wield, and runs attack only when wield returns false. All three read
 * the command from engine.turn, answer through turn.reply_text, and set turn.pending_question when
 * the player must say more. Characters and objects are matched by where their words appear in the
 * command, so word order decides what is wielded or attacked.
 */
#include "runner/world/battle_commands.h"

#include <string>
#include <string_view>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/blows.h"
#include "runner/world/strength.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

Character& character_at(Adventure& adv, int ch) { return adv.characters[static_cast<size_t>(ch)]; }
const Object& object_at(const Adventure& adv, int ob) { return adv.objects[static_cast<size_t>(ob)]; }

std::string definite_name(const Adventure& adv, int ob) {
    return object_name(adv, ob, NameMode::kForcedDefinite);
}

// Where the command names the character (by name, else by descriptor);
// npos when it does not.
size_t character_word(const Character& ch, std::string_view command) {
    // The name is tried before the descriptor, so a command holding both gives the name's
    // position.
    if (!ch.name.empty() && contains_word(ch.name, command)) return find_word(command, ch.name);
    if (!ch.descriptor.empty() && contains_word(ch.descriptor, command)) return find_word(command, ch.descriptor);
    return std::string_view::npos;
}

// Where the command names the object after position `after` (by name or
// alias); npos when it does not.
size_t object_word_after(const Object& o, std::string_view command, size_t after) {
    // Every occurrence of the name, then of the alias, is checked, and the first one lying after
    // `after` is returned; an object named only before the verb does not count.
    for (const std::string* word : {&o.name, &o.alias}) {
        if (word->empty()) continue;
        for (size_t at = find_word(command, *word); at != std::string_view::npos;
             at = find_word(command, *word, at + 1))
            if (at > after) return at;
    }
    return std::string_view::npos;
}

// The objects the command refers to, in index order.
std::vector<int> referred_objects(EngineState& engine) {
    std::vector<int> found;
    for (int ob = 0; ob < static_cast<int>(engine.adv.objects.size()); ++ob)
        if (refers_to_object(engine, ob, Prefer::kHeld)) found.push_back(ob);
    return found;
}

std::string status_lines(int stamina, int max_stamina, int hit, int max_hit, int defence, int max_defence) {
    return "Stamina:\t\t" + std::to_string(stamina) + " (" + std::to_string(max_stamina) + ")" + kNl +
           "Hit strength:\t\t" + std::to_string(hit) + " (" + std::to_string(max_hit) + ")" + kNl +
           "Defense value:\t" + std::to_string(defence) + " (" + std::to_string(max_defence) + ")";
}

// "status", "status hamish": true when the command asked for a status.
bool status(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    // A reply already made this turn, or no word "status", leaves the command to the others. A
    // status request takes no game time.
    if (!turn.reply_text.empty() || !contains_word("status", turn.command)) return false;
    turn.no_time = true;
    for (int ch = 0; ch < static_cast<int>(adv.characters.size()); ++ch) {
        const Character& who = character_at(adv, ch);
        if (character_word(who, turn.command) == std::string_view::npos) continue;
        // Only the first character named answers. One not yet seen gets a refusal instead of
        // figures, with pronouns[0] as the subject.
        if (who.seen)
            turn.reply_text = status_lines(who.stamina, who.max_stamina, hit_strength(engine, ch), who.max_attack,
                                           armour_strength(engine, ch), who.max_defense);
        else
            turn.reply_text = adv.pronouns[0] + " can't get the status of a character you've not seen yet!";
        return true;
    }
    const Player& p = adv.player;
    int hit = hit_strength(engine, kPlayerFighter);
    // With a valid wielded weapon, hit strength becomes the player's attack plus that weapon's hit
    // value, replacing what hit_strength gave.
    if (valid_object(adv, p.weapon)) hit = p.attack + object_at(adv, p.weapon).hit_value;
    turn.reply_text = status_lines(p.stamina, p.max_stamina, hit, p.max_attack,
                                   armour_strength(engine, kPlayerFighter), p.max_defense);
    return true;
}

// "wield sword": true when an object named after the verb was dealt with.
bool wield(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const size_t verb_at = find_word(turn.command, "wield");
    if (verb_at == std::string_view::npos) return false;
    const std::string& subject = adv.pronouns[0];
    // Only objects whose name or alias comes after the verb count, so in "take key and wield
    // sword" the key is skipped.
    for (int ob : referred_objects(engine)) {
        const Object& o = object_at(adv, ob);
        if (object_word_after(o, turn.command, verb_at) == std::string_view::npos) continue;
        const std::string name = definite_name(adv, ob);
        if (!is_held(adv, ob)) {
            // pronouns[4] is the verb form for the subject: "are" becomes "aren't", and any other
            // form gets " not" after it.
            const std::string not_carrying = adv.pronouns[4] == "are" ? "aren't" : adv.pronouns[4] + " not";
            turn.reply_text = subject + " " + not_carrying + " carrying " + name + "!";
        } else if (o.weapon != 1) {
            turn.reply_text = capitalise(name) + " is not a weapon!";
        } else if (adv.player.weapon == ob) {
            turn.reply_text = subject + " " + adv.pronouns[4] + " already wielding " + name + ".";
        } else {
            adv.player.weapon = static_cast<i16>(ob);
            turn.reply_text = subject + " wield " + name + ".";
        }
        return true;
    }
    // The verb was present but no object after it matched. The reply is appended and false is
    // returned, so battle_command still tries attack.
    turn.reply_text += "I don't understand what you are wanting to wield!";
    mark_standard_reply(turn, StandardReply::kNotUnderstood);
    return false;
}

const char* const kAttackVerbs[] = {"attack", "fight", "kill", "kick", "chop", "cut", "hit", "shoot", "stab", "throw"};

// Verbs that name a way of striking (chop, cut, hit, shoot, stab, throw) must match the weapon's
// hit method; the four general verbs accept any weapon.
bool is_method_verb(std::string_view verb) {
    return verb != "attack" && verb != "fight" && verb != "kill" && verb != "kick";
}

// One attack on character `ch`, who is in the player's room.
void attack_one(EngineState& engine, int ch, const std::string& verb) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    std::string& reply = turn.reply_text;
    const std::string& subject = adv.pronouns[0];
    const std::string name = character_at(adv, ch).name;

    int weapon = -1;
    // With "with" in the command, only the named objects decide the weapon. If none of them is a
    // weapon, the refusals are the whole reply and no blow is struck.
    if (contains_word("with", turn.command)) {
        // The last weapon named wins; anything else named is refused.
        for (int ob : referred_objects(engine)) {
            if (object_at(adv, ob).weapon == 1) {
                weapon = ob;
            } else {
                add_sentence_gap(reply);
                reply += subject + " can't attack " + name + " with " + definite_name(adv, ob) + ".";
            }
        }
        if (weapon < 0) return;
    } else if (valid_object(adv, adv.player.weapon)) {
        weapon = adv.player.weapon;
    } else {
        // When no weapon is named or wielded: two or more held weapons raise a question the answer
        // completes as "attack <name> with ...", one is used directly, and none (or no best
        // weapon) means bare hands.
        const int held = weapon_count(engine, kPlayerFighter);
        if (held >= 2) {
            add_sentence_gap(reply);
            reply += "What do you want to attack " + name + " with?";
            turn.pending_question = "attack " + to_lower(name) + " with";
            return;
        }
        if (held == 1) weapon = best_weapon(engine, kPlayerFighter);
        if (weapon < 0) {
            add_sentence_gap(reply);
            player_strikes(engine, ch, kBareHands);
            return;
        }
    }

    add_sentence_gap(reply);
    const Object& w = object_at(adv, weapon);
    // A weapon named after "with" may not be held, so its location is checked before any blow.
    if (w.location != loc::kHeld) {
        reply += subject + " " + adv.pronouns[4] + " not carrying " + definite_name(adv, weapon) + "!";
    } else if (!is_method_verb(verb) || attack_verb(w.hit_method) == verb) {
        player_strikes(engine, ch, weapon);
    } else {
        reply += subject + " can't " + verb + " with " + definite_name(adv, weapon) + "!";
    }
}

void attack(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    std::string verb;
    // The first verb in kAttackVerbs order that the command contains wins, so "attack" beats "hit"
    // when both appear.
    for (const char* candidate : kAttackVerbs)
        if (contains_word(candidate, turn.command)) {
            verb = candidate;
            break;
        }
    if (verb.empty()) return;
    turn.reply_text.clear();
    const size_t verb_at = find_word(turn.command, verb);
    const int count = static_cast<int>(adv.characters.size());

    // The first pass finds whether any named character is in the player's room. If one is, named
    // characters elsewhere are not reported as absent.
    bool named_here = false;
    for (int ch = 0; ch < count; ++ch) {
        const Character& who = character_at(adv, ch);
        if (character_word(who, turn.command) != std::string_view::npos && who.location == adv.player.room)
            named_here = true;
    }

    bool dealt_with = false;
    for (int ch = 0; ch < count; ++ch) {
        const size_t word_at = character_word(character_at(adv, ch), turn.command);
        if (word_at == std::string_view::npos) continue;
        const Character& who = character_at(adv, ch);
        if (who.location == adv.player.room) {
            // A character who is present is attacked only when named after the verb, so in
            // "hamish, kill goblin" only the goblin is struck.
            if (verb_at < word_at) {
                dealt_with = true;
                attack_one(engine, ch, verb);
            }
        } else if (!named_here && who.seen) {
            dealt_with = true;
            add_sentence_gap(turn.reply_text);
            turn.reply_text += who.name + " isn't here!";
        }
        // A blow may end the game; once it does, no further characters are handled.
        if (engine.game.ended != kPlaying) return;
    }
    if (dealt_with) return;

    add_sentence_gap(turn.reply_text);
    turn.reply_text += "Who do you want to attack?";
    // The pending question keeps the verb and each referred object as " with <name>", for example
    // "stab with the dagger".
    std::string question = verb;
    for (int ob : referred_objects(engine)) question += " with " + definite_name(adv, ob);
    turn.pending_question = question;
}

}  // namespace

bool battle_command(EngineState& engine) {
    if (status(engine)) return true;
    const std::string before = engine.turn.reply_text;
    if (!wield(engine)) attack(engine);
    // Returns true only when the reply text changed. A failed wield adds its own reply, so it
    // returns true even when no attack verb follows.
    return engine.turn.reply_text != before;
}

}  // namespace vortan::runner
