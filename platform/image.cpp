// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/device_pixels.hpp"

namespace platform {

Image::Image(QWidget* parent) : QWidget(parent) {}

Image::~Image() = default;

Canvas& Image::canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(*this, size());
    return *canvas_;
}

void Image::setLink(bool link)
{
    link_ = link;
    setFocusPolicy(link ? Qt::StrongFocus : Qt::NoFocus);
}

void Image::activate() { emit clicked(); }

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (canvas_) {
        if (devicePixelRatioF() == 1) {
            painter.drawImage(0, 0, canvas_->bitmap());
        } else {
            // Spread over the whole screen pixels the picture covers, so
            // that no row or column at its edge is left unpainted.
            painter.save();
            painter.drawImage(switchToScreenPixels(painter, QRect(QPoint(0, 0), canvas_->bitmap().size())),
                              canvas_->bitmap());
            painter.restore();
        }
        canvas_->painted();
    }
}

void Image::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (link_ && !event->isAutoRepeat() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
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
        activate();
}

void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: its release is no second click,
    // so a double click opens the home page once.
    pressed_ = false;
    event->accept();
}

}  // namespace platform
