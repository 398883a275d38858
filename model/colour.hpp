// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "model/extended.hpp"

namespace model {

// A display colour laid out 0x00BBGGRR: red in the low byte, top byte zero.
using ColourValue = std::uint32_t;

// Packs three components, each reduced to its low 8 bits.
constexpr ColourValue rgb(int r, int g, int b)
{
    return (static_cast<ColourValue>(r) & 0xFFu) | ((static_cast<ColourValue>(g) & 0xFFu) << 8) |
           ((static_cast<ColourValue>(b) & 0xFFu) << 16);
}

constexpr int redOf(ColourValue c) { return static_cast<int>(c & 0xFFu); }
constexpr int greenOf(ColourValue c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int blueOf(ColourValue c) { return static_cast<int>((c >> 16) & 0xFFu); }

// The colour of one wavelength slider position, ready to be scaled by an
// intensity. The band and the two exponential weights depend only on the
// position, so a sweep works them out once instead of once per sample.
class WavelengthColour {
public:
    explicit WavelengthColour(int position);

    ColourValue at(float intensity) const;

    // What each of R, G and B is for this position's band, and the weight
    // of a weighted one, for whatever looks the colours up in a table.
    enum class Component : std::uint8_t { zero, full, weightedByW1, weightedByW2 };
    Component red() const { return red_; }
    Component green() const { return green_; }
    Component blue() const { return blue_; }
    double weight(Component kind) const;

private:
    float component(Component kind, extended scaled) const;

    Component red_ = Component::full;
    Component green_ = Component::zero;
    Component blue_ = Component::zero;
    extended w1_ = 0;
    extended w2_ = 0;
};

// The display colour of wavelength slider position p (400 + p nm) at
// intensity I: a coarse piecewise map of the visible spectrum built from
// two exponential weights centred at 483 1/3 nm and 566 2/3 nm.
ColourValue colorlamb(int position, float intensity);

// Turns a component into the integer that the packing reduces to 8 bits:
// nearest, ties to even. A component that is not a number counts as 0 and
// one beyond the range of a 32-bit integer as that range's end, so no
// input can make the conversion undefined.
int componentToInteger(float component);

}  // namespace model
