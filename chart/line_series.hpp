// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>

namespace chart {

class Chart;

// The chart's one line: points kept sorted by x, drawn in one colour. A
// sweep's changes are recorded here and reach the chart in one refresh once
// the running handler has returned.
class LineSeries : public QObject {
    Q_OBJECT
public:
    void clear();
    // A point whose x is not below the last one's goes at the end.
    void append(double x, double y);
    void setColour(const QColor& colour);
    // All the points at once, in place of those there were; put in order of
    // x first if they are not.
    void setPoints(QList<QPointF> points);

    QColor colour() const { return colour_; }
    const QList<QPointF>& points() const { return points_; }
    int count() const { return static_cast<int>(points_.size()); }

    // Hands what was recorded to the chart now instead of after the handler.
    void refresh();

private:
    friend class Chart;
    explicit LineSeries(Chart* chart);
    void scheduleRefresh();

    Chart* chart_;
    QList<QPointF> points_;
    QColor colour_ = Qt::white;
    bool refreshPending_ = false;
};

}  // namespace chart
