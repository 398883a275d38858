// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace model {

// The random numbers of the photons: the 64-bit Mersenne Twister, whose
// output the C++ standard fixes for every seed, and our own conversion to
// a double, since std::uniform_real_distribution's is left to each library.
// So a seed gives the same photons, bit for bit, in the window and the tool,
// on any system.
class PhotonRandom {
public:
    explicit PhotonRandom(std::uint64_t seed) : engine_(seed) {}

    // Uniform on [0, 1): the top 53 bits of one draw, each double a multiple of 2^-53.
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// The seed a run takes when none is asked for.
inline constexpr std::uint64_t kDefaultPhotonSeed = 1;

}  // namespace model
