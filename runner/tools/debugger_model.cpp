/*
 * Builds the debugger's pages from the running game and writes edits back. debug_choices lists a
 * page's items, debug_fields builds one item's fields, and debug_apply takes an edit to one of
 * them. A field is known by its position in the vector debug_fields returns, so both functions
 * must keep the same order. A choice holds an index into its options; a typed number goes through
 * debug_number and is clamped to the width of the value it sets. The password functions decide
 * whether the debugger needs a password and whether a typed one is accepted.
 */
#include "runner/tools/debugger_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/taf_file.h"
#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"
#include "runner/turn/task_matching.h"

namespace vortan::runner {

namespace {

// In the first three lists index 0 is the affirmative answer; in kEventStatus the index is the
// event's state value itself.
const std::vector<std::string> kYesNo = {"Yes", "No"};
const std::vector<std::string> kOpenClosed = {"Open", "Closed"};
const std::vector<std::string> kTaskStatus = {"Completed", "Not completed"};
const std::vector<std::string> kEventStatus = {"Waiting", "Running", "Awaiting task", "Finished", "Paused"};

// These are held as long long so that debug_number can clamp to either width.
constexpr long long kI16Low = std::numeric_limits<i16>::min(), kI16High = std::numeric_limits<i16>::max();
constexpr long long kI32Low = std::numeric_limits<i32>::min(), kI32High = std::numeric_limits<i32>::max();

// A choice carries the options and the chosen index, with empty text.
DebugField choice(std::string label, const std::vector<std::string>& options, int chosen) {
    return {std::move(label), FieldKind::kChoice, options, chosen, {}};
}
DebugField yes_no(std::string label, bool yes) { return choice(std::move(label), kYesNo, yes ? 0 : 1); }
// A number field has no choice (-1) and holds the value as decimal text, which debug_number reads
// back.
DebugField number(std::string label, long long value) {
    return {std::move(label), FieldKind::kNumber, {}, -1, std::to_string(value)};
}
DebugField shown(std::string label, std::string text) {
    return {std::move(label), FieldKind::kReadOnly, {}, -1, std::move(text)};
}

std::string prefixed_name(const Object& obj) { return obj.prefix.empty() ? obj.name : obj.prefix + " " + obj.name; }

// Entry n-1 names room number n, as the Player page shows: its choice index is player.room - 1.
std::vector<std::string> room_names(const Adventure& adv) {
    std::vector<std::string> names;
    for (const Room& room : adv.rooms) names.push_back(strip_tags(room.short_desc));
    return names;
}

std::vector<std::string> hidden_and_rooms(const Adventure& adv) {
    std::vector<std::string> names = room_names(adv);
    // Putting "Hidden" first makes choice index k name room number k, with 0 for hidden.
    names.insert(names.begin(), "Hidden");
    return names;
}

bool valid_index(int item, size_t count) { return item >= 0 && static_cast<size_t>(item) < count; }

// The probe behind "Completeable:" must leave the turn as it found it: the
// debugger is brought up to date in the middle of a line.
struct ProbeGuard {
    // Copies the turn's references, lists and reply text when it is built; the destructor writes
    // them back, so every exit from the probe, a thrown exception included, restores them.
    explicit ProbeGuard(EngineState& engine)
        : engine(engine), referents(engine.referents), reply_text(engine.turn.reply_text),
          which_list(engine.turn.which_list), referenced_object(engine.turn.referenced_object),
          referenced_character(engine.turn.referenced_character),
          referenced_number(engine.turn.referenced_number), ambiguous_object(engine.turn.ambiguous_object),
          cant_do_here(engine.turn.cant_do_here) {}
    ~ProbeGuard() {
        engine.referents = referents;
        engine.turn.reply_text = reply_text;
        engine.turn.which_list = which_list;
        engine.turn.referenced_object = referenced_object;
        engine.turn.referenced_character = referenced_character;
        engine.turn.referenced_number = referenced_number;
        engine.turn.ambiguous_object = ambiguous_object;
        engine.turn.cant_do_here = cant_do_here;
    }
    // This is a reference, so the guard must not outlive the engine it restores.
    EngineState& engine;
    Referents referents;
    std::string reply_text, which_list;
    int referenced_object, referenced_character;
    i32 referenced_number;
    int ambiguous_object;
    bool cant_do_here;
};

bool completeable(EngineState& engine, const Task& task) {
    ProbeGuard guard(engine);
    // A non-negative result from the probe match of the task's first command counts as
    // completeable.
    return matching_task(engine, task.commands[0], TaskMatch::kProbe) >= 0;
}

}  // namespace

const char* debug_page_caption(DebugPage page) {
    switch (page) {
    case DebugPage::kRooms: return "Rooms";
    case DebugPage::kObjects: return "Objects";
    case DebugPage::kTasks: return "Tasks";
    case DebugPage::kEvents: return "Events";
    case DebugPage::kCharacters: return "Characters";
    case DebugPage::kVariables: return "Variables";
    case DebugPage::kPlayer: return "Player";
    }
    // Empty for a value outside the enumeration.
    return "";
}

bool debugger_needs_password(const Adventure& adv) {
    // An adventure with no signature, or with the no-password one, needs no password.
    return !adv.signature.empty() && adv.signature != kNoPasswordSignature;
}

bool debugger_password_accepted(const Adventure& adv, const std::string& typed, const std::string& master_password) {
    if (!debugger_needs_password(adv)) return true;
    // Otherwise the check goes to password_matches, with the signature, the typed text and the
    // master password.
    return password_matches(adv.signature, typed, master_password);
}

// Each list's position is the item index that debug_fields and debug_apply take. Tasks are named
// by their first command, and the Player page has no list.
std::vector<std::string> debug_choices(const Adventure& adv, DebugPage page) {
    std::vector<std::string> names;
    switch (page) {
    case DebugPage::kRooms: return room_names(adv);
    case DebugPage::kObjects:
        for (const Object& obj : adv.objects) names.push_back(prefixed_name(obj));
        break;
    case DebugPage::kTasks:
        for (const Task& task : adv.tasks) names.push_back(task.commands[0]);
        break;
    case DebugPage::kEvents:
        for (const Event& event : adv.events) names.push_back(event.name);
        break;
    case DebugPage::kCharacters:
        for (const Character& ch : adv.characters) names.push_back(ch.name);
        break;
    case DebugPage::kVariables:
        for (const Variable& var : adv.variables) names.push_back(var.name);
        break;
    case DebugPage::kPlayer: break;
    }
    return names;
}

std::string debug_object_location(const Adventure& adv, int ob) {
    // at() throws for an index outside the table; a static object shows "N/A".
    const Object& obj = adv.objects.at(static_cast<size_t>(ob));
    if (obj.is_static) return "N/A";
    const int parent = obj.parent;
    // A parent index outside its table shows "?".
    auto character_name = [&]() -> std::string {
        return valid_index(parent, adv.characters.size()) ? adv.characters[static_cast<size_t>(parent)].name : "?";
    };
    auto object_at_parent = [&]() -> std::string {
        return valid_index(parent, adv.objects.size()) ? prefixed_name(adv.objects[static_cast<size_t>(parent)]) : "?";
    };
    switch (obj.location) {
    case loc::kHeld: return "Held by player";
    case loc::kWorn: return "Worn by player";
    case loc::kCharHeld: return "Held by " + character_name();
    case loc::kCharWorn: return "Worn by " + character_name();
    case loc::kInside: return "Inside " + object_at_parent();
    case loc::kOn: return "On " + object_at_parent();
    case loc::kHidden: return "Hidden";
    default: break;
    }
    // Any other value names a room when it is valid, and otherwise shows as hidden.
    if (adv.valid_room(obj.location)) return strip_tags(adv.room(obj.location).short_desc);
    return "Hidden";
}

std::vector<DebugField> debug_fields(EngineState& engine, DebugPage page, int item) {
    Adventure& adv = engine.adv;
    switch (page) {
    case DebugPage::kRooms:
        // An item outside the page's table gives no fields.
        if (!valid_index(item, adv.rooms.size())) return {};
        return {yes_no("Seen:", adv.rooms[static_cast<size_t>(item)].visited != 0)};
    case DebugPage::kObjects: {
        if (!valid_index(item, adv.objects.size())) return {};
        const Object& obj = adv.objects[static_cast<size_t>(item)];
        // Status is a choice only for an object that is open or closed; any other object shows it
        // read-only, as N/A.
        DebugField status = obj.open_state == kClosed || obj.open_state == kOpen
                                ? choice("Status:", kOpenClosed, obj.open_state == kOpen ? 0 : 1)
                                : shown("Status:", "N/A");
        return {shown("Location:", debug_object_location(adv, item)), yes_no("Seen:", obj.seen != 0), status};
    }
    case DebugPage::kTasks: {
        if (!valid_index(item, adv.tasks.size())) return {};
        const Task& task = adv.tasks[static_cast<size_t>(item)];
        // Building these fields runs the probe match each time, which is why the engine is taken
        // non-const.
        return {choice("Task status:", kTaskStatus, task.done ? 0 : 1), yes_no("Scored yet:", task.scored != 0),
                shown("Completeable:", completeable(engine, task) ? "Yes" : "No")};
    }
    case DebugPage::kEvents: {
        if (!valid_index(item, adv.events.size())) return {};
        const Event& event = adv.events[static_cast<size_t>(item)];
        // A state beyond the list is shown with no option chosen (-1).
        return {choice("Event status:", kEventStatus, event.state < kEventStatus.size() ? event.state : -1),
                number("Counter:", event.counter)};
    }
    case DebugPage::kCharacters: {
        if (!valid_index(item, adv.characters.size())) return {};
        const Character& ch = adv.characters[static_cast<size_t>(item)];
        // Nowhere, hidden by a walk and dead all show as hidden.
        const int where = adv.valid_room(ch.location) ? ch.location : 0;
        // Index 0 is the Hidden entry of hidden_and_rooms.
        return {choice("Location:", hidden_and_rooms(adv), where), yes_no("Seen:", ch.seen != 0)};
    }
    case DebugPage::kVariables:
        if (!valid_index(item, adv.variables.size())) return {};
        return {number("Value:", adv.variables[static_cast<size_t>(item)].value)};
    case DebugPage::kPlayer: {
        const Player& player = adv.player;
        // The location choice is room - 1 in the plain room list, or -1 for an invalid room.
        // Carried size and weight are read-only (fields 2 and 4); only the maxima, fields 3 and 5,
        // take edits.
        return {{"Name:", FieldKind::kText, {}, -1, player.name},
                choice("Location:", room_names(adv), adv.valid_room(player.room) ? player.room - 1 : -1),
                shown("Size:", std::to_string(player.carried_size)),
                number("Max:", player.max_size),
                shown("Weight:", std::to_string(player.carried_weight)),
                number("Max:", player.max_weight)};
    }
    }
    return {};
}

// Reads a typed number: blanks and tabs before it are skipped, strtod reads what it can, and the
// value is rounded and clamped. With the i16 range, "  12.6" gives 13, "-40000" gives -32768 and
// "abc" gives 0.
long long debug_number(const std::string& text, long long low, long long high) {
    const char* start = text.c_str();
    while (*start == ' ' || *start == '\t') ++start;
    char* end = nullptr;
    double value = std::strtod(start, &end);
    // No number, infinity or NaN counts as 0, which is itself clamped into the range.
    if (end == start || !std::isfinite(value)) return std::clamp(0LL, low, high);
    value = std::round(value);
    if (value <= static_cast<double>(low)) return low;
    if (value >= static_cast<double>(high)) return high;
    return static_cast<long long>(value);
}

// Writes one field and returns true only when something was written. Rooms, objects and tasks are
// reported to engine.changes before the write. On the Objects page this happens once the item is
// valid, before the field is checked.
bool debug_apply(EngineState& engine, DebugPage page, int item, int field, int chosen, const std::string& text) {
    Adventure& adv = engine.adv;
    // True when chosen indexes one of `count` options.
    auto chose = [chosen](size_t count) { return chosen >= 0 && static_cast<size_t>(chosen) < count; };
    switch (page) {
    case DebugPage::kRooms:
        if (!valid_index(item, adv.rooms.size()) || field != 0 || !chose(2)) return false;
        engine.changes.room(item);
        adv.rooms[static_cast<size_t>(item)].visited = chosen == 0 ? 1 : 0;
        return true;
    case DebugPage::kObjects: {
        if (!valid_index(item, adv.objects.size())) return false;
        engine.changes.object(item);
        Object& obj = adv.objects[static_cast<size_t>(item)];
        if (field == 1 && chose(2)) {
            obj.seen = chosen == 0 ? 1 : 0;
            return true;
        }
        // Only an object that opens and closes has a status to change.
        if (field == 2 && chose(2) && (obj.open_state == kClosed || obj.open_state == kOpen)) {
            obj.open_state = chosen == 0 ? kOpen : kClosed;
            return true;
        }
        return false;
    }
    case DebugPage::kTasks: {
        if (!valid_index(item, adv.tasks.size()) || !chose(2)) return false;
        engine.changes.task(item);
        Task& task = adv.tasks[static_cast<size_t>(item)];
        if (field == 0) task.done = chosen == 0 ? 1 : 0;
        else if (field == 1) task.scored = chosen == 0 ? 1 : 0;
        else return false;
        return true;
    }
    case DebugPage::kEvents: {
        if (!valid_index(item, adv.events.size())) return false;
        Event& event = adv.events[static_cast<size_t>(item)];
        if (field == 0 && chose(kEventStatus.size())) {
            // The chosen index becomes the state value itself, in the order of kEventStatus.
            event.state = static_cast<u8>(chosen);
            return true;
        }
        if (field == 1) {
            // A typed counter is clamped to 16 bits, so "99999" becomes 32767.
            event.counter = static_cast<i16>(debug_number(text, kI16Low, kI16High));
            return true;
        }
        return false;
    }
    case DebugPage::kCharacters: {
        if (!valid_index(item, adv.characters.size())) return false;
        Character& ch = adv.characters[static_cast<size_t>(item)];
        // There is one more choice than rooms because of the Hidden entry: with 3 rooms, 0 to 3
        // are accepted, and k sets location k.
        if (field == 0 && chose(adv.rooms.size() + 1)) {
            ch.location = static_cast<i16>(chosen);
            return true;
        }
        if (field == 1 && chose(2)) {
            ch.seen = chosen == 0 ? 1 : 0;
            return true;
        }
        return false;
    }
    case DebugPage::kVariables:
        if (!valid_index(item, adv.variables.size()) || field != 0) return false;
        // Clamped to 32 bits.
        adv.variables[static_cast<size_t>(item)].value = static_cast<i32>(debug_number(text, kI32Low, kI32High));
        return true;
    case DebugPage::kPlayer: {
        Player& player = adv.player;
        switch (field) {
        // Taken as typed, without any check.
        case 0: player.name = text; return true;
        case 1:
            if (!chose(adv.rooms.size())) return false;
            // Converts the list index back to a room number.
            player.room = static_cast<i16>(chosen + 1);
            return true;
        case 3: player.max_size = static_cast<i16>(debug_number(text, kI16Low, kI16High)); return true;
        case 5: player.max_weight = static_cast<i16>(debug_number(text, kI16Low, kI16High)); return true;
        default: return false;
        }
    }
    }
    return false;
}

}  // namespace vortan::runner
