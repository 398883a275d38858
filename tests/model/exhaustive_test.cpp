// SPDX-License-Identifier: GPL-3.0-or-later
// Every slit-width and wavelength position of the sliders.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/extended.hpp"
#include "model/intensity.hpp"
#include "support/recorders.hpp"

namespace {

using testing_support::runSweep;

TEST(EverySetting, SampleCountsAndSamplesAtTheCentre)
{
    int thousand = 0, thousandAndOne = 0;
    std::set<std::pair<int, int>> centred;
    for (int width = 10; width <= 100; ++width)
        for (int position = 0; position <= 350; ++position) {
            const auto r = runSweep(width, 50, position);
            const auto n = r.curve.points.size();
            thousand += n == 1000;
            thousandAndOne += n == 1001;
            ASSERT_TRUE(n == 1000 || n == 1001) << width << " um, position " << position;
            ASSERT_EQ(r.curve.points.front().x, -static_cast<double>(r.state.xmax) * 1000);
            for (const auto& p : r.curve.points)
                if (p.x == 0.0) {
                    centred.insert({width, position});
                    ASSERT_EQ(p.y, 1.0);
                }
        }
    if (!model::kExactExtended)
        GTEST_SKIP() << "counts are pinned for the extended format only";
    EXPECT_EQ(thousand, 16095);
    EXPECT_EQ(thousandAndOne, 15846);
    EXPECT_EQ(centred.size(), 47u);
    EXPECT_TRUE(centred.count({14, 194}));
    EXPECT_TRUE(centred.count({21, 57}));
}

// The double-precision shortcut in calc must give exactly the extended result.
class ShortcutIsExact : public ::testing::TestWithParam<int> {};

TEST_P(ShortcutIsExact, ForEveryWidthAndWavelength)
{
    if (!model::kExactExtended)
        GTEST_SKIP() << "bit-exact comparison needs the extended format";
    const int separation = GetParam();
    long mismatches = 0;
    for (int width = 10; width <= 100; ++width)
        for (int position = 0; position <= 350; ++position) {
            const auto r = runSweep(width, separation, position);
            for (const auto& p : r.curve.points) {
                const float x = static_cast<float>(p.x / 1000);
                const float exact = model::calcExtended(x, r.state.a, r.state.d, r.state.lamb);
                if (static_cast<float>(p.y) != exact && ++mismatches < 5)
                    ADD_FAILURE() << width << " um, position " << position << ", x = " << p.x << " mm";
            }
        }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Separations, ShortcutIsExact, ::testing::Values(0, 1, 50, 99, 100));

}  // namespace
