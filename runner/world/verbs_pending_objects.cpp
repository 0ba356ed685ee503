// Handlers whose rules are not in place yet: they take no command. This file
// goes away when they are written.
#include "runner/world/verbs.h"

namespace vortan::runner {

bool takes(Engine&) { return false; }
bool drops(Engine&) { return false; }
bool inventory(Engine&) { return false; }
bool insides(Engine&) { return false; }
bool wears(Engine&) { return false; }
bool removes(Engine&) { return false; }
bool sitstand(Engine&) { return false; }
bool openclose(Engine&) { return false; }
bool examines(Engine&) { return false; }

}  // namespace vortan::runner
