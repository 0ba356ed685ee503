/*
 * Small helpers for the object verbs: lookup by 0-based object index, name forms built on
 * object_name, whole-word name searches, and two wrappers around the author's task engine.
 * task_matches and run_tasks_for each save parts of the turn state, call the task engine, and
 * restore what they saved. This lets a verb consult a task, or hand its command to one, without
 * losing its own reply.
 */
#include "runner/world/verb_support.h"

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

Perspective perspective(const Adventure& adv) {
    const auto& p = adv.pronouns;
    // The Perspective holds references into adv.pronouns, so it is valid only while that list
    // stays in place. Its fields take pronouns 0 to 5 in declaration order.
    return Perspective{p[0], p[1], p[2], p[3], p[4], p[5]};
}

// There is no range check: ob must be a valid 0-based index into adv.objects.
Object& object_ref(Adventure& adv, int ob) { return adv.objects[static_cast<size_t>(ob)]; }
const Object& object_ref(const Adventure& adv, int ob) { return adv.objects[static_cast<size_t>(ob)]; }
int object_count(const Adventure& adv) { return static_cast<int>(adv.objects.size()); }

std::string the_name(const Adventure& adv, int ob) { return object_name(adv, ob, NameMode::kDefinite); }
std::string a_name(const Adventure& adv, int ob) { return object_name(adv, ob, NameMode::kAsStored); }
std::string forced_the(const Adventure& adv, int ob) { return object_name(adv, ob, NameMode::kForcedDefinite); }

std::string the_prefix_name(const Adventure& adv, int ob) {
    const Object& o = object_ref(adv, ob);
    const std::string the = definite(o.prefix);
    // When definite yields nothing, the bare name is returned, so there is no leading space.
    return the.empty() ? o.name : the + " " + o.name;
}

void set_it(EngineState& engine, int ob) {
    // Both it-reference strings get the same indefinite name.
    engine.referents.it_shown = engine.referents.it_text = a_name(engine.adv, ob);
}

bool lies_here(const Adventure& adv, int ob) {
    const Object& o = object_ref(adv, ob);
    return !o.is_static && o.location == adv.player.room;
}

bool static_here(const Adventure& adv, int ob) {
    return object_ref(adv, ob).is_static && static_present_in(adv, ob, adv.player.room);
}

size_t name_position(const Object& o, const std::string& text, size_t from) {
    // The name is tried first. The alias is searched only when the name is empty or not found, so
    // a name match wins even if the alias occurs earlier in the text.
    size_t at = o.name.empty() ? std::string::npos : find_word(text, o.name, from);
    if (at == std::string::npos && !o.alias.empty()) at = find_word(text, o.alias, from);
    return at;
}

bool named_at_or_after(const Object& o, const std::string& text, size_t from) {
    return name_position(o, text, from) != std::string::npos;
}

bool task_matches(EngineState& engine, const std::string& text) {
    TurnState& turn = engine.turn;
    // The reply, the referenced object and character, and the can't-do flag are saved and restored
    // around would_take. The returned bool is then the probe's only effect on the turn.
    const std::string reply = turn.reply_text;
    const int object = turn.referenced_object, character = turn.referenced_character;
    const bool cant = turn.cant_do_here;
    const bool found = engine.author_tasks->would_take(engine, text);
    turn.reply_text = reply;
    turn.referenced_object = object;
    turn.referenced_character = character;
    turn.cant_do_here = cant;
    return found;
}

bool run_tasks_for(EngineState& engine, const std::string& text) {
    TurnState& turn = engine.turn;
    const std::string kept = turn.command;
    const std::string before = turn.reply_text;
    turn.command = text;
    // Cleared so that what the tasks add can be told apart from the verb's earlier reply.
    turn.reply_text.clear();
    const bool handled = engine.author_tasks->run(engine, TaskRun::kByPlayer);
    turn.command = kept;
    // A task's text follows what the verb has said so far.
    std::string added = std::move(turn.reply_text);
    turn.reply_text = before;
    // Example: before = "You open the box." and a task adds "It creaks." gives the earlier text, a
    // sentence gap, then the task's text. When the tasks add nothing, the reply is left exactly as
    // before.
    if (!added.empty()) {
        add_sentence_gap(turn.reply_text);
        turn.reply_text += added;
    }
    return handled;
}

void cannot_see(EngineState& engine, int ob) {
    engine.turn.reply_text = perspective(engine.adv).subject + " can't see " + the_name(engine.adv, ob) + ".";
    // Only unseen objects mark the standard reply, because the_name says "that" for them.
    if (!object_ref(engine.adv, ob).seen) mark_standard_reply(engine.turn, StandardReply::kCannotSeeThat);
}

VerbAnswer answer_verb(EngineState& engine, const std::string& verb, const std::string& reply,
                       std::string whatword) {
    TurnState& turn = engine.turn;
    if (whatword.empty()) whatword = capitalise(verb);
    // A command without the verb as a whole word goes to other handlers, and the reply is left
    // untouched.
    if (!contains_word(verb, turn.command)) return VerbAnswer::kNotThisVerb;
    // Only the exact bare verb gets the question. pending_question keeps the command so the answer
    // can be joined to it.
    if (turn.command == verb) {
        turn.reply_text = whatword + " what?";
        turn.pending_question = turn.command;
        return VerbAnswer::kAskedWhat;
    }
    turn.reply_text = reply;
    return VerbAnswer::kReplied;
}

std::string join_names(const std::vector<std::string>& names, bool oxford) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator before item i is ", " unless i is the last. Before the last it is " and ",
        // or ", and " when oxford is set and there are three or more names. For example, {a,b,c}
        // with oxford gives "a, b, and c", and {a,b} gives "a and b" either way.
        if (i > 0) out += i + 1 < names.size() ? ", " : (oxford && names.size() > 2 ? ", and " : " and ");
        out += names[i];
    }
    return out;
}

}  // namespace vortan::runner
