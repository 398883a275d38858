// SPDX-License-Identifier: GPL-3.0-or-later
// The photons' statistics: a million photons of each experiment against the
// distribution of its pattern, integrated here from the pattern's formula
// written again, by Simpson's rule on a fine grid; and the same test
// refusing photons measured against a pattern slightly wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "model/cie_tables.hpp"
#include "model/photon_histogram.hpp"
#include "model/photon_sampler.hpp"
#include "support/kolmogorov.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kViewFrom = -0.1, kViewTo = 0.1;  // metres
constexpr std::size_t kPhotons = 1'000'000;
constexpr int kSeeds = 20;
constexpr double kLevel = 0.01;

// The intensity of N slits of width a, centres d apart, at x on a screen
// at D in light of wavelength lambda, in no unit (its scale cancels):
//   sinc^2(pi a x / lambda D) (sin(N pi d x / lambda D) / sin(pi d x / lambda D))^2.
// `power` 1 instead of 2 is the deliberate fault of the sinc in place of
// its square (its magnitude: a density is not negative).
double intensity(double a, double d, int n, double lambdaD, double x, int power = 2)
{
    const double beta = kPi * a * x / lambdaD;
    const double sinc = beta == 0 ? 1.0 : std::sin(beta) / beta;
    const double envelope = power == 2 ? sinc * sinc : std::fabs(sinc);
    if (n == 1)
        return envelope;
    const double gamma = kPi * d * x / lambdaD;
    const double below = std::sin(gamma);
    const double ratio = std::fabs(below) < 1e-9 ? n : std::sin(n * gamma) / below;
    return envelope * ratio * ratio;
}

// A distribution over the view tabulated at the nodes of a grid: each
// interval's share by Simpson's rule through its midpoint, straight
// between nodes.
class Distribution {
public:
    explicit Distribution(const std::function<double(double)>& density, int intervals)
        : width_((kViewTo - kViewFrom) / intervals), cumulative_(static_cast<std::size_t>(intervals) + 1)
    {
        double sum = 0, left = density(kViewFrom);
        for (int j = 0; j < intervals; ++j) {
            const double x0 = kViewFrom + j * width_;
            const double right = density(x0 + width_);
            sum += width_ / 6 * (left + 4 * density(x0 + width_ / 2) + right);
            cumulative_[static_cast<std::size_t>(j) + 1] = sum;
            left = right;
        }
        for (double& c : cumulative_)
            c /= sum;
    }
    double operator()(double x) const
    {
        const double at = std::clamp((x - kViewFrom) / width_, 0.0, double(cumulative_.size() - 1));
        const auto j = std::min(static_cast<std::size_t>(at), cumulative_.size() - 2);
        const double t = at - static_cast<double>(j);
        return cumulative_[j] + t * (cumulative_[j + 1] - cumulative_[j]);
    }

private:
    double width_;
    std::vector<double> cumulative_;
};

struct Row {
    const char* name;
    int slits, centimetres;
    model::Light light;
};

// gtest names a row by its name, not its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The lengths every row takes: a 20 um wide, d 80 um apart, 633 nm.
constexpr int kWidth = 20, kSeparation = 80, kWavelength = 633;
// The wavelength slider counts nanometres above 400.
constexpr int kWavelengthPosition = kWavelength - 400;

struct Fault {
    int power = 2;                    // the envelope's
    double separation = kSeparation;  // micrometres
    bool otherLamp = false;           // A for D65 and D65 for A
};

Distribution expected(const Row& row, const Fault& fault = {})
{
    const double a = kWidth * 1e-6, d = fault.separation * 1e-6, distance = row.centimetres / 100.0;
    if (row.light == model::Light::monochromatic)
        return Distribution(
            [&](double x) {
                return intensity(a, d, row.slits, kWavelength * 1e-9 * distance, x, fault.power);
            },
            1 << 20);
    // White light: each wavelength's pattern weighted by the lamp's
    // spectrum times the eye's sensitivity, every 5 nm from 380 nm.
    const bool lampA = (row.light == model::Light::incandescentA) != fault.otherLamp;
    const model::cie::Table& spectrum = lampA ? model::cie::a : model::cie::d65;
    return Distribution(
        [&](double x) {
            double sum = 0;
            for (std::size_t i = 0; i < spectrum.size(); ++i)
                sum += spectrum[i] * model::cie::yBar[i] *
                       intensity(a, d, row.slits, (380 + 5.0 * double(i)) * 1e-9 * distance, x, fault.power);
            return sum;
        },
        1 << 17);
}

std::vector<double> photonsOf(const model::PhotonSampler& sampler, std::uint64_t seed)
{
    model::PhotonRandom random(seed);
    std::vector<double> x(kPhotons);
    for (double& place : x)
        place = sampler.draw(random).x;
    return x;
}

model::PhotonSampler samplerOf(const Row& row)
{
    return model::PhotonSampler({row.slits, row.centimetres, row.light},
                                {kWidth, kSeparation, kWavelengthPosition}, {kViewFrom, kViewTo});
}

class PhotonStatistics : public testing::TestWithParam<Row> {};

TEST_P(PhotonStatistics, MillionPhotonsFollowThePatternForNineteenSeedsOfTwenty)
{
    const model::PhotonSampler sampler = samplerOf(GetParam());
    ASSERT_TRUE(sampler.canDraw());
    const Distribution cdf = expected(GetParam());
    int passed = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        std::vector<double> x = photonsOf(sampler, static_cast<std::uint64_t>(seed));
        const double p = kolmogorov::pValue(kolmogorov::distance(x, std::cref(cdf)), kPhotons);
        passed += p >= kLevel;
        RecordProperty("p_seed_" + std::to_string(seed), std::to_string(p));
    }
    EXPECT_GE(passed, kSeeds - 1);
}

// The test's power: the same photons against a pattern that is wrong in
// one way are refused, seed after seed.
TEST_P(PhotonStatistics, TheSameTestRefusesAWrongPattern)
{
    const Row& row = GetParam();
    const model::PhotonSampler sampler = samplerOf(row);
    std::vector<std::pair<std::string, Fault>> faults = {{"sinc for sinc squared", {1, kSeparation, false}}};
    if (row.slits >= 2)
        faults.push_back({"d of 84 um for 80", {2, 84, false}});
    if (row.light != model::Light::monochromatic)
        faults.push_back({"the other lamp", {2, kSeparation, true}});
    for (const auto& [name, fault] : faults) {
        const Distribution wrong = expected(row, fault);
        for (int seed = 1; seed <= 3; ++seed) {
            std::vector<double> x = photonsOf(sampler, static_cast<std::uint64_t>(seed));
            EXPECT_LT(kolmogorov::pValue(kolmogorov::distance(x, std::cref(wrong)), kPhotons), kLevel)
                << name << ", seed " << seed;
        }
    }
}

// The strip's 594 columns: each one's share as the sampler states it is
// the pattern's, and a million photons' chi-squared per degree of freedom
// against them is near 1 (its spread for some 500 degrees is about 0.06).
TEST_P(PhotonStatistics, ColumnSharesAreThePatternsAndChiSquaredNearOne)
{
    const model::PhotonSampler sampler = samplerOf(GetParam());
    const Distribution cdf = expected(GetParam());
    model::PhotonHistogram histogram({kViewFrom, kViewTo}, 594);
    const std::vector<double> shares = histogram.expectedShares(sampler);
    const model::ColumnGrid grid({kViewFrom, kViewTo}, 594);
    double largest = 0;
    for (int c = 0; c < 594; ++c) {
        const model::ScreenSpan across = grid.spanOf(c);
        largest = std::max(largest, std::fabs(shares[std::size_t(c)] - (cdf(across.to) - cdf(across.from))));
    }
    EXPECT_LT(largest, 1e-5);
    EXPECT_NEAR(shares.back(), 1 - cdf(grid.spanOf(593).to), 1e-5);
    model::PhotonRandom random(11);
    for (std::size_t i = 0; i < kPhotons; ++i)
        histogram.add(sampler.draw(random).x);
    EXPECT_EQ(histogram.total(), kPhotons);
    const double chi = model::chiSquarePerDegree(histogram, shares);
    EXPECT_GT(chi, 0.75);
    EXPECT_LT(chi, 1.3);
}

INSTANTIATE_TEST_SUITE_P(Experiments, PhotonStatistics,
                         testing::Values(Row{"one_slit_50cm", 1, 50, model::Light::monochromatic},
                                         Row{"one_slit_300cm", 1, 300, model::Light::monochromatic},
                                         Row{"two_slits_50cm", 2, 50, model::Light::monochromatic},
                                         Row{"two_slits_100cm_the_window_s_own", 2, 100,
                                             model::Light::monochromatic},
                                         Row{"two_slits_300cm", 2, 300, model::Light::monochromatic},
                                         Row{"five_slits_50cm", 5, 50, model::Light::monochromatic},
                                         Row{"five_slits_300cm", 5, 300, model::Light::monochromatic},
                                         Row{"twenty_slits_50cm", 20, 50, model::Light::monochromatic},
                                         Row{"twenty_slits_300cm", 20, 300, model::Light::monochromatic},
                                         Row{"two_slits_100cm_d65", 2, 100, model::Light::daylightD65},
                                         Row{"five_slits_50cm_d65", 5, 50, model::Light::daylightD65},
                                         Row{"twenty_slits_300cm_d65", 20, 300, model::Light::daylightD65},
                                         Row{"two_slits_100cm_lamp_a", 2, 100, model::Light::incandescentA}),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

// SciPy 1.10's scipy.stats.kstwobign.sf at these points, and its 1 % point.
TEST(Kolmogorov, SurvivalIsScipysKstwobign)
{
    EXPECT_NEAR(kolmogorov::survival(0.5), 0.9639452436648751, 1e-12);
    EXPECT_NEAR(kolmogorov::survival(1.0), 0.26999967167735456, 1e-12);
    EXPECT_NEAR(kolmogorov::survival(1.3581), 0.0499996304316674, 1e-12);
    EXPECT_NEAR(kolmogorov::survival(1.6276236115189504), 0.01, 1e-12);
}

}  // namespace
