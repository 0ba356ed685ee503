// Does the command name an object, and which one? Two present objects of the
// same name make the reference ambiguous until an adjective of the prefix
// settles it; the turn routine then asks "Which ...".
#pragma once

namespace vortan::runner {

struct EngineState;

enum class Prefer { kNone = 0, kInRoom = 1, kHeld = 2, kNeverAsk = 3 };

// The object reference test; sets the "it" referent when it answers true.
bool refers_to_object(EngineState& engine, int ob, Prefer mode = Prefer::kNone);
// The one object the command names; -1 none, -2 ambiguous.
int single_referenced_object(EngineState& engine);

}  // namespace vortan::runner
