// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.hpp"

#include <QPainter>
#include <QWidget>
#include <cstdlib>

#include "platform/colour.hpp"

namespace platform {

Canvas::Canvas(QWidget& owner, QSize size) : owner_(owner), bitmap_(size, QImage::Format_RGB32)
{
    bitmap_.fill(Qt::white);
}

void Canvas::setPenColour(model::ColourValue colour) { pen_ = toQColor(colour).rgb(); }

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
        // A column, the fringe strip's stroke: cut to the bitmap first.
        if (x < 0 || x >= bitmap_.width())
            return;
        const int step = y >= from.y() ? 1 : -1;
        for (int row = from.y(); row != y; row += step)
            plot(x, row);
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
    owner_.update();
}

void Canvas::draw(int x, int y, const QImage& bitmap)
{
    QPainter painter(&bitmap_);
    painter.drawImage(x, y, bitmap);
    owner_.update();
}

}  // namespace platform
