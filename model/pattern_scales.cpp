// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pattern_scales.hpp"

#include "model/state.hpp"

#include <cmath>

namespace model {

std::optional<double> fringeSpacing(float lamb, float d)
{
    if (!(d > 0))
        return std::nullopt;
    return static_cast<double>(lamb * kScreenDistance / d);
}

double centralHalfWidth(float lamb, float a) { return static_cast<double>(lamb * kScreenDistance / a); }

namespace {

// k * spacing for every integer k with |k * spacing| <= reach, skipping k = 0
// when asked; ascending.
std::vector<double> multiplesWithin(double spacing, double reach, bool withZero)
{
    std::vector<double> marks;
    const long last = static_cast<long>(std::floor(reach / spacing));
    for (long k = -last; k <= last; ++k)
        if (k != 0 || withZero)
            marks.push_back(static_cast<double>(k) * spacing);
    return marks;
}

}  // namespace

std::vector<double> envelopeZeros(float lamb, float a, double reach)
{
    return multiplesWithin(centralHalfWidth(lamb, a), reach, false);
}

std::vector<double> brightFringes(float lamb, float d, double reach)
{
    const auto spacing = fringeSpacing(lamb, d);
    if (!spacing)
        return {};
    return multiplesWithin(*spacing, reach, true);
}

}  // namespace model
