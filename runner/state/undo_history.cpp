#include "runner/state/undo_history.h"

#include <algorithm>

namespace vortan {

namespace {

// Fields per record in the flat state, in the order flatten writes them.
constexpr std::size_t kPlayerFields = 7;  // score, room, on_object, posture, gender, carried size, weight
constexpr std::size_t kObjectFields = 5;  // location, seen, parent, open_state, weight
constexpr std::size_t kTaskFields = 2;    // done, scored
constexpr std::size_t kEventFields = 4;   // counter, state, start_task, last_task_done

std::size_t heap_bytes(const std::string& s) {
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

}  // namespace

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

void UndoHistory::flatten(const Adventure& adv, std::vector<i32>& out) {
    const Shape s = shape_of(adv);
    out.resize(kPlayerFields + s.rooms + kObjectFields * s.objects + kTaskFields * s.tasks +
               kEventFields * s.events + s.characters + s.variables);
    i32* p = out.data();
    const Player& pl = adv.player;
    *p++ = adv.score;
    *p++ = pl.room;
    *p++ = pl.on_object;
    *p++ = pl.posture;
    *p++ = pl.gender;
    *p++ = pl.carried_size;
    *p++ = pl.carried_weight;
    for (const Room& r : adv.rooms) *p++ = r.visited;
    for (const Object& o : adv.objects) {
        *p++ = o.location;
        *p++ = o.seen;
        *p++ = o.parent;
        *p++ = o.open_state;
        *p++ = o.weight;
    }
    for (const Task& t : adv.tasks) {
        *p++ = t.done;
        *p++ = t.scored;
    }
    for (const Event& e : adv.events) {
        *p++ = e.counter;
        *p++ = e.state;
        *p++ = e.start_task;
        *p++ = e.last_task_done;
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

void UndoHistory::take(const Adventure& adv, std::string reply_text) {
    if (depth_ == 0) return;
    if (has_newest_ && shape_of(adv) != shape_) clear();
    if (!has_newest_) {
        shape_ = shape_of(adv);
        flatten(adv, newest_);
        newest_reply_ = std::move(reply_text);
        has_newest_ = true;
        return;
    }
    flatten(adv, scratch_);
    push_scratch(std::move(reply_text));
}

bool UndoHistory::take_if_changed(const Adventure& adv, std::string reply_text) {
    if (depth_ == 0) return false;
    if (!has_newest_ || shape_of(adv) != shape_) {
        take(adv, std::move(reply_text));
        return true;
    }
    flatten(adv, scratch_);
    if (scratch_ == newest_) return false;
    push_scratch(std::move(reply_text));
    return true;
}

void UndoHistory::push_scratch(std::string reply_text) {
    diff_.clear();
    for (std::size_t i = 0; i < newest_.size(); ++i)
        if (newest_[i] != scratch_[i])
            diff_.push_back({static_cast<std::uint32_t>(i), newest_[i]});
    older_.push_front(Level{std::vector<Change>(diff_.begin(), diff_.end()), std::move(newest_reply_)});
    if (older_.size() > static_cast<std::size_t>(depth_)) older_.pop_back();
    newest_.swap(scratch_);
    newest_reply_ = std::move(reply_text);
}

bool UndoHistory::undo(Adventure& adv, std::string& reply_of_previous) {
    if (older_.empty()) return false;
    if (shape_of(adv) != shape_) {
        clear();
        return false;
    }
    Level& level = older_.front();
    for (const Change& c : level.changes) newest_[c.field] = c.value;
    unflatten(newest_, adv);
    newest_reply_ = std::move(level.reply);
    reply_of_previous = newest_reply_;
    older_.pop_front();
    return true;
}

std::size_t UndoHistory::memory_bytes() const {
    std::size_t bytes = sizeof(*this) + newest_.capacity() * sizeof(i32) +
                        scratch_.capacity() * sizeof(i32) + diff_.capacity() * sizeof(Change) +
                        heap_bytes(newest_reply_);
    for (const Level& level : older_)
        bytes += sizeof(Level) + level.changes.capacity() * sizeof(Change) + heap_bytes(level.reply);
    return bytes;
}

}  // namespace vortan
