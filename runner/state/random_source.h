// The Runner's source of random numbers: one generator, seeded from the clock
// unless a fixed seed makes every game repeatable.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace vortan::runner {

class RandomSource {
public:
    explicit RandomSource(std::optional<std::uint64_t> fixed_seed = std::nullopt);

    double next();  // uniform in [0,1)
    // A fixed seed starts its sequence again; otherwise a fresh clock seed.
    void reseed();
    bool fixed() const { return fixed_seed_.has_value(); }

private:
    std::optional<std::uint64_t> fixed_seed_;
    std::mt19937_64 generator_;
};

}  // namespace vortan::runner
