// Shared by the parts of the older-version reader: the version being read
// and the line items whose form changed between versions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"
#include "model/line_io.h"

namespace vortan::legacy {

class OldLayout {
public:
    OldLayout(LineReader& reader, int version) : in(reader), version_(version) {}

    bool before(int v) const { return version_ < v; }
    bool from(int v) const { return version_ >= v; }
    int version() const { return version_; }

    [[noreturn]] void fail(const std::string& what) const;

    // A number line holding a flag; old files wrote "true" as -1.
    u8 flag();
    // A number line within [lo, hi], with the message naming `what`.
    std::int64_t number(std::int64_t lo, std::int64_t hi, const char* what);
    // A task or event room list: the mode form from 3.40, before that one
    // line per room (3.10 wrote the words "True" and "False").
    std::vector<u8> room_list(int rooms);
    // `count` lines of an old plain flag list.
    std::vector<u8> plain_list(int count);

    LineReader& in;

private:
    int version_;
};

// Count code for the player's carrying limit (`max_n` 99) or a
// container's capacity (9) that holds `count` objects of normal size.
i16 carry_code(std::int64_t count, int max_n);

// Tasks with their old restriction, score and move fields turned into the
// current restriction and action lists. Objects must be read already.
void read_tasks(OldLayout& f, Adventure& adv, int winning_task);

}  // namespace vortan::legacy
