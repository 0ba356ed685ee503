/*
 * Answers examine, read and look-at commands, and describes the player. examine_command hands bare
 * verbs, non-examine commands and commands an author task matches back to the caller by returning
 * false. Otherwise it collects the objects refers_to_object accepts and narrows several to one by
 * the command's last word. It then describes that object through describe_object, reports a named
 * object that cannot be seen, or falls back to describe_player or a stock reply. In a dark room
 * that hides objects, the answers say things can't be seen clearly.
 */
#include "runner/world/examine.h"

#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/room_view.h"
#include "runner/output/contents.h"
#include "runner/world/inventory.h"
#include "runner/state/object_queries.h"
#include "runner/world/verb_support.h"

namespace vortan::runner {

namespace {

// Task numbers are 1-based; 0 or a number past the list is never done, so an alt_task of 0 has no
// effect.
bool task_done(const Adventure& adv, int number) {
    return number >= 1 && number <= static_cast<int>(adv.tasks.size()) && adv.tasks[static_cast<size_t>(number - 1)].done;
}

// A command counts if any examine verb appears as a word; the two-word phrases are searched
// separately.
bool is_examine_command(const std::string& command) {
    for (const char* word : {"x", "examine", "ex", "exam", "read", "look", "l"})
        if (contains_word(word, command)) return true;
    return find_word(command, "look at") != std::string::npos || find_word(command, "look in") != std::string::npos;
}

bool names_player(const Adventure& adv, const std::string& command) {
    // Besides me and myself, the player's name matches lower-cased; an empty name never matches.
    return contains_word("me", command) || contains_word("myself", command) ||
           (!adv.player.name.empty() && contains_word(to_lower(adv.player.name), command));
}

bool named_in(const Object& o, const std::string& command) {
    return (!o.name.empty() && contains_word(o.name, command)) || (!o.alias.empty() && contains_word(o.alias, command));
}

void describe_object(EngineState& engine, int ob, bool dim) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const Perspective p = perspective(adv);
    Object& o = object_ref(adv, ob);
    std::string& reply = turn.reply_text;
    if (dim) {
        // In the dim case this reply replaces anything else and the object is not marked seen; the
        // standard-reply mark is set only for objects never seen.
        reply = p.subject + " can't see " + the_name(adv, ob) + " very clearly.";
        if (!o.seen) mark_standard_reply(turn, StandardReply::kCannotSeeThat);
        return;
    }
    const bool read = contains_word("read", turn.command);
    // A readable object with no read text falls through to its ordinary description.
    if (read && o.readable && !o.read_text.empty()) {
        reply = o.read_text;
    } else if (read && !o.readable) {
        reply = p.subject + " can't read " + the_name(adv, ob) + "!";
    } else {
        // The alternative applies when the done state of the alt task matches: state 0 wants it
        // completed, and any other state wants it open.
        const bool alternative = o.alt_task != 0 && task_done(adv, o.alt_task) == (o.alt_task_state == 0);
        // Slot 1 picks the alternative text and its sound and picture together; with an empty
        // alt_desc, everything comes from slot 0.
        const size_t slot = alternative && !o.alt_desc.empty() ? 1 : 0;
        reply = slot == 1 ? o.alt_desc : o.description;
        if (!o.sounds[slot].empty()) engine.front.play_sound(o.sounds[slot]);
        if (!o.pictures[slot].empty()) engine.front.show_picture(o.pictures[slot]);
    }
    // Examining marks the object seen, records the change and passes the object to set_it.
    o.seen = 1;
    engine.changes.object(ob);
    set_it(engine, ob);
    // Only objects in one of the two open states get the open or closed sentence, ahead of the
    // contents.
    if (o.open_state == kClosed || o.open_state == kOpen) {
        add_sentence_gap(reply);
        reply += "The " + o.name + (o.open_state == kClosed ? " is closed." : " is open.");
    }
    const std::string contents = contents_sentence(adv, engine.changes, ob, ContentsPart::kBoth, true);
    if (!contents.empty()) {
        add_sentence_gap(reply);
        reply += contents;
    }
}

void describe_player(EngineState& engine) {
    Adventure& adv = engine.adv;
    const Perspective p = perspective(adv);
    const Player& player = adv.player;
    std::string& reply = engine.turn.reply_text;
    const std::string am = p.subject + " " + p.verb;
    // The alternative description needs its task completed and a nonempty alt_desc; an empty
    // result gets the stock sentence.
    reply = task_done(adv, player.alt_task) && !player.alt_desc.empty() ? player.alt_desc : player.description;
    if (reply.empty()) reply = am + " as well as can be expected, considering the circumstances.";
    // Posture 1 adds sitting down and 2 adds lying down; with an object under the player, " on"
    // and its name join that same sentence, and posture 0 first adds standing.
    if (player.posture == 1 || player.posture == 2) {
        add_sentence_gap(reply);
        reply += am + (player.posture == 1 ? " sitting down" : " lying down");
    }
    if (valid_object(adv, player.on_object)) {
        if (player.posture == 0) {
            add_sentence_gap(reply);
            reply += am + " standing";
        }
        reply += " on " + the_name(adv, player.on_object);
        object_ref(adv, player.on_object).seen = 1;
        engine.changes.object(player.on_object);
    }
    // The period is added only if the description doesn't already end with one, and worn items and
    // the weapon follow after two spaces.
    if (!ends_with(reply, ".")) reply += ".";
    const std::string worn = list_objects_at(adv, engine.changes, loc::kWorn);
    if (!worn.empty()) reply += "  " + am + " wearing " + worn + ".";
    if (valid_object(adv, player.weapon))
        reply += "  " + am + " wielding " + the_name(adv, player.weapon) + ".";
}

}  // namespace

bool examine_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const std::string command = turn.command;
    // A bare verb with no object is left to the caller.
    if (command == "examine" || command == "ex" || command == "x") return false;
    if (!is_examine_command(command)) return false;
    // A command that an author task matches is left for that task.
    if (task_matches(engine, command)) return false;
    const Perspective p = perspective(adv);
    const int room = adv.player.room;
    // dim needs both the room's hide_objects flag and darkness.
    const bool dim = adv.valid_room(room) && adv.room(room).hide_objects == 1 && is_dark(adv, room);

    std::vector<int> referred;
    for (int ob = 0; ob < object_count(adv); ++ob)
        if (refers_to_object(engine, ob)) referred.push_back(ob);
    // With several candidates, the one whose name or alias equals the last word wins, but only if
    // exactly one does; two objects both named box give two matches and no choice.
    int chosen = referred.size() == 1 ? referred.front() : -1;
    if (referred.size() > 1) {
        const std::string last(last_word(command));
        int matches = 0;
        for (int ob : referred) {
            const Object& o = object_ref(adv, ob);
            if (equals_ignoring_case(o.name, last) || (!o.alias.empty() && equals_ignoring_case(o.alias, last))) {
                chosen = ob;
                ++matches;
            }
        }
        if (matches != 1) chosen = -1;
    }

    // "all" anywhere in the command is refused, even when one object was chosen.
    if (contains_word("all", command)) {
        turn.reply_text = "Please examine one object at a time.";
    } else if (chosen >= 0) {
        describe_object(engine, chosen, dim);
    } else if (referred.size() > 1) {
        turn.reply_text = "Please examine one object at a time.";
    } else {
        // A named object out of sight.
        for (int ob = 0; ob < object_count(adv) && turn.reply_text.empty(); ++ob) {
            const Object& o = object_ref(adv, ob);
            if (!named_in(o, command)) continue;
            if (o.seen) {
                turn.reply_text = p.subject + " can't see " + the_name(adv, ob) + " from here!";
            } else {
                turn.reply_text = p.subject + " can't see that.";
                mark_standard_reply(turn, StandardReply::kCannotSeeThat);
            }
        }
    }

    // Nothing named to examine: the player, or nothing special.
    if (turn.reply_text.empty()) {
        // The player is described only when nothing else answered; in a dim room a short line
        // replaces the full description.
        if (names_player(adv, command)) {
            if (dim)
                turn.reply_text = p.subject + " can just make out that " + p.lower_subject + " " + p.verb + " okay.";
            else
                describe_player(engine);
        } else if (dim) {
            turn.reply_text = p.subject + " can't see that very clearly.";
            mark_standard_reply(turn, StandardReply::kCannotSeeThat);
        } else {
            turn.reply_text = "Nothing special.";
            mark_standard_reply(turn, StandardReply::kNothingSpecial);
        }
    }
    // Every command that reaches here is taken, whatever the reply.
    return true;
}

}  // namespace vortan::runner
