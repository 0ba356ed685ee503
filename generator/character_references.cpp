#include "generator/reference_walk.h"

namespace vortan {

using detail::remap;

namespace {

// Restriction kind 0, relation mod 6: 1 held by, 2 worn by, 3 visible to.
bool names_holder(const Restriction& r) {
    if (r.relation < 0 || r.relation >= 12) return false;
    const int rel = r.relation % 6;
    return rel >= 1 && rel <= 3;
}

bool keep_restriction(Restriction& r, const Renumbering& rn) {
    // Character lists: 0 "Player", 1 "Referenced character", c + 2 character c.
    if (r.kind == 0) return !names_holder(r) || remap(r.target, 2, rn);
    if (r.kind == 3) {
        if (!remap(r.subject, 2, rn)) return false;
        if (r.relation == 0 || r.relation == 1) return remap(r.target, 2, rn);
    }
    return true;
}

bool keep_action(Action& a, const Renumbering& rn) {
    switch (a.kind) {
    case 0:  // to carried by, to worn by, to same room as
        if (a.relation >= 4 && a.relation <= 6) return remap(a.target, 2, rn);
        return true;
    case 1:
        if (!remap(a.subject, 2, rn)) return false;
        if (a.relation == 2) return remap(a.target, 0, rn);  // to same room as: c itself
        return true;
    case 6:
        // Attitude (0) and speed (7) list "Referenced character" then the
        // characters; the other attributes list "Player" first.
        if (a.subject == 0 || a.subject == 7) return remap(a.relation, 1, rn);
        if (a.subject >= 1 && a.subject <= 6) return remap(a.relation, 2, rn);
        return true;
    default:
        return true;
    }
}

}  // namespace

void renumber_character_references(Adventure& adv, const Renumbering& rn) {
    const int worn = adv.room_count() + 4;
    for (Object& ob : adv.objects) {
        if (ob.is_static) continue;
        if (ob.location != 1 && ob.location != worn) continue;
        // Held or worn: parent 0 = the player, c + 1 = character c.
        if (!remap(ob.parent, 1, rn)) {
            ob.location = 0;  // its holder is gone: hidden
            ob.parent = 0;
        }
    }
    detail::for_each_restriction(adv, [&](Restriction& r) { return keep_restriction(r, rn); });
    detail::for_each_action(adv, [&](Action& a) { return keep_action(a, rn); });
}

void renumber_variable_references(Adventure& adv, const Renumbering& rn) {
    detail::for_each_restriction(adv, [&](Restriction& r) {
        if (r.kind != 4) return true;
        // 0 "Referenced number", v + 1 variable v; with relation >= 10 the
        // right-hand side is a variable too.
        if (!remap(r.subject, 1, rn)) return false;
        return r.relation < 10 || remap(r.target, 1, rn);
    });
    detail::for_each_action(adv, [&](Action& a) {
        return a.kind != 3 || remap(a.subject, 0, rn);
    });
}

void renumber_room_group_references(Adventure& adv, const Renumbering& rn) {
    detail::for_each_action(adv, [&](Action& a) {
        const bool to_group = (a.kind == 0 || a.kind == 1) && a.relation == 1;
        return !to_group || remap(a.target, 0, rn);
    });
    const int rooms = adv.room_count();
    for (Room& room : adv.rooms) {
        for (Exit& exit : room.exits) {
            // Group g is stored as room count + 1 + g.
            if (!remap(exit.dest, rooms + 1, rn)) exit = Exit{};
        }
    }
}

}  // namespace vortan
