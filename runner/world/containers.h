// Putting objects in and on others, and taking them out and off again.
#pragma once

namespace vortan::runner {

struct EngineState;

// "put ... in/on ...", "take/get ... from/out of/off ...": true when it took
// the command.
bool container_command(EngineState& engine);

// What an attempt to put or take did.
enum class InsidesResult { kNothing = 0, kMoved = 1, kHandsFull = 2 };

// "take all" asks for everything the player can see in or on `source` (an
// object index); the reply says what was taken. With nothing to take the
// reply is left as it was.
InsidesResult take_everything_from(EngineState& engine, int source);

}  // namespace vortan::runner
