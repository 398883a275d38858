// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/series_measure.hpp"

namespace pattern {

double abscissaOf(SeriesKind kind, const model::Experiment& experiment, const model::SliderPositions& sliders)
{
    const model::Lengths lengths = model::lengthsOf(experiment, sliders);
    const SeriesTheory& theory = theoryOf(kind);
    switch (kind) {
    case SeriesKind::spacingAgainstDistance:
    case SeriesKind::centralWidthAgainstDistance:
        return lengths.distance / theory.x.si;
    case SeriesKind::spacingAgainstInverseSeparation:
        return 1 / lengths.d / theory.x.si;
    case SeriesKind::spacingAgainstWavelength:
        return lengths.lambda / theory.x.si;
    }
    return 0;
}

SeriesMeasure measurePoint(SeriesKind kind, const model::Experiment& experiment,
                           const model::SliderPositions& sliders, int fringes, const Ruler& ruler,
                           double xUncertainty, std::mt19937_64& random)
{
    const RulerTarget target = kind == SeriesKind::centralWidthAgainstDistance ? RulerTarget::centralWidth
                                                                               : RulerTarget::fringeSpacing;
    const RulerResult read = readWithRuler(experiment, sliders, target, fringes, ruler, random);
    if (!read.reading)
        return {std::nullopt, read.problem};
    LinePoint point;
    point.x = abscissaOf(kind, experiment, sliders);
    if (xUncertainty > 0)
        point.xUncertainty = xUncertainty;
    point.y = read.reading->millimetres;
    point.yUncertainty = read.reading->uncertainty;
    return {point, std::nullopt};
}

}  // namespace pattern
