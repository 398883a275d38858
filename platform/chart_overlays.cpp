// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart draws besides its one live curve: marks and kept curves
// under it, the readout box over it.
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/chart.hpp"

namespace platform {

namespace {

// A kept curve counts as hovered when it passes this close to the pointer.
constexpr double kNearKeptCurve = 4.0;
constexpr int kBoxOffset = 12;  // from the pointer to the box's corner
constexpr int kBoxPadding = 3;
constexpr int kShiftStep = 10;

}  // namespace

std::optional<double> Chart::valueOnSegments(const QList<QPointF>& points, double x)
{
    if (points.isEmpty() || x < points.constFirst().x() || x > points.constLast().x())
        return std::nullopt;
    const auto after = std::lower_bound(points.begin(), points.end(), x,
                                        [](const QPointF& p, double value) { return p.x() < value; });
    if (after->x() == x || after == points.begin())
        return after->y();
    const QPointF& left = *(after - 1);
    const QPointF& right = *after;
    return left.y() + (right.y() - left.y()) * (x - left.x()) / (right.x() - left.x());
}

void Chart::setKeptCurves(const QList<KeptCurve>& curves)
{
    kept_ = curves;
    keptValid_ = false;
    update();
}

void Chart::setMarks(const QList<Mark>& marks)
{
    marks_ = marks;
    update();
}

void Chart::setReadoutText(ReadoutText text)
{
    readoutText_ = std::move(text);
    const bool on = static_cast<bool>(readoutText_);
    setMouseTracking(on);
    // With the readout the chart does something with keys: it takes the focus.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void Chart::layOutKeptCurves()
{
    keptValid_ = true;
    keptLines_.clear();
    for (const KeptCurve& curve : kept_) {
        std::vector<QLineF> lines;
        for (qsizetype i = 1; i < curve.points.size(); ++i)
            lines.emplace_back(pixelOf(curve.points[i - 1]), pixelOf(curve.points[i]));
        keptLines_.push_back(std::move(lines));
    }
}

void Chart::paintMarksAndKeptCurves(QPainter& p)
{
    if (marks_.isEmpty() && kept_.isEmpty())
        return;
    p.save();
    p.setClipRect(plot_);
    for (const Mark& mark : marks_) {
        if (mark.x < view_.left() || mark.x > view_.right())
            continue;
        p.setPen(QPen(mark.colour, 1, Qt::DashLine));
        const double column = std::round(pixelOf({mark.x, 0}).x());
        p.drawLine(QPointF(column, plot_.top()), QPointF(column, plot_.bottom()));
    }
    if (!keptValid_)
        layOutKeptCurves();
    for (std::size_t i = 0; i < keptLines_.size(); ++i) {
        p.setPen(QPen(kept_[static_cast<qsizetype>(i)].colour, 1));
        p.drawLines(keptLines_[i].data(), static_cast<int>(keptLines_[i].size()));
    }
    p.restore();
}

std::optional<Chart::Readout> Chart::currentReadout(QPoint* anchor) const
{
    if (!readoutText_)
        return std::nullopt;
    const QList<QPointF>& points = series_->points();
    Readout readout;
    if (hover_) {
        readout.x = valueAt(*hover_).x();
        readout.y = curveValueAt(readout.x);
        *anchor = *hover_;
        for (qsizetype i = 0; i < kept_.size(); ++i) {
            const auto y = valueOnSegments(kept_[i].points, readout.x);
            if (y && std::fabs(pixelOf({readout.x, *y}).y() - hover_->y()) <= kNearKeptCurve)
                readout.nearKeptCurves.append(static_cast<int>(i));
        }
        return readout;
    }
    if (hasFocus() && cursorSample_ >= 0 && cursorSample_ < points.size()) {
        readout.x = points[cursorSample_].x();
        readout.y = points[cursorSample_].y();
        *anchor = pixelOf(points[cursorSample_]).toPoint();
        return readout;
    }
    return std::nullopt;
}

QStringList Chart::readoutLines() const
{
    QPoint anchor;
    const auto readout = currentReadout(&anchor);
    return readout ? readoutText_(*readout) : QStringList();
}

void Chart::paintReadout(QPainter& p)
{
    readoutBox_ = {};
    QPoint anchor;
    const auto readout = currentReadout(&anchor);
    if (!readout)
        return;
    const QStringList lines = readoutText_(*readout);
    if (lines.isEmpty())
        return;
    p.save();
    p.setClipping(false);
    const QFontMetrics metrics(font());
    int wide = 0;
    for (const QString& line : lines)
        wide = std::max(wide, metrics.horizontalAdvance(line));
    QRect box(0, 0, wide + 2 * kBoxPadding, static_cast<int>(lines.size()) * metrics.height() + 2 * kBoxPadding);
    // Below right of the pointer, moved to the other side where the plot ends.
    box.moveTopLeft(anchor + QPoint(kBoxOffset, kBoxOffset));
    if (box.right() > plot_.right())
        box.moveRight(anchor.x() - kBoxOffset);
    if (box.bottom() > plot_.bottom())
        box.moveBottom(anchor.y() - kBoxOffset);
    box.moveLeft(std::max(box.left(), plot_.left()));
    box.moveTop(std::max(box.top(), plot_.top()));
    if (!hover_) {
        // The cursor: a cross-hair on the sample.
        p.setPen(QPen(palette().color(QPalette::ToolTipBase), 1));
        p.drawLine(anchor.x(), plot_.top(), anchor.x(), plot_.bottom());
    }
    p.fillRect(box, palette().color(QPalette::ToolTipBase));
    p.setPen(palette().color(QPalette::ToolTipText));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setFont(font());
    for (qsizetype i = 0; i < lines.size(); ++i)
        p.drawText(QRect(box.left() + kBoxPadding, box.top() + kBoxPadding + static_cast<int>(i) * metrics.height(),
                         wide, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    readoutBox_ = box;
    p.restore();
}

// Screen readers hear the readout as the chart's value.
void Chart::announceReadout()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent changed(this, readoutLines().join(QStringLiteral("; ")));
    QAccessible::updateAccessibility(&changed);
}

void Chart::leaveEvent(QEvent* event)
{
    if (hover_) {
        hover_.reset();
        update();
    }
    QFrame::leaveEvent(event);
}

void Chart::keyPressEvent(QKeyEvent* event)
{
    const qsizetype count = series_->points().size();
    const int key = event->key();
    if (!readoutText_ || count == 0 || (key != Qt::Key_Left && key != Qt::Key_Right)) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int step = (event->modifiers() & Qt::ShiftModifier) ? kShiftStep : 1;
    cursorSample_ = std::clamp(cursorSample_ + (key == Qt::Key_Left ? -step : step), 0,
                               static_cast<int>(count) - 1);
    hover_.reset();
    update();
    announceReadout();
    event->accept();
}

void Chart::focusInEvent(QFocusEvent* event)
{
    // The cursor starts on the sample nearest the centre of the view.
    const QList<QPointF>& points = series_->points();
    if (readoutText_ && !points.isEmpty() && (cursorSample_ < 0 || cursorSample_ >= points.size())) {
        const double centre = view_.center().x();
        const auto nearest = std::min_element(points.begin(), points.end(), [centre](const QPointF& a, const QPointF& b) {
            return std::fabs(a.x() - centre) < std::fabs(b.x() - centre);
        });
        cursorSample_ = static_cast<int>(nearest - points.begin());
    }
    update();
    QFrame::focusInEvent(event);
    announceReadout();
}

void Chart::focusOutEvent(QFocusEvent* event)
{
    update();
    QFrame::focusOutEvent(event);
}

}  // namespace platform
