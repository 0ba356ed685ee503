/*
 * Deals the blows of fights between the player and the characters, and handles death. A
 * character's turn counts its next_hit down, picks a random foe with character_target and strikes
 * through character_strikes; player_strikes is the player's side. Each blow tells itself in
 * turn.reply_text and, only when the defence is below the strength, lowers the victim's stamina by
 * the difference. A stamina below 1 ends the game through player_dies or calls kill_character,
 * which drops the belongings, runs the kill task through run_as_typed and then marks the character
 * dead.
 */
#include "runner/world/blows.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/world/score.h"
#include "runner/world/strength.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"

namespace vortan::runner {

namespace {

// A character's attitude: 0 is neutral (it attacks nobody), 1 an ally, 2 an enemy.
inline constexpr u8 kAlly = 1;
inline constexpr u8 kEnemy = 2;
// Hit-method codes: kThrow phrases the blow as a throw and puts a thrown player weapon on the
// floor; kHit is what any method above kThrow falls back to.
inline constexpr int kThrow = 5;
inline constexpr int kHit = 2;

// Neither helper checks its index, so each index must already be in range.
Character& character_at(Adventure& adv, int ch) { return adv.characters[static_cast<size_t>(ch)]; }
Object& object_at(Adventure& adv, int ob) { return adv.objects[static_cast<size_t>(ob)]; }

// Subtracts in long long and clamps to the i16 range, so a large damage cannot wrap: stamina
// -32760 lowered by 100 gives -32860, stored as -32768.
void lower_by(i16& value, long long amount) {
    value = static_cast<i16>(std::clamp<long long>(static_cast<long long>(value) - amount,
                                                   std::numeric_limits<i16>::min(),
                                                   std::numeric_limits<i16>::max()));
}

// A hit method outside the editor's list (a damaged file) strikes as "hit".
int blow_method(const Object& weapon) {
    return weapon.hit_method <= kThrow ? weapon.hit_method : kHit;
}

std::string definite_name(const Adventure& adv, int ob) {
    return object_name(adv, ob, NameMode::kForcedDefinite);
}

const char kNoDamage[] = ", but it doesn't seem to do any damage.";

// The game ends with the player's death, unless it has ended already.
void player_dies(EngineState& engine) {
    if (engine.game.ended != kPlaying) return;
    engine.game.ended = kKilled;
    engine.turn.reply_text += closing_text(engine.adv, kKilled);
}

// Runs the first command of task `task_number` (1-based) through the task
// matcher as if the player had typed it; the player's own command is back in
// place afterwards, so that whoever is handling it can go on.
void run_as_typed(EngineState& engine, int task_number) {
    Adventure& adv = engine.adv;
    // A kill task of 0, or any number past the task list, runs nothing.
    if (task_number < 1 || task_number > static_cast<int>(adv.tasks.size())) return;
    // Only the task's first command is used, lowercased; an empty one runs nothing.
    const std::string first = to_lower(adv.tasks[static_cast<size_t>(task_number - 1)].commands[0]);
    if (first.empty()) return;
    TurnState& turn = engine.turn;
    // Both the typed command and its form after synonyms are replaced by the task's command for
    // the run and restored after it.
    const std::string command = turn.command;
    const std::string after_synonyms = turn.command_after_synonyms;
    turn.command = first;
    turn.command_after_synonyms = first;
    engine.author_tasks->run(engine, TaskRun::kTriggered);
    turn.command = command;
    turn.command_after_synonyms = after_synonyms;
}

}  // namespace

// Only allies and enemies fight; foe is 3 - attitude, so an ally (1) looks for enemies (2) and an
// enemy for allies. The candidates are counted and k = random() * n + 1 picks the k-th candidate
// character, with k running 1..n while random() is in [0, 1). The player counts only for enemies
// sharing its room and is the last slot: an enemy with two allies and the player beside it has n =
// 3, and k = 3 runs past the loop to the player.
int character_target(EngineState& engine, int ch) {
    Adventure& adv = engine.adv;
    if (!valid_character(adv, ch)) return kNobodyToHit;
    const Character& me = character_at(adv, ch);
    if (me.attitude != kAlly && me.attitude != kEnemy) return kNobodyToHit;
    const int room = me.location;
    const int foe = 3 - me.attitude;
    const int count = static_cast<int>(adv.characters.size());
    auto candidate = [&](int other) {
        const Character& c = adv.characters[static_cast<size_t>(other)];
        // A character located at 0 or below is in no room and finds no targets, even beside
        // another such character.
        return other != ch && room > 0 && c.location == room && c.attitude == foe;
    };
    int n = 0;
    for (int other = 0; other < count; ++other) n += candidate(other);
    const bool player_candidate = me.attitude == kEnemy && room > 0 && room == adv.player.room;
    n += player_candidate;
    if (n == 0) return kNobodyToHit;
    const int k = static_cast<int>(engine.random() * n) + 1;
    for (int other = 0, seen = 0; other < count; ++other)
        if (candidate(other) && ++seen == k) return other;
    return player_candidate ? kPlayerFighter : kNobodyToHit;
}

void character_strikes(EngineState& engine, int attacker, int target) {
    Adventure& adv = engine.adv;
    if (!valid_character(adv, attacker)) return;
    if (target != kPlayerFighter && !valid_character(adv, target)) return;
    const bool at_player = target == kPlayerFighter;
    const int attacker_room = character_at(adv, attacker).location;
    // Blows between characters are told only when the player sees them.
    const bool told = at_player || (attacker_room > 0 && attacker_room == adv.player.room);
    const int strength = hit_strength(engine, attacker);
    const int defence = armour_strength(engine, target);
    const int weapon = best_weapon(engine, attacker);

    if (told) {
        const std::string victim = at_player ? adv.pronouns[2] : battle_name(engine, target);
        std::string& reply = engine.turn.reply_text;
        add_sentence_gap(reply);
        reply += capitalise(battle_name(engine, attacker)) + " ";
        if (weapon >= 0) {
            // Using a weapon shows it to the player and puts it in the attacker's hands, recording
            // both changes.
            object_at(adv, weapon).seen = 1;
            engine.changes.object(weapon);
            place_object(adv, engine.changes, weapon, loc::kCharHeld, attacker);
            const Object& w = object_at(adv, weapon);
            const int method = blow_method(w);
            const std::string verb = attack_verb(method) + "s ";
            if (method == kThrow)
                reply += verb + definite_name(adv, weapon) + " at " + victim;
            else
                reply += verb + victim + " with " + definite_name(adv, weapon);
            // The text uses the same test as the damage below: a defence equal to the strength
            // does nothing.
            reply += defence < strength ? "." : kNoDamage;
        } else {
            reply += "hits " + victim + (defence < strength ? "." : kNoDamage);
        }
    }

    if (at_player) {
        if (defence < strength) lower_by(adv.player.stamina, strength - defence);
        if (adv.player.stamina <= 0) player_dies(engine);
        return;
    }
    if (defence < strength) {
        Character& victim = character_at(adv, target);
        lower_by(victim.stamina, strength - defence);
        // The victim dies at stamina 0 or below.
        if (victim.stamina < 1) kill_character(engine, target);
    }
}

void player_strikes(EngineState& engine, int ch, int weapon) {
    Adventure& adv = engine.adv;
    if (!valid_character(adv, ch)) return;
    Player& player = adv.player;
    std::string& reply = engine.turn.reply_text;
    const std::string& subject = adv.pronouns[0];
    const std::string name = target_name(engine, ch);
    const int defence = armour_strength(engine, ch);

    // Bare-handed, whether the blow hurts is judged against hit_strength of the player, but the
    // damage is player.attack minus the defence, not below 0. With a weapon the strength is attack
    // plus hit_value: attack 5 and hit_value 3 against defence 6 take 2 stamina. The weapon
    // becomes player.weapon unless it is thrown.
    long long damage = 0;
    if (!valid_object(adv, weapon)) {
        const bool hurts = defence < hit_strength(engine, kPlayerFighter);
        reply += subject + " hit " + name + (hurts ? "." : kNoDamage);
        if (hurts) damage = std::max(player.attack - defence, 0);
    } else {
        player.weapon = static_cast<i16>(weapon);
        const Object& w = object_at(adv, weapon);
        const int method = blow_method(w);
        const long long strength = static_cast<long long>(player.attack) + w.hit_value;
        if (method == kThrow) {
            reply += subject + " throw " + definite_name(adv, weapon) + " at " + name;
            // The weapon leaves the player's hands for the floor.
            player.weapon = -1;
            place_object(adv, engine.changes, weapon, player.room);
        } else {
            reply += subject + " " + attack_verb(method) + " " + name + " with " + definite_name(adv, weapon);
        }
        const bool hurts = defence < strength;
        reply += hurts ? "." : kNoDamage;
        if (hurts) damage = strength - defence;
    }
    Character& victim = character_at(adv, ch);
    lower_by(victim.stamina, damage);
    // Runs even when the blow did no damage, so a character already at stamina 0 or below dies
    // here.
    if (victim.stamina < 1) kill_character(engine, ch);
}

void character_battle_turn(EngineState& engine, int ch) {
    Adventure& adv = engine.adv;
    if (!valid_character(adv, ch)) return;
    {
        Character& me = character_at(adv, ch);
        if (me.stamina < 1 || me.location == kCharDead) return;
        // next_hit counts down once per turn and the character acts on the turn it reaches 0: from
        // 2 it waits one turn and strikes on the second, and from 0 it acts at once. It then
        // reloads next_hit from turns_to_next_hit, also when it found nobody to hit.
        if (me.next_hit > 0) --me.next_hit;
        if (me.next_hit != 0) return;
    }
    const int target = character_target(engine, ch);
    if (target != kNobodyToHit) character_strikes(engine, ch, target);
    character_at(adv, ch).next_hit = static_cast<u8>(turns_to_next_hit(engine, ch));
}

void kill_character(EngineState& engine, int ch) {
    Adventure& adv = engine.adv;
    if (!valid_character(adv, ch) || character_at(adv, ch).location == kCharDead) return;
    // A kill task may strike its own character down again; it dies once.
    static std::vector<const Character*> dying;
    const Character* self = &character_at(adv, ch);
    // Pointers to the characters in the middle of dying; a nested call for one of them returns
    // here, since its location is not yet kCharDead.
    if (std::find(dying.begin(), dying.end(), self) != dying.end()) return;

    const int room = character_at(adv, ch).location;
    const bool in_a_room = adv.valid_room(room);
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        const Object& o = object_at(adv, ob);
        if ((o.location != loc::kCharHeld && o.location != loc::kCharWorn) || o.parent != ch) continue;
        // A character that is nowhere takes its belongings out of play with it.
        place_object(adv, engine.changes, ob, in_a_room ? room : loc::kHidden);
        if (in_a_room && room == adv.player.room) {
            object_at(adv, ob).seen = 1;
            engine.changes.object(ob);
        }
    }

    // Done's destructor removes the guard entry when the function returns, after the kill task has
    // run.
    dying.push_back(self);
    struct Done {
        const Character* self;
        ~Done() { dying.erase(std::find(dying.begin(), dying.end(), self)); }
    } done{self};
    run_as_typed(engine, character_at(adv, ch).kill_task);
    // The character is marked dead only after its kill task, so the task still finds it in its
    // room.
    character_at(adv, ch).location = kCharDead;
}

}  // namespace vortan::runner
