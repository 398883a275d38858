// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shape.hpp"

#include <QPainter>
#include <algorithm>

#include "platform/device_pixels.hpp"

namespace platform {

Shape::Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setShape(Kind kind)
{
    kind_ = kind;
    update();
}

void Shape::setBrushColour(const QColor& colour)
{
    brush_ = colour;
    update();
}

void Shape::setBrushClear(bool clear)
{
    brushClear_ = clear;
    update();
}

void Shape::setPenColour(const QColor& colour)
{
    pen_ = colour;
    update();
}

void Shape::setPenDotted(bool dotted)
{
    penDotted_ = dotted;
    update();
}

void Shape::setPixelScale(double scale)
{
    scale_ = scale;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (kind_ == Rectangle) {
        paintRectangle(painter);
        return;
    }
    // A one-pixel outline drawn on the outermost pixels of the figure.
    const int outline = scale_ == 1 ? 0 : std::max(1, qRound(scale_));
    painter.setPen(QPen(pen_, outline, penDotted_ ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brush_));
    const int diameter = qMin(width(), height());
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = std::max(outline, 1) / 2.0;
    painter.drawEllipse(QRectF((width() - diameter) / 2 + inset, (height() - diameter) / 2 + inset,
                               diameter - 2 * inset, diameter - 2 * inset));
}

// The rectangle is laid on whole pixels of the screen, whatever its scale:
// the outline is one layout pixel wide rounded to at least one screen
// pixel, so at 1.5 no side falls between two pixels and vanishes.
void Shape::paintRectangle(QPainter& painter) const
{
    const int line = std::max(1, qRound(devicePixelRatioF() * scale_));
    const QRect r = switchToScreenPixels(painter, rect());
    const int x0 = r.left(), y0 = r.top(), w = r.width(), h = r.height();
    if (!brushClear_)
        painter.fillRect(r.adjusted(line, line, -line, -line), brush_);
    if (penDotted_) {
        // Dots one pixel long, one apart, along each side.
        for (int x = 0; x < w; x += 2 * line) {
            painter.fillRect(QRect(x0 + x, y0, line, line), pen_);
            painter.fillRect(QRect(x0 + x, y0 + h - line, line, line), pen_);
        }
        for (int y = 2 * line; y < h - line; y += 2 * line) {
            painter.fillRect(QRect(x0, y0 + y, line, line), pen_);
            painter.fillRect(QRect(x0 + w - line, y0 + y, line, line), pen_);
        }
        return;
    }
    painter.fillRect(QRect(x0, y0, w, line), pen_);
    painter.fillRect(QRect(x0, y0 + h - line, w, line), pen_);
    painter.fillRect(QRect(x0, y0, line, h), pen_);
    painter.fillRect(QRect(x0 + w - line, y0, line, h), pen_);
}

}  // namespace platform
