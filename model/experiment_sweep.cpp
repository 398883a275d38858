// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/experiment_sweep.hpp"

#include <algorithm>
#include <cmath>

#include "model/intensity.hpp"
#include "model/strip_fill.hpp"
#include "model/stroke_colours.hpp"
#include "model/vector_state.hpp"
#include "model/white_light.hpp"

namespace model {

namespace {

constexpr ColourValue kWhite = 0x00FFFFFF;
constexpr double kReach = kViewHalfWidthMillimetres / 1000.0;  // metres either side of the centre
constexpr int kNodesForValues = 48;
constexpr int kNodesForMeans = 16;

}  // namespace

double sampleStep(const Slits& slits, double shortestLambdaD)
{
    // No fewer samples over the view than a sweep of the Parts takes, and
    // sixteen across the envelope's narrowest lobe, lambda D / a.
    double step = std::min(2 * kReach / kSweepSteps, shortestLambdaD / (16 * slits.a));
    if (slits.count >= 2 && slits.d > 0) {
        const double spacing = shortestLambdaD / slits.d;
        const double finest = std::min(step, spacing / (8 * slits.count));
        // A whole number of steps per fringe, and a multiple of N: the
        // principal maxima and the N - 1 zeros between them are samples.
        const double perFringe = slits.count * std::ceil(spacing / finest / slits.count - 1e-9);
        step = spacing / perFringe;
    }
    return step;
}

namespace {
double shortestWavelength(const State& state, const Experiment& experiment)
{
    return experiment.isWhite() ? WhiteLight::wavelengthMetres(0) : static_cast<double>(state.lamb);
}
}  // namespace

double sweepStepOf(const State& state, const Experiment& experiment)
{
    if (experiment.isDoubleSlitAtOneMetre())
        return sweepStep(state.xmax);
    return sampleStep({state.a, state.d, experiment.slits},
                      shortestWavelength(state, experiment) * static_cast<double>(experiment.distanceMetres()));
}

void sweepExperiment(State& state, const SliderPositions& sliders, const Experiment& experiment,
                     IntensityCurve& curve, FringeStrip& strip, std::vector<Sample>& record)
{
    const bool white = experiment.isWhite();
    curve.empty();
    curve.setColour(white ? kWhite : state.lambcolor);
    state.a = slitMetres(sliders.width);
    state.d = slitMetres(sliders.separation);
    state.xmax = held(kReach);

    const extended distance = experiment.distanceMetres();
    const Slits slits{state.a, state.d, experiment.slits};
    const double shortest = shortestWavelength(state, experiment);
    const double step = sweepStepOf(state, experiment);
    // The whole view, and one sample beyond each end for the curve's last segments.
    const int last = static_cast<int>(std::floor(kReach / step)) + 1;
    const int width = strip.width();
    const double farthest = std::max(last * step, kReach) * 1.001;
    // White light reads the curve off the table: finely. One wavelength
    // reads only each column's mean, whose colour has 8 bits.
    const PatternTable table(slits, farthest / (shortest * static_cast<double>(distance)),
                             white ? kNodesForValues : kNodesForMeans);

    // The pattern is even: a sample at -x shows what the one at x shows,
    // and a column what its mirror image does, so only the right half is
    // computed (exactly: -x and the mirrored column's edges are the same
    // numbers with the other sign).
    std::vector<float> places;  // x >= 0, from the centre out
    for (int j = 0; j <= last; ++j)
        places.push_back(held(extended(j) * step));
    // The columns whose light is computed: the right half, and column 0,
    // whose mirror image lies off the strip. Column c mirrors W - c.
    const int firstRight = (width + 1) / 2;
    std::vector<ColourValue> columnColour(static_cast<std::size_t>(width));
    std::vector<float> intensityAt(places.size());
    std::vector<ColourValue> colourAt(places.size());

    if (white) {
        // Wavelength by wavelength, each adding its share to every sample
        // and every column.
        const WhiteLight light(experiment.light);
        std::vector<WhiteLight::Linear> atSamples(places.size()), inColumns(static_cast<std::size_t>(width));
        // The edges of columns firstRight to W - 1, then column 0's.
        std::vector<double> edges;
        for (int column = firstRight; column < width; ++column)
            edges.push_back(columnSpan(column, width).from);
        edges.push_back(columnSpan(width - 1, width).to);
        const ScreenSpan leftmost = columnSpan(0, width);
        for (int i = 0; i < WhiteLight::kWavelengths; ++i) {
            const WhiteLight::Linear& weight = light.weight(i);
            const double lambdaD = WhiteLight::wavelengthMetres(i) * static_cast<double>(distance);
            const double perMetre = 1 / lambdaD;
            for (std::size_t j = 0; j < places.size(); ++j)
                atSamples[j].add(weight, table.value(places[j] * perMetre));
            // Each column's mean from the integrals at its two edges; a
            // column's right edge is the next one's left.
            double left = table.integral(edges[0] * perMetre);
            for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
                const double right = table.integral(edges[k + 1] * perMetre);
                inColumns[static_cast<std::size_t>(firstRight) + k].add(weight, (right - left) / ((edges[k + 1] - edges[k]) * perMetre));
                left = right;
            }
            inColumns[0].add(weight, table.mean(leftmost.from * perMetre, leftmost.to * perMetre));
        }
        for (std::size_t j = 0; j < places.size(); ++j) {
            intensityAt[j] = static_cast<float>(atSamples[j].luminance);
            colourAt[j] = WhiteLight::displayed(atSamples[j]);
        }
        for (int column = firstRight; column < width; ++column)
            columnColour[static_cast<std::size_t>(column)] = WhiteLight::displayed(inColumns[static_cast<std::size_t>(column)]);
        columnColour[0] = WhiteLight::displayed(inColumns[0]);
    } else {
        const StrokeColours& colour = strokeColoursOf(sliders.wavelength);
        for (std::size_t j = 0; j < places.size(); ++j) {
            intensityAt[j] = slitsIntensity(places[j], state.a, state.d, experiment.slits, state.lamb, distance);
            colourAt[j] = colour.at(intensityAt[j]);
        }
        const double perMetre = 1 / (static_cast<double>(state.lamb) * static_cast<double>(distance));
        const auto meanColour = [&](int column) {
            const ScreenSpan span = columnSpan(column, width);
            return colour.at(static_cast<float>(table.mean(span.from * perMetre, span.to * perMetre)));
        };
        for (int column = firstRight; column < width; ++column)
            columnColour[static_cast<std::size_t>(column)] = meanColour(column);
        columnColour[0] = meanColour(0);
    }
    for (int column = 1; column < firstRight; ++column)
        columnColour[static_cast<std::size_t>(column)] = columnColour[static_cast<std::size_t>(width - column)];

    record.clear();
    record.reserve(2 * places.size() - 1);
    for (int j = -last; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j < 0 ? -j : j);
        const float x = j < 0 ? -places[k] : places[k];
        const Sample& sample = record.emplace_back(Sample{x, intensityAt[k], stripColumn(x, width), colourAt[k]});
        curve.append(sample.xMillimetres(), sample.intensity);
    }
    for (int column = 0; column < width; ++column)
        paintColumn(strip, column, columnColour[static_cast<std::size_t>(column)]);
}

void sweepAny(State& state, const SliderPositions& sliders, const Experiment& experiment, IntensityCurve& curve,
              FringeStrip& strip, std::vector<Sample>& record)
{
    clearWideVectorState();
    if (!experiment.isDoubleSlitAtOneMetre()) {
        sweepExperiment(state, sliders, experiment, curve, strip, record);
        return;
    }
    sweep(state, sliders, curve, strip, record);
    // The strip shows this sweep only, also where its strokes leave a column open.
    fillUnstrokedColumns(record, strip);
}

}  // namespace model
