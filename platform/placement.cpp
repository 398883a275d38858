// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/placement.hpp"

#include <algorithm>

namespace platform {

QPoint centredFrameTopLeft(const QRect& available, const QSize& frame)
{
    // Integer halves round towards the area's top-left, as QRect's centre does.
    const int left = available.left() + (available.width() - frame.width()) / 2;
    const int top = available.top() + (available.height() - frame.height()) / 2;
    return {std::max(left, available.left()), std::max(top, available.top())};
}

}  // namespace platform
