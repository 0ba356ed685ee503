/*
 * Scrambles or unscrambles bytes by XORing each one with KeyStream's key bytes, computed in 32
 * interleaved lanes that each jump 32 generator steps at a time. Byte k meets the key byte of
 * generator step k+1 whatever the length, matching one KeyStream::next call per byte. It also
 * offers a copying form and a file-to-file form.
 */
#include "model/scrambler.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vortan {

namespace {

// The stream in lanes: lane i gives the key bytes i, i + kLanes, i + 2 kLanes,
// ..., each lane stepping kLanes states at once, so that the lanes run side by
// side (and in vector registers) instead of one long chain of multiplications.
constexpr std::size_t kLanes = 32;

struct Step {  // state -> (state * multiplier + increment) mod 2^24
    std::uint32_t multiplier, increment;
};

// Composes one step with itself kLanes times from the identity (1, 0), so the pair maps a state to
// its value 32 steps later. Products may wrap past 32 bits, but that wrap is mod 2^32, a multiple
// of 2^24, so the masked bits stay exact.
constexpr Step lane_step() {
    Step one{0x43FD43FDu & 0xFFFFFFu, 0xC39EC3u};
    Step many{1, 0};
    for (std::size_t i = 0; i < kLanes; ++i)
        many = {(many.multiplier * one.multiplier) & 0xFFFFFFu,
                (many.increment * one.multiplier + one.increment) & 0xFFFFFFu};
    return many;
}

}  // namespace

void scramble_in_place(std::string& bytes) {
    constexpr Step step = lane_step();
    std::uint32_t states[kLanes];
    KeyStream keys;
    // Lane i starts at the state after i+1 steps, the state that yields key byte i.
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        keys.next();
        states[lane] = keys.state();
    }
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    for (; at + kLanes <= size; at += kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            data[at + lane] ^= static_cast<unsigned char>((states[lane] * 255u) >> 24);
            states[lane] = (states[lane] * step.multiplier + step.increment) & 0xFFFFFFu;
        }
    }
    // The last partial row uses the lanes' current states with no further step. For 70 bytes, two
    // full rows cover bytes 0..63, and lanes 0..5 finish bytes 64..69.
    for (std::size_t lane = 0; at < size; ++at, ++lane)
        data[at] ^= static_cast<unsigned char>((states[lane] * 255u) >> 24);
}

std::string scrambled(std::string_view bytes) {
    std::string copy(bytes);
    scramble_in_place(copy);
    return copy;
}

std::string dencode_file(const std::string& filename, std::optional<Notice>* notice) {
    namespace fs = std::filesystem;
    auto fail = [&](Notice n) {
        if (notice) *notice = std::move(n);
        return std::string();
    };
    std::string target = filename + ".txt";
    std::error_code ec;
    while (fs::exists(target, ec) && target.size() < 256) target += ".txt";
    if (target.size() >= 256)
        return fail({Icon::kWarning, "", std::string("Dencode name error.  Please contact ") +
                                             kSupportAddress +
                                             " with details of what you were doing."});

    std::ifstream in(filename, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return fail({Icon::kWarning, "", "Cannot read " + filename + "."});
    if (!in.is_open()) return fail({Icon::kWarning, "", "Cannot read " + filename + "."});
    scramble_in_place(bytes);

    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        fs::remove(target, ec);
        return fail({Icon::kWarning, "", "Cannot write " + target + "."});
    }
    return target;
}

}  // namespace vortan
