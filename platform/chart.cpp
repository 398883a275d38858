// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart.hpp"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/colour.hpp"
#include "platform/layout_units.hpp"

namespace platform {

LineSeries::LineSeries(QLineSeries* series, QObject* parent) : QObject(parent), series_(series) {}

void LineSeries::Clear()
{
    points_.clear();
    scheduleRefresh();
}

void LineSeries::AddXY(double x, double y)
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

void LineSeries::setSeriesColour(model::ColourValue colour)
{
    colour_ = toQColor(colour);
    scheduleRefresh();
}

model::ColourValue LineSeries::seriesColour() const { return fromQColor(colour_); }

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
    if (series_->color() != colour_)
        series_->setColor(colour_);
    // One replace costs one update of the chart; per-point appends cost one each.
    series_->replace(points_);
}

// Built around our own chart: the view's default one would be released,
// not deleted, when replaced.
Chart::Chart(QWidget* parent) : QChartView(new QChart, parent)
{
    QChart* const chart = this->chart();
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 2, 8, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundBrush(palette().window());
    chart->setPlotAreaBackgroundVisible(true);

    auto* line = new QLineSeries;
    line->setPointsVisible(false);
    chart->addSeries(line);
    bottomAxis_ = new QValueAxis;
    leftAxis_ = new QValueAxis;
    chart->addAxis(bottomAxis_, Qt::AlignBottom);
    chart->addAxis(leftAxis_, Qt::AlignLeft);
    line->attachAxis(bottomAxis_);
    line->attachAxis(leftAxis_);
    series_ = new LineSeries(line, this);

    for (QValueAxis* axis : {bottomAxis_, leftAxis_}) {
        axis->setLabelFormat(QStringLiteral("%g"));
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setLabelsColor(palette().color(QPalette::WindowText));
    }
    // The value axis shows no line of its own, and its grid lines fall
    // midway between its labels.
    leftAxis_->setLineVisible(false);
    leftAxis_->setGridLineVisible(false);
    leftAxis_->setMinorTickCount(1);
    leftAxis_->setMinorGridLineVisible(true);

    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setRenderHint(QPainter::Antialiasing, false);
    setRubberBand(QChartView::RectangleRubberBand);
    // A sweep changes the whole curve: repaint the whole view, which also
    // leaves no remnants of the previous curve at the plot's edges.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    bottomAxis_->setLabelsFont(font());
    leftAxis_->setLabelsFont(font());
    setPlotAreaColor(plotAreaColor_);
    setGridColor(gridColor_);
    setSeriesColor(Qt::white);
    restoreAxes();
}

QString Chart::titleText() const { return chart()->title(); }
void Chart::setTitleText(const QString& text) { chart()->setTitle(text); }
QColor Chart::titleColor() const { return chart()->titleBrush().color(); }
void Chart::setTitleColor(const QColor& colour) { chart()->setTitleBrush(colour); }
QFont Chart::titleFont() const { return chart()->titleFont(); }
void Chart::setTitleFont(const QFont& font) { chart()->setTitleFont(layoutFont(font)); }

// The foot line stands under the plotting area, as the horizontal axis's title.
QString Chart::footText() const { return bottomAxis_->titleText(); }
void Chart::setFootText(const QString& text) { bottomAxis_->setTitleText(text); }
QColor Chart::footColor() const { return bottomAxis_->titleBrush().color(); }
void Chart::setFootColor(const QColor& colour) { bottomAxis_->setTitleBrush(colour); }
QFont Chart::footFont() const { return bottomAxis_->titleFont(); }
void Chart::setFootFont(const QFont& font) { bottomAxis_->setTitleFont(layoutFont(font)); }

void Chart::setPlotAreaColor(const QColor& colour)
{
    plotAreaColor_ = colour;
    chart()->setPlotAreaBackgroundBrush(colour);
}

void Chart::setGridColor(const QColor& colour)
{
    gridColor_ = colour;
    bottomAxis_->setGridLinePen(QPen(colour, 0));
    leftAxis_->setMinorGridLinePen(QPen(colour, 0));
}

// A stored axis setting: the axes show the new fixed range at once.
void Chart::setAxisSetting(double& setting, double value)
{
    setting = value;
    restoreAxes();
}
void Chart::setBottomMinimum(double v) { setAxisSetting(bottom_.minimum, v); }
void Chart::setBottomMaximum(double v) { setAxisSetting(bottom_.maximum, v); }
void Chart::setBottomIncrement(double v) { setAxisSetting(bottom_.increment, v); }
void Chart::setLeftMinimum(double v) { setAxisSetting(left_.minimum, v); }
void Chart::setLeftMaximum(double v) { setAxisSetting(left_.maximum, v); }
void Chart::setLeftIncrement(double v) { setAxisSetting(left_.increment, v); }

QColor Chart::seriesColor() const { return toQColor(series_->seriesColour()); }

void Chart::setSeriesColor(const QColor& colour)
{
    series_->setSeriesColour(fromQColor(colour));
    series_->refresh();
}

void Chart::applyAxis(QValueAxis* axis, const AxisSettings& settings)
{
    axis->setRange(settings.minimum, settings.maximum);
    // Labels at the smallest multiple of the increment that leaves room for
    // them: at most ten intervals across the axis.
    const double span = settings.maximum - settings.minimum;
    const double multiple = settings.increment > 0 ? std::ceil(span / settings.increment / 10 - 1e-9) : 1;
    axis->setTickInterval(settings.increment > 0 ? settings.increment * std::max(1.0, multiple) : span);
}

void Chart::restoreAxes()
{
    chart()->zoomReset();
    applyAxis(bottomAxis_, bottom_);
    applyAxis(leftAxis_, left_);
}

QPointF Chart::bottomRange() const { return {bottomAxis_->min(), bottomAxis_->max()}; }
QPointF Chart::leftRange() const { return {leftAxis_->min(), leftAxis_->max()}; }

void Chart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        bottomAxis_->setLabelsFont(font());
        leftAxis_->setLabelsFont(font());
    }
    QChartView::changeEvent(event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        restoreAxes();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

}  // namespace platform
