// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/strip_fill.hpp"

#include <algorithm>
#include <vector>

#include "model/colour.hpp"

namespace model {

namespace {

constexpr ColourValue kNoLight = 0x00000000;

// The sample's position as the sweep held it: the curve's millimetres are
// that float times 1000, exactly.
float sampleX(const CurvePoint& point) { return static_cast<float>(point.xMillimetres / 1000.0); }

void paintColumn(FringeStrip& strip, int column, ColourValue colour)
{
    strip.setPenColour(colour);
    strip.moveTo(column, 0);
    strip.lineTo(column, strip.height());
}

}  // namespace

void fillUnstrokedColumns(std::span<const CurvePoint> points, int wavelengthPosition, FringeStrip& strip)
{
    const int width = strip.width();
    if (points.empty()) {
        for (int column = 0; column < width; ++column)
            paintColumn(strip, column, kNoLight);
        return;
    }
    const WavelengthColour strokeColour(wavelengthPosition);
    std::vector<int> columns(points.size());
    std::transform(points.begin(), points.end(), columns.begin(),
                   [width](const CurvePoint& p) { return stripColumn(sampleX(p), width); });

    // Beyond the sweep's range on either side.
    for (int column = 0; column < std::min(columns.front(), width); ++column)
        paintColumn(strip, column, kNoLight);
    for (int column = std::max(columns.back() + 1, 0); column < width; ++column)
        paintColumn(strip, column, kNoLight);

    // Between two neighbouring samples more than one column apart.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const int from = std::max(columns[k] + 1, 0);
        const int to = std::min(columns[k + 1], width);
        if (from >= to)
            continue;
        const double left = unroundedStripColumn(sampleX(points[k]), width);
        const double right = unroundedStripColumn(sampleX(points[k + 1]), width);
        for (int column = from; column < to; ++column) {
            const CurvePoint& nearer = column - left <= right - column ? points[k] : points[k + 1];
            paintColumn(strip, column, strokeColour.at(static_cast<float>(nearer.intensity)));
        }
    }
}

}  // namespace model
