// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace chart {

// The contrast ratio of two opaque colours, from 1 (the same light) to 21
// (black and white), from their relative luminances as sRGB defines them.
double contrastRatio(const QColor& a, const QColor& b);

// `colour` mixed with as little white as gives at least `ratio` against a
// dark `background`, its hue kept; unchanged where it is already enough,
// white where nothing less is.
QColor lightenedToContrast(const QColor& colour, const QColor& background, double ratio);

}  // namespace chart
