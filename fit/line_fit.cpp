// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/line_fit.hpp"

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_fit.h>

#include <cmath>
#include <cstdio>

namespace pattern {

namespace {

// Below this chance the scatter is not the uncertainties' doing.
constexpr double kLeastCredibleChance = 1e-3;

std::size_t fewestRows(LineForm form) { return form == LineForm::throughOrigin ? 1 : 2; }

}  // namespace

std::optional<LineRefusal> whyNoLine(std::span<const LinePoint> points, LineForm form)
{
    const auto bad = [](const std::optional<double>& u) { return u && !std::isfinite(*u); };
    for (std::size_t k = 0; k < points.size(); ++k) {
        const LinePoint& p = points[k];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || bad(p.xUncertainty) || bad(p.yUncertainty))
            return LineRefusal{LineProblem::notANumber, k + 1};
        if ((p.xUncertainty && *p.xUncertainty <= 0) || (p.yUncertainty && *p.yUncertainty <= 0))
            return LineRefusal{LineProblem::uncertaintyNotPositive, k + 1};
        if (p.yUncertainty.has_value() != points.front().yUncertainty.has_value())
            return LineRefusal{LineProblem::uncertaintiesMixed, k + 1};
    }
    if (points.size() < fewestRows(form))
        return LineRefusal{LineProblem::tooFewRows, 0};
    // Through the origin one abscissa is enough, unless it is the origin.
    bool allEqual = true;
    for (const LinePoint& p : points)
        allEqual = allEqual && p.x == points.front().x;
    if (allEqual && (form == LineForm::affine || points.front().x == 0))
        return LineRefusal{LineProblem::allXEqual, 0};
    return std::nullopt;
}

std::string inEnglish(const LineRefusal& refusal, LineForm form, const char* rowName)
{
    const std::string row = std::string(rowName) + " " + std::to_string(refusal.row) + ": ";
    switch (refusal.problem) {
    case LineProblem::notANumber:
        return row + "a value or an uncertainty that is not a number";
    case LineProblem::uncertaintyNotPositive:
        return row + "an uncertainty of zero or less; a standard uncertainty is positive";
    case LineProblem::uncertaintiesMixed:
        return row + "u(y) is given on some rows and not on others; give it on every row or on none";
    case LineProblem::tooFewRows:
        return form == LineForm::throughOrigin ? "a line through the origin needs one row at least"
                                               : "a line needs two rows at least";
    case LineProblem::allXEqual:
        return form == LineForm::throughOrigin ? "every x is zero: no slope can be drawn"
                                               : "every x is the same: no slope can be drawn";
    }
    return {};
}

double LineFit::residualStandardDeviation() const { return std::sqrt(reducedChiSquared()); }

LineFit fitLine(std::span<const LinePoint> points, LineForm form)
{
    const std::size_t n = points.size();
    std::vector<double> x(n), y(n), w(n);
    LineFit fit;
    fit.form = form;
    fit.weighted = n > 0 && points.front().yUncertainty.has_value();
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = points[k].x;
        y[k] = points[k].y;
        const double u = points[k].yUncertainty.value_or(1);
        w[k] = 1 / (u * u);
    }
    fit.degreesOfFreedom = static_cast<int>(n) - (form == LineForm::affine ? 2 : 1);
    double varianceOfSlope = 0, varianceOfIntercept = 0;
    if (form == LineForm::throughOrigin) {
        if (fit.weighted)
            gsl_fit_wmul(x.data(), 1, w.data(), 1, y.data(), 1, n, &fit.slope, &varianceOfSlope,
                         &fit.chiSquared);
        else
            gsl_fit_mul(x.data(), 1, y.data(), 1, n, &fit.slope, &varianceOfSlope, &fit.chiSquared);
    } else {
        if (fit.weighted)
            gsl_fit_wlinear(x.data(), 1, w.data(), 1, y.data(), 1, n, &fit.intercept, &fit.slope,
                            &varianceOfIntercept, &fit.covariance, &varianceOfSlope, &fit.chiSquared);
        else
            gsl_fit_linear(x.data(), 1, y.data(), 1, n, &fit.intercept, &fit.slope, &varianceOfIntercept,
                           &fit.covariance, &varianceOfSlope, &fit.chiSquared);
    }
    // Unweighted with no degree of freedom left, GSL divides by zero: the
    // scatter says nothing, and the uncertainties are unknown (NaN).
    if (!fit.weighted && fit.degreesOfFreedom <= 0)
        varianceOfSlope = varianceOfIntercept = fit.covariance = std::nan("");
    fit.slopeUncertainty = std::sqrt(varianceOfSlope);
    fit.interceptUncertainty = std::sqrt(varianceOfIntercept);
    if (fit.weighted && fit.degreesOfFreedom > 0)
        fit.chiSquaredProbability = gsl_cdf_chisq_Q(fit.chiSquared, fit.degreesOfFreedom);
    fit.residuals.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        fit.residuals[k] = y[k] - fit.at(x[k]);
    return fit;
}

std::optional<LineDoubt> doubtAbout(const LineFit& fit)
{
    if (!std::isfinite(fit.slopeUncertainty))
        return LineDoubt::uncertaintyUnknown;
    if (fit.chiSquaredProbability && *fit.chiSquaredProbability < kLeastCredibleChance)
        return LineDoubt::pointsStray;
    return std::nullopt;
}

std::string inEnglish(LineDoubt doubt, const LineFit& fit)
{
    if (doubt == LineDoubt::uncertaintyUnknown)
        return "no degree of freedom is left to know the slope's uncertainty: give u(y) or measure more "
               "points";
    char text[160];
    std::snprintf(text, sizeof text,
                  "the points lie further from the line than their uncertainties allow (chi^2/dof = %.3g)",
                  fit.reducedChiSquared());
    return text;
}

}  // namespace pattern
