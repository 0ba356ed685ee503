/*
 * Handles the wear and remove verbs by scanning every object and moving the ones that match
 * between the held and worn locations through place_object. Each command first replaces object
 * aliases with lowercase names, then picks a form: a list when it has "and", all when it has
 * "all", otherwise a single object. A KeepCommand guard restores the typed command on every
 * return, because the alias replacement and the strip rewrite edit turn.command in place. Each
 * verb ends with either a sentence naming the moved objects or a single refusal, and asks its
 * question only when nothing else was said.
 */
#include "runner/world/wear_remove.h"

#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/placement.h"
#include "runner/world/verb_support.h"

namespace vortan::runner {

namespace {

enum class Form { kSingle, kList, kAll };

Form form_of(const std::string& command) {
    // "and" is tested first, so "wear hat and all" counts as a list and is matched through
    // refers_to_object rather than by location.
    if (contains_word("and", command)) return Form::kList;
    if (contains_word("all", command)) return Form::kAll;
    return Form::kSingle;
}

// An object's alias in the command stands for its name.
void aliases_to_names(const Adventure& adv, std::string& command) {
    for (const Object& o : adv.objects)
        if (!o.alias.empty() && !o.name.empty()) replace_word(command, o.alias, to_lower(o.name));
}

void ask_what(EngineState& engine, const char* question) {
    TurnState& turn = engine.turn;
    // An existing reply is kept, and nothing is asked while ambiguous_object is 0 or more.
    if (!turn.reply_text.empty() || turn.ambiguous_object >= 0) return;
    turn.reply_text = question;
    turn.pending_question = turn.command;
}

// Restores the typed command when the verb is done with it.
struct KeepCommand {
    explicit KeepCommand(TurnState& t) : turn(t), kept(t.command) {}
    // The destructor runs on each return path, so the alias replacement and any rewrite never
    // reach later handlers.
    ~KeepCommand() { turn.command = kept; }
    KeepCommand(const KeepCommand&) = delete;
    KeepCommand& operator=(const KeepCommand&) = delete;
    TurnState& turn;
    std::string kept;
};

}  // namespace

bool wear_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    KeepCommand keep(turn);
    aliases_to_names(adv, turn.command);
    const std::string command = turn.command;
    // Matches "wear", the phrase "put on", or "put" with the command ending in "on", as in "put
    // hat on".
    if (!(contains_word("wear", command) || find_word(command, "put on") != std::string::npos ||
          (contains_word("put", command) && ends_with(command, "on"))))
        return false;
    // Earlier verbs that declined the command may have left a refusal.
    turn.reply_text.clear();
    const Perspective p = perspective(adv);
    const Form form = form_of(command);
    const int count = object_count(adv);

    std::vector<std::string> put_on;
    std::string refusal;
    if (form != Form::kSingle) {
        // For the list and all forms, this first counts held wearable objects that are named
        // (list) or merely held (all). With none, the reply is set but false is returned, so later
        // handlers still get the command.
        int wearable = 0;
        for (int ob = 0; ob < count; ++ob) {
            const Object& o = object_ref(adv, ob);
            if (o.location == loc::kHeld && o.wearable && (form == Form::kAll || refers_to_object(engine, ob))) ++wearable;
        }
        if (wearable == 0) {
            turn.reply_text = p.subject + " don't have anything to wear.";
            return false;
        }
    }
    for (int ob = 0; ob < count; ++ob) {
        Object& o = object_ref(adv, ob);
        // The all form covers every held non-static object, wearable or not. The other forms take
        // each object the command refers to.
        if (form == Form::kAll ? !(o.location == loc::kHeld && !o.is_static) : !refers_to_object(engine, ob)) continue;
        if (o.location == loc::kWorn) {
            // Refusals rank as follows: already wearing overwrites any refusal, can't wear
            // replaces only an empty or not-holding refusal, and not holding is kept only when no
            // refusal exists yet.
            refusal = p.subject + " " + p.verb + " already wearing " + the_name(adv, ob) + ".";
        } else if (o.location != loc::kHeld) {
            if (refusal.empty()) refusal = p.subject + " " + p.verb + " not holding " + the_name(adv, ob) + ".";
        } else if (!o.wearable) {
            // In the all form, held items that can't be worn are passed over without a refusal.
            if (form != Form::kAll && (refusal.empty() || starts_with(refusal, p.subject + " " + p.verb + " not holding ")))
                refusal = p.subject + " can't wear " + the_name(adv, ob) + ".";
        } else {
            place_object(adv, engine.changes, ob, loc::kWorn);
            o.seen = 1;
            // The object is marked seen before the_name is called below, so the sentence uses its
            // real name rather than "that".
            engine.changes.object(ob);
            set_it(engine, ob);
            put_on.push_back(the_name(adv, ob));
        }
    }
    // Any success beats the refusals: when one of two named items is worn and the other can't be,
    // only the success is reported.
    if (!put_on.empty())
        turn.reply_text = p.subject + " put on " + join_names(put_on, true) + ".";
    else
        turn.reply_text = refusal;
    // The reply is empty here only when no object qualified, as with a bare "wear". In that case
    // the question is asked.
    ask_what(engine, "Wear what?");
    return true;
}

bool remove_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    KeepCommand keep(turn);
    aliases_to_names(adv, turn.command);
    // The bare word "strip" becomes "remove all" and is handled as the all form. KeepCommand
    // restores "strip" afterwards.
    if (turn.command == "strip") turn.command = "remove all";
    const std::string command = turn.command;
    if (!(contains_word("remove", command) || find_word(command, "take off") != std::string::npos)) return false;
    // Taking things out of containers is the container verb's.
    if (contains_word("from", command)) return false;
    turn.reply_text.clear();
    const Perspective p = perspective(adv);
    const Form form = form_of(command);
    const int count = object_count(adv);

    if (form != Form::kSingle) {
        int worn = 0;
        for (int ob = 0; ob < count; ++ob)
            if (object_ref(adv, ob).location == loc::kWorn && (form == Form::kAll || refers_to_object(engine, ob))) ++worn;
        // Same early exit as wearing: with no worn match, a reply is set but the command is
        // declined.
        if (worn == 0) {
            turn.reply_text = p.subject + " " + p.verb + " not wearing anything.";
            return false;
        }
    }
    std::vector<std::string> removed;
    std::string refusal;
    for (int ob = 0; ob < count; ++ob) {
        Object& o = object_ref(adv, ob);
        if (form == Form::kAll ? o.location != loc::kWorn : !refers_to_object(engine, ob)) continue;
        if (o.location == loc::kWorn) {
            place_object(adv, engine.changes, ob, loc::kHeld);
            set_it(engine, ob);
            removed.push_back(the_name(adv, ob));
        } else if (refusal.empty()) {
            refusal = p.subject + " " + p.verb + " not wearing " + the_name(adv, ob) + "!";
        }
    }
    turn.reply_text = removed.empty() ? refusal : p.subject + " remove " + join_names(removed, true) + ".";
    ask_what(engine, "Remove what?");
    return true;
}

}  // namespace vortan::runner
