// TO BE REPLACED by the movement rules' own `wherefrom` (see the header).
#include "runner/world/wherefrom_pending.h"

namespace vortan::runner {

std::string wherefrom(const Adventure& adv, int roomfrom, int roomto) {
    if (roomfrom == roomto) return "not moved";
    if (!adv.valid_room(roomfrom) || !adv.valid_room(roomto)) return "nowhere";
    // The side seen from roomto: roomfrom's south exit leads in from the north.
    static const char* const kFromSide[8] = {"the south", "the west", "the north", "the east",
                                             "below",     "above",    "outside",   "inside"};
    std::string side = "nowhere";
    const Room& from = adv.room(roomfrom);
    for (int d = 0; d < 8; ++d)
        if (from.exits[static_cast<size_t>(d)].dest == roomto) side = kFromSide[d];
    return side;
}

}  // namespace vortan::runner
