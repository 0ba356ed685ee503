// Handlers whose rules are not in place yet: they take no command. This file
// goes away when they are written.
#include "runner/world/verbs.h"

namespace vortan::runner {

bool moves(Engine&, int) { return false; }
bool whereis(Engine&) { return false; }
bool gotoplace(Engine&) { return false; }
bool therest(Engine&) { return false; }

}  // namespace vortan::runner
