// SPDX-License-Identifier: GPL-3.0-or-later
// The photon sampler's promises besides its statistics: a seed's photons
// are the same every time, they land within the stretch asked for, the
// share beyond it is the pattern's, and nothing is drawn from no pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <ostream>

#include "model/photon_histogram.hpp"
#include "model/photon_sampler.hpp"

namespace {

constexpr model::ScreenSpan kView{-0.1, 0.1};

TEST(PhotonRandom, IsTheStandardsMersenneTwisterTop53Bits)
{
    // The C++ standard fixes mt19937_64's 10000th output for the default
    // seed 5489: 9981545732273789042.
    model::PhotonRandom random(5489);
    double last = 0;
    for (int i = 0; i < 10000; ++i)
        last = random.uniform();
    EXPECT_EQ(last, static_cast<double>(9981545732273789042ULL >> 11) / 9007199254740992.0);
}

TEST(PhotonSampler, TheSameSeedGivesTheSamePhotonsBitForBit)
{
    const model::PhotonSampler sampler({5, 50, model::Light::daylightD65}, {20, 80, 233}, kView);
    model::PhotonRandom first(42), second(42), other(43);
    int differ = 0;
    for (int i = 0; i < 1000; ++i) {
        const model::Photon a = sampler.draw(first), b = sampler.draw(second), c = sampler.draw(other);
        ASSERT_EQ(std::memcmp(&a.x, &b.x, sizeof a.x), 0);
        ASSERT_EQ(a.height, b.height);
        ASSERT_EQ(a.wavelength, b.wavelength);
        differ += a.x != c.x;
    }
    EXPECT_GT(differ, 990);
}

struct Zoom {
    const char* name;
    model::Experiment experiment;
    model::ScreenSpan span;
};

void PrintTo(const Zoom& zoom, std::ostream* out) { *out << zoom.name; }

class PhotonZoom : public testing::TestWithParam<Zoom> {};

// Within a zoom every photon lands in it, and spreads over it: each tenth
// of a stretch narrower than a fringe gets photons.
TEST_P(PhotonZoom, PhotonsLandOnlyWithinTheStretch)
{
    const Zoom& zoom = GetParam();
    const model::PhotonSampler sampler(zoom.experiment, {20, 80, 233}, zoom.span);
    ASSERT_TRUE(sampler.canDraw());
    model::PhotonRandom random(7);
    std::array<int, 10> tenths{};
    for (int i = 0; i < 100000; ++i) {
        const model::Photon p = sampler.draw(random);
        ASSERT_GE(p.x, zoom.span.from);
        ASSERT_LE(p.x, zoom.span.to);
        ASSERT_GE(p.height, 0);
        ASSERT_LT(p.height, 1);
        const auto tenth =
            static_cast<std::size_t>((p.x - zoom.span.from) / (zoom.span.to - zoom.span.from) * 10);
        ++tenths[std::min<std::size_t>(tenth, 9)];
    }
    for (int count : tenths)
        EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, PhotonZoom,
    testing::Values(
        Zoom{"centre_millimetre", {2, 100, model::Light::monochromatic}, {-0.0005, 0.0005}},
        Zoom{"right_of_centre", {5, 50, model::Light::monochromatic}, {0.0121, 0.0133}},
        Zoom{"left_of_centre_white", {2, 300, model::Light::daylightD65}, {-0.03, -0.029}},
        Zoom{"across_a_zero_of_one_slit", {1, 100, model::Light::monochromatic}, {0.0310, 0.0323}}),
    [](const testing::TestParamInfo<Zoom>& row) { return std::string(row.param.name); });

// One slit: the light beyond +-X is 1 - (2 / pi) (Si(2B) - sin^2(B) / B)
// with B = pi a X / (lambda D), Si by Simpson's rule here.
TEST(PhotonSampler, BeyondTheViewIsTheSingleSlitsShare)
{
    const double a = 20e-6, lambdaD = 633e-9 * 0.5, b = std::numbers::pi * a * 0.1 / lambdaD;
    const int n = 200000;
    const double h = 2 * b / n;
    const auto sinc = [](double t) { return t == 0 ? 1.0 : std::sin(t) / t; };
    double si = sinc(0) + sinc(2 * b);
    for (int j = 1; j < n; ++j)
        si += (j % 2 ? 4 : 2) * sinc(j * h);
    si *= h / 3;
    const double expected = 1 - 2 / std::numbers::pi * (si - std::sin(b) * std::sin(b) / b);
    const model::PhotonSampler sampler({1, 50, model::Light::monochromatic}, {20, 0, 233}, kView);
    EXPECT_NEAR(sampler.beyondView(), expected, 1e-6);
    EXPECT_GT(expected, 0.001);
}

// Whatever the slits, all of the light through them lies in some lobe:
// the integral over every u of N slits, d >= a, is 1 / (N a); and where
// they overlap the triangle's other terms count. Against a wide Simpson
// sum (its tail beyond is below 1e-4 of it).
TEST(PhotonSampler, TheWholePatternsIntegral)
{
    EXPECT_DOUBLE_EQ(model::wholePatternIntegral({20e-6, 80e-6, 5}), 1 / (5 * 20e-6));
    EXPECT_DOUBLE_EQ(model::wholePatternIntegral({20e-6, 0, 1}), 1 / 20e-6);
    // Two slits 10 um apart, 20 um wide: (2 + 2 (1 - 1/2)) / (4 a).
    EXPECT_DOUBLE_EQ(model::wholePatternIntegral({20e-6, 10e-6, 2}), 3 / (4 * 20e-6));
    // d = 0: N slits on top of each other are one.
    EXPECT_DOUBLE_EQ(model::wholePatternIntegral({20e-6, 0, 4}), 1 / 20e-6);
}

// Hand-worked: 60 and 40 hits where 50 and 50 are expected, (10^2 / 50) x 2
// over one degree; a column expecting fewer than 5 pooled with the hits
// past the strip.
TEST(PhotonHistogram, ChiSquaredByHand)
{
    model::PhotonHistogram histogram({0, 0.002}, 2);  // columns at 0 and 1 mm, 1 mm wide
    for (int i = 0; i < 60; ++i)
        histogram.add(0.0002);
    for (int i = 0; i < 40; ++i)
        histogram.add(0.0011);
    EXPECT_EQ(histogram.count(0), 60u);
    EXPECT_EQ(histogram.count(1), 40u);
    EXPECT_EQ(histogram.largest(), 60u);
    EXPECT_DOUBLE_EQ(model::chiSquarePerDegree(histogram, {0.5, 0.5, 0}), 4.0);
    // Past the last column: the total only. Then 60, 40 and 10 against 55, 44
    // and 11: (25 / 55 + 16 / 44 + 1 / 11) / 2.
    for (int i = 0; i < 10; ++i)
        histogram.add(0.0019);
    EXPECT_EQ(histogram.total(), 110u);
    EXPECT_EQ(histogram.count(1), 40u);
    EXPECT_NEAR(model::chiSquarePerDegree(histogram, {0.5, 0.4, 0.1}), (25.0 / 55 + 16.0 / 44 + 1.0 / 11) / 2,
                1e-12);
    // One class alone has no degree of freedom.
    EXPECT_TRUE(std::isnan(model::chiSquarePerDegree(histogram, {1, 0, 0})));
    histogram.clear();
    EXPECT_EQ(histogram.total(), 0u);
    EXPECT_EQ(histogram.count(0), 0u);
}

TEST(PhotonSampler, NoPatternDrawsNothing)
{
    EXPECT_FALSE(
        model::PhotonSampler({2, 100, model::Light::monochromatic}, {20, 80, 233}, {0.01, 0.01}).canDraw());
    EXPECT_FALSE(
        model::PhotonSampler({2, 100, model::Light::monochromatic}, {20, 80, 233}, {0.02, 0.01}).canDraw());
    EXPECT_FALSE(model::PhotonSampler({0, 100, model::Light::monochromatic}, {20, 80, 233}, kView).canDraw());
}

}  // namespace
