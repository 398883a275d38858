// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
    QStylePainter painter(this);
    if (canvas_) {
        const QImage& bitmap = canvas_->bitmap();
        if (devicePixelRatioF() == 1 && size() == bitmap.size()) {
            painter.drawImage(0, 0, bitmap);
        } else {
            // Spread over the whole screen pixels the control covers, so
            // that no row or column at its edge is left unpainted. Larger
            // than its bitmap (a window shown at a factor), each pixel is
            // repeated, never smoothed: a strip's column keeps one colour.
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(switchToScreenPixels(painter, rect()), bitmap);
            painter.restore();
        }
        canvas_->painted();
    }
    if (hasFocus()) {
        // Where the keyboard is, as on every other control.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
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
