/*
 * Answers where an object is for the player or for one character by walking its chain of parents
 * in the adventure's object table. Static objects are settled by their presence flag for the
 * viewer's room; other objects are settled by their location code: held or worn by the player,
 * carried by a character, inside or on another object, or a room number. Each walk takes at most
 * one step more than the number of objects, so a chain that loops ends in false. Every index is
 * checked before it is read.
 */
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

// Unchecked: callers pass only an index that valid_object has accepted.
const Object& object_at(const Adventure& adv, int ob) {
    return adv.objects[static_cast<size_t>(ob)];
}

bool inside_or_on(const Object& object) {
    return object.location == loc::kInside || object.location == loc::kOn;
}

}  // namespace

bool valid_object(const Adventure& adv, int ob) {
    return ob >= 0 && ob < static_cast<int>(adv.objects.size());
}

bool valid_character(const Adventure& adv, int ch) {
    return ch >= 0 && ch < static_cast<int>(adv.characters.size());
}

// Room 0 and negative rooms never count, and a flag table too short for the room means absent: for
// example, room 5 with four flags answers false.
bool static_present_in(const Adventure& adv, int ob, int room) {
    if (!valid_object(adv, ob) || room < 1) return false;
    const auto& flags = object_at(adv, ob).present_in;
    return static_cast<size_t>(room) < flags.size() && flags[static_cast<size_t>(room)] != 0;
}

bool object_in_sight(const Adventure& adv, int ob) {
    const int room = adv.player.room;
    // Walk up the chain of parents; every link must let the player see through.
    for (size_t steps = 0; steps <= adv.objects.size(); ++steps) {
        if (!valid_object(adv, ob)) return false;
        const Object& object = object_at(adv, ob);
        if (object.is_static) return static_present_in(adv, ob, room);
        switch (object.location) {
        case loc::kHeld:
        case loc::kWorn:
            return true;
        case loc::kCharHeld:
        case loc::kCharWorn:
            return room > 0 && valid_character(adv, object.parent) &&
                   adv.characters[static_cast<size_t>(object.parent)].location == room;
        case loc::kInside:
        case loc::kOn:
            // A negative parent leaves the container unknown, so the object is out of sight. Only
            // an object inside a closed container is hidden; a surface never hides what is on it.
            if (object.parent < 0) return false;
            if (object.location == loc::kInside && valid_object(adv, object.parent) &&
                object_at(adv, object.parent).open_state == kClosed)
                return false;
            ob = object.parent;
            continue;
        default:
            // Any other location code is a room number. Zero or negative codes place the object
            // nowhere, so they never match the player's room.
            return object.location > 0 && object.location == room;
        }
    }
    return false;  // the chain loops
}

bool object_in_sight_of(const Adventure& adv, int ob, int ch) {
    if (!valid_character(adv, ch)) return false;
    const int room = adv.characters[static_cast<size_t>(ch)].location;
    for (size_t steps = 0; steps <= adv.objects.size(); ++steps) {
        if (!valid_object(adv, ob)) return false;
        const Object& object = object_at(adv, ob);
        if (object.is_static) return static_present_in(adv, ob, room);
        switch (object.location) {
        case loc::kCharHeld:
        case loc::kCharWorn:
            // Something a character holds or wears is in sight only of that same character,
            // whatever room that character is in.
            return object.parent == ch;
        case loc::kHeld:
        case loc::kWorn:
            // The player's belongings are seen by a character who stands in the player's room.
            return room > 0 && room == adv.player.room;
        case loc::kInside:
            if (object.parent < 0) return false;
            if (valid_object(adv, object.parent) && object_at(adv, object.parent).open_state == kClosed)
                return false;
            ob = object.parent;
            continue;
        default:
            // Things on a surface are not followed for characters.
            return object.location > 0 && object.location == room;
        }
    }
    return false;
}

bool is_held(const Adventure& adv, int ob) {
    for (size_t steps = 0; steps <= adv.objects.size(); ++steps) {
        if (!valid_object(adv, ob)) return false;
        const Object& object = object_at(adv, ob);
        if (object.location == loc::kHeld || object.location == loc::kWorn) return true;
        // Only inside and on links are followed. An object lying in a room or carried by a
        // character ends the walk with false.
        if (!inside_or_on(object) || object.parent < 0) return false;
        ob = object.parent;
    }
    return false;
}

}  // namespace vortan::runner
