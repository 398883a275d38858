// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "model/sweep.hpp"

namespace model {

// A sample as the intensity curve received it.
struct CurvePoint {
    double xMillimetres;
    double intensity;
};

// Paints the strip columns that a sweep's strokes left out, so that the
// strip shows the current pattern only: a column between two samples that
// no stroke reached takes the stroke of the nearer sample, and a column
// beyond the first or the last sample's column shows no light (the sweep
// ends at the envelope's third zero, past which the intensity stays below
// 1 %). `points` are the sweep's curve points, in order; the strokes
// themselves are left as they are.
void fillUnstrokedColumns(std::span<const CurvePoint> points, int wavelengthPosition, FringeStrip& strip);

}  // namespace model
