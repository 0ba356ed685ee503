// Handlers whose rules are not in place yet: they take no command. This file
// goes away when they are written.
#include "runner/world/verbs.h"

namespace vortan::runner {

void characters(Engine&) {}
void events(Engine&) {}

}  // namespace vortan::runner
