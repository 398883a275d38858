// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep.hpp"

#include "model/intensity.hpp"
#include "model/stroke_colours.hpp"

namespace model {

namespace {

constexpr extended kMillimetresPerMetre = 1000;
// 1 / (0.2 m): the strip covers the same -100 to 100 mm as the chart's axis.
constexpr extended kColumnsPerStripWidth = kMillimetresPerMetre / (2 * kViewHalfWidthMillimetres);
static_assert(kColumnsPerStripWidth == 5);

// Where x falls on the strip, in columns, before rounding.
extended stripPlace(float x, int stripWidth)
{
    const extended w = stripWidth;
    return (w * x) * kColumnsPerStripWidth + w / 2;
}

}  // namespace

float sweepStep(float xmax) { return held(2 * extended(xmax) / kSweepSteps); }

double unroundedStripColumn(float x, int stripWidth) { return static_cast<double>(stripPlace(x, stripWidth)); }

ScreenSpan columnSpan(int column, int stripWidth)
{
    // stripPlace backwards, from the column's two rounding edges.
    const auto at = [stripWidth](double place) {
        return (place - stripWidth / 2.0) / (static_cast<double>(stripWidth) * static_cast<double>(kColumnsPerStripWidth));
    };
    return {at(column - 0.5), at(column + 0.5)};
}

int stripColumn(float x, int stripWidth) { return static_cast<int>(roundHalfEven(stripPlace(x, stripWidth))); }

void sweep(State& state, const SliderPositions& sliders, IntensityCurve& curve, FringeStrip& strip,
           std::vector<Sample>& record)
{
    record.clear();
    record.reserve(kSweepSteps + 1);
    curve.empty();
    curve.setColour(state.lambcolor);

    state.a = slitMetres(sliders.width);
    state.d = slitMetres(sliders.separation);
    // Out to the third zero of the envelope: the central maximum and the
    // first two side lobes on each side.
    state.xmax = held((3 * extended(state.lamb)) * kScreenDistance / state.a);

    const StrokeColours& strokeColour = strokeColoursOf(sliders.wavelength);
    const float step = sweepStep(state.xmax);
    const int width = strip.width();
    const int height = strip.height();

    for (float x = -state.xmax; x < state.xmax; x = held(extended(x) + step)) {
        const float intensity = calc(x, state.a, state.d, state.lamb);
        const Sample& sample = record.emplace_back(Sample{x, intensity, stripColumn(x, width), strokeColour.at(intensity)});
        curve.append(sample.xMillimetres(), intensity);

        strip.setPenColour(sample.colour);
        strip.moveTo(sample.column, 0);
        strip.lineTo(sample.column, height);
    }
}

void paintColumn(FringeStrip& strip, int column, ColourValue colour)
{
    strip.setPenColour(colour);
    strip.moveTo(column, 0);
    strip.lineTo(column, strip.height());
}

}  // namespace model
