// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

#include "model/colour.hpp"

class QWidget;

namespace platform {

// The drawing surface of an Image: a bitmap that nothing clears but the
// program. Every drawing schedules one repaint of its image.
class Canvas {
public:
    Canvas(QWidget& owner, QSize size);

    void setPenColour(model::ColourValue colour);
    void moveTo(int x, int y) { current_ = {x, y}; }
    // A one-pixel line from the current point to (x, y), that point
    // excluded, which becomes the current point. Pixels off the bitmap are
    // dropped.
    void lineTo(int x, int y);
    // Copies a bitmap at its own size, top-left corner at (x, y), cut to the canvas.
    void draw(int x, int y, const QImage& bitmap);

    const QImage& bitmap() const { return bitmap_; }

    // The image shows the bitmap as it is now; later drawing asks again.
    void painted() { repaintRequested_ = false; }

private:
    void plot(int x, int y);
    void requestRepaint();

    QWidget& owner_;
    QImage bitmap_;
    // The bitmap's size never changes: kept here for the strokes.
    int width_ = 0;
    int height_ = 0;
    qsizetype stride_ = 0;  // pixels from one row to the next
    QRgb pen_ = qRgb(0, 0, 0);
    QPoint current_;
    bool repaintRequested_ = false;
};

}  // namespace platform
