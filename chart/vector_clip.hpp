// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

class QPainter;

namespace chart {

// Qt's SVG writer keeps no clip: what a painter clips there would be drawn
// whole, over the axes' labels and beyond the picture. On such a device
// the chart cuts what it draws to the clip's rectangle itself.
bool keepsNoClip(const QPainter& p);

// The rectangle a line's middle may reach so that its stroke, `penWidth`
// wide with square ends, stays within `clip`.
QRectF strokeWithin(const QRectF& clip, double penWidth);

// The part of a segment within a rectangle (Liang and Barsky's cut of its
// parameter), none where it misses it.
std::optional<QLineF> lineWithin(const QLineF& line, const QRectF& within);
// Each segment's part within the rectangle.
std::vector<QLineF> linesWithin(const std::vector<QLineF>& lines, const QRectF& within);
// A polyline's runs within the rectangle, each a polyline of its own.
std::vector<QPolygonF> polylineWithin(const QPolygonF& line, const QRectF& within);

}  // namespace chart
