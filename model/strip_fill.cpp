// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/strip_fill.hpp"

#include <algorithm>

namespace model {

namespace {

constexpr ColourValue kNoLight = 0x00000000;

}  // namespace

void fillUnstrokedColumns(std::span<const Sample> samples, FringeStrip& strip)
{
    const int width = strip.width();
    if (samples.empty()) {
        for (int column = 0; column < width; ++column)
            paintColumn(strip, column, kNoLight);
        return;
    }

    // Beyond the sweep's range on either side.
    for (int column = 0; column < std::min(samples.front().column, width); ++column)
        paintColumn(strip, column, kNoLight);
    for (int column = std::max(samples.back().column + 1, 0); column < width; ++column)
        paintColumn(strip, column, kNoLight);

    // Between two neighbouring samples more than one column apart.
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        const Sample& left = samples[k];
        const Sample& right = samples[k + 1];
        const int from = std::max(left.column + 1, 0);
        const int to = std::min(right.column, width);
        if (from >= to)
            continue;
        const double leftPlace = unroundedStripColumn(left.x, width);
        const double rightPlace = unroundedStripColumn(right.x, width);
        for (int column = from; column < to; ++column)
            paintColumn(strip, column, column - leftPlace <= rightPlace - column ? left.colour : right.colour);
    }
}

}  // namespace model
