/*
 * Answers where-is questions about objects and characters. where_is_command picks the objects the
 * command names and answers each seen one through static_answer or dynamic_answer, or an unseen
 * one with a not-seen line. It then lets the answer for any named character, from
 * character_answer, replace that reply. Answers use the adventure's pronoun strings and
 * lower-cased room short descriptions, and name only rooms the player has visited and containers
 * or characters the player has seen.
 */
#include "runner/world/locating.h"

#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

bool is_article(std::string_view word) {
    return word == "a" || word == "an" || word == "the" || word == "some";
}

bool names_object(const Object& o, const std::string& command) {
    return (!o.name.empty() && contains_word(o.name, command)) || (!o.alias.empty() && contains_word(o.alias, command));
}

// The objects the question is about. Where several are named alike, an
// adjective of their prefix ("the red box") narrows the choice.
std::vector<int> objects_asked_about(const Adventure& adv, const std::string& command) {
    std::vector<int> named, described;
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        const Object& o = adv.objects[static_cast<size_t>(ob)];
        if (!names_object(o, command)) continue;
        named.push_back(ob);
        // The adjective is the last word of the prefix, so with "a red" as the prefix, "where is
        // the red box" keeps only the red box out of two boxes; articles never count.
        const std::string_view adjective = last_word(o.prefix);
        if (!adjective.empty() && !is_article(adjective) && contains_word(adjective, command)) described.push_back(ob);
    }
    // If no adjective matches, every named object is kept.
    return described.empty() ? named : described;
}

std::string room_name(const Adventure& adv, int room) { return to_lower(adv.room(room).short_desc); }

// The answer for a static object: the rooms it is in.
std::string static_answer(const Adventure& adv, int ob, const std::string& verb_ending) {
    const Object& o = adv.objects[static_cast<size_t>(ob)];
    const std::string name = object_name(adv, ob, NameMode::kDefinite);
    const std::string is_are = is_or_are(o.prefix, o.name);
    int rooms = 0, the_room = 0;
    // Rooms are counted from 1 to room_count; a static object in exactly one room gets that room's
    // lower-cased short description.
    for (int r = 1; r <= adv.room_count(); ++r) {
        if (!static_present_in(adv, ob, r)) continue;
        ++rooms;
        the_room = r;
    }
    // With no room, the is/are text is used without its last character before the exclamation
    // mark.
    if (rooms == 0) return "I don't know where " + name + is_are.substr(0, is_are.size() - 1) + "!";
    if (rooms == 1) return capitalise(name) + is_are + room_name(adv, the_room) + ".";
    // verb_ending is empty when the question used "are", giving "span" instead of "spans".
    return capitalise(name) + " span" + verb_ending + " more than one location.";
}

// The answer for a dynamic object the player has seen.
std::string dynamic_answer(const Adventure& adv, int ob) {
    const Object& o = adv.objects[static_cast<size_t>(ob)];
    const std::string name = object_name(adv, ob, NameMode::kDefinite);
    const std::string is_are = is_or_are(o.prefix, o.name);
    const std::string& subject = adv.pronouns[0];
    const std::string& verb = adv.pronouns[4];
    // This default is the answer for unseen containers and characters and for places outside any
    // valid room.
    std::string answer = "I don't know where " + name + is_are.substr(0, is_are.size() - 1) + "!";
    switch (o.location) {
    case loc::kWorn:
        return subject + " " + verb + " wearing " + name + "!";
    case loc::kInside:
    case loc::kOn:
        // The container is named only if the player has seen it.
        if (valid_object(adv, o.parent) && adv.objects[static_cast<size_t>(o.parent)].seen)
            answer = capitalise(name) + is_are + (o.location == loc::kInside ? "inside " : "on ") +
                     object_name(adv, o.parent, NameMode::kDefinite) + ".";
        return answer;
    case loc::kCharHeld:
    case loc::kCharWorn:
        if (valid_character(adv, o.parent) && adv.characters[static_cast<size_t>(o.parent)].seen)
            answer = adv.characters[static_cast<size_t>(o.parent)].name +
                     (o.location == loc::kCharHeld ? " is carrying " : " is wearing ") + name + ".";
        return answer;
    case loc::kHeld:
        return subject + " " + verb + " carrying " + name + "!";
    default:
        break;
    }
    // The remaining locations are rooms, and a room never visited is not named.
    if (!adv.valid_room(o.location)) return answer;
    if (adv.room(o.location).visited) return capitalise(name) + is_are + room_name(adv, o.location) + ".";
    return capitalise(name) + is_are + "somewhere " + adv.pronouns[5] + " haven't been yet.";
}

bool names_character(const Character& ch, const std::string& command) {
    return (!ch.name.empty() && contains_word(to_lower(ch.name), command)) ||
           (!ch.descriptor.empty() && contains_word(to_lower(ch.descriptor), command));
}

// The answer for a character, as the characters themselves give it when asked after.
std::string character_answer(const Adventure& adv, const Character& ch) {
    if (!ch.seen) return adv.pronouns[0] + " haven't seen " + ch.name + " yet!";
    // Locations below 1 or past the rooms are either the dead marker or unknown.
    if (ch.location < 1 || !adv.valid_room(ch.location)) {
        if (ch.location == kCharDead) return ch.name + " is dead!";
        return "I don't know where " + ch.name + " is.";
    }
    if (!adv.room(ch.location).visited)
        return ch.name + " is somewhere that " + adv.pronouns[5] + " haven't been yet.";
    std::string answer = ch.name + " is " + room_name(adv, ch.location) + ".";
    // Two spaces separate the extra remark when the character shares the player's room.
    if (ch.location == adv.player.room) answer += "  (Right next to " + adv.pronouns[2] + " silly!)";
    return answer;
}

}  // namespace

bool where_is_command(EngineState& engine) {
    const Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const std::string& command = turn.command;
    if (!contains_word("where", command) && !contains_word("find", command) && !contains_word("locate", command)) return false;

    const std::vector<int> asked = objects_asked_about(adv, command);
    int named = 0;
    // named counts objects whose name, not alias, appears; more than one switches the unseen
    // answer to the "any" wording.
    for (const Object& o : adv.objects) named += !o.name.empty() && contains_word(o.name, command);
    const std::string verb_ending = contains_word("are", command) ? "" : "s";

    std::string& reply = turn.reply_text;
    reply.clear();
    // Each seen object overwrites the reply, so the last seen one in list order is answered; an
    // unseen one fills only an empty reply.
    for (int ob : asked) {
        const Object& o = adv.objects[static_cast<size_t>(ob)];
        if (o.seen) {
            reply = o.is_static ? static_answer(adv, ob, verb_ending) : dynamic_answer(adv, ob);
        } else if (reply.empty()) {
            reply = named > 1 ? adv.pronouns[0] + " haven't seen any " + o.name + verb_ending + " yet."
                              : adv.pronouns[0] + " haven't seen " + object_name(adv, ob, NameMode::kDefinite) + " yet.";
        }
    }
    // Any named character then replaces the object answer, and the last one named wins.
    for (const Character& ch : adv.characters)
        if (names_character(ch, command)) reply = character_answer(adv, ch);
    if (reply.empty()) reply = "I don't know where that is!";
    // Where-style commands are always taken, with a stock answer when nothing matched.
    return true;
}

}  // namespace vortan::runner
