// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/vector_clip.hpp"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

namespace chart {

bool keepsNoClip(const QPainter& p)
{
    const QPaintEngine* engine = p.paintEngine();
    return engine && engine->type() == QPaintEngine::SVG;
}

QRectF strokeWithin(const QRectF& clip, double penWidth)
{
    // A square end reaches half the width along the line and as far
    // across it, its corner half the width times the square root of two
    // from the end: less than one width. A cosmetic pen is a pixel wide.
    const double reach = std::max(penWidth, 1.0);
    return clip.adjusted(reach, reach, -reach, -reach);
}

std::optional<QLineF> lineWithin(const QLineF& line, const QRectF& within)
{
    if (within.isEmpty())
        return std::nullopt;
    const double dx = line.dx(), dy = line.dy();
    double from = 0, to = 1;
    // Each side: p t <= q keeps the part on the rectangle's side of it.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - within.left(), within.right() - line.x1(), line.y1() - within.top(),
                        within.bottom() - line.y1()};
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0) {
            if (q[side] < 0)
                return std::nullopt;  // parallel to the side, beyond it
            continue;
        }
        const double t = q[side] / p[side];
        if (p[side] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return std::nullopt;
    }
    return QLineF(line.pointAt(from), line.pointAt(to));
}

std::vector<QLineF> linesWithin(const std::vector<QLineF>& lines, const QRectF& within)
{
    std::vector<QLineF> kept;
    kept.reserve(lines.size());
    for (const QLineF& line : lines)
        if (const auto part = lineWithin(line, within))
            kept.push_back(*part);
    return kept;
}

std::vector<QPolygonF> polylineWithin(const QPolygonF& line, const QRectF& within)
{
    std::vector<QPolygonF> runs;
    QPolygonF run;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        const auto part = lineWithin(segment, within);
        if (!part) {
            if (run.size() > 1)
                runs.push_back(run);
            run.clear();
            continue;
        }
        // A run goes on where the segment starts inside, where the last one ended.
        if (run.isEmpty() || part->p1() != run.constLast()) {
            if (run.size() > 1)
                runs.push_back(run);
            run = QPolygonF{part->p1()};
        }
        run << part->p2();
        // It ends where the segment leaves the rectangle.
        if (part->p2() != segment.p2()) {
            runs.push_back(run);
            run.clear();
        }
    }
    if (run.size() > 1)
        runs.push_back(run);
    return runs;
}

}  // namespace chart
