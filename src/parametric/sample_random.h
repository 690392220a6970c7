#pragma once

#include <cstdint>

namespace kelvo {

// The seed of a Monte-Carlo run when none is chosen.
constexpr std::uint64_t defaultMonteCarloSeed = 0x4b656c766f2000ULL;

// The uniform numbers of one Monte-Carlo sample. Each sample has its own splitmix64 sequence,
// started from a state that mixes the run's seed with the sample index: sample s draws the same
// numbers whichever thread computes it and whatever samples were drawn before, so a run is
// reproduced bit for bit from its seed.
class SampleRandom {
  public:
    SampleRandom(std::uint64_t seed, std::uint64_t sample)
        : state_(mix(seed ^ mix(sample + goldenGamma)))
    {
    }

    std::uint64_t next()
    {
        state_ += goldenGamma;
        return mix(state_);
    }

    // Uniform in [0, 1), on the 2^53 doubles of that interval.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

  private:
    static constexpr std::uint64_t goldenGamma = 0x9e3779b97f4a7c15ULL;

    static constexpr std::uint64_t mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

} // namespace kelvo
