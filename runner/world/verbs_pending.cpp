// The handlers whose rules are not in place yet: they take no command.
// Each moves to its own file when its rules are written.
#include "runner/world/verbs.h"

namespace vortan::runner {

bool takes(Engine&) { return false; }
bool drops(Engine&) { return false; }
bool inventory(Engine&) { return false; }
bool insides(Engine&) { return false; }
bool wears(Engine&) { return false; }
bool removes(Engine&) { return false; }
bool dobattle(Engine&) { return false; }
bool dohints(Engine&) { return false; }
bool sitstand(Engine&) { return false; }
bool openclose(Engine&) { return false; }
bool moves(Engine&, int) { return false; }
bool examines(Engine&) { return false; }
bool whereis(Engine&) { return false; }
bool font_size_commands(Engine&) { return false; }
bool gotoplace(Engine&) { return false; }
bool therest(Engine&) { return false; }
bool do_undo(Engine&) { return false; }
void characters(Engine&) {}
void events(Engine&) {}
void endgame(Engine&) {}
void take_undo_snapshot(Engine&) {}

}  // namespace vortan::runner
