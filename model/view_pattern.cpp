// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/view_pattern.hpp"

#include <algorithm>
#include <cmath>

#include "model/intensity.hpp"
#include "model/slit_pattern.hpp"
#include "model/state.hpp"
#include "model/stroke_colours.hpp"
#include "model/white_light.hpp"

namespace model {

namespace {

// A zoomed column may be narrower than a pixel of the curve's detail: the
// means come from a table within about 1e-6 of the pattern, far below an
// 8-bit colour's step.
constexpr int kNodesPerLobe = 48;

double lambdaDOf(double wavelength, const Experiment& experiment)
{
    return wavelength * static_cast<double>(experiment.distanceMetres());
}

}  // namespace

ScreenSpan viewColumnSpan(ScreenSpan view, int column, int width)
{
    const double perColumn = (view.to - view.from) / width;
    return {view.from + (column - 0.5) * perColumn, view.from + (column + 0.5) * perColumn};
}

double viewStep(const Experiment& experiment, const SliderPositions& sliders, double widest)
{
    const double d = static_cast<double>(slitMetres(sliders.separation));
    if (experiment.isWhite() || experiment.slits < 2 || d == 0)
        return widest;
    // Principal maxima every lambda D / d: a whole number of steps apart.
    const double spacing =
        lambdaDOf(static_cast<double>(wavelengthMetres(sliders.wavelength)), experiment) / d;
    return spacing / std::ceil(spacing / widest - 1e-9);
}

ViewPattern viewPattern(const Experiment& experiment, const SliderPositions& sliders, ScreenSpan view,
                        int width, int points)
{
    ViewPattern shown;
    if (!(view.to > view.from) || width <= 0 || points <= 0)
        return shown;
    const float a = slitMetres(sliders.width);
    const float d = slitMetres(sliders.separation);
    const float lamb = wavelengthMetres(sliders.wavelength);
    const Slits slits{a, d, experiment.slits};
    const bool white = experiment.isWhite();

    // The curve: a grid through the centre, one point beyond each end.
    const double step = viewStep(experiment, sliders, (view.to - view.from) / points);
    const auto first = static_cast<long>(std::floor(view.from / step)) - 1;
    const auto last = static_cast<long>(std::ceil(view.to / step)) + 1;
    for (long j = first; j <= last; ++j)
        shown.curve.push_back({static_cast<float>(static_cast<double>(j) * step), 0.0f});

    // The column edges: column c spans edges[c] to edges[c + 1].
    std::vector<double> edges(static_cast<std::size_t>(width) + 1);
    for (int c = 0; c < width; ++c)
        edges[static_cast<std::size_t>(c)] = viewColumnSpan(view, c, width).from;
    edges.back() = viewColumnSpan(view, width - 1, width).to;
    shown.columns.resize(static_cast<std::size_t>(width));

    const double shortest = white ? WhiteLight::wavelengthMetres(0) : static_cast<double>(lamb);
    const double farthest = std::max({std::fabs(edges.front()), std::fabs(edges.back()),
                                      std::fabs(static_cast<double>(shown.curve.front().x)),
                                      std::fabs(static_cast<double>(shown.curve.back().x))});
    const PatternTable table(slits, farthest * 1.001 / lambdaDOf(shortest, experiment), kNodesPerLobe);

    if (!white) {
        for (CurvePoint& point : shown.curve)
            point.intensity =
                slitsIntensity(point.x, a, d, experiment.slits, lamb, experiment.distanceMetres());
        const StrokeColours& colour = strokeColoursOf(sliders.wavelength);
        const double perMetre = 1 / lambdaDOf(static_cast<double>(lamb), experiment);
        for (std::size_t c = 0; c < shown.columns.size(); ++c)
            shown.columns[c] =
                colour.at(static_cast<float>(table.mean(edges[c] * perMetre, edges[c + 1] * perMetre)));
        return shown;
    }

    // Wavelength by wavelength, each adding its share to every point and
    // every column; a column's mean from the integrals at its two edges.
    const WhiteLight light(experiment.light);
    std::vector<WhiteLight::Linear> atPoints(shown.curve.size()), inColumns(shown.columns.size());
    std::vector<double> integrals(edges.size());
    for (int i = 0; i < WhiteLight::kWavelengths; ++i) {
        const WhiteLight::Linear& weight = light.weight(i);
        const double perMetre = 1 / lambdaDOf(WhiteLight::wavelengthMetres(i), experiment);
        for (std::size_t j = 0; j < shown.curve.size(); ++j)
            atPoints[j].add(weight, table.value(static_cast<double>(shown.curve[j].x) * perMetre));
        for (std::size_t k = 0; k < edges.size(); ++k)
            integrals[k] = table.integral(edges[k] * perMetre);
        for (std::size_t c = 0; c < inColumns.size(); ++c)
            inColumns[c].add(weight,
                             (integrals[c + 1] - integrals[c]) / ((edges[c + 1] - edges[c]) * perMetre));
    }
    for (std::size_t j = 0; j < shown.curve.size(); ++j)
        shown.curve[j].intensity = static_cast<float>(atPoints[j].luminance);
    for (std::size_t c = 0; c < inColumns.size(); ++c)
        shown.columns[c] = WhiteLight::displayed(inColumns[c]);
    return shown;
}

void showView(const ViewPattern& view, IntensityCurve& curve, FringeStrip& strip)
{
    curve.empty();
    for (const CurvePoint& point : view.curve)
        curve.append(point.xMillimetres(), static_cast<double>(point.intensity));
    for (std::size_t c = 0; c < view.columns.size(); ++c)
        paintColumn(strip, static_cast<int>(c), view.columns[c]);
}

}  // namespace model
