// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/fit_report.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "fit/json_text.hpp"
#include "pattern/pattern_writer.hpp"

namespace pattern {

namespace {

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::max(decimals, 0), value);
    return text;
}

std::string lightOf(const FringeFit& fit)
{
    return fit.light == model::Light::monochromatic ? "monochromatic light"
                                                    : "white light (" + lightName(fit.light) + ")";
}

}  // namespace

std::string valueWithUncertainty(double value, double uncertainty)
{
    if (!(uncertainty > 0) || !std::isfinite(uncertainty))
        return fixed(value, std::fabs(value) >= 100 ? 1 : std::fabs(value) >= 1 ? 3 : 6);
    // The decimal place of the uncertainty's second significant digit.
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(uncertainty)));
    return fixed(value, decimals) + " ± " + fixed(uncertainty, decimals);
}

namespace {

// What the points weighed, and how the uncertainties follow from it.
std::string weightsLine(const FringeFit& fit)
{
    switch (fit.weighting) {
    case Weighting::poisson:
        return "weights: poisson (each point's variance its count, one count at least); uncertainties scaled "
               "by "
               "the reduced chi^2";
    case Weighting::givenSigma:
        return "weights: sigma (the measurement's standard uncertainty of each point); uncertainties from "
               "those "
               "sigmas, not scaled";
    case Weighting::automatic:
    case Weighting::equal:
        break;
    }
    return "weights: equal; uncertainties scaled by the reduced chi^2";
}

// The points the fit left out, and why; empty when it used them all.
std::string leftOutLines(const FringeFit& fit)
{
    if (fit.saturatedPoints == 0)
        return {};
    char level[32];
    std::snprintf(level, sizeof level, "%.6g", fit.saturationLevel);
    std::string out = std::to_string(fit.saturatedPoints) + " points at the largest value " + level +
                      " left out: the sensor was saturated";
    if (fit.nearSaturationPoints > 0)
        out +=
            "; and " + std::to_string(fit.nearSaturationPoints) +
            " more where the fitted pattern comes within two standard deviations of that value, whose noise "
            "the sensor cut off";
    return out + "\npoints used: " + std::to_string(fit.pointsUsed) + " of " + std::to_string(fit.points) +
           "\n";
}

}  // namespace

std::string fitReportText(const FringeFit& fit, const std::string& measurement)
{
    // What was read, whatever the fit: the columns and the position's unit, to check against the file.
    const std::string read = measurement.empty() ? std::string() : "measurement: " + measurement + "\n";
    std::string out = "Fit of " + std::to_string(fit.points) + " points, " + std::to_string(fit.slits) +
                      (fit.slits == 1 ? " slit" : " slits") + " in " + lightOf(fit) + ": ";
    if (!fit.converged) {
        out += "no fit: " + fit.problem + "\n";
        return out + read;  // what was read, under the line that says there is no fit
    }
    out += "converged after " + std::to_string(fit.iterations) + " iterations (" +
           std::to_string(fit.evaluations) + " evaluations of the model)\n" + read;
    const struct {
        const char* name;
        const FittedValue& v;
        const char* unit;
    } rows[] = {{"a", fit.a, " µm"},          {"d", fit.d, " µm"},      {"lambda", fit.lambda, " nm"},
                {"D", fit.distance, " cm"},   {"scale", fit.scale, ""}, {"background", fit.background, ""},
                {"centre", fit.offset, " mm"}};
    for (const auto& row : rows) {
        // Behind one slit there is no separation to tell.
        if (&row.v == &fit.d && fit.slits < 2)
            continue;
        // White light holds every wavelength: the first line names the lamp.
        if (&row.v == &fit.lambda && fit.light != model::Light::monochromatic)
            continue;
        std::string name = row.name;
        name.resize(11, ' ');
        out += "  " + name + "= " +
               (row.v.free ? valueWithUncertainty(row.v.value, row.v.uncertainty) : jsonNumber(row.v.value)) +
               row.unit + (row.v.free ? "" : "  (held)") + "\n";
    }
    char chi[64];
    std::snprintf(chi, sizeof chi, "%.4g", fit.chiSquaredPerDegreeOfFreedom);
    const char* unit = fit.weighting == Weighting::givenSigma ? " (near 1 when the sigmas are right)"
                       : fit.weighting == Weighting::poisson
                           ? " (near 1 for counts, near g for counts times a gain g)"
                           : " (the measurement's unit squared)";
    out += std::string("chi^2 per degree of freedom: ") + chi + unit + "\n";
    if (fit.correlationAD) {
        char correlation[32];
        std::snprintf(correlation, sizeof correlation, "%.3f", *fit.correlationAD);
        out += std::string("correlation of a and d: ") + correlation + "\n";
    }
    out += weightsLine(fit) + "\n";
    out += leftOutLines(fit);
    return out;
}

std::string fitReportJson(const FringeFit& fit, const std::string& measurement)
{
    const auto parameter = [](const FittedValue& v) {
        return "{\"value\": " + jsonNumber(v.value) +
               ", \"uncertainty\": " + jsonNumber(v.free ? v.uncertainty : 0) +
               ", \"free\": " + (v.free ? "true" : "false") + "}";
    };
    std::string out = "{\"format_version\": 2, \"converged\": ";
    out += fit.converged ? "true" : "false";
    if (!fit.converged)
        out += ", \"problem\": " + jsonString(fit.problem);
    out += ", \"points\": " + std::to_string(fit.points) +
           ", \"iterations\": " + std::to_string(fit.iterations) +
           ", \"evaluations\": " + std::to_string(fit.evaluations) +
           ", \"chi2_per_dof\": " + jsonNumber(fit.chiSquaredPerDegreeOfFreedom) +
           ", \"correlation_a_d\": " + (fit.correlationAD ? jsonNumber(*fit.correlationAD) : "null") +
           ", \"slits\": " + std::to_string(fit.slits) + ", \"light\": \"" + lightName(fit.light) + "\"" +
           (measurement.empty() ? std::string() : ", \"measurement\": " + jsonString(measurement)) +
           ", \"refused\": " + (fit.refused ? "true" : "false") +
           ", \"cancelled\": " + (fit.cancelled ? "true" : "false") + ", \"weighting\": \"" +
           weightingName(fit.weighting) + "\"" + ", \"uncertainties\": \"" +
           (fit.absoluteUncertainties ? "absolute" : "scaled_by_chi2") + "\"" +
           ", \"points_used\": " + std::to_string(fit.pointsUsed) + ", \"saturation\": " +
           (fit.saturatedPoints == 0
                ? std::string("null")
                : "{\"level\": " + jsonNumber(fit.saturationLevel) +
                      ", \"points_left_out\": " + std::to_string(fit.saturatedPoints) +
                      ", \"near_points_left_out\": " + std::to_string(fit.nearSaturationPoints) + "}") +
           ", \"parameters\": {\"a_um\": " + parameter(fit.a) +
           ", \"d_um\": " + (fit.slits >= 2 ? parameter(fit.d) : std::string("null")) + ", \"lambda_nm\": " +
           (fit.light == model::Light::monochromatic ? parameter(fit.lambda) : std::string("null")) +
           ", \"D_cm\": " + parameter(fit.distance) + ", \"scale\": " + parameter(fit.scale) +
           ", \"background\": " + parameter(fit.background) + ", \"offset_mm\": " + parameter(fit.offset) +
           "}}\n";
    return out;
}

}  // namespace pattern
