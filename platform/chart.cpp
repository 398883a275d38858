// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart.hpp"

#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <qdrawutil.h>

#include "platform/axis_labels.hpp"
#include "platform/colour.hpp"
#include "platform/layout_units.hpp"

namespace platform {

namespace {

// Around the chart: a lowered outer bevel and a raised inner one.
constexpr int kBevel = 2;
constexpr int kMargin = 4;  // between the bevel and the captions
constexpr int kTickLength = 4;
// Labels leave room when each is this many times its own size from the next.
constexpr double kLabelRoom = 1.5;

}  // namespace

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
    chart_->seriesChanged();
}

Chart::Chart(QWidget* parent) : QFrame(parent), series_(new LineSeries(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    title_.colour = palette().color(QPalette::WindowText);
    foot_.colour = palette().color(QPalette::WindowText);
    // The curve's pen: two pixels wide, square ends, not smoothed.
    curvePen_ = QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

Chart::~Chart() = default;

void Chart::setTitleText(const QString& text)
{
    title_.text = text;
    invalidateBackground();
}
void Chart::setTitleColour(const QColor& colour)
{
    title_.colour = colour;
    invalidateBackground();
}
void Chart::setTitleFont(const QFont& font)
{
    title_.font = layoutFont(font);
    invalidateBackground();
}
void Chart::setFootText(const QString& text)
{
    foot_.text = text;
    invalidateBackground();
}
void Chart::setFootColour(const QColor& colour)
{
    foot_.colour = colour;
    invalidateBackground();
}
void Chart::setFootFont(const QFont& font)
{
    foot_.font = layoutFont(font);
    invalidateBackground();
}
void Chart::setPlotAreaColour(const QColor& colour)
{
    plotAreaColour_ = colour;
    invalidateBackground();
}
void Chart::setGridColour(const QColor& colour)
{
    gridColour_ = colour;
    invalidateBackground();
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

QColor Chart::seriesColour() const { return toQColor(series_->seriesColour()); }

void Chart::setSeriesColour(const QColor& colour)
{
    series_->setSeriesColour(fromQColor(colour));
    series_->refresh();
}

void Chart::setPlotColumns(int left, int width)
{
    plotLeft_ = left;
    plotWidth_ = width;
    invalidateBackground();
}

QRect Chart::plotArea() const
{
    ensureLaidOut();
    return plot_;
}

QList<double> Chart::bottomLabels() const
{
    ensureLaidOut();
    return bottomLabels_;
}

QList<double> Chart::leftLabels() const
{
    ensureLaidOut();
    return leftLabels_;
}

void Chart::restoreAxes()
{
    zoomTo(QRectF(QPointF(bottom_.minimum, left_.minimum), QPointF(bottom_.maximum, left_.maximum)));
}

void Chart::zoomTo(const QRectF& values)
{
    view_ = values.normalized();
    invalidateBackground();
}

bool Chart::isZoomed() const
{
    return view_ != QRectF(QPointF(bottom_.minimum, left_.minimum), QPointF(bottom_.maximum, left_.maximum));
}

QPointF Chart::pixelOf(QPointF value) const
{
    ensureLaidOut();
    const double x = plot_.left() + (value.x() - view_.left()) / view_.width() * (plot_.width() - 1);
    const double y = plot_.bottom() - (value.y() - view_.top()) / view_.height() * (plot_.height() - 1);
    return {x, y};
}

QPointF Chart::valueAt(QPointF pixel) const
{
    ensureLaidOut();
    const double x = view_.left() + (pixel.x() - plot_.left()) / (plot_.width() - 1) * view_.width();
    const double y = view_.top() + (plot_.bottom() - pixel.y()) / (plot_.height() - 1) * view_.height();
    return {x, y};
}

void Chart::seriesChanged()
{
    curvePen_.setColor(series_->colour_);
    curveValid_ = false;
    update();
}

// Settings arrive one by one while the layout is built: the work waits for
// the next paint, or for the first question about where things are.
void Chart::invalidateBackground()
{
    laidOut_ = false;
    backgroundValid_ = false;
    curveValid_ = false;
    keptValid_ = false;
    update();
}

void Chart::ensureLaidOut() const
{
    if (!laidOut_)
        const_cast<Chart*>(this)->layOut();
}

QString Chart::labelText(double value) const { return locale().toString(value, 'g', 12); }

// Where the plotting area lies, and which labels the axes show.
void Chart::layOut()
{
    laidOut_ = true;
    const QFontMetrics labels(font());
    const int titleHeight = title_.text.isEmpty() ? 0 : QFontMetrics(title_.font).height();
    const int footHeight = foot_.text.isEmpty() ? 0 : QFontMetrics(foot_.font).height();
    const int top = kBevel + kMargin + titleHeight + kMargin;
    const int bottom = height() - 1 - kBevel - kMargin / 2 - footHeight - 2 - labels.height() - kTickLength - 1;
    const int plotWidth = plotWidth_ >= 0 ? plotWidth_ : std::max(1, width() - plotLeft_ - 3 * kMargin);
    plot_ = QRect(QPoint(plotLeft_, top), QPoint(plotLeft_ + plotWidth, std::max(bottom, top + 1)));

    const auto widest = [&](double step) {
        const double span = view_.width();
        if (span / step > 1000)
            return std::numeric_limits<double>::infinity();
        int wide = 0;
        for (const double v : labelValues(view_.left(), view_.right(), step))
            wide = std::max(wide, labels.horizontalAdvance(labelText(v)));
        return kLabelRoom * wide;
    };
    const double bottomStep =
        labelStep(view_.left(), view_.right(), bottom_.increment, plot_.width() - 1, widest);
    bottomLabels_ = labelValues(view_.left(), view_.right(), bottomStep);

    const double tall = kLabelRoom * labels.height();
    const double leftStep = labelStep(view_.top(), view_.bottom(), left_.increment, plot_.height() - 1,
                                      [tall](double) { return tall; });
    leftLabels_ = labelValues(view_.top(), view_.bottom(), leftStep);
}

void Chart::drawBackground()
{
    const qreal ratio = devicePixelRatioF();
    background_ = QPixmap(size() * ratio);
    background_.setDevicePixelRatio(ratio);
    QPainter p(&background_);
    paintStatic(p);
    backgroundValid_ = true;
}

// Everything that stays from one sweep to the next.
void Chart::paintStatic(QPainter& p) const
{
    p.fillRect(rect(), palette().window());
    qDrawShadePanel(&p, rect(), palette(), /*sunken=*/true, 1);
    qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);

    // The title over the whole chart, the foot under the axis labels.
    const QFontMetrics labels(font());
    if (!title_.text.isEmpty()) {
        p.setFont(title_.font);
        p.setPen(title_.colour);
        p.drawText(QRect(0, kBevel + kMargin, width(), QFontMetrics(title_.font).height()),
                   Qt::AlignHCenter | Qt::AlignTop, title_.text);
    }
    const int labelTop = plot_.bottom() + 1 + kTickLength + 1;
    if (!foot_.text.isEmpty()) {
        p.setFont(foot_.font);
        p.setPen(foot_.colour);
        p.drawText(QRect(plot_.left(), labelTop + labels.height() + 2, plot_.width(),
                         QFontMetrics(foot_.font).height()),
                   Qt::AlignHCenter | Qt::AlignTop, foot_.text);
    }

    p.fillRect(plot_, plotAreaColour_);
    p.setPen(QPen(gridColour_, 0));
    for (const double x : bottomLabels_) {
        const int column = qRound(pixelOf({x, 0}).x());
        p.drawLine(column, plot_.top(), column, plot_.bottom());
    }
    // The value axis's grid lies midway between its labels.
    for (qsizetype i = 1; i < leftLabels_.size(); ++i) {
        const int row = qRound(pixelOf({0, (leftLabels_[i - 1] + leftLabels_[i]) / 2}).y());
        p.drawLine(plot_.left(), row, plot_.right(), row);
    }

    // The horizontal axis's line and ticks; the value axis has no line.
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 0));
    p.drawLine(plot_.left(), plot_.bottom() + 1, plot_.right(), plot_.bottom() + 1);
    p.setFont(font());
    for (const double x : bottomLabels_) {
        const int column = qRound(pixelOf({x, 0}).x());
        p.drawLine(column, plot_.bottom() + 1, column, plot_.bottom() + kTickLength);
        const QString text = labelText(x);
        const int wide = labels.horizontalAdvance(text);
        p.drawText(QRect(column - wide, labelTop, 2 * wide + 1, labels.height()), Qt::AlignHCenter | Qt::AlignTop,
                   text);
    }
    for (const double y : leftLabels_) {
        const int row = qRound(pixelOf({0, y}).y());
        p.drawText(QRect(0, row - labels.height() / 2, plot_.left() - kTickLength, labels.height()),
                   Qt::AlignRight | Qt::AlignVCenter, labelText(y));
    }
}

// The points within the horizontal range joined in x order, with the
// segment towards the first point beyond each end.
void Chart::layOutCurve()
{
    curveValid_ = true;
    curve_.clear();
    const QList<QPointF>& points = series_->points_;
    const auto byX = [](const QPointF& p, double x) { return p.x() < x; };
    auto first = std::lower_bound(points.begin(), points.end(), view_.left(), byX);
    auto last = std::upper_bound(points.begin(), points.end(), view_.right(),
                                 [](double x, const QPointF& p) { return x < p.x(); });
    if (first != points.begin())
        --first;
    if (last != points.end())
        ++last;
    if (last - first < 2)
        return;
    curve_.reserve(static_cast<std::size_t>(last - first - 1));
    QPointF from = pixelOf(*first);
    for (auto it = first + 1; it != last; ++it) {
        const QPointF to = pixelOf(*it);
        curve_.emplace_back(from, to);
        from = to;
    }
}

void Chart::paintEvent(QPaintEvent*)
{
    ensureLaidOut();
    if (!backgroundValid_ || background_.devicePixelRatio() != devicePixelRatioF())
        drawBackground();
    if (!curveValid_)
        layOutCurve();
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
    paintCurves(p);
    paintReadout(p);
    if (dragging_) {
        p.setClipping(false);
        p.setPen(QPen(Qt::white, 0, Qt::DotLine));
        p.drawRect(QRect(dragFrom_, dragTo_).normalized());
    }
}

// Marks and kept curves, then the live curve over them.
void Chart::paintCurves(QPainter& p)
{
    paintMarksAndKeptCurves(p);
    p.save();
    // The fixed axes always hold the whole curve: it overshoots the plot by
    // less than a sample step at most, and is not cut. A zoomed view cuts it
    // at the plotting area.
    if (isZoomed())
        p.setClipRect(plot_);
    p.setPen(curvePen_);
    p.drawLines(curve_.data(), static_cast<int>(curve_.size()));
    p.restore();
}

void Chart::paintPicture(QPainter& p)
{
    ensureLaidOut();
    if (!curveValid_)
        layOutCurve();
    paintStatic(p);
    paintCurves(p);
}

void Chart::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    invalidateBackground();
}

void Chart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::LocaleChange)
        invalidateBackground();
    QFrame::changeEvent(event);
}

void Chart::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && plotArea().contains(at)) {
        dragging_ = true;
        dragFrom_ = dragTo_ = at;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!dragging_) {
        if (readoutText_) {
            const std::optional<QPoint> hovered =
                plotArea().contains(at) ? std::optional<QPoint>(at) : std::nullopt;
            if (hovered != hover_) {
                hover_ = hovered;
                update();
            }
        }
        QFrame::mouseMoveEvent(event);
        return;
    }
    const QRect plot = plotArea();
    dragTo_ = {std::clamp(at.x(), plot.left(), plot.right()), std::clamp(at.y(), plot.top(), plot.bottom())};
    update();
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    const QRect dragged = QRect(dragFrom_, dragTo_).normalized();
    // A jitter while clicking is no zoom.
    if (dragged.width() >= kMinimumZoomDrag && dragged.height() >= kMinimumZoomDrag)
        zoomTo(QRectF(valueAt(dragged.bottomLeft()), valueAt(dragged.topRight())));
    update();
}

}  // namespace platform
