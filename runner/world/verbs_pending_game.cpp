// Handlers whose rules are not in place yet: they take no command. This file
// goes away when they are written.
#include "runner/world/verbs.h"

namespace vortan::runner {

bool dohints(Engine&) { return false; }
bool do_undo(Engine&) { return false; }
void endgame(Engine&) {}
void take_undo_snapshot(Engine&) {}

}  // namespace vortan::runner
