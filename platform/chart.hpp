// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

#include "model/colour.hpp"

class QLineSeries;
class QValueAxis;

namespace platform {

class Chart;

// The chart's one line: points kept sorted by x, drawn in one colour. A
// sweep's changes are recorded here and reach the chart in one refresh once
// the running handler has returned.
class LineSeries : public QObject {
    Q_OBJECT
public:
    void Clear();
    // A point whose x is not below the last one's goes at the end.
    void AddXY(double x, double y);
    void setSeriesColour(model::ColourValue colour);

    model::ColourValue seriesColour() const;
    const QList<QPointF>& points() const { return points_; }
    int Count() const { return static_cast<int>(points_.size()); }

    // Hands what was recorded to the chart now instead of after the handler.
    void refresh();

private:
    friend class Chart;
    LineSeries(QLineSeries* series, QObject* parent);
    void scheduleRefresh();

    QLineSeries* series_;
    QList<QPointF> points_;
    QColor colour_ = Qt::white;
    bool refreshPending_ = false;
};

// A flat chart with one line series and fixed axes that never follow the
// data. Dragging a rectangle zooms into it; a right click restores the axes.
class Chart : public QChartView {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont)
    Q_PROPERTY(QString footText READ footText WRITE setFootText)
    Q_PROPERTY(QColor footColor READ footColor WRITE setFootColor)
    Q_PROPERTY(QFont footFont READ footFont WRITE setFootFont)
    Q_PROPERTY(QColor plotAreaColor READ plotAreaColor WRITE setPlotAreaColor)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor)
    Q_PROPERTY(double bottomMinimum READ bottomMinimum WRITE setBottomMinimum)
    Q_PROPERTY(double bottomMaximum READ bottomMaximum WRITE setBottomMaximum)
    Q_PROPERTY(double bottomIncrement READ bottomIncrement WRITE setBottomIncrement)
    Q_PROPERTY(double leftMinimum READ leftMinimum WRITE setLeftMinimum)
    Q_PROPERTY(double leftMaximum READ leftMaximum WRITE setLeftMaximum)
    Q_PROPERTY(double leftIncrement READ leftIncrement WRITE setLeftIncrement)
    Q_PROPERTY(QColor seriesColor READ seriesColor WRITE setSeriesColor)
public:
    explicit Chart(QWidget* parent = nullptr);

    LineSeries* series() const { return series_; }

    QString titleText() const;
    void setTitleText(const QString& text);
    QColor titleColor() const;
    void setTitleColor(const QColor& colour);
    QFont titleFont() const;
    void setTitleFont(const QFont& font);
    QString footText() const;
    void setFootText(const QString& text);
    QColor footColor() const;
    void setFootColor(const QColor& colour);
    QFont footFont() const;
    void setFootFont(const QFont& font);
    QColor plotAreaColor() const { return plotAreaColor_; }
    void setPlotAreaColor(const QColor& colour);
    QColor gridColor() const { return gridColor_; }
    void setGridColor(const QColor& colour);

    double bottomMinimum() const { return bottom_.minimum; }
    void setBottomMinimum(double v);
    double bottomMaximum() const { return bottom_.maximum; }
    void setBottomMaximum(double v);
    double bottomIncrement() const { return bottom_.increment; }
    void setBottomIncrement(double v);
    double leftMinimum() const { return left_.minimum; }
    void setLeftMinimum(double v);
    double leftMaximum() const { return left_.maximum; }
    void setLeftMaximum(double v);
    double leftIncrement() const { return left_.increment; }
    void setLeftIncrement(double v);

    QColor seriesColor() const;
    void setSeriesColor(const QColor& colour);

    // Back to the fixed ranges after a zoom.
    void restoreAxes();

    // The ranges the axes show now.
    QPointF bottomRange() const;
    QPointF leftRange() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Axis labels follow the control's font, like the rest of the window.
    void changeEvent(QEvent* event) override;

private:
    struct AxisSettings {
        double minimum, maximum, increment;
    };
    void applyAxis(QValueAxis* axis, const AxisSettings& settings);
    void setAxisSetting(double& setting, double value);

    QValueAxis* bottomAxis_;
    QValueAxis* leftAxis_;
    LineSeries* series_;
    AxisSettings bottom_{-100, 100, 2};
    AxisSettings left_{0, 1, 0.1};
    QColor plotAreaColor_ = Qt::black;
    QColor gridColor_ = Qt::gray;
};

}  // namespace platform
