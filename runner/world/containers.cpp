// Putting objects into containers and onto surfaces, and taking them out and
// off again. Objects move through place_object, which keeps the weights of
// the containers around them and the player's carried totals right through
// any depth of nesting; the limits the player meets are tested before the move.
#include "runner/world/containers.h"

#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"
#include "runner/world/verb_support.h"

namespace vortan::runner {

namespace {

constexpr size_t npos = std::string::npos;

// How many objects a command acts on: one, a list joined by "and", or everything with "all".
enum class Form { kSingle, kList, kAll };

Form form_of(const std::string& command) {
    // "all" is tested first, so "put all and lamp in box" counts as an all command.
    if (contains_word("all", command)) return Form::kAll;
    if (contains_word("and", command)) return Form::kList;
    return Form::kSingle;
}

// The first of `words` that stands in the command as a whole word; its end.
size_t after_first_of(const std::string& command, std::initializer_list<const char*> words) {
    // best is where the earliest match starts and end is just past it. For "put lamp on table"
    // with {"on", "onto"}, "on" starts at 9, so the result is 11. With no match the result is
    // npos.
    size_t best = npos, end = npos;
    for (const char* word : words) {
        const size_t at = find_word(command, word);
        if (at != npos && (best == npos || at < best)) {
            best = at;
            end = at + std::char_traits<char>::length(word);
        }
    }
    return end;
}

// Of the referred objects named after `from`, the one named last; present
// ones are preferred.
int named_after(EngineState& engine, const std::vector<int>& referred, size_t from,
                bool (*present)(EngineState&, int, bool), bool all) {
    const Adventure& adv = engine.adv;
    // The ranking is presence first, then the later position. An object in reach beats one named
    // later that is not; among equals the last-named wins.
    int best = -1;
    size_t best_at = 0;
    bool best_present = false;
    for (int ob : referred) {
        // Objects that are not named at or after `from` are no candidates at all.
        size_t at = name_position(object_ref(adv, ob), engine.turn.command, from);
        if (at == npos) continue;
        // The object's last mention after `from` decides.
        for (size_t next = at; next != npos; next = name_position(object_ref(adv, ob), engine.turn.command, next + 1))
            at = next;
        const bool here = present(engine, ob, all);
        if (best < 0 || (here && !best_present) || (here == best_present && at > best_at)) {
            best = ob;
            best_at = at;
            best_present = here;
        }
    }
    return best;
}

// Static objects count only where static_here holds. Other targets count when lying here or held,
// and when worn except in an all command.
bool target_present(EngineState& engine, int ob, bool all) {
    const Adventure& adv = engine.adv;
    const Object& o = object_ref(adv, ob);
    if (o.is_static) return static_here(adv, ob);
    return lies_here(adv, ob) || o.location == loc::kHeld || (o.location == loc::kWorn && !all);
}

// The third parameter is unused; it only gives the function the signature that named_after takes.
bool source_present(EngineState& engine, int ob, bool) {
    const Adventure& adv = engine.adv;
    const Object& o = object_ref(adv, ob);
    return object_in_sight(adv, ob) || static_here(adv, ob) || o.location == loc::kHeld || o.location == loc::kWorn;
}

// Held in the hands, lying in the room, or (outside an all command) worn.
bool at_hand(const Adventure& adv, int ob, bool all) {
    const Object& o = object_ref(adv, ob);
    return o.location == loc::kHeld || lies_here(adv, ob) || (o.location == loc::kWorn && !all);
}

// Only sizes of objects directly inside `target` add up; things on it, or nested deeper inside its
// contents, are not counted here.
long long used_inside(const Adventure& adv, int target) {
    long long used = 0;
    for (const Object& o : adv.objects)
        if (o.location == loc::kInside && o.parent == target) used += o.size;
    return used;
}

// "in" or "on": how the chain from `inner` up to `outer` last reaches `outer`.
const char* link_to(const Adventure& adv, int inner, int outer) {
    // The walk is bounded by the object count, so a parent chain that loops or breaks ends with
    // "in". With a coin in a box that sits on a tray, link_to(coin, tray) returns "on".
    for (size_t steps = 0; steps <= adv.objects.size() && valid_object(adv, inner); ++steps) {
        const Object& o = object_ref(adv, inner);
        if (o.parent == outer) return o.location == loc::kOn ? "on" : "in";
        inner = o.parent;
    }
    return "in";
}

// The object's weight already counts in the player's carried weight: it is
// held or worn, or lies inside (not on) containers the player carries.
bool weight_carried(const Adventure& adv, int ob) {
    for (size_t steps = 0; steps <= adv.objects.size() && valid_object(adv, ob); ++steps) {
        const Object& o = object_ref(adv, ob);
        if (o.location == loc::kHeld || o.location == loc::kWorn) return true;
        // A static container or an on-surface link ends the chain, so objects on a carried tray do
        // not count as carried weight.
        if (o.location != loc::kInside || o.is_static) return false;
        ob = o.parent;
    }
    return false;
}

// Putting `ob` inside `target` would add its weight to what the player carries.
bool adds_to_carried_weight(const Adventure& adv, int ob, int target, bool onto) {
    // It is never true when putting onto a surface, when the object's weight already counts, or
    // when the target is static. With carried weight 8, max 10 and an object of weight 3 going
    // into a carried bag, 11 > 10 gives true.
    if (onto || weight_carried(adv, ob) || object_ref(adv, target).is_static) return false;
    return weight_carried(adv, target) &&
           adv.player.carried_weight + object_ref(adv, ob).weight > adv.player.max_weight;
}

std::vector<int> referred_objects(EngineState& engine) {
    std::vector<int> referred;
    // Objects are collected in index order, which decides front() and the "last other than target"
    // choice in put.
    for (int ob = 0; ob < object_count(engine.adv); ++ob)
        if (refers_to_object(engine, ob)) referred.push_back(ob);
    return referred;
}

// ---- putting ------------------------------------------------------------

InsidesResult put(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const std::string command = turn.command;
    const Perspective p = perspective(adv);
    // "on" anywhere makes the command an onto command, so "put lamp in box on table" is treated as
    // putting onto something.
    const bool onto = contains_word("on", command) || contains_word("onto", command);
    const std::string word = onto ? "onto" : "inside";
    const std::string in_on = onto ? "on" : "in";
    const bool all = contains_word("all", command);
    const size_t position = onto ? after_first_of(command, {"on", "onto"})
                                 : after_first_of(command, {"in", "into", "inside"});

    const std::vector<int> referred = referred_objects(engine);
    // With no preposition found there is no target at all.
    const int target = position == npos ? -1 : named_after(engine, referred, position, target_present, all);
    // thing ends up as the last referred object other than the target: with referred {2, 5} and
    // target 5, thing is 2. If only the target is referred, thing stays the target.
    int thing = referred.empty() ? -1 : referred.front();
    for (int ob : referred)
        if (ob != target) thing = ob;

    // Fewer than two objects named and no "all": either nothing was named, only the thing was
    // named, or only the target was.
    if (referred.size() < 2 && !all) {
        if (target < 0 && referred.empty()) {
            turn.reply_text = p.subject + " can't do that!";
        } else if (target < 0) {
            // "put hat on" is the wearing verb's.
            if (onto && ends_with(command, " on")) return InsidesResult::kNothing;
            turn.reply_text = "Put " + the_name(adv, thing) + " " + word + " what?";
            // The partial command is stored next to the question it asks.
            turn.pending_question = "put " + the_name(adv, thing) + " " + word;
            return InsidesResult::kMoved;
        } else if (turn.reply_text.empty()) {
            turn.reply_text = p.subject + " can't do that!";
        }
        return InsidesResult::kNothing;
    }

    // Several objects or "all" were named, but none after the preposition.
    if (target < 0) {
        turn.reply_text = p.subject + " can't put anything " + word + " that!";
        return InsidesResult::kNothing;
    }
    const Object& t = object_ref(adv, target);
    if ((onto && !t.surface) || (!onto && !t.container)) {
        if (turn.reply_text.empty())
            turn.reply_text = p.subject + " can't put anything " + word + " " + the_name(adv, target) + ".";
        return InsidesResult::kNothing;
    }
    // A static target must be here; any other target must be in sight.
    if (t.is_static ? !static_here(adv, target) : !object_in_sight(adv, target)) {
        cannot_see(engine, target);
        return InsidesResult::kNothing;
    }
    // Only containers are refused when closed; surfaces have no open state check here.
    if (!onto && t.open_state == kClosed) {
        turn.reply_text = p.subject + " can't put anything inside " + the_name(adv, target) + " as it is closed!";
        return InsidesResult::kNothing;
    }

    const Form form = form_of(command);
    const int count = object_count(adv);
    const std::string target_name = to_lower(t.name);
    // The text is the canonical command for one object, such as "put lamp in box", used to match
    // author tasks.
    auto put_text = [&](int ob) { return "put " + to_lower(object_ref(adv, ob).name) + " " + in_on + " " + target_name; };
    // A candidate of an all or list command.
    auto candidate = [&](int ob) {
        // The last test keeps out any object the target already lies in or on, so the move can
        // never make a loop.
        return ob != target && at_hand(adv, ob, form == Form::kAll) && (form != Form::kList || refers_to_object(engine, ob)) &&
               !within(adv, target, ob);
    };

    std::vector<bool> selected(adv.objects.size(), false);
    long long fit = 0;
    // room_left is the capacity minus the sizes directly inside; it can be below zero when the
    // contents already exceed the capacity.
    const long long room_left = static_cast<long long>(t.capacity) - used_inside(adv, target);
    // The first pass only marks candidates and counts how many will fit, in index order; objects
    // that an author task matches are left to the task pass at the end.
    if (form != Form::kSingle) {
        int chosen = 0;
        long long counted = 0;
        for (int ob = 0; ob < count; ++ob) {
            if (!candidate(ob) || task_matches(engine, put_text(ob))) continue;
            selected[static_cast<size_t>(ob)] = true;
            ++chosen;
            const long long size = object_ref(adv, ob).size;
            // Surfaces have no room limit. With capacity 10, 4 used and candidate sizes 3, 5, 2: 3
            // fits (counted 3), 5 does not (6 - 3 < 5), 2 fits (counted 5), so fit is 2.
            if (onto || room_left - counted >= size) {
                ++fit;
                counted += size;
            }
        }
        if (chosen == 0) {
            turn.reply_text = p.subject + " " + p.verb + " not carrying anything.";
            return InsidesResult::kNothing;
        }
        if (fit == 0) {
            turn.reply_text = "Nothing will fit inside " + the_name(adv, target) + ".";
            return InsidesResult::kNothing;
        }
    } else {
        // A task matching the exact command takes over the command; the built-in put stays out of
        // it.
        if (task_matches(engine, command)) return InsidesResult::kNothing;
        const Object& o = object_ref(adv, thing);
        if (thing == target) {
            turn.reply_text = onto ? p.subject + " can't put " + the_name(adv, thing) + " onto itself."
                                   : "Nothing will fit inside " + the_name(adv, target) + ".";
            return InsidesResult::kNothing;
        }
        // Worn objects are allowed here, since this is not an all command.
        if (!at_hand(adv, thing, false)) {
            turn.reply_text = p.subject + " " + p.verb + " not holding " + the_name(adv, thing) + ".";
            return InsidesResult::kNothing;
        }
        if (within(adv, target, thing)) {
            // Containment must never loop: the target already lies in or on the object.
            turn.reply_text = p.subject + " can't put " + the_name(adv, thing) + " " + word + " " +
                              the_name(adv, target) + ", as " + the_name(adv, target) + is_or_are(t.prefix, t.name) +
                              link_to(adv, target, thing) + " " + the_name(adv, thing) + ".";
            return InsidesResult::kNothing;
        }
        // Weight is tested before room, so a heavy object that also would not fit gets the weight
        // reply.
        if (adds_to_carried_weight(adv, thing, target, onto)) {
            turn.reply_text = "That is too heavy for " + p.object + " to carry.";
            return InsidesResult::kNothing;
        }
        // With capacity 10 and 8 used, an object of size 4 gets "can't fit ... at the moment"; one
        // of size 12 gets "too big to fit".
        if (!onto && room_left < o.size) {
            turn.reply_text = capitalise(the_name(adv, thing)) +
                              (t.capacity >= o.size ? " can't fit inside " + the_name(adv, target) + " at the moment."
                                                    : is_or_are(o.prefix, o.name) + "too big to fit inside " +
                                                          the_name(adv, target) + ".");
            return InsidesResult::kNothing;
        }
        // A fit of one lets exactly the one object through the moving loop.
        fit = 1;
    }

    InsidesResult result = InsidesResult::kNothing;
    std::vector<std::string> put_names;
    long long put_size = 0;
    std::string full, heavy;
    const i16 location = onto ? loc::kOn : loc::kInside;
    for (int ob = 0; ob < count; ++ob) {
        Object& o = object_ref(adv, ob);
        const bool chosen = form == Form::kSingle ? ob == thing : selected[static_cast<size_t>(ob)];
        // Selected objects that are unseen or out of sight are skipped silently; in the single
        // form this ends in the "can't see that" reply below.
        if (!chosen || !o.seen || !object_in_sight(adv, ob)) continue;
        // What was counted as fitting is not always what comes first, so each
        // object is measured against the room left now.
        if (fit <= 0 || (!onto && room_left - put_size < o.size)) {
            if (full.empty())
                full = "  " + p.subject + " can't put any more " + word + " " + the_name(adv, target) + " as it is full.";
            continue;
        }
        // Something from the floor put into a bag in the hands is carried too.
        if (adds_to_carried_weight(adv, ob, target, onto)) {
            heavy = "  " + p.subject + " can't put any more " + word + " " + the_name(adv, target) + ", as it is too heavy.";
            continue;
        }
        // When place_object refuses, the object is skipped without a reply of its own and uses no
        // slot.
        if (!place_object(adv, engine.changes, ob, location, target)) continue;
        --fit;
        put_size += o.size;
        // set_it is called for every object moved, so the last one moved is the last one passed to
        // it.
        set_it(engine, ob);
        put_names.push_back(the_name(adv, ob));
        result = InsidesResult::kMoved;
    }
    if (!put_names.empty()) {
        // The full and heavy notes are each set once, however many objects were refused for that
        // reason.
        turn.reply_text = p.subject + " put " + join_names(put_names) + " " + word + " " + the_name(adv, target) + "." + full + heavy;
    } else if (form != Form::kSingle) {
        turn.reply_text = p.subject + " have nothing to put " + word + " " + the_name(adv, target) + ".";
    } else {
        turn.reply_text = p.subject + " can't see that.";
        mark_standard_reply(turn, StandardReply::kCannotSeeThat);
    }

    // Author tasks take over the objects the built-in put left alone.
    if (form != Form::kSingle) {
        for (int ob = 0; ob < count; ++ob) {
            // Unselected objects are those the first pass skipped because a task matched, or those
            // excluded as the target's container. They are handed to the author's tasks only when
            // a task matches their text. A task that runs turns the result into kMoved.
            if (selected[static_cast<size_t>(ob)] || ob == target || !at_hand(adv, ob, form == Form::kAll)) continue;
            if (form == Form::kList && !refers_to_object(engine, ob)) continue;
            if (task_matches(engine, put_text(ob)) && run_tasks_for(engine, put_text(ob))) result = InsidesResult::kMoved;
        }
    }
    return result;
}

// ---- taking out and off --------------------------------------------------

struct TakeOut {
    // A source of -1 means the source comes from the command.
    int source = -1;
    bool from_take_all = false;
};

InsidesResult take_out(EngineState& engine, TakeOut request) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const std::string command = turn.command;
    const Perspective p = perspective(adv);
    // A take-all request acts as an all command whatever its words are.
    const bool all = request.from_take_all || contains_word("all", command);
    const Form form = request.from_take_all ? Form::kAll : form_of(command);
    const size_t from_at = find_word(command, "from");

    const std::vector<int> referred = referred_objects(engine);
    int source = request.source;
    // The 4 skips the word "from"; the source is the last-named object after it, preferring ones
    // in sight, here, held or worn.
    if (source < 0 && from_at != npos) source = named_after(engine, referred, from_at + 4, source_present, all);
    int thing = -1;
    for (int ob : referred) {
        if (ob == source) continue;
        const size_t at = name_position(object_ref(adv, ob), command);
        if (from_at != npos && at != npos && at > from_at) continue;
        // Objects named only after "from" are not the thing. The first candidate is kept unless a
        // later one is in sight while it is not.
        if (thing < 0 || (object_in_sight(adv, ob) && !object_in_sight(adv, thing))) thing = ob;
    }

    // A character named after "from" means the command is left for another handler, with kNothing
    // and no reply set.
    if (source < 0 && from_at != npos) {
        // Taking from a character is the characters' business.
        for (const Character& ch : adv.characters)
            if (!ch.name.empty() && find_word(command, to_lower(ch.name), from_at) != npos) return InsidesResult::kNothing;
    }
    // This block handles a single thing with no "all": the source is either inferred from the
    // thing's parent or, when it was named, the command is refused.
    if (!((referred.size() > 1 && thing >= 0) || all)) {
        if (source < 0) {
            if (referred.empty()) {
                turn.reply_text = p.subject + " can't do that!";
                return InsidesResult::kNothing;
            }
            if (thing < 0) thing = referred.front();
            const Object& o = object_ref(adv, thing);
            if (o.location != loc::kInside && o.location != loc::kOn) {
                turn.reply_text = capitalise(the_name(adv, thing)) + " isn't in or on anything!";
                return InsidesResult::kNothing;
            }
            // The thing's parent must be named somewhere in the command; otherwise the player is
            // asked for the source.
            if (!valid_object(adv, o.parent) || !named_at_or_after(object_ref(adv, o.parent), command, 0)) {
                turn.reply_text = "Get " + the_name(adv, thing) + " from what?";
                turn.pending_question = "get " + the_name(adv, thing) + " from";
                return InsidesResult::kMoved;
            }
            source = o.parent;
        } else {
            // Reached when the source was named but no other object was, as in "take from box".
            if (turn.reply_text.empty()) turn.reply_text = p.subject + " can't do that!";
            return InsidesResult::kNothing;
        }
    }

    if (source < 0) {
        turn.reply_text = p.subject + " can't get anything from that.";
        return InsidesResult::kNothing;
    }
    const Object& s = object_ref(adv, source);
    if (!s.container && !s.surface) {
        // A generic "take what" reply may be replaced too. A later test overwrites an earlier one,
        // so "from" wins over "on", and "on" wins over "in".
        if (turn.reply_text.empty() || holds_standard_reply(turn, StandardReply::kTakeWhat)) {
            if (contains_word("in", command)) turn.reply_text = capitalise(s.prefix) + " " + s.name + " is not a container.";
            if (contains_word("on", command))
                turn.reply_text = p.subject + " can't put anything on " + the_prefix_name(adv, source) + "!";
            if (contains_word("from", command))
                turn.reply_text = p.subject + " can't take anything from " + the_prefix_name(adv, source) + "!";
        }
        return InsidesResult::kNothing;
    }
    if (s.is_static) {
        if (!static_here(adv, source)) {
            cannot_see(engine, source);
            return InsidesResult::kNothing;
        }
        // While the player is on another object, a static source can't be reached.
        const int on = adv.player.on_object;
        if (on >= 0 && on != source && valid_object(adv, on)) {
            turn.reply_text = p.subject + " can't reach " + the_name(adv, source) + " from " + the_name(adv, on) + "!";
            return InsidesResult::kNothing;
        }
    } else if (!object_in_sight(adv, source)) {
        cannot_see(engine, source);
        return InsidesResult::kNothing;
    }
    // A closed object that is also a surface is not refused, since what lies on it stays
    // reachable.
    if (s.container && !s.surface && s.open_state == kClosed) {
        turn.reply_text = p.subject + " can't get anything from " + the_name(adv, source) + " as it is closed!";
        return InsidesResult::kNothing;
    }

    const int count = object_count(adv);
    const std::string source_name = to_lower(s.name);
    auto get_text = [&](int ob) { return "get " + to_lower(object_ref(adv, ob).name) + " from " + source_name; };
    auto reachable_in = [&](int ob) {
        const Object& o = object_ref(adv, ob);
        // Only direct children count: inside an open source, or on it.
        return o.parent == source && ((o.location == loc::kInside && s.open_state != kClosed) || o.location == loc::kOn);
    };
    // Taking out of a bag the player carries does not add to the carried
    // weight; taking off a carried tray does, as surfaces carry nothing.
    auto too_big = [&](int ob) { return adv.player.carried_size + object_ref(adv, ob).size > adv.player.max_size; };
    auto too_heavy = [&](int ob) {
        return !weight_carried(adv, ob) &&
               adv.player.carried_weight + object_ref(adv, ob).weight > adv.player.max_weight;
    };

    std::vector<int> to_take;
    bool hands_full = false, heavy = false;
    if (form != Form::kSingle) {
        // The first pass budgets with running totals on top of the carried ones. With carried size
        // 4, max 6 and sizes 1, 2, 1: 1 is taken (size 1), 2 fails (4 + 1 + 2 > 6) and sets
        // hands_full, and the last 1 is taken (6 ≤ 6).
        long long size = 0, weight = 0;
        bool any = false;
        for (int ob = 0; ob < count; ++ob) {
            const Object& o = object_ref(adv, ob);
            if (!reachable_in(ob)) continue;
            // Taking everything passes over objects the player has never seen.
            if (request.from_take_all && !o.seen) continue;
            if (form == Form::kList && !refers_to_object(engine, ob)) continue;
            if (task_matches(engine, get_text(ob))) continue;
            any = true;
            const bool size_ok = adv.player.carried_size + size + o.size <= adv.player.max_size;
            const bool weight_ok =
                weight_carried(adv, ob) || adv.player.carried_weight + weight + o.weight <= adv.player.max_weight;
            if (size_ok && weight_ok) {
                to_take.push_back(ob);
                size += o.size;
                if (!weight_carried(adv, ob)) weight += o.weight;
            } else {
                hands_full = hands_full || !size_ok;
                // heavy is set only when the size was fine, so a failure on both counts as full
                // hands.
                heavy = heavy || (size_ok && !weight_ok);
            }
        }
        if (to_take.empty()) {
            if (any && hands_full) {
                turn.reply_text = p.Possessive + " hands are full.";
                return InsidesResult::kHandsFull;
            }
            if (any && heavy) {
                turn.reply_text = "That is too heavy.";
                return InsidesResult::kHandsFull;
            }
            // A take-all with nothing to take leaves the reply as it was.
            if (request.from_take_all) return InsidesResult::kNothing;
            if (!s.surface)
                turn.reply_text = "There is nothing inside " + the_name(adv, source) + ".";
            else if (!s.container)
                turn.reply_text = "There is nothing on " + the_name(adv, source) + ".";
            else if (s.open_state == kClosed)
                turn.reply_text = capitalise(the_name(adv, source)) + " is closed, and there is nothing on it.";
            else
                turn.reply_text = "There is nothing in or on " + the_name(adv, source) + ".";
            return InsidesResult::kNothing;
        }
    } else {
        const Object& o = object_ref(adv, thing);
        // This refusal returns kMoved, so container_command reports the command as taken.
        if (o.parent != source || (o.location != loc::kInside && o.location != loc::kOn)) {
            turn.reply_text = capitalise(the_name(adv, thing)) + is_or_are(o.prefix, o.name) + "not " +
                              (s.container ? "inside" : "on") + " " + the_name(adv, source) + "!";
            return InsidesResult::kMoved;
        }
        // A task matching the exact command takes it over before any limit is tested.
        if (task_matches(engine, command)) return InsidesResult::kNothing;
        if (too_big(thing)) {
            turn.reply_text = p.Possessive + " hands are full.";
            return InsidesResult::kHandsFull;
        }
        if (too_heavy(thing)) {
            turn.reply_text = "That is too heavy for " + p.object + " to carry.";
            return InsidesResult::kHandsFull;
        }
        to_take.push_back(thing);
    }

    InsidesResult result = InsidesResult::kNothing;
    std::vector<std::string> names;
    for (int ob : to_take) {
        // Limits are tested again at the move, because the carried totals change as each earlier
        // object is placed.
        if (too_big(ob)) { hands_full = true; continue; }
        if (too_heavy(ob)) { heavy = true; continue; }
        if (!place_object(adv, engine.changes, ob, loc::kHeld)) continue;
        object_ref(adv, ob).seen = 1;
        engine.changes.object(ob);
        set_it(engine, ob);
        // A single object is named with "a", objects of a list or all with "the".
        names.push_back(form == Form::kSingle ? a_name(adv, ob) : the_name(adv, ob));
        result = InsidesResult::kMoved;
    }
    if (!names.empty()) {
        turn.reply_text = p.subject + " take " + join_names(names) + " from " + the_prefix_name(adv, source) + ".";
        // The heavy note wins over the hands-full note when both apply.
        if (form != Form::kSingle && heavy)
            turn.reply_text += "  " + p.subject + " can't take any more, as it is too heavy.";
        else if (form != Form::kSingle && hands_full)
            turn.reply_text += "  " + p.subject + " can't take any more, as " + p.possessive + " hands are full.";
    }

    if (form != Form::kSingle) {
        for (int ob = 0; ob < count; ++ob) {
            // Objects taken have left the source, so only those still in or on it are offered to
            // matching author tasks.
            if (object_ref(adv, ob).parent != source || !reachable_in(ob)) continue;
            if (form == Form::kList && !refers_to_object(engine, ob)) continue;
            if (task_matches(engine, get_text(ob)) && run_tasks_for(engine, get_text(ob))) result = InsidesResult::kMoved;
        }
    }
    // An empty reply at the end becomes the generic refusal.
    if (turn.reply_text.empty()) turn.reply_text = p.subject + " can't do that!";
    return result;
}

}  // namespace

InsidesResult take_everything_from(EngineState& engine, int source) {
    // An invalid source does nothing and leaves the reply untouched.
    if (!valid_object(engine.adv, source)) return InsidesResult::kNothing;
    return take_out(engine, TakeOut{source, true});
}

bool container_command(EngineState& engine) {
    const Adventure& adv = engine.adv;
    const std::string& command = engine.turn.command;
    if (adv.objects.empty()) return false;
    if (contains_word("put", command)) {
        // Any of these words sends a "put" command to put, whose result decides whether the
        // command was taken.
        for (const char* word : {"inside", "into", "in", "on", "onto"})
            if (contains_word(word, command)) return put(engine) != InsidesResult::kNothing;
        // "put lamp" asks where to.
        if (starts_with(command, "put ")) return put(engine) != InsidesResult::kNothing;
    }
    // Taking verbs come here only with "from"; other takes are left for other handlers.
    if ((contains_word("get", command) || contains_word("remove", command) || contains_word("take", command) || contains_word("pick", command)) &&
        contains_word("from", command))
        return take_out(engine, TakeOut{}) != InsidesResult::kNothing;
    return false;
}

}  // namespace vortan::runner
