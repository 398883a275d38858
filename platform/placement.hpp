// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Where a window's frame, title bar included, goes when it is first shown:
// centred in the screen's available area; on a screen too small for it,
// its top-left corner (title, system menu) stays inside that area.
QPoint centredFrameTopLeft(const QRect& available, const QSize& frame);

}  // namespace platform
