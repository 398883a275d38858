// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pattern {

// One row of a series: x and y with their standard uncertainties, each
// uncertainty absent where the row gives none.
struct LinePoint {
    double x = 0;
    std::optional<double> xUncertainty;
    double y = 0;
    std::optional<double> yUncertainty;
};

// y = slope x, as the pattern's theory has it (i = lambda D / d), or
// y = slope x + intercept, which takes up a systematic offset of x (a D
// measured from the wrong mark).
enum class LineForm { throughOrigin, affine };

// What makes a series no line, and the first row (from 1) that shows it,
// 0 where it is the whole series.
enum class LineProblem {
    notANumber,              // a value or an uncertainty that is not a finite number
    uncertaintyNotPositive,  // an uncertainty of zero or less
    uncertaintiesMixed,      // u(y) on some rows and not on others
    tooFewRows,              // fewer than two (one for a line through the origin)
    allXEqual,               // no slope can be drawn through one abscissa
};
struct LineRefusal {
    LineProblem problem;
    std::size_t row = 0;
};

std::optional<LineRefusal> whyNoLine(std::span<const LinePoint> points, LineForm form);
// The refusal in one English sentence, for the command line, its row
// called `rowName` ("line" for a file's).
std::string inEnglish(const LineRefusal& refusal, LineForm form, const char* rowName = "row");

// The least-squares line. Where every row gives u(y) the points are
// weighted by 1/u(y)^2 and the uncertainties are the weights' own (chi^2
// then says whether the points agree with them); where none does, all
// weigh the same and the uncertainties come from the scatter about the
// line (the residual standard deviation).
struct LineFit {
    LineForm form = LineForm::throughOrigin;
    bool weighted = false;
    double slope = 0, slopeUncertainty = 0;
    double intercept = 0, interceptUncertainty = 0;  // 0 and 0 through the origin
    double covariance = 0;                           // of the intercept and the slope
    double chiSquared = 0;  // weighted: sum of (residual / u(y))^2; else the sum of squares
    int degreesOfFreedom = 0;
    // The chance of a chi^2 this large or larger if the uncertainties are
    // right (weighted, with a degree of freedom left); absent otherwise.
    std::optional<double> chiSquaredProbability;
    std::vector<double> residuals;  // y minus the line, row by row

    double at(double x) const { return intercept + slope * x; }
    double reducedChiSquared() const { return degreesOfFreedom > 0 ? chiSquared / degreesOfFreedom : 0; }
    // sqrt(chi^2 / dof): NIST's residual standard deviation when unweighted.
    double residualStandardDeviation() const;
};

// The points must be a line (whyNoLine gives nothing).
LineFit fitLine(std::span<const LinePoint> points, LineForm form);

// Why a fitted line is not to be shown as a result: the slope's
// uncertainty unknown (unweighted, no degree of freedom left), or the
// points further from the line than their uncertainties allow (a chance of
// such a chi^2 below one in a thousand); nothing when it is credible.
enum class LineDoubt { uncertaintyUnknown, pointsStray };
std::optional<LineDoubt> doubtAbout(const LineFit& fit);
std::string inEnglish(LineDoubt doubt, const LineFit& fit);

}  // namespace pattern
