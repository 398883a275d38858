// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace model {

// The two lengths a student reads off the pattern, in metres, for a screen
// at D = 1 m:
// the fringe spacing i = lambda D / d, the distance between two bright
// fringes; with d = 0 there is one slit and no fringes, so none.
std::optional<double> fringeSpacing(float lamb, float d);
// the half-width of the central maximum, lambda D / a: the envelope's first
// zeros lie that far either side of the centre.
double centralHalfWidth(float lamb, float a);

}  // namespace model
