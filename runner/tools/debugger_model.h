// The debugger's rules: who may open it, what each page shows of the game
// and which of it may be changed, and how a change is written into the
// running game. The debugger window only draws these fields and hands the
// player's edits back here.
#pragma once

#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// The debugger's pages, in the order of their tabs.
enum class DebugPage { kRooms, kObjects, kTasks, kEvents, kCharacters, kVariables, kPlayer };
inline constexpr int kDebugPageCount = 7;
const char* debug_page_caption(DebugPage page);

// ---- access -----------------------------------------------------------------

// An adventure saved without a password opens the debugger without a question.
bool debugger_needs_password(const Adventure& adv);
// The typed password opens the debugger: it folds to the adventure's
// signature, or it is the master password (empty: none).
bool debugger_password_accepted(const Adventure& adv, const std::string& typed,
                                const std::string& master_password);

// ---- the pages ----------------------------------------------------------------

enum class FieldKind {
    kChoice,    // one of `options`, `choice` the chosen one (-1 none)
    kNumber,    // a whole number typed as text
    kText,      // any text
    kReadOnly,  // shown only
};

struct DebugField {
    std::string label;
    FieldKind kind = FieldKind::kReadOnly;
    std::vector<std::string> options;
    int choice = -1;
    std::string text;

    bool operator==(const DebugField&) const = default;
};

// The chooser of a page: one entry per room, object, task, event,
// character or variable (none for the player's page).
std::vector<std::string> debug_choices(const Adventure& adv, DebugPage page);
// The fields of `item` (0-based in the chooser; ignored on the player's
// page). Empty when the item does not exist. The engine is needed for the
// task's "Completeable:", which probes the task's first command.
std::vector<DebugField> debug_fields(EngineState& engine, DebugPage page, int item);

// Where an object is, in the words of the debugger.
std::string debug_object_location(const Adventure& adv, int ob);

// Writes a change of field `field` of `item` into the game: `choice` for a
// choice field, `text` for a number or text field. False when the field
// cannot be changed or the item does not exist (nothing changes then).
bool debug_apply(EngineState& engine, DebugPage page, int item, int field, int choice, const std::string& text);

// A number field's text as the debugger reads it: a leading decimal number
// (fractions rounded), 0 for text that does not begin with one, limited to
// `low`..`high`.
long long debug_number(const std::string& text, long long low, long long high);

}  // namespace vortan::runner
