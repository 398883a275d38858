// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <limits>

namespace model {

// The fringe model carries every intermediate result with a 64-bit
// significand and rounds to a 32-bit float only where a value is held.
// On x86-64 Linux that is `long double`; elsewhere double is the
// documented fallback, which can change the last bit of a result now and
// then, so tests that pin bits ask `kExactExtended` first.
inline constexpr bool kExactExtended = std::numeric_limits<long double>::digits == 64;
using extended = std::conditional_t<kExactExtended, long double, double>;

inline constexpr extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr extended kTwoPi = 6.28318530717958647692528676655900577L;

// Every conversion of a real number to an integer rounds to nearest with
// ties to the even neighbour, which rint does in the default rounding mode
// (unlike nearbyint it may raise the inexact flag, and is much faster).
inline extended roundHalfEven(extended v) { return std::rint(v); }

// Holding a value as a 32-bit float: one rounding, to nearest.
inline float held(extended v) { return static_cast<float>(v); }

}  // namespace model
