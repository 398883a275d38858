// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extended.hpp"

// The slit diagram is drawn at one pixel per micrometre, the two slits'
// left edges symmetric about this column of the panel.
inline constexpr int kSlitDiagramAxis = 333;

// Half a slider position, rounded to the nearest pixel, halves to the even one.
inline int halfRoundedToEven(int position)
{
    return static_cast<int>(model::roundHalfEven(model::extended(position) / 2));
}
