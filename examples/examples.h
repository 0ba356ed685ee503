// The adventures that ship with the kit, built in code and saved as
// adventure files when the kit is built.
#pragma once

#include "model/adventure.h"

namespace vortan::examples {

// "Cloak of Darkness": three rooms, a cloak, a hook and a message.
Adventure cloak_of_darkness();
// A dozen rooms on an eight-point map that use most of what the kit offers.
Adventure showcase();

}  // namespace vortan::examples
