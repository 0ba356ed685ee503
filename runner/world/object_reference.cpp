#include "runner/world/object_reference.h"

#include <string>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

bool named(const Object& o, std::string_view word) {
    return equals_ignoring_case(o.name, word) || (!o.alias.empty() && equals_ignoring_case(o.alias, word));
}

bool is_article(std::string_view word) {
    return word == "a" || word == "an" || word == "the" || word == "some";
}

}  // namespace

bool refers_to_object(EngineState& engine, int ob, Prefer mode) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    if (!valid_object(adv, ob)) return false;
    const Object& obj = adv.objects[static_cast<size_t>(ob)];
    const std::string& command = turn.command;
    const bool name_named = contains_word(obj.name, command);
    if (!name_named && (obj.alias.empty() || !contains_word(obj.alias, command))) return false;
    const std::string& s = name_named ? obj.name : obj.alias;

    const int count = static_cast<int>(adv.objects.size());
    int n = 0;
    for (int o = 0; o < count; ++o) {
        const Object& other = adv.objects[static_cast<size_t>(o)];
        if (named(other, s) && other.seen && object_in_sight(adv, o)) ++n;
    }
    if (n > 1 && (mode == Prefer::kInRoom || mode == Prefer::kHeld)) {
        int preferred = 0;
        for (int o = 0; o < count; ++o) {
            const Object& other = adv.objects[static_cast<size_t>(o)];
            if (!named(other, s)) continue;
            if (mode == Prefer::kInRoom ? other.location == adv.player.room : is_held(adv, o)) ++preferred;
        }
        if (preferred > 0) n = preferred;
    }
    const bool present = obj.seen && object_in_sight(adv, ob);
    if (n < 2 || mode == Prefer::kNeverAsk) {
        if (!present) return false;
        engine.referents.it_shown = object_name(adv, ob, NameMode::kDefinite);
        engine.referents.it_text = obj.name;
        return true;
    }

    if (turn.which_list.empty()) {
        std::string list;
        int listed = 0;
        for (int o = 0; o < count; ++o) {
            const Object& other = adv.objects[static_cast<size_t>(o)];
            if (!(named(other, s) && other.seen && object_in_sight(adv, o))) continue;
            if (listed > 0) list += listed == n - 1 ? " or " : ", ";
            list += object_name(adv, o, NameMode::kDefinite);
            ++listed;
        }
        turn.which_list = list + "?";
    }
    // An adjective of the prefix ("red" of "a red") picks this one; an
    // article alone picks nothing, since every candidate has one.
    const std::string_view adjective = last_word(obj.prefix);
    if (present && !adjective.empty() && !is_article(adjective) && contains_word(adjective, command)) {
        turn.ambiguous_object = -2;
        engine.referents.it_shown = engine.referents.it_text = object_name(adv, ob, NameMode::kAsStored);
        return true;
    }
    if (turn.ambiguous_object != -2) {
        turn.ambiguous_object = ob;
        engine.referents.it_shown = engine.referents.it_text = obj.name;
    }
    return false;
}

int single_referenced_object(EngineState& engine) {
    const int count = static_cast<int>(engine.adv.objects.size());
    int found = -1, accepted = 0;
    for (int ob = 0; ob < count; ++ob) {
        if (!refers_to_object(engine, ob)) continue;
        found = ob;
        ++accepted;
    }
    if (accepted <= 1) return found;
    const std::string_view last = last_word(engine.turn.command);
    int by_last_word = -1, matches = 0;
    for (int ob = 0; ob < count; ++ob) {
        if (named(engine.adv.objects[static_cast<size_t>(ob)], last)) {
            by_last_word = ob;
            ++matches;
        }
    }
    return matches == 1 ? by_last_word : -2;
}

}  // namespace vortan::runner
