// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep.hpp"

#include "model/intensity.hpp"

namespace model {

namespace {

// 1 / (0.2 m): the strip covers the same -100 to 100 mm as the chart's axis.
constexpr extended kColumnsPerStripWidth = 5;
constexpr extended kMillimetresPerMetre = 1000;

// Where x falls on the strip, in columns, before rounding.
extended stripPlace(float x, int stripWidth)
{
    const extended w = stripWidth;
    return (w * x) * kColumnsPerStripWidth + w / 2;
}

}  // namespace

float sweepStep(float xmax) { return held(2 * extended(xmax) / kSweepSteps); }

double unroundedStripColumn(float x, int stripWidth) { return static_cast<double>(stripPlace(x, stripWidth)); }

int stripColumn(float x, int stripWidth) { return static_cast<int>(roundHalfEven(stripPlace(x, stripWidth))); }

void sweep(State& state, const SliderPositions& sliders, IntensityCurve& curve, FringeStrip& strip)
{
    curve.empty();
    curve.setColour(state.lambcolor);

    state.a = slitMetres(sliders.width);
    state.d = slitMetres(sliders.separation);
    // Out to the third zero of the envelope: the central maximum and the
    // first two side lobes on each side.
    state.xmax = held((3 * extended(state.lamb)) * kScreenDistance / state.a);

    const WavelengthColour strokeColour(sliders.wavelength);
    const float step = sweepStep(state.xmax);
    const int width = strip.width();
    const int height = strip.height();

    for (float x = -state.xmax; x < state.xmax; x = held(extended(x) + step)) {
        const float intensity = calc(x, state.a, state.d, state.lamb);
        // x (24 bits) times 1000 is exact in a double.
        curve.append(static_cast<double>(x * kMillimetresPerMetre), intensity);

        const int column = stripColumn(x, width);
        strip.setPenColour(strokeColour.at(intensity));
        strip.moveTo(column, 0);
        strip.lineTo(column, height);
    }
}

}  // namespace model
