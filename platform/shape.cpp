// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shape.hpp"

#include <QPainter>

#include "platform/colour.hpp"

namespace platform {

Shape::Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setShape(Kind kind)
{
    kind_ = kind;
    update();
}

model::ColourValue Shape::brushColour() const { return fromQColor(brush_); }

void Shape::setBrushColour(model::ColourValue colour) { setBrushQColor(toQColor(colour)); }

void Shape::setBrushQColor(const QColor& colour)
{
    brush_ = colour;
    update();
}

void Shape::setBrushClear(bool clear)
{
    brushClear_ = clear;
    update();
}

void Shape::setPenColor(const QColor& colour)
{
    pen_ = colour;
    update();
}

void Shape::setPenDotted(bool dotted)
{
    penDotted_ = dotted;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A one-pixel outline drawn on the outermost pixels of the figure.
    QPen pen(pen_, 0, penDotted_ ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brush_));
    if (kind_ == Rectangle) {
        painter.drawRect(0, 0, width() - 1, height() - 1);
        return;
    }
    const int diameter = qMin(width(), height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(
        QRectF((width() - diameter) / 2 + 0.5, (height() - diameter) / 2 + 0.5, diameter - 1, diameter - 1));
}

}  // namespace platform
