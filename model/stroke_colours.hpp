// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "model/colour.hpp"

namespace model {

// The colours of one wavelength at every intensity from 0 to 1, exactly as
// WavelengthColour gives them, looked up instead of worked out: a weighted
// component is a step function of the intensity, so the table keeps the
// least intensity at which it reaches each level. A sweep makes a thousand
// lookups for one wavelength, whose table is built once.
class StrokeColours {
public:
    explicit StrokeColours(int position);

    int position() const { return position_; }
    ColourValue at(float intensity) const;

private:
    using Component = WavelengthColour::Component;

    // Where one weighted component steps up: `from[n]` is the least
    // intensity of level n; levels past `last` are never reached.
    struct Steps {
        double levelsPerIntensity = 0;  // 255 w: a first guess of the level
        int last = 0;                   // the level at intensity 1
        std::array<float, 257> from{};
        int levelAt(float intensity) const;
    };
    Steps stepsOf(Component kind) const;

    int position_;
    WavelengthColour colour_;
    Steps steps1_, steps2_;
};

// The table of the wavelength a sweep strokes with, built again only when
// the wavelength differs from the last sweep's on this thread.
const StrokeColours& strokeColoursOf(int position);

}  // namespace model
