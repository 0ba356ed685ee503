#include <algorithm>

#include "generator/reference_walk.h"

namespace vortan {

using detail::remap;

namespace {

SubList sublist_of(ObjectClass cls) {
    switch (cls) {
    case ObjectClass::kDynamic: return SubList::kDynamic;
    case ObjectClass::kWearable: return SubList::kWearables;
    case ObjectClass::kContainer: return SubList::kContainers;
    case ObjectClass::kSurface: return SubList::kSurfaces;
    case ObjectClass::kOpenable: return SubList::kOpenable;
    case ObjectClass::kSitStand: return SubList::kSitStand;
    case ObjectClass::kLieOn: return SubList::kLieOn;
    }
    return SubList::kDynamic;
}

// Maps one class's positions; fields of other classes are left alone.
struct ClassMap {
    ObjectClass cls;
    const Renumbering& rn;

    // A field of class `field_class` stored as `base` + position. Returns
    // false when it names the object that leaves the list.
    template <class Int>
    bool remap(ObjectClass field_class, Int& value, int base) const {
        return field_class != cls || detail::remap(value, base, rn);
    }
};

bool keep_restriction(Restriction& r, const ClassMap& map) {
    switch (r.kind) {
    case 0: {
        // 0 "NO object", 1 "ANY object", 2 "Referenced object", then the dynamic objects.
        if (!map.remap(ObjectClass::kDynamic, r.subject, 3)) return false;
        // "must be" 0..5, "must NOT be" 6..11
        const int rel = (r.relation >= 0 && r.relation < 12) ? r.relation % 6 : -1;
        if (rel == 4) return map.remap(ObjectClass::kContainer, r.target, 1);
        if (rel == 5) return map.remap(ObjectClass::kSurface, r.target, 1);
        return true;
    }
    case 1:  // 0 "Referenced object", then the openable objects
        return map.remap(ObjectClass::kOpenable, r.subject, 1);
    case 3:  // standing or sitting on / lying on; 0 = the floor
        if (r.relation == 4 || r.relation == 5) return map.remap(ObjectClass::kSitStand, r.target, 1);
        if (r.relation == 6) return map.remap(ObjectClass::kLieOn, r.target, 1);
        return true;
    default:
        return true;
    }
}

bool keep_action(Action& a, const ClassMap& map) {
    switch (a.kind) {
    case 0:
        // 0 all held, 1 all worn, 2 referenced, then the dynamic objects.
        if (!map.remap(ObjectClass::kDynamic, a.subject, 3)) return false;
        if (a.relation == 2) return map.remap(ObjectClass::kContainer, a.target, 0);
        if (a.relation == 3) return map.remap(ObjectClass::kSurface, a.target, 0);
        return true;
    case 1:
        if (a.relation == 3 || a.relation == 4) return map.remap(ObjectClass::kSitStand, a.target, 1);
        if (a.relation == 5) return map.remap(ObjectClass::kLieOn, a.target, 1);
        return true;
    case 2:
        return map.remap(ObjectClass::kOpenable, a.subject, 0);
    default:
        return true;
    }
}

}  // namespace

bool in_class(const Object& ob, ObjectClass cls) { return in_sublist(ob, sublist_of(cls)); }

std::vector<int> class_members(const Adventure& adv, ObjectClass cls) {
    std::vector<int> members;
    for (size_t i = 0; i < adv.objects.size(); ++i)
        if (in_class(adv.objects[i], cls)) members.push_back(static_cast<int>(i));
    return members;
}

int class_position(const Adventure& adv, int index, ObjectClass cls) {
    int pos = 0;
    const int end = std::min(index, static_cast<int>(adv.objects.size()));
    for (int i = 0; i < end; ++i)
        if (in_class(adv.objects[static_cast<size_t>(i)], cls)) ++pos;
    return pos;
}

void renumber_class_references(Adventure& adv, ObjectClass cls, const Renumbering& rn) {
    const ClassMap map{cls, rn};

    for (Room& room : adv.rooms) {
        // Types 2 and 3 (wearing) list the wearable objects, the others the dynamic ones.
        const ObjectClass cond_class = (room.cond_type == 2 || room.cond_type == 3)
                                           ? ObjectClass::kWearable
                                           : ObjectClass::kDynamic;
        if (!map.remap(cond_class, room.cond_object, 1)) room.cond_object = 0;
    }

    for (Object& ob : adv.objects) {
        if (ob.is_static) continue;
        const bool inside = ob.location == 2, on = ob.location == 3;
        if (!inside && !on) continue;
        const ObjectClass parent_class = inside ? ObjectClass::kContainer : ObjectClass::kSurface;
        if (!map.remap(parent_class, ob.parent, 0)) {
            ob.location = 0;  // its container or surface is gone: hidden
            ob.parent = -1;
        }
    }

    detail::for_each_restriction(adv, [&](Restriction& r) { return keep_restriction(r, map); });
    detail::for_each_action(adv, [&](Action& a) { return keep_action(a, map); });

    for (Character& ch : adv.characters) {
        for (Walk& walk : ch.walks) {
            if (!map.remap(ObjectClass::kDynamic, walk.meet_object, 1)) walk.meet_object = 0;
        }
    }

    // The player's posture decides which list `on_object` counts in.
    const ObjectClass seat = adv.player.posture == 2 ? ObjectClass::kLieOn : ObjectClass::kSitStand;
    if (!map.remap(seat, adv.player.on_object, 1)) adv.player.on_object = 0;
}

void renumber_object_table_references(Adventure& adv, const Renumbering& rn) {
    for (Event& ev : adv.events) {
        for (size_t i = 0; i < ev.move_object.size(); ++i) {
            if (!remap(ev.move_object[i], 1, rn)) ev.move_object[i] = ev.move_dest[i] = 0;
        }
    }
}

}  // namespace vortan
