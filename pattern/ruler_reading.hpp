// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "model/experiment.hpp"
#include "model/lengths.hpp"

namespace pattern {

// A ruler laid on the simulated screen: its graduation, and how much of it
// a reading's standard uncertainty is taken to be (type B): the rounding
// to the nearest mark, uniform over one graduation, r/sqrt(12); or, more
// cautiously, over two, r/sqrt(3).
enum class RulerShare { rounding, wholeGraduation };
struct Ruler {
    double resolutionMillimetres = 1;
    RulerShare share = RulerShare::rounding;
};

// What a reading measures: the spacing over `fringes` fringes (from the
// central bright fringe to the fringes-th beyond it, divided by fringes),
// or the central maximum's width (from one first zero of the envelope to
// the other).
enum class RulerTarget { fringeSpacing, centralWidth };

// Why nothing can be read on this screen.
enum class RulerProblem {
    noFringes,        // one slit, or a pattern with no bright fringes to count
    beyondTheScreen,  // the last fringe or zero lies outside the screen's -100 to 100 mm
    badRuler,         // a graduation that is not a positive length, a count below one
};

struct RulerReading {
    double millimetres = 0;      // the spacing (per fringe) or the width
    double uncertainty = 0;      // its standard uncertainty, mm
    double trueMillimetres = 0;  // what the pattern holds, for a test's or a teacher's eyes
};

// A student's reading: the ruler is laid down anywhere (its zero at a
// place drawn from `random`), both ends are read to the nearest mark, and
// the difference taken; so each end carries the ruler's share and the
// length sqrt(2) times it, then divided by the fringes counted. The
// fringes stand where the model's theory marks put them.
struct RulerResult {
    std::optional<RulerReading> reading;
    std::optional<RulerProblem> problem;
};
RulerResult readWithRuler(const model::Experiment& experiment, const model::SliderPositions& sliders,
                          RulerTarget target, int fringes, const Ruler& ruler, std::mt19937_64& random);

}  // namespace pattern
