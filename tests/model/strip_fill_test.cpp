// SPDX-License-Identifier: GPL-3.0-or-later
// The strip shows the current pattern only: columns a sweep's strokes leave
// out are filled from the sweep itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/colour.hpp"
#include "model/strip_fill.hpp"
#include "support/recorders.hpp"

namespace {

using testing_support::runSweep;

struct Setting {
    const char* name;
    int width, separation, wavelength;
    int filledBetween;  // columns between samples that no stroke reached
    int dark;           // columns beyond the sweep's range
};

// The colour a column should show, found the slow way: the sample whose
// unrounded column lies nearest, over all samples; no light outside the
// columns of the first and last samples.
model::ColourValue nearestStroke(const std::vector<model::CurvePoint>& points, int wavelength, int column,
                                 int width, int firstColumn, int lastColumn)
{
    if (column < firstColumn || column > lastColumn)
        return 0;
    double best = std::numeric_limits<double>::infinity();
    double intensity = 0;
    for (const auto& p : points) {
        const double distance = std::fabs(width * p.xMillimetres / 1000.0 * 5.0 + width / 2.0 - column);
        if (distance < best) {
            best = distance;
            intensity = p.intensity;
        }
    }
    return model::colorlamb(wavelength, static_cast<float>(intensity));
}

class StripFill : public ::testing::TestWithParam<Setting> {};

TEST_P(StripFill, EveryColumnShowsThisSweepOnly)
{
    const Setting s = GetParam();
    auto result = runSweep(s.width, s.separation, s.wavelength);
    const auto strokes = result.strip.painted;
    const int firstColumn = result.strip.strokeColumns.front();
    const int lastColumn = result.strip.strokeColumns.back();
    const auto points = result.curve.curvePoints();

    model::fillUnstrokedColumns(points, s.wavelength, result.strip);

    int filled = 0, dark = 0;
    for (int column = 0; column < 594; ++column) {
        ASSERT_TRUE(result.strip.painted.count(column)) << "column " << column << " left unpainted";
        const model::ColourValue shown = result.strip.painted.at(column);
        if (const auto stroke = strokes.find(column); stroke != strokes.end()) {
            EXPECT_EQ(shown, stroke->second) << "stroke on column " << column << " changed";
            continue;
        }
        EXPECT_EQ(shown, nearestStroke(points, s.wavelength, column, 594, firstColumn, lastColumn))
            << "column " << column;
        ++(column < firstColumn || column > lastColumn ? dark : filled);
    }
    EXPECT_EQ(filled, s.filledBetween);
    EXPECT_EQ(dark, s.dark);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StripFill,
    ::testing::Values(Setting{"stored_12um_633nm", 12, 50, 233, 0, 0},
                      Setting{"widest_10um_750nm", 10, 50, 350, 150, 0},
                      Setting{"widest_single_slit", 10, 0, 350, 150, 0},
                      Setting{"narrowest_100um_400nm", 100, 50, 0, 0, 261 + 260},
                      Setting{"20um_633nm", 20, 50, 233, 0, 15 + 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StripFill, NoSamplesLeavesTheStripDark)
{
    testing_support::StripRecorder strip(5, 3);
    model::fillUnstrokedColumns({}, 233, strip);
    ASSERT_EQ(strip.painted.size(), 5u);
    for (const auto& [column, colour] : strip.painted)
        EXPECT_EQ(colour, 0u) << column;
}

// A column between two samples takes the nearer one, not the one on its left.
TEST(StripFill, GapTakesTheNearerSample)
{
    testing_support::StripRecorder strip(10, 2);
    // Strip of 10 columns spans -100..100 mm, 20 mm a column: samples at
    // columns 2.0 and 5.4 leave 3 (nearer the left) and 4 (nearer the right).
    const std::vector<model::CurvePoint> points = {{-60.0, 0.25f}, {8.0, 1.0f}};
    model::fillUnstrokedColumns(points, 233, strip);
    EXPECT_EQ(strip.painted.at(3), model::colorlamb(233, 0.25f));
    EXPECT_EQ(strip.painted.at(4), model::colorlamb(233, 1.0f));
    EXPECT_EQ(strip.painted.at(1), 0u);
    EXPECT_EQ(strip.painted.at(9), 0u);
    EXPECT_FALSE(strip.painted.count(2));  // the strokes are the sweep's to paint
    EXPECT_FALSE(strip.painted.count(5));
}

}  // namespace
