// SPDX-License-Identifier: GPL-3.0-or-later
// What the slope of a series gives, with its propagated uncertainty,
// worked by hand for each kind of series; what cannot be found; the
// result rounded as a class writes it; the z-score.
#include "fit/line_quantity.hpp"
#include "fit/rounded_result.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using pattern::Known;
using pattern::Quantity;
using pattern::SeriesKind;

pattern::LineFit lineOf(double slope, double uncertainty)
{
    pattern::LineFit fit;
    fit.slope = slope;
    fit.slopeUncertainty = uncertainty;
    return fit;
}

// lambda = 633 nm, d = 100 um, a = 20 um, D = 1 m throughout:
//   i against D (mm per m):      lambda / d = 6.33e-3, so 6.33
//   i against 1/d (mm per 1/mm): lambda D = 6.33e-7 m^2 = 0.633 mm^2
//   i against lambda (mm per nm): D / d = 1e4, so 1e4 * 1e-9 m = 1e-2 mm
//   2 lambda D / a against D:    2 lambda / a = 0.0633, so 63.3 mm per m
// The slope known to 1 %, the other length to 1 % or exactly.
struct Case {
    const char* name;
    SeriesKind kind;
    double slope;
    Quantity target;
    std::vector<Known> known;
    double value, uncertainty;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class Derivation : public ::testing::TestWithParam<Case> {};

TEST_P(Derivation, GivesTheLengthAndItsUncertainty)
{
    const Case& c = GetParam();
    const pattern::LineFit fit = lineOf(c.slope, 0.01 * c.slope);
    ASSERT_FALSE(pattern::whyNotDerivable(c.kind, c.target, c.known));
    const auto derived = pattern::derive(c.kind, c.target, c.known, fit);
    ASSERT_TRUE(derived);
    const pattern::Derived& got = *derived;
    EXPECT_EQ(got.quantity, c.target);
    EXPECT_NEAR(got.value, c.value, 1e-9 * c.value);
    EXPECT_NEAR(got.uncertainty, c.uncertainty, 1e-9 * c.uncertainty);
}

const double kRootTwo = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(Kinds, Derivation,
                         ::testing::Values(Case{"wavelength_from_i_against_D",
                                                SeriesKind::spacingAgainstDistance,
                                                6.33,
                                                Quantity::wavelength,
                                                {{Quantity::separation, 100, 1}},
                                                633,
                                                6.33 * kRootTwo},
                                           Case{"separation_from_i_against_D",
                                                SeriesKind::spacingAgainstDistance,
                                                6.33,
                                                Quantity::separation,
                                                {{Quantity::wavelength, 633, 0}},
                                                100,
                                                1},
                                           Case{"wavelength_from_i_against_inverse_d",
                                                SeriesKind::spacingAgainstInverseSeparation,
                                                0.633,
                                                Quantity::wavelength,
                                                {{Quantity::distance, 100, 0}},
                                                633,
                                                6.33},
                                           Case{"distance_from_i_against_inverse_d",
                                                SeriesKind::spacingAgainstInverseSeparation,
                                                0.633,
                                                Quantity::distance,
                                                {{Quantity::wavelength, 633, 6.33}},
                                                100,
                                                kRootTwo},
                                           Case{"separation_from_i_against_lambda",
                                                SeriesKind::spacingAgainstWavelength,
                                                0.01,
                                                Quantity::separation,
                                                {{Quantity::distance, 100, 1}},
                                                100,
                                                kRootTwo},
                                           Case{"width_from_the_central_width",
                                                SeriesKind::centralWidthAgainstDistance,
                                                63.3,
                                                Quantity::width,
                                                {{Quantity::wavelength, 633, 0}},
                                                20,
                                                0.2},
                                           Case{"later_value_overrides",
                                                SeriesKind::spacingAgainstDistance,
                                                6.33,
                                                Quantity::wavelength,
                                                {{Quantity::separation, 50, 0},
                                                 {Quantity::separation, 100, 0}},
                                                633,
                                                6.33}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Derivation, SaysWhatItCannotFind)
{
    const std::vector<Known> separation{{Quantity::separation, 100, 1}};
    const auto notHeld =
        pattern::whyNotDerivable(SeriesKind::spacingAgainstDistance, Quantity::width, separation);
    ASSERT_TRUE(notHeld);
    EXPECT_NE(notHeld->find("holds no a"), std::string::npos) << *notHeld;
    const auto missing =
        pattern::whyNotDerivable(SeriesKind::spacingAgainstDistance, Quantity::wavelength, {});
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("needs the value of d"), std::string::npos) << *missing;
    const std::vector<Known> negative{{Quantity::separation, -100, 1}};
    EXPECT_TRUE(pattern::whyNotDerivable(SeriesKind::spacingAgainstDistance, Quantity::wavelength, negative));
    // A line that falls, or whose slope's uncertainty is unknown, gives no length.
    EXPECT_FALSE(pattern::derive(SeriesKind::spacingAgainstDistance, Quantity::wavelength, separation,
                                 lineOf(-1, 0.1)));
    EXPECT_FALSE(pattern::derive(SeriesKind::spacingAgainstDistance, Quantity::wavelength, separation,
                                 lineOf(6.33, std::nan(""))));
}

TEST(Derivation, NamesReadBack)
{
    for (const pattern::SeriesTheory& t : pattern::seriesTheories())
        EXPECT_EQ(pattern::seriesNamed(t.name), t.kind) << t.name;
    EXPECT_EQ(pattern::quantityNamed("lambda"), Quantity::wavelength);
    EXPECT_EQ(pattern::quantityNamed("D"), Quantity::distance);
    EXPECT_FALSE(pattern::quantityNamed("x"));
    EXPECT_FALSE(pattern::seriesNamed("i-x"));
}

TEST(ZScore, IsTheDistanceInUncertainties)
{
    EXPECT_DOUBLE_EQ(pattern::zScore(640, 9, 633), 7.0 / 9);
    EXPECT_DOUBLE_EQ(pattern::zScore(626, 9, 633), 7.0 / 9);
}

struct Rounding {
    const char* name;
    double value, uncertainty;
    char point;
    const char *roundedValue, *roundedUncertainty;
};

void PrintTo(const Rounding& row, std::ostream* out) { *out << row.name; }

class ResultRounding : public ::testing::TestWithParam<Rounding> {};

TEST_P(ResultRounding, KeepsOneOrTwoFiguresOfTheUncertainty)
{
    const Rounding& r = GetParam();
    const pattern::RoundedResult got = pattern::roundedResult(r.value, r.uncertainty, r.point);
    EXPECT_EQ(got.value, r.roundedValue);
    EXPECT_EQ(got.uncertainty, r.roundedUncertainty);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ResultRounding,
    ::testing::Values(Rounding{"one_figure", 632.74, 8.95, '.', "633", "9"},
                      Rounding{"two_figures_from_a_1", 632.74, 1.234, '.', "632.7", "1.2"},
                      Rounding{"two_figures_from_a_2", 0.012345, 0.0026, '.', "0.0123", "0.0026"},
                      Rounding{"three_is_one_figure", 0.012345, 0.0034, '.', "0.012", "0.003"},
                      Rounding{"tens_and_hundreds", 123456, 2345, '.', "123500", "2300"},
                      Rounding{"up_a_place", 5.04321, 0.0996, '.', "5.04", "0.10"},
                      Rounding{"nine_to_ten", 633.24, 0.96, '.', "633.2", "1.0"},
                      Rounding{"half_away_from_zero", 2.5, 5, '.', "3", "5"},
                      Rounding{"negative", -0.44, 0.3, '.', "-0.4", "0.3"},
                      Rounding{"no_negative_zero", -0.04, 0.3, '.', "0.0", "0.3"},
                      Rounding{"decimal_comma", 632.74, 1.234, ',', "632,7", "1,2"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ResultRounding, WritesValueUncertaintyAndUnit)
{
    EXPECT_EQ(pattern::resultText(632.74, 8.95, "nm"), "(633 ± 9) nm");
    EXPECT_EQ(pattern::resultText(99.87, 1.234, "µm", ','), "(99,9 ± 1,2) µm");
}

}  // namespace
