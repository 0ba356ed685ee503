/*
 * Keeps undo levels as differences against one flat copy of the newest state. flatten lays out the
 * score, player, rooms, objects, tasks, events, characters and variables as one array of i32, and
 * layout_of gives where each table starts. Each snapshot compares the current adventure with that
 * copy, records the old value of every changed field, and updates the copy. older_ holds these
 * diffs newest first, each paired with the reply shown with that state. undo writes the front diff
 * back into the copy and unflattens the copy into the adventure.
 */
#include "runner/state/undo_history.h"

#include <algorithm>

namespace vortan {

namespace {

// Fields per record in the flat state, in the order flatten writes them.
constexpr std::size_t kPlayerFields = 7;  // score, room, on_object, posture, gender, carried size, weight
// These counts must match the write_ functions and unflatten field for field, because all three
// share the same order.
constexpr std::size_t kObjectFields = 5;  // location, seen, parent, open_state, weight
constexpr std::size_t kTaskFields = 2;    // done, scored
constexpr std::size_t kEventFields = 4;   // counter, state, start_task, last_task_done

void write_player(const Adventure& adv, i32* p) {
    const Player& pl = adv.player;
    p[0] = adv.score;
    p[1] = pl.room;
    p[2] = pl.on_object;
    p[3] = pl.posture;
    p[4] = pl.gender;
    p[5] = pl.carried_size;
    p[6] = pl.carried_weight;
}

void write_object(const Object& o, i32* p) {
    p[0] = o.location;
    p[1] = o.seen;
    p[2] = o.parent;
    p[3] = o.open_state;
    p[4] = o.weight;
}

void write_task(const Task& t, i32* p) {
    p[0] = t.done;
    p[1] = t.scored;
}

void write_event(const Event& e, i32* p) {
    p[0] = e.counter;
    p[1] = e.state;
    p[2] = e.start_task;
    p[3] = e.last_task_done;
}

// Where each table begins in the flat state.
struct Layout {
    std::size_t rooms, objects, tasks, events, characters, variables, end;
};

std::size_t heap_bytes(const std::string& s) {
    // A string whose capacity is no larger than a default string's fits in its inline buffer and
    // owns no heap memory; otherwise the +1 counts the terminator.
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

}  // namespace

// A depth of 0 turns undo off: take does nothing.
UndoHistory::UndoHistory(int depth) : depth_(std::clamp(depth, 0, kMaxDepth)) {}

void UndoHistory::set_depth(int depth) {
    depth_ = std::clamp(depth, 0, kMaxDepth);
    if (depth_ == 0) {
        clear();
        return;
    }
    while (older_.size() > static_cast<std::size_t>(depth_)) older_.pop_back();
}

void UndoHistory::clear() {
    has_newest_ = false;
    newest_.clear();
    newest_reply_.clear();
    older_.clear();
}

UndoHistory::Shape UndoHistory::shape_of(const Adventure& adv) {
    return {adv.rooms.size(), adv.objects.size(), adv.tasks.size(),
            adv.events.size(), adv.characters.size(), adv.variables.size()};
}

namespace {

template <typename Shape>
Layout layout_of(const Shape& s) {
    // For example, 3 rooms, 2 objects, 4 tasks, 1 event, 2 characters and 5 variables place rooms
    // at 7, objects at 10, tasks at 20, events at 28, characters at 32 and variables at 34, with
    // end at 39.
    Layout at{};
    at.rooms = kPlayerFields;
    at.objects = at.rooms + s.rooms;
    at.tasks = at.objects + kObjectFields * s.objects;
    at.events = at.tasks + kTaskFields * s.tasks;
    at.characters = at.events + kEventFields * s.events;
    at.variables = at.characters + s.characters;
    at.end = at.variables + s.variables;
    return at;
}

}  // namespace

void UndoHistory::flatten(const Adventure& adv, std::vector<i32>& out) {
    // resize never shrinks capacity, so reusing scratch_ avoids reallocating it each turn.
    out.resize(layout_of(shape_of(adv)).end);
    i32* p = out.data();
    write_player(adv, p);
    p += kPlayerFields;
    for (const Room& r : adv.rooms) *p++ = r.visited;
    for (const Object& o : adv.objects) {
        write_object(o, p);
        p += kObjectFields;
    }
    for (const Task& t : adv.tasks) {
        write_task(t, p);
        p += kTaskFields;
    }
    for (const Event& e : adv.events) {
        write_event(e, p);
        p += kEventFields;
    }
    for (const Character& c : adv.characters) *p++ = c.location;
    for (const Variable& v : adv.variables) *p++ = v.value;
}

// Every value came from the same fields of an adventure of this shape, so
// the narrowing casts give back exactly what was there.
void UndoHistory::unflatten(const std::vector<i32>& state, Adventure& adv) {
    const i32* p = state.data();
    Player& pl = adv.player;
    adv.score = *p++;
    pl.room = static_cast<i16>(*p++);
    pl.on_object = static_cast<i16>(*p++);
    pl.posture = *p++;
    pl.gender = static_cast<u8>(*p++);
    pl.carried_size = static_cast<i16>(*p++);
    pl.carried_weight = static_cast<i16>(*p++);
    for (Room& r : adv.rooms) r.visited = static_cast<u8>(*p++);
    for (Object& o : adv.objects) {
        o.location = static_cast<i16>(*p++);
        o.seen = static_cast<u8>(*p++);
        o.parent = static_cast<i16>(*p++);
        o.open_state = static_cast<u8>(*p++);
        o.weight = static_cast<i16>(*p++);
    }
    for (Task& t : adv.tasks) {
        t.done = static_cast<u8>(*p++);
        t.scored = static_cast<u8>(*p++);
    }
    for (Event& e : adv.events) {
        e.counter = static_cast<i16>(*p++);
        e.state = static_cast<u8>(*p++);
        e.start_task = static_cast<i16>(*p++);
        e.last_task_done = static_cast<u8>(*p++);
    }
    for (Character& c : adv.characters) c.location = static_cast<i16>(*p++);
    for (Variable& v : adv.variables) v.value = *p++;
}

void UndoHistory::compare(std::size_t at, const i32* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // newest_ is updated as it is compared. Afterwards it equals the current state, and diff_
        // holds the old value of each field that differed.
        i32& kept = newest_[at + i];
        if (kept == values[i]) continue;
        diff_.push_back({static_cast<std::uint32_t>(at + i), kept});
        kept = values[i];
    }
}

void UndoHistory::compare_whole(const Adventure& adv) {
    flatten(adv, scratch_);
    compare(0, scratch_.data(), scratch_.size());
}

// A record noted twice is compared twice; the second time it no longer
// differs, so each field enters the diff once.
void UndoHistory::compare_noted(const Adventure& adv, const PlayChanges& noted) {
    // Uses the recorded shape, which update_newest has just checked against the adventure.
    const Layout at = layout_of(shape_);
    i32 values[kPlayerFields];
    write_player(adv, values);
    compare(0, values, kPlayerFields);
    for (const std::uint32_t r : noted.rooms()) {
        // A noted index past the end of its table is skipped.
        if (r >= adv.rooms.size()) continue;
        values[0] = adv.rooms[r].visited;
        compare(at.rooms + r, values, 1);
    }
    for (const std::uint32_t o : noted.objects()) {
        if (o >= adv.objects.size()) continue;
        write_object(adv.objects[o], values);
        compare(at.objects + kObjectFields * o, values, kObjectFields);
    }
    for (const std::uint32_t t : noted.tasks()) {
        if (t >= adv.tasks.size()) continue;
        write_task(adv.tasks[t], values);
        compare(at.tasks + kTaskFields * t, values, kTaskFields);
    }
    // Events, characters and variables are never noted, so they are compared whole each time, as
    // the player is.
    for (std::size_t e = 0; e < adv.events.size(); ++e) {
        write_event(adv.events[e], values);
        compare(at.events + kEventFields * e, values, kEventFields);
    }
    for (std::size_t c = 0; c < adv.characters.size(); ++c) {
        values[0] = adv.characters[c].location;
        compare(at.characters + c, values, 1);
    }
    for (std::size_t v = 0; v < adv.variables.size(); ++v) {
        values[0] = adv.variables[v].value;
        compare(at.variables + v, values, 1);
    }
}

bool UndoHistory::update_newest(const Adventure& adv, const PlayChanges* changes) {
    // Once a table has grown or shrunk, field offsets no longer line up, so the history is dropped
    // and a new baseline is taken.
    if (has_newest_ && shape_of(adv) != shape_) clear();
    if (!has_newest_) {
        shape_ = shape_of(adv);
        flatten(adv, newest_);
        has_newest_ = true;
        // The first snapshot only sets the baseline; with nothing to undo to, it returns false.
        return false;
    }
    diff_.clear();
    if (changes && changes->only_noted()) compare_noted(adv, *changes);
    else compare_whole(adv);
    return true;
}

void UndoHistory::take(const Adventure& adv, std::string reply_text) {
    if (depth_ == 0) return;
    // A baseline keeps the reply as the newest one. A later snapshot pushes a level even when no
    // field differed.
    if (update_newest(adv, nullptr)) push_diff(std::move(reply_text));
    else newest_reply_ = std::move(reply_text);
}

void UndoHistory::take(const Adventure& adv, PlayChanges& changes, std::string reply_text) {
    if (depth_ > 0) {
        if (update_newest(adv, &changes)) push_diff(std::move(reply_text));
        else newest_reply_ = std::move(reply_text);
    }
    // The notes are cleared even when undo is off, so the next snapshot starts from the changes
    // made after this one.
    changes.snapshot_taken();
}

bool UndoHistory::take_if_changed(const Adventure& adv, std::string reply_text) {
    if (depth_ == 0) return false;
    // A baseline counts as a change, so the reply is kept and true is returned.
    if (!update_newest(adv, nullptr)) {
        newest_reply_ = std::move(reply_text);
        return true;
    }
    // When no field differed, no level is pushed and the earlier reply stays the newest.
    if (diff_.empty()) return false;
    push_diff(std::move(reply_text));
    return true;
}

bool UndoHistory::take_if_changed(const Adventure& adv, PlayChanges& changes, std::string reply_text) {
    bool changed = false;
    if (depth_ > 0) {
        if (!update_newest(adv, &changes)) {
            newest_reply_ = std::move(reply_text);
            changed = true;
        } else if (!diff_.empty()) {
            push_diff(std::move(reply_text));
            changed = true;
        }
    }
    changes.snapshot_taken();
    return changed;
}

void UndoHistory::push_diff(std::string reply_text) {
    // The level holds the old values together with the reply shown with the previous state, so
    // undoing it restores both at once.
    older_.push_front(Level{std::vector<Change>(diff_.begin(), diff_.end()), std::move(newest_reply_)});
    if (older_.size() > static_cast<std::size_t>(depth_)) older_.pop_back();
    newest_reply_ = std::move(reply_text);
}

bool UndoHistory::undo(Adventure& adv, std::string& reply_of_previous) {
    if (older_.empty()) return false;
    // A table resized since the last snapshot cannot be mapped back, so the history is cleared and
    // nothing is undone.
    if (shape_of(adv) != shape_) {
        clear();
        return false;
    }
    Level& level = older_.front();
    // Writing the old values into newest_ moves the copy back one level; the whole copy is then
    // written into the adventure.
    for (const Change& c : level.changes) newest_[c.field] = c.value;
    unflatten(newest_, adv);
    newest_reply_ = std::move(level.reply);
    reply_of_previous = newest_reply_;
    older_.pop_front();
    return true;
}

std::size_t UndoHistory::memory_bytes() const {
    // This is an estimate built from the object's size, vector capacities and heap string storage,
    // not from what the allocator actually holds.
    std::size_t bytes = sizeof(*this) + newest_.capacity() * sizeof(i32) +
                        scratch_.capacity() * sizeof(i32) + diff_.capacity() * sizeof(Change) +
                        heap_bytes(newest_reply_);
    for (const Level& level : older_)
        bytes += sizeof(Level) + level.changes.capacity() * sizeof(Change) + heap_bytes(level.reply);
    return bytes;
}

}  // namespace vortan
