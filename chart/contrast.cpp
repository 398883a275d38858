// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor towardsWhite(const QColor& c, double t)
{
    const auto mix = [t](int channel) {
        return static_cast<int>(std::lround(channel + t * (255 - channel)));
    };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lightenedToContrast(const QColor& colour, const QColor& background, double ratio)
{
    QColor opaque = colour;
    opaque.setAlpha(255);
    if (contrastRatio(opaque, background) >= ratio)
        return opaque;
    // The contrast grows with the white mixed in: the least that is enough,
    // by halving, to a 256th of the way.
    double low = 0, high = 1;
    for (int step = 0; step < 8; ++step) {
        const double middle = (low + high) / 2;
        (contrastRatio(towardsWhite(opaque, middle), background) >= ratio ? high : low) = middle;
    }
    return towardsWhite(opaque, high);
}

}  // namespace chart
