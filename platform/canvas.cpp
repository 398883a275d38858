// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.hpp"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "platform/colour.hpp"

namespace platform {

Canvas::Canvas(QWidget& owner, QSize size) : owner_(owner), bitmap_(size, QImage::Format_RGB32)
{
    bitmap_.fill(Qt::white);
}

void Canvas::setPenColour(model::ColourValue colour) { pen_ = toPixel(colour); }

void Canvas::plot(int x, int y)
{
    if (x >= 0 && y >= 0 && x < bitmap_.width() && y < bitmap_.height())
        reinterpret_cast<QRgb*>(bitmap_.scanLine(y))[x] = pen_;
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = current_;
    current_ = {x, y};
    if (from.x() == x) {
        // A column, the fringe strip's stroke: cut to the bitmap, then
        // written straight into it, row after row.
        if (x < 0 || x >= bitmap_.width() || from.y() == y)
            return;
        const bool down = y > from.y();
        // Rows drawn: from the start up to the end, the end excluded.
        const int first = std::max(down ? from.y() : y + 1, 0);
        const int last = std::min(down ? y - 1 : from.y(), bitmap_.height() - 1);
        if (first > last)
            return;
        // The pen and the stride held locally: a pixel written cannot
        // then be taken to change them, and the loop stays a store per row.
        const QRgb pen = pen_;
        const qsizetype stride = bitmap_.bytesPerLine() / qsizetype(sizeof(QRgb));
        QRgb* pixel = reinterpret_cast<QRgb*>(bitmap_.bits()) + first * stride + x;
        for (int rows = last - first + 1; rows > 0; --rows, pixel += stride)
            *pixel = pen;
    } else {
        // Bresenham from the start up to, not including, the end.
        const int dx = std::abs(x - from.x()), sx = from.x() < x ? 1 : -1;
        const int dy = -std::abs(y - from.y()), sy = from.y() < y ? 1 : -1;
        int error = dx + dy;
        for (int px = from.x(), py = from.y(); px != x || py != y;) {
            plot(px, py);
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                px += sx;
            }
            if (twice <= dx) {
                error += dx;
                py += sy;
            }
        }
    }
    requestRepaint();
}

void Canvas::requestRepaint()
{
    // One request until the image has been painted: a sweep's thousand
    // strokes cost one update() call, not a thousand.
    if (repaintRequested_)
        return;
    repaintRequested_ = true;
    owner_.update();
}

void Canvas::draw(int x, int y, const QImage& bitmap)
{
    QPainter painter(&bitmap_);
    painter.drawImage(x, y, bitmap);
    requestRepaint();
}

}  // namespace platform
