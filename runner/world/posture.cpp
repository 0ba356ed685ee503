/*
 * Handles sitting, standing, getting off, down, up or on, and lying down, by finding keywords in
 * the command text. It sets `player.posture` (0 standing, 1 sitting, 2 lying) and
 * `player.on_object`. The keyword blocks are independent, so one command can run several of them,
 * and each one overwrites `reply_text`: the last block that writes decides the reply. Within a
 * block that scans objects, the last furniture the command refers to wins.
 */
#include "runner/world/posture.h"

#include <string>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/text/words.h"
#include "runner/state/object_queries.h"
#include "runner/world/verb_support.h"

namespace vortan::runner {

namespace {

constexpr i32 kStanding = 0, kSitting = 1, kLying = 2;

// `sit_lie` 1 allows sitting only, 2 allows lying only and 3 allows both. Other values allow
// neither.
bool allows_sitting(const Object& o) { return o.sit_lie == 1 || o.sit_lie == 3; }
bool allows_lying(const Object& o) { return o.sit_lie == 2 || o.sit_lie == 3; }

// Furniture the player can use: in the room, or fixed and present there.
bool available(const Adventure& adv, int ob) { return lies_here(adv, ob) || static_here(adv, ob); }

// Checks for multi-word phrases such as "get off", which `contains_word` is not used for here.
bool has_phrase(const std::string& command, const char* phrase) {
    return find_word(command, phrase) != std::string::npos;
}

}  // namespace

bool posture_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    Player& player = adv.player;
    const std::string& command = turn.command;
    const Perspective p = perspective(adv);
    // Joins the perspective's subject and verb for the "already" and "not standing" replies.
    const std::string am = p.subject + " " + p.verb;
    const int count = object_count(adv);
    const bool on_in = contains_word("on", command) || contains_word("in", command);
    // A stored index that is not a valid object counts as the floor, so a stale value never
    // reaches `the_name`.
    auto on_object = [&]() { return valid_object(adv, player.on_object) ? int{player.on_object} : -1; };
    bool applied = false;

    if (contains_word("sit", command)) {
        applied = true;
        // "on" or "in" sends every posture keyword to furniture. This also covers "get on",
        // because that phrase contains the word "on".
        if (on_in) {
            if (contains_word("ground", command) || contains_word("floor", command)) {
                // "Already sitting" is said only when the player sits with no furniture; sitting
                // on furniture moves the player down to the floor.
                if (player.posture != kSitting || on_object() >= 0) {
                    turn.reply_text = p.subject + " sit down on the ground.";
                } else {
                    turn.reply_text = am + " already sitting on the " +
                                      std::string(contains_word("floor", command) ? "floor" : "ground") + "!";
                }
                player.posture = kSitting;
                player.on_object = -1;
            }
            // Runs even after a floor match, so naming usable furniture as well overrides the
            // floor reply.
            for (int ob = 0; ob < count; ++ob) {
                if (!available(adv, ob) || !refers_to_object(engine, ob) || !allows_sitting(object_ref(adv, ob))) continue;
                turn.reply_text = p.subject + " sit down on " + the_name(adv, ob) + ".";
                player.posture = kSitting;
                player.on_object = static_cast<i16>(ob);
            }
        } else if (player.posture == kStanding) {
            turn.reply_text = on_object() < 0 ? p.subject + " sit down on the ground."
                                              : p.subject + " sit down on " + the_name(adv, on_object()) + ".";
            player.posture = kSitting;
        } else if (player.posture == kSitting) {
            turn.reply_text = am + " already sitting down.";
        } else {
            // From lying, the player stays on the furniture only if it allows sitting; otherwise
            // they move to the ground.
            if (on_object() >= 0 && allows_sitting(object_ref(adv, on_object()))) {
                turn.reply_text = p.subject + " sit up on " + the_name(adv, on_object()) + ".";
            } else {
                turn.reply_text = p.subject + " sit up on the ground.";
                player.on_object = -1;
            }
            player.posture = kSitting;
        }
    }

    if (has_phrase(command, "get off") || has_phrase(command, "get down")) {
        applied = true;
        if (on_object() < 0) {
            turn.reply_text = am + " not standing on anything!";
        } else {
            bool referred = false;
            const int on = on_object();
            // Every object the command refers to rewrites the reply. Naming the current furniture
            // dismounts, while naming anything else only says the player is not on it.
            for (int ob = 0; ob < count; ++ob) {
                if (!refers_to_object(engine, ob)) continue;
                referred = true;
                if (ob == on) {
                    turn.reply_text = p.subject + " get off " + the_name(adv, ob) + ".";
                    player.posture = kStanding;
                    player.on_object = -1;
                } else {
                    turn.reply_text = am + " not standing on " + the_name(adv, ob) + "!";
                }
            }
            // With no object named, "get off" leaves whatever the player is on.
            if (!referred) {
                turn.reply_text = p.subject + " get off " + the_name(adv, on) + ".";
                player.posture = kStanding;
                player.on_object = -1;
            }
        }
    }

    if (contains_word("stand", command) || has_phrase(command, "get up") || has_phrase(command, "get on")) {
        applied = true;
        if (on_in) {
            for (int ob = 0; ob < count; ++ob) {
                // Standing on something needs the same flag as sitting; there is no separate
                // standing permission.
                if (!available(adv, ob) || !refers_to_object(engine, ob) || !allows_sitting(object_ref(adv, ob))) continue;
                turn.reply_text = p.subject + " stand on " + the_name(adv, ob) + ".";
                player.posture = kStanding;
                player.on_object = static_cast<i16>(ob);
            }
        } else if (player.posture != kStanding) {
            turn.reply_text = on_object() < 0 ? p.subject + " stand up."
                                              : p.subject + " stand up from " + the_name(adv, on_object()) + ".";
            player.posture = kStanding;
            player.on_object = -1;
        } else {
            turn.reply_text = am + " already standing!";
        }
    }

    if (contains_word("lie", command)) {
        applied = true;
        if (on_in) {
            for (int ob = 0; ob < count; ++ob) {
                if (!available(adv, ob) || !refers_to_object(engine, ob) || !allows_lying(object_ref(adv, ob))) continue;
                turn.reply_text = p.subject + " lie down on " + the_name(adv, ob) + ".";
                player.posture = kLying;
                player.on_object = static_cast<i16>(ob);
            }
        } else if (player.posture != kLying) {
            // Lies down on the current furniture only if it allows lying; otherwise the player
            // moves to the ground.
            if (on_object() >= 0 && allows_lying(object_ref(adv, on_object()))) {
                turn.reply_text = p.subject + " lie down on " + the_name(adv, on_object()) + ".";
            } else {
                turn.reply_text = p.subject + " lie down on the ground.";
                player.on_object = -1;
            }
            player.posture = kLying;
        } else {
            turn.reply_text = am + " already lying down.";
        }
    }
    // A matched keyword that produced no reply, such as "lie on" naming nothing usable, still
    // gives false.
    return applied && !turn.reply_text.empty();
}

}  // namespace vortan::runner
