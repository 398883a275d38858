// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/series_plot.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "chart/chart.hpp"

namespace {

// Turns a series and its optional fit into axes, curves and residuals for the chart. The ranges
// are found first, error bars included, because the fitted line is drawn from one end of the x
// axis to the other. Curves and residuals are handed over on each call, even when empty, so a call
// with no points and no fit wipes what an earlier one drew.
const QColor kPointColour(20, 60, 160);
const QColor kLineColour(200, 40, 40);
// The residuals' band is dark: their points light.
const QColor kResidualColour(255, 180, 60);

// A tick step of 1, 2 or 5 times a power of ten giving about five steps.
double niceStep(double span)
{
    // A span of 12 gives 2.4, hence a step of 5; a span of 35 gives 7, past 5, hence 10. The span
    // must be above zero for the logarithm, which rangeOf() sees to.
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough)
            return m * power;
    return 10 * power;
}

// From zero (or below it, for values below zero) to a whole step beyond.
std::pair<double, double> rangeOf(double low, double high)
{
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    // With no points, or all of them at zero, the range becomes 0 to 1.
    if (!(high > low))
        high = low + 1;
    const double step = niceStep(high - low);
    // The 0.05 keeps the largest value off the edge: with a step of 2, a high of 9.8 ends the axis
    // at 10, but a high of 10 ends it at 12.
    return {std::floor(low / step) * step, std::ceil(high / step + 0.05) * step};
}

}  // namespace

void plotSeries(chart::Chart& chart, std::span<const pattern::LinePoint> points,
                const std::optional<pattern::LineFit>& fit)
{
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    for (const pattern::LinePoint& p : points) {
        xLow = std::min(xLow, p.x - p.xUncertainty.value_or(0));
        xHigh = std::max(xHigh, p.x + p.xUncertainty.value_or(0));
        yLow = std::min(yLow, p.y - p.yUncertainty.value_or(0));
        yHigh = std::max(yHigh, p.y + p.yUncertainty.value_or(0));
    }
    const auto [x0, x1] = rangeOf(xLow, xHigh);
    const auto [y0, y1] = rangeOf(yLow, yHigh);
    chart.setBottomMinimum(x0);
    chart.setBottomMaximum(x1);
    chart.setBottomIncrement(niceStep(x1 - x0));
    chart.setLeftMinimum(y0);
    chart.setLeftMaximum(y1);
    chart.setLeftIncrement(niceStep(y1 - y0));
    chart.restoreAxes();

    QList<chart::KeptCurve> curves;
    chart::KeptCurve dots;
    dots.colour = kPointColour;
    dots.dots = true;
    dots.label = QCoreApplication::translate("SeriesPlot", "mesures");
    dots.legend = dots.label;
    for (const pattern::LinePoint& p : points) {
        dots.points.append({p.x, p.y});
        // Each bar a curve of its own: two points, one stroke.
        const auto bar = [](QPointF from, QPointF to) {
            chart::KeptCurve stroke;
            stroke.points = {from, to};
            stroke.colour = kPointColour;
            return stroke;
        };
        if (p.yUncertainty)
            curves.append(bar({p.x, p.y - *p.yUncertainty}, {p.x, p.y + *p.yUncertainty}));
        if (p.xUncertainty)
            curves.append(bar({p.x - *p.xUncertainty, p.y}, {p.x + *p.xUncertainty, p.y}));
    }
    curves.append(dots);
    chart::Residuals residuals;
    if (fit) {
        chart::KeptCurve line;
        line.colour = kLineColour;
        line.label = QCoreApplication::translate("SeriesPlot", "droite ajustée");
        line.legend = line.label;
        line.points = {{x0, fit->at(x0)}, {x1, fit->at(x1)}};
        curves.append(line);
        residuals.colour = kResidualColour;
        residuals.label = QCoreApplication::translate("SeriesPlot", "résidus");
        // Residual k belongs to point k, so the points must be the ones the line was fitted to, in
        // the same order; the shorter list ends the loop.
        for (std::size_t k = 0; k < points.size() && k < fit->residuals.size(); ++k)
            residuals.points.append({points[k].x, fit->residuals[k]});
    }
    chart.setKeptCurves(curves);
    chart.setResiduals(residuals);
}
