// TO BE REPLACED by the movement rules' own `wherefrom`: this stand-in lets
// characters announce their comings and goings until that lands.
#pragma once

#include <string>

#include "model/adventure.h"

namespace vortan::runner {

// The side of `roomto` on which `roomfrom` lies ("the north" when roomfrom's
// south exit leads to roomto); "not moved" for the same room and "nowhere"
// when no exit of roomfrom leads there or either room is no room.
std::string wherefrom(const Adventure& adv, int roomfrom, int roomto);

}  // namespace vortan::runner
