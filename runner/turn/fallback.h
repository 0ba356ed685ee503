// The replies to the commands that no handler and no task took: "score",
// "wait", "turns", oaths, questions, the answers to pending questions, and
// the objects named in a command that nothing understood.
#pragma once

namespace vortan::runner {

struct EngineState;

enum class Fallback {
    kDone,     // go on to the reply
    kRestart,  // the command was rewritten: handle it afresh
    kSilent,   // the command showed its own texts
    kFinished, // the program or the adventure ended: nothing more this line
};

Fallback fallback_commands(EngineState& engine);

}  // namespace vortan::runner
