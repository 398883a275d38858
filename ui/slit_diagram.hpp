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

// The slits' left edges for a separation: the axis minus and plus half of
// it, so the drawn spacing is the separation rounded to a multiple of 4
// for odd separations (51, 52 and 53 all give 307 and 359).
inline int leftSlitLeft(int separation) { return kSlitDiagramAxis - halfRoundedToEven(separation); }
inline int rightSlitLeft(int separation) { return kSlitDiagramAxis + halfRoundedToEven(separation); }

// The dotted connector from a point of the left slit to the same point of
// the right one: it starts half a slit width in and is as wide as the
// distance between the two left edges.
struct Connector {
    int left;
    int width;
};
inline Connector connectorBetween(int leftSlitLeft, int slitWidth, int rightSlitLeft)
{
    return {leftSlitLeft + halfRoundedToEven(slitWidth), rightSlitLeft - leftSlitLeft};
}
