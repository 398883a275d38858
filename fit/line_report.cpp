// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/line_report.hpp"

#include <cmath>
#include <cstdio>

#include "fit/fit_report.hpp"
#include "fit/json_text.hpp"
#include "fit/rounded_result.hpp"

namespace pattern {

namespace {

std::string slopeUnit(const SeriesTheory& theory)
{
    const std::string x = theory.x.unit;
    return std::string(theory.y.unit) + "/" + (x.find('/') != std::string::npos ? "(" + x + ")" : x);
}

std::string shortNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

// Why there is no result to trust, if there is none.
std::optional<std::string> problemOf(const LineReport& report)
{
    if (report.doubt)
        return inEnglish(*report.doubt, report.fit);
    if (report.target && !report.derived)
        return std::string("a slope that is not positive gives no ") + nameOf(*report.target).name;
    return std::nullopt;
}

}  // namespace

std::string lineReportText(const LineReport& report)
{
    const LineFit& fit = report.fit;
    const SeriesTheory& theory = theoryOf(report.kind);
    const bool origin = fit.form == LineForm::throughOrigin;
    std::string out = std::string("Line ") + (origin ? "through the origin" : "y = slope x + intercept") +
                      " of " + std::to_string(fit.residuals.size()) + " points of " + theory.y.symbol + " (" +
                      theory.y.unit + ") against " + theory.x.symbol + " (" + theory.x.unit + "), " +
                      (fit.weighted ? "weighted by u(y)" : "equal weights, uncertainties from the scatter") +
                      "\n";
    if (!report.source.empty())
        out += "read: " + report.source + "\n";
    out +=
        "  slope = " + valueWithUncertainty(fit.slope, fit.slopeUncertainty) + " " + slopeUnit(theory) + "\n";
    if (!origin)
        out += "  intercept = " + valueWithUncertainty(fit.intercept, fit.interceptUncertainty) + " " +
               theory.y.unit + "\n";
    out += "  chi^2/dof = " + shortNumber(fit.reducedChiSquared()) + " with " +
           std::to_string(fit.degreesOfFreedom) + " degrees of freedom";
    if (fit.chiSquaredProbability)
        out += " (chance of a larger one: " + shortNumber(*fit.chiSquaredProbability) + ")";
    out += "\n  residuals (" + std::string(theory.y.unit) + "):";
    for (const double r : fit.residuals)
        out += " " + shortNumber(r);
    out += "\n";
    if (const auto problem = problemOf(report))
        return out + "not credible: " + *problem + "\n";
    if (report.derived) {
        const QuantityName& q = nameOf(report.derived->quantity);
        out += std::string(q.name) + " = " +
               resultText(report.derived->value, report.derived->uncertainty, q.unit) + "\n";
        if (report.reference)
            out +=
                "  z = " +
                shortNumber(zScore(report.derived->value, report.derived->uncertainty, *report.reference)) +
                " from the reference " + shortNumber(*report.reference) + " " + q.unit + "\n";
    }
    return out;
}

std::string lineReportJson(const LineReport& report)
{
    const LineFit& fit = report.fit;
    const SeriesTheory& theory = theoryOf(report.kind);
    const auto valued = [](double value, double uncertainty, const std::string& unit) {
        return "{\"value\": " + jsonNumber(value) + ", \"uncertainty\": " + jsonNumber(uncertainty) +
               ", \"unit\": " + jsonString(unit) + "}";
    };
    const auto problem = problemOf(report);
    std::string out = "{\"format_version\": 1, \"credible\": " + std::string(problem ? "false" : "true");
    if (problem)
        out += ", \"problem\": " + jsonString(*problem);
    out +=
        ", \"series\": " + jsonString(theory.name) + ", \"form\": \"" +
        (fit.form == LineForm::throughOrigin ? "through_origin" : "affine") +
        "\", \"weighted\": " + (fit.weighted ? "true" : "false") +
        ", \"points\": " + std::to_string(fit.residuals.size()) +
        ", \"slope\": " + valued(fit.slope, fit.slopeUncertainty, slopeUnit(theory)) + ", \"intercept\": " +
        (fit.form == LineForm::throughOrigin
             ? "null"
             : valued(fit.intercept, fit.interceptUncertainty, theory.y.unit)) +
        ", \"chi2\": " + jsonNumber(fit.chiSquared) + ", \"dof\": " + std::to_string(fit.degreesOfFreedom) +
        ", \"chi2_per_dof\": " +
        jsonNumber(fit.degreesOfFreedom > 0 ? fit.reducedChiSquared() : std::nan("")) +
        ", \"chi2_probability\": " +
        (fit.chiSquaredProbability ? jsonNumber(*fit.chiSquaredProbability) : "null") + ", \"residuals\": [";
    for (std::size_t k = 0; k < fit.residuals.size(); ++k)
        out += (k ? ", " : "") + jsonNumber(fit.residuals[k]);
    out += "], \"derived\": ";
    if (!report.derived)
        return out + "null}\n";
    const Derived& d = *report.derived;
    const QuantityName& q = nameOf(d.quantity);
    out += "{\"name\": " + jsonString(q.name) + ", \"unit\": " + jsonString(q.unit) +
           ", \"value\": " + jsonNumber(d.value) + ", \"uncertainty\": " + jsonNumber(d.uncertainty) +
           ", \"written\": " + jsonString(resultText(d.value, d.uncertainty, q.unit)) +
           ", \"reference\": " + (report.reference ? jsonNumber(*report.reference) : "null") +
           ", \"z_score\": " +
           (report.reference ? jsonNumber(zScore(d.value, d.uncertainty, *report.reference)) : "null") + "}";
    return out + "}\n";
}

}  // namespace pattern
