// SPDX-License-Identifier: GPL-3.0-or-later
// The straight line of a series against NIST's certified results (Norris
// affine, NoInt1 and NoInt2 through the origin, read from NIST's files),
// the weighted forms against their textbook formulas written out here,
// what is refused as no line, and when a fitted line is not credible.
#include "fit/line_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using pattern::LineForm;
using pattern::LinePoint;
using pattern::LineProblem;

// What a linear NIST StRD file holds: each parameter's estimate and its
// standard deviation (B0, then B1), the residual standard deviation, the data.
struct Reference {
    // The two vectors run in parallel in the order of the file. An affine file gives B0 then B1,
    // so front() is the intercept and back() the slope; a file through the origin has one
    // parameter, and back() is still the slope.
    std::vector<double> estimate, deviation;
    double residualDeviation = 0;
    std::vector<LinePoint> points;
};

// Goes through the file once, line by line: parameters and residual deviation are picked out by
// pattern until the data header appears, and from then on lines are read only as number pairs.
Reference readReference(const std::string& name)
{
    std::ifstream in(std::string(ONDAVIX_NIST_DATA) + "/" + name + ".dat");
    // This does not stop the reading: with a file that did not open, the loop never runs and an
    // empty Reference comes back, which the caller's count of points then refuses.
    EXPECT_TRUE(in) << name;
    Reference r;
    const std::regex parameter(R"(^\s*B\d\s+(\S+)\s+(\S+)\s*$)");
    // The pattern must cover the whole line and needs one value after the words, so a column
    // heading with the words alone does not match.
    const std::regex residual(R"(^\s*Standard Deviation\s+(\S+)\s*$)");
    // The column names are part of the pattern, so a line that opens with "Data:" but goes on
    // differently does not start the data.
    const std::regex dataHeader(R"(^Data:\s+y\s+x\s*$)");
    bool data = false;
    for (std::string line; std::getline(in, line);) {
        // getline drops only the newline, so a file with CRLF endings would keep its carriage
        // return.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch m;
        if (data) {
            std::istringstream numbers(line);
            double y = 0, x = 0;
            // The file gives y before x, while LinePoint takes x, u(x), y, u(y), hence the swap. A
            // blank line yields no pair and is skipped. Leaving both uncertainties out makes the
            // fit unweighted.
            if (numbers >> y >> x)
                r.points.push_back({x, std::nullopt, y, std::nullopt});
        } else if (std::regex_match(line, m, parameter)) {
            r.estimate.push_back(std::stod(m[1]));
            r.deviation.push_back(std::stod(m[2]));
        } else if (std::regex_match(line, m, residual)) {
            r.residualDeviation = std::stod(m[1]);
        } else if (std::regex_match(line, dataHeader)) {
            data = true;
        }
    }
    return r;
}

struct Problem {
    const char* name;
    LineForm form;
    // Rows the file must yield, so that a reading cut short fails by its count and not by a
    // slightly wrong slope.
    std::size_t observations;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its output instead of
// the bytes of the struct.
void PrintTo(const Problem& row, std::ostream* out) { *out << row.name; }

class CertifiedLine : public ::testing::TestWithParam<Problem> {};

// NIST's certified values carry 15 figures; GSL's sums, centred about the
// means, keep all but the last few.
constexpr double kCertifiedDigits = 1e-11;

// The tolerance is relative to the certified value: 2.0 may be off by 2e-11. A certified value of
// zero would therefore demand exact equality.
void expectCertified(double got, double certified, const char* what)
{
    EXPECT_NEAR(got, certified, kCertifiedDigits * std::fabs(certified)) << what;
}

TEST_P(CertifiedLine, MatchesNistsCertifiedValues)
{
    const Problem& p = GetParam();
    const Reference r = readReference(p.name);
    // These counts are fatal assertions because the lines below call front() and back() and index
    // the points, which empty vectors would not allow.
    ASSERT_EQ(r.points.size(), p.observations);
    ASSERT_EQ(r.estimate.size(), p.form == LineForm::affine ? 2u : 1u);
    ASSERT_FALSE(pattern::whyNoLine(r.points, p.form));
    const pattern::LineFit fit = pattern::fitLine(r.points, p.form);
    EXPECT_FALSE(fit.weighted);
    // Rows less fitted parameters: Norris 36 - 2 = 34, NoInt1 11 - 1 = 10, NoInt2 3 - 1 = 2.
    EXPECT_EQ(fit.degreesOfFreedom, static_cast<int>(p.observations - r.estimate.size()));
    expectCertified(fit.slope, r.estimate.back(), "slope");
    expectCertified(fit.slopeUncertainty, r.deviation.back(), "slope's standard deviation");
    if (p.form == LineForm::affine) {
        expectCertified(fit.intercept, r.estimate.front(), "intercept");
        expectCertified(fit.interceptUncertainty, r.deviation.front(), "intercept's standard deviation");
    } else {
        // Exact, since the intercept is fixed by the form and not computed with rounding.
        EXPECT_EQ(fit.intercept, 0);
    }
    expectCertified(fit.residualStandardDeviation(), r.residualDeviation, "residual standard deviation");
    EXPECT_FALSE(pattern::doubtAbout(fit));
    // The residuals are the data less the line.
    ASSERT_EQ(fit.residuals.size(), r.points.size());
    for (std::size_t k = 0; k < r.points.size(); ++k)
        EXPECT_NEAR(fit.residuals[k], r.points[k].y - fit.at(r.points[k].x), 1e-12) << "row " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Nist, CertifiedLine,
                         ::testing::Values(Problem{"Norris", LineForm::affine, 36},
                                           Problem{"NoInt1", LineForm::throughOrigin, 11},
                                           Problem{"NoInt2", LineForm::throughOrigin, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// Points with u(y): the textbook weighted least squares, written out.
const std::vector<LinePoint> kWeighted{{0.5, 0.005, 3.21, 0.05},
                                       {1.0, 0.005, 6.30, 0.05},
                                       {1.5, 0.005, 9.55, 0.1},
                                       {2.0, 0.005, 12.62, 0.1},
                                       {2.5, 0.005, 15.90, 0.2}};

TEST(WeightedLine, ThroughTheOriginIsTheWeightedMeanOfTheSlopes)
{
    // Minimising the sum of w (y - b x)^2 gives b = sxy / sxx, the mean of the slopes y/x with
    // weights w x^2. Here the weights are 400, 400, 100, 100 and 25, so sxx = 1281.25, sxy =
    // 8112.25 and the slope is about 6.3315. Only u(y) enters: the u(x) of 0.005 in the points
    // must not change the weights, or the expected uncertainty would no longer fit.
    double sxy = 0, sxx = 0;
    for (const LinePoint& p : kWeighted) {
        const double w = 1 / (*p.yUncertainty * *p.yUncertainty);
        sxy += w * p.x * p.y;
        sxx += w * p.x * p.x;
    }
    const double slope = sxy / sxx;
    double chi2 = 0;
    for (const LinePoint& p : kWeighted)
        chi2 += std::pow((p.y - slope * p.x) / *p.yUncertainty, 2);
    const pattern::LineFit fit = pattern::fitLine(kWeighted, LineForm::throughOrigin);
    EXPECT_TRUE(fit.weighted);
    EXPECT_NEAR(fit.slope, slope, 1e-12 * slope);
    // Absolute weights: the uncertainty is the weights' own, not scaled by chi^2.
    EXPECT_NEAR(fit.slopeUncertainty, 1 / std::sqrt(sxx), 1e-12);
    EXPECT_NEAR(fit.chiSquared, chi2, 1e-9 * chi2);
    // Five points less the one slope.
    EXPECT_EQ(fit.degreesOfFreedom, 4);
    ASSERT_TRUE(fit.chiSquaredProbability);
    // chi^2 with 4 degrees of freedom: Q = exp(-c/2) (1 + c/2).
    EXPECT_NEAR(*fit.chiSquaredProbability, std::exp(-chi2 / 2) * (1 + chi2 / 2), 1e-12);
}

TEST(WeightedLine, AffineByTheDeterminantFormulas)
{
    // With the same weights s = 1025, sx = 1012.5 and sxx = 1281.25, so delta = 1025 * 1281.25 -
    // 1012.5^2 = 288125. Delta would be zero if every x were equal, which is why such a series has
    // no affine line.
    double s = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const LinePoint& p : kWeighted) {
        const double w = 1 / (*p.yUncertainty * *p.yUncertainty);
        s += w;
        sx += w * p.x;
        sy += w * p.y;
        sxx += w * p.x * p.x;
        sxy += w * p.x * p.y;
    }
    const double delta = s * sxx - sx * sx;
    const pattern::LineFit fit = pattern::fitLine(kWeighted, LineForm::affine);
    EXPECT_NEAR(fit.slope, (s * sxy - sx * sy) / delta, 1e-11);
    EXPECT_NEAR(fit.intercept, (sxx * sy - sx * sxy) / delta, 1e-11);
    EXPECT_NEAR(fit.slopeUncertainty, std::sqrt(s / delta), 1e-12);
    EXPECT_NEAR(fit.interceptUncertainty, std::sqrt(sxx / delta), 1e-12);
    // Negative because the x are positive: a steeper line through the same points meets the axis
    // lower. Here it is about -0.0035.
    EXPECT_NEAR(fit.covariance, -sx / delta, 1e-12);
    EXPECT_EQ(fit.degreesOfFreedom, 3);
}

// What is no line, and what is one at its edge.
struct Series {
    const char* name;
    LineForm form;
    std::vector<LinePoint> points;
    // Empty when the series must be accepted; row and message are then not looked at.
    std::optional<LineProblem> problem;
    // Counted from 1; 0 when the refusal concerns the series as a whole and no single row.
    std::size_t row;
    const char* message;  // part of the English sentence
};

void PrintTo(const Series& row, std::ostream* out) { *out << row.name; }

class LineRefusals : public ::testing::TestWithParam<Series> {};

TEST_P(LineRefusals, SaysWhatIsWrongOnce)
{
    const Series& s = GetParam();
    const auto refusal = pattern::whyNoLine(s.points, s.form);
    if (!s.problem) {
        // The streamed text is evaluated only when the expectation fails, that is, when refusal
        // holds a value to dereference.
        EXPECT_FALSE(refusal) << pattern::inEnglish(*refusal, s.form);
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem, *s.problem);
    EXPECT_EQ(refusal->row, s.row);
    EXPECT_NE(pattern::inEnglish(*refusal, s.form).find(s.message), std::string::npos)
        << pattern::inEnglish(*refusal, s.form);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr auto kOrigin = LineForm::throughOrigin;
constexpr auto kAffine = LineForm::affine;

// Each point reads x, u(x), y, u(y), with {} for an uncertainty not given. The last three rows are
// the accepted edges: through the origin, one row or one repeated x is enough, because the origin
// itself fixes the line as long as x is not zero; and u(x) alone, without u(y), is no mixture.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineRefusals,
    ::testing::Values(
        Series{"x_not_a_number",
               kAffine,
               {{1, {}, 2, {}}, {kNaN, {}, 3, {}}},
               LineProblem::notANumber,
               2,
               "row 2: a value or an uncertainty that is not a number"},
        Series{"y_infinite",
               kAffine,
               {{1, {}, kInf, {}}, {2, {}, 3, {}}},
               LineProblem::notANumber,
               1,
               "not a number"},
        Series{
            "uncertainty_infinite", kOrigin, {{1, {}, 2, kInf}}, LineProblem::notANumber, 1, "not a number"},
        Series{"y_uncertainty_zero",
               kAffine,
               {{1, {}, 2, 0.1}, {2, {}, 3, 0.0}},
               LineProblem::uncertaintyNotPositive,
               2,
               "row 2: an uncertainty of zero or less"},
        Series{"x_uncertainty_negative",
               kAffine,
               {{1, -0.1, 2, {}}, {2, {}, 3, {}}},
               LineProblem::uncertaintyNotPositive,
               1,
               "zero or less"},
        Series{"y_uncertainty_on_some_rows",
               kAffine,
               {{1, {}, 2, 0.1}, {2, {}, 3, {}}, {3, {}, 4, 0.1}},
               LineProblem::uncertaintiesMixed,
               2,
               "on every row or on none"},
        Series{"one_row_affine", kAffine, {{1, {}, 2, {}}}, LineProblem::tooFewRows, 0, "two rows at least"},
        Series{"no_row_through_origin", kOrigin, {}, LineProblem::tooFewRows, 0, "one row at least"},
        Series{"all_x_equal_affine",
               kAffine,
               {{2, {}, 2, {}}, {2, {}, 3, {}}, {2, {}, 5, {}}},
               LineProblem::allXEqual,
               0,
               "every x is the same"},
        Series{"all_x_zero_through_origin",
               kOrigin,
               {{0, {}, 2, {}}, {0, {}, 3, {}}},
               LineProblem::allXEqual,
               0,
               "every x is zero"},
        Series{"one_row_through_origin", kOrigin, {{2, {}, 4, 0.1}}, std::nullopt, 0, ""},
        Series{"one_x_through_origin", kOrigin, {{2, {}, 4, {}}, {2, {}, 4.2, {}}}, std::nullopt, 0, ""},
        Series{"two_rows_affine", kAffine, {{1, 0.1, 2, {}}, {2, 0.1, 3, {}}}, std::nullopt, 0, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LineDoubt, TwoPointsWithoutUncertaintiesLeaveTheSlopesUnknown)
{
    // Two points fix an affine line exactly, slope (3.5 - 2) / (2 - 1) = 1.5, and leave no degree
    // of freedom, so there is no scatter from which to estimate the slope's uncertainty.
    const std::vector<LinePoint> two{{1, {}, 2, {}}, {2, {}, 3.5, {}}};
    const pattern::LineFit fit = pattern::fitLine(two, kAffine);
    EXPECT_DOUBLE_EQ(fit.slope, 1.5);
    EXPECT_EQ(pattern::doubtAbout(fit), pattern::LineDoubt::uncertaintyUnknown);
    // With u(y) the weights say it.
    const std::vector<LinePoint> weighed{{1, {}, 2, 0.1}, {2, {}, 3.5, 0.1}};
    const pattern::LineFit known = pattern::fitLine(weighed, kAffine);
    // The x lie 0.5 either side of their mean, so their squares sum to 0.5, and u(slope) = 0.1 /
    // sqrt(0.5) = 0.1 sqrt(2). Having no degrees of freedom raises no doubt here.
    EXPECT_NEAR(known.slopeUncertainty, 0.1 * std::sqrt(2.0), 1e-12);
    EXPECT_FALSE(pattern::doubtAbout(known));
}

TEST(LineDoubt, PointsFarBeyondTheirUncertaintiesAreNotCredible)
{
    // A copy, as other tests share kWeighted.
    std::vector<LinePoint> stray = kWeighted;
    stray[2].y += 2;  // 20 of its uncertainties
    // The moved point lifts chi^2 from about 1.8 to roughly 350 with 4 degrees of freedom, far
    // from any borderline.
    const pattern::LineFit fit = pattern::fitLine(stray, kOrigin);
    EXPECT_EQ(pattern::doubtAbout(fit), pattern::LineDoubt::pointsStray);
    EXPECT_NE(pattern::inEnglish(pattern::LineDoubt::pointsStray, fit).find("chi^2/dof"), std::string::npos);
    // The same points unmoved raise no doubt, so the one shifted y is what makes the difference.
    EXPECT_FALSE(pattern::doubtAbout(pattern::fitLine(kWeighted, kOrigin)));
}

}  // namespace
