/*
 * Handles the take and drop commands. Each command is first matched on its verb words and classed
 * by form_of as one object, a list, or "all". A single object whose whole command an author task
 * matches goes straight to the tasks. Otherwise a selection pass picks the objects, and for take
 * it also keeps a running size and weight budget. A taking or dropping pass then moves each object
 * with place_object and builds one reply from the moved names or the strongest refusal. Objects
 * the built-in pass left alone go to their own "get NAME" or "drop NAME" tasks, "take all" finally
 * empties the open containers and surfaces here, and ask_what puts the question when nothing was
 * said.
 */
#include "runner/world/take_drop.h"

#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/containers.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"
#include "runner/world/verb_support.h"

namespace vortan::runner {

namespace {

// "all" is tested before "and", so "take all but lamp and key" is an all command, and the key's
// name only widens the exclusion.
enum class Form { kSingle, kList, kAll };

constexpr char kNothingToPickUp[] = "There is nothing to pick up here.";

Form form_of(const std::string& command) {
    if (contains_word("all", command)) return Form::kAll;
    if (contains_word("and", command)) return Form::kList;
    return Form::kSingle;
}

// Objects named after " but " in an all command are left alone.
bool excluded(const Object& o, const std::string& command) {
    // Adding 5 skips the length of " but ", so only names after it count: in "get all but lamp",
    // but is 7 and the search for the lamp starts at index 12.
    const size_t but = command.find(" but ");
    return but != std::string::npos && named_at_or_after(o, command, but + 5);
}

// Inside or on an object that itself lies in the player's room.
bool parent_in_room(const Adventure& adv, int ob) {
    const Object& o = object_ref(adv, ob);
    if ((o.location != loc::kInside && o.location != loc::kOn) || !valid_object(adv, o.parent)) return false;
    return lies_here(adv, o.parent) || static_here(adv, o.parent);
}

// Callers pass the total of the objects already chosen plus the new one, so the limits are checked
// against what is carried plus the whole selection so far.
bool fits(const Adventure& adv, long long size, long long weight) {
    return adv.player.carried_size + size <= adv.player.max_size &&
           adv.player.carried_weight + weight <= adv.player.max_weight;
}

// Objects whose prefix's adjective is missing from the command are set aside
// when several present objects answer to the same word.
std::vector<bool> skip_unnamed_adjectives(const Adventure& adv, const std::vector<int>& candidates,
                                          const std::string& command) {
    // The result is indexed by object number. With fewer than two candidates nothing is skipped,
    // so a lone match is taken even without its adjective. With "red box" and "blue box" here,
    // "take red box" skips the blue one.
    std::vector<bool> skipped(adv.objects.size(), false);
    if (candidates.size() < 2) return skipped;
    for (int ob : candidates)
        if (!contains_word(last_word(object_ref(adv, ob).prefix), command)) skipped[static_cast<size_t>(ob)] = true;
    return skipped;
}

bool ask_what(EngineState& engine, const char* question) {
    TurnState& turn = engine.turn;
    // The question is asked only when nothing has been replied and no ambiguity is pending. The
    // command is kept as pending_question so that the answer can complete it.
    if (!turn.reply_text.empty() || turn.ambiguous_object >= 0) return false;
    turn.reply_text = question;
    turn.pending_question = turn.command;
    return true;
}

// level ranks refusals: later ones mostly replace an earlier one only when theirs is higher, and
// after a list of taken objects only a refusal of level 3 or more is appended.
struct Refusal {
    std::string text;
    int level = 0;
    bool of_unseen_object = false;  // "can't see that": a character named may answer it
};

// "take all": what lies in and on the open containers and surfaces here.
void take_from_containers(EngineState& engine, bool room_pass_did_something) {
    // Each open container or surface here is emptied under the command "get all", with a cleared
    // reply. The newest paragraph waits in pending and moves to shown only once something was
    // worth saying. So a room pass that did nothing has its reply (such as "There is nothing to
    // pick up here.") dropped as soon as a container yields something.
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const Perspective p = perspective(adv);
    const std::string kept_command = turn.command;
    const std::string set_aside = turn.reply_text;
    std::string pending = set_aside;
    std::string shown;  // the paragraphs worth keeping, in order
    bool worth = room_pass_did_something, container_did = false, took = room_pass_did_something;
    for (int ob = 0; ob < object_count(adv); ++ob) {
        const Object& o = object_ref(adv, ob);
        if (!(lies_here(adv, ob) || static_here(adv, ob))) continue;
        if (!((o.container && o.open_state != kClosed) || o.surface)) continue;
        turn.command = "get all";
        turn.reply_text.clear();
        const InsidesResult result = take_everything_from(engine, ob);
        // A hands-full result counts only if the waiting paragraph does not already say the hands
        // are full, so the message is not repeated for every container.
        const bool full = result == InsidesResult::kHandsFull && !ends_with(pending, " hands are full.");
        if (result == InsidesResult::kMoved || full) {
            if (worth && !pending.empty()) {
                add_sentence_gap(shown);
                shown += pending;
            }
            pending = turn.reply_text;
            worth = true;
            container_did = true;
            took = took || result == InsidesResult::kMoved;
        }
    }
    turn.command = kept_command;
    // If no container did anything, the room pass's reply is restored untouched.
    if (!container_did) {
        turn.reply_text = set_aside;
        return;
    }
    // A bare hands-full sentence shorter than 21 characters is reworded into a whole one, saying
    // "any more" when something was taken, either in the room pass or from a container.
    if (ends_with(pending, " hands are full.") && pending.size() < 21)
        pending = p.subject + (took ? " can't take any more, as " : " can't take anything, as ") + p.possessive +
                  " hands are full.";
    add_sentence_gap(shown);
    turn.reply_text = shown + pending;
}

}  // namespace

bool take_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    // An adventure without objects leaves the command to other handlers.
    if (adv.objects.empty()) return false;
    const std::string command = turn.command;
    if (!(contains_word("get", command) || contains_word("take", command) || contains_word("pick", command))) return false;
    // Taking out of things, climbing on and off them and taking clothes off
    // belong to the other verbs.
    for (const char* other : {"from", "get on", "get down", "get off", "get up", "take off"})
        if (find_word(command, other) != std::string::npos) return false;
    const Perspective p = perspective(adv);
    const Form form = form_of(command);
    const int count = object_count(adv);

    // An author task matching the whole single-object command replaces the built-in take entirely.
    if (form == Form::kSingle && task_matches(engine, command)) {
        run_tasks_for(engine, command);
        return true;
    }

    std::vector<bool> selected(adv.objects.size(), false), fitting(adv.objects.size(), false);
    int selection = 0, mentioned = 0;
    bool too_much = false;
    std::vector<bool> skipped(adv.objects.size(), false);
    bool nothing_to_pick_up = false;

    // All takes seen objects lying here. A list also takes objects inside or on something in the
    // room, and counts every non-static object it names. Fitting is greedy in object order:
    // carrying 2 of 10 with weights 5, 4, 3 fits 5 (7), rejects 4 (11), then fits 3 (10).
    if (form != Form::kSingle) {
        long long size = 0, weight = 0;
        for (int ob = 0; ob < count; ++ob) {
            const Object& o = object_ref(adv, ob);
            const std::string get = "get " + to_lower(o.name);
            bool choose = false;
            if (form == Form::kAll) {
                if (excluded(o, command)) continue;
                choose = lies_here(adv, ob) && o.seen && !task_matches(engine, get);
            } else {
                if (o.is_static || !refers_to_object(engine, ob, Prefer::kInRoom)) continue;
                ++mentioned;
                choose = o.seen && (lies_here(adv, ob) || parent_in_room(adv, ob)) && !task_matches(engine, get);
            }
            if (!choose) continue;
            selected[static_cast<size_t>(ob)] = true;
            if (fits(adv, size + o.size, weight + o.weight)) {
                fitting[static_cast<size_t>(ob)] = true;
                ++selection;
                size += o.size;
                weight += o.weight;
            } else {
                too_much = true;
            }
        }
        // The counts pick the wording when nothing was chosen: "either" is used only when exactly
        // two objects were named.
        if (selection == 0) {
            if (too_much) {
                turn.reply_text = p.Possessive + " hands are full.";
            } else if (form == Form::kAll) {
                turn.reply_text = kNothingToPickUp;
                nothing_to_pick_up = true;
            } else if (mentioned == 2) {
                turn.reply_text = p.subject + " can't get either of them.";
            } else {
                turn.reply_text = p.subject + " can't get any of them.";
            }
        }
    } else {
        // Only objects lying directly in the player's room compete for the adjective check.
        std::vector<int> candidates;
        for (int ob = 0; ob < count; ++ob)
            if (refers_to_object(engine, ob, Prefer::kInRoom) && object_ref(adv, ob).location == adv.player.room)
                candidates.push_back(ob);
        skipped = skip_unnamed_adjectives(adv, candidates, command);
        // A single command always runs the taking pass, which decides what it refers to.
        selection = 1;
    }

    // The taking pass.
    std::vector<std::string> taken;
    Refusal refusal;
    if (selection > 0) {
        for (int ob = 0; ob < count; ++ob) {
            Object& o = object_ref(adv, ob);
            bool refers;
            if (form == Form::kAll)
                refers = selected[static_cast<size_t>(ob)] && lies_here(adv, ob);
            else
                refers = !skipped[static_cast<size_t>(ob)] && refers_to_object(engine, ob, Prefer::kInRoom);
            if (!refers) continue;
            // A single held object gets a level-4 refusal. In a list, the held one sets a level-0
            // message only if nothing was said yet, so it yields to any other refusal.
            if (o.location == loc::kHeld) {
                // Within a list, what is already held does not stand in the way of the rest.
                if (form == Form::kSingle)
                    refusal = {p.subject + "'ve already got " + the_name(adv, ob) + "!", 4};
                else if (refusal.text.empty())
                    refusal = {p.subject + "'ve already got " + the_name(adv, ob) + "!", 0};
            } else if (o.location == loc::kWorn) {
                if (refusal.level < 4)
                    refusal = {p.subject + " " + p.verb + " already wearing " + the_name(adv, ob) + "!", 4};
            } else if (lies_here(adv, ob)) {
                // List objects that did not fit the budget are passed over silently; too_much
                // reports them at the end.
                if (form != Form::kSingle && !fitting[static_cast<size_t>(ob)]) continue;
                // These checks use the current carried totals, which grow with each place_object
                // in this loop.
                if (adv.player.max_weight < adv.player.carried_weight + o.weight) {
                    refusal = {"That is too heavy for " + p.object + " to carry.", 5};
                    // A single take stops at its first refusal; a list goes on with the other
                    // objects.
                    if (form == Form::kSingle) break;
                    continue;
                }
                if (adv.player.max_size < adv.player.carried_size + o.size) {
                    refusal = {p.Possessive + " hands are full.", 5};
                    if (form == Form::kSingle) break;
                    continue;
                }
                // The object becomes held, is marked seen, is recorded as changed and becomes
                // "it".
                place_object(adv, engine.changes, ob, loc::kHeld);
                o.seen = 1;
                engine.changes.object(ob);
                set_it(engine, ob);
                // A single take answers with the first object it actually moves.
                if (form == Form::kSingle) {
                    turn.reply_text = p.subject + " pick up " + the_name(adv, ob) + ".";
                    return true;
                }
                taken.push_back(the_name(adv, ob));
            } else if (o.is_static) {
                if (static_here(adv, ob)) {
                    if (refusal.level < 3) refusal = {p.subject + " can't take " + the_name(adv, ob) + ".", 3};
                } else if (refusal.level < 2) {
                    // of_unseen_object is set only for an object never seen, so the standard
                    // "can't see that" reply is marked.
                    refusal = {p.subject + " can't see " + the_name(adv, ob) + ".", 2, !o.seen};
                }
            } else if (form == Form::kList && !taken.empty() && fitting[static_cast<size_t>(ob)] &&
                       parent_in_room(adv, ob)) {
                // "take lamp and key" with the key in an open box here: the key comes too.
                place_object(adv, engine.changes, ob, loc::kHeld);
                o.seen = 1;
                engine.changes.object(ob);
                set_it(engine, ob);
                taken.push_back(the_name(adv, ob));
            } else if (refusal.level < 3 && taken.empty()) {
                const std::string from_here = p.subject + " can't see " + the_name(adv, ob) + " from here!";
                if ((o.location == loc::kInside || o.location == loc::kOn) && valid_object(adv, o.parent)) {
                    // A visible, seen object in or on something is handed on by rewriting the
                    // command and returning false: "take coin" with the coin in a "small purse"
                    // becomes "take coin from small purse".
                    if (object_in_sight(adv, ob) && o.seen) {
                        // Taking out of a container or off a surface is the container verb's.
                        const Object& holder = object_ref(adv, o.parent);
                        turn.command = command + " from " + to_lower(holder.prefix.empty() ? holder.name
                                                                                            : holder.prefix + " " + holder.name);
                        return false;
                    }
                } else if ((o.location == loc::kCharHeld || o.location == loc::kCharWorn) &&
                           valid_character(adv, o.parent)) {
                    // An object a character holds or wears becomes "take X from NAME" when that
                    // character is in the room; otherwise the "from here" refusal stands.
                    const Character& holder = adv.characters[static_cast<size_t>(o.parent)];
                    if (holder.location == adv.player.room) {
                        turn.command = command + " from " + to_lower(holder.name);
                        return false;
                    }
                }
                refusal = {from_here, 2, !o.seen};
            }
        }
        // too_much outranks any refusal in the appended sentence.
        if (!taken.empty()) {
            turn.reply_text = p.subject + " pick up " + join_names(taken) + ".";
            if (too_much)
                turn.reply_text += "  " + p.subject + " can't take any more, as " + p.possessive + " hands are full.";
            else if (refusal.level >= 3)
                turn.reply_text += "  " + refusal.text;
        } else if (!refusal.text.empty()) {
            turn.reply_text = refusal.text;
            if (refusal.of_unseen_object) mark_standard_reply(turn, StandardReply::kCannotSeeThat);
        }
    }

    // Author tasks take over the objects the built-in take left alone.
    bool task_ran = false;
    // Objects lying here that the selection passed over are offered to their own "get NAME" tasks,
    // with the same exclusions and naming as the selection.
    if (form != Form::kSingle) {
        for (int ob = 0; ob < count; ++ob) {
            const Object& o = object_ref(adv, ob);
            if (selected[static_cast<size_t>(ob)] || !lies_here(adv, ob)) continue;
            if (form == Form::kAll && excluded(o, command)) continue;
            if (form == Form::kList && !refers_to_object(engine, ob, Prefer::kInRoom)) continue;
            const std::string get = "get " + to_lower(o.name);
            if (task_matches(engine, get)) task_ran = run_tasks_for(engine, get) || task_ran;
        }
    }
    // "take all" with only the tasks' objects here: their texts stand alone.
    if (task_ran && nothing_to_pick_up) {
        // When only tasks acted on "take all", the leading "nothing to pick up" text is cut off by
        // its length, along with the spaces and line breaks after it.
        turn.reply_text.erase(0, std::char_traits<char>::length(kNothingToPickUp));
        while (!turn.reply_text.empty() && (turn.reply_text.front() == ' ' || turn.reply_text.front() == '\r' ||
                                            turn.reply_text.front() == '\n'))
            turn.reply_text.erase(0, 1);
    }

    // The flag tells the container pass whether the room pass or a task already produced something
    // worth keeping.
    if (form == Form::kAll) take_from_containers(engine, !taken.empty() || task_ran);
    if (ask_what(engine, "Take what?")) mark_standard_reply(turn, StandardReply::kTakeWhat);
    // True when something was said or an ambiguity is pending, meaning the command was handled.
    return !turn.reply_text.empty() || turn.ambiguous_object >= 0;
}

bool drop_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    if (adv.objects.empty()) return false;
    const std::string command = turn.command;
    // "put" and "down" need not be next to each other: "put the lamp down" matches as well.
    if (!(contains_word("drop", command) || find_word(command, "put down") != std::string::npos || contains_word("leave", command) ||
          (contains_word("put", command) && contains_word("down", command))))
        return false;
    const Perspective p = perspective(adv);
    const Form form = form_of(command);
    const int count = object_count(adv);

    if (form == Form::kSingle && task_matches(engine, command)) {
        run_tasks_for(engine, command);
        return true;
    }

    std::vector<bool> selected(adv.objects.size(), false), skipped(adv.objects.size(), false);
    int selection = 0;
    // All drops only held objects; a list may also name worn ones. Objects with their own "drop
    // NAME" task are left for that task.
    if (form != Form::kSingle) {
        for (int ob = 0; ob < count; ++ob) {
            const Object& o = object_ref(adv, ob);
            bool choose;
            if (form == Form::kAll)
                choose = o.location == loc::kHeld && !excluded(o, command);
            else
                choose = refers_to_object(engine, ob) && (o.location == loc::kHeld || o.location == loc::kWorn);
            if (!choose || task_matches(engine, "drop " + to_lower(o.name))) continue;
            selected[static_cast<size_t>(ob)] = true;
            ++selection;
        }
        // This message is kept in not_carrying so that it can be removed if tasks answer after it.
        if (selection == 0) turn.reply_text = p.subject + " " + p.verb + " not carrying anything.";
    } else {
        std::vector<int> candidates;
        for (int ob = 0; ob < count; ++ob) {
            const Object& o = object_ref(adv, ob);
            if (refers_to_object(engine, ob, Prefer::kHeld) && (o.location == loc::kHeld || o.location == loc::kWorn))
                candidates.push_back(ob);
        }
        skipped = skip_unnamed_adjectives(adv, candidates, command);
        selection = 1;
    }
    const std::string not_carrying = turn.reply_text;

    std::vector<std::string> dropped;
    if (selection > 0) {
        for (int ob = 0; ob < count; ++ob) {
            Object& o = object_ref(adv, ob);
            const bool refers = form == Form::kAll ? selected[static_cast<size_t>(ob)]
                                                   : !skipped[static_cast<size_t>(ob)] && refers_to_object(engine, ob, Prefer::kHeld);
            if (!refers) continue;
            // Each object that is held is dropped. The first object that is not held sets "don't
            // have" only if nothing has been said yet.
            if (is_held(adv, ob)) {
                // The object goes to the floor of the player's room, not back into any container
                // it came from.
                place_object(adv, engine.changes, ob, adv.player.room);
                o.seen = 1;
                engine.changes.object(ob);
                set_it(engine, ob);
                if (form == Form::kSingle) {
                    turn.reply_text = p.subject + " drop " + the_name(adv, ob) + ".";
                    return true;
                }
                dropped.push_back(the_name(adv, ob));
            } else if (turn.reply_text.empty()) {
                turn.reply_text = p.subject + " don't have " + the_name(adv, ob) + "!";
            }
        }
        // A list of dropped names replaces any "don't have" message set earlier in the pass.
        if (!dropped.empty()) turn.reply_text = p.subject + " drop " + join_names(dropped) + ".";
    }

    bool task_ran = false;
    // Objects the selection passed over get their own "drop NAME" tasks, worn ones only when named
    // in a list.
    if (form != Form::kSingle) {
        for (int ob = 0; ob < count; ++ob) {
            const Object& o = object_ref(adv, ob);
            if (selected[static_cast<size_t>(ob)]) continue;
            if (!(o.location == loc::kHeld || (form == Form::kList && o.location == loc::kWorn))) continue;
            if (form == Form::kAll && excluded(o, command)) continue;
            if (form == Form::kList && !refers_to_object(engine, ob, Prefer::kHeld)) continue;
            const std::string drop = "drop " + to_lower(o.name);
            if (task_matches(engine, drop)) task_ran = run_tasks_for(engine, drop) || task_ran;
        }
    }
    // If tasks added text after the "not carrying" message, that message and the spaces after it
    // are removed, so the task text stands alone.
    if (task_ran && !not_carrying.empty() && starts_with(turn.reply_text, not_carrying) &&
        turn.reply_text.size() > not_carrying.size()) {
        turn.reply_text.erase(0, not_carrying.size());
        while (!turn.reply_text.empty() && turn.reply_text.front() == ' ') turn.reply_text.erase(0, 1);
    }
    ask_what(engine, "Drop what?");
    return !turn.reply_text.empty() || turn.ambiguous_object >= 0;
}

}  // namespace vortan::runner
