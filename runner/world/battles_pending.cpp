// TO BE REPLACED: the battle rules arrive with their own file, which takes
// over both routines; until then a character's battle turn and death do
// nothing here, so that the characters' turn links and runs.
#include "runner/world/battles.h"

namespace vortan::runner {

void charbattle(Engine&, int) {}
void killchar(Engine&, int) {}

}  // namespace vortan::runner
