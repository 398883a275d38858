// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Image::Image(QWidget* parent) : QWidget(parent) {}

Image::~Image() = default;

Canvas& Image::canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(*this, size());
    return *canvas_;
}

void Image::paintEvent(QPaintEvent*)
{
    if (!canvas_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_->bitmap());
    canvas_->painted();
}

void Image::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    // A click: the left button pressed and released over the picture.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        dispatch(OnClick, this);
}

}  // namespace platform
