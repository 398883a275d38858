// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device_pixels.hpp"

namespace platform {

namespace {

// Which of `count` pixels of the bitmap each of the screen's pixels from
// `first` on shows: the one its centre lies in, given where the bitmap's
// edge falls (`edge`) and how many screen pixels a bitmap pixel spans.
std::vector<int> shownPixels(int first, int screenCount, double edge, double span, int count)
{
    std::vector<int> shown(std::size_t(std::max(screenCount, 0)));
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = std::clamp(int(std::floor((first + int(i) + 0.5 - edge) / span)), 0, count - 1);
    return shown;
}

// The bitmap on the screen's pixels `screen`, each one a copy of a bitmap
// pixel, never a blend of two: the strip's columns keep their colours at
// every scale.
QImage onScreenPixels(const QImage& bitmap, const QTransform& toScreen, const QRect& screen)
{
    const std::vector<int> columns =
        shownPixels(screen.left(), screen.width(), toScreen.dx(), toScreen.m11(), bitmap.width());
    const std::vector<int> rows =
        shownPixels(screen.top(), screen.height(), toScreen.dy(), toScreen.m22(), bitmap.height());
    QImage shown(screen.size(), QImage::Format_RGB32);
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(rows[y]));
        QRgb* to = reinterpret_cast<QRgb*>(shown.scanLine(int(y)));
        for (std::size_t x = 0; x < columns.size(); ++x)
            to[x] = from[columns[x]];
    }
    return shown;
}

}  // namespace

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
        const QImage& bitmap = canvas_->bitmap();
        if (devicePixelRatioF() == 1 && size() == bitmap.size()) {
            painter.drawImage(0, 0, bitmap);
        } else if (!bitmap.isNull()) {
            // Spread over the whole screen pixels the control covers, so
            // that no row or column at its edge is left unpainted, each
            // screen pixel a copy of one bitmap pixel (also on a control
            // larger than its bitmap, a window shown at a factor); each
            // resource picture on it from its rendering at that density.
            painter.save();
            const QTransform toScreen =
                QTransform::fromScale(double(width()) / bitmap.width(), double(height()) / bitmap.height()) *
                painter.deviceTransform();
            const QRect screen = switchToScreenPixels(painter, rect());
            painter.drawImage(screen.topLeft(), onScreenPixels(bitmap, toScreen, screen));
            painter.setClipRect(screen);
            for (const Canvas::Picture& picture : canvas_->pictures()) {
                const QRect on = screenPixelsOf(toScreen, picture.area);
                painter.drawImage(on.topLeft(), picture.bitmap.forScreenPixels(on.size()));
            }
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
