// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// The Kolmogorov-Smirnov test of a sample against a continuous
// distribution, written here from its formulas.
namespace kolmogorov {

// P(K > t) for Kolmogorov's limiting distribution (A. Kolmogorov, "Sulla
// determinazione empirica di una legge di distribuzione", Giornale
// dell'Istituto Italiano degli Attuari 4, 1933):
//   2 sum over k >= 1 of (-1)^(k-1) exp(-2 k^2 t^2),
// the same as SciPy's scipy.special.kolmogorov(t) (kstwobign's survival
// function). The terms fall so fast that 100 are far more than enough.
inline double survival(double t)
{
    if (t <= 0.2)
        return 1;  // the series converges slowly there, and the value is 1 to 1e-20
    double sum = 0;
    for (int k = 1; k <= 100; ++k) {
        const double term = std::exp(-2.0 * k * k * t * t);
        sum += (k % 2 == 1 ? term : -term);
        if (term < 1e-300)
            break;
    }
    return std::clamp(2 * sum, 0.0, 1.0);
}

// The p-value of the largest distance D between the empirical and the
// expected distribution of n points: the limiting distribution at
// (sqrt n + 0.12 + 0.11 / sqrt n) D, M. A. Stephens' correction for finite
// n ("Use of the Kolmogorov-Smirnov, Cramer-Von Mises and related
// statistics without extensive tables", J. R. Stat. Soc. B 32, 1970),
// which at n = 10^6 changes the argument by a ten-thousandth.
inline double pValue(double distance, std::size_t n)
{
    const double root = std::sqrt(static_cast<double>(n));
    return survival((root + 0.12 + 0.11 / root) * distance);
}

// D = sup |F_n(x) - F(x)| for the points (sorted here) against `cdf`.
inline double distance(std::vector<double>& points, const std::function<double(double)>& cdf)
{
    std::sort(points.begin(), points.end());
    const auto n = static_cast<double>(points.size());
    double largest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double f = cdf(points[i]);
        largest = std::max({largest, f - static_cast<double>(i) / n, static_cast<double>(i + 1) / n - f});
    }
    return largest;
}

}  // namespace kolmogorov
