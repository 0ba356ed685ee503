/*
 * Wraps a 64-bit Mersenne Twister that is seeded either from the fixed seed or from the two clocks
 * combined.
 */
#include "runner/state/random_source.h"

#include <chrono>

namespace vortan::runner {

RandomSource::RandomSource(std::optional<std::uint64_t> fixed_seed) : fixed_seed_(fixed_seed) {
    reseed();
}

double RandomSource::next() {
    // 53 random bits give every double of [0,1) with equal spacing and never 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void RandomSource::reseed() {
    if (fixed_seed_) {
        generator_.seed(*fixed_seed_);
    } else {
        // The steady and system clocks' tick counts are combined by XOR and used as the seed.
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
        generator_.seed(static_cast<std::uint64_t>(ticks));
    }
}

}  // namespace vortan::runner
