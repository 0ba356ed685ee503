// The scrambler of adventure files, saved games and the high-score file.
//
// Byte k of a file is XORed with the (k+1)-th key byte of a generator reset
// to a fixed state, so the same routine scrambles and unscrambles. The
// generator is its own: the game's random numbers never touch it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/notice.h"

namespace vortan {

// 24-bit linear congruential generator:
// state = (state * 0x43FD43FD + 0xC39EC3) mod 2^24, from 0xA09E86.
// Each value is r = state / 2^24 and the key byte Int(r * 255), computed
// exactly as (state * 255) >> 24.
class KeyStream {
public:
    static constexpr std::uint32_t kStartState = 0xA09E86;

    KeyStream() = default;
    void reset() { state_ = kStartState; }
    std::uint8_t next() {
        state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
        return static_cast<std::uint8_t>((state_ * 255u) >> 24);
    }
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = kStartState;
};

// Scrambles (or unscrambles) `bytes` in place with a freshly reset stream.
void scramble_in_place(std::string& bytes);

// The scrambled (or unscrambled) copy of `bytes`.
std::string scrambled(std::string_view bytes);

// Address named in the "Dencode name error" message.
inline constexpr char kSupportAddress[] = "the VORTAN maintainers";

// File-to-file form: writes the scrambled (or unscrambled) copy of `filename`
// to `filename` + ".txt" (".txt" repeated until the name is free) and returns
// that name. Returns an empty name, and sets `notice` if given, when no free
// name shorter than 256 characters exists or the files cannot be read or
// written. Loading and saving never need this copy.
std::string dencode_file(const std::string& filename, std::optional<Notice>* notice = nullptr);

}  // namespace vortan
