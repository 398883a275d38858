// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "chart/plot_items.hpp"
#include "fit/line_fit.hpp"

namespace chart {
class Chart;
}

// A series on a chart: each point a dot with its error bars (±u(x) and
// ±u(y), where given), the fitted line across the axes, and the residuals
// at the chart's foot; the axes from zero (a line through the origin is
// seen to pass there) to a little beyond the largest values.
void plotSeries(chart::Chart& chart, std::span<const pattern::LinePoint> points,
                const std::optional<pattern::LineFit>& fit);
