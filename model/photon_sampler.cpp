// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/photon_sampler.hpp"

#include <algorithm>
#include <cmath>

#include "model/white_light.hpp"

namespace model {

namespace {

// Nodes across the narrowest lobe: with cubics through values and slopes,
// 48 keep the table within about 1e-6 of the pattern's peak, far below
// what a million photons can tell (their distribution's noise is about
// 1e-3).
constexpr int kNodesPerLobe = 48;
// Within a cell, Newton's method from a start within about a thousandth
// of a cell stops after a step shorter than a millionth of it: its error
// after such a step is about the step's square (1e-12 of a cell, far
// below a nanometre), as the steps' lengths square from one to the next.
// A bracket makes it safe where the slope vanishes; most places take two
// evaluations.
constexpr double kSettled = 1e-6;
constexpr int kMostSteps = 60;
// Cells across the stretch at least, so that a zoom onto a dark fringe
// still has its pattern's shape in cubics, not in one of them.
constexpr double kCellsAcrossTheStretch = 1000;
constexpr double kMostNodes = 1 << 22;

bool standsForAPattern(const Lengths& lengths, const Experiment& experiment, ScreenSpan span)
{
    return lengths.a > 0 && lengths.d >= 0 && lengths.lambda > 0 && lengths.distance > 0 &&
           experiment.slits >= 1 && span.to > span.from && std::isfinite(span.from) && std::isfinite(span.to);
}

double shortestLambdaD(const Experiment& experiment, const Lengths& lengths)
{
    return experiment.isWhite() ? WhiteLight::wavelengthMetres(0) * lengths.distance : lengths.lambdaD();
}

PatternTable tableFor(const Experiment& experiment, const Lengths& lengths, ScreenSpan span)
{
    if (!standsForAPattern(lengths, experiment, span))
        return PatternTable({1, 0, 1}, 0, 1);
    const Slits slits{lengths.a, lengths.d, experiment.slits};
    const double farthest = std::max(std::fabs(span.from), std::fabs(span.to));
    const double shortest = shortestLambdaD(experiment, lengths);
    // The stretch in u at the longest wavelength, where it is narrowest,
    // and the narrowest lobe, as the table measures it.
    const double longest = experiment.isWhite()
                               ? WhiteLight::wavelengthMetres(WhiteLight::kWavelengths - 1) * lengths.distance
                               : lengths.lambdaD();
    const double lobe = 1 / std::max(slits.count >= 2 ? slits.count * slits.d : 0.0, slits.a);
    const double perLobe = std::ceil(kCellsAcrossTheStretch * lobe / ((span.to - span.from) / longest));
    const double uMax = farthest * 1.001 / shortest;
    // A stretch far narrower than the view is refused no finer cells, but
    // its table is kept to some megabytes.
    const double mostPerLobe = std::max(double(kNodesPerLobe), kMostNodes * lobe / uMax);
    return PatternTable(slits, uMax,
                        static_cast<int>(std::clamp(perLobe, double(kNodesPerLobe), mostPerLobe)));
}

}  // namespace

double wholePatternIntegral(const Slits& slits)
{
    const int n = std::max(slits.count, 1);
    double sum = 0;
    for (int m = -(n - 1); m <= n - 1; ++m)
        sum += (n - std::abs(m)) * std::max(0.0, 1 - std::abs(m) * slits.d / slits.a);
    return sum / (double(n) * n * slits.a);
}

PhotonSampler::PhotonSampler(const Experiment& experiment, const SliderPositions& sliders, ScreenSpan span)
    : span_(span), table_(tableFor(experiment, lengthsOf(experiment, sliders), span)),
      white_(experiment.isWhite())
{
    const Lengths lengths = lengthsOf(experiment, sliders);
    if (!standsForAPattern(lengths, experiment, span))
        return;
    nodes_.resize(table_.nodes());
    for (std::size_t k = 0; k < nodes_.size(); ++k) {
        const PatternTable::AtNode node = table_.atNode(static_cast<double>(k));
        nodes_[k] = {node.integral, node.value};
    }

    // The guide: share j of the integral starts in cell guide_[j], so that
    // finding a cell is a step or two from there, not a search.
    const std::size_t cells = nodes_.size() - 1;
    guide_.resize(cells);
    perShare_ = static_cast<double>(cells) / nodes_.back().integral;
    std::size_t cell = 0;
    for (std::size_t j = 0; j < cells; ++j) {
        const double share = static_cast<double>(j) / perShare_;
        while (cell + 1 < cells && nodes_[cell + 1].integral <= share)
            ++cell;
        guide_[j] = static_cast<unsigned>(cell);
    }

    const auto lightOf = [&](double lambdaD, double weight) {
        const double perNode = lambdaD * table_.step();
        return Wavelength{perNode, integralAt(span.from / perNode), integralAt(span.to / perNode),
                          weight * lambdaD};
    };
    const double whole = wholePatternIntegral({lengths.a, lengths.d, experiment.slits});
    double total = 0;
    if (white_) {
        const WhiteLight light(experiment.light);
        for (int i = 0; i < WhiteLight::kWavelengths; ++i) {
            const double lambdaD = WhiteLight::wavelengthMetres(i) * lengths.distance;
            // The eye-weighted light of this wavelength within the stretch,
            // in metres times its intensity, and through the slits.
            lights_.push_back(lightOf(lambdaD, light.weight(i).luminance));
            inView_ += lights_.back().weight * (lights_.back().high - lights_.back().low);
            total += lights_.back().weight * whole;
            lightShares_.push_back(inView_);
        }
        for (double& share : lightShares_)
            share /= inView_;
        lightShares_.back() = 1;
        // The first wavelength whose running share passes each of the
        // guide's equal steps.
        std::size_t i = 0;
        for (std::size_t j = 0; j < lightGuide_.size(); ++j) {
            while (i + 1 < lightShares_.size() && lightShares_[i] <= double(j) / kLightGuide)
                ++i;
            lightGuide_[j] = static_cast<unsigned char>(i);
        }
    } else {
        lights_.push_back(lightOf(lengths.lambdaD(), 1));
        inView_ = lights_.back().weight * (lights_.back().high - lights_.back().low);
        total = lights_.back().weight * whole;
    }
    if (!(inView_ > 0) || !std::isfinite(inView_)) {
        inView_ = 0;
        return;
    }
    beyond_ = std::max(0.0, 1 - inView_ / total);
}

// The running integral is odd, as the pattern is even.
double PhotonSampler::integralAt(double at) const
{
    const double magnitude = table_.integralAtNode(std::fabs(at));
    return at < 0 ? -magnitude : magnitude;
}

double PhotonSampler::shareWithin(double from, double to) const
{
    from = std::max(from, span_.from);
    to = std::min(to, span_.to);
    if (!canDraw() || !(to > from))
        return 0;
    double sum = 0;
    for (const Wavelength& light : lights_)
        sum += light.weight * (integralAt(to / light.metresPerNode) - integralAt(from / light.metresPerNode));
    return std::max(0.0, sum / inView_);
}

int PhotonSampler::wavelengthFrom(double uniform) const
{
    const auto last = lightShares_.size() - 1;
    auto i = static_cast<std::size_t>(lightGuide_[static_cast<std::size_t>(uniform * kLightGuide)]);
    while (i < last && lightShares_[i] <= uniform)
        ++i;
    return static_cast<int>(i);
}

double PhotonSampler::xFrom(const Wavelength& light, double uniform) const
{
    const double target = light.low + uniform * (light.high - light.low);
    const double magnitude = std::fabs(target);
    const std::size_t lastCell = guide_.size() - 1;
    const auto share = static_cast<std::size_t>(magnitude * perShare_);
    std::size_t k = guide_[std::min(share, lastCell)];
    while (k < lastCell && nodes_[k + 1].integral <= magnitude)
        ++k;
    // The start: where the integral of the straight line between the
    // cell's end values reaches the target (the root of its quadratic, in
    // the form that keeps its digits), within a thousandth of a cell or so.
    const Node& left = nodes_[k];
    const Node& right = nodes_[k + 1];
    const double rise = (magnitude - left.integral) / table_.step();
    const double slopeIn = right.value - left.value;
    const double root = std::sqrt(std::max(0.0, left.value * left.value + 2 * slopeIn * rise));
    const double denominator = left.value + root;
    const auto first = static_cast<double>(k);
    double at = first + (denominator > 0 ? std::clamp(2 * rise / denominator, 0.0, 1.0) : 0.5);
    // Newton's method kept within a bracket, halving it where a step would
    // leave it: near a zero of the pattern the slope vanishes and a bare
    // step would land on the cell's end.
    double low = first, high = first + 1;
    for (int step = 0; step < kMostSteps; ++step) {
        const PatternTable::AtNode here = table_.atNode(at);
        const double excess = here.integral - magnitude;
        if (excess == 0)
            break;
        (excess > 0 ? high : low) = at;
        const double slope = table_.step() * here.value;
        double next = slope > 0 ? at - excess / slope : low;
        if (!(next > low && next < high))
            next = (low + high) / 2;
        const bool settled = std::fabs(next - at) < kSettled;
        at = next;
        if (settled || high - low < kSettled * kSettled)
            break;
    }
    const double x = (target < 0 ? -at : at) * light.metresPerNode;
    return std::clamp(x, span_.from, span_.to);
}

Photon PhotonSampler::draw(PhotonRandom& random) const
{
    if (!canDraw())
        return {0, 0, -1};
    const int wavelength = white_ ? wavelengthFrom(random.uniform()) : -1;
    const Wavelength& light = lights_[white_ ? static_cast<std::size_t>(wavelength) : 0];
    const double x = xFrom(light, random.uniform());
    return {x, random.uniform(), wavelength};
}

}  // namespace model
