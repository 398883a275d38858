// SPDX-License-Identifier: GPL-3.0-or-later
// The fit on any measurement: the first byte chooses the experiment and
// which lengths are free (as the window's panel and ondavix-fit's options
// may), the rest is the measurement's file. Whatever the points, the fit
// ends; a fit said converged has finite values within the lengths' bounds
// and finite, non-negative uncertainties; one that is not says why in one
// printable line; and both reports are written.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fit/fit_bounds.hpp"
#include "fit/fit_report.hpp"
#include "fit/fringe_fit.hpp"
#include "message_checks.hpp"
#include "pattern/measurement.hpp"

namespace {

bool finite(const pattern::FittedValue& v)
{
    return std::isfinite(v.value) && std::isfinite(v.uncertainty) && v.uncertainty >= 0 &&
           (v.free || v.uncertainty == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t choice = data[0];
    pattern::FringeFitSetup setup;
    setup.slits = (choice & 0x03) == 0 ? 1 : (choice & 0x03) == 3 ? 5 : 2;
    const int light = (choice >> 2) % 4;
    setup.light = light == 1   ? model::Light::daylightD65
                  : light == 2 ? model::Light::incandescentA
                               : model::Light::monochromatic;
    // The free lengths: a and d (as the window starts), a alone, a and D,
    // d and lambda.
    switch ((choice >> 4) % 4) {
    case 0:
        break;
    case 1:
        setup.d.free = false;
        setup.d.value = 50;
        setup.d.given = true;
        break;
    case 2:
        setup.d.free = false;
        setup.d.value = 50;
        setup.d.given = true;
        setup.distance.free = true;
        break;
    default:
        setup.a.free = false;
        setup.a.value = 12;
        setup.a.given = true;
        setup.lambda.free = true;
        break;
    }
    setup.weighting = static_cast<pattern::Weighting>((choice >> 6) % 4);
    if (pattern::whyNotFittable(setup))
        return 0;

    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const pattern::MeasurementRead read = pattern::readMeasurement(text);
    if (!read.measurement)
        return 0;
    const pattern::Measurement& measurement = *read.measurement;
    if (const auto why = pattern::whyNotFittable(setup, measurement)) {
        if (!isPrintableLine(*why))
            __builtin_trap();
        return 0;
    }
    const pattern::FringeFit fit = pattern::fitFringes(measurement, setup);
    if (fit.converged) {
        if (fit.refused || !fit.problem.empty() || fit.pointsUsed > fit.points ||
            fit.points != measurement.points.size() || !finite(fit.a) || !finite(fit.lambda) ||
            !finite(fit.distance) || !finite(fit.scale) || !finite(fit.background) || !finite(fit.offset) ||
            (setup.slits > 1 && !finite(fit.d)) || !std::isfinite(fit.chiSquaredPerDegreeOfFreedom) ||
            fit.chiSquaredPerDegreeOfFreedom < 0)
            __builtin_trap();
        // Every length the fit gives lies within its bounds.
        const struct {
            std::string_view name;
            const pattern::FittedValue& value;
        } lengths[] = {{"a", fit.a}, {"d", fit.d}, {"lambda", fit.lambda}, {"D", fit.distance}};
        for (const auto& l : lengths)
            if (l.value.free && pattern::whyOutOfBounds(l.name, l.value.value))
                __builtin_trap();
        for (const pattern::MeasuredPoint& p : measurement.points)
            if (!std::isfinite(fit.intensityAt(p.xMillimetres)))
                __builtin_trap();
    } else if (!fit.cancelled && (fit.problem.empty() || !isPrintableLine(fit.problem))) {
        __builtin_trap();
    }
    if (pattern::fitReportText(fit, measurement.description).empty() ||
        pattern::fitReportJson(fit, measurement.description).empty())
        __builtin_trap();
    return 0;
}
