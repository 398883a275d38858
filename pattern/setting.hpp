// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/experiment.hpp"
#include "model/lengths.hpp"
#include "model/state.hpp"

namespace pattern {

// One setting of the experiment as a teacher states it, and the size of the
// strip its fringes are painted on. The defaults are the window's at
// start-up.
struct Setting {
    int widthMicrometres = 12;
    int separationMicrometres = 50;
    int wavelengthNanometres = 633;
    int stripWidth = 594;
    int stripHeight = 31;
    // Beyond the two slits at 1 m in monochromatic light.
    int slits = 2;
    int distanceCentimetres = 100;
    model::Light light = model::Light::monochromatic;

    model::Experiment experiment() const { return {slits, distanceCentimetres, light}; }
    // Slits wider than the distance between their centres overlap. Their
    // pattern is computed as for slits apart, as it always was; the window
    // says that they overlap.
    bool slitsOverlap() const
    {
        return slits >= 2 && separationMicrometres > 0 && widthMicrometres > separationMicrometres;
    }
    // The positions of the sliders that set its lengths.
    model::SliderPositions sliders() const
    {
        return {widthMicrometres, separationMicrometres, model::wavelengthPosition(wavelengthNanometres)};
    }
};

}  // namespace pattern
