// The player's inventory and what characters carry.
#include "runner/world/inventory.h"

#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/output/contents.h"
#include "runner/state/object_queries.h"
#include "runner/world/verb_support.h"

namespace vortan::runner {

std::string list_objects_at(Adventure& adv, PlayChanges& changes, int location, int parent) {
    std::vector<std::string> names;
    for (int ob = 0; ob < object_count(adv); ++ob) {
        Object& o = object_ref(adv, ob);
        if (o.location != location) continue;
        // A parent of -1 lists everything at the location; characters pass their index to select
        // only their own objects.
        if (parent >= 0 && o.parent != parent) continue;
        // Listing counts as seeing: each listed object becomes seen and its change is recorded.
        o.seen = 1;
        changes.object(ob);
        names.push_back(a_name(adv, ob));
    }
    return join_names(names);
}

void character_inventory(EngineState& engine, int ch) {
    Adventure& adv = engine.adv;
    if (!valid_character(adv, ch)) return;
    const std::string& name = adv.characters[static_cast<size_t>(ch)].name;
    const std::string worn = list_objects_at(adv, engine.changes, loc::kCharWorn, ch);
    const std::string carried = list_objects_at(adv, engine.changes, loc::kCharHeld, ch);
    std::string& reply = engine.turn.reply_text;
    if (!worn.empty()) reply += "  " + name + " is wearing " + worn;
    // With only worn items the sentence ends after them with a period; with only carried items the
    // name starts the clause itself.
    if (!carried.empty()) reply += (worn.empty() ? "  " + name + " is" : std::string(", and")) + " carrying " + carried + ".";
    else if (!worn.empty()) reply += ".";
}

bool inventory_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const std::string& command = turn.command;
    // Only these exact commands are taken; anything else goes back to the caller.
    if (command != "i" && command != "inv" && command != "inventory") return false;
    const Perspective p = perspective(adv);
    const std::string worn = list_objects_at(adv, engine.changes, loc::kWorn);
    const std::string held = list_objects_at(adv, engine.changes, loc::kHeld);
    std::string& reply = turn.reply_text;
    // With worn items, the subject and verb are repeated after the worn list before "carrying".
    reply = worn.empty() ? p.subject + " " + p.verb
                         : p.subject + " " + p.verb + " wearing " + worn + ", and " + p.lower_subject + " " + p.verb;
    reply += held.empty() ? " carrying nothing." : " carrying " + held + ".";
    // The contents of each held object follow as their own sentences.
    for (int ob = 0; ob < object_count(adv); ++ob) {
        if (object_ref(adv, ob).location != loc::kHeld) continue;
        const std::string contents = contents_sentence(adv, engine.changes, ob, ContentsPart::kBoth, true);
        if (contents.empty()) continue;
        add_sentence_gap(reply);
        reply += contents;
    }
    // An author's inventory task speaks after the list.
    if (task_matches(engine, command)) {
        // When an author task matches, the list is displayed at once and the reply cleared, so the
        // task's output comes after the list rather than mixed into it.
        display(engine, reply + kNl, kTextStyle);
        reply.clear();
        engine.author_tasks->run(engine, TaskRun::kByPlayer);
    }
    return true;
}

}  // namespace vortan::runner
