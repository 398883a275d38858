// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/colour.hpp"
#include "model/experiment.hpp"
#include "model/sweep.hpp"

namespace model {

// The narrowest stretch of screen a view zooms into: a fifth of it is still
// wider than the narrowest principal maximum the sliders allow (20 slits
// 100 um apart in 400 nm light at 50 cm: 0.2 mm from zero to zero).
inline constexpr double kNarrowestViewMillimetres = 1.0;

// One point of a view's curve: where it lies and how bright it is there.
struct CurvePoint {
    float x;  // metres
    float intensity;
    double xMillimetres() const { return static_cast<double>(x) * 1000.0; }
};

// A stretch of the screen as a zoomed view shows it: the strip's columns
// across it and a curve fine enough for its pixels.
struct ViewPattern {
    std::vector<ColourValue> columns;  // left to right
    std::vector<CurvePoint> curve;     // by increasing x, one beyond each end
};

// Column `column` of `width` across `view` shows, as the strip does across
// the whole view, the places that round to it: a column's width either
// side of view.from + column * (view.to - view.from) / width, halved.
ScreenSpan viewColumnSpan(ScreenSpan view, int column, int width);

// The distance between two points of a view's curve: at most `widest`,
// and with two or more slits in one wavelength a whole fraction of the
// fringe spacing lambda D / d, so that the principal maxima are points.
double viewStep(const Experiment& experiment, const SliderPositions& sliders, double widest);

// The pattern of an experiment with the sliders at `sliders` over `view`
// (metres, from < to): `width` strip columns, each the light that falls on
// its whole span (viewColumnSpan): the mean intensity over it in the
// wavelength's stroke colours, in white light the colour of the mean of
// every wavelength; and a curve of at least `points` points across the
// view on a grid through the centre, each the intensity there (in white
// light its luminance Y) as the sweeps compute it.
ViewPattern viewPattern(const Experiment& experiment, const SliderPositions& sliders, ScreenSpan view,
                        int width, int points);

// Hands the view's curve to `curve` (in the colour it has) and paints its
// columns onto the strip, column 0 at the left.
void showView(const ViewPattern& view, IntensityCurve& curve, FringeStrip& strip);

}  // namespace model
