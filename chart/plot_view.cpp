// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/plot_view.hpp"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <qdrawutil.h>

#include "accessibility/contrast.hpp"
#include "chart/axis_labels.hpp"
#include "chart/vector_clip.hpp"

namespace chart {

namespace {

// Around the chart: a lowered outer bevel and a raised inner one.
constexpr int kBevel = 2;
constexpr int kMargin = 4;  // between the bevel and the captions
constexpr int kTickLength = 4;
constexpr int kLegendSwatch = 24;  // a legend line's sample of its curve
// Labels leave room when each is this many times its own size from the next.
constexpr double kLabelRoom = 1.5;

QRectF fixedRanges(const Look& look)
{
    return QRectF(QPointF(look.bottom.minimum, look.left.minimum),
                  QPointF(look.bottom.maximum, look.left.maximum));
}

// The points a polyline keeps of each pixel column when it has many more.
constexpr std::size_t kPointsPerColumnKept = 4;

// Of each run of points in one pixel column: the first, the highest, the
// lowest and the last, in their order along the line.
std::vector<QPointF> keptPerColumn(const std::vector<QPointF>& pixels)
{
    std::vector<QPointF> kept;
    for (std::size_t from = 0; from < pixels.size();) {
        const double column = std::floor(pixels[from].x());
        std::size_t to = from, high = from, low = from;
        for (; to < pixels.size() && std::floor(pixels[to].x()) == column; ++to) {
            if (pixels[to].y() < pixels[high].y())
                high = to;
            if (pixels[to].y() > pixels[low].y())
                low = to;
        }
        std::size_t picks[] = {from, std::min(high, low), std::max(high, low), to - 1};
        for (std::size_t k = 0; k < 4; ++k)
            if (k == 0 || picks[k] != picks[k - 1])
                kept.push_back(pixels[picks[k]]);
        from = to;
    }
    return kept;
}

// Draws lines that should stand equally apart (grid, ticks) on the
// device's own pixels, each at its exact position rounded once there:
// rounded first to a layout pixel and then again by a screen scale of
// 1.25, neighbours would differ by two device pixels. On a device of
// layout pixels this is the plain rounding of each position.
class OnDevicePixels {
public:
    explicit OnDevicePixels(QPainter& p) : p_(p), toDevice_(p.deviceTransform())
    {
        p_.save();
        p_.setWorldTransform(toDevice_.inverted(), /*combine=*/true);
    }
    ~OnDevicePixels() { p_.restore(); }
    OnDevicePixels(const OnDevicePixels&) = delete;
    OnDevicePixels& operator=(const OnDevicePixels&) = delete;

    // A one-pixel line at layout column `x` over the layout rows `top` to `bottom`.
    void vertical(double x, int top, int bottom)
    {
        const int column = qRound(toDevice_.map(QPointF(x, 0)).x());
        p_.drawLine(column, edge(top, false), column, edge(bottom + 1, false) - 1);
    }
    // A one-pixel line at layout row `y` over the layout columns `left` to `right`.
    void horizontal(double y, int left, int right)
    {
        const int row = qRound(toDevice_.map(QPointF(0, y)).y());
        p_.drawLine(edge(left, true), row, edge(right + 1, true) - 1, row);
    }

private:
    // A layout pixel boundary, rounded to the nearest device pixel boundary.
    int edge(int at, bool across) const
    {
        const QPointF p = toDevice_.map(QPointF(at, at));
        return qRound(across ? p.x() : p.y());
    }

    QPainter& p_;
    QTransform toDevice_;
};

}  // namespace

void PlotView::setPixelScale(double scale)
{
    scale_ = scale;
    invalidate();
}

int PlotView::pixels(int n) const { return scale_ == 1 ? n : static_cast<int>(std::lround(n * scale_)); }

int PlotView::lineWidth(int width) const
{
    if (scale_ <= 1)
        return width;
    return std::max(2, static_cast<int>(std::lround(std::max(width, 1) * scale_)));
}

QColor PlotView::curveColour(const QColor& colour) const
{
    return look_.curveContrast > 0 ? lightenedToContrast(colour, look_.plotAreaColour, look_.curveContrast)
                                   : colour;
}

QPen PlotView::keptPen(const KeptCurve& curve) const
{
    QPen pen(curveColour(curve.colour), lineWidth(1));
    if (!curve.dashes.isEmpty()) {
        pen.setDashPattern(curve.dashes);
        // Dashes as long as the pattern says, not lengthened at each end.
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

void PlotView::setLook(const Look& look)
{
    const bool rangesChanged = fixedRanges(look) != fixedRanges(look_) ||
                               look.bottom.increment != look_.bottom.increment ||
                               look.left.increment != look_.left.increment;
    look_ = look;
    if (rangesChanged)
        view_ = fixedRanges(look_).normalized();
    invalidate();
}

void PlotView::setFrame(QSize size, const QFont& labelFont, const QPalette& palette, const QLocale& locale)
{
    size_ = size;
    labelFont_ = labelFont;
    palette_ = palette;
    locale_ = locale;
    invalidate();
}

void PlotView::zoomTo(const QRectF& values)
{
    view_ = values.normalized();
    invalidate();
}

void PlotView::showFixedAxes() { zoomTo(fixedRanges(look_)); }

bool PlotView::isZoomed() const { return view_ != fixedRanges(look_).normalized(); }

void PlotView::invalidate()
{
    laidOut_ = false;
    ++generation_;
}

void PlotView::ensureLaidOut() const
{
    // Settings arrive one by one while a layout is built: the work waits for
    // the first question about where things are.
    if (!laidOut_)
        const_cast<PlotView*>(this)->layOut();
}

QRect PlotView::plotArea() const
{
    ensureLaidOut();
    return plot_;
}

QList<double> PlotView::bottomLabels() const
{
    ensureLaidOut();
    return bottomLabels_;
}

QList<double> PlotView::leftLabels() const
{
    ensureLaidOut();
    return leftLabels_;
}

QString PlotView::labelText(double value) const { return locale_.toString(value, 'g', 12); }

QPointF PlotView::pixelOf(QPointF value) const
{
    ensureLaidOut();
    const double x = plot_.left() + (value.x() - view_.left()) / view_.width() * (plot_.width() - 1);
    const double y = plot_.bottom() - (value.y() - view_.top()) / view_.height() * (plot_.height() - 1);
    return {x, y};
}

QPointF PlotView::valueAt(QPointF pixel) const
{
    ensureLaidOut();
    const double x = view_.left() + (pixel.x() - plot_.left()) / (plot_.width() - 1) * view_.width();
    const double y = view_.top() + (plot_.bottom() - pixel.y()) / (plot_.height() - 1) * view_.height();
    return {x, y};
}

// Where the plotting area lies, and which labels the axes show.
void PlotView::layOut()
{
    laidOut_ = true;
    const QFontMetrics labels(labelFont_);
    const int titleHeight = look_.title.text.isEmpty() ? 0 : QFontMetrics(look_.title.font).height();
    const int footHeight = look_.foot.text.isEmpty() ? 0 : QFontMetrics(look_.foot.font).height();
    const int top = pixels(kBevel) + pixels(kMargin) + titleHeight + pixels(kMargin);
    const int bottom = size_.height() - 1 - pixels(kBevel) - pixels(kMargin) / 2 - footHeight - pixels(2) -
                       labels.height() - pixels(kTickLength) - axisLine();
    const int plotWidth = look_.plotWidth >= 0
                              ? look_.plotWidth
                              : std::max(1, size_.width() - look_.plotLeft - 3 * pixels(kMargin));
    plot_ = QRect(QPoint(look_.plotLeft, top), QPoint(look_.plotLeft + plotWidth, std::max(bottom, top + 1)));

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
        labelStep(view_.left(), view_.right(), look_.bottom.increment, plot_.width() - 1, widest);
    bottomLabels_ = labelValues(view_.left(), view_.right(), bottomStep);

    const double tall = kLabelRoom * labels.height();
    const double leftStep = labelStep(view_.top(), view_.bottom(), look_.left.increment, plot_.height() - 1,
                                      [tall](double) { return tall; });
    leftLabels_ = labelValues(view_.top(), view_.bottom(), leftStep);
}

void PlotView::fillLine(QPainter& p, const QRect& line, const QColor& colour) const
{
    if (lineWidth(0) > 0) {
        p.fillRect(line, colour);
        return;
    }
    // The thinnest line: one pixel of the device, whatever its pixel ratio.
    p.setPen(QPen(colour, 0));
    if (line.height() == 1)
        p.drawLine(line.left(), line.top(), line.right(), line.top());
    else
        p.drawLine(line.left(), line.top(), line.left(), line.bottom());
}

void PlotView::paintStatic(QPainter& p) const
{
    ensureLaidOut();
    const QRect all(QPoint(0, 0), size_);
    p.fillRect(all, palette_.window());
    const int bevel = pixels(kBevel) / 2;
    qDrawShadePanel(&p, all, palette_, /*sunken=*/true, bevel);
    qDrawShadePanel(&p, all.adjusted(bevel, bevel, -bevel, -bevel), palette_, /*sunken=*/false, bevel);

    // The title over the whole chart, the foot under the axis labels.
    const QFontMetrics labels(labelFont_);
    if (!look_.title.text.isEmpty()) {
        p.setFont(look_.title.font);
        p.setPen(look_.title.colour);
        p.drawText(QRect(0, pixels(kBevel) + pixels(kMargin), size_.width(),
                         QFontMetrics(look_.title.font).height()),
                   Qt::AlignHCenter | Qt::AlignTop, look_.title.text);
    }
    const int labelTop = plot_.bottom() + axisLine() + pixels(kTickLength) + 1;
    if (!look_.foot.text.isEmpty()) {
        p.setFont(look_.foot.font);
        p.setPen(look_.foot.colour);
        p.drawText(QRect(plot_.left(), labelTop + labels.height() + pixels(2), plot_.width(),
                         QFontMetrics(look_.foot.font).height()),
                   Qt::AlignHCenter | Qt::AlignTop, look_.foot.text);
    }

    p.fillRect(plot_, look_.plotAreaColour);
    // At the window's own scale the grid lies on the device's pixels,
    // equally apart; at a larger one (a projector) its lines have a width.
    const bool thinnest = lineWidth(0) == 0;
    if (thinnest) {
        p.setPen(QPen(look_.gridColour, 0));
        OnDevicePixels grid(p);
        for (const double x : bottomLabels_)
            grid.vertical(pixelOf({x, 0}).x(), plot_.top(), plot_.bottom());
        // The value axis's grid lies midway between its labels.
        for (qsizetype i = 1; i < leftLabels_.size(); ++i)
            grid.horizontal(pixelOf({0, (leftLabels_[i - 1] + leftLabels_[i]) / 2}).y(), plot_.left(),
                            plot_.right());
    } else {
        p.setPen(QPen(look_.gridColour, lineWidth(0)));
        for (const double x : bottomLabels_) {
            const int column = qRound(pixelOf({x, 0}).x());
            p.drawLine(column, plot_.top(), column, plot_.bottom());
        }
        for (qsizetype i = 1; i < leftLabels_.size(); ++i) {
            const int row = qRound(pixelOf({0, (leftLabels_[i - 1] + leftLabels_[i]) / 2}).y());
            p.drawLine(plot_.left(), row, plot_.right(), row);
        }
    }

    // The horizontal axis's line and ticks; the value axis has no line.
    const QColor ink = palette_.color(QPalette::WindowText);
    const int line = axisLine();
    fillLine(p, QRect(plot_.left(), plot_.bottom() + 1, plot_.width(), line), ink);
    if (thinnest) {
        p.setPen(QPen(ink, 0));
        OnDevicePixels ticks(p);
        for (const double x : bottomLabels_)
            ticks.vertical(pixelOf({x, 0}).x(), plot_.bottom() + 1, plot_.bottom() + kTickLength);
    }
    p.setFont(labelFont_);
    for (const double x : bottomLabels_) {
        const int column = qRound(pixelOf({x, 0}).x());
        if (!thinnest)
            fillLine(p, QRect(column - line / 2, plot_.bottom() + 1, line, pixels(kTickLength)), ink);
        p.setPen(ink);
        const QString text = labelText(x);
        const int wide = labels.horizontalAdvance(text);
        p.drawText(QRect(column - wide, labelTop, 2 * wide + 1, labels.height()),
                   Qt::AlignHCenter | Qt::AlignTop, text);
    }
    for (const double y : leftLabels_) {
        const int row = qRound(pixelOf({0, y}).y());
        p.drawText(QRect(0, row - labels.height() / 2, plot_.left() - pixels(kTickLength), labels.height()),
                   Qt::AlignRight | Qt::AlignVCenter, labelText(y));
    }
}

std::vector<QLineF> PlotView::curveSegments(const QList<QPointF>& points) const
{
    std::vector<QLineF> segments;
    const auto byX = [](const QPointF& p, double x) { return p.x() < x; };
    auto first = std::lower_bound(points.begin(), points.end(), view_.left(), byX);
    auto last = std::upper_bound(points.begin(), points.end(), view_.right(),
                                 [](double x, const QPointF& p) { return x < p.x(); });
    if (first != points.begin())
        --first;
    if (last != points.end())
        ++last;
    if (last - first < 2)
        return segments;
    std::vector<QPointF> pixels;
    pixels.reserve(static_cast<std::size_t>(last - first));
    for (auto it = first; it != last; ++it)
        pixels.push_back(pixelOf(*it));
    // Far more points than pixel columns (a grating's thousands of samples):
    // within one column the line only runs up and down between its lowest
    // and highest point, so the first, highest, lowest and last points of
    // each column draw the same line.
    if (pixels.size() > kPointsPerColumnKept * static_cast<std::size_t>(plot_.width()))
        pixels = keptPerColumn(pixels);
    segments.reserve(pixels.size());
    for (std::size_t k = 1; k < pixels.size(); ++k)
        segments.emplace_back(pixels[k - 1], pixels[k]);
    return segments;
}

std::vector<QLineF> PlotView::polyline(const QList<QPointF>& points) const
{
    std::vector<QLineF> segments;
    for (qsizetype i = 1; i < points.size(); ++i)
        segments.emplace_back(pixelOf(points[i - 1]), pixelOf(points[i]));
    return segments;
}

void PlotView::paintMarks(QPainter& p, const QList<Mark>& marks) const
{
    if (marks.isEmpty())
        return;
    p.save();
    p.setClipRect(plotArea());
    for (const Mark& mark : marks) {
        if (mark.x < view_.left() || mark.x > view_.right())
            continue;
        p.setPen(QPen(mark.colour, lineWidth(1), Qt::DashLine));
        const double column = std::round(pixelOf({mark.x, 0}).x());
        p.drawLine(QPointF(column, plot_.top()), QPointF(column, plot_.bottom()));
    }
    p.restore();
}

void PlotView::paintKeptCurves(QPainter& p, const QList<KeptCurve>& curves,
                               const std::vector<std::vector<QLineF>>& segments) const
{
    if (curves.isEmpty())
        return;
    p.save();
    const QRect clip = plotArea();
    p.setClipRect(clip);
    const bool cut = keepsNoClip(p);
    for (std::size_t i = 0; i < segments.size() && i < static_cast<std::size_t>(curves.size()); ++i) {
        const KeptCurve& curve = curves[static_cast<qsizetype>(i)];
        if (curve.dots) {
            // Each point a dot three pixels across.
            const int dot = pixels(3);
            const QColor colour = curveColour(curve.colour);
            for (const QPointF& point : curve.points) {
                const QPointF at = pixelOf(point);
                QRectF square(std::round(at.x()) - dot / 2, std::round(at.y()) - dot / 2, dot, dot);
                if (cut)
                    square = square.intersected(clip);
                if (!square.isEmpty())
                    p.fillRect(square, colour);
            }
            continue;
        }
        const QPen pen = keptPen(curve);
        p.setPen(pen);
        const QRectF within = strokeWithin(clip, pen.widthF());
        const std::vector<QLineF>& lines = segments[i];
        if (curve.dashes.isEmpty() || lines.empty()) {
            if (cut) {
                const std::vector<QLineF> kept = linesWithin(lines, within);
                p.drawLines(kept.data(), static_cast<int>(kept.size()));
            } else {
                p.drawLines(lines.data(), static_cast<int>(lines.size()));
            }
            continue;
        }
        // One line, not one per segment, so that the dashes run on from
        // segment to segment rather than start again on each.
        QPolygonF joined;
        joined.reserve(static_cast<qsizetype>(lines.size()) + 1);
        joined << lines.front().p1();
        for (const QLineF& l : lines)
            joined << l.p2();
        if (cut)
            for (const QPolygonF& run : polylineWithin(joined, within))
                p.drawPolyline(run);
        else
            p.drawPolyline(joined);
    }
    p.restore();
}

QRect PlotView::residualBand() const
{
    const QRect plot = plotArea();
    const int high = plot.height() / 5;
    return QRect(plot.left(), plot.bottom() - high + 1, plot.width(), high);
}

namespace {
// Where the residuals' zero lies in their band, and the band's pixels per
// unit: the largest residual reaches near the band's edge.
struct ResidualScale {
    double middle;
    double perUnit;
};
ResidualScale residualScale(const QRect& band, const Residuals& residuals)
{
    double largest = 0;
    for (const QPointF& r : residuals.points)
        largest = std::max(largest, std::fabs(r.y()));
    if (!(largest > 0))
        largest = 1;
    return {static_cast<double>(band.center().y()), (band.height() / 2.0 - 2) / largest};
}
}  // namespace

namespace {
// On a device of pixels, `draw` into a layer of its own, then laid over
// what is there, as a layer kept between paints is: a pixel that two of
// its glyphs both cover then blends once, with the coverage of the two. On
// a vector device, drawn as it is.
void paintAsGroup(QPainter& p, const QRect& area, const std::function<void(QPainter&)>& draw)
{
    if (p.paintEngine()->type() != QPaintEngine::Raster) {
        draw(p);
        return;
    }
    PixelCache group;
    group.show(p, {}, area, p.device()->devicePixelRatio(), draw);
}
}  // namespace

void PlotView::paintResiduals(QPainter& p, const Residuals& residuals) const
{
    if (residuals.points.isEmpty())
        return;
    paintResidualGround(p, residuals);
    paintAsGroup(p, residualBand(), [&](QPainter& on) { paintResidualInk(on, residuals); });
}

void PlotView::paintResidualGround(QPainter& p, const Residuals& residuals) const
{
    const QRect band = residualBand();
    const double middle = residualScale(band, residuals).middle;
    p.save();
    p.setClipRect(band);
    // A band of its own, set off from the curves above it.
    p.fillRect(band, QColor(40, 40, 40, 230));
    // Where nothing clips, the lines' square ends stop a pixel short.
    const int end = keepsNoClip(p) ? 1 : 0;
    p.setPen(QPen(look_.gridColour, 0));
    p.drawLine(band.topLeft() + QPoint(end, 0), band.topRight() - QPoint(end, 0));
    p.setPen(QPen(look_.gridColour, 0, Qt::DotLine));
    p.drawLine(QPointF(band.left() + end, middle), QPointF(band.right() - end, middle));
    p.restore();
}

void PlotView::paintResidualInk(QPainter& p, const Residuals& residuals) const
{
    const QRect band = residualBand();
    const auto [middle, perUnit] = residualScale(band, residuals);
    p.save();
    p.setClipRect(band);
    const bool cut = keepsNoClip(p);
    if (!residuals.label.isEmpty()) {
        p.setFont(labelFont_);
        p.setPen(Qt::white);
        const QRect room = band.adjusted(4, 1, -4, -1);
        // Where nothing clips, a label too long for the band is shortened.
        const QString label =
            cut ? QFontMetrics(labelFont_).elidedText(residuals.label, Qt::ElideRight, room.width())
                : residuals.label;
        p.drawText(room, Qt::AlignLeft | Qt::AlignTop, label);
    }
    const int dot = pixels(2);
    for (const QPointF& r : residuals.points) {
        const double x = std::round(pixelOf({r.x(), 0}).x());
        QRectF square(x - dot / 2, std::round(middle - r.y() * perUnit) - dot / 2, dot, dot);
        if (cut)
            square = square.intersected(band);
        if (!square.isEmpty())
            p.fillRect(square, residuals.colour);
    }
    p.restore();
}

PlotView::LegendLines PlotView::legendLines(const QList<KeptCurve>& kept) const
{
    LegendLines legend;
    for (const KeptCurve& curve : kept)
        if (!curve.legend.isEmpty())
            legend.curves << &curve;
    if (legend.curves.isEmpty())
        return legend;
    const QFontMetrics metrics(labelFont_);
    legend.height = metrics.height();
    legend.padding = pixels(3);
    legend.swatch = pixels(kLegendSwatch);
    int wide = 0;
    for (const KeptCurve* curve : legend.curves)
        wide = std::max(wide, metrics.horizontalAdvance(curve->legend));
    legend.box = QRect(0, 0, legend.swatch + 3 * legend.padding + wide,
                       static_cast<int>(legend.curves.size()) * legend.height + 2 * legend.padding);
    legend.box.moveTopRight(plotArea().topRight() + QPoint(-legend.padding, legend.padding));
    return legend;
}

QRect PlotView::legendPlace(const QList<KeptCurve>& kept) const { return legendLines(kept).box; }

QRect PlotView::paintLegend(QPainter& p, const QList<KeptCurve>& kept) const
{
    const QRect box = legendPlace(kept);
    if (box.isEmpty())
        return {};
    paintLegendGround(p, kept);
    paintAsGroup(p, box, [&](QPainter& on) { paintLegendInk(on, kept); });
    return box;
}

void PlotView::paintLegendGround(QPainter& p, const QList<KeptCurve>& kept) const
{
    const LegendLines legend = legendLines(kept);
    const QRect& box = legend.box;
    if (box.isEmpty())
        return;
    p.save();
    p.setClipping(false);
    p.fillRect(box, QColor(0, 0, 0, 200));
    // Its frame inside the box, as wide as the grid's lines.
    const int frame = axisLine();
    for (const QRect& side : {QRect(box.left(), box.top(), box.width(), frame),
                              QRect(box.left(), box.bottom() - frame + 1, box.width(), frame),
                              QRect(box.left(), box.top(), frame, box.height()),
                              QRect(box.right() - frame + 1, box.top(), frame, box.height())})
        fillLine(p, side, look_.gridColour);
    // Each line's sample of its curve, left of its text.
    for (qsizetype i = 0; i < legend.curves.size(); ++i) {
        const int middle =
            box.top() + legend.padding + static_cast<int>(i) * legend.height + legend.height / 2;
        const int left = box.left() + legend.padding;
        const KeptCurve& curve = *legend.curves[i];
        if (curve.dots) {
            const int dot = pixels(3);
            for (int k = 0; k < 3; ++k)
                p.fillRect(QRect(left + pixels(1 + 5 * k), middle - dot / 2, dot, dot),
                           curveColour(curve.colour));
        } else {
            // The curve's own dashes, twice as wide and opaque to be seen.
            QPen pen = keptPen(curve);
            QColor opaque = pen.color();
            opaque.setAlpha(255);
            pen.setColor(opaque);
            pen.setWidth(lineWidth(2));
            p.setPen(pen);
            p.drawLine(left, middle, left + legend.swatch, middle);
        }
    }
    p.restore();
}

void PlotView::paintLegendInk(QPainter& p, const QList<KeptCurve>& kept) const
{
    const LegendLines legend = legendLines(kept);
    if (legend.box.isEmpty())
        return;
    const int left = legend.box.left() + 2 * legend.padding + legend.swatch;
    const int wide = legend.box.right() + 1 - legend.padding - left;
    p.save();
    p.setClipping(false);
    p.setFont(labelFont_);
    p.setPen(Qt::white);
    for (qsizetype i = 0; i < legend.curves.size(); ++i)
        p.drawText(QRect(left, legend.box.top() + legend.padding + static_cast<int>(i) * legend.height, wide,
                         legend.height),
                   Qt::AlignLeft | Qt::AlignVCenter, legend.curves[i]->legend);
    p.restore();
}

void PlotView::paintLiveCurve(QPainter& p, const std::vector<QLineF>& segments, const QColor& colour) const
{
    p.save();
    if (isZoomed())
        p.setClipRect(plotArea());
    // Square ends, not smoothed.
    const QPen pen(curveColour(colour), lineWidth(2), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(pen);
    if (isZoomed() && keepsNoClip(p)) {
        const std::vector<QLineF> kept = linesWithin(segments, strokeWithin(plotArea(), pen.widthF()));
        p.drawLines(kept.data(), static_cast<int>(kept.size()));
    } else {
        p.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
    p.restore();
}

void PlotView::setLiveCurve(const QList<QPointF>& points, const QColor& colour) { live_.set(points, colour); }

bool PlotView::setMarks(const QList<Mark>& marks)
{
    if (marks == marks_)
        return false;
    marks_ = marks;
    ++underData_;
    return true;
}

bool PlotView::setKeptCurves(const QList<KeptCurve>& curves)
{
    if (!kept_.set(curves))
        return false;
    ++underData_;
    ++keptData_;
    return true;
}

bool PlotView::setResiduals(const Residuals& residuals) { return residuals_.set(residuals); }

const PixelCache& PlotView::under(qreal ratio)
{
    const QRect all(QPoint(0, 0), size_);
    const PixelCache::Key fixed{generation_};
    if (!static_.holds(fixed, ratio))
        static_.record(fixed, all, ratio, /*opaque=*/true, [this](QPainter& on) { paintStatic(on); });
    if (marks_.isEmpty() && kept_.curves().isEmpty()) {
        under_.clear();
        return static_;
    }
    // Marks and kept curves change far less often than the live curve over
    // them: drawn once into a copy of the static part.
    const PixelCache::Key key{generation_, underData_};
    if (!under_.holds(key, ratio))
        under_.record(key, all, ratio, /*opaque=*/true, [&](QPainter& on) {
            static_.paint(on);
            paintMarks(on, marks_);
            kept_.paint(on, *this);
        });
    return under_;
}

void PlotView::paint(QPainter& p, qreal ratio)
{
    if (!caching_) {
        legendBox_ = paintPicture(p);
        return;
    }
    ensureLaidOut();
    under(ratio).paint(p);
    live_.paint(p, *this);
    residuals_.paint(p, *this, ratio);
    legendBox_ = legend_.paint(p, *this, ratio, kept_.curves(), keptData_);
}

QRect PlotView::paintPicture(QPainter& p) const
{
    paintStatic(p);
    paintMarks(p, marks_);
    const QList<KeptCurve>& kept = kept_.curves();
    std::vector<std::vector<QLineF>> keptSegments;
    for (const KeptCurve& curve : kept)
        keptSegments.push_back(polyline(curve.points));
    paintKeptCurves(p, kept, keptSegments);
    paintLiveCurve(p, curveSegments(live_.points()), live_.colour());
    paintResiduals(p, residuals_.residuals());
    return paintLegend(p, kept);
}

}  // namespace chart
