// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pattern_scales.hpp"

#include "model/state.hpp"

namespace model {

std::optional<double> fringeSpacing(float lamb, float d)
{
    if (!(d > 0))
        return std::nullopt;
    return static_cast<double>(lamb * kScreenDistance / d);
}

double centralHalfWidth(float lamb, float a) { return static_cast<double>(lamb * kScreenDistance / a); }

}  // namespace model
