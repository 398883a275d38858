// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRect>

namespace platform {

// At a fractional screen scale (1.25, 1.5 …) a widget's edges fall between
// screen pixels, and a one-pixel line drawn in layout pixels can land on a
// pixel the widget does not own, or on none. These lay a drawing on whole
// screen pixels instead.

// The screen pixels that `logical` (in the widget's layout pixels) covers,
// each edge rounded to the nearest pixel boundary.
inline QRect screenPixelsOf(const QTransform& toScreen, const QRect& logical)
{
    const QRectF exact = toScreen.mapRect(QRectF(logical));
    return {QPoint(qRound(exact.left()), qRound(exact.top())),
            QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1)};
}

// Makes the painter draw in the screen's own pixels; returns the pixels
// that `logical` covers, as above.
inline QRect switchToScreenPixels(QPainter& painter, const QRect& logical)
{
    const QTransform toScreen = painter.deviceTransform();
    painter.setWorldTransform(toScreen.inverted(), /*combine=*/true);
    return screenPixelsOf(toScreen, logical);
}

}  // namespace platform
