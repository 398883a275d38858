// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler on the simulated screen: what one reading gives against
// lambda D / d worked here, what cannot be read, and the practical itself
// over 200 seeded series: the wavelength from each series' line within
// two standard uncertainties of the truth as often as a sound uncertainty
// allows, neither (nearly) always nor too seldom.
#include "fit/line_quantity.hpp"
#include "fit/series_measure.hpp"
#include "pattern/ruler_reading.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using pattern::Ruler;
using pattern::RulerProblem;
using pattern::RulerTarget;

// 633 nm, d = 100 um, a = 20 um, at 2 m: i = 12.66 mm, the central width
// 2 lambda D / a = 126.6 mm.
const model::Experiment kAtTwoMetres{2, 200, model::Light::monochromatic};
const model::SliderPositions kSlide{20, 100, 233};

TEST(Ruler, ReadsTheSpacingToItsGraduation)
{
    std::mt19937_64 random(7);
    for (int fringes : {1, 3, 7}) {
        for (double r : {0.5, 1.0, 2.0}) {
            const auto read =
                pattern::readWithRuler(kAtTwoMetres, kSlide, RulerTarget::fringeSpacing, fringes,
                                       Ruler{r, pattern::RulerShare::rounding}, random);
            ASSERT_TRUE(read.reading) << fringes << " fringes";
            // The model's theory marks take the wavelength as a 32-bit float.
            EXPECT_NEAR(read.reading->trueMillimetres, 12.66, 1e-6 * 12.66);
            // Two ends read to the nearest mark: a whole number of marks,
            // less than one mark from the truth over the fringes counted.
            const double marks = read.reading->millimetres * fringes / r;
            EXPECT_NEAR(marks, std::round(marks), 1e-9);
            EXPECT_LT(std::fabs(read.reading->millimetres - 12.66), r / fringes);
            EXPECT_NEAR(read.reading->uncertainty, std::sqrt(2.0) * r / std::sqrt(12.0) / fringes, 1e-12);
        }
    }
    const auto cautious = pattern::readWithRuler(kAtTwoMetres, kSlide, RulerTarget::fringeSpacing, 2,
                                                 Ruler{1, pattern::RulerShare::wholeGraduation}, random);
    ASSERT_TRUE(cautious.reading);
    EXPECT_NEAR(cautious.reading->uncertainty, std::sqrt(2.0) / std::sqrt(3.0) / 2, 1e-12);
}

TEST(Ruler, ReadsTheCentralWidth)
{
    std::mt19937_64 random(11);
    const auto read =
        pattern::readWithRuler(kAtTwoMetres, {50, 100, 233}, RulerTarget::centralWidth, 1, Ruler{}, random);
    ASSERT_TRUE(read.reading);
    // 2 * 633e-9 * 2 / 50e-6 = 50.64 mm.
    EXPECT_NEAR(read.reading->trueMillimetres, 50.64, 1e-6 * 50.64);
    EXPECT_LT(std::fabs(read.reading->millimetres - 50.64), 1.0);
}

// Readings scatter about the truth, not off it: the ruler's zero falls anywhere.
TEST(Ruler, ReadingsAverageToTheTruth)
{
    std::mt19937_64 random(3);
    double sum = 0;
    const int readings = 4000;
    for (int k = 0; k < readings; ++k)
        sum += pattern::readWithRuler(kAtTwoMetres, kSlide, RulerTarget::fringeSpacing, 1, Ruler{2}, random)
                   .reading->millimetres;
    // The standard error of the mean is below 2 / 2 / sqrt(4000) = 0.016 mm.
    EXPECT_NEAR(sum / readings, 12.66, 0.05);
}

TEST(Ruler, SaysWhatCannotBeRead)
{
    std::mt19937_64 random(5);
    const model::Experiment oneSlit{1, 200, model::Light::monochromatic};
    EXPECT_EQ(pattern::readWithRuler(oneSlit, kSlide, RulerTarget::fringeSpacing, 1, Ruler{}, random).problem,
              RulerProblem::noFringes);
    // 8 * 12.66 mm lies beyond the screen's 100 mm.
    EXPECT_EQ(
        pattern::readWithRuler(kAtTwoMetres, kSlide, RulerTarget::fringeSpacing, 8, Ruler{}, random).problem,
        RulerProblem::beyondTheScreen);
    EXPECT_TRUE(
        pattern::readWithRuler(kAtTwoMetres, kSlide, RulerTarget::fringeSpacing, 7, Ruler{}, random).reading);
    // The central width of a 10 um slit at 2 m, 253.2 mm: its zeros off the screen.
    EXPECT_EQ(
        pattern::readWithRuler(kAtTwoMetres, {10, 100, 233}, RulerTarget::centralWidth, 1, Ruler{}, random)
            .problem,
        RulerProblem::beyondTheScreen);
    EXPECT_EQ(
        pattern::readWithRuler(kAtTwoMetres, kSlide, RulerTarget::fringeSpacing, 1, Ruler{0}, random).problem,
        RulerProblem::badRuler);
    EXPECT_EQ(
        pattern::readWithRuler(kAtTwoMetres, kSlide, RulerTarget::fringeSpacing, 0, Ruler{}, random).problem,
        RulerProblem::badRuler);
}

// The practical: for each series a slide, a laser and a ruler drawn from a
// seed; 6 to 10 distances D from 50 to 300 cm, each read over k fringes (1
// to 10, as many as the screen shows); the line through the origin
// weighted by the readings' uncertainties; lambda = slope d with d known.
TEST(Practical, WavelengthRecoveredWithinTwoUncertaintiesMostOfTheTime)
{
    std::mt19937_64 random(20261221);
    const auto draw = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    int within = 0;
    const int series = 200;
    for (int s = 0; s < series; ++s) {
        const model::SliderPositions slide{draw(10, 40), draw(50, 100), draw(0, 350)};
        const double truth = slide.wavelength + 400.0;  // nm
        const double resolution = 0.5 + 0.1 * draw(0, 15);
        const int fringes = draw(1, 10);
        const int rows = draw(6, 10);
        std::vector<pattern::LinePoint> points;
        for (int row = 0; row < rows; ++row) {
            const int centimetres = 50 + row * 250 / (rows - 1);
            const model::Experiment bench{2, centimetres, model::Light::monochromatic};
            // i = lambda D / d: as many fringes as the screen's 100 mm hold.
            const double spacing = truth * 1e-9 * centimetres / 100 / (slide.separation * 1e-6) * 1000;
            const int counted = std::min(fringes, static_cast<int>(100 / spacing));
            ASSERT_GE(counted, 1);
            const auto measured = pattern::measurePoint(pattern::SeriesKind::spacingAgainstDistance, bench,
                                                        slide, counted, Ruler{resolution}, 0.005, random);
            ASSERT_TRUE(measured.point) << "series " << s << " row " << row;
            EXPECT_DOUBLE_EQ(measured.point->x, centimetres / 100.0);
            points.push_back(*measured.point);
        }
        const pattern::LineFit fit = pattern::fitLine(points, pattern::LineForm::throughOrigin);
        const std::vector<pattern::Known> known{{pattern::Quantity::separation, double(slide.separation), 0}};
        ASSERT_FALSE(pattern::whyNotDerivable(pattern::SeriesKind::spacingAgainstDistance,
                                              pattern::Quantity::wavelength, known));
        const auto lambda = pattern::derive(pattern::SeriesKind::spacingAgainstDistance,
                                            pattern::Quantity::wavelength, known, fit);
        ASSERT_TRUE(lambda) << "series " << s;
        if (pattern::zScore(lambda->value, lambda->uncertainty, truth) <= 2)
            ++within;
    }
    const double share = double(within) / series;
    RecordProperty("share_within_two_uncertainties", std::to_string(share));
    EXPECT_GE(share, 0.90);
    EXPECT_LE(share, 0.99);
}

}  // namespace
