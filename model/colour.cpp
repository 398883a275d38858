// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour.hpp"

#include <cmath>
#include <limits>

namespace model {

namespace {

// Bands 1 to 3 share the first 250 positions, a third each; from 250 on
// (650 nm) the colour is plain red.
constexpr int kSharedPositions = 250;
constexpr extended kBandWidth = extended(kSharedPositions) / 3;
constexpr extended kCentre1 = extended(4) / 3;  // w1 peaks at t = 4/3
constexpr extended kCentre2 = extended(8) / 3;  // w2 peaks at t = 8/3
constexpr extended kFullLevel = 255;

}  // namespace

WavelengthColour::WavelengthColour(int position)
{
    // Position 250 is compared as an integer, the two inner bounds as reals.
    const bool shared = position >= 0 && position < kSharedPositions;
    if (!shared)
        return;  // band 4: red only

    // The scaled position is held as a float: 4p over 250.
    const float t = held(extended(4 * position) / kSharedPositions);
    w1_ = std::exp(-std::fabs(t - kCentre1));
    w2_ = std::exp(-std::fabs(t - kCentre2));

    if (position < kBandWidth) {  // band 1: blue through cyan
        red_ = Component::zero;
        green_ = Component::weightedByW1;
        blue_ = Component::full;
    } else if (position < 2 * kBandWidth) {  // band 2: cyan, green, yellow-green
        red_ = Component::weightedByW2;
        green_ = Component::full;
        blue_ = Component::weightedByW1;
    } else {  // band 3: yellow to orange
        red_ = Component::full;
        green_ = Component::weightedByW2;
        blue_ = Component::zero;
    }
}

double WavelengthColour::weight(Component kind) const
{
    switch (kind) {
    case Component::zero:
        return 0;
    case Component::full:
        return 1;
    case Component::weightedByW1:
        return static_cast<double>(w1_);
    case Component::weightedByW2:
        return static_cast<double>(w2_);
    }
    return 0;
}

float WavelengthColour::component(Component kind, extended scaled) const
{
    switch (kind) {
    case Component::zero:
        return 0.0f;
    case Component::full:
        // Held as a float first; rounded to an integer only at the packing.
        return held(scaled);
    case Component::weightedByW1:
        // Rounded straight from the unrounded product.
        return held(roundHalfEven(w1_ * scaled));
    case Component::weightedByW2:
        return held(roundHalfEven(w2_ * scaled));
    }
    return 0.0f;
}

ColourValue WavelengthColour::at(float intensity) const
{
    const extended scaled = intensity * kFullLevel;
    return rgb(componentToInteger(component(red_, scaled)), componentToInteger(component(green_, scaled)),
               componentToInteger(component(blue_, scaled)));
}

int componentToInteger(float component)
{
    if (std::isnan(component))
        return 0;
    constexpr float lowest = static_cast<float>(std::numeric_limits<int>::min());
    // The largest float below 2^31: every float under it converts safely.
    constexpr float highest = 2147483520.0f;
    if (component <= lowest)
        return std::numeric_limits<int>::min();
    if (component > highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::lrint(component));
}

ColourValue colorlamb(int position, float intensity) { return WavelengthColour(position).at(intensity); }

}  // namespace model
