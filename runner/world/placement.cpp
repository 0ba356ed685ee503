/*
 * Moves dynamic objects between locations while keeping container weights and the player's carried
 * totals in step. `place_object` checks the object, the parent and the chance of a cycle, using
 * `within` for the last. It then takes the object's weight off its old chain of dynamic
 * containers, changes the location and parent, and adds the weight to the new chain. Last, it has
 * `recount_carried` redo the player's sums and weapon. `random_room_of_group` is separate and
 * picks a member room evenly, using the engine's random number.
 */
#include "runner/world/placement.h"

#include <algorithm>
#include <limits>

#include "runner/state/engine_state.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

Object& object_at(Adventure& adv, int ob) { return adv.objects[static_cast<size_t>(ob)]; }

// Saturates rather than wraps, so a total of 40000 is stored as 32767.
i16 clamp16(long long value) {
    return static_cast<i16>(std::clamp<long long>(value, std::numeric_limits<i16>::min(),
                                                  std::numeric_limits<i16>::max()));
}

// Adds `amount` to every dynamic container that holds `ob`, directly or
// through other containers. Surfaces do not carry what lies on them, so the
// chain stops at the first "on" link or static holder. The walk is bounded
// by the table size in case a damaged file left a loop.
void pass_weight_up(Adventure& adv, PlayChanges& changes, int ob, long long amount) {
    for (size_t steps = 0; steps < adv.objects.size(); ++steps) {
        const Object& o = object_at(adv, ob);
        // An "on" link, a room or any other location ends the chain, as does a parent index that
        // is not a valid object.
        if (o.location != loc::kInside || !valid_object(adv, o.parent)) return;
        Object& holder = object_at(adv, o.parent);
        if (holder.is_static) return;
        holder.weight = clamp16(holder.weight + amount);
        // Each container whose weight changed is recorded, so the changes list covers the whole
        // chain.
        changes.object(o.parent);
        ob = o.parent;
    }
}

// An inside or on parent must be an object, and a character-held or character-worn parent must be
// a character. Player-held, worn and hidden need no parent. Any other location value is taken as a
// room number and must be a valid room.
bool parent_exists(const Adventure& adv, int location, int parent) {
    switch (location) {
    case loc::kInside:
    case loc::kOn:
        return valid_object(adv, parent);
    case loc::kCharHeld:
    case loc::kCharWorn:
        return valid_character(adv, parent);
    case loc::kHeld:
    case loc::kWorn:
    case loc::kHidden:
        return true;
    default:
        return adv.valid_room(location);
    }
}

// Only these four locations use a parent; `place_object` sets the parent to -1 for every other
// location.
bool has_parent(int location) {
    return location == loc::kInside || location == loc::kOn || location == loc::kCharHeld ||
           location == loc::kCharWorn;
}

}  // namespace

bool within(const Adventure& adv, int holder, int ob) {
    // Allows one more step than there are objects, so a loop of links runs out and gives false.
    // Example: a coin in a bag in a box, tested against the box, climbs coin, then bag, then box,
    // and matches.
    for (size_t steps = 0; steps <= adv.objects.size() && valid_object(adv, holder); ++steps) {
        if (holder == ob) return true;
        const Object& h = adv.objects[static_cast<size_t>(holder)];
        if (h.location != loc::kInside && h.location != loc::kOn) return false;
        holder = h.parent;
    }
    return false;
}

bool place_object(Adventure& adv, PlayChanges& changes, int ob, int location, int parent) {
    if (!valid_object(adv, ob) || object_at(adv, ob).is_static) return false;
    if (!has_parent(location)) parent = -1;
    if (!parent_exists(adv, location, parent)) return false;
    // Refuses a cycle, such as putting a box into a bag that already lies inside that box.
    if ((location == loc::kInside || location == loc::kOn) && within(adv, parent, ob)) return false;

    Object& o = object_at(adv, ob);
    // The weight is removed while the old parent is still set and added back after the new one is
    // set. Because the object's own weight already counts its contents, the whole load moves
    // between the two chains.
    pass_weight_up(adv, changes, ob, -static_cast<long long>(o.weight));
    o.location = static_cast<i16>(location);
    o.parent = static_cast<i16>(parent);
    changes.object(ob);
    pass_weight_up(adv, changes, ob, o.weight);
    recount_carried(adv);
    return true;
}

void recount_carried(Adventure& adv) {
    long long size = 0, weight = 0;
    for (const Object& o : adv.objects) {
        if (o.location != loc::kHeld && o.location != loc::kWorn) continue;
        size += o.size;
        weight += o.weight;
    }
    adv.player.carried_size = clamp16(size);
    adv.player.carried_weight = clamp16(weight);
    // A weapon index that is invalid or fails `is_held` is cleared to -1.
    if (adv.player.weapon >= 0 && !(valid_object(adv, adv.player.weapon) && is_held(adv, adv.player.weapon)))
        adv.player.weapon = -1;
}

int random_room_of_group(EngineState& engine, int group) {
    const Adventure& adv = engine.adv;
    if (group < 0 || group >= static_cast<int>(adv.room_groups.size())) return -1;
    const auto& members = adv.room_groups[static_cast<size_t>(group)].rooms;
    // Only the first `room_count` entries of the member list are read, so extra entries are
    // ignored.
    const int rooms = std::min(adv.room_count(), static_cast<int>(members.size()));
    int n = 0;
    for (int r = 1; r <= rooms; ++r) n += members[static_cast<size_t>(r - 1)] != 0;
    if (n == 0) return -1;
    const float r = static_cast<float>(engine.random());
    // `k` is capped at `n`, so a random value of 1 still names the last member. Example: with n=3
    // and r=0.5, k = min(3, 1+1) = 2, the second member room.
    const int k = std::min(n, 1 + static_cast<int>(static_cast<float>(n) * r));
    // Scans for the k-th room whose membership flag is non-zero and returns its 1-based number.
    for (int room = 1, seen = 0; room <= rooms; ++room)
        if (members[static_cast<size_t>(room - 1)] != 0 && ++seen == k) return room;
    return -1;
}

}  // namespace vortan::runner
