/*
 * Answers commands that name a character with that character's replies. react_to_command records
 * the character as the latest referent and runs a fixed chain of handlers over one Reaction; each
 * may overwrite turn.reply_text, so a later handler's answer wins. Most handlers act only when no
 * author task ran this turn, and several replace only an empty reply or one marked as a standard
 * reply, so a specific answer from the verbs stays. answer_unanswered fills in a reply when none
 * was given.
 */
#include "runner/world/character_reactions.h"

#include <string>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/characters.h"
#include "runner/world/inventory.h"
#include "runner/world/other_verbs.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

// Media slots of a character's texts.
inline constexpr size_t kDescriptionMedia = 0;
// Index the sounds and pictures of a character, matching its description and its alternative
// description.
inline constexpr size_t kAltDescriptionMedia = 1;

constexpr char kQuote = '"';

// Task numbers are 1-based; 0 or one past the list counts as not done.
bool task_done(const Adventure& adv, int task_number) {
    return task_number >= 1 && task_number <= static_cast<int>(adv.tasks.size()) &&
           adv.tasks[static_cast<size_t>(task_number - 1)].done == 1;
}

// The generic answer of the verbs before the characters to a command with
// an object they could not make sense of; a character's answer replaces it.
bool generic_reply(const TurnState& turn) {
    return turn.reply_text.empty() || holds_standard_reply(turn, StandardReply::kNotUnderstoodWith);
}

bool any_word(const std::string& command, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (contains_word(word, command)) return true;
    return false;
}

// What the reactions to one command about one character work with.
struct Reaction {
    // reply is the turn's reply_text itself, so the handlers write the answer directly; command is
    // react_to_command's copy of the typed command.
    EngineState& engine;
    Adventure& adv;
    int ch;
    const std::string& command;
    std::string& reply;
    bool in_room;

    Character& who() { return adv.characters[static_cast<size_t>(ch)]; }
    const std::string& name() { return who().name; }
    const std::string& subject() const { return adv.pronouns[0]; }
    const std::string& possessive() const { return adv.pronouns[1]; }
    const std::string& object_word() const { return adv.pronouns[2]; }
    const std::string& lower_subject() const { return adv.pronouns[5]; }
    std::string the(int ob) const { return object_name(adv, ob, NameMode::kDefinite); }
    bool no_task() const { return !engine.turn.task_executed; }
    const TurnState& turn() const { return engine.turn; }
    int object_count() const { return static_cast<int>(adv.objects.size()); }
};

// The object's name (or alias) is a word of the command after position `from`.
bool named_after(const Object& o, const std::string& command, size_t from) {
    // Searching from `from` lets a caller look only past a word: in "hit troll with sword", with
    // is found at 10 and the search starts at 14, just after it.
    return find_word(command, o.name, from) != std::string::npos ||
           (!o.alias.empty() && find_word(command, o.alias, from) != std::string::npos);
}

bool named_anywhere(const Object& o, const std::string& command) {
    return contains_word(o.name, command) || (!o.alias.empty() && contains_word(o.alias, command));
}

void remember_referents(Reaction& r) {
    Referents& referents = r.engine.referents;
    const Character& person = r.who();
    referents.last_character = person.name;
    // Gender 0 sets him, 1 her, anything else it, whose typed form is kept lowercase.
    switch (person.gender) {
    case 0: referents.him = person.name; break;
    case 1: referents.her = person.name; break;
    default:
        referents.it_shown = person.name;
        referents.it_text = to_lower(person.name);
        break;
    }
}

// Hitting, kicking and the like when there is no battle system.
void attack_without_battles(Reaction& r) {
    // Only when no task ran and the battle system is off.
    if (!r.no_task() || r.adv.battles_enabled == 1) return;
    if (!any_word(r.command, {"hit", "kill", "kick", "punch", "attack"})) return;
    // A specific reply from the verbs stays; only a generic one or the nothing-happens reply is
    // replaced.
    if (!generic_reply(r.turn()) && !holds_standard_reply(r.turn(), StandardReply::kNothingHappens)) return;
    if (!r.in_room) {
        r.reply = r.name() + " is not here!";
        return;
    }
    const size_t with = find_word(r.command, "with");
    if (with == std::string::npos) {
        r.reply = r.name() + " avoids " + r.possessive() + " feeble attempts.";
        return;
    }
    // Every named object the command refers to writes the reply, so the last one in the list wins.
    for (int ob = 0; ob < r.object_count(); ++ob) {
        const Object& o = r.adv.objects[static_cast<size_t>(ob)];
        if (!named_after(o, r.command, with + 4) || !refers_to_object(r.engine, ob)) continue;
        if (o.location != loc::kHeld)
            r.reply = r.subject() + " don't have " + r.the(ob) + "!";
        else if (o.weapon == 1)
            r.reply = r.subject() + " swing at " + r.name() + " with " + r.the(ob) + ", but " + r.lower_subject() +
                      " miss.";
        else
            r.reply = "I don't think " + r.the(ob) + " would be a very affective weapon!";
    }
}

void handling_the_character(Reaction& r) {
    if (!r.no_task() || !(any_word(r.command, {"take", "get"}) || contains_word("pick up", r.command))) return;
    const Character& person = r.who();
    if (r.in_room) {
        std::string called = person.name;
        // A descriptor replaces the name, with the prefix before it: prefix "the" and descriptor
        // "old man" give "the old man".
        if (!person.descriptor.empty()) called = (person.prefix.empty() ? "" : person.prefix + " ") + person.descriptor;
        r.reply = "I don't think " + called + " would appreciate being handled.";
    } else if (r.reply.empty()) {
        r.reply = person.name + " is not here!";
    }
}

void kissing(Reaction& r) {
    // Unlike most handlers it runs even when a task ran, replacing only an empty reply or the
    // not-sure-it-would one.
    if (!contains_word("kiss", r.command)) return;
    if (r.reply.empty() || holds_standard_reply(r.turn(), StandardReply::kNotSureItWould))
        r.reply = "I'm not sure " + pronoun_word(r.who().gender, false) + " would appreciate that!";
}

std::string use_the_format(const std::string& name) {
    return std::string("Use the format ") + kQuote + "ask " + name + " about [subject]" + kQuote + ".";
}

// The command's words from position `at` are the character's name or descriptor.
bool addressed_at(const Character& person, const std::string& command, size_t at) {
    // Compares the lowercased name and descriptor at a fixed offset, so the verb must open the
    // command: offset 4 skips "ask ", 8 skips "talk to ". An empty name or descriptor never
    // matches.
    auto begins = [&command, at](const std::string& word) {
        const std::string lower = to_lower(word);
        return !lower.empty() && at <= command.size() && command.compare(at, lower.size(), lower) == 0;
    };
    return begins(person.name) || begins(person.descriptor);
}

// Topics: the last topic whose subject the question names answers it.
bool answer_from_topics(Reaction& r, const std::string& subject_text) {
    // Every subject of every topic is tried and each match overwrites the reply, so the last match
    // wins. A "*" subject matches only while nothing has matched yet, and a topic with an empty
    // text leaves the earlier answer. A topic whose task is done answers with its alternative
    // reply.
    bool matched = false;
    for (const Topic& topic : r.who().topics) {
        std::string subjects = topic.subjects;
        for (std::string s = next_topic_subject(r.adv, subjects); !s.empty(); s = next_topic_subject(r.adv, subjects)) {
            const bool hit = s == "*" ? !matched : contains_word(s, subject_text);
            if (!hit) continue;
            const std::string& text = topic.task != 0 && task_done(r.adv, topic.task) ? topic.alt_reply : topic.reply;
            if (text.empty()) continue;
            r.reply = text;
            matched = true;
        }
    }
    return matched;
}

void conversation(Reaction& r) {
    const bool ask = contains_word("ask", r.command);
    const bool talk_to = contains_word("talk to", r.command);
    if (!ask && !talk_to) return;
    if (!((ask && addressed_at(r.who(), r.command, 4)) || (talk_to && addressed_at(r.who(), r.command, 8)))) return;
    // The subject text is what follows "about ", six characters past the word's start; nothing
    // follows when the command ends there.
    const size_t about = find_word(r.command, "about");
    if (r.in_room && about != std::string::npos) {
        // Typed text arrives escaped; the subjects are plain text.
        const std::string subject_text = unescape_typed(about + 6 <= r.command.size() ? r.command.substr(about + 6) : "");
        if (answer_from_topics(r, subject_text)) return;
        // A player who typed the format's placeholder literally gets this answer.
        if (subject_text == "<subject>") r.reply = "Smart Alec!";
        // Only an empty reply or the standard cannot-talk-to-that text gives way to the
        // no-response answer, so "Smart Alec!" stands.
        if (r.reply.empty() || r.reply == cannot_talk_to_that(r.adv))
            r.reply = r.name() + " does not respond to " + r.possessive() + " question.";
    } else if (r.in_room) {
        // In the room without "about", the format hint appears only when no task ran.
        if (r.no_task()) r.reply = use_the_format(r.name());
    } else if (r.reply.empty() || r.reply == cannot_talk_to_that(r.adv)) {
        r.reply = r.name() + " isn't here!";
    }
}

std::string lower_room_name(const Adventure& adv, int room) { return to_lower(adv.room(room).short_desc); }

void where_is_the_character(Reaction& r) {
    if (!r.no_task() || !any_word(r.command, {"where", "find", "locate"})) return;
    const Character& person = r.who();
    // A character never seen is not located, even when its room is known.
    if (!person.seen) {
        r.reply = r.subject() + " haven't seen " + person.name + " yet!";
        return;
    }
    if (!r.adv.valid_room(person.location)) {
        // Outside any valid room the character is either dead or somewhere unknown.
        r.reply = person.location == kCharDead ? person.name + " is dead!" : "I don't know where " + person.name + " is.";
    } else if (r.adv.room(person.location).visited) {
        r.reply = person.name + " is " + lower_room_name(r.adv, person.location) + ".";
        if (r.in_room) r.reply += "  (Right next to " + r.object_word() + " silly!)";
    } else {
        r.reply = person.name + " is somewhere that " + r.lower_subject() + " haven't been yet.";
    }
}

void examining(Reaction& r) {
    if (!r.no_task() || !any_word(r.command, {"x", "ex", "examine", "look", "exam"})) return;
    Character& person = r.who();
    if (r.in_room) {
        const bool alternative = person.alt_task != 0 && task_done(r.adv, person.alt_task);
        // The media slot follows the same choice as the text, so sound and picture match what is
        // shown.
        const size_t media = alternative ? kAltDescriptionMedia : kDescriptionMedia;
        r.reply = alternative ? person.alt_desc : person.description;
        // An empty text (also an unset alternative's) says so rather than nothing.
        if (r.reply.empty()) r.reply = "There's nothing special about " + person.name + ".";
        if (!person.sounds[media].empty()) r.engine.front.play_sound(person.sounds[media]);
        if (!person.pictures[media].empty()) r.engine.front.show_picture(person.pictures[media]);
        character_inventory(r.engine, r.ch);
        return;
    }
    // Only where the verbs could not find what to examine.
    if (!holds_standard_reply(r.turn(), StandardReply::kCannotSeeThat) &&
        !holds_standard_reply(r.turn(), StandardReply::kNothingSpecial))
        return;
    // "examine the man's hat": the descriptor with an object is about the object.
    if (!person.descriptor.empty() && contains_word(person.descriptor, r.command)) {
        // When an object the command names and refers to exists, the reply about that object
        // stays.
        for (int ob = 0; ob < r.object_count(); ++ob)
            if (named_anywhere(r.adv.objects[static_cast<size_t>(ob)], r.command) && refers_to_object(r.engine, ob)) return;
    }
    r.reply = r.subject() + " cannot see " + person.name + " from here.";
}

void giving(Reaction& r) {
    if (!contains_word("give", r.command)) return;
    // Away from the character, only a generic reply is replaced.
    if (!r.in_room) {
        if (generic_reply(r.turn())) r.reply = r.subject() + " cannot see " + r.name() + " from here.";
        return;
    }
    for (int ob = 0; ob < r.object_count(); ++ob) {
        if (!named_anywhere(r.adv.objects[static_cast<size_t>(ob)], r.command) || !refers_to_object(r.engine, ob)) continue;
        // A held object is refused politely, replacing only an empty reply or one of three
        // standard ones; an object not held gets the don't-have answer only over a generic reply.
        if (is_held(r.adv, ob)) {
            if (r.reply.empty() || holds_standard_reply(r.turn(), StandardReply::kMightNeedIt) ||
                holds_standard_reply(r.turn(), StandardReply::kNotUnderstood) ||
                holds_standard_reply(r.turn(), StandardReply::kNotUnderstoodWith))
                r.reply = r.name() + " doesn't seem interested in " + r.the(ob) + ".";
        } else if (generic_reply(r.turn())) {
            r.reply = r.subject() + " don't have " + r.the(ob) + ".";
        }
    }
}

void taking_from_the_character(Reaction& r) {
    if (!r.no_task() || !any_word(r.command, {"get", "take"})) return;
    // Any get or take without a task clears the pending question, even when the character is
    // elsewhere.
    r.engine.turn.pending_question.clear();
    if (!r.in_room) return;
    const bool from = contains_word("from", r.command);
    for (int ob = 0; ob < r.object_count(); ++ob) {
        const Object& o = r.adv.objects[static_cast<size_t>(ob)];
        if (!named_anywhere(o, r.command)) continue;
        // The character refuses any object it holds or wears; other named objects get the
        // not-carrying answer only when "from" appears. The last named object decides.
        const bool its = (o.location == loc::kCharHeld || o.location == loc::kCharWorn) && o.parent == r.ch;
        if (its)
            r.reply = r.name() + " refuses to give " + r.object_word() + " " + r.the(ob) + "!";
        else if (from)
            r.reply = r.name() + " is not carrying " + r.the(ob) + "!";
    }
}

}  // namespace

// ch is not checked here, so it must index a character.
void react_to_command(EngineState& engine, int ch) {
    Adventure& adv = engine.adv;
    Character& who = adv.characters[static_cast<size_t>(ch)];
    // Both must be in the same valid room: a character and a player that are nowhere do not meet.
    const bool in_room = who.location == adv.player.room && adv.valid_room(who.location);
    if (in_room) who.seen = 1;
    const std::string command = engine.turn.command;
    std::string& reply = engine.turn.reply_text;

    // The who-is answer runs before the broader names_character check and is given only when
    // prefix or descriptor has text.
    if (names_character_by_name(who, command) && contains_word("who", command)) {
        std::string what = who.prefix;
        if (!who.descriptor.empty()) what += (what.empty() ? "" : " ") + who.descriptor;
        if (!what.empty()) reply = who.name + " is " + what + ".";
    }
    if (!names_character(who, command)) return;

    Reaction r{engine, adv, ch, command, reply, in_room};
    remember_referents(r);
    attack_without_battles(r);
    handling_the_character(r);
    kissing(r);
    // The talk-to and speak-to hint is set before conversation, which may replace it with a
    // topic's answer.
    if ((contains_word("talk to", command) || contains_word("speak to", command)) && r.no_task()) reply = use_the_format(who.name);
    conversation(r);
    where_is_the_character(r);
    examining(r);
    giving(r);
    taking_from_the_character(r);
}

void answer_unanswered(EngineState& engine, int ch) {
    Adventure& adv = engine.adv;
    const Character& who = adv.characters[static_cast<size_t>(ch)];
    std::string& reply = engine.turn.reply_text;
    // Runs only when no handler or verb left a reply and the command names the character.
    if (!reply.empty() || !names_character(who, engine.turn.command)) return;
    if (who.location == adv.player.room && adv.valid_room(who.location)) {
        reply = "I don't understand what you want to do with " + who.name + ".";
        // Marked as the standard not-understood reply, which giving also treats as replaceable.
        mark_standard_reply(engine.turn, StandardReply::kNotUnderstood);
    } else if (who.seen) {
        reply = who.name + " is not here!";
    } else {
        // An unseen character elsewhere is answered as unknown.
        reply = "Who?";
    }
}

}  // namespace vortan::runner
