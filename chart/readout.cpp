// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/readout.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "chart/segments.hpp"

namespace chart {

namespace {

// A kept curve counts as hovered when it passes this close to the pointer.
constexpr double kNearKeptCurve = 4.0;
constexpr int kBoxOffset = 12;  // from the pointer to the box's corner
constexpr int kBoxPadding = 3;

std::optional<double> valueAt(const QList<QPointF>& points, double x)
{
    return valueOnSegments(points, x, [](const QPointF& p) { return p.x(); }, [](const QPointF& p) { return p.y(); });
}

}  // namespace

bool Readout::hover(std::optional<QPoint> pixel)
{
    if (pixel == hover_)
        return false;
    hover_ = pixel;
    return true;
}

void Readout::moveCursor(int steps, qsizetype sampleCount)
{
    cursorSample_ = std::clamp(cursorSample_ + steps, 0, static_cast<int>(sampleCount) - 1);
    hover_.reset();
}

void Readout::placeCursorNear(double x, const QList<QPointF>& live)
{
    if (live.isEmpty() || (cursorSample_ >= 0 && cursorSample_ < live.size()))
        return;
    const auto nearest = std::min_element(live.begin(), live.end(), [x](const QPointF& a, const QPointF& b) {
        return std::fabs(a.x() - x) < std::fabs(b.x() - x);
    });
    cursorSample_ = static_cast<int>(nearest - live.begin());
}

std::optional<Readout::Place> Readout::place(const Scene& scene, QPoint* anchor) const
{
    if (!text_)
        return std::nullopt;
    Place place;
    if (hover_) {
        place.x = scene.view.valueAt(*hover_).x();
        place.y = valueAt(scene.live, place.x);
        *anchor = *hover_;
        const double near = kNearKeptCurve * scene.view.pixelScale();
        for (qsizetype i = 0; i < scene.kept.size(); ++i) {
            const KeptCurve& kept = scene.kept[i];
            if (kept.dots) {
                // A measured point within reach of the pointer.
                const bool close = std::any_of(kept.points.begin(), kept.points.end(), [&](const QPointF& point) {
                    const QPointF at = scene.view.pixelOf(point);
                    return std::fabs(at.x() - hover_->x()) <= near &&
                           std::fabs(at.y() - hover_->y()) <= near;
                });
                if (close)
                    place.nearKeptCurves.append(static_cast<int>(i));
                continue;
            }
            const auto y = valueAt(kept.points, place.x);
            if (y && std::fabs(scene.view.pixelOf({place.x, *y}).y() - hover_->y()) <= near)
                place.nearKeptCurves.append(static_cast<int>(i));
        }
        return place;
    }
    if (scene.keyboard && cursorSample_ >= 0 && cursorSample_ < scene.live.size()) {
        const QPointF& sample = scene.live[cursorSample_];
        place.x = sample.x();
        place.y = sample.y();
        *anchor = scene.view.pixelOf(sample).toPoint();
        return place;
    }
    return std::nullopt;
}

QStringList Readout::lines(const Scene& scene) const
{
    QPoint anchor;
    const auto shown = place(scene, &anchor);
    return shown ? text_(*shown) : QStringList();
}

void Readout::paint(QPainter& p, const Scene& scene, const QFont& font, const QPalette& palette)
{
    box_ = {};
    QPoint anchor;
    const auto shown = place(scene, &anchor);
    if (!shown)
        return;
    const QStringList texts = text_(*shown);
    if (texts.isEmpty())
        return;
    const QRect plot = scene.view.plotArea();
    p.save();
    p.setClipping(false);
    const QFontMetrics metrics(font);
    const int padding = scene.view.pixels(kBoxPadding), offset = scene.view.pixels(kBoxOffset);
    int wide = 0;
    for (const QString& line : texts)
        wide = std::max(wide, metrics.horizontalAdvance(line));
    QRect box(0, 0, wide + 2 * padding, static_cast<int>(texts.size()) * metrics.height() + 2 * padding);
    // Below right of the pointer, moved to the other side where the plot ends.
    box.moveTopLeft(anchor + QPoint(offset, offset));
    if (box.right() > plot.right())
        box.moveRight(anchor.x() - offset);
    if (box.bottom() > plot.bottom())
        box.moveBottom(anchor.y() - offset);
    box.moveLeft(std::max(box.left(), plot.left()));
    box.moveTop(std::max(box.top(), plot.top()));
    if (!hover_) {
        // The cursor: a cross-hair on the sample.
        p.setPen(QPen(palette.color(QPalette::ToolTipBase), scene.view.lineWidth(1)));
        p.drawLine(anchor.x(), plot.top(), anchor.x(), plot.bottom());
    }
    p.fillRect(box, palette.color(QPalette::ToolTipBase));
    p.setPen(palette.color(QPalette::ToolTipText));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setFont(font);
    for (qsizetype i = 0; i < texts.size(); ++i)
        p.drawText(QRect(box.left() + padding, box.top() + padding + static_cast<int>(i) * metrics.height(),
                         wide, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
    box_ = box;
    p.restore();
}

}  // namespace chart
