// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/lengths.hpp"
#include "model/photon_random.hpp"
#include "model/slit_pattern.hpp"
#include "model/white_light.hpp"

// The floor of drawing photons: the plainest careful inverse transform of
// the same tabulated pattern (the model's own table, as fine), its fixed
// parts cached: the running integral at every node, and in white light the
// running sum of the wavelengths' weights, each searched with
// std::upper_bound; within the cell, the same bracketed Newton's method on
// the table's cubic, so that both give places to the same precision.
class PlainSampler {
public:
    PlainSampler(const model::Experiment& experiment, const model::SliderPositions& sliders, double halfWidth)
        : lengths_(model::lengthsOf(experiment, sliders)),
          table_({lengths_.a, lengths_.d, experiment.slits},
                 halfWidth * 1.001 /
                     (experiment.isWhite() ? model::WhiteLight::wavelengthMetres(0) * lengths_.distance
                                           : lengths_.lambdaD()),
                 48)
    {
        for (std::size_t k = 0; k < table_.nodes(); ++k)
            cumulative_.push_back(table_.integralAtNode(static_cast<double>(k)));
        const model::WhiteLight light(experiment.isWhite() ? experiment.light : model::Light::daylightD65);
        const int count = experiment.isWhite() ? model::WhiteLight::kWavelengths : 1;
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            const double lambdaD = experiment.isWhite()
                                       ? model::WhiteLight::wavelengthMetres(i) * lengths_.distance
                                       : lengths_.lambdaD();
            const double perNode = lambdaD * table_.step();
            const double high = table_.integralAtNode(halfWidth / perNode);
            perNode_.push_back(perNode);
            high_.push_back(high);
            sum += (experiment.isWhite() ? light.weight(i).luminance : 1) * lambdaD * 2 * high;
            shares_.push_back(sum);
        }
        for (double& share : shares_)
            share /= sum;
    }

    double draw(model::PhotonRandom& random) const
    {
        std::size_t i = 0;
        if (shares_.size() > 1)
            i = std::min<std::size_t>(
                static_cast<std::size_t>(std::upper_bound(shares_.begin(), shares_.end(), random.uniform()) -
                                         shares_.begin()),
                shares_.size() - 1);
        const double target = (2 * random.uniform() - 1) * high_[i], magnitude = std::fabs(target);
        const auto k = static_cast<std::size_t>(
            std::upper_bound(cumulative_.begin() + 1, cumulative_.end() - 1, magnitude) -
            cumulative_.begin() - 1);
        double low = static_cast<double>(k), high = low + 1;
        double at = low + (magnitude - cumulative_[k]) / (cumulative_[k + 1] - cumulative_[k]);
        for (int step = 0; step < 60; ++step) {
            const double excess = table_.integralAtNode(at) - magnitude;
            if (excess == 0)
                break;
            (excess > 0 ? high : low) = at;
            const double slope = table_.step() * table_.valueAtNode(at);
            double next = slope > 0 ? at - excess / slope : low;
            if (!(next > low && next < high))
                next = (low + high) / 2;
            const bool settled = std::fabs(next - at) < 1e-9;
            at = next;
            if (settled || high - low < 1e-9)
                break;
        }
        random.uniform();  // the height, as the program draws it
        return (target < 0 ? -at : at) * perNode_[i];
    }

private:
    model::Lengths lengths_;
    model::PatternTable table_;
    std::vector<double> cumulative_, perNode_, high_, shares_;
};
