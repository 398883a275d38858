// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/photon_histogram.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace model {

namespace {
// Below this many expected photons a class's chi-squared term is no longer
// near its distribution's: the usual rule. The pooled class too: with
// fewer it is left out.
constexpr double kFewestExpected = 5;
}  // namespace

PhotonHistogram::PhotonHistogram(ScreenSpan span, int columns)
    : grid_(span, std::max(columns, 0)), counts_(static_cast<std::size_t>(std::max(columns, 0)))
{
}

int PhotonHistogram::add(double x)
{
    ++total_;
    const int column = std::clamp(grid_.column(static_cast<float>(x)), -1, grid_.columns());
    if (column >= 0 && column < grid_.columns())
        ++counts_[static_cast<std::size_t>(column)];
    return column;
}

void PhotonHistogram::clear()
{
    std::fill(counts_.begin(), counts_.end(), 0);
    total_ = 0;
}

std::uint64_t PhotonHistogram::largest() const
{
    return counts_.empty() ? 0 : *std::max_element(counts_.begin(), counts_.end());
}

std::vector<double> PhotonHistogram::expectedShares(const PhotonSampler& sampler) const
{
    std::vector<double> shares(counts_.size() + 1);
    double onStrip = 0;
    for (int c = 0; c < grid_.columns(); ++c) {
        const ScreenSpan across = grid_.spanOf(c);
        shares[static_cast<std::size_t>(c)] = sampler.shareWithin(across.from, across.to);
        onStrip += shares[static_cast<std::size_t>(c)];
    }
    shares.back() = std::max(0.0, 1 - onStrip);
    return shares;
}

double chiSquarePerDegree(const PhotonHistogram& histogram, const std::vector<double>& shares)
{
    const auto n = static_cast<double>(histogram.total());
    double sum = 0, pooledExpected = 0, pooledCount = 0;
    int classes = 0;
    std::uint64_t onStrip = 0;
    for (int c = 0; c < histogram.columns(); ++c) {
        const double expected = n * shares[static_cast<std::size_t>(c)];
        const auto observed = static_cast<double>(histogram.count(c));
        onStrip += histogram.count(c);
        if (expected >= kFewestExpected) {
            sum += (observed - expected) * (observed - expected) / expected;
            ++classes;
        } else {
            pooledExpected += expected;
            pooledCount += observed;
        }
    }
    pooledExpected += n * shares.back();
    pooledCount += static_cast<double>(histogram.total() - onStrip);
    if (pooledExpected >= kFewestExpected) {
        sum += (pooledCount - pooledExpected) * (pooledCount - pooledExpected) / pooledExpected;
        ++classes;
    }
    if (classes < 2)
        return std::numeric_limits<double>::quiet_NaN();
    return sum / (classes - 1);
}

}  // namespace model
