// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <random>

#include "fit/line_fit.hpp"
#include "fit/line_quantity.hpp"
#include "model/experiment.hpp"
#include "model/lengths.hpp"
#include "pattern/ruler_reading.hpp"

namespace pattern {

// The x a series of this kind takes from the experiment on the bench, in
// the series' x unit: D in m, 1/d in 1/mm, lambda in nm.
double abscissaOf(SeriesKind kind, const model::Experiment& experiment,
                  const model::SliderPositions& sliders);

// One row measured on the simulated screen: x the bench's own value with
// the uncertainty given (in the x unit), y read with the ruler (the
// central width for that series, the spacing over `fringes` fringes for
// the others).
struct SeriesMeasure {
    std::optional<LinePoint> point;
    std::optional<RulerProblem> problem;
};
SeriesMeasure measurePoint(SeriesKind kind, const model::Experiment& experiment,
                           const model::SliderPositions& sliders, int fringes, const Ruler& ruler,
                           double xUncertainty, std::mt19937_64& random);

}  // namespace pattern
