// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "model/column_grid.hpp"
#include "model/photon_sampler.hpp"

namespace model {

// The hits counted in the strip's columns (ColumnGrid's rule, as the strip
// paints places): as many counters as columns whatever the number of
// hits. A hit beyond the last column (the view's last half column, which
// the grid puts on the column past it) is counted in the total only.
class PhotonHistogram {
public:
    PhotonHistogram(ScreenSpan span, int columns);

    // Counts a hit at x; its column (columns() past the strip, -1 before it).
    int add(double x);
    void clear();

    int columns() const { return grid_.columns(); }
    std::uint64_t total() const { return total_; }
    std::uint64_t count(int column) const { return counts_[static_cast<std::size_t>(column)]; }
    std::uint64_t largest() const;

    // Each column's share of the sampler's photons, and last the share of
    // those past the last column: what count(c) / total() tends to.
    std::vector<double> expectedShares(const PhotonSampler& sampler) const;

private:
    ColumnGrid grid_;
    std::vector<std::uint64_t> counts_;
    std::uint64_t total_ = 0;
};

// Pearson's chi-squared per degree of freedom of the counts against the
// shares: each column expecting 5 or more photons on its own, the others
// (and those past the last column) pooled into one; the degrees of freedom
// one fewer than the classes. NaN below two classes.
double chiSquarePerDegree(const PhotonHistogram& histogram, const std::vector<double>& shares);

}  // namespace model
