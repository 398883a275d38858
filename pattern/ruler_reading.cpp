// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern/ruler_reading.hpp"

#include <cmath>

#include "model/column_grid.hpp"
#include "model/pattern_scales.hpp"

namespace pattern {

namespace {

// A draw in [0, 1) from the engine's top 53 bits: the same sequence with
// every standard library, which std::uniform_real_distribution is not.
double unitDraw(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1p-53; }

// The screen's reach, metres.
constexpr double kScreenReach = model::kViewHalfWidthMillimetres / 1000.0;

}  // namespace

RulerResult readWithRuler(const model::Experiment& experiment, const model::SliderPositions& sliders,
                          RulerTarget target, int fringes, const Ruler& ruler, std::mt19937_64& random)
{
    const double r = ruler.resolutionMillimetres;
    if (!(r > 0) || !std::isfinite(r) || fringes < 1)
        return {std::nullopt, RulerProblem::badRuler};
    const model::Lengths lengths = model::lengthsOf(experiment, sliders);
    const float lamb = static_cast<float>(lengths.lambda);
    const auto distance = static_cast<model::extended>(lengths.distance);
    double from = 0, to = 0;
    int count = 1;
    if (target == RulerTarget::fringeSpacing) {
        if (experiment.slits < 2)
            return {std::nullopt, RulerProblem::noFringes};
        const auto marks = model::brightFringes(lamb, static_cast<float>(lengths.d), kScreenReach, distance);
        // Symmetric about the centre: the central fringe is the middle mark.
        const std::size_t centre = marks.size() / 2;
        if (marks.empty())
            return {std::nullopt, RulerProblem::noFringes};
        if (centre + static_cast<std::size_t>(fringes) >= marks.size())
            return {std::nullopt, RulerProblem::beyondTheScreen};
        from = marks[centre];
        to = marks[centre + static_cast<std::size_t>(fringes)];
        count = fringes;
    } else {
        const auto zeros = model::envelopeZeros(lamb, static_cast<float>(lengths.a), kScreenReach, distance);
        if (zeros.empty())
            return {std::nullopt, RulerProblem::beyondTheScreen};
        // The first zeros either side of the centre.
        const std::size_t right = zeros.size() / 2;
        from = zeros[right - 1];
        to = zeros[right];
    }
    const double length = (to - from) * 1000;
    // The ruler's zero lies `offset` graduations before the first end.
    const double offset = unitDraw(random);
    const double read = r * (std::round(length / r + offset) - std::round(offset));
    const double perEnd = r / (ruler.share == RulerShare::rounding ? std::sqrt(12.0) : std::sqrt(3.0));
    RulerReading reading;
    reading.millimetres = read / count;
    reading.uncertainty = std::sqrt(2.0) * perEnd / count;
    reading.trueMillimetres = length / count;
    return {reading, std::nullopt};
}

}  // namespace pattern
