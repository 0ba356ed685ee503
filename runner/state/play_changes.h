// The records that play has changed since the last undo snapshot, noted
// where they change, so that the snapshot compares those records with the
// previous state instead of the whole adventure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vortan {

// Noted: a room whose visited flag changed; an object whose location,
// parent, seen flag, open state or weight changed; a task whose done or
// scored flag changed. The smaller tables (the player, the score, events,
// characters, variables) are always compared whole.
//
// Whoever changes the state wholesale (a new game, a restored game) says so
// with everything(); so does a new journal: until the first snapshot, every
// record counts as changed.
class PlayChanges {
public:
    // Every record may have changed since the last snapshot.
    void everything() {
        everything_ = true;
        clear_notes();
    }
    // The whole state was compared or taken: only what changes from now on
    // counts.
    void snapshot_taken() {
        everything_ = false;
        clear_notes();
    }
    // Whether comparing the noted records is enough.
    bool only_noted() const { return !everything_; }

    // Indexes into Adventure::rooms (the room number less one), ::objects and
    // ::tasks; a record may be noted more than once, and a negative index
    // is no record.
    void room(int index) { note(rooms_, index); }
    void object(int index) { note(objects_, index); }
    void task(int index) { note(tasks_, index); }
    const std::vector<std::uint32_t>& rooms() const { return rooms_; }
    const std::vector<std::uint32_t>& objects() const { return objects_; }
    const std::vector<std::uint32_t>& tasks() const { return tasks_; }

private:
    // Past this many notes, comparing everything is as cheap.
    static constexpr std::size_t kMostNotes = 8192;

    void note(std::vector<std::uint32_t>& list, int index) {
        if (everything_ || index < 0) return;
        if (list.size() >= kMostNotes) {
            everything();
            return;
        }
        list.push_back(static_cast<std::uint32_t>(index));
    }
    void clear_notes() {
        rooms_.clear();
        objects_.clear();
        tasks_.clear();
    }

    bool everything_ = true;
    std::vector<std::uint32_t> rooms_, objects_, tasks_;
};

}  // namespace vortan
