/*
 * Helpers over Adventure records: direction names, which objects belong to each sub-list and the
 * mapping between sub-list positions and object indices. Also the perspective pronouns, the
 * password signature and the size and weight scale.
 */
#include "model/adventure.h"

namespace vortan {

std::string direction_name(int num) {
    static const char* const kNames[kDirections] = {
        "north", "east", "south", "west", "up", "down", "in", "out",
        "northeast", "southeast", "southwest", "northwest"};
    if (num < 0 || num >= kDirections) return {};
    return kNames[num];
}

// Flags are compared to exact values; sit_lie 3 puts an object in both the sit/stand and the lie
// lists.
bool in_sublist(const Object& ob, SubList mode) {
    switch (mode) {
    case SubList::kContainers: return ob.container == 1;
    case SubList::kSurfaces: return ob.surface == 1;
    case SubList::kWearables: return ob.wearable == 1;
    case SubList::kDynamic: return ob.is_static == 0;
    case SubList::kContainersOrSurfaces: return ob.container == 1 || ob.surface == 1;
    case SubList::kOpenable: return ob.open_state != 0;
    case SubList::kSitStand: return ob.sit_lie == 1 || ob.sit_lie == 3;
    case SubList::kLieOn: return ob.sit_lie == 2 || ob.sit_lie == 3;
    }
    return false;
}

// A linear scan counts members until the requested one. For example, with members at indices 2, 5
// and 7, ob 1 gives 5.
int sublist_object(const Adventure& adv, int ob, SubList mode) {
    if (ob < 0) return -1;
    int seen = -1;
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        if (in_sublist(adv.objects[i], mode) && ++seen == ob) return static_cast<int>(i);
    }
    return -1;
}

int nth_dynamic_object(const Adventure& adv, int ob) {
    // Counting is 1-based, so ob 1 asks sublist_object for position 0.
    if (ob <= 0) return 0;
    int found = sublist_object(adv, ob - 1, SubList::kDynamic);
    return found < 0 ? 0 : found;
}

// The inverse of sublist_object: it counts the members before `index`. For the members above,
// index 5 gives 1.
int sublist_position(const Adventure& adv, int index, SubList mode) {
    if (index < 0 || index >= static_cast<int>(adv.objects.size())) return -1;
    if (!in_sublist(adv.objects[static_cast<size_t>(index)], mode)) return -1;
    int pos = 0;
    for (int i = 0; i < index; ++i)
        if (in_sublist(adv.objects[static_cast<size_t>(i)], mode)) ++pos;
    return pos;
}

std::array<std::string, 6> pronouns_for(int perspective) {
    if (perspective == 0) return {"I", "my", "me", "My", "am", "I"};
    return {"You", "your", "you", "Your", "are", "you"};
}

std::string fold_password(const std::string& password) {
    // The password is cut or padded to 8 with spaces, and "Tarn" goes in the middle. For example,
    // "abc" becomes "abc Tarn    ".
    std::string pw = password.substr(0, 8);
    pw.resize(8, ' ');
    return pw.substr(0, 4) + "Tarn" + pw.substr(4, 4);
}

// Computes 3 to the power cls by repeated multiplication; cls 2 gives 9, and 0 or less gives 1.
int scale_value(int cls) {
    int v = 1;
    for (int i = 0; i < cls; ++i) v *= 3;
    return v;
}

}  // namespace vortan
