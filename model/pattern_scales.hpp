// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

namespace model {

// The two lengths a student reads off the pattern, in metres, for a screen
// at D = 1 m:
// the fringe spacing i = lambda D / d, the distance between two bright
// fringes; with d = 0 there is one slit and no fringes, so none.
std::optional<double> fringeSpacing(float lamb, float d);
// the half-width of the central maximum, lambda D / a: the envelope's first
// zeros lie that far either side of the centre.
double centralHalfWidth(float lamb, float a);

// Where theory puts the pattern's landmarks within |x| <= reach (metres,
// ascending): the zeros of the single-slit envelope, x = k lambda D / a for
// k != 0, and the bright fringes of the two-slit term, x = k lambda D / d
// for every k (none when d = 0).
std::vector<double> envelopeZeros(float lamb, float a, double reach);
std::vector<double> brightFringes(float lamb, float d, double reach);

}  // namespace model
