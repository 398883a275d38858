// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/line_series.hpp"

#include <algorithm>
#include <utility>

#include "chart/chart.hpp"

namespace chart {

LineSeries::LineSeries(Chart* chart) : QObject(chart), chart_(chart) {}

void LineSeries::clear()
{
    points_.clear();
    scheduleRefresh();
}

void LineSeries::append(double x, double y)
{
    if (points_.isEmpty() || x >= points_.constLast().x()) {
        points_.append({x, y});
    } else {
        const auto at = std::upper_bound(points_.begin(), points_.end(), x,
                                         [](double value, const QPointF& p) { return value < p.x(); });
        points_.insert(at, {x, y});
    }
    scheduleRefresh();
}

void LineSeries::setPoints(QList<QPointF> points)
{
    const auto byX = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    if (!std::is_sorted(points.cbegin(), points.cend(), byX))
        std::stable_sort(points.begin(), points.end(), byX);
    points_ = std::move(points);
    scheduleRefresh();
}

void LineSeries::setColour(const QColor& colour)
{
    colour_ = colour;
    scheduleRefresh();
}

void LineSeries::scheduleRefresh()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // Once the running handler has returned: one refresh for a whole sweep.
    QMetaObject::invokeMethod(this, &LineSeries::refresh, Qt::QueuedConnection);
}

void LineSeries::refresh()
{
    if (!refreshPending_)
        return;
    refreshPending_ = false;
    chart_->seriesChanged();
}

}  // namespace chart
